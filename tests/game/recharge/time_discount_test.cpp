/*
 * Drives the timed discount with pushed packets and a client clock run forward by hand, then reads
 * the results from the data pool, the signals and the window. A state packet fills the pool, later
 * replies patch it, and the countdown lowers its time each second. Tab marks and the red point are
 * worked out only when showRedPoint is called, so tests push first and call it afterwards. Pool,
 * player data and config outlive a single case, so table tests reset what they use before each
 * row.
 */
#include "game/recharge/RechargeFixture.h"

#include "app/global/EVT.h"
#include "app/global/TimerMgr.h"
#include "app/public/TimeLimitPreferentialPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/timeDiscount/TimeDiscountData.h"
#include "app/ui/timeDiscount/TimeDiscountEvents.h"
#include "app/ui/timeDiscount/TimeDiscountUI.h"

#include "config/Config.h"

#include <string>
#include <vector>

namespace rechargetest {
namespace {

// Each good has one product and one price entry. With the default discount of 50, a price of 100
// stands for an old price of 200, which the window test reads back.
pkt::TimeLimitPreferentialGood good(std::uint32_t id, std::uint32_t priceType, std::uint32_t price,
                                    std::uint32_t discount = 50) {
    pkt::TimeLimitPreferentialGood one;
    one.DefineID = id;
    one.Product = {{4, 40002, 20}};
    one.Price = {{priceType, 0, price}};
    one.DisCount = discount;
    return one;
}

// Good 1 is priced in unbind and good 2 in liquan, so a test picks the currency by picking the
// good. The charge limit of 98 and the reward of 500 are the goal that the charge reply later pays
// out and replaces.
pkt::S2C_GetTimeLimitPreferentialData state(std::int64_t secondsLeft, std::uint32_t progress = 0,
                                            std::uint32_t bought = 0,
                                            std::vector<pkt::TLPRebate> rebates = {}) {
    pkt::S2C_GetTimeLimitPreferentialData data;
    data.TotalBuyTime = bought;
    data.BuyProgress = progress;
    data.ShopData.Goods = {good(1, RewardType::unbind, 100), good(2, RewardType::liquan, 300)};
    // The packet carries an absolute end time, worked out when this is called, so a state should
    // be built right where it is pushed. A negative secondsLeft gives an end that has already
    // passed.
    data.ChargeData.ChargeEndTime = static_cast<std::uint32_t>(GlobalFun::getServerTime() + secondsLeft);
    data.ChargeData.ChargeLimit = 98;
    data.ChargeData.ExtraReward = {{RewardType::unbind, 0, 500}};
    data.RebateData.Rebates = std::move(rebates);
    return data;
}

class TimeDiscountTest : public RechargeTest {
  protected:
    TimeDiscountData& pool() { return TimeDiscountData::get(); }
    std::size_t stateRequests() { return client_->sentCount(PktType::C2S_GetTimeLimitPreferentialData); }
    // The loop runs to the end on purpose: when a tab was announced several times, the last mark
    // counts. An empty result means the tab was never announced, which differs from a mark that is
    // off.
    std::optional<bool> tabMark(int tab) {
        std::optional<bool> mark;
        for (const auto& [key, on] : marks_) {
            if (key == tab) {
                mark = on;
            }
        }
        return mark;
    }
    // The handler captures the fixture and is registered under it, so it must be removed under the
    // same owner before the fixture is destroyed.
    void listenMarks() {
        EventManager::registEvent(EventHandler([this](const evt::TIMEDISCOUNT_UPDATETIP& tip) {
                                      marks_.emplace_back(tip.tab, tip.on);
                                  }),
                                  this);
    }
    // Runs after every test, including those that never listened or changed the review flag.
    // Without it the flag would stay on and hide the top button in later tests.
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::TIMEDISCOUNT_UPDATETIP, this);
        Config::get().IOSTISHEN = false;
        RechargeTest::TearDown();
    }
    std::vector<std::pair<int, bool>> marks_;
};

TEST_F(TimeDiscountTest, TheCountdownKeepsCountingAfterLeavingAndReenteringTheMainScene) {
    EventManager::sendEvent(EVT::ENTER_MAIN);
    push(PktType::S2C_GetTimeLimitPreferentialData, state(100));
    client_->runFor(5);
    EXPECT_EQ(pool().getTime(), 95);

    client_->enterLoginScene();
    client_->step();
    EXPECT_FALSE(pool().timerRunning()) << "leaving stops every timer";
    client_->runFor(10);
    // The held value freezes with the timer. After the return the count goes on from 95, so five
    // more seconds give 90 and the ten seconds away are not taken off.
    EXPECT_EQ(pool().getTime(), 95) << "standing still while away";

    client_->connectGameServer();
    client_->enterMainScene();
    EventManager::sendEvent(EVT::ENTER_MAIN);
    EXPECT_TRUE(pool().timerRunning()) << "the entry arms the dead timer again";
    client_->runFor(5);
    EXPECT_EQ(pool().getTime(), 90);

    // A running timer is kept at the entry: one second still lowers by one.
    EventManager::sendEvent(EVT::ENTER_MAIN);
    // Counted after one entry with the timer already running, so a second entry that armed another
    // timer would raise the number. It would also lower the time twice a second, giving 88 instead
    // of 89 below.
    const std::size_t armed = TimerMgr::armedCount();
    EventManager::sendEvent(EVT::ENTER_MAIN);
    EXPECT_EQ(TimerMgr::armedCount(), armed);
    client_->runFor(1);
    EXPECT_EQ(pool().getTime(), 89);

    // A state after the timer died arms a fresh one.
    TimerMgr::Stop();
    // Stop ended the timers without telling the pool, so the new state has to notice that its
    // timer is dead and arm another: 50 - 2 = 48.
    push(PktType::S2C_GetTimeLimitPreferentialData, state(50));
    EXPECT_TRUE(pool().timerRunning());
    client_->runFor(2);
    EXPECT_EQ(pool().getTime(), 48);
}

TEST_F(TimeDiscountTest, TheCountdownReachingZeroAsksForOneFreshState) {
    struct Case {
        const char* name;
        std::int64_t secondsLeft;
        std::size_t requests;
    };
    // Only a countdown that passes from above zero to zero asks again. A state that arrives with 0
    // or -5 does not, or each such reply would lead to another request.
    const Case cases[] = {{"three seconds left", 3, 1}, {"already passed", -5, 0}, {"ends now", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pool().reset();
        const std::size_t before = stateRequests();
        push(PktType::S2C_GetTimeLimitPreferentialData, state(c.secondsLeft));
        // Ten seconds run well past the end, so a request repeated every second would show up in
        // the count.
        client_->runFor(10);
        EXPECT_EQ(stateRequests() - before, c.requests);
        // From 3 the time stops at 0 and does not go below, while an end already passed keeps its
        // negative value, here -5.
        EXPECT_EQ(pool().getTime(), std::min<std::int64_t>(c.secondsLeft, 0));
    }
}

TEST_F(TimeDiscountTest, TopButtonEightFollowsLevelAndReviewMode) {
    struct Case {
        const char* name;
        std::int64_t level;
        bool review;
        bool withState;
        bool shown;
    };
    // The button needs level 60 and no review mode; it does not need a state. The red point goes
    // the other way: it is announced whenever a state is held, even while the button is hidden, as
    // at level 59.
    const Case cases[] = {
        {"level 59", 59, false, false, false},
        {"level 59 with a state", 59, false, true, false},
        {"level 60 before a state", 60, false, false, true},
        {"review mode", 80, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pool().reset();
        // Drops the signals of the case before, which could otherwise answer for this one.
        forgetSignals();
        PlayerData::get().level = c.level;
        Config::get().IOSTISHEN = c.review;
        if (c.withState) {
            push(PktType::S2C_GetTimeLimitPreferentialData, state(100));
        }
        pool().showRedPoint();
        EXPECT_EQ(topButton(TimeDiscountData::kTopButton), c.shown);
        EXPECT_EQ(red(eUI::UI_TimeDiscountUI).has_value(), c.withState) << "a red point only with a state";
    }
}

TEST_F(TimeDiscountTest, TabMarksAndTheRedPointFollowProgressAndRebates) {
    listenMarks();
    struct Case {
        const char* name;
        std::uint32_t progress;
        std::uint32_t bought;
        std::vector<pkt::TLPRebate> rebates;
        std::uint32_t readProgress;
        bool charge;
        bool rebate;
    };
    // The charge mark on tab 2 needs a progress of at least 100, so 99 is not enough. The rebate
    // mark on tab 3 needs an unclaimed threshold no higher than the bought count: 300 meets 300
    // but not 500, and 299 meets neither.
    const Case cases[] = {
        {"progress above the top is read as 100", 130, 0, {}, 100, true, false},
        {"progress 99", 99, 0, {}, 99, false, false},
        {"a threshold equal to the count", 0, 300, {{300, false}, {500, false}}, 0, false, true},
        {"a threshold above the count", 0, 299, {{300, false}}, 0, false, false},
        {"a claimed threshold", 0, 800, {{300, true}}, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pool().reset();
        marks_.clear();
        push(PktType::S2C_GetTimeLimitPreferentialData, state(100, c.progress, c.bought, c.rebates));
        EXPECT_TRUE(marks_.empty()) << "a new state alone recomputes nothing";
        pool().showRedPoint();
        EXPECT_EQ(pool().getProgress(), c.readProgress);
        EXPECT_EQ(tabMark(2), c.charge);
        EXPECT_EQ(tabMark(3), c.rebate);
        // The red point is on when either tab is marked and is announced as off when neither is.
        EXPECT_EQ(red(eUI::UI_TimeDiscountUI), c.charge || c.rebate);
    }
}

TEST_F(TimeDiscountTest, RepliesPatchTheStateOnlyWhenTheyTook) {
    // Both rebates have the same threshold, to show which one a claim marks.
    push(PktType::S2C_GetTimeLimitPreferentialData, state(100, 60, 0, {{300, false}, {300, false}}));
    push(PktType::S2C_TimeLimitPreferentialBuyProduct,
         pkt::S2C_TimeLimitPreferentialBuyProduct{false, 1, 99, 0});
    EXPECT_FALSE(pool().getGoods(1).second->BuyFlag) << "a refused buy changes nothing";
    EXPECT_FALSE(takePopup());
    push(PktType::S2C_TimeLimitPreferentialBuyProduct,
         pkt::S2C_TimeLimitPreferentialBuyProduct{true, 7, 99, 0});
    // Both replies so far carried a progress of 99, so the held 60 shows that neither the refused
    // buy nor the unknown good got through.
    EXPECT_EQ(pool().getProgress(), 60u) << "a good not in the list is ignored";

    // A granted buy changes three things at once: the good's flag, the progress and the end time,
    // from which the countdown is set to 500.
    push(PktType::S2C_TimeLimitPreferentialBuyProduct,
         pkt::S2C_TimeLimitPreferentialBuyProduct{
             true, 2, 40, static_cast<std::uint32_t>(GlobalFun::getServerTime() + 500)});
    EXPECT_TRUE(pool().getGoods(2).second->BuyFlag);
    EXPECT_EQ(pool().getProgress(), 40u) << "a lower progress replaces the one held";
    EXPECT_EQ(pool().getTime(), 500);
    EXPECT_EQ(takePopup(), (std::vector<RewardEntry>{{4, 40002, 20}}));

    // The reply names only the threshold, so the reward shown has to be looked up by it.
    push(PktType::S2C_GetTimeLimitPreferentialRebateReward,
         pkt::S2C_GetTimeLimitPreferentialRebateReward{true, 300});
    ASSERT_EQ(pool().getRebates().size(), 2u);
    EXPECT_TRUE(pool().getRebates()[0].ReceiveFlag);
    EXPECT_FALSE(pool().getRebates()[1].ReceiveFlag) << "only the first of two equal thresholds";
    EXPECT_EQ(takePopup(), (std::vector<RewardEntry>{{52, 0, 500000}})) << "the rebate table's reward";

    push(PktType::S2C_TimeLimitPreferentialChargeValue, pkt::S2C_TimeLimitPreferentialChargeValue{98});
    pkt::TimeLimitPreferentialCharge next;
    next.ChargeLimit = 198;
    push(PktType::S2C_GetTimeLimitPreferentialChargeReward,
         pkt::S2C_GetTimeLimitPreferentialChargeReward{true, next});
    // The next goal has no reward set, so the 500 can only come from the old one. The popup must
    // take its reward before the new goal replaces it.
    EXPECT_EQ(takePopup(), (std::vector<RewardEntry>{{RewardType::unbind, 0, 500}}))
        << "the goal held before the reply";
    EXPECT_EQ(pool().getProgress(), 0u);
    EXPECT_EQ(pool().getInfoData()->ChargeData.ChargeLimit, 198u);
}

TEST_F(TimeDiscountTest, TheWindowNumbers) {
    struct Price {
        std::uint32_t price;
        std::uint32_t discount;
        std::string shown;
    };
    // The old price is price * 100 / discount: 300 at 50 gives 600, and 30000 at 20 gives 150000,
    // written as 15万. At 100 the price stays as it is.
    for (const Price& c : {Price{300, 50, "600"}, Price{30000, 20, "15万"}, Price{99, 100, "99"}}) {
        EXPECT_EQ(TimeDiscountUI::oldPrice(c.price, c.discount), c.shown) << c.price << " at " << c.discount;
    }
    struct Count {
        std::uint32_t count;
        std::array<std::uint32_t, 5> digits;
    };
    // The first slot holds all the ten-thousands and may pass 9, as 20 does for 200000. The other
    // four hold one digit each, so 3456 becomes 0, 3, 4, 5, 6.
    for (const Count& c :
         {Count{200000, {20, 0, 0, 0, 0}}, Count{3456, {0, 3, 4, 5, 6}}, Count{0, {0, 0, 0, 0, 0}}}) {
        EXPECT_EQ(TimeDiscountUI::buyDigits(c.count), c.digits) << c.count;
    }
}

TEST_F(TimeDiscountTest, TheWindowNeedsAStateAndBuysOnlyWhatThePlayerCanPay) {
    client_->open(eUI::UI_TimeDiscountUI);
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_TimeDiscountUI));
    EXPECT_NE(std::find(tips_.begin(), tips_.end(), TimeDiscountUI::kNotOpen), tips_.end());

    push(PktType::S2C_GetTimeLimitPreferentialData, state(100, 100));
    client_->open(eUI::UI_TimeDiscountUI);
    client_->step();
    ASSERT_TRUE(client_->isOpen(eUI::UI_TimeDiscountUI));
    EXPECT_TRUE(client_->window(eUI::UI_TimeDiscountUI)->bindMisses().empty());
    EXPECT_TRUE(client_->find("//ArmatureNode_btn")->isVisible()) << "full progress glows";
    EXPECT_TRUE(client_->find("//Image_tips2")->isVisible());
    EXPECT_EQ(client_->text("//Panel_goods1/Panel_old/Text_old"), "200");
    clearCover();

    // Good 1 costs 100 against 50 held, good 2 costs 300 against 1000, so the two taps go down
    // different paths.
    PlayerData::get().MoneyBag[RewardType::unbind] = 50;
    PlayerData::get().MoneyBag[RewardType::liquan] = 1000;
    const std::size_t tipsBefore = tips_.size();
    ASSERT_TRUE(client_->tap("//Panel_goods1/Button_buy"));
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonUIMsgBox)) << "too few coupons: a tip, no purchase";
    EXPECT_GT(tips_.size(), tipsBefore);
    clearCover();
    ASSERT_TRUE(client_->tap("//Panel_goods2/Button_buy"));
    EXPECT_TRUE(client_->isOpen(eUI::UI_CommonUIMsgBox)) << "full progress asks first";
    EXPECT_EQ(client_->sentCount(PktType::C2S_TimeLimitPreferentialBuyProduct), 0u);
    // The box is closed and the cover cleared so that the next tap on the same button starts from
    // the bare window.
    client_->close(eUI::UI_CommonUIMsgBox);
    clearCover();
    // With nothing left the same good no longer leads to the question, and the shortage window
    // opens instead of the tip that good 1 gives.
    PlayerData::get().MoneyBag[RewardType::liquan] = 0;
    ASSERT_TRUE(client_->tap("//Panel_goods2/Button_buy"));
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough)) << "too few diamonds";
    EXPECT_EQ(client_->sentCount(PktType::C2S_TimeLimitPreferentialBuyProduct), 0u);
}

}  // namespace
}  // namespace rechargetest
