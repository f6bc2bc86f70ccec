// The old tower's extreme-challenge pool and floor rules on a clean client in the main scene, over the
// shipped sjzdjxtz rows (positions 1-5 open after floors 3, 6, 9, 12, 15) and viptimes.

#include "support/TestClient.h"

#include "app/ModuleRegistry.h"
#include "app/ResLoadMgr.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/LoginPacket.h"
#include "app/public/OldTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/MainMsg.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/shenjinzhidi/SJZDData.h"
#include "app/ui/shenjinzhidi/SJZDMsg.h"
#include "app/ui/wanfa/Wanfa.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the server's open reply with a single jxtz entry: highest position won, attempts used,
// attempts bought. The fields currlevel and done stay at 1 because the tests below vary only
// today's floor and that entry.
pkt::SC_OpenSjzd openReply(std::uint32_t todaylevel, std::uint16_t hadpos, std::uint16_t hadatk = 0,
                           std::uint16_t buyatk = 0) {
    pkt::SC_OpenSjzd msg;
    msg.currlevel = 1;
    msg.done = 1;
    msg.todaylevel = todaylevel;
    msg.jxtz = {{hadpos, hadatk, buyatk}};
    return msg;
}

// Drives the client without a server: each test pushes packets straight into it and reads the
// pool. The listener set up here records the attempts left from every count-change event, so a
// test can check how often a recount was announced as well as its result.
class OldTowerRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_.connectGameServer();
        client_.enterMainScene();
        EventManager::registEvent(
            EventHandler([this](const evt::JXTZ_COUNT_CHANGE& change) { counts_.push_back(change.left); }),
            this);
    }
    // The handler captures the fixture, so it has to go before the fixture is destroyed; a later
    // event would otherwise call into a dead object. The tag must be the same pointer that was
    // used to register.
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::JXTZ_COUNT_CHANGE, this); }
    SJZDData& data() { return SJZDData::get(); }
    // Goes in as a packet instead of through a setter of the pool, so the path from the numeric
    // attribute to the pool is tested too.
    void pushNumeric(std::uint32_t kind, std::uint32_t value) {
        pkt::SC_PlayerNumericAttr msg{};
        msg.Enum = kind;
        msg.Value = value;
        client_.push(PktType::SC_PlayerNumericAttr, msg);
    }

    TestClient client_;
    // The attempts left carried by each event, in order of arrival. Signed, because a recount can
    // go below zero.
    std::vector<std::int64_t> counts_;
};

TEST(OldTowerFloors, GroupsOfThreeAndTheirLastFloor) {
    struct Case {
        std::uint32_t floor, first, place, last;
    };
    // Floor 47 lies in the group 46-48: first floor 46, second place, last floor 48. Floors 3 and
    // 4 check the border, where one group ends and the next starts again at place 1.
    for (const Case& c : {Case{1, 1, 1, 3}, Case{2, 1, 2, 3}, Case{3, 1, 3, 3}, Case{4, 4, 1, 6},
                          Case{47, 46, 2, 48}, Case{48, 46, 3, 48}, Case{49, 49, 1, 51}}) {
        const std::string label = "floor " + std::to_string(c.floor);
        EXPECT_EQ(sjzd::groupFirstFloor(c.floor), c.first) << label;
        EXPECT_EQ(sjzd::placeInGroup(c.floor), c.place) << label;
        EXPECT_EQ(sjzd::groupLastFloor(c.floor), c.last) << label;
    }
    // The win condition of a floor past the table's rows is the last row's.
    EXPECT_EQ(sjzd::winTypeFloor(2, 48), 3u);
    // The result is the last floor of the group, capped at the second argument. Floor 49 belongs
    // to the group ending at 51 and is capped to 48; floor 5 belongs to the one ending at 6 and is
    // capped to 4.
    EXPECT_EQ(sjzd::winTypeFloor(47, 48), 48u);
    EXPECT_EQ(sjzd::winTypeFloor(49, 48), 48u);
    EXPECT_EQ(sjzd::winTypeFloor(5, 4), 4u);
}

TEST(OldTowerFloors, StarTierOfAGroup) {
    // Tier 2 starts at 6 stars and tier 3 at 9. Fewer than 3 stars still give tier 1, even 0, so
    // the tier alone does not say that a group has earned a reward.
    const std::vector<std::pair<std::uint32_t, int>> cases{{0, 1}, {2, 1}, {3, 1}, {5, 1},
                                                           {6, 2}, {8, 2}, {9, 3}, {12, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(sjzd::starTier(c.first), c.second) << c.first << " stars";
    }
}

// The login reply's numeric attributes come while the game is still at its login screen, before the
// loading behind it reaches the tower.
TEST(OldTowerCounts, CountsPushedBeforeThePoolLoadsAreTakenWhenItDoes) {
    TestClient client(TestClient::Phase::Login);
    client.connectGameServer();
    ASSERT_FALSE(ModuleRegistry::isLoaded(SJZDData::kModule));
    for (const auto& [kind, value] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
             {PlayerNumericAttr::SJZDJxtzBuyAtk, 2}, {PlayerNumericAttr::SJZDJxtzHadAtk, 1}}) {
        pkt::SC_PlayerNumericAttr msg{};
        msg.Enum = kind;
        msg.Value = value;
        client.push(PktType::SC_PlayerNumericAttr, msg);
    }
    // The counts are unset, not zero: the pushes must not have reached a pool that is not loaded
    // yet.
    EXPECT_FALSE(SJZDData::get()._jxtz.buyCount.has_value());
    // Loading the pool makes it take the values that came earlier. With 2 bought and 1 used, 3 + 2
    // - 1 = 4 attempts are left, which lights the red point.
    ResLoadMgr::loadAll();
    ASSERT_TRUE(ModuleRegistry::isLoaded(SJZDData::kModule));
    EXPECT_EQ(SJZDData::get()._jxtz.buyCount, 2u);
    EXPECT_EQ(SJZDData::get()._jxtz.challengCount, 1u);
    EXPECT_TRUE(SJZDData::get().checkShowRedPoint());
}

TEST_F(OldTowerRulesTest, TheAttackPositionFollowsTheHighestWonAndTodaysFloor) {
    struct Case {
        std::uint32_t todaylevel;
        std::uint16_t hadpos;
        std::uint32_t curPos;
        const char* why;
    };
    // The attack moves to the position after the highest won only if today's floor is above that
    // position's needed level. With position 3 won, floor 10 does not pass the 12 of position 4,
    // so the index stays at 3. It never drops below 1.
    for (const Case& c : {Case{0, 0, 1, "nothing open and nothing won: still position 1"},
                          Case{3, 0, 1, "position 1 needs a floor above 3"}, Case{4, 0, 1, "position 1 open"},
                          Case{10, 2, 3, "the next position is open"},
                          Case{10, 3, 3, "position 4 needs a floor above 12: stays at the won one"},
                          Case{99, 5, 5, "no row after the last position"}}) {
        // Without the reset, isInit and the attack index could be left over from the case before.
        data().reset();
        client_.push(PktType::SC_OpenSjzd, openReply(c.todaylevel, c.hadpos));
        EXPECT_EQ(data().getCurAtkIndex(), c.curPos) << c.why;
        EXPECT_EQ(data().getMaxLevel(), c.todaylevel) << c.why;
        EXPECT_TRUE(data().isInit);
    }
}

TEST_F(OldTowerRulesTest, OpenAndChallengeableDifferAtTheNeededFloor) {
    client_.push(PktType::SC_OpenSjzd, openReply(9, 2));
    struct Case {
        std::int64_t pos;
        bool open, challengeable, won;
    };
    // Position 3 needs floor 9, which is exactly today's floor: open asks for a floor above it,
    // challengeable is content with reaching it. Position 0 counts as won because it is not above
    // the highest won, yet it has no row to open. Position 6 has no row either.
    for (const Case& c : {Case{0, false, false, true}, Case{2, true, true, true}, Case{3, false, true, false},
                          Case{4, false, false, false}, Case{6, false, false, false}}) {
        const std::string label = "position " + std::to_string(c.pos);
        EXPECT_EQ(data().isOpenWithNeedLevel(c.pos), c.open) << label;
        EXPECT_EQ(data().isChallengeWithPos(c.pos), c.challengeable) << label;
        EXPECT_EQ(data().isWinWithPos(c.pos), c.won) << label;
    }
}

TEST_F(OldTowerRulesTest, TheShownPositionsReachThreePastTheAttackedOneWithTheirMonsters) {
    client_.push(PktType::SC_OpenSjzd, openReply(0, 0));
    std::vector<SjzdJxtzRow> shown = data().getCurLevelShowList();
    // The attack is at position 1, so the list runs from 1 to 1 + 3.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.front().defineid, 1);
    EXPECT_EQ(shown.back().defineid, 4);
    ASSERT_TRUE(shown.front().monsterCfg.has_value());
    EXPECT_EQ(shown.front().monsterCfg->defineid, 50001);
    EXPECT_FALSE(shown.front().monsterCfg->name.empty());
    // A copy: the window may change it without touching the pool.
    shown.front().needlevel = 0;
    EXPECT_EQ(data().getDataWithPos(1)->needlevel, 3);

    data().setNextAtkPos(3);
    ASSERT_EQ(data().getCurAtkIndex(), 3u);
    // From attack position 3 the list would run to 6, but it ends with the table at 5.
    EXPECT_EQ(data().getCurLevelShowList().size(), 5u) << "only five rows ship";
}

TEST_F(OldTowerRulesTest, NumericPushesOverwriteTheCountsAndOnlyTheNextRecountTakesThemIn) {
    client_.push(PktType::SC_OpenSjzd, openReply(10, 0, 1, 2));
    // Three daily attempts + 2 bought - 1 used.
    EXPECT_EQ(data().getChallengeCount(), 4);
    EXPECT_EQ(counts_, std::vector<std::int64_t>{4});
    EXPECT_TRUE(data().checkShowRedPoint());

    // Six used against 3 + 2 available leaves nothing, so the red point goes out at once while the
    // stored attempts left stay at 4.
    pushNumeric(PlayerNumericAttr::SJZDJxtzHadAtk, 6);
    pushNumeric(PlayerNumericAttr::SJZDJxtzBuyAtk, 2);
    EXPECT_EQ(data().getChallengeCount(), 4) << "kept until the next recount";
    EXPECT_EQ(counts_.size(), 1u);
    EXPECT_FALSE(data().checkShowRedPoint()) << "the red point reads the counts themselves";

    // Adds one used attempt to the pushed 6 and then recounts, so 7 enter the sum and the result
    // is -2. It is not clamped to zero.
    data().addChallengCount();
    EXPECT_EQ(data().getChallengeCount(), 3 + 2 - 7) << "below 0: the window offers a purchase";
    data().setBuyCount(4);
    EXPECT_EQ(data().getChallengeCount(), 0);
    EXPECT_FALSE(data().checkShowRedPoint());
    data().setBuyCount(5);
    // One event for each recount: the open reply, the added attempt, then 3 + 4 - 7 = 0 and 3 + 5
    // - 7 = 1. The two numeric pushes left no entry.
    EXPECT_EQ(counts_, (std::vector<std::int64_t>{4, -2, 0, 1}));
    EXPECT_TRUE(data().checkShowRedPoint());
}

TEST_F(OldTowerRulesTest, NoRedPointWhileTheCountsAreUnknown) {
    EXPECT_FALSE(data().checkShowRedPoint());
    // A pushed zero is a known count and differs from an unset one. Only when both counts are
    // known does 3 + 0 - 0 light the red point.
    pushNumeric(PlayerNumericAttr::SJZDJxtzBuyAtk, 0);
    EXPECT_FALSE(data().checkShowRedPoint()) << "the used count is still unknown";
    pushNumeric(PlayerNumericAttr::SJZDJxtzHadAtk, 0);
    EXPECT_TRUE(data().checkShowRedPoint());
}

TEST_F(OldTowerRulesTest, AnAttemptCostsThirtyAndTenMorePerAttemptBought) {
    // The price grows in a straight line with the purchases made: 30 + 10 x 5 = 80.
    for (const auto& [bought, price] :
         std::vector<std::pair<std::uint32_t, std::int64_t>>{{0, 30}, {1, 40}, {5, 80}}) {
        data().setBuyCount(bought);
        EXPECT_EQ(data().getBuyPrice(), price) << bought << " bought";
    }
}

TEST_F(OldTowerRulesTest, TheDailyPurchasesComeFromTheVipRow) {
    // The expected limit is read from the table itself, so the test does not depend on the number
    // in that row.
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", 2);
    ASSERT_NE(row, nullptr);
    const std::int64_t vip2 = row->at("buyjxtz").get<std::int64_t>();
    EXPECT_GT(vip2, data().getTotalBuyCount(0)) << "a higher VIP level buys more";
    PlayerData::get().vip.emplace();
    PlayerData::get().vip->level = 2;
    EXPECT_EQ(data().getTotalBuyCount(), vip2) << "the player's own level by default";

    // Emptied first, so that an error found below must come from the lookup of level 99.
    client_.log().clear();
    // A VIP level without a row allows no purchases and logs an error that names the table.
    EXPECT_EQ(data().getTotalBuyCount(99), 0);
    EXPECT_TRUE(client_.log().containsError("viptimes"));
}

TEST_F(OldTowerRulesTest, TheRequestsOfTheTowerWindows) {
    // Sending a battle does more than send the packet: it records the reply to wait for, sets the
    // battle type and puts up the waiting layer. The checks below cover each of these.
    SJZDMsg::sendBattle(2);
    ASSERT_TRUE(client_.lastSent<pkt::CS_SjzdBattle>(PktType::CS_SjzdBattle).has_value());
    EXPECT_EQ(client_.lastSent<pkt::CS_SjzdBattle>(PktType::CS_SjzdBattle)->id, 2u);
    EXPECT_EQ(getTargetRetCmd(), packetId(PktType::SC_SjzdBattleEnd));
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_SJZD);
    EXPECT_TRUE(client_.isShown(eUI::UI_WAITINGLAYER));
    // The awaited reply clears both the wait and its layer; an empty packet is enough, since only
    // its type matters here.
    client_.push(PktType::SC_SjzdBattleEnd, pkt::SC_SjzdBattleEnd{});
    EXPECT_EQ(getTargetRetCmd(), 0) << "the battle end ends the wait";
    EXPECT_FALSE(client_.isShown(eUI::UI_WAITINGLAYER));

    // Both values lie just outside the range 1-3. The count of sent battles must stay at the one
    // sent above.
    for (const std::uint32_t stars : {0u, 4u}) {
        SJZDMsg::sendBattle(stars);
    }
    EXPECT_EQ(client_.sentCount(PktType::CS_SjzdBattle), 1u) << "only difficulties 1-3 are fought";
    EXPECT_TRUE(client_.log().containsError("sjzdmsg"));

    SJZDMsg::sendGetEnc();
    EXPECT_EQ(client_.lastSent<pkt::CS_SjzdGetEnc>(PktType::CS_SjzdGetEnc)->landid, 0u);
    SJZDMsg::sendChooseProp(3);
    EXPECT_EQ(client_.lastSent<pkt::CS_ChooseProp>(PktType::CS_ChooseProp)->id, 3u);
    SJZDMsg::sendReset();
    SJZDMsg::sendYiJianSanXing();
    SJZDMsg::sendBuySecret();
    for (const PacketId type :
         {PktType::CS_SjzdReset, PktType::CS_SjzdYiJianSanXing, PktType::CS_SjzdBuySecret}) {
        // Each request goes out exactly once.
        EXPECT_EQ(client_.sentCount(type), 1u) << packetId(type);
    }
    EXPECT_EQ(getTargetRetCmd(), 0) << "nothing of these is awaited";
}

TEST_F(OldTowerRulesTest, AnotherAccountStartsFromAnEmptyPool) {
    client_.push(PktType::SC_OpenSjzd, openReply(10, 2, 1, 1));
    // Three daily attempts + 1 bought - 1 used, so the zeros after the switch are a real change.
    ASSERT_EQ(data().getChallengeCount(), 3);
    MainSceneExit::accountChanged();
    EXPECT_EQ(data().getChallengeCount(), 0);
    EXPECT_EQ(data().getMaxLevel(), 0u);
    EXPECT_EQ(data()._jxtz.passLevel, 0u);
    // The counts have to become unset again. Zero used and zero bought would mean three attempts
    // left and light the red point for the new account.
    EXPECT_FALSE(data().checkShowRedPoint()) << "the old account's counts are gone";
    // The numeric attributes still reach the pool after the switch.
    pushNumeric(PlayerNumericAttr::SJZDJxtzBuyAtk, 1);
    EXPECT_EQ(data().getAlreadyBuyCount(), 1u);
}

}  // namespace
