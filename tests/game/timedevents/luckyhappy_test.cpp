// The lucky carnival: top button 33 and the refresh from the state, the egg window's prices, attempts and
// countdown, single and all hits with their money checks, refusals, the special look at full luck and the
// lucky-prize window's title, slots and lights.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/public/CommonPacketCarnival.h"
#include "app/public/LuckyCarnivalPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/luckyHappy/LuckyHappyDataPool.h"
#include "app/ui/luckyHappy/LuckyHappyMainUI.h"
#include "app/ui/luckyHappy/LuckyHappyMsg.h"
#include "app/ui/luckyHappy/LuckyHappyWindowIds.h"
#include "app/ui/luckyHappy/LuckyRewardUI.h"

#include <vector>

namespace timedevents {
namespace {

// Period 1 of the sample table: 20 coupons an egg, full luck at 100, lucky prize 40495.
constexpr std::uint32_t kLuckyPrize = 40495;

// Drives the carnival's egg window through a test client: a state packet goes in, eggs are hit, a
// reply is pushed, and the window, the pool and the sent packets are checked. Tests begin with
// openWith on a record built by state(), except the one that opens the prize window directly. A
// hit's packet leaves only after the knock, so a test runs the client before it reads hitSent or
// pushes the reply. The blocked flag links the steps: a hit sets it, and a refusal, a delay after
// a single prize or the closing of the prize window clears it.
class LuckyHappyTest : public TimedEventsTest {
  protected:
    void SetUp() override {
        // The base set-up goes first because client_ is used on the very next line.
        TimedEventsTest::SetUp();
        client_->step();
        // 1000 coupons cover a full set at 4 x 20 = 80, so tests that are not about money pass the
        // money check. Tests about prices or short money overwrite this balance.
        PlayerData::get().MoneyBag[RewardType::unbind] = 1000;
    }
    // Eggs broken where `broken` says, each with prize 40003 x 8.
    static pkt::SC_LuckyCarnivalMainRet state(std::vector<int> broken = {0, 0, 0, 0}, std::uint32_t luck = 0,
                                              std::uint32_t countDown = 3600, std::uint8_t open = 1) {
        pkt::SC_LuckyCarnivalMainRet record{};
        record.OpenFlag = open;
        record.CountDown = countDown;
        record.Defineid = 1;
        record.LuckValue = luck;
        // Eggs are numbered from 1, hence i + 1. For {1, 0, 0, 0} egg 1 gets flag 1 and the prize
        // 4, 40003, 8, while eggs 2 to 4 get flag 0 and a zero prize. The list length decides how
        // many eggs the record holds.
        for (std::size_t i = 0; i < broken.size(); ++i) {
            record.state.push_back({static_cast<std::uint8_t>(i + 1), static_cast<std::uint8_t>(broken[i]),
                                    broken[i] != 0 ? 4u : 0u, broken[i] != 0 ? 40003u : 0u,
                                    broken[i] != 0 ? 8u : 0u});
        }
        return record;
    }
    // Opens the window first and pushes the record afterwards, so what a test reads has come
    // through the window's handling of the state packet. Callers check the returned pointer before
    // they use it.
    std::shared_ptr<LuckyHappyMainUI> openWith(const pkt::SC_LuckyCarnivalMainRet& record) {
        client_->open(eUI::UI_LUCKYHAPPY_MAINUI);
        client_->step();
        push(PktType::SC_LuckyCarnivalMainRet, record);
        clearCover();
        client_->runFor(1);
        return client_->window<LuckyHappyMainUI>(eUI::UI_LUCKYHAPPY_MAINUI);
    }
    // Gives the latest start packet, or an empty optional if none went out. A test with two hits
    // has to call it again after the second one.
    std::optional<pkt::CS_LuckyCarnivalStart> hitSent() {
        return client_->lastSent<pkt::CS_LuckyCarnivalStart>(PktType::CS_LuckyCarnivalStart);
    }
};

TEST_F(LuckyHappyTest, TheStateShowsOrHidesTheButtonAndRefreshesOnlyWhileOpen) {
    const auto window = openWith(state({1, 0, 0, 0}));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(topButton(LuckyHappyDataPool::kTopButton), true);
    EXPECT_EQ(window->allHitPrice(), "60");
    // Four broken eggs would change the price if the window took this record, so the unchanged 60
    // (three eggs at 20) shows that OpenFlag 0 stops the refresh.
    push(PktType::SC_LuckyCarnivalMainRet, state({1, 1, 1, 1}, 0, 3600, 0));
    EXPECT_EQ(topButton(LuckyHappyDataPool::kTopButton), false);
    EXPECT_EQ(window->allHitPrice(), "60") << "a closed event leaves the window as it was";
    EXPECT_EQ(LuckyHappyDataPool::get().getBaseInfo().OpenFlag, 0) << "but the pool keeps the state";
}

TEST_F(LuckyHappyTest, PricesAttemptsAndTheCountdownReadTheState) {
    // The price is 20 for each unbroken egg: 4 x 20 = 80, then 1 x 20 = 20. Attempts are the
    // balance divided by 20 and rounded down: 1000 / 20 = 50, and 59 / 20 = 2 with 19 left over.
    // They do not depend on the eggs left, since the second row has one egg but shows 2.
    const struct {
        std::vector<int> broken;
        double balance;
        const char* price;
        const char* attempts;
    } cases[] = {
        {{0, 0, 0, 0}, 1000, "80", "剩余次数：50"},
        {{1, 1, 1, 0}, 59, "20", "剩余次数：2"},
    };
    for (const auto& c : cases) {
        // Set before openWith, so the attempts text is built from this row's balance.
        PlayerData::get().MoneyBag[RewardType::unbind] = c.balance;
        const auto window = openWith(state(c.broken));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->allHitPrice(), c.price);
        EXPECT_EQ(window->attemptsText(), c.attempts);
        // Closing and stepping lets the next row begin with a newly opened window instead of one
        // that still shows this row.
        client_->close(eUI::UI_LUCKYHAPPY_MAINUI);
        client_->step();
    }
    // Four days are 96 hours and 61 seconds are 1 minute 1 second.
    EXPECT_EQ(LuckyHappyMainUI::getCDString(4 * kDay + 61), "96:01:01") << "hours do not wrap";
    const auto still = openWith(state({0, 0, 0, 0}, 0, 0));
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->timer(), 0) << "a countdown of 0 arms nothing";
    EXPECT_EQ(still->countDownText(), "00:00:00") << "the layout's text stays";
}

TEST_F(LuckyHappyTest, ShortMoneyOpensTheNotEnoughWindowAndSendsNothing) {
    // 50 coupons would pay for two eggs but not for the set at 80. The all-hit is refused as a
    // whole, not cut down to what the balance covers.
    PlayerData::get().MoneyBag[RewardType::unbind] = 50;
    const auto window = openWith(state());
    ASSERT_NE(window, nullptr);
    window->hitAllEggs();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough)) << "50 is short of four eggs";
    // Closed here so that the next isOpen check speaks for hitEgg alone.
    client_->close(eUI::UI_ShopGoldNotEnough);
    // One coupon below the price of a single egg.
    PlayerData::get().MoneyBag[RewardType::unbind] = 19;
    window->hitEgg(2);
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    // Runs longer than the second in which other tests see a hit go out, so a packet sent late
    // would still be counted.
    client_->runFor(2);
    EXPECT_EQ(client_->sentCount(PktType::CS_LuckyCarnivalStart), 0u);
    EXPECT_FALSE(window->blocked());
}

TEST_F(LuckyHappyTest, AHitIsSentAfterTheKnockAndARefusalOnlyUnblocks) {
    const auto window = openWith(state());
    ASSERT_NE(window, nullptr);
    // Goes through the layout's touch handling, where other tests call hitEgg directly. That
    // matters for the blocker checked below, which works on touches.
    ASSERT_TRUE(client_->tap("//Img_egg3//Img_tips"));
    EXPECT_TRUE(window->blocked());
    EXPECT_EQ(client_->sentCount(PktType::CS_LuckyCarnivalStart), 0u) << "not before the knock ends";
    client_->runFor(1);
    auto hit = hitSent();
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->number, 3);
    EXPECT_EQ(hit->money, 20u);
    // The tap's own result is left unchecked; the unchanged packet count is what shows that no
    // second hit began.
    client_->tap("//Img_egg1//Img_tips");
    client_->runFor(1);
    EXPECT_EQ(client_->sentCount(PktType::CS_LuckyCarnivalStart), 1u) << "the blocker takes the touch";
    // The fields run: egg number, result, reward type, item id, count, luck. Result 0 is a refusal
    // and 1 a broken egg, so here egg 3 stays whole and the window only becomes usable again.
    push(PktType::SC_LuckyCarnivalReward, pkt::SC_LuckyCarnivalReward{3, 0, 0, 0, 0, 0});
    EXPECT_FALSE(window->blocked());
    EXPECT_FALSE(window->eggBroken(3));

    // Both kinds of hit share one packet. Since eggs count from 1, number 0 is free to mean the
    // whole set, and money stays at 20 although the set costs 80.
    window->hitAllEggs();
    client_->runFor(1);
    hit = hitSent();
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->number, 0) << "every unbroken egg";
    EXPECT_EQ(hit->money, 20u) << "the price of one egg";
}

TEST_F(LuckyHappyTest, TheHitThatFillsTheLuckTurnsTheOtherEggsSpecialAndALuckyPrizeGetsItsWindow) {
    // Luck starts one below the full 100, so the next reply is the one that crosses the limit.
    const auto window = openWith(state({0, 0, 0, 0}, 99));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->eggSpecial(2));
    window->hitEgg(1);
    client_->runFor(1);
    push(PktType::SC_LuckyCarnivalReward, pkt::SC_LuckyCarnivalReward{1, 1, 4, kLuckyPrize, 2, 100});
    EXPECT_FALSE(window->eggSpecial(2)) << "not before the break effect ends";
    // The reply's results show up only once the break effect is over, and 0.7 s is enough for
    // that. Checks on luck, prize and special eggs must come after this run.
    client_->runFor(0.7);
    EXPECT_TRUE(window->lucky());
    EXPECT_EQ(window->luckText(), "幸运值:100/100");
    EXPECT_TRUE(window->prizeShown(1));
    EXPECT_FALSE(window->eggSpecial(1)) << "a broken egg stays plain";
    for (int egg = 2; egg <= 4; ++egg) {
        EXPECT_TRUE(window->eggSpecial(egg)) << egg;
    }
    // A lone prize sits in slot 2. No slot is lit even though the prize is the lucky one; compare
    // the all-hit test, where the lucky prize among three lights its slot.
    const auto prize = client_->window<LuckyRewardUI>(eUI::UI_LUCKYHAPPY_REWARDUI);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->title(), LuckyRewardUI::kLuckyTitle);
    EXPECT_EQ(prize->shownSlots(), (std::vector<int>{2}));
    EXPECT_TRUE(prize->litSlots().empty());
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonAwardTips));
    EXPECT_TRUE(window->blocked());
    client_->runFor(1.6);
    EXPECT_FALSE(window->blocked()) << "1.5 s after the prize";

    // Luck is still 100 here, yet 40005 goes to the common popup: the item decides which window
    // opens, not the luck.
    window->hitEgg(2);
    client_->runFor(1);
    push(PktType::SC_LuckyCarnivalReward, pkt::SC_LuckyCarnivalReward{2, 1, 4, 40005, 400, 100});
    client_->runFor(0.7);
    EXPECT_EQ(takePopup(), (std::vector<RewardEntry>{{4, 40005, 400}}))
        << "any other prize: the common popup";
}

TEST_F(LuckyHappyTest, TheFourthBrokenEggAsksForTheNextSet) {
    const auto window = openWith(state({1, 1, 1, 0}));
    ASSERT_NE(window, nullptr);
    // Taken as a baseline because opening the window may already have asked for the state.
    const std::size_t asked = client_->sentCount(PktType::CS_LuckyCarnivalMain);
    window->hitEgg(4);
    client_->runFor(1);
    push(PktType::SC_LuckyCarnivalReward, pkt::SC_LuckyCarnivalReward{4, 1, 4, 40005, 400, 10});
    // The repeat arrives before any time has passed, while the first reply is still being played
    // out.
    push(PktType::SC_LuckyCarnivalReward, pkt::SC_LuckyCarnivalReward{4, 1, 4, 40005, 400, 10});
    // Long enough for the break effect (under 0.7 s) and the 1.5 s delay that follows a prize.
    client_->runFor(2.5);
    EXPECT_EQ(client_->sentCount(PktType::CS_LuckyCarnivalMain), asked + 1) << "once, the repeat is ignored";
}

TEST_F(LuckyHappyTest, AllHitsFillTheEggsInOrderAndTheirWindowLightsTheLuckyOnes) {
    // Two prizes take slots 2 and 3, three take slots 1 to 3. The lit list holds slot numbers from
    // 1: the lucky prize is second of three, so slot 2 lights up and the title changes.
    const struct {
        std::vector<pkt::OneReward> goods;
        const char* title;
        std::vector<int> slots;
        std::vector<int> lit;
    } cases[] = {
        {{{4, 40003, 8}, {4, 40005, 400}}, LuckyRewardUI::kPlainTitle, {2, 3}, {}},
        {{{4, 40003, 8}, {4, kLuckyPrize, 2}, {4, 40005, 400}}, LuckyRewardUI::kLuckyTitle, {1, 2, 3}, {2}},
    };
    for (const auto& c : cases) {
        // Leaves as many eggs whole as there are goods: two goods give {0, 0, 1, 1}. The prizes
        // then belong to eggs 1 and 2, and the reply completes the set.
        std::vector<int> broken(4, 1);
        for (std::size_t i = 0; i < c.goods.size(); ++i) {
            broken[i] = 0;
        }
        const auto window = openWith(state(broken));
        ASSERT_NE(window, nullptr);
        window->hitAllEggs();
        client_->runFor(1);
        push(PktType::SC_Lucky_AllRewards, pkt::SC_Lucky_AllRewards{1, c.goods, 40});
        client_->runFor(1);
        for (std::size_t i = 0; i < c.goods.size(); ++i) {
            EXPECT_TRUE(window->prizeShown(static_cast<int>(i) + 1)) << i;
        }
        const auto prize = client_->window<LuckyRewardUI>(eUI::UI_LUCKYHAPPY_REWARDUI);
        ASSERT_NE(prize, nullptr);
        EXPECT_EQ(prize->title(), c.title);
        EXPECT_EQ(prize->shownSlots(), c.slots);
        EXPECT_EQ(prize->litSlots(), c.lit);
        EXPECT_TRUE(window->blocked()) << "until the prize window closes";
        // Counted while the prize window is still open, so the one extra request can only come
        // from closing it. After a single hit a timer lifts the block instead.
        const std::size_t asked = client_->sentCount(PktType::CS_LuckyCarnivalMain);
        ASSERT_TRUE(client_->tap("//Panel_Root"));
        client_->step();
        EXPECT_FALSE(client_->isOpen(eUI::UI_LUCKYHAPPY_REWARDUI));
        EXPECT_FALSE(window->blocked());
        EXPECT_EQ(client_->sentCount(PktType::CS_LuckyCarnivalMain), asked + 1);
        clearCover();
        client_->close(eUI::UI_LUCKYHAPPY_MAINUI);
        client_->step();
    }
}

TEST_F(LuckyHappyTest, TheLuckyPrizeWindowShowsFourOfMore) {
    // Six prizes meet four slots. Lucky positions count from 1, so position 5 lies just past the
    // last slot and lights nothing.
    std::vector<RewardEntry> six(6, RewardEntry{4, 40003, 1});
    client_->open(eUI::UI_LUCKYHAPPY_REWARDUI,
                  LuckyRewardUI::Args{.rewards = six, .luckyPositions = std::vector<int>{5}});
    const auto prize = client_->window<LuckyRewardUI>(eUI::UI_LUCKYHAPPY_REWARDUI);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->shownSlots(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(prize->litSlots().empty()) << "the fifth is kept but not shown";
}

TEST_F(LuckyHappyTest, WithNoUnbrokenEggTheAllHitDoesNothing) {
    // The balance is still 1000, so a missing packet here cannot be blamed on the money check.
    const auto window = openWith(state({1, 1, 1, 1}));
    ASSERT_NE(window, nullptr);
    window->hitAllEggs();
    client_->runFor(1);
    EXPECT_EQ(client_->sentCount(PktType::CS_LuckyCarnivalStart), 0u);
    EXPECT_FALSE(window->blocked());
}

}  // namespace
}  // namespace timedevents
