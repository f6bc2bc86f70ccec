// The lucky draw's state: which event is current, the row order, the list's top button and open request,
// claim replies and row refreshes with flag 3, the draw items that light a tab, and another player's draw
// shown as a broadcast notice with the name as plain text.

#include "game/timedevents/luckydraw_fixture.h"

#include "app/public/LuckyDrawPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawEvents.h"
#include "app/ui/common/NoticeLayer.h"

#include "support/ProbeWindow.h"

#include <map>
#include <string>
#include <vector>

namespace timedevents {
namespace {

using T = ActivityType;
using S = EncTabShowType;

// Probe windows take the place of the main window and the notice, so these tests see whether the
// pool opens them, and with which arguments, without running the real windows. The two handlers
// record the pool's events: the last mark sent for each tab, and how often the main window was
// told to close.
class LuckyDrawStateTest : public LuckyDrawTest {
  protected:
    void SetUp() override {
        LuckyDrawTest::SetUp();
        probeWindow(eUI::UI_LuckyDrawActivityMain);
        probeWindow(eUI::UI_Notice);
        // The handlers capture this and are registered under it as owner, which is the key
        // TearDown uses to remove them.
        EventManager::registEvent(
            EventHandler([this](const evt::LUCKYDRAWACTIVITY_UPDATERED& red) { tabs_[red.tab] = red.on; }),
            this);
        EventManager::registEvent(EVT::LUCKYDRAWACTIVITY_CLOSEMAINUI,
                                  EventHandler([this](const EventArgs&) { ++closes_; }), this);
    }
    void TearDown() override {
        // Both handlers must go before the fixture does, or a later event would call into a
        // destroyed object.
        EventManager::removeObjectAllFunc(EVT::LUCKYDRAWACTIVITY_UPDATERED, this);
        EventManager::removeObjectAllFunc(EVT::LUCKYDRAWACTIVITY_CLOSEMAINUI, this);
        LuckyDrawTest::TearDown();
    }
    // Gives the numbers in the order of the sorted page. The current page is followed unchecked,
    // so a list with an event has to be pushed first.
    static std::vector<std::uint32_t> pageNumbers() {
        std::vector<std::uint32_t> numbers;
        for (const festival::Row& row : *LuckyDrawActivityDataPool::get().getCurPage()) {
            numbers.push_back(row.item.avtlistitem.no);
        }
        return numbers;
    }
    // Refers into the pool's own page, so it needs a page with at least one row and should be read
    // at once, not kept across a push.
    static const pkt::ActivityListItem& firstRow() {
        return LuckyDrawActivityDataPool::get().getCurPage()->front().item.avtlistitem;
    }
    // Reading a tab that has had no event yields false, the same as a tab whose mark was put out.
    std::map<int, bool> tabs_;
    int closes_ = 0;
};

// The index counts from 1 and falls back to 1 when no event runs. An offset of 0 puts a start or
// an end exactly on the clock's now, and the event still counts as running at both.
TEST_F(LuckyDrawStateTest, TheFirstRunningEventIsCurrentAndBothEndsOfItsTimeCount) {
    const struct {
        const char* name;
        std::vector<std::pair<std::int64_t, std::int64_t>> times;
        int current;
    } cases[] = {
        {"only the second runs", {{-7200, -3600}, {-60, 60}}, 2},
        {"neither runs", {{-7200, -3600}, {60, 120}}, 1},
        {"the second starts now", {{60, 120}, {0, 60}}, 2},
        {"the second ends now", {{60, 120}, {-60, 0}}, 2},
    };
    for (const auto& c : cases) {
        std::vector<pkt::LuckyDrawIcon> events;
        for (const auto& [start, end] : c.times) {
            events.push_back(luckyEvent({drawPage(1)}, {}, start, end));
        }
        // A new list replaces the old one, so the cases can share one client.
        list(events);
        EXPECT_EQ(LuckyDrawActivityDataPool::get().getIndex(), c.current) << c.name;
    }
}

// Each group reads as tab, order, rows. Claimable rows come first: 8 (order 2), then 4 (order 9).
// Jump rows follow: 5 (order 2), then 2 (order 5). The rest are 6 and 7 from order 2, then 1 and 3
// from order 5, so the number decides only within one group order.
TEST_F(LuckyDrawStateTest, RowsSortClaimableThenJumpThenTheRestEachByOrderThenNumber) {
    // (group order, no, show); the exchange offer sorts among the claimed rows.
    list({luckyEvent({rowPage()},
                     {{1,
                       5,
                       {luckyRow(9, T::LeiChong, 1, S::Already), luckyRow(9, T::LeiChong, 2, S::Jump),
                        luckyRow(9, T::Exchange, 3, S::Exchange)}},
                      {1,
                       2,
                       {luckyRow(9, T::LeiChong, 8, S::GetEnc), luckyRow(9, T::LeiChong, 7, S::Already),
                        luckyRow(9, T::Exchange, 6, S::Exchange), luckyRow(9, T::LeiChong, 5, S::Jump)}},
                      {1, 9, {luckyRow(9, T::LeiChong, 4, S::GetEnc)}},
                      {5, 1, {luckyRow(9, T::LeiChong, 1, S::GetEnc)}}})});
    EXPECT_EQ(pageNumbers(), (std::vector<std::uint32_t>{8, 4, 5, 2, 6, 7, 1, 3}))
        << "a group for tab 5 is left out";
}

TEST_F(LuckyDrawStateTest, TheButtonFollowsTheListAndThePressOpensTheWindowOnce) {
    LuckyDrawActivityDataPool& pool = LuckyDrawActivityDataPool::get();
    // The open request outlives an empty list and is used up by the first list with an event,
    // which is why the third list below opens nothing.
    pool.setOpen(true);
    list({});
    EXPECT_EQ(topButton(luckydraw::kTopButton), false);
    EXPECT_EQ(closes_, 1) << "an open main window is told to close";
    EXPECT_FALSE(client_->isOpen(eUI::UI_LuckyDrawActivityMain)) << "an empty list opens nothing";

    list({luckyEvent({drawPage(1)})});
    EXPECT_EQ(topButton(luckydraw::kTopButton), true);
    EXPECT_TRUE(client_->isOpen(eUI::UI_LuckyDrawActivityMain)) << "the request lived on to this list";
    client_->close(eUI::UI_LuckyDrawActivityMain);
    list({luckyEvent({drawPage(1)})});
    EXPECT_FALSE(client_->isOpen(eUI::UI_LuckyDrawActivityMain)) << "the request is used up";
}

// Rows start with 5 left. A reply of -1 sets left to 0; exchanging 2 leaves 5 - 2 = 3, and 9 stops
// at 0 instead of going below it. A claimed task row keeps its 5, since nothing is bought from it.
// The single recharge row is not changed locally at all: the client asks the server for its new
// state.
TEST_F(LuckyDrawStateTest, AClaimReplyChangesOnlyTheMatchingRowOfTheShownPage) {
    const struct {
        const char* name;
        pkt::FestivalListItem row;
        std::int32_t encno;
        std::int32_t num;
        S show;
        std::uint32_t left;
        bool refetched;
    } cases[] = {
        {"a task row is claimed", luckyRow(31, T::LeiChong, 1, S::GetEnc), 0, 1, S::Already, 5, false},
        {"sold out on the server", luckyRow(31, T::Exchange, 1, S::Exchange), -1, 1, S::Already, 0, false},
        {"two of five exchanged", luckyRow(31, T::Exchange, 1, S::Exchange), 0, 2, S::Exchange, 3, false},
        {"more than left", luckyRow(31, T::Exchange, 1, S::Exchange), 0, 9, S::Already, 0, false},
        {"a single recharge is fetched again", luckyRow(31, T::DanChong, 1, S::GetEnc), 0, 1, S::GetEnc, 5,
         true},
    };
    for (const auto& c : cases) {
        pkt::FestivalListItem row = c.row;
        row.avtlistitem.left = 5;
        // Has the same id 31 but the number 2, so a match on the id alone would change this row as
        // well and fail the last check.
        pkt::FestivalListItem other = c.row;
        other.avtlistitem.no = 2;
        list({luckyEvent({rowPage()}, {{1, 1, {row, other}}})});
        // Sent messages add up over the cases, so the count before the reply is the base for the
        // comparison.
        const std::size_t fetches = client_->sentCount(PktType::CS_ActivityDataList);
        push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{31, 1, c.encno, c.num, 3});
        const auto& rows = *LuckyDrawActivityDataPool::get().getCurPage();
        // Looked up by number, not by index, because a row that becomes claimed may move when the
        // page is sorted.
        const auto claimed = std::find_if(
            rows.begin(), rows.end(), [](const festival::Row& one) { return one.item.avtlistitem.no == 1; });
        ASSERT_NE(claimed, rows.end()) << c.name;
        EXPECT_EQ(claimed->item.avtlistitem.show, toInt(c.show)) << c.name;
        EXPECT_EQ(claimed->item.avtlistitem.left, c.left) << c.name;
        EXPECT_EQ(client_->sentCount(PktType::CS_ActivityDataList), fetches + (c.refetched ? 1 : 0))
            << c.name;
        if (c.refetched) {
            const auto asked = client_->lastSent<pkt::CS_ActivityDataList>(PktType::CS_ActivityDataList);
            ASSERT_TRUE(asked.has_value());
            EXPECT_EQ(asked->flag, 3);
        }
        const auto untouched = std::find_if(
            rows.begin(), rows.end(), [](const festival::Row& one) { return one.item.avtlistitem.no == 2; });
        ASSERT_NE(untouched, rows.end());
        EXPECT_EQ(untouched->item.avtlistitem.show, c.row.avtlistitem.show) << c.name;
    }
}

// With a limit of 1 the row is finished after one exchange, though left only drops from 4 to 3;
// without a limit of 1 it would stay open until left reaches 0.
TEST_F(LuckyDrawStateTest, AnExchangeLimitedToOneIsClaimedAfterOneWhateverIsLeft) {
    pkt::FestivalListItem row = luckyRow(31, T::Exchange, 1, S::Exchange);
    row.avtlistitem.limit = 1;
    row.avtlistitem.left = 4;
    list({luckyEvent({rowPage()}, {{1, 1, {row}}})});
    push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{31, 1, 0, 1, 3});
    EXPECT_EQ(firstRow().show, toInt(S::Already));
    EXPECT_EQ(firstRow().left, 3u);
}

// The second event starts in 60 s and so is not the current one, yet its copy of row 40 must
// change too, or it would show an old state once it becomes current.
TEST_F(LuckyDrawStateTest, ARefreshReachesTheRowOnEveryEvent) {
    list({luckyEvent({rowPage()}, {{1, 1, {luckyRow(40, T::LeiChong, 1, S::Jump)}}}),
          luckyEvent({rowPage()}, {{1, 1, {luckyRow(40, T::LeiChong, 1, S::Jump)}}}, 60, 120)});
    pkt::SC_ActivityDataOne refresh;
    refresh.flag = 3;
    refresh.activity.id = 40;
    pkt::ActivityListItem state;
    state.no = 1;
    state.show = toInt(S::GetEnc);
    // Only the number and the new state are filled in; the row is found by the activity's id
    // together with this number.
    refresh.activity.listitem = {state};
    push(PktType::SC_ActivityDataOne, refresh);
    for (const luckydraw::Event& event : LuckyDrawActivityDataPool::get().events()) {
        EXPECT_EQ(event.pageTable[0].front().item.avtlistitem.show, toInt(S::GetEnc));
    }
    EXPECT_EQ(red(eUI::UI_LuckyDrawActivityMain), true);
}

// The pages watch different items, kDrawItem on the first and 48101 on the second, so a count of
// one item must light its own tab and leave the other dark.
TEST_F(LuckyDrawStateTest, OnlyAHeldDrawItemOfSomePageLightsItsTab) {
    hold(kDrawItem, 0);
    list({luckyEvent({drawPage(1), drawPage(2, 48101)})});
    EXPECT_EQ(red(eUI::UI_LuckyDrawActivityMain), false) << "a count of 0 lights nothing";
    EXPECT_EQ(tabs_[1], false);
    // Clears the marks recorded so far; the missing value below then proves that no new mark was
    // sent, not just that it stayed off.
    forgetSignals();
    hold(40003, 3);
    EXPECT_FALSE(red(eUI::UI_LuckyDrawActivityMain).has_value()) << "another item is not watched";
    hold(48101, 1);
    EXPECT_EQ(red(eUI::UI_LuckyDrawActivityMain), true) << "the second page's item";
    EXPECT_EQ(tabs_[2], true);
    EXPECT_EQ(tabs_[1], false);
}

// The name begins with markup, and the notice text is itself markup, so the name's angle brackets
// have to arrive escaped. The colour, the item's name and the count must still be there around it.
TEST_F(LuckyDrawStateTest, AnotherPlayersDrawShowsAsABroadcastWithTheNameAsPlainText) {
    client_->hide(eUI::UI_Main);
    push(PktType::SC_LuckyDrawNotify, pkt::SC_LuckyDrawNotify{"<img src='x'/>阿飞", 4, 4, 40003, 5});
    const auto notice = client_->window<ProbeWindowUI>(eUI::UI_Notice);
    ASSERT_NE(notice, nullptr) << "shown while the main city is hidden";
    const std::string text = notice->opened.get<NoticeLayer::Args>(0).text;
    EXPECT_EQ(text.find("<img"), std::string::npos) << text;
    EXPECT_NE(text.find("&lt;img"), std::string::npos) << text;
    EXPECT_NE(text.find("FF45F8"), std::string::npos) << "the name's quality colour: " << text;
    EXPECT_NE(text.find("体力丹"), std::string::npos) << text;
    EXPECT_NE(text.find("x5"), std::string::npos) << text;
}

}  // namespace
}  // namespace timedevents
