#pragma once

// The red packets' activity page `RedPacketsRank` ("全服红包"): the two server rankings on two tabs, the
// ticker of the best receivers and the way to the charge achievements; with the module's page registration
// and activity red point.

#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

#include <array>
#include <cstddef>
#include <memory>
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
    engine::ui::ListView* rankList() const { return list_; }
    engine::Node* tickerLine(std::size_t i) const { return lines_[i]; }
    engine::Node* redPoint() const { return red_; }

  private:
    void fillLine(engine::Node& line);
    void tickerStep();

    std::array<engine::ui::CheckBox*, 2> tabs_{};
    std::array<engine::Node*, 2> pages_{};
    engine::ui::ListView* list_ = nullptr;
    engine::Node::Ptr rowModel_;
    std::array<engine::Node*, kTickerLines> lines_{};
    engine::Node* red_ = nullptr;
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
