// The money tree: its texts and tip as tables; a worship over the devserver pays, counts and starts the
// cooldown; a cooldown that runs out turns the button bright; the accumulated reward blocks worships until it
// is claimed from the dialog; a multiple of three sets no red-mark timer.

#include "game/activitypages/ActivityPagesFixture.h"

#include "devserver/DevServerActivityPagesMore.h"

#include "app/global/helper/TimeFormats.h"
#include "app/ui/activity/Mammon.h"

namespace {

// Builds a record from the time of the last worship, the worships of today, the worships in total
// and the accumulated amount. The reward is not yet claimed unless the last argument says so.
pkt::S2C_GetMammonData tree(std::uint32_t last, std::uint32_t today, std::uint32_t total, std::uint32_t count,
                            bool claimed = false) {
    return pkt::S2C_GetMammonData{last, today, total, {{52, 0, count}}, claimed};
}

TEST(MammonRules, BubbleTextAndTip) {
    // The accumulated reward is due at six worships in total: with 4 made, the bubble asks for 2
    // more. At 6 it invites the claim, and once claimed it is empty.
    EXPECT_EQ(MammonRules::dialogText(tree(0, 0, 0, 0)), "摇钱树，有惊喜哦~");
    EXPECT_EQ(MammonRules::dialogText(tree(1, 1, 4, 1200)), "摇钱树已经累积了1200银币，再迎2次即可领取！");
    EXPECT_EQ(MammonRules::dialogText(tree(1, 0, 6, 1200)), "点摇钱树，有惊喜哦~");
    EXPECT_EQ(MammonRules::dialogText(tree(1, 0, 7, 1200, true)), "");
    struct Case {
        pkt::S2C_GetMammonData record;
        std::int64_t now;
        bool tip;
    };
    // A fixed time instead of the clock lets a case sit exactly on the edge of the cooldown.
    const std::int64_t at = 1'000'000;
    // The cooldown counts as over when exactly the interval has passed. Three worships today
    // switch the tip off even then. An unclaimed reward at six in total lights it in spite of
    // cooldown and daily limit, and claiming puts it out again.
    const Case cases[] = {
        {tree(0, 0, 0, 0), at, true},
        {tree(at - 10, 1, 1, 200), at, false},
        {tree(at - g_MammonWorshipInterval, 1, 1, 200), at, true},
        {tree(at - g_MammonWorshipInterval, 3, 3, 600), at, false},
        {tree(at - 10, 3, 6, 1200), at, true},
        {tree(at - 10, 3, 6, 1200, true), at, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MammonRules::tipOn(c.record, c.now), c.tip)
            << c.record.WorshipTimeCurDay << " " << c.record.WorshipTimeTotal;
    }
}

class MammonRoadTest : public ActivityPagesTest {
  protected:
    // Takes the first role the devserver holds, so a role must exist before this is called. It
    // returns a reference, so assigning through it changes the record the server answers from.
    devserver::ActivityPagesMoreRole& role() {
        return server.featureState<devserver::ActivityPagesMoreState>().roles.begin()->second;
    }
    // Changes what the client holds, not the server's own record. The wait compares only the two
    // counters, so a pushed record should differ from the present one in at least one of them, or
    // the wait ends before it arrives.
    void pushTree(const pkt::S2C_GetMammonData& record) {
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        ASSERT_NE(session, nullptr);
        server.send(*session, packetId(PktType::S2C_GetMammonData), record);
        ASSERT_TRUE(waitFor([&] {
            return getMammonData() && getMammonData()->WorshipTimeTotal == record.WorshipTimeTotal &&
                   getMammonData()->WorshipTimeCurDay == record.WorshipTimeCurDay;
        }));
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. Callers
    // therefore assert the returned page themselves before using it.
    std::shared_ptr<Mammon> openTree() {
        auto made = page<Mammon>(ActivityType::Mammon);
        EXPECT_TRUE(made);
        EXPECT_TRUE(answered(PktType::C2S_GetMammonData, 1));
        return made;
    }
};

TEST_F(MammonRoadTest, AWorshipPaysCountsAndStartsTheCooldown) {
    login();
    auto view = openTree();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->countLabel()->getString(), "0/3");
    EXPECT_EQ(view->bubbleText()->getString(), "摇钱树，有惊喜哦~");
    EXPECT_FALSE(view->coinImage()->isVisible());
    EXPECT_FALSE(view->bowlButton()->isTouchEnabled());
    EXPECT_TRUE(view->worshipButton()->isBright());
    const ActivityListEntry* entry = ActivityDataPool::get().findEntry(toInt(ActivityType::Mammon));
    // A tip set before the activity is in the list waits among the pending ones, so either place
    // counts as shown.
    const auto& pending = ActivityDataPool::get().pendingTips();
    EXPECT_TRUE((entry != nullptr && entry->tip) ||
                std::find(pending.begin(), pending.end(), toInt(ActivityType::Mammon)) != pending.end());

    view->worship();
    ASSERT_TRUE(answered(PktType::C2S_MammonWorship, 1));
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{52, 0, 200}}));
    EXPECT_EQ(view->countLabel()->getString(), "1/3");
    EXPECT_TRUE(view->coinImage()->isVisible());
    EXPECT_TRUE(view->counting());
    EXPECT_FALSE(view->worshipButton()->isTouchEnabled()) << "cooling down";
    EXPECT_TRUE(view->cooldownLabel()->isVisible());
    EXPECT_NE(MammonPage::redPointTimer(), 0) << "one worship of the first three";
    // One worship made leaves 6 - 1 = 5 until the reward can be claimed.
    EXPECT_EQ(view->bubbleText()->getString(), "摇钱树已经累积了200银币，再迎5次即可领取！");

    const auto now = static_cast<std::uint32_t>(GlobalFun::getServerTime());
    // The last worship is placed so that two seconds of the cooldown remain. The page must still
    // count now and have stopped after the three seconds run below.
    pushTree(tree(now - static_cast<std::uint32_t>(g_MammonWorshipInterval) + 2, 2, 2, 400));
    EXPECT_TRUE(view->counting());
    client.runFor(3);
    EXPECT_FALSE(view->counting());
    EXPECT_FALSE(view->cooldownLabel()->isVisible());
    EXPECT_TRUE(view->worshipButton()->isTouchEnabled()) << "the cooldown ran out";

    // The last worship is only just made, so by time alone the button would be locked. Zero
    // worships today is what lifts the cooldown.
    pushTree(tree(now, 0, 2, 400));
    EXPECT_FALSE(view->cooldownLabel()->isVisible()) << "a new day drops the cooldown";
    EXPECT_TRUE(view->worshipButton()->isTouchEnabled());
}

TEST_F(MammonRoadTest, TheWaitingRewardBlocksWorshipsUntilTheDialogClaimsIt) {
    login();
    auto view = openTree();
    ASSERT_TRUE(view);
    const auto now = static_cast<std::uint32_t>(GlobalFun::getServerTime());
    pushTree(tree(now - 10, 1, 3, 600));
    EXPECT_EQ(MammonPage::redPointTimer(), 0) << "the total is a multiple of three";
    // The record is set on both sides: the client needs it to block the worship and open the bowl,
    // the server to have a reward to pay when the claim arrives.
    role().mammon = tree(now - 4000, 0, 6, 1200);
    pushTree(role().mammon);

    // The refusal happens on the client: the player gets a tip and no worship request is sent.
    view->worship();
    EXPECT_EQ(lastTip(), "请先领取奖励");
    EXPECT_EQ(received(PktType::C2S_MammonWorship), 0u);
    EXPECT_EQ(view->bubbleText()->getString(), "点摇钱树，有惊喜哦~");
    ASSERT_TRUE(view->bowlButton()->isTouchEnabled());
    // The bowl's dialog must offer the claim before the claim itself is made, and its answer pays
    // the whole accumulated 1200 at once.
    view->showDialogLayer();
    ASSERT_TRUE(view->dialog()->isVisible());
    ASSERT_TRUE(view->dialog()->claimButton()->isTouchEnabled());
    view->getReward();
    ASSERT_TRUE(answered(PktType::C2S_MammonGetAccumulateReward, 1));
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{52, 0, 1200}}));
    EXPECT_EQ(view->bubbleText()->getString(), "");
    EXPECT_FALSE(view->bowlButton()->isTouchEnabled()) << "claimed: the bowl opens nothing";
}

}  // namespace
