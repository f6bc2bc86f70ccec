#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/firstRecharge/FirstRechargeDataPool.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>

// The first-recharge gifts `FirstRechargeMainUI` (`UI_FirstRechargeMainUI`): four pages, one per pack, each
// with its look (by the pack's batch), its rewards and its buy or claim button.
class FirstRechargeMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "firstRecharge_MainLayer.csb";
    static constexpr std::int64_t kHelp = 57;
    static constexpr float kTopEdge = 960;
    static constexpr double kStartDelay = 0.1;
    static constexpr const char* kBuyCaption = "arena/goumai.png";
    static constexpr const char* kClaimCaption = "text/txt-small-btn/lingqu.png";
    static constexpr const char* kGlowBanner = "4001";

    // The page (1 to 4) the window turns to: the first one not claimed, else page 1.
    static int startPage();

    void onShow(const UIArgs& args) override;

    int currentPage() const;
    // The look row each page was built with (0 for a page without goods).
    const std::array<int, FirstRechargeDataPool::kPages>& lookRows() const { return lookRows_; }

  private:
    struct Page {
        WidgetRef<engine::Node> root;
        WidgetRef<engine::ui::ImageView> partner;
        WidgetRef<engine::ui::ImageView> title;
        WidgetRef<engine::ui::ImageView> glow;
        WidgetRef<engine::ui::ListView> rewards;
        WidgetRef<engine::ui::Button> action;
        WidgetRef<engine::ui::ImageView> caption;
        WidgetRef<engine::ui::ImageView> stamp;
        WidgetRef<engine::ui::Text> countdown;
        WidgetRef<engine::ui::Text> price;
    };
    struct Widgets {
        WidgetRef<engine::ui::PageView> pages;
        std::array<WidgetRef<engine::ui::Button>, FirstRechargeDataPool::kPages> tabs;
        WidgetRef<engine::ui::Widget> marker;
        WidgetRef<engine::Node> cell;
        WidgetRef<engine::Node> topBar;
        std::array<Page, FirstRechargeDataPool::kPages> pages_;
    };

    void build() override;
    void buildPages();
    void refreshStates();
    void moveMarker();

    std::optional<Widgets> w_;
    std::array<int, FirstRechargeDataPool::kPages> lookRows_{};
    std::optional<WidgetBinder> binder_;
};
