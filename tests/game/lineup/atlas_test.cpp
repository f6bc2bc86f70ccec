/*
 * Exercises the atlas data itself rather than its windows: server packets go in through the
 * client, and the cases read back the counts, the claim state, the red point and the raised
 * events. Set-up lays five green heroes over the sample table; a case then sends which heroes are
 * recorded and how many of them earn the reward, and reads the green entry of one camp. The red
 * point is known only through events sent since set-up, so a case runs the main-scene step when it
 * wants that state worked out anew.
 */
#include "game/lineup/LineupFixture.h"

#include "app/global/EVT.h"
#include "app/public/HandBookPacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/handbook/HandBookData.h"
#include "app/ui/handbook/HandBookEvents.h"
#include "app/ui/handbook/NewHandBookData.h"

#include <fmt/format.h>

#include <algorithm>

namespace lineuptest {
namespace {

// These two select the entry the cases read, so they have to agree with the "faction": 1 and
// "color": 2 of the rows merged in SetUp.
constexpr std::int64_t kCamp = CampType::ShanLiang;
constexpr std::int64_t kGreen = 2;

class AtlasTest : public LineupTest {
  protected:
    // The base set-up comes first because it creates the table copy that merge writes to.
    void SetUp() override {
        LineupTest::SetUp();
        // Camp 1, green: three shown heroes and one that is never shown; a camp-less green hero.
        std::string rows;
        // Gives ids 32001 to 32004 the display numbers 1, 2, 3 and 0; the 0 is what keeps 32004
        // out of the atlas. The comma precedes every row but the first, so the pieces join into
        // one JSON object.
        for (int i = 1; i <= 4; ++i) {
            rows += fmt::format(R"({}"{}": {{"defineid": {}, "name": "绿将{}", "color": 2, "faction": 1,
                                             "shownum": {}, "pos": "partner"}})",
                                i > 1 ? "," : "", 32000 + i, 32000 + i, i, i == 4 ? 0 : i);
        }
        rows += R"(,"32005": {"defineid": 32005, "name": "游侠", "color": 2, "faction": 0, "shownum": 5,
                              "pos": "partner"})";
        merge("partnerbase", "{" + rows + "}");
        // Both handlers write to one map under the event's own name, which is how count finds the
        // number again.
        for (const EventId& event :
             {EventId(EVT::HANDBOOK_UPDATE_RED_POINT), EventId(EVT::on_recv_xbq_handbook_data)}) {
            EventManager::registEvent(
                event, EventHandler([this, event](const EventArgs&) { ++counts_[event.toString()]; }), this);
        }
    }
    // The handlers capture this, so they come off before the base destroys the client and before
    // the fixture goes away.
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::HANDBOOK_UPDATE_RED_POINT, this);
        EventManager::removeObjectAllFunc(EVT::on_recv_xbq_handbook_data, this);
        LineupTest::TearDown();
    }

    void record(std::vector<std::uint32_t> ids, std::uint32_t kind = HandBook::partner) {
        client().push(PktType::S2C_GetHandBookData, pkt::S2C_GetHandBookData{kind, std::move(ids)});
    }
    // A need of 99 is out of reach for the few heroes a case records, so only the green entry can
    // light the red point. That entry goes last with the real need; where the loops have already
    // listed the same pair, the cases rely on the later one being kept.
    void rewardList(std::uint32_t need, bool received = false) {
        pkt::S2C_HandBookPartnerRewardData list;
        for (const std::int64_t camp : kAtlasCamps) {
            for (const std::int64_t color : kAtlasColours) {
                list.Record.push_back(
                    {static_cast<std::uint32_t>(camp), static_cast<std::uint32_t>(color), 99, false});
            }
        }
        list.Record.push_back(
            {static_cast<std::uint32_t>(kCamp), static_cast<std::uint32_t>(kGreen), need, received});
        client().push(PktType::S2C_HandBookPartnerRewardData, list);
    }
    AtlasInfo green() { return g_getNewHandBookData().getHandBookInfo(kCamp, kGreen); }
    // Runs just the step that works out the atlas red point, without a scene change. If no step
    // had this name, nothing would be sent and redPoint would keep its earlier value.
    void enterMainStep() {
        for (const EnterMainCall::Step& step : EnterMainCall::steps()) {
            if (step.name == "g_getNewHandBookData.checkRedPoint") {
                step.run();
            }
        }
    }
    // An event that never came reads as 0, because the map creates a missing counter with that
    // value.
    int count(const EventId& event) { return counts_[event.toString()]; }

    std::map<std::string, int> counts_;
};

TEST_F(AtlasTest, CollectedCounts) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::uint32_t>> records;
        std::int64_t havecnt;
    };
    // In the fourth case 32004 has display number 0, 32005 has faction 0 and 21001 is not one of
    // the green rows, which leaves 32001 and a count of 1.
    const Case cases[] = {
        {"nothing recorded", {}, 0},
        {"two of the three", {{32001, 32002}}, 2},
        {"the same record twice", {{32001, 32002}, {32001, 32002}}, 2},
        {"a hero never shown and one of no camp are not counted", {{32001, 32004, 32005, 21001}}, 1},
        {"a later record replaces the marks", {{32001, 32002, 32003}, {32003}}, 1},
    };
    for (const Case& c : cases) {
        // The atlas outlives a pass of the loop, so without this the first expectation of 0 would
        // be the only one sure to start from no marks.
        g_clearNewHandBookData();
        for (const auto& ids : c.records) {
            record(ids);
        }
        const AtlasInfo info = green();
        EXPECT_EQ(info.cnt, 3) << c.name << ": only heroes shown in the atlas are listed";
        EXPECT_EQ(info.havecnt, c.havecnt) << c.name;
        EXPECT_FALSE(info.partners->contains(32004)) << c.name;
    }
    record({32002});
    EXPECT_TRUE(green().partners->at(32002).isActive);
    EXPECT_FALSE(green().partners->at(32001).isActive);
    EXPECT_EQ(g_getNewHandBookData().getHandBookInfo(kCamp, 5).havecnt, 0);
}

TEST_F(AtlasTest, ASingleHeroUpdateMarksItOnceAndLightsTheRedPoint) {
    rewardList(1);
    enterMainStep();
    // An explicit false is expected: had nothing been sent, redPoint would return an empty
    // optional, which does not equal false.
    EXPECT_EQ(redPoint(eUI::UI_HandBookSelectUI), false);
    heroes({hero("a", 32001)}, "updateone");
    heroes({hero("b", 32001)}, "updateone");
    EXPECT_EQ(green().havecnt, 1) << "a second copy raises nothing";
    // The main-scene step has not run again, so the single-hero update must have lit the red point
    // by itself.
    EXPECT_EQ(redPoint(eUI::UI_HandBookSelectUI), true) << "the need of 1 is reached";
    heroes({hero("c", 32002)}, "updateall");
    EXPECT_EQ(green().havecnt, 1) << "the full list does not mark";
    heroes({hero("d", 32004)}, "updateone");
    EXPECT_EQ(green().havecnt, 1) << "a hero outside the atlas";
    record({32003});
    EXPECT_FALSE(green().partners->at(32001).isActive) << "the server's record wins";
}

TEST_F(AtlasTest, ProgressMayPassTheNeedAndStaysClaimable) {
    record({32001, 32002, 32003});
    rewardList(2);
    const AtlasInfo info = green();
    EXPECT_EQ(info.need, 2);
    ASSERT_TRUE(info.havePro);
    // Three collected against a need of 2 is 3 * 100 / 2 = 150, so the percentage is not capped at
    // 100.
    EXPECT_DOUBLE_EQ(*info.havePro, 150);
    EXPECT_EQ(info.haveProText, "3/2");
    EXPECT_TRUE(info.canCollect);
    EXPECT_TRUE(g_getNewHandBookData().checkOneFaction(kCamp));
    enterMainStep();
    EXPECT_EQ(redPoint(eUI::UI_HandBookSelectUI), true);

    rewardList(2, true);
    enterMainStep();
    EXPECT_EQ(redPoint(eUI::UI_HandBookSelectUI), false) << "claimed, however many are collected";
}

TEST_F(AtlasTest, AClaimSendsTheNeedAndARefusalChangesNothing) {
    record({32001, 32002, 32003});
    rewardList(3);
    g_getNewHandBookData().getReward(kCamp, kGreen);
    const auto claim =
        client().lastSent<pkt::C2S_GetHandBookPartnerReward>(PktType::C2S_GetHandBookPartnerReward);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->Faction, kCamp);
    EXPECT_EQ(claim->Color, kGreen);
    EXPECT_EQ(claim->Count, 3u);
    EXPECT_EQ(getTargetRetCmd(), packetId(PktType::S2C_GetHandBookPartnerReward));

    client().push(PktType::S2C_GetHandBookPartnerReward,
                  pkt::S2C_GetHandBookPartnerReward{false, kCamp, kGreen, 3});
    EXPECT_EQ(green().isreward, false);
    EXPECT_FALSE(client().isOpen(eUI::UI_CommonAwardTips));
    // The counter runs from set-up, so this also shows that the record and the reward list did not
    // raise the event.
    EXPECT_EQ(count(EVT::HANDBOOK_UPDATE_RED_POINT), 0);

    // Drops the states seen so far, so that the false expected below can only come from the
    // accepted claim.
    forgetRedPoints();
    client().push(PktType::S2C_GetHandBookPartnerReward,
                  pkt::S2C_GetHandBookPartnerReward{true, kCamp, kGreen, 11});
    EXPECT_EQ(green().isreward, true);
    EXPECT_EQ(green().need, 11) << "the need is the reply's";
    const auto popup = client().window<CommonAwardTips>(eUI::UI_CommonAwardTips);
    ASSERT_TRUE(popup);
    EXPECT_EQ(count(EVT::HANDBOOK_UPDATE_RED_POINT), 1);
    EXPECT_EQ(redPoint(eUI::UI_HandBookSelectUI), false);
    const std::vector<gamedata::RewardEntry> shown = g_getNewHandBookData().getRewardConfig(kCamp, kGreen);
    ASSERT_EQ(shown.size(), 4u) << "the table's list for the camp and quality, whatever the reply's count";
    EXPECT_EQ(shown[0].DefineID, 40007);
    EXPECT_EQ(shown[3].Count, 50000);
}

TEST_F(AtlasTest, HiddenWeaponRecordsAndLeavingTheMainScene) {
    record({1001, 1002}, HandBook::aq);
    EXPECT_EQ(count(EVT::on_recv_xbq_handbook_data), 1);
    EXPECT_TRUE(BagServices::lineup().handBookHasHiddenWeapon(1002));
    EXPECT_FALSE(BagServices::lineup().handBookHasHiddenWeapon(1003));
    EXPECT_EQ(green().havecnt, 0) << "not the hero record";
    HandBookData::QueryRecordData(HandBook::aq);
    const auto asked = client().lastSent<pkt::C2S_GetHandBookData>(PktType::C2S_GetHandBookData);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->Type, HandBook::aq);

    // Marks a hero first, so that the 0 after the return shows the mark was dropped and not merely
    // never set.
    record({32001});
    client().enterLoginScene();
    EXPECT_FALSE(g_hasNewHandBookData());
    client().enterMainScene();
    EXPECT_EQ(green().havecnt, 0) << "empty until the server's records come again";
    EXPECT_FALSE(BagServices::lineup().handBookHasHiddenWeapon(1002));
}

}  // namespace
}  // namespace lineuptest
