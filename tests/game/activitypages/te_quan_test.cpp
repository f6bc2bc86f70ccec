// The privilege investment: the day states, the double rule, the red point and the activation choices as
// tables, and the road over the devserver: VIP8 activated for 680 coupons and its first day claimed twice.

#include "game/activitypages/ActivityPagesFixture.h"

#include "devserver/DevServerActivityRanks.h"

#include "app/public/PrivilegeInvestPacket.h"
#include "app/ui/activity/ActivityMsg.h"
#include "app/ui/activity/ActivityTeQuanTouz.h"
#include "app/ui/activity/ActivityWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Button.h"

namespace {

// Builds a state in which both tiers stand at their second day and no day entries exist; tests add
// those to vip5 or vip8 as needed. The default open day of 20 lies beyond the seven days in which
// a tier with state 0 still gets the double reward.
pkt::SC_NewPrivilegeInvestmentMainRet teQuanData(std::uint8_t state5, std::uint8_t state8,
                                                 std::uint32_t openday = 20) {
    pkt::SC_NewPrivilegeInvestmentMainRet data;
    data.openflag = 1;
    data.openday = openday;
    data.state5 = state5;
    data.state8 = state8;
    data.curday5 = 2;
    data.curday8 = 2;
    return data;
}

// A tier with state 0 is doubled while the open day is at most 7. States 1 and 7 keep the double
// even on day 20, and state 8 does not get it even on day 1.
TEST(TeQuanRules, DoubleRule) {
    struct Case {
        std::uint8_t state;
        std::uint32_t openday;
        bool doubled;
    };
    const Case cases[] = {{0, 7, true},  {0, 8, false}, {1, 20, true},
                          {7, 20, true}, {8, 1, false}, {0, 1, true}};
    for (const Case& c : cases) {
        // Each case runs once for either tier while the other stays at state 0, so reading the
        // wrong tier's state would fail.
        EXPECT_EQ(TeQuanRules::doubled(teQuanData(c.state, 0, c.openday), 5), c.doubled)
            << int(c.state) << " day " << c.openday;
        EXPECT_EQ(TeQuanRules::doubled(teQuanData(0, c.state, c.openday), 8), c.doubled);
    }
}

// Each entry is a state followed by its day. The first flag is set for state 2 and the third for
// state 1 on a day that has been reached. The second is set when the tier has a state or the day
// has an entry.
TEST(TeQuanRules, DayStates) {
    pkt::SC_NewPrivilegeInvestmentMainRet data = teQuanData(2, 0);
    data.vip5 = {{2, 1}, {1, 2}, {1, 3}, {0, 4}};
    data.vip8 = {{1, 1}};
    struct Case {
        int vip;
        std::int64_t day;
        TeQuanDayState state;
    };
    // Days 2 and 3 of VIP5 both have state 1, but the current day is 2, so only day 2 gets the
    // third flag. Day 7 has no entry and keeps the second flag through the tier's state. VIP8 has
    // state 0, so its day 1 gets that flag from its entry alone, and day 2 gets none.
    const Case cases[] = {
        {5, 1, {true, true, false}},   {5, 2, {false, true, true}},  {5, 3, {false, true, false}},
        {5, 4, {false, true, false}},  {5, 7, {false, true, false}}, {8, 1, {false, true, true}},
        {8, 2, {false, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TeQuanRules::dayState(data, c.vip, c.day), c.state) << "vip " << c.vip << " day " << c.day;
    }
}

// The first two marks belong to the tiers and the third to activation, which needs a tier that the
// VIP level can still activate and at least one key.
TEST(TeQuanRules, RedPointAndActivation) {
    pkt::SC_NewPrivilegeInvestmentMainRet one = teQuanData(2, 0);
    one.vip5 = {{1, 2}};
    struct Case {
        pkt::SC_NewPrivilegeInvestmentMainRet data;
        std::int64_t vip, keys;
        TeQuanMarks marks;
        std::optional<std::int64_t> refusal;
    };
    // Keys affect the marks but not the refusal: at VIP 6 without keys the mark is off, yet
    // nothing is refused. With VIP5 already active, level 6 finds nothing left while level 9 can
    // still take VIP8.
    const Case cases[] = {
        {teQuanData(0, 0), 4, 1, {false, false, false}, TeQuanRules::kTextVipLow},
        {teQuanData(0, 0), 6, 1, {false, false, true}, std::nullopt},
        {teQuanData(0, 0), 6, 0, {false, false, false}, std::nullopt},
        {one, 6, 1, {true, false, false}, TeQuanRules::kTextNothingLeft},
        {one, 9, 1, {true, false, true}, std::nullopt},
        {teQuanData(1, 1), 9, 3, {false, false, false}, TeQuanRules::kTextNothingLeft},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TeQuanRules::marks(c.data, c.vip, c.keys), c.marks)
            << "vip " << c.vip << " keys " << c.keys;
        EXPECT_EQ(TeQuanRules::activationRefusal(c.data, c.vip), c.refusal) << "vip " << c.vip;
    }
}

// The offer says whether VIP5 and VIP8 can be chosen, and which one is selected at first. VIP5 is
// preferred; VIP8 is selected first only when VIP5 is already active.
TEST(TeQuanRules, DialogOffers) {
    EXPECT_EQ(TeQuanRules::offer(teQuanData(0, 0), 6), (TeQuanOffer{true, false, 5}));
    EXPECT_EQ(TeQuanRules::offer(teQuanData(0, 0), 9), (TeQuanOffer{true, true, 5}));
    EXPECT_EQ(TeQuanRules::offer(teQuanData(3, 0), 9), (TeQuanOffer{false, true, 8}));
    EXPECT_EQ(TeQuanRules::offer(teQuanData(0, 3), 9), (TeQuanOffer{true, false, 5}));
    EXPECT_EQ(TeQuanRules::question(8), "是否花费680礼券激活");
    EXPECT_EQ(TeQuanRules::question(5), "是否花费300礼券激活");
    EXPECT_EQ(TeQuanRules::tierLabel(8), "VIP8特权投资");
}

class TeQuanRoadTest : public ActivityPagesTest {
  protected:
    // Days count from 1 and list items from 0. A missing cell or a child of another type gives
    // null.
    engine::ui::Button* claimButton(ActivityTequanTouzi& page, std::size_t day) {
        engine::Node* cell = page.list()->getItem(day - 1);
        return cell != nullptr ? dynamic_cast<engine::ui::Button*>(cell->getChildByName("Button_getBtn"))
                               : nullptr;
    }
};

TEST_F(TeQuanRoadTest, Vip8IsActivatedAndItsFirstDayPaysTwice) {
    server.featureState<devserver::ActivityRanksState>().open = true;
    // At VIP level 9 both tiers are on offer, as in the DialogOffers cases.
    login(9);
    ASSERT_TRUE(isActivityPageRegistered(ActivityType::TeQuanTouZi));
    // The local variable hides the member function of the same name even within its own
    // initializer, so the call needs this->.
    auto page = this->page<ActivityTequanTouzi>(ActivityType::TeQuanTouZi);
    ASSERT_TRUE(page);
    EventManager::sendEvent(evt::ACTIVITY_SETUPDATE{toInt(ActivityType::TeQuanTouZi)});
    ASSERT_TRUE(answered(PktType::CS_NewPrivilegeInvestmentMain, 1));
    ASSERT_EQ(page->list()->getItemCount(), 7u);
    ASSERT_NE(claimButton(*page, 1), nullptr);
    EXPECT_FALSE(claimButton(*page, 1)->isVisible()) << "not activated";
    EXPECT_TRUE(page->list()->getItem(0)->getChildByName("Image_weijihuo")->isVisible());

    page->activate();
    auto dialog = client.window<ActivityTequanJihuo>(eUI::UI_ActivityTequanJihuo);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->offered(), (TeQuanOffer{true, true, 5}));
    // The dialog starts with VIP5 selected, so this choice has to change the price in the question
    // from 300 to 680.
    dialog->choose(8);
    EXPECT_EQ(dialog->questionText(), "是否花费680礼券激活");
    // One coupon too few is refused by the client itself, with a tip and without a packet.
    setCoupons(679);
    dialog->confirm();
    EXPECT_EQ(lastTip(), GlobalFun::getConsStr(TeQuanRules::kTextCoupons));
    EXPECT_EQ(received(PktType::CS_NewPrivilegeActivate), 0u);
    setCoupons(1000);
    dialog->confirm();
    ASSERT_TRUE(answered(PktType::CS_NewPrivilegeActivate, 1));
    // The activation is followed by a new request for the main state, and the checks on the list
    // below rely on its reply.
    ASSERT_TRUE(answered(PktType::CS_NewPrivilegeInvestmentMain, 2));
    EXPECT_FALSE(client.isOpen(eUI::UI_ActivityTequanJihuo)) << "the activation closed the dialog";

    // Tab 2 holds the VIP8 days; the activation has to show there.
    page->selectTab(2);
    ASSERT_TRUE(claimButton(*page, 1)->isVisible());
    EXPECT_TRUE(claimButton(*page, 1)->isTouchEnabled());
    EXPECT_FALSE(claimButton(*page, 3)->isTouchEnabled()) << "day 3 lies after the current day 2";
    engine::Node* item = page->list()->getItem(0)->getChildByName("ScrollView_items");
    ASSERT_NE(item, nullptr);

    send_CS_GetPrivilegeInvestmentReward(8, 1);
    ASSERT_TRUE(answered(PktType::CS_GetNewPrivilegeInvestmentReward, 1));
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{CommonAwardTips::make(4, 40002, 12),
                                                       CommonAwardTips::make(4, 40003, 12),
                                                       CommonAwardTips::make(4, 40370, 2700)}))
        << "the doubled counts";
    // The claim also leads to a new main state, which is awaited before the claimed image is
    // checked.
    ASSERT_TRUE(answered(PktType::CS_NewPrivilegeInvestmentMain, 3));
    EXPECT_TRUE(page->list()->getItem(0)->getChildByName("Image_yilingqu")->isVisible());

    // The dialog is opened afresh, so its offer has to come from the state after the activation
    // and no longer include VIP8.
    page->activate();
    auto again = client.window<ActivityTequanJihuo>(eUI::UI_ActivityTequanJihuo);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->offered(), (TeQuanOffer{true, false, 5})) << "only VIP5 is left";
}

}  // namespace
