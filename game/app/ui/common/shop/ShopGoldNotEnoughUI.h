#pragma once

// The not-enough-currency dialog `ShopGoldNotEnoughUI` (`UI_ShopGoldNotEnough`), opened with (title text or
// nothing, money type or nothing): the way to get more of the short currency. Diamonds (`liquan`) lead to
// the diamond claim window with a fixed title; anything else to the recharge window.

#include "app/ui/GameUI.h"

#include <cstdint>
#include <optional>
#include <string>

class ShopGoldNotEnoughUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shop_GoldNotEnoughDialog.csb";
    static constexpr const char* kDiamondTitle = "英雄，当前钻石不足,是否前往领取？";

    void init(const UIArgs& args) override;
    void build() override;
    void onShow(const UIArgs& args) override;

  private:
    void leaveFor(eUI window);

    std::optional<std::string> title_;
    std::optional<std::int64_t> moneyType_;
    bool popped_ = false;
    engine::Node* content_ = nullptr;
};
