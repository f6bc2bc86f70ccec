// The count rules of every count dialog, as one table: each case opens a dialog in a given state, presses
// its buttons in order and reads the count it shows.

#include "DialogsFixture.h"

#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/quickuse/QuickComposeUI.h"
#include "app/ui/common/quickuse/QuickUseTypeOneUI.h"
#include "app/ui/common/quickuse/QuickUseTypeThreeUI.h"
#include "app/ui/common/shop/CommonBuyTimesUI.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"

#include <functional>
#include <string>
#include <vector>

using dialogtest::DialogProbeUI;

namespace dialogtest {
namespace {

// Prices one unit at 1 and takes every count asked, remembering the counts asked.
class CountingHost : public PurchaseHost {
  public:
    // Logs the count before answering, so the log also holds the call made while the dialog opens.
    // The answer carries the count and a one-entry price list, matching the single cost in the
    // records these tests build. At a price of 1 per unit, a count of 5 costs 5.
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras&) override {
        asked.push_back(count);
        return {count, {static_cast<double>(count)}};
    }
    void purchase(std::int64_t, const PurchaseExtras&) override {}
    // In call order, with repeats kept: a dialog that asked twice for the same count would show up
    // as two equal entries.
    std::vector<std::int64_t> asked;
};

// The two lists run in parallel: counts[i] is the label after presses[i], so both need the same
// length. The opener gets the fixture because a case has to fill the bag and set stamina or energy
// before its dialog opens. The count at opening is not in the table; DialogsOpenAtTheirFirstCount
// covers that for two of the dialogs.
struct CountCase {
    const char* name;
    std::function<void(DialogsTest&)> open;
    std::vector<const char*> presses;
    // The count after each press.
    std::vector<const char*> counts;
};

// A buyTimes of -1 means no limit, and the count then ends at 999: from 980, +10 gives 990 and +50
// would give 1040 but stops at 999. With a limit, a larger start count is cut down on opening:
// limit 3 and start 10 open at 3, so one press of -1 shows 2.
void openPurchase(DialogsTest& test, std::int64_t buyTimes, std::int64_t buyCount = 1) {
    auto host = std::make_shared<CountingHost>();
    const PurchaseRecord record = ShopPurchaseUI::makeData(
        RewardType::commodity, 40100, std::vector<PurchaseCost>{{RewardType::unbind}}, buyTimes, std::nullopt,
        std::nullopt, false, std::nullopt, buyCount);
    test.client().open(eUI::UI_ShopPurchaseUI, ShopPurchaseUI::Args{.host = host, .record = record});
}

// A canbuy of -1 means no limit and 0 means nothing can be bought. With 3, the first +10 goes from
// 1 to 11 and is cut to 3, and -10 then lands on 1 instead of -7. Without a limit the same button
// walks 1, 11, 21. The price is a plain 10 per unit, so the shown price gives away the count it
// was worked out for.
void openBuyTimes(DialogsTest& test, std::int64_t canbuy) {
    test.client().open(eUI::UI_CommonBuyTimesUI,
                       CommonBuyTimesUI::Args{.curtimes = 2,
                                              .canbuy = canbuy,
                                              .calcfun = [](std::int64_t count) { return 10.0 * count; },
                                              .desc = "挑战次数"});
}

class CountRulesTest : public DialogsTest {};

// A step past either end lands on that end instead of being ignored. The lower bound of 1 yields
// when the cap itself is 0, as in the case of the 7 hero fragments.
TEST_F(CountRulesTest, EveryDialogKeepsItsCountBetweenOneAndItsCap) {
    const std::vector<CountCase> cases = {
        {"stamina: 3 owned, 90 of 140 leaves room for 2",
         [](DialogsTest& t) {
             // The cap is the smaller of the owned count and what the stamina can take. One item
             // gives 25, so (140 - 90) / 25 = 2 wins over the 3 owned. From 2, -10 would give -8
             // and stops at 1.
             t.give(kStaminaItem, 3);
             t.setStamina(90);
             t.client().open(eUI::UI_QuickUseTypeOne, QuickUseTypeOneUI::Args{.defineid = kStaminaItem});
         },
         {"Button_add1", "Button_add1", "Button_add1", "Button_sub10", "Button_max"},
         {"2", "2", "2", "1", "2"}},
        {"energy: 7 owned, 95 of 100 leaves room for 1",
         [](DialogsTest& t) {
             // Energy is 5 short of 100 and one item covers that, so the cap is 1 in spite of the
             // 7 owned. With both ends at 1, no button can move the count.
             t.give(kEnergyItem, 7);
             t.setEnergy(95);
             t.client().open(eUI::UI_QuickUseTypeOne, QuickUseTypeOneUI::Args{.defineid = kEnergyItem});
         },
         {"Button_max", "Button_add1", "Button_sub1"},
         {"1", "1", "1"}},
        {"campaign orders: +10 stops at the 6 owned",
         [](DialogsTest& t) {
             // No resource limits this item, so the owned count alone is the cap: 1 + 10 = 11 is
             // cut to 6, and later 5 - 10 stops at 1.
             t.give(kCampaignOrder, 6);
             t.client().open(eUI::UI_QuickUseTypeOne, QuickUseTypeOneUI::Args{.defineid = kCampaignOrder});
         },
         {"Button_add10", "Button_add1", "Button_sub1", "Button_sub10"},
         {"6", "6", "5", "1"}},
        {"choose-one box: the owned count caps",
         [](DialogsTest& t) {
             t.give(kChooseBox, 5);
             t.client().open(eUI::UI_QuickUseTypeThree, QuickUseTypeThreeUI::Args{.defineid = kChooseBox});
         },
         {"Button_sub1", "Button_add1", "Button_max", "Button_add1", "Button_sub10", "Button_sub1"},
         {"1", "2", "5", "5", "1", "1"}},
        {"choose-one hero box: the hero bag's room caps",
         [](DialogsTest& t) {
             // The hero bag holds 10 in this fixture, so 8 heroes leave room for 2, which is below
             // the 5 boxes owned.
             t.give(40201, 5);
             t.giveHeroes(8);
             t.client().open(eUI::UI_QuickUseTypeThree, QuickUseTypeThreeUI::Args{.defineid = 40201});
         },
         {"Button_max", "Button_add1", "Button_sub1", "Button_sub1"},
         {"2", "2", "1", "1"}},
        {"quick compose: 7 hero fragments at 10 each make none, the count drops to 0",
         [](DialogsTest& t) {
             // 7 / 10 gives 0 whole heroes. The cap is then below the usual lower bound of 1, and
             // the cap wins.
             t.give(41001, 7);
             t.client().open(eUI::UI_QuickCompose,
                             QuickComposeUI::Args{.kind = ItemShowType::partnersp, .defineid = 41001});
         },
         {"Button_add1"},
         {"0"}},
        {"quick compose: 25 hero fragments at 10 each make 2, with room for 10",
         [](DialogsTest& t) {
             // 25 / 10 gives 2 and leaves 5 fragments over. The empty hero bag has more room than
             // that, so the fragments set the cap here, while in the next case the room does.
             t.give(41001, 25);
             t.client().open(eUI::UI_QuickCompose,
                             QuickComposeUI::Args{.kind = ItemShowType::partnersp, .defineid = 41001});
         },
         {"Button_max", "Button_add1", "Button_sub1", "Button_max", "Button_sub10"},
         {"2", "2", "1", "2", "1"}},
        {"quick compose: the same with room for 1 hero",
         [](DialogsTest& t) {
             // 9 of the 10 places are taken, so the one free place beats the 2 heroes the
             // fragments would make.
             t.give(41001, 25);
             t.giveHeroes(9);
             t.client().open(eUI::UI_QuickCompose,
                             QuickComposeUI::Args{.kind = ItemShowType::partnersp, .defineid = 41001});
         },
         {"Button_add1", "Button_max", "Button_sub10"},
         {"1", "1", "1"}},
        {"quick compose: 130 soul-weapon fragments make 2",
         [](DialogsTest& t) {
             // A soul weapon takes 60 fragments, so 130 make 2 and leave 10 over.
             t.give(42001, 130);
             t.client().open(eUI::UI_QuickCompose,
                             QuickComposeUI::Args{.kind = ItemShowType::soulwpsp, .defineid = 42001});
         },
         {"Button_max", "Button_add1", "Button_sub10", "Button_sub1"},
         {"2", "2", "1", "1"}},
        {"purchase: 5 purchases left",
         [](DialogsTest& t) { openPurchase(t, 5); },
         {"Button_add50", "Button_add01", "Button_subtract01", "Button_subtract01", "Button_subtract10"},
         {"5", "5", "4", "3", "1"}},
        {"purchase: no limit runs to 999",
         [](DialogsTest& t) { openPurchase(t, -1, 980); },
         {"Button_add10", "Button_add50", "Button_add01", "Button_subtract10"},
         {"990", "999", "999", "989"}},
        {"purchase: a start count above the limit is clamped",
         [](DialogsTest& t) { openPurchase(t, 3, 10); },
         {"Button_subtract01"},
         {"2"}},
        {"buy-times: 3 purchasable",
         [](DialogsTest& t) { openBuyTimes(t, 3); },
         {"Button_add10", "Button_subtract10", "Button_add01", "Button_subtract01", "Button_subtract01"},
         {"3", "1", "2", "1", "1"}},
        {"buy-times: no limit",
         [](DialogsTest& t) { openBuyTimes(t, -1); },
         {"Button_add10", "Button_add10", "Button_subtract10", "Button_subtract10"},
         {"11", "21", "11", "1"}},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp for this test, so each case first tears that state
        // down and builds its own. Without this, items, heroes and open dialogs of one case would
        // change the caps of the next. The last SetUp is paired with the framework's own TearDown.
        TearDown();
        SetUp();
        c.open(*this);
        // Guards the index into counts below. Being an ASSERT it leaves the whole test, so the
        // cases after a badly written one do not run.
        ASSERT_EQ(c.presses.size(), c.counts.size());
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            // A button at its limit has to stay pressable: several cases press +1 at the cap and
            // expect the count to stand still, not the press to fail.
            ASSERT_TRUE(tap(c.presses[i])) << c.presses[i] << " is not pressable";
            EXPECT_EQ(text("Label_count"), c.counts[i])
                << "after press " << i + 1 << " (" << c.presses[i] << ")";
        }
    }
}

TEST_F(CountRulesTest, DialogsOpenAtTheirFirstCount) {
    give(kStaminaItem, 3);
    client().open(eUI::UI_QuickUseTypeOne, QuickUseTypeOneUI::Args{.defineid = kStaminaItem});
    EXPECT_EQ(text("Label_count"), "1");
    client().close(eUI::UI_QuickUseTypeOne);

    // 0 differs from the -1 used further down: the cap is 0, so the dialog opens at 0 with a total
    // price of 0, not at the usual 1.
    openBuyTimes(*this, 0);
    EXPECT_EQ(text("Label_count"), "0") << "nothing purchasable: the first step gives 0";
    EXPECT_EQ(window<CommonBuyTimesUI>(eUI::UI_CommonBuyTimesUI)->totalPrice(), 0);
    client().close(eUI::UI_CommonBuyTimesUI);

    openBuyTimes(*this, -1);
    EXPECT_EQ(text("Label_count"), "1");
    // The label reads "no limit" in place of a number; Label_num shows the 2 passed as curtimes.
    EXPECT_EQ(text("Label_num_0"), "不限");
    EXPECT_EQ(text("Label_num"), "2");
    EXPECT_EQ(text("Label_priceValue"), "10");
}

TEST_F(CountRulesTest, PurchaseDialogAsksTheHostOnlyWhenTheCountChanges) {
    // The test keeps its own reference to the host so that it can read the log after the presses.
    auto host = std::make_shared<CountingHost>();
    const PurchaseRecord record = ShopPurchaseUI::makeData(
        RewardType::commodity, 40100, std::vector<PurchaseCost>{{RewardType::unbind}}, std::int64_t{5});
    client().open(eUI::UI_ShopPurchaseUI, ShopPurchaseUI::Args{.host = host, .record = record});
    ASSERT_TRUE(tap("Button_add50"));
    ASSERT_TRUE(tap("Button_add01"));
    ASSERT_TRUE(tap("Button_add10"));
    ASSERT_TRUE(tap("Button_subtract01"));
    // Opening asks for 1, +50 is cut to 5 and asks for 5, +1 and +10 leave the count at 5, and -1
    // asks for 4.
    EXPECT_EQ(host->asked, (std::vector<std::int64_t>{1, 5, 4})) << "at the limit +1 and +10 ask nothing";
}

// Unlike the purchase dialog, this one asks again even when a step leaves the count where it was,
// so a price function has to bear repeated calls with the same count.
TEST_F(CountRulesTest, BuyTimesAsksThePriceOnEveryStep) {
    std::vector<std::int64_t> asked;
    client().open(eUI::UI_CommonBuyTimesUI, CommonBuyTimesUI::Args{.curtimes = 0,
                                                                   .canbuy = 3,
                                                                   .calcfun =
                                                                       [&asked](std::int64_t count) {
                                                                           asked.push_back(count);
                                                                           return 10.0 * count;
                                                                       },
                                                                   .desc = "次数"});
    tap("Button_add10");
    tap("Button_add10");
    tap("Button_subtract10");
    // Opening asks for 1, the first +10 is cut to 3, the second stays at 3 and still asks, and -10
    // returns to 1.
    EXPECT_EQ(asked, (std::vector<std::int64_t>{1, 3, 3, 1}));
    EXPECT_EQ(text("Label_priceValue"), "10");
}

}  // namespace
}  // namespace dialogtest
