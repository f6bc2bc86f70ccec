// A main-line checkpoint fought over the devserver: the stored account logs in, enters checkpoint 101, and
// the server's answer (the player's updates, the attempts, the result, the battle) plays through the
// curtain, the battle window and the win window to BATTLE_OVER, with the player's state following.

#include "game/login/LoginRoadFixture.h"

#include "app/global/EVT.h"
#include "app/public/ChapterPacket.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/BattleEvents.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleDataPool.h"

#include <gtest/gtest.h>

namespace {

TEST_F(LoginRoadFixture, AMainLineCheckpointFoughtOverTheDevserverPlaysToTheWinWindowAndBattleOver) {
    ASSERT_NO_FATAL_FAILURE(enterForDungeons());
    std::vector<std::int64_t> over;
    int results = 0;
    // The event's first argument is the fight type; collecting it in a vector lets the end of the
    // test check both the type and how often the event came.
    EventManager::registEvent(
        EVT::BATTLE_OVER,
        EventHandler([&](const EventArgs& args) { over.push_back(args.get<std::int64_t>(0)); }), this);
    EventManager::registEvent(EVT::BATTLE_SHOW_RESULT, EventHandler([&](const EventArgs&) { ++results; }),
                              this);

    ASSERT_TRUE(ChapterMsg::reqEnterDup(1, 101, 6));
    // Either window will do, since the curtain may already have given way to the battle window
    // when the condition is checked.
    ASSERT_TRUE(waitFor([&] {
        return client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM) || client.isOpen(eUI::UI_BATTLE);
    })) << "the battle came over the wire";
    const ChapterDataPool::DupResult* saved = ChapterDataPool::get().getDupResult();
    ASSERT_NE(saved, nullptr) << "the result is stored before the battle plays";
    EXPECT_TRUE(saved->WinFlag);
    // Stamina, coins and drops are checked before the fight is run to its end: they come with the
    // server's answer, not with the win window. The coins are 20000 + 970 = 20990.
    EXPECT_EQ(PlayerData::get().getTiLi(), 74);
    EXPECT_EQ(PlayerData::get().getBind(), 20000 + 970) << "level 12 and 6 stamina";
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_Dup_Normal);
    EXPECT_EQ(BattleDataPool::get().getDropList().size(), 2U) << "the preview's drop and the first drop";

    ASSERT_TRUE(client.runUntil([&] { return results > 0; }, kFightVirtualLimit))
        << "stuck at step " << BattleManager::getStepIndex();
    // A won fight has dealt exactly the enemies' total health. This has to be read while the
    // battle's data is still there, as the step count is back at 0 once the battle closes.
    EXPECT_DOUBLE_EQ(BattleManager::getDamage(), BattleDataPool::get().calcEnemyTotalHp());
    ASSERT_TRUE(client.runUntil([&] { return client.isShown(eUI::UI_DUP_NORMAL_WIN); }, 30));
    ASSERT_TRUE(tapAway(eUI::UI_DUP_NORMAL_WIN, "Panel_Bg"));
    // The reward window is tapped away only if it came up, so the test does not depend on it.
    if (client.isOpen(eUI::UI_DROP_REWARD)) {
        ASSERT_TRUE(tapAway(eUI::UI_DROP_REWARD, "Panel_bg"));
    }
    // Waiting for both the event and the closed window leaves their order open.
    ASSERT_TRUE(client.runUntil([&] { return !over.empty() && !client.isOpen(eUI::UI_BATTLE); }, 30));
    // Comparing the whole vector also fails on a second BATTLE_OVER.
    EXPECT_EQ(over, (std::vector<std::int64_t>{eFightType::FT_Dup_Normal}));
    EXPECT_EQ(BattleDataPool::get().getTotalStep(), 0);
    EXPECT_EQ(server.countReceived(packetId(PktType::C2S_EnterDup)), 1);
    devserver::Session* session = server.latestSession(devserver::Side::Game);
    ASSERT_NE(session, nullptr);
    // The stars are read from the server's own role state, so this holds only if the win was
    // recorded there and not just shown by the client.
    EXPECT_EQ(server.roleState(*session)->dungeon.of(101).star, 3);
    // Both handlers refer to locals of this body, so they are removed, under the owner they were
    // registered with, before those locals go.
    EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, this);
    EventManager::removeObjectAllFunc(EVT::BATTLE_SHOW_RESULT, this);
}

}  // namespace
