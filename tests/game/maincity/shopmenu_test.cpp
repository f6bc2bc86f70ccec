// The shop sub-menu of the main city screen and the shop kinds shared with the game server.

#include "game/maincity/MainCityFixture.h"

#include "app/global/EVT.h"
#include "app/public/ShenHePacket.h"
#include "app/public/ShopPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MainModule/RedPoint.h"
#include "app/ui/shopscore/ShopScoreDataMgr.h"
#include "support/ShopScoreSupport.h"

#include <set>

namespace {

TEST(ShopTypeTest, TwentyThreeKindsWithDistinctValuesThatReadBack) {
    // Sets drop duplicates, so two kinds sharing a value or a name would leave a set short of the
    // expected 23.
    std::set<std::uint8_t> values;
    std::set<std::string_view> names;
    for (const ShopTypeName& entry : kShopTypes) {
        values.insert(toInt(entry.type));
        names.insert(entry.enumShop);
        EXPECT_EQ(shopTypeFromValue(toInt(entry.type)), entry.type) << entry.member;
    }
    EXPECT_EQ(values.size(), 23u);
    EXPECT_EQ(names.size(), 23u);
    EXPECT_EQ(shopTypeFromValue(0), std::nullopt) << "a value the server may send that names no shop";
    // 200 fits in the one-byte value but belongs to no kind, so the lookup must return nothing
    // instead of casting it blindly.
    EXPECT_EQ(shopTypeFromValue(200), std::nullopt);
    // Enum_Shop gives further names to the same kinds, so both spellings must compare equal.
    EXPECT_EQ(Enum_Shop::hunbing, ShopType::SOULWP);
    EXPECT_EQ(Enum_Shop::lhShop, ShopType::LiQuanShop);
}

class ShopMenuTest : public MainCityTest {
  protected:
    // Dereferences the main screen, so a case has to enter the main city before using it.
    ShopMenu& menu() { return *mainCity()->shopMenu(); }
    void pressShop() {
        ASSERT_TRUE(client.tap("//Button_shop"));
        // Waits slightly longer than the fold takes, so the scale has reached 0 or 1 when a case
        // reads it.
        client.runFor(ShopMenu::kFoldSeconds + 0.05);
    }
    bool tipShown(const char* name) { return client.find(std::string("//") + name)->isVisible(); }
};

TEST_F(ShopMenuTest, TheShopButtonFoldsTheMenuOutAndInAgain) {
    enterMainCity();
    EXPECT_FALSE(menu().subMenu()->isVisible()) << "hidden when the screen is created";
    EXPECT_EQ(client.find("//Panel_shop")->getLocalZOrder(), 1) << "the open menu lies over its neighbours";
    pressShop();
    EXPECT_TRUE(menu().subMenu()->isVisible());
    EXPECT_FLOAT_EQ(menu().subMenu()->getScale(), 1.0f);
    pressShop();
    // After folding in, the scale is what tells that the menu is away; the third press then shows
    // that the toggle still works from that state.
    EXPECT_FLOAT_EQ(menu().subMenu()->getScale(), 0.0f);
    pressShop();
    EXPECT_TRUE(menu().isFoldedOut());
}

TEST_F(ShopMenuTest, OpeningTheMenuRefreshesFiveCurrencyShopRedPointsEachTime) {
    enterMainCity();
    for (const ShopType shop : {Enum_Shop::shengwang, Enum_Shop::moshen, Enum_Shop::hunbing}) {
        ShopScoreSupport::makeBuyable(shop);
    }
    // The key combines the window with the shop kind, so shops sharing one window keep separate
    // marks. This one is lit by hand with nothing buyable behind it, and the refresh must put it
    // out.
    EventManager::sendEvent(EVT::UI_RED_POINT_OPEN,
                            RedPoint::key(eUI::UI_SHOPSCORE, toInt(Enum_Shop::zhengba)));
    ASSERT_TRUE(tipShown("Image_zbTips"));
    pressShop();
    EXPECT_TRUE(tipShown("Image_swTips"));
    EXPECT_FALSE(tipShown("Image_zgTips")) << "the war-merit shop never reports";
    EXPECT_FALSE(tipShown("Image_szTips"));
    EXPECT_FALSE(tipShown("Image_zbTips")) << "refreshed: nothing buyable";
    EXPECT_TRUE(tipShown("Image_hunbingTips"));
    EXPECT_FALSE(tipShown("Image_jsTips")) << "nobody reports the promotion shop: as the layout has it";

    // This press folds the menu in. The data is then emptied, and the next press folds it out,
    // which has to recompute the marks instead of keeping the old ones.
    pressShop();
    ShopScoreDataMgr::get().reset();
    pressShop();
    EXPECT_FALSE(tipShown("Image_swTips")) << "the second opening refreshed again";
    EXPECT_FALSE(tipShown("Image_hunbingTips"));
}

TEST_F(ShopMenuTest, AnEntrySendsItsRequestAndFoldsTheMenuAwayAtOnce) {
    // The soul-weapon shop opens with function 112 (level 85).
    PlayerData::get().level = 85;
    probeRow(eUI::UI_SHENHE_SHOPUI, {.layer = 2});
    enterMainCity();
    struct Case {
        const char* entry;
        std::optional<ShopType> market;
    };
    // An entry with a shop kind asks for that market; the one without a kind sends its own packet,
    // which is counted after the loop.
    const Case cases[] = {{"//Button_horse", Enum_Shop::Horse},     {"//Button_douhun", Enum_Shop::douhun},
                          {"//Button_Subsw", Enum_Shop::shengwang}, {"//Button_Subzb", Enum_Shop::zhengba},
                          {"//Button_hunbing", Enum_Shop::hunbing}, {"//Button_shehen", std::nullopt}};
    for (const Case& c : cases) {
        pressShop();
        // Requests add up over the rounds, so the count is taken before the tap and compared as a
        // difference of one.
        const std::size_t before = client.sentCount(PktType::CS_OpenMarket);
        ASSERT_TRUE(client.tap(c.entry)) << c.entry;
        // No time runs between the tap and these checks, so the menu has to vanish without playing
        // its fold.
        EXPECT_FALSE(menu().subMenu()->isVisible()) << c.entry;
        EXPECT_FLOAT_EQ(menu().subMenu()->getScale(), 0.0f) << c.entry;
        if (c.market) {
            // The wait for the market's answer is ended here, so it does not carry over into the
            // next round's taps.
            answerMarket();
            ASSERT_EQ(client.sentCount(PktType::CS_OpenMarket), before + 1) << c.entry;
            EXPECT_EQ(client.lastSent<pkt::CS_OpenMarket>(PktType::CS_OpenMarket)->shoptype, toInt(*c.market))
                << c.entry;
        }
    }
    EXPECT_EQ(client.sentCount(PktType::CS_MasterShopOpenMain), 1u);
    EXPECT_TRUE(client.isShown(eUI::UI_SHENHE_SHOPUI));
    client.close(eUI::UI_SHENHE_SHOPUI);
    pressShop();
    // Had the entry hidden the menu but left it marked as folded out, this press would fold it in
    // instead.
    EXPECT_TRUE(menu().isFoldedOut()) << "one press folds it out again after the shop window closed";
}

TEST_F(ShopMenuTest, AClosedShopShowsItsTipOnceAndTheMenuStaysOut) {
    enterMainCity();
    pressShop();
    ASSERT_TRUE(client.tap("//Button_Subsw"));
    // The level is refused before anything is sent, so no request goes out and no wait begins.
    EXPECT_EQ(client.sentCount(PktType::CS_OpenMarket), 0u);
    EXPECT_TRUE(menu().isFoldedOut());
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], "10级开启竞技场");
}

TEST_F(ShopMenuTest, EveryShowOfTheScreenFoldsTheMenuAway) {
    enterMainCity();
    pressShop();
    ASSERT_TRUE(menu().isFoldedOut());
    // The tab covers the main screen and reopening shows it again. The shop button is not pressed
    // in between, so the folding comes from the show.
    client.open(eUI::UI_Knight);
    client.close(eUI::UI_Knight);
    client.open(eUI::UI_Main);
    EXPECT_FALSE(menu().isFoldedOut());
}

}  // namespace
