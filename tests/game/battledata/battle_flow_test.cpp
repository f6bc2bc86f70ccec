// A battle from the pushed reply to BATTLE_OVER: curtain, waves, rounds, story talks between the steps,
// speed during and after talks, the result, the stop; lost battles, skips and scripted battles.

#include "BattleFixture.h"

#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/platform/Audio.h"

#include <map>

namespace battletest {
namespace {

// Checkpoint 103 talks after wave 1 (1031), before wave 2 (1032) and after wave 2 (1033).
pkt::SC_BattleReply twoWaveReply(bool win) {
    pkt::SC_BattleReply reply;
    reply.down = {group({fighter(0, 1000)})};
    reply.up = {group({fighter(7, 100)}), group({fighter(8, 100)})};
    reply.battlequeue = {roundMarker(1), hit(0, {{7, 0}}), hit(0, {{8, 0}})};
    reply.win = win ? 1 : 0;
    reply.downret.hpleft = {1000};
    return reply;
}

class BattleFlowTest : public BattleTest {
  protected:
    void startDungeonBattle(const pkt::SC_BattleReply& reply) {
        BattleDataPool::get().setBattleType(eFightType::FT_Dup_Normal);
        BattleDataPool::get().setCheckpointId(103);
        client_.push(PktType::S2C_BattleQueue, reply);
        client_.close(eUI::UI_BATTLE_BEFORE_ANIM);
        start();
    }
};

TEST_F(BattleFlowTest, AWonBattlePlaysFromTheReplyToBattleOverWithItsTalks) {
    BattleDataPool::get().setBattleTimeScale(2);
    BattleDataPool::get().setBattleType(eFightType::FT_Dup_Normal);
    BattleDataPool::get().setCheckpointId(103);
    client_.push(PktType::S2C_BattleQueue, twoWaveReply(true));
    EXPECT_TRUE(client_.log().contains("收到战报数据"));
    EXPECT_NE(client_.status(eUI::UI_BATTLE_BEFORE_ANIM), eUIStatus::UIS_Unload) << "the curtain opens";
    client_.close(eUI::UI_BATTLE_BEFORE_ANIM);
    BattleManager::resetTimeScale();
    start();

    EXPECT_EQ(rounds, (std::vector<int>{1})) << "the round marker is announced once";
    ASSERT_EQ(talks.size(), 1u) << "wave 1's end talk stops the walk";
    EXPECT_EQ(talks[0].talkId, 1031);
    EXPECT_DOUBLE_EQ(talks[0].timeScale, 1) << "talks play at normal speed";
    EXPECT_TRUE(GlobalFun::isStoryTalked(1031)) << "a won battle marks its talks seen";
    EXPECT_EQ(mapMoves, 0);

    closeTalk();
    EXPECT_EQ(mapMoves, 1);
    EXPECT_DOUBLE_EQ(engine::Director::get().scheduler().getTimeScale(), 2) << "the saved speed returns";
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[1].talkId, 1032) << "the window opens wave 2's start talk";
    closeTalk();
    EXPECT_EQ(BattleManager::getCurGroupIndex(), 2);
    ASSERT_EQ(talks.size(), 3u) << "the last wave's end talk of a won battle";
    EXPECT_EQ(talks[2].talkId, 1033);
    closeTalk();
    EXPECT_DOUBLE_EQ(BattleManager::getDamage(), 200);
    EXPECT_EQ(player_.steps.size(), 2u) << "both hits played, the marker not";

    engine::Audio::get().stopMusic();
    client_.log().clear();
    client_.runFor(0.5);
    EXPECT_EQ(results, 0) << "the result waits 1.2 s of battle time (0.6 s at speed 2)";
    client_.runFor(0.2);
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(resultWin);
    EXPECT_TRUE(battleOver.empty()) << "BATTLE_OVER comes 0.2 s after the stop";
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::None) << "the stop clears at once";
    EXPECT_EQ(BattleDataPool::get().getTotalStep(), 0);
    EXPECT_DOUBLE_EQ(engine::Director::get().scheduler().getTimeScale(), 1);
    client_.runFor(0.25);
    EXPECT_EQ(battleOver, (std::vector<std::int64_t>{eFightType::FT_Dup_Normal}));
    EXPECT_TRUE(engine::Audio::get().currentMusic().empty() && !client_.log().contains("music file"))
        << "no main music after a dungeon";
}

TEST_F(BattleFlowTest, ALostBattleKeepsItsTalksUnseenAndNeverTalksAfterItsLastWave) {
    startDungeonBattle(twoWaveReply(false));
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].talkId, 1031);
    EXPECT_FALSE(GlobalFun::isStoryTalked(1031));
    closeTalk();
    ASSERT_EQ(talks.size(), 2u);
    closeTalk();
    EXPECT_EQ(talks.size(), 2u) << "no end talk after the last wave of a lost battle";
    client_.runFor(1.3);
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(resultWin);
}

TEST_F(BattleFlowTest, ASkipCountsTheLaterWavesDropsAndSetsTheEnd) {
    pkt::SC_BattleReply reply;
    reply.down = {group({fighter(0, 1000), fighter(1, 1000)})};
    reply.up = {group({fighter(7, 100)}), group({fighter(8, 100)}),
                group({fighter(9, 100), fighter(10, 100)})};
    reply.battlequeue = {hit(0, {{7, 0}}), hit(0, {{8, 0}}), hit(0, {{9, 0}, {10, 0}})};
    reply.win = 1;
    reply.downret.hpleft = {500};
    reply.droplist = {pkt::OneReward{RewardType::partner, 21001, 2},
                      pkt::OneReward{RewardType::equip, 3001, 5},
                      pkt::OneReward{RewardType::commodity, 40001, 7}};
    BattleDataPool::get().setBattleType(eFightType::FT_Arena);
    client_.push(PktType::S2C_BattleQueue, reply);
    client_.close(eUI::UI_BATTLE_BEFORE_ANIM);

    std::map<std::int64_t, std::int64_t> expected{
        {RewardType::partner, 2}, {RewardType::equip, 1}, {RewardType::commodity, 1}};
    const FighterPtr firstWave = BattleDataPool::get().getOneGroupHero(eArmyType::AT_Enemy, 1)->front();
    ASSERT_TRUE(firstWave->dropReward) << "four drops on four enemies: everyone carries one";
    expected[firstWave->dropReward->RewardType] -= 1;
    std::optional<std::map<std::int64_t, std::int64_t>> counted;
    EventManager::registEvent(
        EVT::DRIECT_INC_DROP,
        [&](const EventArgs& args) { counted = args.get<std::map<std::int64_t, std::int64_t>>(0); }, this);

    BattleManager::init([](bool) {});
    BattleManager::jumpToLastStep();
    EventManager::removeObjectAllFunc(EVT::DRIECT_INC_DROP, this);
    ASSERT_TRUE(counted);
    EXPECT_EQ(*counted, expected) << "the drops of waves 2 and 3";
    EXPECT_EQ(BattleDataPool::get().getLiveEnemyNum(), 0) << "every live enemy falls";
    ASSERT_EQ(BattleDataPool::get().getLiveFriendNum(), 1) << "the fighter of slot 2 has no hpleft and falls";
    EXPECT_DOUBLE_EQ(BattleDataPool::get().getHeroByPos(1)->hp, 500);
    EXPECT_EQ(BattleManager::getCurGroupIndex(), 2);
    engine::Audio::get().stopMusic();
    client_.log().clear();
    client_.runFor(1.4);
    EXPECT_EQ(results, 0);
    client_.runFor(0.2);
    EXPECT_EQ(results, 1) << "the result 1.5 s after a skip";
    client_.runFor(0.25);
    EXPECT_EQ(battleOver, (std::vector<std::int64_t>{eFightType::FT_Arena}));
    EXPECT_TRUE(client_.log().contains("music file") || !engine::Audio::get().currentMusic().empty())
        << "main music after an arena battle";
}

TEST_F(BattleFlowTest, AScriptedBattleStopsWithoutAResultWindow) {
    pkt::SC_BattleReply reply = twoWaveReply(true);
    reply.battletype = g_BattleType::BattlePlay;
    BattleManager::setFirstBattle(true);
    EXPECT_EQ(UiTable::row(eUI::UI_StoryTalk)->UiType, 3) << "the tutorial's talks sit on the third layer";
    BattleManager::setBattleTalkGroupId(10000);
    BattleDataPool::get().initForomServerData(reply);
    start();
    client_.runFor(1.3);
    EXPECT_EQ(results, 0);
    client_.runFor(0.25);
    EXPECT_EQ(battleOver, (std::vector<std::int64_t>{eFightType::None}));
    EXPECT_FALSE(BattleManager::isFirstBattle());
    EXPECT_EQ(UiTable::row(eUI::UI_StoryTalk)->UiType, 4);
}

TEST_F(BattleFlowTest, ATalkBeforeWaveOneWaitsForTheWaveSwitch) {
    BattleManager::setBattleTalkGroupId(1);
    BattleManager::setFirstBattle(true);  // keeps the group through initBattleTalk
    BattleDataPool::get().initForomServerData(twoWaveReply(true));
    std::optional<bool> ready;
    BattleManager::initBattleTalk();
    BattleManager::init([&](bool entered) { ready = entered; });
    EXPECT_EQ(ready, std::optional<bool>(false));
    EXPECT_EQ(BattleDataPool::get().getLiveEnemyNum(), 0) << "nothing is on the field yet";
    BattleManager::startFight();
    EXPECT_EQ(mapMoves, 2)
        << "wave 1 enters through the wave switch (its talk has no lines and ends at once)";
    EXPECT_EQ(player_.steps.size(), 2u);
    EXPECT_EQ(BattleManager::getCurGroupIndex(), 2);
}

TEST_F(BattleFlowTest, SpeedAndDepthScale) {
    BattleManager::resetTimeScale();
    EXPECT_DOUBLE_EQ(engine::Director::get().scheduler().getTimeScale(), 1) << "nothing saved";
    BattleDataPool::get().setBattleTimeScale(1.5);
    EXPECT_EQ(GlobalFun::GetKey("云中君_BattleTimeScale"), "1.5");
    BattleManager::resetTimeScale();
    EXPECT_DOUBLE_EQ(engine::Director::get().scheduler().getTimeScale(), 1.5);
    GlobalFun::SaveKey("云中君_BattleTimeScale", std::string_view("fast"));
    BattleManager::resetTimeScale();
    EXPECT_DOUBLE_EQ(engine::Director::get().scheduler().getTimeScale(), 1) << "a bad saved speed";
    PlayerData::get().name = "另一人";
    EXPECT_EQ(BattleDataPool::get().getBattleTimeScale(), "") << "speeds are kept per role name";

    BattleManager::setHeroPosition(5, {100, 200});
    BattleManager::setHeroPosition(11, {100, 600});
    EXPECT_DOUBLE_EQ(BattleManager::calcScale({0, 400}), 0.925);
    EXPECT_DOUBLE_EQ(BattleManager::calcScale({0, 200}), 1);
}

}  // namespace
}  // namespace battletest
