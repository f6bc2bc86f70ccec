// The opening level race over the devserver: reached levels react and are claimed once; an ended race
// reacts to nothing and keeps no tip.

#include "game/activitypages/ActivityPagesFixture.h"

#include "app/public/OpenServerLevelPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/ActivityOpenServer.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Button.h"

namespace {

class OpenServerRoadTest : public ActivityPagesTest {
  protected:
    // A missing button, or a node of another class, counts as not reacting.
    static bool reacts(const ActivityOpenServer& page, std::size_t index) {
        const auto* button =
            dynamic_cast<const engine::ui::Button*>(page.cell(index)->getChildByName("Button_get"));
        return button != nullptr && button->isTouchEnabled();
    }
    // The glow counts by the presence of its node, so switching it off has to remove the node;
    // hiding it would not be enough.
    static bool lit(const ActivityOpenServer& page, std::size_t index) {
        return page.cell(index)->getChildByName("effect_icon_liuguang") != nullptr;
    }
};

TEST_F(OpenServerRoadTest, ReachedLevelsAreClaimedOnce) {
    login();
    // The level is set on both sides, for the server to judge the claim by and for the client to
    // draw the rows by.
    server.roleOf(*server.latestSession(devserver::Side::Game))->level = 40;
    PlayerData::get().level = 40;
    SendCS_OpenserverUpgMain();
    ASSERT_TRUE(answered(PktType::CS_OpenserverUpgMain, 1));
    EXPECT_TRUE(isActivityPageRegistered(ActivityType::OpenServerLv));
    auto race = page<ActivityOpenServer>(ActivityType::OpenServerLv);
    ASSERT_TRUE(race);
    ASSERT_EQ(race->cellCount(), 7u);
    // Level 40 has passed 25 and 35, the first two rows, but not 45, so the third must neither
    // glow nor react.
    EXPECT_TRUE(reacts(*race, 0) && lit(*race, 0)) << "level 25";
    EXPECT_TRUE(reacts(*race, 1) && lit(*race, 1)) << "level 35";
    EXPECT_FALSE(reacts(*race, 2) || lit(*race, 2)) << "level 45 is not reached";
    ActivityOpenServerRedPoint();
    EXPECT_TRUE(ActivityDataPool::get().findEntry(toInt(ActivityType::OpenServerLv))->tip);

    SendCS_GetOpenserverUpgReward(25);
    ASSERT_TRUE(answered(PktType::CS_GetOpenserverUpgReward, 1));
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{51, 50002, 150}}));
    // The test sends this request only once itself. The second one comes from the client after the
    // claim, and its reply is what redraws the row as claimed.
    ASSERT_TRUE(answered(PktType::CS_OpenserverUpgMain, 2)) << "the rows are asked again";
    EXPECT_FALSE(reacts(*race, 0) || lit(*race, 0)) << "claimed";
    EXPECT_TRUE(race->cell(0)->getChildByName("Image_claimed")->isVisible());
    SendCS_GetOpenserverUpgReward(25);
    ASSERT_TRUE(answered(PktType::CS_GetOpenserverUpgReward, 2));
    // The second claim does get an answer, so the test waits for it before counting. The one popup
    // still counted belongs to the first claim.
    EXPECT_EQ(shows(eUI::UI_CommonAwardTips), 1u) << "a second claim is refused and shows nothing";
}

TEST_F(OpenServerRoadTest, AnEndedRaceReactsToNothing) {
    login();
    PlayerData::get().level = 40;
    auto race = page<ActivityOpenServer>(ActivityType::OpenServerLv);
    ASSERT_TRUE(race);
    // The level and the rows are those of a running race, and openflag is set too, so actover
    // alone has to silence the rows and the tip.
    pkt::SC_OpenserverUpgMainRet over;
    over.openflag = 1;
    over.actover = 1;
    over.getreward = {{25, 1}, {35, 1}, {45, 0}, {50, 0}, {55, 0}, {60, 0}, {65, 0}};
    server.push(packetId(PktType::SC_OpenserverUpgMainRet), over);
    ASSERT_TRUE(waitFor([] { return ActivityOpenServerData::get().actover == 1; }));
    EXPECT_EQ(race->endLabel()->getString(), GlobalFun::getConsStr(167003));
    EXPECT_FALSE(reacts(*race, 0) || lit(*race, 0));
    // The entry stays in the list after the race and only loses its tip, unlike a closed lottery,
    // whose entry is removed.
    EXPECT_FALSE(ActivityDataPool::get().findEntry(toInt(ActivityType::OpenServerLv))->tip);
}

}  // namespace
