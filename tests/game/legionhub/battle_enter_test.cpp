// The guild war entrance over the devserver: the countdown by the war calendar, the picking of the two areas
// (a touch must start and end in the same area and stay within 20 points), and what the war area leads to:
// the sign-up panel in sign-up hours, the state's requests once the guild joined, the ranking outside a war
// week, a refusal tip otherwise.

#include "game/legionhub/LegionHubFixture.h"

#include "app/global/CoreHooks.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/legion/Legion.h"
#include "app/ui/legion/LegionBattleEnter.h"
#include "app/ui/legion/LegionMsg.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/TouchInput.h"

namespace legionhubtest {
namespace {

// Server times (UTC+8) in the war week of 4 January 2027.
constexpr std::int64_t kMonday1200 = 1799035200;
constexpr std::int64_t kTuesday1000 = 1799114400;

// Brings a guild member to the open entrance at a chosen time and war state. enterAt() fills
// entrance, which inside() and the tests rely on.
class BattleEnterTest : public LegionHubTest {
  protected:
    // In guild 12 (level 4, 18 members) on a day of the war week, everyone at the war level 60.
    void enterAt(std::int64_t serverTime, std::uint8_t warState = 0) {
        ASSERT_NO_FATAL_FAILURE(enter(60));
        // Levels and war state are changed on the server before joinGuild(), whose base
        // information request then brings the state to the client.
        for (auto& member : guild(12)->members) {
            member.memlevel = 60;
        }
        guild(12)->base.pvpactivitystate = warState;
        ASSERT_NO_FATAL_FAILURE(joinGuild(12, 3));
        LegionMsg::getMemberList();
        ASSERT_TRUE(waitFor([] { return g_getLegionActor().getMemberCnt() >= 16; }));
        // The clock moves only once the guild and its members are loaded, and before the window
        // opens, so the entrance draws for this time.
        engine::Clock::setFixed(static_cast<double>(serverTime));
        client.open(eUI::UI_LegionBattleEnter);
        entrance = client.window<LegionBattleEnter>(eUI::UI_LegionBattleEnter);
        ASSERT_TRUE(entrance);
        // Drops the requests of the login and the loading, so the tests count from zero.
        server.clearReceived();
    }
    // A point of an area, in world space: the centre of its outline's first three points.
    engine::Vec2 inside(int area) {
        // The outline is in Panel_content's own coordinates, while touches come in world space,
        // hence the conversion at the end. Dividing each point by 3 while adding gives the average
        // of the three.
        const auto& outline = entrance->polygon(area);
        engine::Vec2 sum{0, 0};
        for (std::size_t i = 0; i < 3; ++i) {
            sum.x += outline[i].x / 3;
            sum.y += outline[i].y / 3;
        }
        return client.find("//Panel_content")->convertToWorldSpace(sum);
    }
    std::shared_ptr<LegionBattleEnter> entrance;
};

// The border belongs to the area: the edge point (10, 5) and the corner (0, 0) are inside, while
// half a unit below the lower edge is outside.
TEST(EntrancePolygon, InsideOnTheBorderAndOutside) {
    const std::vector<engine::Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Case {
        engine::Vec2 point;
        bool inside;
    };
    for (const Case c : {Case{{5, 5}, true}, Case{{10, 5}, true}, Case{{0, 0}, true}, Case{{11, 5}, false},
                         Case{{5, -0.5f}, false}}) {
        EXPECT_EQ(LegionBattleEnter::isPointInPolygon(square, square.size(), c.point), c.inside)
            << c.point.x << "," << c.point.y;
    }
    // The count passed in decides how many vertices are used, not the size of the vector, which
    // still holds four.
    EXPECT_FALSE(LegionBattleEnter::isPointInPolygon(square, 2, {5, 5})) << "two vertices enclose nothing";
}

TEST_F(BattleEnterTest, MondaySignUpHoursOpenTheCityWithTheSignUpPanel) {
    ASSERT_NO_FATAL_FAILURE(enterAt(kMonday1200));
    EXPECT_EQ(client.text("//lbTime2Title"), gamedata::getConsStr(150235));
    EXPECT_EQ(client.text("//lbTime2"), gamedata::getConsStr(130108, {21, 30, 0})) << "to Tuesday 09:30";
    // pick() only tells which area a point lies in; actOn() carries out what the area leads to.
    // Both points are checked here because the touch test below relies on them.
    ASSERT_EQ(entrance->pick(inside(2)), std::optional<int>(2));
    ASSERT_EQ(entrance->pick(inside(1)), std::optional<int>(1));
    entrance->actOn(LegionBattleEnter::kWarArea);
    ASSERT_TRUE(client.isOpen(eUI::UI_LegionBattleCity));
    const auto args =
        client.window<ProbeWindowUI>(eUI::UI_LegionBattleCity)->opened.getOr<LegionBattleCityArgs>(0, {});
    EXPECT_TRUE(args.showSignUp);
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionBattleEnter)) << "the entrance closes";
}

TEST_F(BattleEnterTest, TuesdayFightHoursCountToTenAtNightAndRefuseTheSignUp) {
    ASSERT_NO_FATAL_FAILURE(enterAt(kTuesday1000));
    EXPECT_EQ(client.text("//lbTime2Title"), gamedata::getConsStr(150236));
    // From 10:00 to 22:00 is 12 hours.
    EXPECT_EQ(client.text("//lbTime2"), gamedata::getConsStr(130108, {12, 0, 0}));
    // The countdown redraws once a whole second has gathered on the heartbeat.
    engine::Clock::setFixed(static_cast<double>(kTuesday1000 + 61));
    entrance->heartbeat(0.5);
    EXPECT_EQ(client.text("//lbTime2"), gamedata::getConsStr(130108, {12, 0, 0}));
    entrance->heartbeat(0.5);
    // The two half seconds make the whole one that triggers the redraw. The text is worked out
    // from the clock, not from the heartbeat: 12:00:00 less 61 seconds is 11:58:59, though only
    // one second was gathered.
    EXPECT_EQ(client.text("//lbTime2"), gamedata::getConsStr(130108, {11, 58, 59}));
    entrance->actOn(LegionBattleEnter::kWarArea);
    EXPECT_TRUE(tipShown(gamedata::getConsStr(151043))) << "not sign-up hours";
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionBattleCity));
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionBattleEnter));
}

TEST_F(BattleEnterTest, OutsideAWarWeekNoCountdownAndTheWarAreaAsksTheRanking) {
    ASSERT_NO_FATAL_FAILURE(enterAt(kWednesday1300));
    EXPECT_FALSE(visible(client.find("//lbTime2")));
    EXPECT_FALSE(visible(client.find("//lbTime2Title")));
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(client.find("//imgOpen2"))->getRenderFile(),
              "LegionBattle/weikaiqi.png");
    entrance->actOn(LegionBattleEnter::kWarArea);
    ASSERT_TRUE(waitFor([this] { return received(PktType::CS_FactionPvp_GetFactionSort) == 1; }));
}

TEST_F(BattleEnterTest, JoinedGuildsStateDecidesTheRequests) {
    ASSERT_NO_FATAL_FAILURE(enterAt(kTuesday1000, LEGION_BATTLE_STATE::JOIN));
    // How many requests of each kind a touch on the war area sends in that state. RESET_FORMATION
    // asks for two things at once, GET_MATCH_INFO for none.
    struct Case {
        std::uint8_t state;
        int cityAsked;
        int infoAsked;
        int resultAsked;
    };
    const Case cases[] = {
        {LEGION_BATTLE_STATE::JOIN, 1, 0, 0},
        {LEGION_BATTLE_STATE::BATTLE, 0, 1, 0},
        {LEGION_BATTLE_STATE::RESET_FORMATION, 1, 0, 1},
        {LEGION_BATTLE_STATE::GET_MATCH_INFO, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        guild(12)->base.pvpactivitystate = c.state;
        LegionMsg::getLegionBaseInfo();
        // The entrance decides by the client's copy of the state, so the new one must have arrived
        // before the window is used.
        ASSERT_TRUE(waitFor([&] { return g_getLegionActor().getBatState() == c.state; }));
        // The entrance closes after each action, so every pass opens it again and takes the new
        // pointer.
        client.open(eUI::UI_LegionBattleEnter);
        entrance = client.window<LegionBattleEnter>(eUI::UI_LegionBattleEnter);
        ASSERT_TRUE(entrance);
        server.clearReceived();
        entrance->actOn(LegionBattleEnter::kWarArea);
        // A fixed wait, since several of the expected counts are 0 and there is no event to wait
        // for when nothing is sent.
        waitFor([] { return false; }, 0.3);
        EXPECT_EQ(received(PktType::CS_FactionPvp_GetCityDefenseInfo), c.cityAsked);
        EXPECT_EQ(received(PktType::CS_FactionPvp_GetBattleInfo), c.infoAsked);
        EXPECT_EQ(received(PktType::CS_FactionPvp_GetFactionDailyBattleInfo), c.resultAsked);
        EXPECT_EQ(received(PktType::CS_FactionPvp_GetFactionSort), 0);
        client.step();
        EXPECT_FALSE(client.isOpen(eUI::UI_LegionBattleEnter));
        // The war's answers are not this server's part: the wait for them is dropped.
        CoreHooks::get().hideWaitingLayer();
    }
}

TEST_F(BattleEnterTest, APickNeedsTheSameAreaAtBothEndsAndAShortWander) {
    ASSERT_NO_FATAL_FAILURE(enterAt(kWednesday1300));
    engine::ui::TouchDispatcher& touches = engine::ui::TouchDispatcher::get();
    const engine::Vec2 boss = inside(1);
    const engine::Vec2 war = inside(2);
    // The touch begins in area 1 and ends in area 2, so neither area may act on it.
    ASSERT_TRUE(engine::ui::drag(boss, war));
    waitFor([] { return false; }, 0.2);
    EXPECT_TRUE(client.isOpen(eUI::UI_LegionBattleEnter)) << "boss to war does nothing";
    EXPECT_EQ(received(PktType::CS_FactionPvp_GetFactionSort), 0);

    struct Case {
        float wander;
        int asked;
    };
    // 25 is beyond the 20 points allowed and 15 within them. The refused touch comes first because
    // the count is not cleared between the cases: it stays at 0, then goes to 1.
    for (const Case c : {Case{25, 0}, Case{15, 1}}) {
        touches.touchBegan(war);
        touches.touchMoved({war.x + c.wander, war.y});
        // The finger returns to its starting point before it lifts, so start and end are equal in
        // both cases. What tells them apart is the farthest distance on the way.
        touches.touchMoved(war);
        touches.touchEnded(war);
        waitFor([] { return false; }, 0.3);
        EXPECT_EQ(received(PktType::CS_FactionPvp_GetFactionSort), c.asked) << "wander " << c.wander;
    }
}

}  // namespace
}  // namespace legionhubtest
