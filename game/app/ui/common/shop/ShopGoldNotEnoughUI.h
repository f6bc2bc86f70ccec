#pragma once

// The not-enough-currency dialog `ShopGoldNotEnoughUI` (`UI_ShopGoldNotEnough`): the way to get more of the
// short currency. Diamonds (`liquan`) lead to
// the diamond claim window with a fixed title; anything else to the recharge window.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <optional>
#include <string>

class ShopGoldNotEnoughUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shop_GoldNotEnoughDialog.csb";
    static constexpr const char* kDiamondTitle = "英雄，当前钻石不足,是否前往领取？";

    struct Args {
        // Replaces the layout's title.
        std::optional<std::string> title{};
        std::optional<std::int64_t> moneyType{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    void build() override;
    void leaveFor(WindowId window);

    Args args_;
    bool popped_ = false;
    struct Widgets {
        WidgetRef<engine::Node> content;
    };
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_ShopGoldNotEnough, ShopGoldNotEnoughUI::Args);
