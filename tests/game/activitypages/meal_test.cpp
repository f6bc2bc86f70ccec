// The meal stamina page: the meal states by the server's hour, and the road over the devserver: lunch claimed
// late for coupons.

#include "game/activitypages/ActivityPagesFixture.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/ActivityWine.h"
#include "app/ui/helper/GlobalFunLayout.h"

namespace {

TEST(MealRules, StatesByHour) {
    // A meal is its number, its first hour, its end hour, the stamina it gives and the coupons a
    // late claim costs.
    const std::vector<WineMeal> meals{{1, 6, 12, 50, 20}, {2, 12, 18, 50, 20}, {3, 18, 24, 50, 20}};
    using S = WineMealState;
    struct Case {
        int hour;
        std::array<bool, 3> taken;
        std::array<S, 3> states;
    };
    // The first hour belongs to a meal and the end hour does not: at 12 meal 1 is already late
    // while meal 2 is open. A meal already taken stays enjoyed whatever the hour, as the two cases
    // at 23 show.
    const Case cases[] = {
        {5, {false, false, false}, {S::NotStarted, S::NotStarted, S::NotStarted}},
        {12, {false, false, false}, {S::LateClaim, S::Claimable, S::NotStarted}},
        {23, {true, true, true}, {S::Enjoyed, S::Enjoyed, S::Enjoyed}},
        {23, {false, true, false}, {S::LateClaim, S::Enjoyed, S::Claimable}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(ActivityWineRules::stateOf(meals[i], c.taken[i], c.hour), c.states[i])
                << "meal " << i + 1 << " at " << c.hour;
        }
    }
}

class MealRoadTest : public ActivityPagesTest {
  protected:
    // Asks for the records once the page exists, waits for them and then redraws for the current
    // hour, so the states the tests read rest on the server's records. A page that could not be
    // made is returned as null for the caller to assert.
    std::shared_ptr<ActivityWine> openPage() {
        auto made = page<ActivityWine>(ActivityType::Wine);
        if (made) {
            ActivityWineMsg::getWineInfo();
            waitFor([] { return ActivityWineData::get().hasRecords(); });
            client.step();
            made->redraw(ActivityWineRules::currentHour());
        }
        return made;
    }
};

TEST_F(MealRoadTest, LunchIsClaimedLateForCoupons) {
    // The clock is set to 12:10, when meal 1 is over and can be claimed late for coupons, and meal
    // 2 is open and free.
    login(3, kMidnight + 12 * 3600 + 600);
    ASSERT_EQ(ActivityWineRules::currentHour(), 12);
    auto wine = openPage();
    ASSERT_TRUE(wine);
    EXPECT_EQ(wine->shownState(1), WineMealState::LateClaim);
    EXPECT_TRUE(wine->costShown(1));
    EXPECT_EQ(wine->shownState(2), WineMealState::Claimable);
    EXPECT_FALSE(wine->costShown(2));
    EXPECT_TRUE(ActivityWineRules::tip(ActivityWineRules::meals(), 12));

    // One coupon below the price of 20: the page opens the shortage window instead of asking for
    // confirmation.
    setCoupons(19);
    wine->getWineReward(1);
    EXPECT_EQ(shows(eUI::UI_ShopGoldNotEnough), 1u);
    setCoupons(100);
    wine->getWineReward(1);
    // The count is still zero after both attempts, so neither the shortage nor the open question
    // has sent a claim. Only the confirmation does.
    EXPECT_EQ(received(PktType::C2S_GetCBPReward), 0u) << "a late claim asks first";
    ASSERT_TRUE(confirm());
    ASSERT_TRUE(answered(PktType::C2S_GetCBPReward, 1));
    EXPECT_EQ(lastTip(), "+50体力");
    EXPECT_EQ(wine->shownState(1), WineMealState::Enjoyed);
    ASSERT_TRUE(waitFor([] { return PlayerData::get().getUnbind() == 80; })) << "the late price of 20";

    // The meal now counts as taken, so the call ends in a tip; the same goes for meal 3, whose
    // hours lie ahead.
    wine->getWineReward(1);
    EXPECT_TRUE(tipShown(GlobalFun::getConsStr(8198))) << "a meal is taken once";
    wine->getWineReward(3);
    EXPECT_TRUE(tipShown(GlobalFun::getConsStr(8199))) << "dinner has not started";
}

// At five o'clock no meal has begun, so a claim would be refused for the hour as well. Seeing the
// cap's tip instead proves that the cap is checked before the meal's state.
TEST_F(MealRoadTest, TheStaminaCapComesFirst) {
    login(3, kMidnight + 5 * 3600);
    auto wine = openPage();
    ASSERT_TRUE(wine);
    EXPECT_EQ(wine->shownState(1), WineMealState::NotStarted);
    EXPECT_FALSE(ActivityWineRules::tip(ActivityWineRules::meals(), 5));
    PlayerData& player = PlayerData::get();
    const auto kind = player.staminaKind();
    ASSERT_TRUE(kind);
    AutoIncRecord* stamina = player.getAutoIncInfo(*kind);
    ASSERT_NE(stamina, nullptr);
    // Written straight into the client's record, without the server, because the check under test
    // reads the client's stamina.
    stamina->curcount = 450;
    wine->getWineReward(1);
    EXPECT_EQ(lastTip(), "您当前体力已达上限");
    EXPECT_EQ(received(PktType::C2S_GetCBPReward), 0u);
}

}  // namespace
