// A player over the devserver asks for the match cheering and gets the list window on the server's clock.

#include "game/login/LoginRoadFixture.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/world/WorldData.h"
#include "app/ui/world/WorldMainMsg.h"

namespace {

using WorldRoadTest = LoginRoadFixture;

TEST_F(WorldRoadTest, TheMainReplyOpensTheList) {
    ASSERT_NE(logInToMainCity(), nullptr);
    SendCS_WorldMain();
    ASSERT_TRUE(waitFor([&] { return client.isOpen(eUI::UI_WorldMainUI); }));
    EXPECT_GT(WorldData::get().serverTime(), 0);
    EXPECT_TRUE(WorldData::get().supported().empty());
}

}  // namespace
