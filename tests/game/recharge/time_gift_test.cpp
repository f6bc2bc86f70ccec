/*
 * Tests the beginner gifts, which unlock at set delays after a start time and are claimed in two
 * halves, normal and charge. Each test pushes a state with its start placed in the past, sends
 * claim replies, and reads countdowns, records and popups back. A charge claim first plays a
 * three-digit draw, so its reward appears only after the clock has run on. The countdowns move
 * only once the main scene has been entered.
 */
#include "game/recharge/RechargeFixture.h"

#include "app/global/EVT.h"
#include "app/public/TimeGiftPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/timeGift/TimeGiftDataPool.h"
#include "app/ui/timeGift/TimeGiftLotteryUI.h"
#include "app/ui/timeGift/TimeGiftMainUI.h"
#include "app/ui/timeGift/TimeGiftWindowIds.h"

#include <string>
#include <vector>

namespace rechargetest {
namespace {

class TimeGiftTest : public RechargeTest {
  protected:
    TimeGiftDataPool& pool() { return TimeGiftDataPool::get(); }
    // A state whose start lies that many seconds back.
    void startState(std::int64_t secondsAgo, std::vector<pkt::S2C_BeginnerGiftRecord> records = {}) {
        push(PktType::S2C_BeginnerGiftData,
             pkt::S2C_BeginnerGiftData{static_cast<std::uint32_t>(GlobalFun::getServerTime() - secondsAgo),
                                       std::move(records)});
    }
};

TEST_F(TimeGiftTest, TheLotteryTakesExactlyThreeDigitsAndMultipliesTheChargeRewardByTheirSum) {
    struct Case {
        std::vector<std::uint32_t> numbers;
        std::optional<std::int64_t> sum;
        std::vector<std::string> images;
    };
    // The sum is drawn digit by digit after the X, so 12 needs two images and 0 still needs one.
    // Any other count than three is turned down, and so is 10, which is not a single digit.
    const Case cases[] = {
        {{3, 4, 5}, 12, {"timeGift/X.png", "timeGift/1.png", "timeGift/2.png"}},
        {{9, 9, 9}, 27, {"timeGift/X.png", "timeGift/2.png", "timeGift/7.png"}},
        {{0, 0, 0}, 0, {"timeGift/X.png", "timeGift/0.png"}},
        {{3, 4}, std::nullopt, {}},
        {{1, 2, 3, 4}, std::nullopt, {}},
        {{1, 10, 2}, std::nullopt, {}},
        {{}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.numbers));
        EXPECT_EQ(TimeGiftDataPool::lotterySum(c.numbers), c.sum);
        if (c.sum) {
            EXPECT_EQ(TimeGiftLotteryUI::sumImages(*c.sum), c.images);
        }
    }

    // The whole draw: the window closes by itself and the popup shows gift 2's charge reward times 12.
    startState(1000, {{2, 1, 0, 30}});
    // The second value picks the half, 1 for charge and 0 for normal, and the third is the result,
    // where 0 means granted.
    push(PktType::S2C_BeginnerGiftGetReward, pkt::S2C_BeginnerGiftGetReward{2, 1, 0, {3, 4, 5}});
    ASSERT_TRUE(client_->isOpen(eUI::UI_TimeGiftLotteryUI));
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonAwardTips)) << "the reward waits for the draw's end";
    client_->runFor(8);
    EXPECT_FALSE(client_->isOpen(eUI::UI_TimeGiftLotteryUI));
    const BeginnerGiftRow* row = TimeGiftDataPool::getConfigInfo(2);
    ASSERT_NE(row, nullptr);
    std::vector<RewardEntry> expected;
    // The expected list is built from the table row, so a change to the gift's rewards does not
    // break the test. 12 is 3 + 4 + 5.
    for (const gamedata::RewardEntry& reward : row->ChargeReward) {
        expected.push_back(
            {static_cast<int>(reward.RewardType), static_cast<int>(reward.DefineID), reward.Count * 12});
    }
    EXPECT_EQ(takePopup(), expected);
    EXPECT_EQ(pool().getRecordByID(2)->Charge, 1u);

    // Any other shape shows nothing, though the claim is recorded.
    push(PktType::S2C_BeginnerGiftGetReward, pkt::S2C_BeginnerGiftGetReward{3, 1, 0, {3, 4}});
    client_->runFor(8);
    EXPECT_FALSE(client_->isOpen(eUI::UI_TimeGiftLotteryUI));
    EXPECT_FALSE(takePopup());
    EXPECT_EQ(pool().getRecordByID(3)->Charge, 1u);
}

TEST_F(TimeGiftTest, GiftsUnlockOnTheirDelaysAndKeepTheRedPointWhileAHalfIsUnclaimed) {
    startState(400);
    EXPECT_TRUE(TimeGiftPage::registered());
    EXPECT_LE(pool().getCD(1), 0) << "delay 0 unlocks at once";
    EXPECT_LE(pool().getCD(2), 0) << "delay 300 passed before the state came";
    // Gift 3 unlocks 600 seconds after the start, and 600 - 400 leaves 200.
    EXPECT_EQ(pool().getCD(3), 200);
    EXPECT_EQ(pool().getCD(99), 0) << "a gift the table lacks";
    client_->runFor(3);
    EXPECT_EQ(pool().getCD(3), 200) << "the countdowns run on the timer the entry arms";
    EventManager::sendEvent(EVT::ENTER_MAIN);
    client_->runFor(3);
    EXPECT_EQ(pool().getCD(3), 197);

    struct Case {
        const char* name;
        std::vector<pkt::S2C_BeginnerGiftRecord> records;
        bool red;
    };
    // At 400 seconds only gifts 1 and 2 are unlocked. One open half in either keeps the point on,
    // while gift 3, still locked, does not count.
    const Case cases[] = {
        {"nothing claimed", {}, true},
        {"normal half claimed, charge half not", {{1, 1, 0, 0}, {2, 1, 1, 6}}, true},
        {"both unlocked gifts fully claimed", {{1, 1, 1, 6}, {2, 1, 1, 6}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startState(400, c.records);
        EXPECT_EQ(pool().checkRedPoint(), c.red);
    }
    // A fully claimed gift moves behind the unfinished ones.
    startState(400, {{1, 1, 1, 6}});
    ASSERT_FALSE(pool().getConfigData().empty());
    EXPECT_EQ(pool().getConfigData().front()->DefineID, 2);
    EXPECT_EQ(pool().getConfigData().back()->DefineID, 1);
}

TEST_F(TimeGiftTest, ClaimRepliesRecordTheHalfOnlyWhenGranted) {
    startState(400);
    // The result 5 refuses the claim, so not even an empty record may be created.
    push(PktType::S2C_BeginnerGiftGetReward, pkt::S2C_BeginnerGiftGetReward{1, 0, 5, {}});
    EXPECT_EQ(pool().getRecordByID(1), nullptr) << "a refused claim changes nothing";
    EXPECT_FALSE(takePopup());
    push(PktType::S2C_BeginnerGiftGetReward, pkt::S2C_BeginnerGiftGetReward{1, 0, 0, {}});
    ASSERT_NE(pool().getRecordByID(1), nullptr);
    EXPECT_EQ(pool().getRecordByID(1)->Normal, 1u);
    const auto popup = takePopup();
    ASSERT_TRUE(popup);
    // A normal half is paid at once with no draw, one popup entry for each reward in the table.
    EXPECT_EQ(popup->size(), TimeGiftDataPool::getConfigInfo(1)->NormalReward.size());
}

TEST_F(TimeGiftTest, CountdownTexts) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Units that are zero are left out, so 3600
    // shows hours only and 0 gives an empty text.
    for (const Case& c : {Case{90061, "1天1时1分1秒"}, Case{3600, "1时"}, Case{59, "59秒"}, Case{0, ""}}) {
        EXPECT_EQ(TimeGift::countdownText(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
}  // namespace rechargetest
