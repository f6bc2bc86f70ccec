// A returning player over the devserver: the gift pushed on the way in, a claim the server refuses with
// code 1 that leaves it offered, and the accepted claim.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerComeback.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/userReg/UserRegDataPool.h"
#include "app/ui/userReg/UserRegMsg.h"

namespace {

using ComebackRoadTest = LoginRoadFixture;

TEST_F(ComebackRoadTest, ARefusedClaimThenTheGift) {
    ASSERT_NE(logInToMainCity(), nullptr);
    UserRegDataPool& pool = UserRegDataPool::get();
    ASSERT_TRUE(waitFor([&] { return pool.getBaseData().has_value(); })) << "pushed on the way in";
    EXPECT_EQ(pool.getBaseData()->encstate, 0);
    client.open(eUI::UI_UserRegUI);
    ASSERT_TRUE(idle());

    devserver::comeback::refuseNextClaim(server, 1);
    ASSERT_TRUE(client.tap("//Button_Get"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(pool.getBaseData()->encstate, 0) << "error code 1 gives nothing";
    EXPECT_TRUE(client.find("//Button_Get")->isVisible());

    client.close(eUI::UI_CommonUIShowTips);
    ASSERT_TRUE(client.tap("//Button_Get"));
    ASSERT_TRUE(waitFor([&] { return pool.getBaseData()->encstate == 1; }));
    ASSERT_TRUE(waitFor([&] { return client.isOpen(eUI::UI_CommonAwardTips); }));
    EXPECT_TRUE(client.find("//Image_16")->isVisible());
}

}  // namespace
