/*
 * Declares the window's whole state and its redraw steps for three tabs. The widgets are gathered
 * in one optional struct, with fixed arrays for the tabs, the pages and the goods, while the
 * rebates go through a table of cells. The shown page is kept as a number that starts at 1,
 * whereas the tab and page arrays are indexed from 0, so the two must not be mixed.
 */
#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/SignInViews.h"
#include "app/ui/timeDiscount/TimeDiscountEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The time-limited discount `TimeDiscountUI` (`UI_TimeDiscountUI`): the discount shop, the charge goal and
// the rebates on three tabs, over the purchase progress.
class TimeDiscountUI : public GameUI {
  public:
    static constexpr const char* kLayout = "timeDiscount_MainLayer.csb";
    static constexpr std::int64_t kHelp = 7;
    static constexpr std::size_t kGoodPanels = 6;
    static constexpr const char* kNotOpen = "活动未开放";

    // The pre-discount price: the price over `DisCount` percent, in the ten-thousand form from 10000.
    static std::string oldPrice(std::uint32_t price, std::uint32_t discount);
    // The five digit labels of a purchase count: every ten-thousand in the first, then one digit each.
    static std::array<std::uint32_t, 5> buyDigits(std::uint32_t count);

    void onShow(const UIArgs& args) override;
    int pageShown() const { return page_; }
    void checkBoxEvent(int page);

  private:
    struct Good {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::ImageView> iconBg;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Button> buy;
        WidgetRef<engine::ui::Text> oldCaption;
        WidgetRef<engine::ui::ImageView> oldIcon;
        WidgetRef<engine::ui::Text> old;
        WidgetRef<engine::ui::ImageView> sale;
        WidgetRef<engine::ui::ImageView> curIcon;
        WidgetRef<engine::ui::Text> cur;
        WidgetRef<engine::Node> bought;
    };
    struct Cell {
        WidgetRef<engine::ui::ImageView> iconBg;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> desPro;
        WidgetRef<engine::ui::Text> desNum;
        WidgetRef<engine::ui::Button> get;
        WidgetRef<engine::Node> got;
        // Starts at 0, which is also the position of the first rebate, so the value alone can't
        // tell an unfilled cell from the first one.
        std::size_t index = 0;
    };
    struct Widgets {
        std::array<WidgetRef<engine::ui::CheckBox>, 3> tabs;
        std::array<WidgetRef<engine::Node>, 3> pages;
        WidgetRef<engine::Node> tip2;
        WidgetRef<engine::Node> tip3;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> process;
        WidgetRef<engine::ui::Button> progress;
        WidgetRef<engine::Node> glow;
        WidgetRef<engine::ui::Text> timePro;
        WidgetRef<engine::ui::Text> timeText;
        // The size is fixed here, so at most kGoodPanels goods have a panel at one time.
        std::array<Good, kGoodPanels> goods;
        WidgetRef<engine::ui::Text> des1;
        WidgetRef<engine::ui::Text> des2;
        std::array<WidgetRef<engine::ui::Button>, 3> pageTwoButtons;
        std::array<WidgetRef<engine::ui::Text>, 5> digits;
        WidgetRef<engine::Node> topBar;
    };

    void build() override;
    void updateInfo();
    void updatePage(int page);
    void updatePageOne();
    void updateGoods(int index);
    void updatePageTwo();
    void updateTime();
    void updatePageThree();
    void updateBuyNum();
    void setModelInfo(Cell& cell, const pkt::TLPRebate& rebate, std::size_t index);
    void updateModelInfo(const pkt::TLPRebate& rebate);
    void updateTip(int tab, bool on);

    // Empty until a value is assigned; code that reaches through it must not run before that.
    std::optional<Widgets> w_;
    std::optional<WidgetBinder> binder_;
    SignInViews::SpacedTable<Cell> table_;
    int page_ = 1;
    std::size_t pressed_ = 0;
};
