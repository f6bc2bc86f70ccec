// The battle data pool: unpacking a reply, groups per wave, drops, live fighters, talk lookups, the
// chapter's closing talk, BattleCfg, and the battle reply handler with its desktop dump; the pool and the
// armature loader emptied when the main scene is left.

#include "BattleFixture.h"

#include "app/public/DupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/data/BattleMsg.h"
#include "app/ui/battle/skill/BattleHelper.h"
#include "app/ui/genericArena/GenericArenaDataPool.h"

#include "config/Config.h"

#include "engine/armature/ArmatureData.h"
#include "engine/platform/FileUtils.h"

#include <functional>
#include <map>
#include <set>

namespace battletest {
namespace {

using BattleDataPoolTest = BattleTest;

TEST_F(BattleDataPoolTest, UnpackingShiftsPositionsRepeatsThePlayersGroupAndSkipsEmptyFighters) {
    pkt::SC_BattleReply reply;
    reply.down = {group({fighter(0, 500), fighter(6, 50)})};
    reply.up = {group({fighter(7, 100)}), group({fighter(8, 0)}), group({fighter(13, 80)})};
    pkt::OneBattleQueue step = hit(0, {{7, 10}, {13, 0}});
    step.targetinfolist[0].effectid = 2001;
    reply.battlequeue = {step};
    BattleDataPool& pool = BattleDataPool::get();
    pool.initForomServerData(reply);

    ASSERT_EQ(pool.getEnemyTotalGroups(), 3);
    EXPECT_TRUE(pool.getOneGroupHero(eArmyType::AT_Enemy, 2)->empty())
        << "a maxhp 0 fighter leaves its group empty";
    EXPECT_EQ(pool.getOneGroupHero(eArmyType::AT_Enemy, 3)->front()->battlePos, 14);
    ASSERT_EQ(pool.getFriendTotalGroups(), 3) << "one player group per wave";
    std::set<const Hero*> models;
    for (int n = 1; n <= 3; ++n) {
        const FighterGroupList& friends = *pool.getOneGroupHero(eArmyType::AT_Friend, n);
        ASSERT_EQ(friends.size(), 2u);
        EXPECT_EQ(friends[0]->battlePos, 1);
        EXPECT_EQ(friends[1]->battlePos, 7);
        models.insert(friends[0].get());
    }
    EXPECT_EQ(models.size(), 3u) << "repeated groups get their own models";
    EXPECT_DOUBLE_EQ(pool.getFriendTotalHp(), 550);
    EXPECT_DOUBLE_EQ(pool.calcEnemyTotalHp(), 180);

    const BattleStep* first = pool.getBattleInfoByStep(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->srclist, (std::vector<int>{1}));
    EXPECT_EQ(first->targetinfolist[0].pos, 8);
    EXPECT_EQ(first->targetinfolist[0].defineId, 2001u);
    EXPECT_EQ(first->targetinfolist[0].effectid, 301u) << "the look of skillresult 2001";
    EXPECT_EQ(first->targetinfolist[1].defineId, 0u);
    EXPECT_EQ(first->targetinfolist[1].effectid, 0u);
    EXPECT_EQ(pool.getBattleInfoByStep(2), nullptr) << "past the end";

    EXPECT_EQ(pool.getArmyType(7), std::optional<int>(eArmyType::AT_Friend));
    EXPECT_EQ(pool.getArmyType(8), std::optional<int>(eArmyType::AT_Enemy));
    EXPECT_EQ(pool.getArmyType(0), std::nullopt);
    pool.clear();
    EXPECT_EQ(pool.getArmyType(7), std::optional<int>(eArmyType::AT_Enemy)) << "server numbering after clear";
    EXPECT_EQ(pool.getArmyType(14), std::nullopt);
    EXPECT_EQ(pool.getTotalStep(), 0);
}

TEST_F(BattleDataPoolTest, TwoPlayerGroupsAgainstOneWaveStayAsTheyCame) {
    pkt::SC_BattleReply reply;
    reply.down = {group({fighter(0, 500)}), group({fighter(1, 400)})};
    reply.up = {group({fighter(7, 100)})};
    BattleDataPool::get().initForomServerData(reply);
    EXPECT_EQ(BattleDataPool::get().getFriendTotalGroups(), 2);
    EXPECT_DOUBLE_EQ(BattleDataPool::get().getTotalHpByGroup(eArmyType::AT_Friend, 2), 400);
    EXPECT_DOUBLE_EQ(BattleDataPool::get().getTotalHpByGroup(3, 1), 0) << "no such side";
}

TEST_F(BattleDataPoolTest, DropsFindOneCarrierEachAndTheRestStayUncarried) {
    pkt::SC_BattleReply reply;
    reply.down = {group({fighter(0, 500)})};
    reply.up = {group({fighter(7, 100), fighter(8, 100)}), group({fighter(9, 100), fighter(10, 100)})};
    reply.droplist = {pkt::OneReward{RewardType::partner, 21001, 3},
                      pkt::OneReward{RewardType::equip, 3001, 1}, pkt::OneReward{RewardType::sh, 5, 1},
                      pkt::OneReward{RewardType::equip, 3002, 1}, pkt::OneReward{99, 1, 1}};
    BattleDataPool& pool = BattleDataPool::get();
    pool.initForomServerData(reply);
    EXPECT_EQ(pool.getDropList().size(), 3u);
    EXPECT_EQ(pool.getShowDropList().size(), 4u) << "sh and jh are shown, not carried; other kinds neither";
    int carriers = 0;
    for (const FighterGroupList& wave : *pool.getHeroGroups(eArmyType::AT_Enemy)) {
        for (const FighterPtr& model : wave) {
            if (model->dropReward) {
                ++carriers;
                EXPECT_EQ(model->dropReward->count, 1u) << "a partner drop splits into drops of one";
            }
        }
    }
    EXPECT_EQ(carriers, 4) << "five drops, four enemies";
}

TEST_F(BattleDataPoolTest, TheDropSourceChoosesTheCarriersAndAHugePartnerCountStopsAtTheEnemyCount) {
    pkt::SC_BattleReply reply;
    reply.down = {group({fighter(0, 500)})};
    reply.up = {group({fighter(7, 100, 301), fighter(8, 100, 302)}), group({fighter(9, 100, 303)})};
    reply.droplist = {pkt::OneReward{RewardType::equip, 3001, 1},
                      pkt::OneReward{RewardType::partner, 21001, 4'000'000'000U},
                      pkt::OneReward{RewardType::commodity, 40001, 9}};
    struct Case {
        const char* name;
        std::function<std::size_t(std::size_t)> pick;
        // The drop each enemy carries, by its definition id: the reward's defineid.
        std::map<std::uint32_t, std::uint32_t> carried;
        bool pickRefused = false;
    };
    const Case cases[] = {
        {"always the first left",
         [](std::size_t) { return std::size_t{0}; },
         {{301, 3001}, {302, 21001}, {303, 21001}}},
        {"always the last left",
         [](std::size_t count) { return count - 1; },
         {{303, 3001}, {302, 21001}, {301, 21001}}},
        {"a pick past the end takes the last",
         [](std::size_t count) { return count + 5; },
         {{303, 3001}, {302, 21001}, {301, 21001}},
         true},
    };
    BattleDataPool& pool = BattleDataPool::get();
    for (const Case& c : cases) {
        client_.log().clear();
        int picks = 0;
        pool.setDropPicker([&picks, &c](std::size_t count) {
            ++picks;
            return c.pick(count);
        });
        pool.initForomServerData(reply);
        std::map<std::uint32_t, std::uint32_t> carried;
        for (const FighterGroupList& wave : *pool.getHeroGroups(eArmyType::AT_Enemy)) {
            for (const FighterPtr& model : wave) {
                ASSERT_TRUE(model->dropReward) << c.name;
                EXPECT_EQ(model->dropReward->count, 1u) << c.name;
                carried[model->defineid] = model->dropReward->defineid;
            }
        }
        EXPECT_EQ(carried, c.carried) << c.name;
        EXPECT_EQ(picks, 3) << c.name << ": one pick per carrier, none for the copies nobody can carry";
        EXPECT_TRUE(client_.log().contains("carried by nobody")) << c.name;
        EXPECT_EQ(client_.log().containsError("splitDrop: picked"), c.pickRefused) << c.name;
        EXPECT_EQ(pool.getDropList().size(), 3u) << c.name << ": the lists keep the drops as they came";
        EXPECT_EQ(pool.getDropList()[1].count, 4'000'000'000U) << c.name;
    }
}

TEST_F(BattleDataPoolTest, LeavingTheMainSceneEmptiesThePoolAndUnloadsTheBattleArmatures) {
    pkt::SC_BattleReply reply;
    reply.down = {group({fighter(0, 500)})};
    reply.up = {group({fighter(7, 100)})};
    reply.battlequeue = {hit(0, {{7, 0}})};
    BattleDataPool::get().initForomServerData(reply);
    ASSERT_TRUE(BattleHelper::createEffect("effect_jianqi"));
    ASSERT_FALSE(BattleHelper::loadedFiles().empty());
    client_.enterLoginScene();
    EXPECT_EQ(BattleDataPool::get().getTotalStep(), 0);
    EXPECT_TRUE(BattleHelper::loadedFiles().empty()) << "the main scene's exit unloads the battle's files";
    EXPECT_FALSE(engine::ArmatureDataManager::get().isFileRegistered(
        "battle/effect/effect_jianqi/effect_jianqi.ExportJson"));
}

TEST_F(BattleDataPoolTest, LiveFightersAndTheEndOfASide) {
    pkt::SC_BattleReply reply;
    reply.down = {group({fighter(0, 500)}), group({fighter(0, 300), fighter(2, 200)})};
    reply.up = {group({fighter(7, 100), fighter(13, 100)})};
    BattleDataPool& pool = BattleDataPool::get();
    pool.initForomServerData(reply);
    pool.setGroupActivity(eArmyType::AT_Enemy, 1);
    EXPECT_FALSE(pool.isAllDead(eArmyType::AT_Enemy));
    EXPECT_TRUE(pool.removeHero(8));
    EXPECT_FALSE(pool.removeHero(8));
    EXPECT_TRUE(pool.isAllDead(eArmyType::AT_Enemy)) << "only the hidden weapon on 14 is left";
    EXPECT_TRUE(pool.isAllDeadByPos(9));
    EXPECT_FALSE(pool.setGroupActivity(eArmyType::AT_Enemy, 2)) << "no second wave";

    pool.setGroupActivity(eArmyType::AT_Friend, 1);
    const FighterPtr standing = pool.getHeroByPos(1);
    pool.supplement(eArmyType::AT_Friend, 2);
    EXPECT_EQ(pool.getHeroByPos(1), standing) << "a held position passes its numbers on";
    EXPECT_DOUBLE_EQ(standing->hp, 300);
    EXPECT_EQ(pool.getLiveFriendNum(), 2);

    const BattleUiCfg cfg = pool.getBattleUiCfg();
    EXPECT_TRUE(cfg.showDrop);
    EXPECT_TRUE(cfg.showJump);
}

TEST_F(BattleDataPoolTest, TalkLookups) {
    BattleManager::setBattleTalkGroupId(1003);
    struct Case {
        const char* name;
        int kind;
        std::int64_t a;
        std::int64_t b;
        std::optional<std::int64_t> talk;
    };
    for (const Case& c :
         {Case{"after wave 1", 1, 1, 2, 1031}, Case{"before wave 2", 1, 2, 1, 1032},
          Case{"before wave 1", 1, 1, 1, std::nullopt}, Case{"no hero talks", 2, 21001, 1, std::nullopt},
          Case{"unknown kind", 7, 1, 1, std::nullopt}}) {
        EXPECT_EQ(BattleManager::getStoryTalk(c.kind, c.a, c.b), c.talk) << c.name;
    }
    EXPECT_TRUE(client_.log().containsError("暂不支持"));
    BattleManager::setBattleTalkGroupId(10000);
    EXPECT_EQ(BattleManager::getStoryTalk(3, 3), std::optional<std::int64_t>(10002)) << "a position talk";
    BattleManager::setBattleTalkGroupId(4242);
    EXPECT_EQ(BattleManager::getStoryTalk(1, 1, 1), std::nullopt) << "a group without rows";

    BattleDataPool::get().setCheckpointId(103);
    BattleManager::setBattleTalkGroupId(std::nullopt);
    BattleManager::initBattleTalk();
    EXPECT_EQ(BattleManager::getBattleTalkGroupId(), std::optional<std::int64_t>(1003))
        << "the checkpoint's group";
}

TEST_F(BattleDataPoolTest, TheClosingTalkOfAChapter) {
    BattleDataPool& pool = BattleDataPool::get();
    EXPECT_TRUE(pool.isLastTalkInChapter(501)) << "talk 501 without any checkpoint";
    EXPECT_FALSE(pool.isLastTalkInChapter(1033));
    pkt::S2C_GetCheckPoints list;
    list.Type = 1;
    list.ChapterID = 11001;
    for (const std::uint32_t id : {101u, 102u, 103u}) {
        pkt::S2C_GetCheckPointInfo info;
        info.DefineID = id;
        list.Container.push_back(info);
    }
    ChapterDataPool::get().initCheckPointsFromServer(list);
    pool.setCheckpointId(103);
    EXPECT_TRUE(pool.isLastTalkInChapter(1033)) << "the highest wave's after-talk of the last checkpoint";
    EXPECT_FALSE(pool.isLastTalkInChapter(1031));
    pool.setCheckpointId(102);
    EXPECT_FALSE(pool.isLastTalkInChapter(1033)) << "not the chapter's last checkpoint";
    pool.setCheckpointId(14310);
    EXPECT_FALSE(pool.isLastTalkInChapter(1033)) << "story chapters never";
    EXPECT_EQ(pool.getShenGeSuiPianNum(), 0) << "story chapters give no fragments";
    pool.setCheckpointId(101);
    EXPECT_EQ(pool.getShenGeSuiPianNum(), 5);
}

TEST_F(BattleDataPoolTest, BattleCfgTimesAreSeconds) {
    const BattleCfgValues& cfg = BattleCfg();
    EXPECT_DOUBLE_EQ(cfg.jumpTime, 1.5);
    EXPECT_DOUBLE_EQ(cfg.actorAttackFinishWaitTime, 0.05);
    EXPECT_DOUBLE_EQ(cfg.bulletSpeed, 2500) << "only the ...Time keys are converted";
    EXPECT_DOUBLE_EQ(cfg.actorScaleMin, 0.85);
    EXPECT_FALSE(cfg.debug_exchange_actor_pos);
}

TEST_F(BattleDataPoolTest,
       TheReplyIsDumpedWhenTheConfigurationAsksAndOpensTheCurtainExceptForTheSeasonArena) {
    pkt::SC_BattleReply reply;
    reply.down = {group({fighter(0, 500)})};
    reply.up = {group({fighter(7, 100)})};
    reply.win = 1;
    reply.otherinfo = {pkt::BattleOtherInfo{1, 1234, "我方", 2, 0},
                       pkt::BattleOtherInfo{2, 99, "敌方", 3, 0}};
    const std::string dumpPath = engine::FileUtils::get().writablePath() + BattleMsg::kDumpFile;
    ASSERT_FALSE(Config::get().DEBUG_BATTLE_DUMP) << "off unless the configuration asks";
    client_.push(PktType::S2C_BattleQueue, reply);
    EXPECT_NE(client_.status(eUI::UI_BATTLE_BEFORE_ANIM), eUIStatus::UIS_Unload);
    EXPECT_FALSE(engine::FileUtils::get().isFileExist(dumpPath)) << "no dump without the debug setting";
    client_.close(eUI::UI_BATTLE_BEFORE_ANIM);
    client_.runFor(0.1);

    Config::get().DEBUG_BATTLE_DUMP = true;
    client_.push(PktType::S2C_BattleQueue, reply);
    EXPECT_NE(client_.status(eUI::UI_BATTLE_BEFORE_ANIM), eUIStatus::UIS_Unload);
    EXPECT_EQ(BattleDataPool::get().getOtherInfo(eArmyType::AT_Enemy)->name, "敌方");
    EXPECT_TRUE(BattleDataPool::get().isBattleWin());
    const std::optional<std::string> dump = engine::FileUtils::get().getStringFromFile(dumpPath);
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump->rfind("local oldhrpg", 0), 0u);
    EXPECT_NE(dump->find("\twin = 1,\n"), std::string::npos);
    EXPECT_NE(dump->find("\t\t[2] = \n\t\t{\n\t\t\ticon = 2,\n"), std::string::npos);
    EXPECT_NE(dump->find("name = \"敌方\","), std::string::npos);
    EXPECT_NE(dump->find("return oldhrpg"), std::string::npos);

    client_.close(eUI::UI_BATTLE_BEFORE_ANIM);
    client_.runFor(0.1);
    BattleDataPool::get().setBattleType(eFightType::FT_GENERICARENA_BATTLE);
    client_.push(PktType::S2C_BattleQueue, reply);
    EXPECT_TRUE(GenericArenaDataPool::get().getRecvFightData());
    EXPECT_EQ(client_.status(eUI::UI_BATTLE_BEFORE_ANIM), eUIStatus::UIS_Unload)
        << "the arena opens it itself";
}

}  // namespace
}  // namespace battletest
