// The marathon page: registering while the server says open, the display order and progress, entries for
// rows the table lacks, store-review mode, claims that took or were refused, and choose-one rows.

#include "game/signin/SignInFixture.h"

#include "support/DataFolder.h"

#include "app/global/EVT.h"
#include "app/public/MarathonPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/MaLaSong.h"
#include "config/Config.h"

#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

namespace {

// Feeds lists to MarathonState and checks the page built on it, from row order to claims. An entry
// pairs a row's day with its state: 1 can be claimed, 2 is claimed, and 0 or no entry is not yet
// reached. The list packet sets the state and registers or withdraws the page, so it has to come
// before the page is opened. A claim's reply only shows rewards or a tip; the rows change with the
// next list.
pkt::SC_MarathonList marathon(std::uint8_t curday, std::vector<pkt::MarathonState> states,
                              std::uint8_t open = 1) {
    pkt::SC_MarathonList list;
    list.curday = curday;
    list.OpenFlag = open;
    list.GetEncState = std::move(states);
    return list;
}

class MarathonTest : public signintest::SignInTest {
  protected:
    std::shared_ptr<MaLaSong> page() {
        // A page registered after the entry joins the list as the activity window would see it.
        g_addOneActivityToList(ActivityType::MaLaSong);
        return openPage<MaLaSong>(ActivityType::MaLaSong);
    }
    // Searches depth first, starting with the root itself, and gives the first table found or
    // null.
    static engine::ui::TableView* tableOf(engine::Node& root) {
        if (auto* table = dynamic_cast<engine::ui::TableView*>(&root)) {
            return table;
        }
        for (const auto& child : root.getChildren()) {
            if (auto* found = tableOf(*child)) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(MarathonTest, ClaimableRowsComeFirstAndClaimedOnesLast) {
    // Row 2 is claimable and leads, row 3 is unreached and follows, and row 1 is claimed and goes
    // last. The entry for 17 has no row in the table, so it must appear neither in the order nor
    // in the states.
    push(PktType::SC_MarathonList, marathon(2, {{1, 2}, {2, 1}, {3, 0}, {17, 1}}));
    const auto& order = MarathonState::order();
    ASSERT_EQ(order.size(), 54u);
    EXPECT_EQ(order.front(), 2);
    EXPECT_EQ(order[1], 3);
    EXPECT_EQ(order.back(), 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), 17), 0) << "17 names no row";
    EXPECT_EQ(MarathonState::stateOf(17), 0);
    // The tip may sit in the page's list entry or wait as pending, depending on whether the page
    // has joined the list yet; either will do.
    EXPECT_TRUE(tipOf(ActivityType::MaLaSong) || pending(ActivityType::MaLaSong));

    auto malasong = page();
    ASSERT_TRUE(malasong);
    engine::ui::TableView* table = tableOf(*malasong);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->numberOfCells(), 55u) << "the rows and the spacer";
    // Cells follow the display order, not the table: cell 0 is row 2, reached on day 2 as (2/2),
    // and cell 1 is row 3.
    engine::Node* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(*first, "Text_cdPro"))->getString(), "累计登陆2天");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(*first, "Text_dayNum"))->getString(), "(2/2)");
    EXPECT_TRUE(under(*first, "Button_getBtn")->isVisible());
    EXPECT_FALSE(under(*first, "Image_got")->isVisible());
    EXPECT_TRUE(under(*table->cellAtIndex(1), "Image_not")->isVisible());
}

TEST_F(MarathonTest, ProgressIsCappedAtTheRequirement) {
    // Each case is the current day, then the requirement and its text. Day 250 against 200 is cut
    // to 200, while 7 of 10 and 0 of 1 pass through unchanged.
    const std::pair<std::uint8_t, std::pair<std::int64_t, const char*>> cases[] = {
        {250, {200, "(200/200)"}}, {7, {10, "(7/10)"}}, {0, {1, "(0/1)"}}};
    for (const auto& c : cases) {
        push(PktType::SC_MarathonList, marathon(c.first, {}));
        EXPECT_EQ(MarathonState::progressText(c.second.first), c.second.second);
    }
}

TEST_F(MarathonTest, ThePageRegistersWhileOpenAndWithdrawsWhenClosed) {
    EXPECT_FALSE(isActivityPageRegistered(ActivityType::MaLaSong));
    push(PktType::SC_MarathonList, marathon(3, {{1, 1}}));
    EXPECT_TRUE(isActivityPageRegistered(ActivityType::MaLaSong));
    // A flag other than 0 and 1 drops the whole packet: day 9 and the claimed state are not taken,
    // so day 3 and state 1 remain.
    push(PktType::SC_MarathonList, marathon(9, {{1, 2}}, 2));
    EXPECT_TRUE(isActivityPageRegistered(ActivityType::MaLaSong)) << "flag 2 changes nothing";
    EXPECT_EQ(MarathonState::stateOf(1), 1);
    EXPECT_EQ(MarathonState::curday(), 3);
    // Flag 0 withdraws the page, but not for good: the next open list must register it again.
    push(PktType::SC_MarathonList, marathon(3, {}, 0));
    EXPECT_FALSE(isActivityPageRegistered(ActivityType::MaLaSong));
    push(PktType::SC_MarathonList, marathon(4, {{1, 2}}));
    EXPECT_TRUE(isActivityPageRegistered(ActivityType::MaLaSong)) << "open again";
}

TEST_F(MarathonTest, StoreReviewModeTakesNoStateAndRegistersNothing) {
    // Set before the push, because the mode is looked at when the list arrives. The packet is then
    // ignored altogether, leaving state and day at 0.
    Config::get().IOSTISHEN = true;
    push(PktType::SC_MarathonList, marathon(3, {{1, 1}}));
    EXPECT_FALSE(isActivityPageRegistered(ActivityType::MaLaSong));
    EXPECT_EQ(MarathonState::stateOf(1), 0);
    EXPECT_EQ(MarathonState::curday(), 0);
}

TEST_F(MarathonTest, AClaimShowsItsRewardsAndARefusalSaysAlreadyClaimed) {
    // All three rows are claimable, so they keep their table order and cell 0 is row 1, as the
    // sent day confirms.
    push(PktType::SC_MarathonList, marathon(3, {{1, 1}, {2, 1}, {3, 1}}));
    auto malasong = page();
    ASSERT_TRUE(malasong);
    engine::ui::TableView* table = tableOf(*malasong);
    ASSERT_NE(table, nullptr);
    engine::ui::tap(*under(*table->cellAtIndex(0), "Button_getBtn"));
    client_->step();
    const auto sent = client_->lastSent<pkt::CS_MarathonGetEnc>(PktType::CS_MarathonGetEnc);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->day, 1);
    // A row with a single reward asks nothing and sends both choice fields as 0.
    EXPECT_EQ(sent->Choice, 0);
    EXPECT_EQ(sent->key, 0);
    // 1 is an accepted claim and 0 a refusal. The reply is given no day, so the page must remember
    // which row was claimed to show its 100.
    push(PktType::SC_MarathonEncRet, pkt::SC_MarathonEncRet{1});
    const auto awards = takeAwards();
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].count, 100);
    EXPECT_EQ(MarathonState::stateOf(1), 1) << "the state waits for the next list";

    // A refusal pops up no reward and says that it was claimed already.
    push(PktType::SC_MarathonEncRet, pkt::SC_MarathonEncRet{0});
    EXPECT_TRUE(takeAwards().empty());
    EXPECT_TRUE(tipShown("已领取过奖励"));
}

TEST_F(MarathonTest, AChooseOneRowClaimsTheChosenRewardOnly) {
    DataFolder data(client_->tempDir() / "marathon-data");
    // Row 1 now has two rewards and no separate choose-one mark, unlike the gold-week rows with
    // their param2. The table must be replaced before the list is pushed and the page is built.
    data.table("marathon",
               R"({"1": {"defineid": 1, "param": 1, "reward": [{"enctype": 51, "id": 0, "num": 100},
                                                                         {"enctype": 4, "id": 40043, "num": 2}]}})");
    push(PktType::SC_MarathonList, marathon(1, {{1, 1}}));
    auto malasong = page();
    ASSERT_TRUE(malasong);
    engine::ui::TableView* table = tableOf(*malasong);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(under(*table->cellAtIndex(0), "Image_tips")->isVisible());
    // The argument names the row, not the cell: row 1 sits in cell 0. Pressing it only opens the
    // chooser, and nothing is sent yet.
    malasong->pressClaim(1);
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_XingMingReward));
    EXPECT_EQ(client_->sentCount(PktType::CS_MarathonGetEnc), 0u);
    // The same event as in the gold-week window brings the choice back, counted from 1.
    EventManager::sendEvent(EVT::GOLDDAY_SEL_REWARD, std::int64_t{2});
    client_->step();
    const auto sent = client_->lastSent<pkt::CS_MarathonGetEnc>(PktType::CS_MarathonGetEnc);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Choice, 1);
    // The request sends the chosen position as key, where the gold-week claim sends the item
    // itself; the pop-up then shows that second reward alone.
    EXPECT_EQ(sent->key, 2);
    push(PktType::SC_MarathonEncRet, pkt::SC_MarathonEncRet{1});
    const auto awards = takeAwards();
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].defineid, 40043);
}

}  // namespace
