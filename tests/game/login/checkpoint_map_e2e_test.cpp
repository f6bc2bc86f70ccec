// The main-line road over the devserver: the chapter book opens from the server's chapters, a tap on the
// first chapter opens its checkpoint map (after the chapter's opening story), checkpoint 1 is fought, and
// the win window's tap returns to the map, where checkpoint 2 becomes the target.

#include "game/login/LoginRoadFixture.h"

#include "app/ui/FubenModule/CheckpointUI.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/BattleManager.h"

#include <gtest/gtest.h>

namespace {

TEST_F(LoginRoadFixture, TheChapterBookLeadsToACheckpointWhoseWinReturnsToTheMapWithTheNextTarget) {
    ASSERT_NO_FATAL_FAILURE(enterForDungeons());

    const std::shared_ptr<CheckpointUI> map = openFirstChapterMap();
    ASSERT_TRUE(map);
    if (client.isOpen(eUI::UI_DUP_STORY)) {
        ASSERT_TRUE(tapAway(eUI::UI_DUP_STORY, "Panel_Bg"));
    }
    ASSERT_EQ(map->currentTarget(), 1);

    ASSERT_TRUE(ChapterMsg::reqEnterDup(1, 101, 6));
    ASSERT_TRUE(waitFor([&] {
        return client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM) || client.isOpen(eUI::UI_BATTLE);
    })) << "the battle came over the wire";
    ASSERT_TRUE(client.runUntil([&] { return client.isShown(eUI::UI_DUP_NORMAL_WIN); }, kFightVirtualLimit))
        << "stuck at step " << BattleManager::getStepIndex();
    EXPECT_EQ(map->currentTarget(), 1) << "the covered map only keeps the battle";
    ASSERT_TRUE(tapAway(eUI::UI_DUP_NORMAL_WIN, "Panel_Bg"));
    if (client.isOpen(eUI::UI_DROP_REWARD)) {
        ASSERT_TRUE(tapAway(eUI::UI_DROP_REWARD, "Panel_bg"));
    }
    ASSERT_TRUE(client.runUntil(
        [&] { return !client.isOpen(eUI::UI_BATTLE) && client.isShown(eUI::UI_CHECKPOINT); }, 30));
    ASSERT_TRUE(client.runUntil([&] { return map->currentTarget() == 2; }, 5)) << "checkpoint 2 walks in";
    EXPECT_TRUE(map->isBubbleShown(2));
    EXPECT_EQ(map->markerPlace(), 2);
}

}  // namespace
