// The composition window's smelting layer: which treasures may be given up, the coupon check, the target
// switch, the exchange and its fly-in, and a refused exchange that must not leave the controls locked.

#include "game/treasure/TreasureFixture.h"
#include "support/WornItem.h"

#include "app/public/BagPacket.h"
#include "app/public/TreasurePacket.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/treasure/TreasureChooseHg.h"
#include "app/ui/treasure/TreasureComposeUI.h"
#include "app/ui/treasure/TreasureWindowIds.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <initializer_list>

namespace {

using namespace treasuretest;

// Orange 破军印 and, from the case's rows, an orange experience treasure; 赤霄印 (11017) is red.
constexpr std::uint32_t kSmeltOrange = 15001;
// This id gets its record from SetUp, which gives it colour 5 and the position expfabao.
constexpr std::uint32_t kSmeltOrangeExp = 19201;
// It serves as the wrong colour for fodder, and also as the treasure whose page is shown after
// target 1's fragment is gained.
constexpr std::uint32_t kSmeltRed = 11017;
// First fragments of the four targets.
constexpr std::uint32_t kSmeltTarget1Part = 46101;
// Expected as the spid of the exchange request when target 3 is chosen.
constexpr std::uint32_t kSmeltTarget3Part = 46105;

// The defaults describe an undeveloped treasure: level 1, no experience, no refining. A test
// spoils one of these values at a time to make it unfit as fodder.
pkt::InventoryFabao smeltTreasure(std::string uuid, std::uint32_t defineid, std::uint32_t level = 1,
                                  std::uint32_t exp = 0, std::uint32_t jllevel = 0) {
    return treasureRecord(std::move(uuid), defineid, {.level = level, .exp = exp, .jllevel = jllevel});
}

class SmeltLayerTest : public TreasureTest {
  protected:
    void SetUp() override {
        TreasureTest::SetUp();
        // Merged in before any test pushes its inventory, so that records with this id find their
        // definition. The value tables are empty, as the cases look at kind and colour alone.
        mergeRows("equipmentbase", R"({
            "19201": {"defineid": 19201, "name": "聚灵珠", "typeid": "fabao", "pos": "expfabao", "color": 5, "icon": 19201,
                      "basevalue": {}, "qhlevelvalue": {}, "jllevelvalue": {}}
        })");
        for (const WindowId id : std::initializer_list<WindowId>{eUI::UI_BaseInfoTreasureMain,
                                                                 eUI::UI_ShopGoldNotEnough, eUI::UI_Empty}) {
            probeWindow(id);
        }
        // The kept state is static and outlives a window. Without this reset the choices of one
        // test could show up in the next.
        TreasureComposeUI::kept() = TreasureComposeUI::Kept();
        PlayerData::get().level = 100;
        coupons(300);
    }
    // The "updateall" mode replaces the whole treasure list, so a second call drops what the first
    // one brought in.
    void treasures(std::vector<pkt::InventoryFabao> list) {
        client.push(PktType::S2C_InventoryFabaoList,
                    pkt::SC_InventoryFabaoList{"updateall", std::move(list)});
    }
    // The packet carries a change and not a balance, so the difference to the current balance is
    // sent. Going from 300 to 250 pushes -50, and from 250 to 249 pushes -1.
    void coupons(double amount) {
        client.push(PktType::S2C_PlayerMoneyModify,
                    pkt::SC_PlayerMoneyModify{static_cast<std::uint32_t>(RewardType::unbind),
                                              amount - PlayerData::get().getUnbind()});
    }
    // The treasure has to be in the inventory first, so call this after treasures().
    void wearAsAttack(const std::string& uuid) {
        wearOnTheOnlyHero(client, FormationPosType::atkfabao, uuid);
    }
    // Opens the composition window directly on its smelting layer and runs one step before handing
    // it over.
    std::shared_ptr<TreasureComposeUI> open() {
        client.open(eUI::UI_TREASURECOMPOSE, TreasureComposeUI::Args{.smelting = true});
        client.step();
        return client.window<TreasureComposeUI>(eUI::UI_TREASURECOMPOSE);
    }
    // Sorted, so that the comparisons do not depend on the order in which candidates are listed.
    static std::vector<std::string> uuids(const std::vector<bag::FabaoPtr>& list) {
        std::vector<std::string> out;
        for (const auto& t : list) {
            out.push_back(t->data.uuid);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    std::size_t exchangesSent() { return client.sentCount(PktType::CS_FabaoExchange); }
    // Plays the server's reply. An err of 0 is a success and other values are refusals; the step
    // gives the window the chance to react before the test looks at it.
    void answer(std::uint8_t err, const std::string& uuid, std::uint32_t spid) {
        client.push(PktType::SC_FabaoExchangeRet, pkt::SC_FabaoExchangeRet{err, uuid, spid});
        client.step();
    }
};

TEST_F(SmeltLayerTest, OnlyUnwornUndevelopedOrangeTreasuresAreOffered) {
    // Each unfit treasure breaks exactly one rule: worn, level 2, 30 experience, refining level 1,
    // or red colour. If one rule were dropped, its uuid would turn up in the result.
    treasures({smeltTreasure("plain", kSmeltOrange), smeltTreasure("worn", kSmeltOrange),
               smeltTreasure("strengthened", kSmeltOrange, 2), smeltTreasure("fed", kSmeltOrange, 1, 30),
               smeltTreasure("refined", kSmeltOrange, 1, 0, 1), smeltTreasure("red", kSmeltRed),
               smeltTreasure("exp", kSmeltOrangeExp)});
    wearAsAttack("worn");
    // The argument decides about the experience kind: false keeps it among the candidates, true
    // leaves it out.
    EXPECT_EQ(uuids(TreasureComposeUI::smeltCandidates(false)), (std::vector<std::string>{"exp", "plain"}));
    EXPECT_EQ(uuids(TreasureComposeUI::smeltCandidates(true)), (std::vector<std::string>{"plain"}))
        << "the chooser leaves out the experience kind";

    // Only a red treasure is left, so both ways of adding fodder find nothing to offer.
    treasures({smeltTreasure("red", kSmeltRed)});
    auto window = open();
    ASSERT_TRUE(window);
    // Cleared after opening, so that the two tips counted below come from the two calls alone.
    tips.clear();
    window->autoAddFodder();
    window->addFodder();
    EXPECT_EQ(tips.size(), 2u) << "no candidate: a tip each, and no chooser";
    EXPECT_FALSE(client.isOpen(eUI::UI_TREASURE_CHOOSEHG));
    EXPECT_EQ(window->fodder(), nullptr);
}

TEST_F(SmeltLayerTest, TheLayerStartsOnTargetOneAndATargetSwitchClearsTheFodder) {
    treasures({smeltTreasure("plain", kSmeltOrange)});
    auto window = open();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->smelting());
    EXPECT_TRUE(client.find("//CuiGuLayer")->isVisible());
    EXPECT_FALSE(client.find("//DuoBaoLayer")->isVisible());
    EXPECT_EQ(window->smeltTarget(), 1);
    EXPECT_EQ(client.text("//Label_title"), "赤霄印碎片");
    window->autoAddFodder();
    ASSERT_NE(window->fodder(), nullptr);
    // Choosing the current target must return before the clearing step, otherwise a repeated press
    // would throw away the chosen fodder.
    window->chooseTarget(1);
    EXPECT_NE(window->fodder(), nullptr) << "the current target again does nothing";
    // A real switch clears the fodder and rewrites the texts for the new target.
    window->chooseTarget(3);
    EXPECT_EQ(window->smeltTarget(), 3);
    EXPECT_EQ(window->fodder(), nullptr);
    EXPECT_EQ(client.text("//Label_result"), "可合成泰阿印");

    // The call toggles between the two layers. The window is on target 3 when it leaves, so
    // finding target 1 after the second call shows that entering resets the choice.
    window->switchLayer();
    EXPECT_FALSE(window->smelting());
    EXPECT_TRUE(client.find("//DuoBaoLayer")->isVisible());
    window->switchLayer();
    EXPECT_EQ(window->smeltTarget(), 1) << "entering the layer shows target 1 again";
}

TEST_F(SmeltLayerTest, CouponsAreCheckedAgainAtEveryPlayerStateUpdate) {
    treasures({smeltTreasure("plain", kSmeltOrange)});
    // Set to exactly the price, to pin the comparison as "at least" and not "more than".
    coupons(250);
    auto window = open();
    ASSERT_TRUE(window);
    window->autoAddFodder();
    EXPECT_TRUE(window->canSmelt()) << "a balance equal to the price is enough";
    EXPECT_TRUE(client.find("//Image_smeltEffect")->isVisible());

    // One coupon less is enough to fail. The window is not reopened: the money packet alone must
    // update the effect image and the price colour.
    coupons(249);
    EXPECT_FALSE(window->couponsEnough());
    EXPECT_FALSE(client.find("//Image_smeltEffect")->isVisible());
    // Colour 6 of COLOR_ARRAY.
    const engine::Color3B red{215, 15, 15};
    const auto* price = dynamic_cast<engine::ui::Text*>(client.find("//Label_price"));
    ASSERT_NE(price, nullptr);
    // The colour constant has three channels while the text has four, so full opacity is added for
    // the comparison.
    EXPECT_EQ(price->getTextColor(), (engine::Color4B{red.r, red.g, red.b, 255}));
    // The fodder is still chosen at this point, so the coupons are the sole obstacle. No request
    // is sent and the recharge prompt opens in its place.
    window->smelt();
    EXPECT_EQ(exchangesSent(), 0u);
    EXPECT_TRUE(client.isOpen(eUI::UI_ShopGoldNotEnough)) << "short coupons open the recharge prompt";

    // Now the situation is turned round: coupons are plentiful and the fodder is missing, which
    // gives a tip and no request.
    window->chooseFodder(nullptr);
    coupons(300);
    tips.clear();
    window->smelt();
    EXPECT_EQ(tips.size(), 1u) << "no fodder chosen";
    EXPECT_EQ(exchangesSent(), 0u);
}

TEST_F(SmeltLayerTest, ARefusedExchangeUnlocksTheControls) {
    // Two treasures, so that a candidate remains whichever one is picked first.
    treasures({smeltTreasure("a", kSmeltOrange), smeltTreasure("b", kSmeltOrange)});
    auto window = open();
    ASSERT_TRUE(window);
    window->chooseTarget(3);
    window->autoAddFodder();
    // Copied before smelt(), because sending the request clears the fodder and the pointer would
    // be null afterwards.
    const std::string first = window->fodder()->data.uuid;
    window->smelt();
    ASSERT_EQ(exchangesSent(), 1u);
    const auto sent = client.lastSent<pkt::CS_FabaoExchange>(PktType::CS_FabaoExchange);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fabaouuid, first);
    EXPECT_EQ(sent->spid, kSmeltTarget3Part);
    // The fodder is dropped when the request is sent and not when the reply comes. From the same
    // moment animating() is true and acts as the lock.
    EXPECT_EQ(window->fodder(), nullptr);
    EXPECT_TRUE(window->animating());
    window->autoAddFodder();
    EXPECT_EQ(window->fodder(), nullptr) << "locked while waiting for the reply";

    // A refusal has to release the lock as well. If only the success path did so, the layer would
    // take no more presses until it was opened anew.
    answer(2, first, kSmeltTarget3Part);
    EXPECT_FALSE(window->animating());
    EXPECT_FALSE(client.isOpen(eUI::UI_CommonAwardTips)) << "a refusal shows nothing";
    window->autoAddFodder();
    ASSERT_NE(window->fodder(), nullptr);
    window->smelt();
    EXPECT_EQ(exchangesSent(), 2u) << "the controls take presses again after a refusal";
}

TEST_F(SmeltLayerTest, TheFirstCopyOfAFragmentFliesInOthersDoNot) {
    treasures({smeltTreasure("a", kSmeltOrange), smeltTreasure("b", kSmeltOrange)});
    auto window = open();
    ASSERT_TRUE(window);
    window->autoAddFodder();
    window->smelt();
    // The inventory update arrives before the reply, so the count is already 1 when the reply is
    // handled. That count marks the fragment as the first copy.
    fragments({{kSmeltTarget1Part, 1}});
    answer(0, "a", kSmeltTarget1Part);
    EXPECT_TRUE(client.isOpen(eUI::UI_CommonAwardTips));
    const auto& pages = window->shownPages();
    // Guards the index used on the next line. A negative page number would become a very large
    // unsigned value in the cast and fail here too.
    ASSERT_LT(static_cast<std::size_t>(window->currentPage()), pages.size());
    // The window has moved to the page of the treasure that the gained fragment belongs to, where
    // the fly-in ends.
    EXPECT_EQ(pages[static_cast<std::size_t>(window->currentPage())].treasure, kSmeltRed);
    EXPECT_TRUE(window->animating()) << "the fly-in runs";
    // One second is enough for the fly-in to finish, and its end gives the controls back.
    client.runFor(1);
    EXPECT_FALSE(window->animating());

    window->autoAddFodder();
    window->smelt();
    // The held count is 2 when the second reply is handled, so the fragment is no longer new and
    // the lock is released at once.
    fragments({{kSmeltTarget1Part, 2}});
    answer(0, "b", kSmeltTarget1Part);
    EXPECT_FALSE(window->animating()) << "a fragment already held: no fly-in";
}

TEST_F(SmeltLayerTest, TheChooserTicksTheChosenFodderAndHandsBackItsPick) {
    treasures({smeltTreasure("a", kSmeltOrange), smeltTreasure("b", kSmeltOrange)});
    // Declared before the chooser opens, as the callback writes into it by reference.
    bag::FabaoPtr picked;
    client.open(
        eUI::UI_TREASURE_CHOOSEHG,
        TreasureChooseHg::Args{.uuid = "b", .chosen = [&picked](bag::FabaoPtr t) { picked = std::move(t); }});
    client.step();
    auto chooser = client.window<TreasureChooseHg>(eUI::UI_TREASURE_CHOOSEHG);
    ASSERT_TRUE(chooser);
    ASSERT_EQ(chooser->candidates().size(), 2u);
    // Looks the selected entry up by uuid, since the order of the candidates is not assumed.
    EXPECT_EQ(chooser->candidates()[static_cast<std::size_t>(chooser->selected())]->data.uuid, "b");
    // With two candidates this flips the selection to the other one, "a", whichever index it has.
    chooser->select(chooser->selected() == 0 ? 1 : 0);
    // Confirming hands the selection to the callback and closes the chooser without a further
    // step.
    chooser->confirm();
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->data.uuid, "a");
    EXPECT_FALSE(client.isOpen(eUI::UI_TREASURE_CHOOSEHG));
}

}  // namespace
