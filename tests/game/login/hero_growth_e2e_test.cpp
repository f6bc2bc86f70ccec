// Hero growth over the devserver: the stored account logs in, is given two material heroes and stones, opens
// its hero's growth window as the lineup does, levels the hero up with the two materials through the chooser
// and breaks it through; each tab redraws from the server's hero record and reply.

#include "devserver/DevServerGrowth.h"
#include "game/login/LoginRoadFixture.h"

#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/wujiangchengzhang/ChooseHeroUI.h"
#include "app/ui/wujiangchengzhang/WJTuPoUI.h"
#include "app/ui/wujiangchengzhang/WuJiangCZUI.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"
#include "support/FixtureIds.h"

#include <gtest/gtest.h>

namespace {

// Takes one hero from login to breakthrough and checks each stage against the client's own
// records. login() ends with the main scene open, the two materials in the inventory and the
// waiting layer gone, so the test can tap at once. hero() looks the hero up anew on each call, so
// a check after a reply reads the current record and not a pointer kept from before it. The
// level-up uses up the materials, and the breakthrough then works on the levelled hero.
class HeroGrowthRoadTest : public LoginRoadFixture {
  protected:
    void login() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(waitFor([] { return getMainPartner() != nullptr; })) << "the burst's lineup";
        // Only sent once the lineup is there, so the count below is reached on top of the role's
        // own heroes: two of its own plus two materials make four.
        ASSERT_TRUE(devserver::growth::pushKit(server));
        ASSERT_TRUE(waitFor([] { return InventoryData::get().heroes().size() >= 4; })) << "the two materials";
        ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }))
            << "the burst's replies";
    }
    bag::HeroPtr hero() { return InventoryData::get().GetHeroDataWithUUID(kFixtureHero); }
};

TEST_F(HeroGrowthRoadTest, AHeroLevelsUpWithTwoMaterialsAndBreaksThrough) {
    login();
    // The flag is static and outlives any one window, so it is cleared here; the true seen after
    // the breakthrough then comes from this run.
    WJTuPoUI::setIsTuPo(false);
    client.open(eUI::UI_ChengZhangMain);
    EventManager::sendEvent(evt::OPEN_WJCZ_CHILD_UI{hero(), 1, 2});
    ASSERT_TRUE(client.isShown(eUI::UI_WuJiangChengZhang));

    ASSERT_TRUE(client.tap("//Button_add_1"));
    auto chooser = client.window<ChooseHeroUI>(eUI::UI_ChooseHeroUI);
    ASSERT_TRUE(chooser);
    std::size_t picked = 0;
    // toggle() counts cells from 1 while candidates() is indexed from 0: n = 1 toggles the hero at
    // index 0.
    for (std::size_t n = 1; n <= chooser->candidates().size(); ++n) {
        if (chooser->candidates()[n - 1]->data.uuid.find("-material-") != std::string::npos) {
            chooser->toggle(n);
            ++picked;
        }
    }
    ASSERT_EQ(picked, 2u);
    ASSERT_TRUE(client.tap("//Button_ok"));
    ASSERT_EQ(client.window<WuJiangCZUI>(eUI::UI_WuJiangChengZhang)->choice().size(), 2u);
    ASSERT_TRUE(client.tap("//Button_upgrade"));
    // Any level above 1 ends the wait. How far two materials carry the hero is left open, so the
    // label is compared with the record instead of a fixed number.
    ASSERT_TRUE(waitFor([this] { return hero()->data.level > 1; })) << "the server's level-up";
    EXPECT_EQ(client.text("//Text_level"), std::to_string(hero()->data.level))
        << "the tab redrew from the reply";
    EXPECT_TRUE(client.window<WuJiangCZUI>(eUI::UI_WuJiangChengZhang)->choice().empty());
    EXPECT_EQ(InventoryData::get().heroes().size(), 2u) << "the materials are gone";

    ASSERT_TRUE(client.tap("//Button_tab2"));
    ASSERT_TRUE(client.isShown(eUI::UI_WJTuPo));
    ASSERT_TRUE(client.tap("//Button_tupo"));
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_WJTuPoOk); }, 15))
        << "the breakthrough's result";
    EXPECT_EQ(hero()->data.tplevel, 1);
    EXPECT_TRUE(WJTuPoUI::isTuPo());
    // The flag stays set for as long as the result window is open; closing that window is what
    // clears it.
    client.close(eUI::UI_WJTuPoOk);
    EXPECT_FALSE(WJTuPoUI::isTuPo());
}

}  // namespace
