// Recycling over the devserver: the stored account logs in, is given five green heroes, opens the recycling
// window from the main city screen's recycle button, fills the five slots automatically, asks for the
// preview, confirms it, and receives what the server returns while the heroes leave the bag.

#include "devserver/DevServerRecycle.h"
#include "game/login/LoginRoadFixture.h"

#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/recuperation/DecomposeWindows.h"
#include "app/ui/recuperation/FJAwardUI.h"
#include "app/ui/recuperation/RecuperationWindowIds.h"
#include "app/ui/recuperation/RecycleData.h"

#include <gtest/gtest.h>

namespace {

// Plays the hero decompose against a server that answers by itself, once to the end and once into
// a refusal. Both cases begin with login(), because the slots, the preview and the confirm all
// need a client that has settled in the main scene with the kit's heroes in its bag. After that,
// taps and events drive the windows, and waitFor covers the gaps in which a reply is still on its
// way. The first case compares balances with values read beforehand, so it does not depend on what
// the account already owns.
constexpr std::uint32_t kExpPill = 40007;
constexpr std::int64_t kHeroEssence = RewardType::jh;

class RecycleRoadTest : public LoginRoadFixture {
  protected:
    // The waiting layer has to go first, so that the replies to the login are in before the kit is
    // pushed. The second wait asks the decompose list itself, since the cases need the heroes
    // there and not merely sent.
    void login() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }))
            << "the burst's replies";
        ASSERT_TRUE(devserver::recycle::pushKit(server));
        ASSERT_TRUE(waitFor([] { return RecycleData::getWJFJData().size() >= 5; }))
            << "the five green heroes";
    }
    // Counts by the "-green-" in the uuid, so other heroes the account may own do not disturb the
    // check.
    std::size_t greenHeroes() {
        std::size_t count = 0;
        for (const auto& [uuid, hero] : InventoryData::get().heroes()) {
            count += uuid.find("-green-") != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

TEST_F(RecycleRoadTest, FiveGreenHeroesAreDecomposedThroughPreviewAndConfirm) {
    login();
    ASSERT_TRUE(client.isShown(eUI::UI_Main));
    // Read after the kit has arrived and before the first tap, so the differences below come from
    // the decompose alone.
    const double essence = PlayerData::get().getMoney(kHeroEssence);
    const double coupons = PlayerData::get().getUnbind();
    const std::int64_t pills = InventoryData::get().GetItemCount(ItemShowType::nomalcom, kExpPill);

    ASSERT_TRUE(client.tap("//Button_recycle"));
    ASSERT_TRUE(client.isShown(eUI::UI_RecoverMain));
    ASSERT_TRUE(client.isShown(eUI::UI_WJRecover)) << "the main screen opens the hero decompose tab";
    ASSERT_TRUE(client.tap("//Button_auto"));
    auto window = client.window<WJRecoverUI>(eUI::UI_WJRecover);
    ASSERT_EQ(window->chooselist().size(), 5u);
    ASSERT_TRUE(client.tap("//Button_decompose"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_FJAward); })) << "the server's preview";
    const std::vector<RecyclePreviewRecord> preview = RecycleData::getRecord();
    ASSERT_EQ(preview.size(), 2u) << "hero essence and the pills";
    // The heroes have levels 1 to 5: 5 x 40 = 200, plus 5 x 10 = 50 for the levels, gives the 250
    // essence that the balance must gain below.
    EXPECT_EQ(preview[0].count, 5 * 40 + 5 * (0 + 1 + 2 + 3 + 4)) << "10 x 2^2 + 5 x (level - 1) each";
    EXPECT_EQ(preview[1].defineid, kExpPill);
    EXPECT_EQ(preview[1].count, 5);
    EXPECT_FALSE(client.window<FJAwardUI>(eUI::UI_FJAward)->highQuality());

    ASSERT_TRUE(client.tap("//Button_ok"));
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_FJAward); })) << "the confirm reply closes it";
    EXPECT_TRUE(window->chooselist().empty());
    EXPECT_EQ(greenHeroes(), 0u) << "the server removed the heroes";
    EXPECT_EQ(PlayerData::get().getMoney(kHeroEssence), essence + 250);
    EXPECT_EQ(PlayerData::get().getUnbind(), coupons - 50) << "the decompose's 50 coupons";
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, kExpPill), pills + 5);
    EXPECT_TRUE(tipShown(GlobalFun::getConsStr(110403)));
}

TEST_F(RecycleRoadTest, TheServerRefusesAPreviewOfHeroesItDoesNotKnow) {
    login();
    client.open(eUI::UI_RecoverMain);
    EventManager::sendEvent(evt::HUISHOU_UPDATE_MAINPAGE{1});
    // Sending the choice by event goes round the picker and its list, which is how a uuid the
    // server does not hold gets into a slot and from there into the request.
    RecycleEntry stranger{"not-mine", 21101, 2, {}};
    EventManager::sendEvent(evt::HUISHOU_UPDATE_CHECKBOXLIST{RecycleSelection{stranger}, 1});
    ASSERT_TRUE(client.tap("//Button_decompose"));
    ASSERT_TRUE(waitFor([this] { return tipShown("英雄不可分解"); })) << "the refusal's tip";
    ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); })) << "the wait ends";
    EXPECT_FALSE(client.isOpen(eUI::UI_FJAward));
    EXPECT_EQ(client.window<WJRecoverUI>(eUI::UI_WJRecover)->chooselist().size(), 1u) << "the choice stays";
}

}  // namespace
