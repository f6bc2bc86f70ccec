// Cultivation: which buttons a pending change shows, the clamp on accepting, the choice of cultivations per
// press by VIP level and what a press costs and sends.

#include "HeroGrowthFixture.h"

#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/knight/ItemTempMgr.h"
#include "app/ui/wujiangchengzhang/WJPeiYangUI.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

namespace herogrowthtest {
namespace {

using Buttons = WJPeiYangUI::Buttons;

// Checks the two static rules on plain numbers, then runs the cultivation window against hero
// records in InventoryData. A pending change waits in the record's cacheAdd fields until the
// server confirms it, and is then added to the lasting add fields and cleared. The window learns
// its hero from an event sent after it opens, and a cultivation reply decides which buttons it
// shows next.
TEST(CultivationRules, ButtonsFollowThePendingChange) {
    EXPECT_EQ(WJPeiYangUI::buttonsFor({0, 0, 0, 0}), Buttons::CultivateOnly);
    // A change that mixes gain and loss leaves the player a choice. With a gain and no loss, as in
    // the next line, cultivating again is not offered.
    EXPECT_EQ(WJPeiYangUI::buttonsFor({3, 0, -1, 0}), Buttons::CultivateAndReplace);
    EXPECT_EQ(WJPeiYangUI::buttonsFor({3, 0, 0, 0}), Buttons::ReplaceOnly);
}

TEST(CultivationRules, AcceptingClampsToTheCapAndToZero) {
    // Each pair holds the displayed cap and the higher one used on accepting. So 140 + 30 = 170 is
    // cut to 150.5 and not to 100, and 10 - 20 = -10 becomes 0.
    const std::array<std::pair<double, double>, 4> caps{
        {{100, 150.5}, {100, 150.5}, {100, 150.5}, {100, 150.5}}};
    const auto result = WJPeiYangUI::accept({10, 140, 50, 0}, {-20, 30, 5, 0}, caps);
    EXPECT_DOUBLE_EQ(result[0], 0) << "never below 0";
    EXPECT_DOUBLE_EQ(result[1], 150.5) << "the clamp on accepting, which may pass the displayed cap";
    EXPECT_DOUBLE_EQ(result[2], 55);
    EXPECT_DOUBLE_EQ(result[3], 0);
}

class CultivationTest : public HeroGrowthTest {
  protected:
    void SetUp() override {
        HeroGrowthTest::SetUp();
        probeWindow(eUI::UI_PeiYangSelect, 4);
    }
    std::shared_ptr<WJPeiYangUI> open() {
        EXPECT_EQ(client().open(eUI::UI_WJPeiYang), true);
        // The hero is looked up at this moment, so a test that needs its own record must push it
        // before calling open().
        EventManager::sendEvent(evt::OPEN_WJPY_DATA{InventoryData::get().GetHeroDataWithUUID("hero-1")});
        client().step();
        return client().window<WJPeiYangUI>(eUI::UI_WJPeiYang);
    }
};

TEST_F(CultivationTest, AcceptingShowsTheChangeInTheAttributeTipsAndClearsIt) {
    probeWindow(eUI::UI_AttrTips);
    pkt::InventoryPartner record = hero({});
    record.addhp = 10;
    record.addatk = 20;
    // Hp goes from 10 to 13. Physical defence has no lasting bonus yet, so its -1 would end below
    // 0.
    record.cacheAddhp = 3;
    record.cacheAddphydef = -1;
    heroes({record});
    const auto window = open();
    ASSERT_TRUE(window);
    // The confirmation names just the hero; the amounts come from the change cached in the record.
    client().push(PktType::SC_PartnerPeiyangMakesure, pkt::SC_PartnerPeiyangMakesure{"hero-1"});
    client().step();

    ASSERT_TRUE(client().isOpen(eUI::UI_AttrTips)) << "the tips open for the cultivation window";
    const auto* snapshot = ItemTempMgr::get().tempAs<knight::AttrTipsChanges>();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_DOUBLE_EQ(snapshot->change.at("maxhp"), 3);
    // The tips show the pending change as it was, -1, although clamping keeps the stored value at
    // 0.
    EXPECT_DOUBLE_EQ(snapshot->change.at("def"), -1);
    // The lasting attack bonus is 20 with nothing pending, so 0 shows that the tips carry the
    // change and not the total.
    EXPECT_DOUBLE_EQ(snapshot->change.at("atk"), 0);
    const bag::HeroPtr after = InventoryData::get().GetHeroDataWithUUID("hero-1");
    EXPECT_EQ(after->data.addhp, 13u);
    EXPECT_EQ(after->data.addphydef, 0u) << "a loss below 0 stays at 0";
    EXPECT_EQ(window->pending(), (WJPeiYangUI::Four{0, 0, 0, 0}));
    client().runFor(1);
    EXPECT_EQ(text("//Panel_hp/Text_offset"), "0") << "the rising copies are gone, the label redrawn";
}

TEST_F(CultivationTest, ModeTwoTimesFiveCostsAndSends) {
    // Holdings match the price of five mode 2 cultivations exactly, 20 pills and 15000 coins, so
    // the press must succeed with nothing to spare.
    holdItems(WJPeiYangUI::ITEM_ID_PYD, 20);
    PlayerData::get().MoneyBag[MoneyType::bind] = 15000;
    const auto window = open();
    ASSERT_TRUE(window);
    EXPECT_TRUE(shownNode("//Button_LiLian"));
    EXPECT_FALSE(shownNode("//Button_Replace_M"));
    ASSERT_TRUE(client().tap("//Panel_mode2"));
    // Stands for the answer of the window where the number of cultivations is picked.
    EventManager::sendEvent(evt::PEIYANG_SELECTRET{5});
    client().step();
    EXPECT_EQ(text("//Panel_mode2/Text_pill"), "20");
    EXPECT_EQ(text("//Panel_mode2/Text_money"), "15000");
    ASSERT_TRUE(client().tap("//Button_LiLian"));
    const auto sent = client().lastSent<pkt::CS_PartnerPeiyangRandom>(PktType::C2S_PartnerPeiyangRandom);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->pytype, 2);
    EXPECT_EQ(sent->pytimes, 5u);

    // A change of +3 with no loss is the ReplaceOnly case of the rules above.
    client().push(PktType::SC_PartnerPeiyangRandom, pkt::SC_PartnerPeiyangRandom{"hero-1", 3, 0, 0, 0});
    client().step();
    EXPECT_FALSE(shownNode("//Button_LiLian")) << "a gain only must be accepted";
    EXPECT_TRUE(shownNode("//Button_Replace_M"));
}

TEST_F(CultivationTest, TooFewPillsOpenTheirSources) {
    holdItems(WJPeiYangUI::ITEM_ID_PYD, 4);
    open();
    EXPECT_EQ(text("//Text_pillcount"), "4");
    ASSERT_TRUE(client().tap("//Button_LiLian"));
    EXPECT_EQ(client().sentCount(PktType::C2S_PartnerPeiyangRandom), 0u);
    EXPECT_TRUE(client().isOpen(eUI::UI_DropinfoAcquire));
}

}  // namespace
}  // namespace herogrowthtest
