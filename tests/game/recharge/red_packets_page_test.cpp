// The red packets' activity page: registration with the record, the activity tip and red point, the two
// ranking tabs and the best-receivers ticker.

#include "game/recharge/RechargeFixture.h"

#include "app/public/RedPacketPacket.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/redPackets/RedPacketsDataPool.h"
#include "app/ui/redPackets/RedPacketsRankUI.h"
#include "app/ui/wanfa/WanFaMsg.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace rechargetest {
namespace {

namespace rp = RedPacketsDataPool;

// The activity list finds its entries by the numeric value of the activity type.
constexpr std::int64_t kPageId = toInt(ActivityType::RedPacketsRank);

// Builds a record for a running event: its end lies an hour ahead, because a record whose end has
// passed registers no page.
pkt::S2C_SendRedPacketInfo pageRecord(std::uint32_t charge, std::vector<pkt::RedPacketBest> best = {}) {
    pkt::S2C_SendRedPacketInfo info;
    info.Charge = charge;
    info.Best = std::move(best);
    info.EndTime = static_cast<std::uint32_t>(GlobalFun::getServerTime() + 3600);
    return info;
}

// Builds a ranking reply whose values fall by 100.5 from 1000, so two names get 1000 and 899.5.
// That gives the label test one whole and one fractional value.
pkt::SC_GetSortData ranking(SortType type, std::vector<std::string> names) {
    pkt::SC_GetSortData reply;
    reply.index = toIndex(type);
    double value = 1000;
    for (const std::string& name : names) {
        pkt::SortData entry;
        entry.name = name;
        entry.value = value;
        entry.paramnum1 = 3;
        reply.sortlist.push_back(entry);
        value -= 100.5;
    }
    return reply;
}

// Joins the text of the line's rich-text elements. An empty result can mean a line without a
// rich-text child as well as one that shows nothing.
std::string richOf(engine::Node* line) {
    auto* rich = dynamic_cast<engine::ui::RichText*>(line->getChildByName("richText"));
    if (rich == nullptr) {
        return "";
    }
    std::string text;
    for (const auto& element : rich->getElements()) {
        text += element.text;
    }
    return text;
}

// Starts each test with no red-packet activity and with empty activity lists, and takes the
// activity out again afterwards. The activity lists are reached through a shared pool, so entries
// would otherwise carry over between tests.
class RedPacketsPageTest : public RechargeTest {
  protected:
    void SetUp() override {
        RechargeTest::SetUp();
        ActivityDataPool::get().clearActivityList();
        ActivityDataPool::get().clearActivationList();
        removeActivityByType(ActivityType::RedPacketsRank);
    }
    void TearDown() override {
        removeActivityByType(ActivityType::RedPacketsRank);
        RechargeTest::TearDown();
    }
    // Has three outcomes: no value when the activity has no entry, otherwise the entry's tip flag.
    // Comparing with false therefore also proves that the entry exists.
    std::optional<bool> tip() const {
        const ActivityListEntry* entry = ActivityDataPool::get().findEntry(kPageId);
        return entry == nullptr ? std::nullopt : std::optional<bool>(entry->tip);
    }
    // Creates the page and adds it to the scene unless it already has a parent, then runs one step
    // before handing it to the test.
    std::shared_ptr<RedPacketsRank> onScreen() {
        auto page = RedPacketsRankPage::create();
        if (page->getParent() == nullptr) {
            client_->scene().addChild(page);
        }
        client_->step();
        return page;
    }
};

// Follows the tip through a whole achievement: off with a charge of 0, on when the charge reaches
// 100, still on after a refused claim, and off after an accepted one. The page's red point has to
// agree with the activity entry.
TEST_F(RedPacketsPageTest, TheRecordRegistersThePageOnceWithTheTipOfAClaimableAchievement) {
    push(PktType::S2C_SendRedPacketInfo, pageRecord(0));
    EXPECT_TRUE(RedPacketsRankPage::registered());
    EXPECT_TRUE(isActivityPageRegistered(ActivityType::RedPacketsRank));
    EXPECT_EQ(tip(), false) << "the first report adds no tip while nothing is claimable";
    EXPECT_TRUE(ActivityDataPool::get().pendingTips().empty());

    // The sample table's first achievement is a recharge of 100 yuan.
    push(PktType::S2C_UpdateRedPacketChargeValue, pkt::S2C_UpdateRedPacketChargeValue{100, 1});
    EXPECT_EQ(tip(), true) << "later reports set the tip";
    const auto page = onScreen();
    EXPECT_TRUE(page->redPoint()->isVisible());

    // The second value is the result code. 7 is a refusal, so achievement 1 stays claimable, while
    // 0 in the next push accepts the claim.
    push(PktType::S2C_GetRedPacketChargeReward, pkt::S2C_GetRedPacketChargeReward{1, 7});
    EXPECT_EQ(tip(), true) << "a refused claim changes nothing";
    push(PktType::S2C_GetRedPacketChargeReward, pkt::S2C_GetRedPacketChargeReward{1, 0});
    EXPECT_EQ(tip(), false);
    EXPECT_FALSE(page->redPoint()->isVisible());
}

TEST_F(RedPacketsPageTest, ClosingTheActivityCentreLetsTheNextRecordRegisterAgain) {
    push(PktType::S2C_SendRedPacketInfo, pageRecord(100));
    ASSERT_TRUE(RedPacketsRankPage::registered());
    EXPECT_EQ(tip(), true) << "a first report with a claimable achievement adds the tip";
    // The returned pointer is dropped, so instance() has to find the page without the test keeping
    // it alive.
    RedPacketsRankPage::create();
    ASSERT_NE(RedPacketsRankPage::instance(), nullptr);

    // Clearing the activity centre has to drop both the page instance and its registered flag. A
    // flag left set would keep a later report from registering the page again.
    g_cleanActMgr();
    EXPECT_EQ(RedPacketsRankPage::instance(), nullptr);
    EXPECT_FALSE(RedPacketsRankPage::registered());
    removeFromServerActivity();
    EXPECT_FALSE(isActivityPageRegistered(ActivityType::RedPacketsRank));

    push(PktType::S2C_UpdateRedPacketOpenState,
         pkt::S2C_UpdateRedPacketOpenState{static_cast<std::uint32_t>(GlobalFun::getServerTime() + 60)});
    EXPECT_TRUE(RedPacketsRankPage::registered()) << "a future open state registers again";
    EXPECT_TRUE(isActivityPageRegistered(ActivityType::RedPacketsRank));
}

// The record matches the one that registers a page in the test before, except that its end lies
// one second in the past. The end time alone decides the outcome.
TEST_F(RedPacketsPageTest, AnEndedEventRegistersNoPage) {
    pkt::S2C_SendRedPacketInfo ended = pageRecord(100);
    ended.EndTime = static_cast<std::uint32_t>(GlobalFun::getServerTime() - 1);
    push(PktType::S2C_SendRedPacketInfo, ended);
    EXPECT_FALSE(RedPacketsRankPage::registered());
    EXPECT_FALSE(isActivityPageRegistered(ActivityType::RedPacketsRank));
}

// Tab 1 shows the charge ranking and tab 2 the receive ranking. Both are requested when the page
// is built, so a reply may arrive for the tab that is not showing; it is kept and appears on the
// switch without another request.
TEST_F(RedPacketsPageTest, EachTabShowsTheLastListReceivedForIt) {
    push(PktType::S2C_SendRedPacketInfo, pageRecord(0));
    const auto page = onScreen();
    EXPECT_EQ(client_->sentCount(PktType::CS_GetSortData), 2U) << "building the page asks for both rankings";
    EXPECT_EQ(page->currentTab(), 1);
    EXPECT_TRUE(page->rankList()->getItems().empty()) << "no reply yet";

    // Tab 1 is current, so the two receivers must not appear in its list. They are what
    // checkBoxEvent(2) shows below.
    push(PktType::SC_GetSortData, ranking(SortType::RPReceive, {"Bob", "Cid"}));
    EXPECT_TRUE(page->rankList()->getItems().empty()) << "the other tab's reply is only stored";
    push(PktType::SC_GetSortData, ranking(SortType::RPCharge, {"Ann"}));
    ASSERT_EQ(page->rankList()->getItems().size(), 1U);

    page->checkBoxEvent(2);
    const auto& rows = page->rankList()->getItems();
    ASSERT_EQ(rows.size(), 2U);
    const auto label = [](const engine::Node::Ptr& row, const char* name) {
        return dynamic_cast<engine::ui::Text*>(engine::ui::findByName(row.get(), name))->getString();
    };
    EXPECT_EQ(label(rows[0], "//Text_no"), "1");
    EXPECT_EQ(label(rows[0], "//Text_name"), "Bob");
    EXPECT_EQ(label(rows[0], "//Text_count"), "3");
    EXPECT_EQ(label(rows[0], "//Text_num"), "1000") << "a whole value has no decimal part";
    EXPECT_EQ(label(rows[1], "//Text_no"), "2");
    EXPECT_EQ(label(rows[1], "//Text_num"), "899.5");
    EXPECT_EQ(client_->sentCount(PktType::CS_GetSortData), 2U) << "switching tabs asks nothing";
}

// Each filled line takes the entry at the shared cursor and moves the cursor on, wrapping at the
// end of the list. Four lines over two entries read Ann, Bob, Ann, Bob and leave the cursor at 0.
TEST_F(RedPacketsPageTest, TheTickerLinesShareOneCursorOverTheBestReceivers) {
    push(PktType::S2C_SendRedPacketInfo, pageRecord(0, {{"p1", "Ann", 5, 88}, {"p2", "Bob", 0, 66}}));
    const auto page = onScreen();
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < RedPacketsRank::kTickerLines; ++i) {
        lines.push_back(richOf(page->tickerLine(i)));
    }
    EXPECT_NE(lines[0].find("Ann"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Bob"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("Ann"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("Bob"), std::string::npos) << lines[3];
    EXPECT_EQ(RedPacketsRankPage::tickerCursor(), 0U);

    // One step moves every line up 30; the one above 60 drops to -30 and is filled anew.
    push(PktType::S2C_UpdateRedPacketBest, pkt::S2C_UpdateRedPacketBest{{{"p3", "Cid", 2, 10}}});
    // The extra 0.1 s carries the run just past one ticker step and well short of a second, so
    // exactly one line is refilled.
    client_->runFor(RedPacketsRank::kTickerSeconds + 0.1);
    int refilled = 0;
    for (std::size_t i = 0; i < RedPacketsRank::kTickerLines; ++i) {
        // A negative height marks the line that has just dropped to the bottom. The other lines
        // keep the text they had before the new list came.
        if (page->tickerLine(i)->getPositionY() < 0) {
            ++refilled;
            EXPECT_NE(richOf(page->tickerLine(i)).find("Cid"), std::string::npos);
        }
    }
    EXPECT_EQ(refilled, 1);
}

// Filling four lines from three entries wraps once and leaves the cursor at 1. The new list has
// one entry, at index 0, so the next refill finds nothing at index 1: the line stays empty and the
// cursor returns to 0, ready for Dan on the following pass.
TEST_F(RedPacketsPageTest, ALineRefilledPastAShrunkListStaysEmptyForThatPass) {
    push(PktType::S2C_SendRedPacketInfo,
         pageRecord(0, {{"p1", "Ann", 1, 1}, {"p2", "Bob", 1, 1}, {"p3", "Cid", 1, 1}}));
    const auto page = onScreen();
    ASSERT_EQ(RedPacketsRankPage::tickerCursor(), 1U) << "four lines over three entries";
    push(PktType::S2C_UpdateRedPacketBest, pkt::S2C_UpdateRedPacketBest{{{"p9", "Dan", 1, 1}}});
    client_->runFor(RedPacketsRank::kTickerSeconds + 0.1);
    for (std::size_t i = 0; i < RedPacketsRank::kTickerLines; ++i) {
        if (page->tickerLine(i)->getPositionY() < 0) {
            EXPECT_EQ(richOf(page->tickerLine(i)), "") << "the cursor stood past the one entry";
        }
    }
    EXPECT_EQ(RedPacketsRankPage::tickerCursor(), 0U);
}

}  // namespace
}  // namespace rechargetest
