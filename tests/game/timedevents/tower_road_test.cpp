// A player over the devserver finds the tower open on the way in and lights a point with a single draw.

#include "game/login/LoginRoadFixture.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/energyTower/DrawLineMsg.h"
#include "app/ui/energyTower/energyTowerDataPool.h"
#include "app/ui/energyTower/energyTowerMainUI.h"

namespace {

using TowerRoadTest = LoginRoadFixture;

TEST_F(TowerRoadTest, ASingleDrawLightsAPoint) {
    ASSERT_NE(logInToMainCity(), nullptr);
    energyTowerDataPool& pool = energyTowerDataPool::get();
    ASSERT_TRUE(waitFor([&] { return pool.getOpenFlag() == 1; })) << "asked for on the way in";
    EXPECT_GT(pool.getEndTime(), 0);
    client.open(eUI::UI_ENERGYTOWER_MIANUI);
    ASSERT_TRUE(idle());
    auto tower = client.window<energyTowerMainUI>(eUI::UI_ENERGYTOWER_MIANUI);
    ASSERT_TRUE(tower);
    ASSERT_TRUE(client.tap("//Button_single"));
    ASSERT_TRUE(waitFor([&] { return tower->cellLit(1) && !tower->drawing(); }, 10))
        << "the server's first point";
    send_CS_DrawLineMain();
    ASSERT_TRUE(waitFor([&] { return pool.getLightPoint().size() == 1; }));
}

}  // namespace
