// The glaze-ball wheel: which draw a swipe buys, the turn to a slot, the slot glow, the guards before a
// draw, the rewards of a ten draw that hits one slot twice (played out or skipped), a refused draw and the
// end of the event.

#include "game/timedevents/glazeball_fixture.h"
#include "game/timedevents/widget_checks.h"

#include "app/public/GlazeBallPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/wubao/ActivityGlazeBallUI.h"
#include "app/ui/wubao/WubaoWindowIds.h"

#include "engine/ui/TouchInput.h"

#include <initializer_list>

namespace timedevents {
namespace {

using Wheel = ActivityGlazeBallUI;

// Checks the wheel in two layers: its static rules for swipes, turns and glow with plain values,
// then the open window through GlazeBallWindowTest. There a swipe that passes the guards sends the
// draw request and blocks the wheel, the reply starts the play-out, and the popup with the rewards
// ends it and releases the wheel. The slots and the chest flag live in the shared pool and outlast
// a round, so tests that loop must reset both before the next swipe.
TEST(GlazeBallSwipe, TheSwipeBuysByItsLengthAndTurn) {
    struct Case {
        engine::Vec2 from;
        engine::Vec2 to;
        int draw;
    };
    // The turn is judged round a centre at height 480. From a point right of it, moving up turns
    // counterclockwise and buys one draw, moving down turns clockwise and buys ten. In the last
    // case the swipe runs from above the centre to its left, again counterclockwise. A result of 0
    // means no draw.
    const Case cases[] = {
        {{500, 480}, {500, 510}, 0},   // 30 points: too short
        {{500, 480}, {500, 511}, 1},   // 31 points, turning left round the centre
        {{500, 480}, {500, 380}, 10},  // turning right
        {{100, 480}, {540, 480}, 10},  // straight through the centre: 0 counts as clockwise
        {{320, 800}, {100, 480}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Wheel::swipeDraw(c.from, c.to), c.draw)
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    }
}

TEST(GlazeBallSwipe, ASingleDrawTurnsBackTwiceAndATenDrawTurnsOnAtLeastHalfAWheel) {
    struct Case {
        float rotation;
        int direction;
        float angle;
        double seconds;
    };
    // Counterclockwise the angle is two full turns less the size of the rotation, so 90 and -90
    // both give -(720 - 90) = -630. Clockwise a rotation below 180 gains a full turn, 90 + 360 =
    // 450, and takes the longer time; from 180 on it is used as it stands and takes 0.7 seconds.
    const Case cases[] = {
        {90, Wheel::kCounterClockwise, -630, 1.5}, {-90, Wheel::kCounterClockwise, -630, 1.5},
        {0, Wheel::kCounterClockwise, -720, 1.5},  {90, Wheel::kClockwise, 450, 1.5},
        {180, Wheel::kClockwise, 180, 0.7},        {315, Wheel::kClockwise, 315, 0.7},
    };
    for (const Case& c : cases) {
        const auto [angle, seconds] = Wheel::turnFor(c.rotation, c.direction);
        EXPECT_FLOAT_EQ(angle, c.angle) << c.rotation << " " << c.direction;
        EXPECT_DOUBLE_EQ(seconds, c.seconds) << c.rotation << " " << c.direction;
    }
}

TEST(GlazeBallSwipe, TheGlowFollowsTheQuality) {
    // Only qualities 3, 6 and 4 have a glow of their own here; the others tried, the unlisted 9
    // among them, fall back to movement 0.
    const std::pair<int, int> cases[] = {{5, 0}, {7, 0}, {3, 1}, {6, 2}, {4, 3}, {2, 0}, {1, 0}, {9, 0}};
    for (const auto& [quality, movement] : cases) {
        EXPECT_EQ(Wheel::glowMovement(quality), movement) << "quality " << quality;
    }
}

class GlazeBallWindowTest : public GlazeBallTest {
  protected:
    // The window is opened before the wheel reply is pushed, so it has to take its slots from the
    // reply while open. 5000 coupons cover a ten draw at 1000. A failed ASSERT here keeps the test
    // body from running with a null window_.
    void SetUp() override {
        GlazeBallTest::SetUp();
        PlayerData::get().MoneyBag[RewardType::unbind] = 5000;
        client_->open(eUI::UI_ActivityGlazeBall);
        push(PktType::SC_BallMian, wheel());
        clearCover();
        window_ = client_->window<Wheel>(eUI::UI_ActivityGlazeBall);
        ASSERT_NE(window_, nullptr);
    }
    // A clockwise swipe over the right half of the wheel.
    void swipeTen() { window_->swipe({500, 480}, {500, 380}); }
    // As long as the ten draw's swipe but upwards, so only the turn differs.
    void swipeOne() { window_->swipe({500, 480}, {500, 580}); }
    bool blocked() { return shown("//Panel_touch"); }
    bool shown(std::string_view path) { return timedevents::shown(*client_, path); }

    // The first three hits land on slots 3, 5 and 3 again; the seven others alternate between
    // slots 1 and 2. No refill count occurs twice, so the counts alone tell which refill was paid
    // and in what order.
    pkt::SC_WuBaoChouJiang tenHittingSlotThreeTwice() {
        pkt::SC_WuBaoChouJiang reply{};
        reply.rewardlist = {hit(3, 300), hit(5, 500), hit(3, 301)};
        for (std::uint32_t i = 0; i < 7; ++i) {
            reply.rewardlist.push_back(hit(static_cast<std::uint8_t>(i % 2 == 0 ? 1 : 2), 900 + i));
        }
        return reply;
    }
    static std::vector<std::int64_t> counts(const std::vector<RewardEntry>& rewards) {
        std::vector<std::int64_t> out;
        for (const RewardEntry& reward : rewards) {
            out.push_back(reward.count);
        }
        return out;
    }

    std::shared_ptr<Wheel> window_;
};

TEST_F(GlazeBallWindowTest, TheWheelShowsTheSlotsAndThePrices) {
    EXPECT_EQ(client_->text("//Panel_item3/Text_num"), "x3");
    EXPECT_EQ(client_->text("//Text_gold"), "100");
    EXPECT_EQ(client_->text("//Text_gold_2"), "1000");
    EXPECT_EQ(client_->text("//paiming_v"), Wheel::kNotRanked);
    // rfind from position 0 tests for the prefix only, as the time behind it depends on the clock.
    EXPECT_EQ(client_->text("//Text_daoji_time").rfind("活动结束倒计时：", 0), 0u);
}

TEST_F(GlazeBallWindowTest, AShortSwipeAPendingChestOrTooFewCouponsBuyNothing) {
    const std::size_t sent = client_->sentCount(PktType::CS_WuBaoChouJiang);
    window_->swipe({500, 480}, {500, 510});
    EXPECT_EQ(client_->sentCount(PktType::CS_WuBaoChouJiang), sent);

    // Coupons are plentiful at this point, so only the waiting chest can hold the draw back.
    ActivityGlazeBallDataPool::get().setJiHuoState(1);
    swipeTen();
    EXPECT_EQ(client_->sentCount(PktType::CS_WuBaoChouJiang), sent);
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), Wheel::kChestWaiting);
    ActivityGlazeBallDataPool::get().setJiHuoState(0);

    // One coupon short of the ten draw's 1000 but enough for a single draw at 100. The declined
    // swipe must leave the wheel unblocked, or the single draw after it could not be made.
    PlayerData::get().MoneyBag[RewardType::unbind] = 999;
    swipeTen();
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_EQ(client_->sentCount(PktType::CS_WuBaoChouJiang), sent);
    EXPECT_FALSE(blocked());
    client_->close(eUI::UI_ShopGoldNotEnough);
    swipeOne();
    EXPECT_EQ(client_->sentCount(PktType::CS_WuBaoChouJiang), sent + 1) << "999 pays one draw";
    EXPECT_EQ(client_->lastSent<pkt::CS_WuBaoChouJiang>(PktType::CS_WuBaoChouJiang)->etype, 1);
    EXPECT_TRUE(blocked());
    EXPECT_EQ(Wheel::lastDirection(), Wheel::kCounterClockwise);
}

TEST_F(GlazeBallWindowTest, ATenDrawHittingASlotTwicePaysWhatItHeldThenItsFirstRefill) {
    swipeTen();
    ASSERT_EQ(client_->lastSent<pkt::CS_WuBaoChouJiang>(PktType::CS_WuBaoChouJiang)->etype, 10);
    push(PktType::SC_WuBaoChouJiang, tenHittingSlotThreeTwice());
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(shown("//Button_tiao"));
    ASSERT_TRUE(client_->runUntil([&] { return client_->isOpen(eUI::UI_CommonAwardTips); }, 60));
    const auto popup = takePopup();
    ASSERT_TRUE(popup.has_value());
    // Each hit pays what the slot holds at that moment, then refills it. Slot 3 pays 3, takes 300,
    // pays 300 on its second hit and keeps 301. Slots 1 and 2 pay 1 and 2, then their own refills
    // 900 to 904; 906 and 905 are left standing on them.
    EXPECT_EQ(counts(*popup), (std::vector<std::int64_t>{3, 5, 300, 1, 2, 900, 901, 902, 903, 904}));
    EXPECT_FALSE(blocked());
    EXPECT_EQ(window_->curShow(), 0);
    EXPECT_EQ(window_->rewardList().at(3).count, 301u);
    EXPECT_EQ(ActivityGlazeBallDataPool::get().getPostList().at(3).count, 301u) << "refills reach the pool";
    EXPECT_EQ(client_->text("//jifen_v"), "1000");
    EXPECT_TRUE(shown("//Image_boxOpen")) << "ten draws arm the chest";
}

TEST_F(GlazeBallWindowTest, ASkipAtAnyPointGivesThePopupTheSameList) {
    // The skip comes before the play-out has moved and at three later moments. Pushing the wheel
    // again restores the slot counts, without which the first hit on slot 3 would pay 301, and
    // clearing the chest flag keeps the chest armed by the previous ten draw from stopping the
    // swipe.
    for (const double after : {0.0, 1.6, 2.0, 4.0}) {
        push(PktType::SC_BallMian, wheel());
        ActivityGlazeBallDataPool::get().setJiHuoState(0);
        swipeTen();
        push(PktType::SC_WuBaoChouJiang, tenHittingSlotThreeTwice());
        client_->runFor(after);
        // Makes sure the play-out is still under way; otherwise the skip would have nothing to cut
        // short and the pass would prove nothing.
        ASSERT_FALSE(client_->isOpen(eUI::UI_CommonAwardTips)) << after;
        window_->skip();
        ASSERT_TRUE(client_->runUntil([&] { return client_->isOpen(eUI::UI_CommonAwardTips); }, 10)) << after;
        const auto popup = takePopup();
        ASSERT_TRUE(popup.has_value());
        EXPECT_EQ(counts(*popup), (std::vector<std::int64_t>{3, 5, 300, 1, 2, 900, 901, 902, 903, 904}))
            << "skipped after " << after << " s";
        EXPECT_EQ(window_->rewardList().at(3).count, 301u);
        EXPECT_FALSE(blocked());
    }
}

TEST_F(GlazeBallWindowTest, ARefusedDrawReleasesTheWheelWithoutAPopup) {
    swipeOne();
    ASSERT_TRUE(blocked());
    // The refusal names slot 2 with a refill of 7. Slot 2 must still hold 2 at the end, so the hit
    // is neither paid nor refilled.
    push(PktType::SC_WuBaoChouJiang, pkt::SC_WuBaoChouJiang{1, {hit(2, 7)}});
    EXPECT_FALSE(blocked());
    // Longer than the 1.5 seconds of a single draw's turn, so a play-out started by mistake would
    // have time to reach its popup.
    client_->runFor(3);
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonAwardTips));
    EXPECT_EQ(window_->rewardList().at(2).count, 2u);
}

TEST_F(GlazeBallWindowTest, HitsOffTheWheelArePassedOverPlayedOrSkipped) {
    for (const bool skipping : {false, true}) {
        push(PktType::SC_BallMian, wheel());
        ActivityGlazeBallDataPool::get().setJiHuoState(0);
        swipeTen();
        // The wheel has slots 1 to 8, so 0 and 9 fall off either end. Only slot 2 pays, giving its
        // 2 and taking 22. Playing and skipping must both pass over the strays without getting
        // stuck.
        push(PktType::SC_WuBaoChouJiang, pkt::SC_WuBaoChouJiang{0, {hit(0, 1), hit(9, 1), hit(2, 22)}});
        if (skipping) {
            window_->skip();
        }
        ASSERT_TRUE(client_->runUntil([&] { return client_->isOpen(eUI::UI_CommonAwardTips); }, 20))
            << skipping;
        const auto popup = takePopup();
        ASSERT_TRUE(popup.has_value());
        EXPECT_EQ(counts(*popup), (std::vector<std::int64_t>{2})) << skipping;
        EXPECT_EQ(window_->rewardList().at(2).count, 22u);
        EXPECT_FALSE(blocked());
    }
}

TEST_F(GlazeBallWindowTest, ASingleDrawPaysTheHitSlot) {
    swipeOne();
    // Slot 6 pays the 6 it held; the 66 of the reply is what it shows afterwards. A single draw
    // offers no skip button.
    push(PktType::SC_WuBaoChouJiang, pkt::SC_WuBaoChouJiang{0, {hit(6, 66)}});
    EXPECT_FALSE(shown("//Button_tiao"));
    ASSERT_TRUE(client_->runUntil([&] { return client_->isOpen(eUI::UI_CommonAwardTips); }, 10));
    const auto popup = takePopup();
    ASSERT_TRUE(popup.has_value());
    EXPECT_EQ(counts(*popup), (std::vector<std::int64_t>{6}));
    EXPECT_EQ(client_->text("//Panel_item6/Text_num"), "x66");
    EXPECT_EQ(ActivityGlazeBallDataPool::get().getCurJifen(), 100u);
}

TEST_F(GlazeBallWindowTest, TheEndClosesTheRankingTheHelpAndTheWheel) {
    // Ranking and help are both open over the wheel when the closing reply arrives, so one event
    // has to take down all three windows.
    ASSERT_TRUE(client_->tap("//Button_rank"));
    client_->open(eUI::UI_HELP);
    client_->step();
    ASSERT_TRUE(client_->isOpen(eUI::UI_ActivityGlazeBallRank));
    push(PktType::SC_BallMian, wheel(0));
    client_->step();
    for (const WindowId id : std::initializer_list<WindowId>{eUI::UI_ActivityGlazeBallRank, eUI::UI_HELP,
                                                             eUI::UI_ActivityGlazeBall}) {
        EXPECT_FALSE(client_->isOpen(id)) << static_cast<int>(id);
    }
}

TEST_F(GlazeBallWindowTest, TheChestOpensOnceAndTheSettlementShowsInTheCountdown) {
    // Exactly one day remaining leaves a shown countdown of 0, hence the settlement text. The
    // window is closed and opened again after this reply, so it is built from the state the pool
    // already holds.
    push(PktType::SC_BallMian, wheel(1, kDay, 0, 1));
    client_->close(eUI::UI_ActivityGlazeBall);
    client_->step();
    client_->open(eUI::UI_ActivityGlazeBall);
    push(PktType::SC_BallMian, wheel(1, kDay, 0, 1));
    clearCover();
    EXPECT_EQ(client_->text("//Text_daoji_time"), Wheel::kSettling);
    ASSERT_TRUE(shown("//Image_boxOpen"));
    // No chest reply is pushed here: the flag drops and the closed box returns on the request
    // alone, so the chest is no longer offered while the answer is pending.
    ASSERT_TRUE(client_->tap("//Image_boxOpen"));
    EXPECT_EQ(client_->sentCount(PktType::CS_OpenWuBaoBaoXiang), 1u);
    EXPECT_FALSE(ActivityGlazeBallDataPool::get().getJiHuoState());
    EXPECT_TRUE(shown("//Image_box"));
}

}  // namespace
}  // namespace timedevents
