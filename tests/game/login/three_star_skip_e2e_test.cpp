// A checkpoint won with three stars is fought again over the devserver: the battle's skip button skips it for
// a player below VIP 3, as "通关3星或VIP3可跳过战斗" promises; a checkpoint with fewer stars refuses.

#include "game/login/LoginRoadFixture.h"

#include "app/ui/FubenModule/CheckpointUI.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/window/BattleUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class ThreeStarSkipRoad : public LoginRoadFixture {
  protected:
    devserver::RoleState& role() {
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        EXPECT_NE(session, nullptr);
        return *server.roleState(*session);
    }

    std::string shownWindows() {
        std::string text;
        for (const WindowId id : client.order()) {
            if (client.isShown(id)) {
                text += std::string(eUIToString(toInt(id))) + " ";
            }
        }
        return text;
    }

    // The battle window of a checkpoint of the first chapter, fought from its panel on the map.
    std::shared_ptr<BattleUI> fight(std::int64_t checkpoint) {
        client.open(eUI::UI_CHECKPOINT,
                    CheckpointUI::Args{.dupType = gamedata::eDupType::DT_Normal, .chapterId = 11001});
        std::shared_ptr<CheckpointUI> map;
        EXPECT_TRUE(waitFor([&] {
            map = client.window<CheckpointUI>(eUI::UI_CHECKPOINT);
            return map && map->figureCount() > 2 && !client.isShown(eUI::UI_WAITINGLAYER);
        })) << "the checkpoint list came from the server";
        engine::Node* figure = map ? map->getEnemyWidget(checkpoint) : nullptr;
        if (figure == nullptr) {
            ADD_FAILURE() << "no figure of checkpoint " << checkpoint;
            return nullptr;
        }
        engine::ui::tap(*figure);
        EXPECT_TRUE(tapThroughTalksUntil([&] { return client.isShown(eUI::UI_CHECKPOINT_INFO); }, 30))
            << "shown: " << shownWindows();
        EXPECT_TRUE(waitFor([&] { return client.tap("//Button_Challenge"); }));
        std::shared_ptr<BattleUI> battle;
        EXPECT_TRUE(tapThroughTalksUntil(
            [&] {
                battle = client.window<BattleUI>(eUI::UI_BATTLE);
                return battle && client.isShown(eUI::UI_BATTLE);
            },
            60));
        return battle;
    }
};

TEST_F(ThreeStarSkipRoad, AThreeStarCheckpointSkipsItsBattleBelowVipThree) {
    ASSERT_NO_FATAL_FAILURE(enterForDungeons());
    for (const std::uint32_t checkpoint : {101, 102, 103}) {
        role().dungeon.checkpoints[checkpoint].star = 3;
    }
    ASSERT_EQ(PlayerData::get().getVipLevel(), 0);
    const std::shared_ptr<BattleUI> battle = fight(103);
    ASSERT_TRUE(battle);
    const auto rule = battle->canVipJump();
    ASSERT_TRUE(rule.has_value()) << "the main line has a skip rule";
    EXPECT_TRUE(rule->allowed) << "refused: " << rule->refusal.value_or("");
}

TEST_F(ThreeStarSkipRoad, TwoStarsRefuseTheSkipBelowVipThree) {
    ASSERT_NO_FATAL_FAILURE(enterForDungeons());
    for (const std::uint32_t checkpoint : {101, 102}) {
        role().dungeon.checkpoints[checkpoint].star = 3;
    }
    role().dungeon.checkpoints[103].star = 2;
    const std::shared_ptr<BattleUI> battle = fight(103);
    ASSERT_TRUE(battle);
    const auto rule = battle->canVipJump();
    ASSERT_TRUE(rule.has_value());
    EXPECT_FALSE(rule->allowed);
    EXPECT_EQ(rule->refusal.value_or(""), "通关3星或VIP3可跳过战斗");
}

}  // namespace
