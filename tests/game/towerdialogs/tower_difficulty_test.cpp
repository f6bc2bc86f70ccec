// The difficulty choice on a connected client: its rows from the stage's table row, and a challenge that
// remembers the stage, offers the skip only at the recommended power and fights as a tower battle.

#include "game/towerdialogs/TowerDialogFixture.h"

#include "app/public/LayerTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/ui/Shen_JZDnew/ShenJZDnewWindowIds.h"
#include "app/ui/Shen_JZDnew/SjzdSweepUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"

namespace {

using towerdialogs::TowerDialogFixture;

class TowerDifficultyTest : public TowerDialogFixture {};

TEST_F(TowerDifficultyTest, AChallengeBelowTheRecommendedPowerFightsTheStageWithoutTheSkip) {
    // Stage 3 of layer 1 recommends 1500, 3000 and 4500.
    client.open(eUI::UI_SJZDNEW_SELECTDEFFICULTYUI,
                SjzdSelectDefficulty::Args{.layer = 1, .stageId = 3, .stage = 3});
    ASSERT_TRUE(client.isShown(eUI::UI_SJZDNEW_SELECTDEFFICULTYUI));
    EXPECT_EQ(client.text("//Label_coins3"), "银币:3600");
    EXPECT_EQ(client.text("//Label_honour1"), "荣誉:50");
    EXPECT_EQ(client.text("//Label_power3"), "推荐战力:4500");
    const std::int64_t power = FormationRuntimeMgr::get().getZDL();
    ASSERT_LT(power, 4500) << "the sample lineup is below difficulty 3";

    ASSERT_TRUE(client.tap("//Button_challenge3"));
    const auto sent = client.lastSent<pkt::CS_Sjzd_Battle>(PktType::CS_Sjzd_Battle);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->id, 3u);
    EXPECT_EQ(tower().getSjzdLevel(), 3);
    const BattleUiCfg cfg = BattleDataPool::get().getBattleUiCfg();
    EXPECT_FALSE(cfg.showJump);
    EXPECT_TRUE(cfg.showDrop);
    EXPECT_EQ(cfg.currlevel, 3);
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_SJZD);
    EXPECT_TRUE(client.isOpen(eUI::UI_SJZDNEW_SELECTDEFFICULTYUI)) << "it stays open during the battle";
}

}  // namespace
