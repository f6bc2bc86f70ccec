// The devserver's fixture battle played by the real battle window, figures and skill sequencing, from the
// dungeon entry to BATTLE_OVER: the result window, the damage counter, and the same end at every speed and
// after a skip.

#include "BattleRoadFixture.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/window/BattleUI.h"

#include "engine/base/Director.h"

namespace battleroadtest {
namespace {

TEST_F(CheckpointBattleTest, AFirstVictoryPlaysThroughTheWindowToTheWinWindowAndBackToBattleOver) {
    // Zero stars at the start give the last check its force: the record has to climb to 3 through
    // this battle's own result.
    knowCheckpoint(0);
    fight();
    ASSERT_TRUE(client.runUntil([this] { return client.isOpen(eUI::UI_BATTLE); }, kStepLimit))
        << "the curtain brings the battle window";
    const std::shared_ptr<GameUI> window = client.window(eUI::UI_BATTLE);
    ASSERT_NE(window, nullptr);
    const engine::Node* map = engine::ui::findByName(window->frameNode.get(), "//bgImg");
    ASSERT_NE(map, nullptr);
    EXPECT_FLOAT_EQ(map->getContentSize().height, 1430) << "the checkpoint's map is the tall one";
    ASSERT_TRUE(playToResult()) << "the battle did not reach its result; step "
                                << BattleManager::getStepIndex();
    EXPECT_EQ(end.results, 1);
    EXPECT_TRUE(end.win);
    EXPECT_DOUBLE_EQ(end.damage, 7200) << "every enemy of both waves fell";
    // The counter is held to two independent figures, the fixed 7200 and the hit points the
    // enemies lost, so a changed fixture and a miscounting window fail differently.
    EXPECT_DOUBLE_EQ(end.damage, end.enemyHpLost);
    EXPECT_DOUBLE_EQ(lastHurt, end.damage) << "the last BATTLE_UPDATE_HURT is the counter";
    EXPECT_EQ(end.enemiesStanding, 0);
    EXPECT_EQ(end.ownHp, (std::map<int, double>{{1, 2100}, {2, 2200}, {3, 2200}}))
        << "the hit points the reply's end result gives";

    // The result event and the result window are separate moments, so the test waits again before
    // it reads text from the window.
    ASSERT_TRUE(client.runUntil([this] { return client.isShown(eUI::UI_DUP_NORMAL_WIN); }, kStepLimit));
    EXPECT_EQ(text("text_daoju"), "2") << "both drops flew to the counter";
    ASSERT_TRUE(closeResult());
    EXPECT_EQ(over, (std::vector<std::int64_t>{eFightType::FT_Dup_Normal}));
    EXPECT_TRUE(poolEmptyAtOver) << "the pool is cleared before BATTLE_OVER";
    // BATTLE_OVER may be heard while the battle window is still up, so its closing gets a wait of
    // its own.
    EXPECT_TRUE(client.runUntil([this] { return !client.isOpen(eUI::UI_BATTLE); }, kStepLimit));
    EXPECT_DOUBLE_EQ(engine::Director::get().scheduler().getTimeScale(), 1);
    const auto* record = ChapterDataPool::get().getCheckpointInfo2(kMainLine, kCheckpoint);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Star, 3) << "the stored result reached the checkpoint";
}

TEST_F(CheckpointBattleTest, SpeedThreeAndASkipEndAsThePlainPlaybackDoes) {
    // Three stars already: a main-line battle may then be skipped without VIP.
    knowCheckpoint(3);
    struct Mode {
        const char* name;
        const char* savedSpeed;
        bool skip;
    };
    // Keeps a copy of the outcome per mode, since the playbacks are compared with one another only
    // after all three have run.
    std::map<std::string, EndState> ends;
    for (const Mode& mode :
         {Mode{"plain", "1.5", false}, Mode{"speed 3", "3", false}, Mode{"skip", "1.5", true}}) {
        // One fixture plays three battles in a row. Without this reset and the clear of over, the
        // second pass would still hold the first one's entries, and the checks for exactly one
        // BATTLE_OVER would fail.
        end = EndState{};
        over.clear();
        // The speed has to be saved before the fight starts. The time scale check after the start
        // shows that the battle took it up: the text "3" must come back as a scale of 3.
        GlobalFun::SaveKey(std::string(kRole) + "_BattleTimeScale", mode.savedSpeed);
        fight();
        ASSERT_TRUE(client.runUntil([this] { return battleRunning(); }, kStepLimit)) << mode.name;
        EXPECT_DOUBLE_EQ(engine::Director::get().scheduler().getTimeScale(), std::stod(mode.savedSpeed))
            << mode.name;
        if (mode.skip) {
            // The skip must fall in wave 1. Only then is a wave left unentered, which the lower
            // damage expected at the end depends on.
            ASSERT_EQ(BattleManager::getCurGroupIndex(), 1) << "skipped in the first wave";
            const std::shared_ptr<BattleUI> window = client.window<BattleUI>(eUI::UI_BATTLE);
            ASSERT_NE(window, nullptr);
            engine::Node* skip = engine::ui::findByName(window->frameNode.get(), "//btn_fight");
            ASSERT_NE(skip, nullptr);
            ASSERT_TRUE(skip->isVisible()) << "three stars show the skip";
            engine::ui::tap(*skip);
            ASSERT_TRUE(window->isJumpClicked());
        }
        ASSERT_TRUE(playToResult()) << mode.name << ": stuck at step " << BattleManager::getStepIndex();
        ASSERT_TRUE(client.runUntil([this] { return client.isShown(eUI::UI_DUP_NORMAL_WIN); }, kStepLimit))
            << mode.name;
        // Read while the result window still shows, then stored beside the other counters so that
        // one map comparison covers them all.
        end.dropCounters[4] = text("text_daoju");
        ASSERT_TRUE(closeResult()) << mode.name;
        EXPECT_EQ(over, (std::vector<std::int64_t>{eFightType::FT_Dup_Normal})) << mode.name;
        ASSERT_TRUE(client.runUntil([this] { return !client.isOpen(eUI::UI_BATTLE); }, kStepLimit))
            << mode.name;
        EXPECT_DOUBLE_EQ(end.damage, end.enemyHpLost)
            << mode.name << ": the counter is what the enemies lost";
        ends[mode.name] = end;
    }
    // The reference stays valid although ends is indexed again below, because adding to a std::map
    // moves no element.
    const EndState& plain = ends["plain"];
    for (const char* name : {"speed 3", "skip"}) {
        const EndState& other = ends[name];
        EXPECT_EQ(other.results, 1) << name;
        EXPECT_EQ(other.win, plain.win) << name;
        EXPECT_EQ(other.enemiesStanding, 0) << name;
        EXPECT_EQ(other.ownHp, plain.ownHp) << name;
        EXPECT_EQ(other.dropCounters, plain.dropCounters)
            << name << ": the skipped wave's drops counted at once";
        EXPECT_LT(other.virtualSeconds, plain.virtualSeconds) << name << " is quicker";
    }
    // Speed changes the time taken and not the sums, so the damage must match exactly here, while
    // the skip may only come out lower.
    EXPECT_DOUBLE_EQ(ends["speed 3"].damage, plain.damage);
    EXPECT_LT(ends["skip"].damage, plain.damage) << "the wave not entered loses nothing";
}

}  // namespace
}  // namespace battleroadtest
