/*
 * Checks the land map from its geometry up to its behaviour with a running client. The polygon
 * tests call the static functions directly, while the map tests open the real window through a
 * land-list reply and then tap, drag or let time pass. A tap is turned into a land by its
 * position, and the land's state decides between a detail request, a tip and the challenge window.
 * One tap locks the map until it is shown again or a tip releases it, so the order of taps, cover
 * clearing and waiting matters in each test.
 */
#include "JinDiFixture.h"

#include "app/PushManager.h"
#include "app/public/JinDiPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunPolygon.h"
#include "app/ui/jindixiulian/JinDiEvents.h"
#include "app/ui/jindixiulian/JinDiMainUI.h"
#include "app/ui/jindixiulian/JindixiulianWindowIds.h"

#include "engine/base/Director.h"
#include "engine/ui/TouchInput.h"

#include <algorithm>

namespace jinditest {
namespace {

// A point given as the layout lists it (y from the top of the 640 × 960 design space).
engine::Vec2 fromTop(float x, float y) {
    return {x, JinDiMainUI::kDesignHeight - y};
}

TEST(JinDiPolygonTest, BorderInsideAndOutsideOfTheLandPolygons) {
    const auto& polygons = JinDiMainUI::landPolygons();
    const auto& land1 = polygons[0];
    const auto& land2 = polygons[1];
    struct Case {
        const char* what;
        const std::vector<engine::Vec2>* polygon;
        engine::Vec2 point;
        bool inside;
    };
    // Points on the border count as inside. The midpoint is divided by 2.0F because 590 + 459 =
    // 1049 is odd: integer division would give 524 instead of 524.5 and move the point off the
    // edge.
    const std::vector<Case> cases{
        {"a vertex", &land1, fromTop(459, 556), true},
        {"a slanted edge's midpoint", &land1, fromTop((590 + 459) / 2.0F, (512 + 556) / 2.0F), true},
        {"inside a horizontal edge", &land1, fromTop(612, 512), true},
        {"inside", &land1, fromTop(600, 600), true},
        {"left of the land", &land1, fromTop(300, 600), false},
        {"above the land", &land1, fromTop(600, 500), false},
        // Land 2's vertices at heights 470 and 471 lie one unit apart: a ray through one of them must
        // neither loop nor miscount.
        {"land 2, height 470, ray through a vertex", &land2, fromTop(100, 470), false},
        {"land 2, height 471, ray through a vertex", &land2, fromTop(100, 471), false},
        {"land 2, inside its spike at 471", &land2, fromTop(285, 471), true},
        {"land 2, inside its spike at 466", &land2, fromTop(278, 466), true},
        {"land 2, beside its spike at 470", &land2, fromTop(260, 470), false},
        {"land 2, the vertex at 470", &land2, fromTop(291, 470), true},
        {"land 2, the vertex at 471", &land2, fromTop(269, 471), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The check gets a copy, which is compared with the original afterwards, so a change made
        // to the caller's point would be noticed.
        engine::Vec2 point = c.point;
        EXPECT_EQ(GlobalFun::isPointInPolygon(*c.polygon, point), c.inside);
        EXPECT_EQ(point, c.point) << "the caller's point stays";
    }
    const std::vector<engine::Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(GlobalFun::isPointInPolygon(square, {5, 10})) << "on the top edge";
    EXPECT_FALSE(GlobalFun::isPointInPolygon(square, {11, 10})) << "on the top edge's line, past it";
    // Two points enclose no area, so the answer is false even for a point that is one of the two
    // vertices.
    EXPECT_FALSE(GlobalFun::isPointInPolygon(std::vector<engine::Vec2>{{0, 0}, {1, 1}}, {0, 0}));
}

TEST(JinDiPolygonTest, TouchesMapIntoTheDesignSpaceAndOntoTheFirstLand) {
    struct Case {
        const char* what;
        float width, height;
        bool wide;
        engine::Vec2 touch, design;
    };
    // On the tall screen the extra height is 1136 - 960 = 176, and half of it gives 200 - 88 =
    // 112. On the wide one the half extras are 64 and 32, scaled by 0.8 to 51.2 and 25.6, which
    // gives 48.8 and 174.4.
    const std::vector<Case> cases{
        {"640 × 960: unchanged", 640, 960, false, {100, 200}, {100, 200}},
        {"a tall screen moves y back by half the extra", 640, 1136, false, {100, 200}, {100, 112}},
        {"a wide screen: 0.8 of the offset", 768, 1024, true, {100, 200}, {48.8F, 174.4F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Vec2 got = JinDiMainUI::designPoint(c.touch, c.width, c.height, c.wide);
        // The wide case has fractions that a float cannot hold exactly, so the results are
        // compared within a tolerance.
        EXPECT_NEAR(got.x, c.design.x, 1e-3);
        EXPECT_NEAR(got.y, c.design.y, 1e-3);
    }
    EXPECT_EQ(JinDiMainUI::landAtDesign(fromTop(600, 600)), 1);
    EXPECT_EQ(JinDiMainUI::landAtDesign(fromTop(200, 600)), 2);
    EXPECT_EQ(JinDiMainUI::landAtDesign(fromTop(450, 400)), 3);
    EXPECT_EQ(JinDiMainUI::landAtDesign(fromTop(100, 400)), 4);
    EXPECT_EQ(JinDiMainUI::landAtDesign(fromTop(250, 250)), 5);
    EXPECT_EQ(JinDiMainUI::landAtDesign(fromTop(500, 200)), 6);
    // A point in no polygon gives an empty optional, not a land number such as 0.
    EXPECT_EQ(JinDiMainUI::landAtDesign(fromTop(20, 900)), std::nullopt);
    EXPECT_EQ(JinDiMainUI::landAtDesign(fromTop(336, 414)), 3) << "a shared vertex goes to the earlier land";
}

// Takes the main map off the list of probes so that the real window opens, while the windows it
// leads to remain probes that only record being opened.
class JinDiMapTest : public JinDiTest {
  protected:
    std::vector<WindowId> probed() const override {
        auto ids = JinDiTest::probed();
        std::erase(ids, eUI::UI_JinDiMainUI);
        return ids;
    }

    // The map is not opened by a direct call: choosing whose lands to see and then delivering the
    // list brings it up. The choice comes first so that the list is shown for the right player. A
    // failed ASSERT in here leaves only this helper, and the calling test goes on.
    void openLands(const std::vector<LandSetup>& lands, bool asFriend = false) {
        JinDiData::seeJinDiByUID(asFriend ? "role-friend" : "role-me", asFriend, asFriend ? "好友甲" : "");
        reply(PktType::SC_OpenJdxl, landList(lands));
        clearCover();
        ASSERT_TRUE(client_->isShown(eUI::UI_JinDiMainUI));
    }

    std::shared_ptr<JinDiMainUI> map() { return client_->window<JinDiMainUI>(eUI::UI_JinDiMainUI); }

    std::size_t landRequests() { return client_->sentCount(PktType::CS_OpenJdxlLand); }
};

TEST_F(JinDiMapTest, ATapOnALandsPolygonAsksForItsDetailOnceUntilTheMapShowsAgain) {
    openLands({{}, {}});
    EXPECT_TRUE(shows("Image_add1")) << "an idle own land shows the add sign";
    ASSERT_TRUE(client_->tapAt(fromTop(600, 600)));
    EXPECT_EQ(landRequests(), 0U) << "the land first springs back";
    // The request goes out only after the spring-back animation, and 0.2 seconds is enough for it
    // to finish.
    client_->runFor(0.2);
    ASSERT_EQ(landRequests(), 1U);
    EXPECT_EQ(client_->lastSent<pkt::CS_OpenJdxlLand>(PktType::CS_OpenJdxlLand)->landid, 1U);
    EXPECT_TRUE(map()->isTouched());
    // With the waiting layer gone, the next tap can be stopped only by the map's own touched flag,
    // which is what the test is after.
    clearCover();

    client_->tapAt(fromTop(200, 600));
    client_->runFor(0.2);
    EXPECT_EQ(landRequests(), 1U) << "a second tap waits for the first";

    // Showing the window again clears the touched flag, and the same tap on land 2 that was
    // ignored before now sends its request.
    client_->hide(eUI::UI_JinDiMainUI, true);
    client_->open(eUI::UI_JinDiMainUI);
    client_->step();
    EXPECT_FALSE(map()->isTouched());
    client_->tapAt(fromTop(200, 600));
    client_->runFor(0.2);
    ASSERT_EQ(landRequests(), 2U);
    EXPECT_EQ(client_->lastSent<pkt::CS_OpenJdxlLand>(PktType::CS_OpenJdxlLand)->landid, 2U);
}

TEST_F(JinDiMapTest, ADragIsNoTapAndTouchesOutsideTheLandsDoNothing) {
    openLands({{}, {}});
    // Moving 20 units between press and release makes this a drag. The press had already scaled
    // the land, so the release must both forget the land and restore its size.
    ASSERT_TRUE(engine::ui::drag(fromTop(600, 600), fromTop(620, 600)));
    client_->runFor(0.2);
    EXPECT_EQ(landRequests(), 0U);
    EXPECT_FALSE(map()->pressedLand());
    EXPECT_FLOAT_EQ(client_->find("//Button_city1")->getScale(), 1.0F)
        << "the pressed land returns to its size";
    client_->tapAt(fromTop(150, 100));
    client_->runFor(0.2);
    EXPECT_EQ(landRequests(), 0U);
    EXPECT_FALSE(map()->isTouched());
}

TEST_F(JinDiMapTest, ClosedAndUnconqueredLandsAnswerByTheirState) {
    // The two numbers are open and gain: land 1 is open but not conquered, land 2 is closed.
    openLands({{1, 0}, {0, 0}});
    EXPECT_TRUE(client_->find("//challengeAni") != nullptr) << "the challenge effect of an unconquered land";
    EXPECT_TRUE(shows("Image_lock2"));
    client_->tapAt(fromTop(200, 600));
    client_->runFor(0.2);
    EXPECT_TRUE(client_->isOpen(eUI::UI_CommonUIShowTips)) << "the lock tip";
    EXPECT_FALSE(map()->isTouched()) << "a tip frees the map for the next tap";
    clearCover();
    client_->tapAt(fromTop(600, 600));
    client_->runFor(0.2);
    // An unconquered land leads to the challenge window on the client alone: its id is stored for
    // that window and no detail is requested.
    EXPECT_EQ(JinDiData::getOpenedLandID(), 1);
    EXPECT_TRUE(client_->isOpen(eUI::UI_JinDiChallengeUI));
    EXPECT_EQ(landRequests(), 0U);
}

TEST_F(JinDiMapTest, AFriendsViewHidesTheOwnButtonsAndMarksAndEntersOnlyTrainingLands) {
    // The four lands are idle, training for another hour, finished and unconquered, so each
    // state's marks can be checked in one view.
    openLands({{1, 1, -1}, {1, 1, 3600}, {1, 1, 0}, {1, 0}});
    EXPECT_TRUE(shows("Button_onekey"));
    EXPECT_TRUE(shows("Button_shouhuo")) << "a finished own land offers collect-all";
    EXPECT_FALSE(shows("Button_back_city"));

    // The same lands are shown again as a friend's, so any difference in buttons and marks comes
    // from the view and not from the data.
    openLands({{1, 1, -1}, {1, 1, 3600}, {1, 1, 0}, {1, 0}}, true);
    for (const char* hidden : {"Button_onekey", "Button_LDskill", "Button_shouhuo", "Image_add1",
                               "Image_bubble3", "Image_city_state3"}) {
        EXPECT_FALSE(shows(hidden)) << hidden;
    }
    EXPECT_TRUE(client_->find("//challengeAni") == nullptr);
    EXPECT_TRUE(shows("Button_back_city"));
    EXPECT_TRUE(shows("Panel_name"));
    EXPECT_EQ(client_->text("//Label_user_name"), "好友甲");
    // The 3 is the default friendtimes of landList.
    EXPECT_EQ(client_->text("//Label_help_friend_amount"), "3") << "still the player's own count";

    client_->tapAt(fromTop(600, 600));
    client_->runFor(0.2);
    EXPECT_EQ(landRequests(), 0U) << "an idle friend's land cannot be entered";
    EXPECT_FALSE(map()->isTouched());
    clearCover();
    client_->tapAt(fromTop(200, 600));
    client_->runFor(0.2);
    ASSERT_EQ(landRequests(), 1U);
    // The request has to name the friend, since the land id alone would not tell whose land is
    // meant.
    EXPECT_EQ(client_->lastSent<pkt::CS_OpenJdxlLand>(PktType::CS_OpenJdxlLand)->targetid, "role-friend");
}

TEST_F(JinDiMapTest, ACountdownThatEndsTurnsTheLandFinished) {
    openLands({{1, 1, 2}, {}});
    EXPECT_TRUE(shows("Label_countdown1"));
    EXPECT_EQ(client_->text("//Label_countdown1"), "00:00:01") << "a frame into the two seconds";
    EXPECT_TRUE(map()->countdownRuns(1));
    EXPECT_FALSE(shows("Button_shouhuo"));
    // Three seconds outlast the two-second countdown, so the land changes to finished with no
    // further reply from the server.
    client_->runFor(3);
    EXPECT_EQ(JinDiData::getLeftTimeByIdx(1), 0);
    EXPECT_FALSE(map()->countdownRuns(1));
    EXPECT_EQ(JinDiData::countdownCount(), 0U);
    EXPECT_TRUE(shows("Image_city_state1"));
    EXPECT_FALSE(shows("Label_countdown1"));
    EXPECT_FALSE(shows("Button_shouhuo")) << "collect-all waits for its own event";
    // The end of the countdown updates the land's picture but not the collect-all button, which
    // appears only once this event arrives.
    EventManager::sendEvent(EVT::JDXL_SHOW_SHOUHUO_BUTTON);
    EXPECT_TRUE(shows("Button_shouhuo"));

    client_->close(eUI::UI_JinDiMainUI);
    client_->step();
    EXPECT_EQ(JinDiData::countdownCount(), 0U);
}

TEST_F(JinDiMapTest, NoticesGoByEachLandsEndEvenAfterTheMapWasClosedForAnHour) {
    PushManager::loadTable();
    // Of the three lands only the first is still training, so it is the only one that can have an
    // end to announce.
    openLands({{1, 1, 7200}, {1, 1, 0}, {1, 1, -1}});
    client_->runFor(2);
    client_->close(eUI::UI_JinDiMainUI);
    client_->step();
    // The land ends at kNow + 7200, so an hour after kNow 3600 seconds remain. The countdown
    // stopped with the map after about two seconds, and a notice based on its stored value would
    // come almost an hour late.
    engine::Clock::setFixed(static_cast<double>(kNow + 3600));
    applicationDidEnterBackground();
    // The notices are held by reference and plot points into them, so everything about them is
    // checked before the return to the foreground empties the list.
    const auto& notices = PushManager::desktopNotices();
    const auto plot = std::ranges::find_if(notices, [](const PushManager::DesktopNotice& notice) {
        return notice.text == "第一块禁地修炼已经完成，快来收获吧！";
    });
    ASSERT_NE(plot, notices.end());
    EXPECT_NEAR(static_cast<double>(plot->offset), 3600, 1) << "the true time left, not the stored seconds";
    EXPECT_EQ(plot->title, PushManager::kTitle);
    // The search uses the part of the text that training notices share, so a notice for either of
    // the other two lands would raise the count above 1.
    EXPECT_EQ(std::ranges::count_if(notices,
                                    [](const PushManager::DesktopNotice& notice) {
                                        return notice.text.find("禁地修炼") != std::string::npos;
                                    }),
              1)
        << "a finished and an idle land get no notice";
    applicationWillEnterForeground();
    EXPECT_TRUE(PushManager::desktopNotices().empty());
}

}  // namespace
}  // namespace jinditest
