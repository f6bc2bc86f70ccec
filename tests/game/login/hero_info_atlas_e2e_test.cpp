// Over the devserver: the stored account opens the hero info window on its lineup and claims the atlas
// reward of its camp through the atlas windows.

#include "game/login/LoginRoadFixture.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/handbook/HandBookPartnerUI.h"
#include "app/ui/handbook/HandbookWindowIds.h"
#include "app/ui/handbook/NewHandBookData.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/HeroInfoUI.h"

#include <gtest/gtest.h>

namespace {

// Follows one reward from the red point that announces it to the server's note that it was
// claimed. login() waits for the lineup, then for the atlas reward list, then for the waiting
// layer to go, because the hero info window needs the first, the atlas windows the second and the
// taps the third. The test then compares the same widgets before and after the claim, and ends
// with the role state on the server.
class HeroInfoAtlasRoadTest : public LoginRoadFixture {
  protected:
    void login() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(waitFor([] { return getMainPartner() != nullptr; })) << "the burst's lineup";
        ASSERT_TRUE(waitFor([] { return g_getNewHandBookData().rewardInfo().has_value(); }));
        ASSERT_TRUE(waitFor([] { return !GlobalFun::isUiVisible(eUI::UI_WAITINGLAYER); }))
            << "the burst's replies";
    }
};

TEST_F(HeroInfoAtlasRoadTest, ThePlayerOpensTheHeroInfoAndClaimsAnAtlasReward) {
    // The role's one orange hero of camp 1 is all this reward needs.
    server.setAtlasNeed(1, 5, 1);
    // The lowered need has to stand before the login, since the reward list reaches the client
    // during it.
    login();

    const std::string mainHero = getMainPartner()->data.uuid;
    client.open(eUI::UI_KnightInfo, KnightInfoUI::Args{.guid = mainHero, .isShowDown = true, .pagePos = 1});
    auto info = client.window<KnightInfoUI>(eUI::UI_KnightInfo);
    ASSERT_TRUE(info);
    // The window pages through the heroes in battle, so its page count has to agree with the
    // lineup's own count.
    EXPECT_EQ(info->partnerCount(), getBattleHeroCount(false));
    EXPECT_EQ(client.text("//Text_name"), PlayerData::get().name)
        << "the main hero carries the player's name";
    EXPECT_FALSE(info->skillLines().empty());
    ASSERT_TRUE(client.tap("//Button_back"));
    EXPECT_FALSE(client.isOpen(eUI::UI_KnightInfo));

    client.open(eUI::UI_HandBookSelectUI);
    // The red point is checked as lit first; otherwise its absence after the claim would prove
    // nothing.
    EXPECT_TRUE(client.find("//Panel_shanliang/Image_red")->isVisible());
    ASSERT_TRUE(client.tap("//Panel_shanliang/Button"));
    auto camp = client.window<HandBookPartnerUI>(eUI::UI_HandBookPartnerUI);
    ASSERT_TRUE(camp);
    ASSERT_TRUE(client.tap("//CheckBox_cheng"));
    // Colour 5 is the same key as in setAtlasNeed(1, 5, 1) and getHandBookInfo(1, 5): the check
    // box has to select the very reward whose need was lowered.
    EXPECT_EQ(camp->selectedColor(), 5);
    EXPECT_EQ(camp->chestImage(), "common/baoxiangjin_kai.png");
    ASSERT_TRUE(client.tap("//Button_reward"));
    ASSERT_TRUE(client.isOpen(eUI::UI_HandBookRewardUI));
    ASSERT_TRUE(client.tap("//getbounsbtn"));

    // The claim is settled by the server's reply, so the checks below have to wait for the award
    // window that comes with it.
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_CommonAwardTips); })) << "the granted reward";
    EXPECT_EQ(g_getNewHandBookData().getHandBookInfo(1, 5).isreward, true);
    // camp is still the window opened before the claim; a changed chest image means it redrew in
    // place, without being reopened.
    EXPECT_EQ(camp->chestImage(), "common/baoxiangjin_kong.png") << "redrawn with the window open";
    EXPECT_FALSE(client.find("//CheckBox_cheng/Image_red")->isVisible());
    EXPECT_FALSE(client.find("//Panel_shanliang/Image_red")->isVisible()) << "the selection's red point too";
    devserver::Session* session = server.latestSession(devserver::Side::Game);
    ASSERT_NE(session, nullptr);
    // Claims are kept as pairs of camp and colour, here camp 1 and colour 5.
    EXPECT_TRUE(server.roleState(*session)->lineup.atlasClaimed.contains({1u, 5u}));
}

}  // namespace
