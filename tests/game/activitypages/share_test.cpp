// The share page over the devserver: registration while some row is unrewarded, the display order, the
// share road from the detail dialog through the desktop share to the claim with the server's code, a failed
// share that claims nothing, and a refused claim that pops nothing.

#include "game/activitypages/ActivityPagesFixture.h"

#include "devserver/DevServerActivityPagesMore.h"

#include "app/public/ActivityPagePacket.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/ActivityShare.h"

namespace {

// Reduces rows to their ids and keeps their order, since the order is what the rule test and the
// road tests compare.
std::vector<std::uint32_t> idsOf(const std::vector<ShareRow>& rows) {
    std::vector<std::uint32_t> ids;
    for (const ShareRow& row : rows) {
        ids.push_back(row.defineid);
    }
    return ids;
}

// Rewarded rows go last, and within both groups the shareable rows come first, with the id
// deciding between equals.
TEST(ShareRules, UnrewardedFirstThenShareableThenById) {
    std::vector<ShareRow> rows;
    for (std::uint32_t id = 1; id <= 5; ++id) {
        rows.push_back(ShareRow{id, "", "", "", "", {}});
    }
    // The first list holds the rewarded ids and the second the shareable ones. Of the unrewarded
    // rows, 3 and 5 are shareable and 1 is not, giving 3, 5, 1. Among the rewarded, 4 is shareable
    // and 2 is not, so 4 comes before 2.
    ActivityShareRules::sortRows(rows, pkt::SC_FenXiangData{{2, 4}, {4, 5, 3}});
    EXPECT_EQ(idsOf(rows), (std::vector<std::uint32_t>{3, 5, 1, 4, 2})) << "4 is in both lists: rewarded";
    // Without a state only the id counts. The rows are still in the order of the first sort, so
    // this also shows that nothing of it remains.
    ActivityShareRules::sortRows(rows, std::nullopt);
    EXPECT_EQ(idsOf(rows), (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
}

// Opens the share page against the devserver, with the desktop share standing in for the real one
// and its result chosen by the test.
class ShareRoadTest : public ActivityPagesTest {
  protected:
    void SetUp() override {
        ActivityPagesTest::SetUp();
        server.featureState<devserver::ActivityPagesMoreState>().shareOpen = true;
    }
    void TearDown() override {
        // The result is returned by reference and outlives the test. It goes back to 0, the value
        // for success, because one test sets it to -1.
        SdkMgr::desktopShareResult() = 0;
        ActivityPagesTest::TearDown();
    }
    // Waits for the registration, opens the page and requests the share state, returning only
    // after the answer. The expectations do not stop the test, so the page can be null and callers
    // assert it.
    std::shared_ptr<ActivityShare> sharePage() {
        EXPECT_TRUE(waitFor([] { return isActivityPageRegistered(ActivityType::Share); }));
        g_addOneActivityToList(ActivityType::Share);
        auto made = page<ActivityShare>(ActivityType::Share);
        EXPECT_TRUE(made);
        if (made) {
            made->getShareInfo();
            EXPECT_TRUE(answered(PktType::CS_FenXiangData, 1));
        }
        return made;
    }
};

TEST_F(ShareRoadTest, ASuccessfulShareClaimsWithTheServersCode) {
    login();
    auto view = sharePage();
    ASSERT_TRUE(view);
    EXPECT_EQ(idsOf(view->displayList()), (std::vector<std::uint32_t>{1, 3, 2, 4, 5, 6, 7}));
    EXPECT_TRUE(ActivityShare::checkShowRedPoint());

    // The argument is the id of a row, not its position: row 3 is opened below although it stands
    // second in the list.
    view->openDetail(2);
    EXPECT_FALSE(view->detail()->isVisible()) << "row 2 is not reached yet";
    view->openDetail(3);
    ASSERT_TRUE(view->detail()->isVisible());
    // Earlier tests may have left shares in this list, so only its growth by one is checked.
    const std::size_t sharesBefore = SdkMgr::desktopShares().size();
    // One call leads through the desktop share to the claim packet; the test sends nothing in
    // between.
    view->startShare(view->selected());
    ASSERT_TRUE(answered(PktType::CS_FenXiangGetEnc, 1)) << "the share reported 0 and the claim went out";
    ASSERT_EQ(SdkMgr::desktopShares().size(), sharesBefore + 1);
    const SdkMgr::DesktopShare& shared = SdkMgr::desktopShares().back();
    EXPECT_EQ(shared.scene, 1);
    EXPECT_EQ(shared.text, "我在游戏中等级达到30级，快来和我一起征战吧！https://game.example.com/share");
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{51, 0, 100}}))
        << "row 3's reward, whatever the order";
    EXPECT_TRUE(isHadShare(3));
    EXPECT_FALSE(view->detail()->isVisible());
    EXPECT_FALSE(view->sharing());
    EXPECT_EQ(idsOf(view->displayList()).back(), 3u) << "the claimed row moves behind every unrewarded one";
}

TEST_F(ShareRoadTest, AFailedShareOrARefusedClaimPaysNothing) {
    login();
    auto view = sharePage();
    ASSERT_TRUE(view);
    SdkMgr::desktopShareResult() = -1;
    view->openDetail(1);
    view->startShare(1);
    // The request that precedes the share still goes out, but the failed result stops the road
    // before the claim.
    ASSERT_TRUE(answered(PktType::CS_FenXiang, 1));
    EXPECT_EQ(received(PktType::CS_FenXiangGetEnc), 0u) << "only a result of 0 claims";
    EXPECT_FALSE(view->detail()->isVisible()) << "the dialog hides on any result";
    EXPECT_EQ(lastTip(), "尚未安装微信");

    // A claim with a code the server no longer holds: the server refuses, the next state pops nothing.
    server.featureState<devserver::ActivityPagesMoreState>().roles.begin()->second.shareCodes[1] = "stale";
    // The share itself succeeds this time, so the stale code is the only thing left that can cause
    // a refusal.
    SdkMgr::desktopShareResult() = 0;
    view->openDetail(1);
    // The result is reported directly and not through startShare(), so the road goes straight to
    // the claim.
    view->shareResult(0);
    ASSERT_TRUE(answered(PktType::CS_FenXiangGetEnc, 1));
    EXPECT_EQ(shows(eUI::UI_CommonAwardTips), 0u);
    EXPECT_FALSE(isHadShare(1));
    EXPECT_FALSE(view->sharing());
}

TEST_F(ShareRoadTest, EveryRowRewardedRegistersNoPage) {
    // With the feature closed on the server, the state used here is the packet sent by hand below,
    // with all seven rows rewarded.
    server.featureState<devserver::ActivityPagesMoreState>().shareOpen = false;
    login();
    devserver::Session* session = server.latestSession(devserver::Side::Game);
    ASSERT_NE(session, nullptr);
    server.send(*session, packetId(PktType::SC_FenXiangData),
                pkt::SC_FenXiangData{{1, 2, 3, 4, 5, 6, 7}, {}});
    // The state must have arrived before the page is checked, or its absence would prove nothing.
    ASSERT_TRUE(waitFor([] { return shareState().has_value(); }));
    EXPECT_FALSE(isActivityPageRegistered(ActivityType::Share));
}

}  // namespace
