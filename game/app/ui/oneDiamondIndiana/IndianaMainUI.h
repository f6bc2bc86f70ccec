#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/oneDiamondIndiana/IndianaDataPool.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>

// The one-diamond draw window `IndianaMainUI` (`UI_IndianaMainUI`): one goods page per good of the chosen
// tab, its prices and shares left while the sale is open, else the draw's result; goods progress is asked for
// on every tab choice, after every purchase reply and every 30 s while the window is open.
class IndianaMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "indianaMainLayer.csb";
    static constexpr double kRefreshSeconds = 30;
    static constexpr std::size_t kTabs = 3;

    // "5月3日9时5分" of a server time.
    static std::string timeText(std::int64_t time);

    void onShow(const UIArgs& args) override;
    void heartbeat(double seconds) override;
    void selectTab(int tab);
    // A turn of the page view to another page.
    void turnPage(int page);
    void buy(std::int64_t count);
    int tab() const { return tab_; }
    int page() const { return page_; }
    const indiana::Good* shownGood() const;
    std::string resultText() const;

  private:
    void build() override;
    void teardown() override;
    void updateBuyTimes();

    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> points;
        WidgetRef<engine::Node> good;
        WidgetRef<engine::ui::Text> goodName;
        WidgetRef<engine::Node> prev;
        WidgetRef<engine::Node> next;
        WidgetRef<engine::ui::Text> endTime;
        WidgetRef<engine::ui::Text> rewardEnd;
        WidgetRef<engine::ui::Text> total;
        WidgetRef<engine::ui::Text> share;
        WidgetRef<engine::ui::Text> parts;
        WidgetRef<engine::Node> buyOne;
        WidgetRef<engine::Node> buyTen;
        WidgetRef<engine::ui::Text> result;
        WidgetRef<engine::Node> resultPanel;
        std::array<WidgetRef<engine::ui::CheckBox>, kTabs> tabs;
    };
    std::optional<Widgets> widgets_;
    std::string resultMarkup_;
    int tab_ = 1;
    int page_ = 0;
    double clock_ = 0;
};
