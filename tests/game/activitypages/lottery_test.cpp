// The monster treasure lottery: the jackpot roll, the countdown and the top prize's slots, and the road over
// the devserver: the event opens its page, two quick taps send one draw, a second draw after the lock.

#include "game/activitypages/ActivityPagesFixture.h"

#include "app/public/BeastTreasurePacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/activity/HSJBMainUI.h"

namespace {

// Frames until the shown value reaches the target, rolling as the page does.
int framesToTarget(std::int64_t shown, std::int64_t target) {
    // The step is taken once from the starting distance and then kept. Worked out anew each frame,
    // it would shrink as the distance shrinks and the frame counts below would not hold.
    const std::int64_t step = HSJBRules::rollStep(shown, target);
    int frames = 0;
    // The limit ends the loop when a step is zero or leads away from the target. The count is then
    // 1000, which matches no case, so the test fails instead of hanging.
    while (shown != target && frames < 1000) {
        shown = HSJBRules::rollOnce(shown, target, step);
        ++frames;
    }
    return frames;
}

TEST(LotteryRules, TheJackpotRollsAFortiethAFrameAndStopsAtTheTarget) {
    struct Case {
        std::int64_t shown;
        std::int64_t target;
        std::int64_t step;
        int frames;
    };
    // A fortieth of the distance is brought to a whole step: 100 / 40 = 2.5 becomes 3, -2.5
    // becomes -2, and -0.5 and 0.025 become -1 and 1, so a nonzero distance still moves. From 1000
    // to 1100, 33 steps of 3 reach 1099 and the 34th is cut short at the target.
    const Case cases[] = {{1000, 1100, 3, 34},
                          {1000, 980, -1, 20},
                          {1000, 900, -2, 50},
                          {1000, 1000, 0, 0},
                          {1000, 1001, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(HSJBRules::rollStep(c.shown, c.target), c.step) << c.shown << " to " << c.target;
        EXPECT_EQ(framesToTarget(c.shown, c.target), c.frames) << c.shown << " to " << c.target;
    }
    // 1099 + 3 would be 1102. Without the clamp the shown value would pass the target and the roll
    // would not end on it.
    EXPECT_EQ(HSJBRules::rollOnce(1099, 1100, 3), 1100) << "clamped at the target";
}

// 90061 is 86400 + 3600 + 60 + 1, one of each unit. Units that are zero are left out, so a full
// day shows the day alone and zero seconds give an empty text.
TEST(LotteryRules, CountdownAndTopPrizeSlots) {
    EXPECT_EQ(HSJBRules::countdown(90061), "活动倒计时:1天1时1分1秒");
    EXPECT_EQ(HSJBRules::countdown(86400), "活动倒计时:1天");
    EXPECT_EQ(HSJBRules::countdown(0), "");
    // Five digits and the currency sign fill all six slots. The slots lie 25 apart from 15 on,
    // with the last moved 5 further to 145, and the panel is 25 per slot plus 15, so 6 * 25 + 15 =
    // 165.
    const HSJBRules::TopPrizeLayout six = HSJBRules::topPrizeLayout(28888);
    EXPECT_EQ(six.characters, (std::vector<std::string>{"2", "8", "8", "8", "8", "钻"}));
    EXPECT_EQ(six.heightLabels, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FLOAT_EQ(six.panelWidth, 165);
    EXPECT_EQ(six.x, (std::vector<float>{15, 40, 65, 90, 115, 145}));
    // Two characters are centred among the six heights: (6 - 2) / 2 = 2 are skipped, which leaves
    // 3 and 4. The width is 2 * 25 + 15 = 65.
    const HSJBRules::TopPrizeLayout two = HSJBRules::topPrizeLayout(7);
    EXPECT_EQ(two.heightLabels, (std::vector<int>{3, 4}));
    EXPECT_FLOAT_EQ(two.panelWidth, 65);
}

class LotteryRoadTest : public ActivityPagesTest {};

TEST_F(LotteryRoadTest, TwoDrawsWithTheLockBetweenThem) {
    login();
    // Both replies are awaited because the lines below need both: the state is dereferenced and
    // the task mark depends on the task list.
    ASSERT_TRUE(waitFor([] { return HSJBData::get().state.has_value() && !HSJBData::get().tasks.empty(); }));
    EXPECT_TRUE(isActivityPageRegistered(ActivityType::MonsterTreasure));
    EXPECT_NE(ActivityDataPool::get().findEntry(toInt(ActivityType::MonsterTreasure)), nullptr);
    const HSJBState& state = *HSJBData::get().state;
    EXPECT_EQ(state.curreward, 1000) << "the first jackpot shows at once";
    EXPECT_EQ(state.biggestreward, 28888);

    auto lottery = page<HSJBMainUI>(ActivityType::MonsterTreasure);
    ASSERT_TRUE(lottery);
    // A draw costs ten keys, so 9 is just too few and 25 pays for two draws with 5 left, the
    // amount checked at the end.
    setMoney(MoneyType::baokukey, 9);
    lottery->updateInformation();
    EXPECT_EQ(lottery->costLabel()->getTextColor(), (engine::Color4B{255, 0, 0, 255}))
        << "nine keys are too few";
    EXPECT_TRUE(lottery->taskMark()->isVisible()) << "task 10 is claimable";
    setMoney(MoneyType::baokukey, 25);
    lottery->updateInformation();
    EXPECT_EQ(lottery->costLabel()->getTextColor(), (engine::Color4B{255, 255, 255, 255}));

    // No frame runs between the two calls, so the second one meets the lock set by the first. One
    // request at the server shows that the lock works in the page and does not rely on the server
    // refusing.
    lottery->draw();
    lottery->draw();
    ASSERT_TRUE(answered(PktType::CS_TianLongXianBaoChouJiang, 1));
    EXPECT_EQ(received(PktType::CS_TianLongXianBaoChouJiang), 1u) << "the second tap fell in the lock";
    EXPECT_EQ(lastTip(), "Vashtor，本次抽奖您没有获得奖励，再接再厉！");
    EXPECT_FALSE(lottery->drawButton()->isTouchEnabled());

    // The lock runs down with the frames, so the test must let time pass before the second draw
    // can be sent.
    ASSERT_TRUE(client.runUntil([&] { return lottery->drawLock() <= 0; }, 3));
    EXPECT_TRUE(lottery->drawButton()->isTouchEnabled());
    lottery->draw();
    ASSERT_TRUE(answered(PktType::CS_TianLongXianBaoChouJiang, 2));
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{51, 0, 88}}));
    ASSERT_TRUE(waitFor([] { return PlayerData::get().getBaoKuKey() == 5; })) << "ten keys a draw";
    // Each draw adds 100 to the jackpot and the second one pays out 88: 1000 + 100 + 100 - 88 =
    // 1112.
    ASSERT_TRUE(waitFor([&] { return HSJBData::get().state->maxcurreward == 1000 + 100 + 100 - 88; }))
        << "the jackpot is asked again after a draw";
}

// The page is opened while the event still runs and the closing message comes afterwards. The draw
// is then refused with a tip on the client, without a request.
TEST_F(LotteryRoadTest, AClosedEventRefusesTheDrawAndLeavesTheList) {
    login();
    // The state has to be there before the closing message is pushed, since its reward is read
    // through the optional further down.
    ASSERT_TRUE(waitFor([] { return HSJBData::get().state.has_value(); }));
    auto lottery = page<HSJBMainUI>(ActivityType::MonsterTreasure);
    ASSERT_TRUE(lottery);
    server.push(packetId(PktType::SC_TianLongXianBaoMain), pkt::SC_TianLongXianBaoMain{0, 0, 0});
    ASSERT_TRUE(waitFor([] { return HSJBData::get().ended; }));
    EXPECT_EQ(ActivityDataPool::get().findEntry(toInt(ActivityType::MonsterTreasure)), nullptr);
    EXPECT_EQ(HSJBData::get().state->curreward, 0);
    lottery->draw();
    EXPECT_EQ(lastTip(), "活动已结束！");
    EXPECT_EQ(received(PktType::CS_TianLongXianBaoChouJiang), 0u);
}

}  // namespace
