// The rating page over the devserver, switched on: a quick return from the store page reports nothing, one
// after ten seconds reports the rating, the server turns the button into the claim and the claim pays the
// four rows; the tip stays on until the claim; a claimed record after a close takes the page out.

#include "game/activitypages/ActivityPagesFixture.h"

#include "devserver/DevServerActivityPagesMore.h"

#include "app/global/EVT.h"
#include "app/public/ActivityPagePacket.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/activity/Comment.h"

namespace {

class CommentRoadTest : public ActivityPagesTest {
  protected:
    void SetUp() override {
        ActivityPagesTest::SetUp();
        setCommentSwitchedOn(true);
        server.featureState<devserver::ActivityPagesMoreState>().rateOpen = true;
    }
    void TearDown() override {
        setCommentSwitchedOn(false);
        ActivityPagesTest::TearDown();
    }
    bool rated(std::uint8_t get) {
        return waitFor([get] { return commentRecord() && commentRecord()->Get == get; });
    }
    void backFromStore(double after) {
        engine::Clock::setFixed(engine::Clock::now() + after);
        EventManager::sendEvent(EVT::ENTERFOREGROUND);
        waitFor([] { return false; }, 0.3);
    }
};

TEST_F(CommentRoadTest, TheRatingCountsAfterTenSecondsAndThenTheRewardIsClaimed) {
    login();
    ASSERT_TRUE(rated(0));
    ASSERT_TRUE(isActivityPageRegistered(ActivityType::Comment));
    auto view = page<Comment>(ActivityType::Comment);
    ASSERT_TRUE(view);
    ASSERT_TRUE(answered(PktType::C2S_FiveStarRateJump, 1)) << "the first build reports the visit";
    EXPECT_TRUE(Comment_checkShowRedPoint()) << "on before rating";

    const int visits = SdkMgr::desktopStoreVisits();
    view->press();
    EXPECT_EQ(SdkMgr::desktopStoreVisits(), visits + 1);
    backFromStore(5);
    EXPECT_EQ(received(PktType::C2S_FiveStarRateTrigger), 0u) << "back within ten seconds";
    view->press();
    backFromStore(11);
    ASSERT_TRUE(answered(PktType::C2S_FiveStarRateTrigger, 1));
    ASSERT_TRUE(rated(1));
    EXPECT_TRUE(Comment_checkShowRedPoint()) << "still on until the claim";
    EXPECT_TRUE(view->button()->isVisible());

    view->press();
    ASSERT_TRUE(answered(PktType::C2S_FiveStarRateGetEnc, 1));
    ASSERT_TRUE(rated(2));
    EXPECT_EQ(lastRewards(),
              (std::vector<RewardEntry>{{51, 0, 300}, {52, 0, 88888}, {4, 40005, 88}, {4, 40004, 88}}));
    EXPECT_FALSE(view->button()->isVisible());
    EXPECT_TRUE(view->claimedImage()->isVisible());
    EXPECT_FALSE(Comment_checkShowRedPoint());

    // The registration flag clears with the window's close; the claimed record then takes the page out.
    EventManager::sendEvent(EVT::ACTIVITY_REMOVEPAGE);
    devserver::Session* session = server.latestSession(devserver::Side::Game);
    ASSERT_NE(session, nullptr);
    server.send(*session, packetId(PktType::S2C_FiveStarRate), pkt::S2C_FiveStarRate{2, 1});
    ASSERT_TRUE(waitFor([] { return !isActivityPageRegistered(ActivityType::Comment); }));
}

TEST_F(CommentRoadTest, SwitchedOffTheRecordIsDropped) {
    setCommentSwitchedOn(false);
    login();
    waitFor([] { return false; }, 0.3);
    EXPECT_FALSE(commentRecord());
    EXPECT_FALSE(isActivityPageRegistered(ActivityType::Comment));
}

}  // namespace
