#pragma once

// The red packets' activity page `RedPacketsRank` ("全服红包"): the two server rankings on two tabs, the
// ticker of the best receivers and the way to the charge achievements; with the module's page registration
// and activity red point.

#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class RedPacketsRank : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "redPackets_RankLayer";
    static constexpr std::size_t kTickerLines = 4;
    static constexpr float kTickerStep = 30;
    static constexpr double kTickerSeconds = 2;
    static constexpr float kTickerTop = 60;

    ~RedPacketsRank() override;
    void build();
    void onEnter() override;
    void checkBoxEvent(int tab);
    void updateListInfo(int tab);
    void setRedPointState(bool on);

    int currentTab() const { return tab_; }
    engine::ui::ListView* rankList() const { return widgets_->list; }
    engine::Node* tickerLine(std::size_t i) const { return widgets_->lines[i]; }
    engine::Node* redPoint() const { return widgets_->red; }

  private:
    struct Widgets {
        std::array<WidgetRef<engine::ui::CheckBox>, 2> tabs;
        std::array<WidgetRef<engine::Node>, 2> pages;
        WidgetRef<engine::ui::ListView> list;
        std::array<WidgetRef<engine::Node>, kTickerLines> lines;
        WidgetRef<engine::Node> red;
    };

    void fillLine(std::size_t i);
    void tickerStep();

    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowModel_;
    // The text each ticker line shows, made here.
    std::array<engine::Node::Ptr, kTickerLines> texts_{};
    std::size_t moving_ = 0;
    int tab_ = 1;
};

// Registers the page once the event record is there, and forgets it with the activity centre's pages.
void regRedPacketsRank();
// The activity tip and the page's red point follow the claimable charge achievements.
void RedPackets_checkShowRedPoint();

namespace RedPacketsRankPage {
void onModuleLoad();
// The page the activity centre shows: built on the first call after each ACTIVITY_REMOVEPAGE.
std::shared_ptr<RedPacketsRank> create();
RedPacketsRank* instance();
bool registered();
// The ticker's place in the best receivers; shared by every line and page, kept for the run.
std::size_t tickerCursor();
// Drops the page and the flags; the cursor too, for a new account.
void reset();
}  // namespace RedPacketsRankPage
