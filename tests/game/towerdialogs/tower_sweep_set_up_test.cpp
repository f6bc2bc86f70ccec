// The sweep set-up on a connected client: the price of the box stages ahead for the boxes chosen, the tick
// refused when no box stage lies ahead, the count's bounds, unticking, and the coupons checked at OK.

#include "game/towerdialogs/TowerDialogFixture.h"

#include "app/global/GlobaVar.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/Shen_JZDnew/ShenJZDnewWindowIds.h"
#include "app/ui/Shen_JZDnew/SjzdSweepUI.h"

#include "engine/ui/Text.h"

namespace {

using towerdialogs::TowerDialogFixture;

// Opens the set-up window for a stage range, works its tick, plus and minus controls, and checks
// the price shown against what OK finally reports. The range starts at the tower's current stage
// and ends at the target given in the arguments. Coupons are set before the window opens where a
// test depends on them, and OK either records one entry in calls or opens the not-enough window
// and records nothing.
class TowerSweepSetUpTest : public TowerDialogFixture {
  protected:
    // The current stage is written to the tower before opening because the arguments carry only
    // the target; the window takes the start of the range from the tower state.
    std::shared_ptr<SjzdSaoDangSetUp> open(std::int64_t current, std::int64_t target) {
        tower().curLevel = current;
        client.open(
            eUI::UI_SJZDNEW_SAODANGSETUP,
            SjzdSaoDangSetUp::Args{.target = target, .callback = [this](bool autoOpen, std::int64_t boxes) {
                                       calls.push_back({autoOpen, boxes});
                                   }});
        return client.window<SjzdSaoDangSetUp>(eUI::UI_SJZDNEW_SAODANGSETUP);
    }
    // Adds full opacity to the table's red, green and blue so that the result can be compared with
    // a label's colour. Index 1 is expected for a price the coupons cover, index 5 for one they do
    // not.
    static engine::Color4B colour(std::size_t index) {
        const auto& c = GlobaVar::COLOR_ARRAY[index];
        return {c.r, c.g, c.b, 255};
    }
    // One entry for each accepted OK: whether boxes are opened, and how many at each box stage.
    std::vector<std::pair<bool, std::int64_t>> calls;
};

TEST_F(TowerSweepSetUpTest, ThreeBoxesAtTheBoxStagesFromOneToTenCost450And360AtRateZeroPointEight) {
    setMoney(MoneyType::unbind, 1000);
    const auto window = open(1, 10);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(client.text("//Label_target"), "当前可扫荡至10关");
    EXPECT_EQ(client.text("//Label_price"), "0") << "unticked";
    ASSERT_TRUE(client.tap("//Panel_tick"));
    EXPECT_TRUE(window->ticked());
    // Stages 3, 6 and 9 lie in the range. One box at each costs 3 x 30 = 90; two more taps on plus
    // make it 3 x (30 + 50 + 70) = 450.
    EXPECT_EQ(window->perNum, 3);
    EXPECT_EQ(client.text("//Label_count"), "1");
    EXPECT_EQ(client.text("//Label_price"), "90");
    ASSERT_TRUE(client.tap("//Button_plus"));
    ASSERT_TRUE(client.tap("//Button_plus"));
    EXPECT_EQ(client.text("//Label_price"), "450");
    EXPECT_EQ(window->priceLabel()->getTextColor(), colour(1)) << "green when the coupons cover it";

    ASSERT_TRUE(tower().setZhekou("0.8"));
    // The rate changed while the window was open, so the price is worked out again by hand before
    // the label is read: 450 x 0.8 = 360.
    window->calculate();
    EXPECT_EQ(client.text("//Label_price"), "360");

    ASSERT_TRUE(client.tap("//Button_ok"));
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_SAODANGSETUP));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(true, std::int64_t{3}));
}

TEST_F(TowerSweepSetUpTest, WithNoBoxStageAheadTheTickIsUndoneWithTheTip) {
    // Neither 4 nor 5 is a box stage, so the tick cannot stay, and OK reports a sweep with no
    // boxes.
    const auto window = open(4, 5);
    ASSERT_TRUE(client.tap("//Panel_tick"));
    EXPECT_FALSE(window->ticked());
    EXPECT_TRUE(tipShown(SjzdSaoDangSetUp::kNoBoxStage));
    EXPECT_EQ(client.text("//Label_price"), "0");
    ASSERT_TRUE(client.tap("//Button_ok"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(false, std::int64_t{0}));
}

TEST_F(TowerSweepSetUpTest, TheCountStaysBetweenOneAndFiveAndUntickingSweepsWithoutBoxes) {
    setMoney(MoneyType::unbind, 10000);
    // Start and target are both stage 3, which counts as one box stage. The price is then the
    // plain sum for the boxes chosen, 30 + 50 + 70 + 100 + 150 = 400 for five.
    const auto window = open(3, 3);
    ASSERT_TRUE(client.tap("//Panel_tick"));
    // Four taps reach the upper bound from 1; the other three must change nothing. The loop below
    // does the same at the lower bound.
    for (int i = 0; i < 7; ++i) {
        client.tap("//Button_plus");
    }
    EXPECT_EQ(window->num, 5);
    EXPECT_EQ(client.text("//Label_price"), "400") << "five boxes at one box stage";
    for (int i = 0; i < 7; ++i) {
        client.tap("//Button_minus");
    }
    EXPECT_EQ(window->num, 1);
    client.tap("//Button_plus");
    ASSERT_TRUE(client.tap("//Panel_tick"));
    EXPECT_FALSE(window->ticked());
    EXPECT_EQ(client.text("//Label_price"), "0");
    EXPECT_EQ(client.text("//Label_count"), "2") << "the count stays as it was";
    ASSERT_TRUE(client.tap("//Button_ok"));
    ASSERT_EQ(calls.size(), 1u);
    // The count label still says 2, but without the tick OK reports 0 boxes.
    EXPECT_EQ(calls[0], std::make_pair(false, std::int64_t{0}));
}

TEST_F(TowerSweepSetUpTest, APriceAboveTheCouponsShowsRedAndOkOpensTheNotEnoughWindowWithoutASweep) {
    // One coupon short of the 450 this choice costs, so the red price and the refusal at OK are
    // checked right at the limit.
    setMoney(MoneyType::unbind, 449);
    const auto window = open(1, 10);
    ASSERT_TRUE(client.tap("//Panel_tick"));
    client.tap("//Button_plus");
    client.tap("//Button_plus");
    EXPECT_EQ(client.text("//Label_price"), "450");
    EXPECT_EQ(window->priceLabel()->getTextColor(), colour(5));
    ASSERT_TRUE(client.tap("//Button_ok"));
    EXPECT_TRUE(client.isShown(eUI::UI_ShopGoldNotEnough));
    EXPECT_TRUE(calls.empty());
}

}  // namespace
