#pragma once

// The reset confirmation `UI_WJJingShengReset`: what a reset returns and its price in coupons. Kind 1 resets
// promotion talents, kind 2 deification. It stays open after the confirmation until the reply's handler
// closes it.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class WJJingShengResetUI : public GameUI {
  public:
    static constexpr const char* kLayout = "recycle_rebornKnightPreviewLayer.csb";
    static constexpr int kTalents = 1;
    static constexpr int kDeification = 2;
    static constexpr std::size_t kPerRow = 5;
    // Twenty rows of returned goods at most.
    static constexpr std::size_t kMostShown = 100;
    static constexpr const char* kCouponsShort = "礼券不足！";

    struct Item {
        std::int64_t itemtype = 0;
        std::int64_t id = 0;
        std::int64_t num = 0;
    };
    struct Args {
        std::int64_t unbind = 0;
        std::string partner{};
        std::vector<Item> itemlist{};
        int kind = kTalents;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> title;
        WidgetRef<engine::ui::ScrollView> items;
        WidgetRef<engine::ui::Text> price;
    };

    void build() override;
    void fillItems(engine::Node& model);
    void confirm();

    Args args_;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_WJJingShengReset, WJJingShengResetUI::Args);
