// The guild war's replies reach their windows: a reply opens its window with its arguments, or refreshes
// the open one; the state push closes the war above the hub with one tip; a claimed goal shows its awards.

#include "game/msgs/MsgsFixture.h"

#include "app/global/CoreHooks.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/TextTable.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/legion/Legion.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWindowIds.h"
#include "support/ProbeWindow.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// Feeds guild war replies to the client and watches which windows they open. SetUp puts probe
// windows in place of the hub and the war windows, and each probe keeps the arguments it was
// opened with. A test first calls hold to set the guild, the war state and the player's position,
// then pushes a reply and looks at the probes, the refresh events and the tips.
class LegionRouteTest : public MsgsTest {
  protected:
    void SetUp() override {
        MsgsTest::SetUp();
        for (const WindowId id : std::initializer_list<WindowId>{
                 eUI::UI_LegionMainUI, eUI::UI_LegionBattleMain, eUI::UI_LegionBattleCity,
                 eUI::UI_LegionBattleAtkHero, eUI::UI_LegionBattleDisHero, eUI::UI_LegionBattleCityDef,
                 eUI::UI_LegionBattleMessage, eUI::UI_LegionBattleRank}) {
            probeWindow(id);
        }
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
    }
    // The player's guild, the player at `position`.
    void hold(std::uint8_t position, std::uint8_t state = LEGION_BATTLE_STATE::JOIN) {
        // The base info sets the guild and its war state, then a list with the player alone sets
        // the position. Calling hold again replaces both, which lets one test play the same reply
        // to an owner and then to a member.
        pkt::SC_FactionBaseInfo info;
        info.facid = 42;
        info.faclevel = 5;
        info.pvpactivitystate = state;
        push(PktType::SC_FactionBaseInfo, info);
        pkt::OneFactionMember me;
        me.memid = "me";
        me.memposition = position;
        g_getLegionActor().setMemberList({me});
    }
    // Gives null when the window is not open, and also when the open window is not a probe, so the
    // result serves as the check for being open as well.
    static std::shared_ptr<ProbeWindowUI> probe(WindowId id) {
        return std::dynamic_pointer_cast<ProbeWindowUI>(GameScene::current()->getUI(id));
    }
    template <class Args>
    static Args argsOf(WindowId id) {
        // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A closed
        // window therefore records a failure and yields default arguments, and the caller goes on
        // without touching a null pointer.
        const auto window = probe(id);
        EXPECT_TRUE(window) << static_cast<int>(id) << " is not open";
        return window ? window->opened.template get<Args>(0) : Args{};
    }
    // Fills in the player id alone; the tests use the id "0" for an empty slot.
    static pkt::FactionPvpFormationInfo slot(const std::string& id) {
        pkt::FactionPvpFormationInfo one;
        one.playerid = id;
        return one;
    }

    std::vector<std::string> tips_;
};

TEST_F(LegionRouteTest, AReplyOpensItsWindowAndRefreshesItOnceOpen) {
    hold(LegionPosition::Member, LEGION_BATTLE_STATE::BATTLE);
    // Listening starts before the first reply, so the zero count after it means that opening the
    // window raised no refresh.
    events_.listen({EVT::LEGION_REFRESH_SCORE, EVT::LEGION_REFRESH_CITY, EVT::LEGION_REFRESH_TOWER});

    pkt::SC_FactionPvp_GetBattleInfo info;
    info.battletimes = 4;
    push(PktType::SC_FactionPvp_GetBattleInfo, info);
    ASSERT_TRUE(probe(eUI::UI_LegionBattleMain)) << "the war info opens the map";
    EXPECT_EQ(g_getLegionActor().getBatAtkTimes(), 4);
    EXPECT_EQ(events_.count(EVT::LEGION_REFRESH_SCORE), 0U);
    // The same packet a second time finds the window open and turns into a refresh event that
    // names the window.
    push(PktType::SC_FactionPvp_GetBattleInfo, info);
    ASSERT_EQ(events_.payloads<evt::LEGION_REFRESH_SCORE>().size(), 1U);
    EXPECT_EQ(events_.payloads<evt::LEGION_REFRESH_SCORE>().front().window, eUI::UI_LegionBattleMain);

    // An enemy city arrives unsorted and is shown sorted by tower type.
    pkt::SC_FactionPvp_GetBattleCityDefenseInfo city;
    // Each entry's defence is 100 times its type. After sorting, the last place must hold 400,
    // which shows that whole entries were moved and not just their types.
    for (const std::uint8_t type : {3, 1, 4, 2}) {
        city.info.push_back({type, 100U * type, 0, 0});
    }
    push(PktType::SC_FactionPvp_GetBattleCityDefenseInfo, city);
    const auto shown = argsOf<LegionBattleCityArgs>(eUI::UI_LegionBattleCity);
    EXPECT_FALSE(shown.showSignUp);
    ASSERT_TRUE(shown.city);
    ASSERT_EQ(shown.city->info.size(), 4U);
    EXPECT_EQ(shown.city->info[0].bulidingtype, 1);
    EXPECT_EQ(shown.city->info[3].def, 400U);
    push(PktType::SC_FactionPvp_GetBattleCityDefenseInfo, city);
    EXPECT_EQ(events_.count(EVT::LEGION_REFRESH_CITY), 1U);
    // A city refresh raises the score event as well as its own, this time naming the city window;
    // the map's earlier event is why the newest payload is read.
    EXPECT_EQ(events_.payloads<evt::LEGION_REFRESH_SCORE>().back().window, eUI::UI_LegionBattleCity);

    // An enemy tower's defenders keep their reply places, which a fight request names.
    pkt::SC_FactionPvp_GetBattleFormationInfo tower;
    tower.bulidingtype = 2;
    // The empty slot in the middle is what makes this a test. Places count from 1, so "c" has
    // index 3; had "0" been dropped first, "c" would get 2 and a fight request would name the
    // wrong defender.
    tower.formation = {slot("a"), slot("0"), slot("c")};
    push(PktType::SC_FactionPvp_GetBattleFormationInfo, tower);
    const auto defenders = argsOf<LegionEnemyTower>(eUI::UI_LegionBattleAtkHero);
    ASSERT_EQ(defenders.formation.size(), 3U);
    EXPECT_EQ(defenders.formation[2].record.playerid, "c");
    EXPECT_EQ(defenders.formation[2].index, 3U);
    push(PktType::SC_FactionPvp_GetBattleFormationInfo, tower);
    EXPECT_EQ(events_.count(EVT::LEGION_REFRESH_TOWER), 1U);
}

TEST_F(LegionRouteTest, TheLeaderEditsTheDefenceAndAMemberSeesItWithoutEmptySlots) {
    pkt::SC_FactionPvp_GetFormation reply;
    reply.bulidingtype = 1;
    // Two of the four slots are empty: the owner must get all four to edit, the member only "a"
    // and "b".
    reply.formation = {slot("a"), slot("0"), slot("b"), slot("0")};

    hold(LegionPosition::Owner);
    push(PktType::SC_FactionPvp_GetFormation, reply);
    EXPECT_EQ(argsOf<pkt::SC_FactionPvp_GetFormation>(eUI::UI_LegionBattleDisHero).formation.size(), 4U);
    EXPECT_FALSE(probe(eUI::UI_LegionBattleCityDef));
    // The editor is closed here so that the last check can tell whether the member's reply opened
    // it again.
    GameScene::current()->closeUI(eUI::UI_LegionBattleDisHero);

    hold(LegionPosition::Member);
    push(PktType::SC_FactionPvp_GetFormation, reply);
    const auto view = argsOf<pkt::SC_FactionPvp_GetFormation>(eUI::UI_LegionBattleCityDef);
    // With the empty slots filtered out, "b" moves from the third place to the second.
    ASSERT_EQ(view.formation.size(), 2U);
    EXPECT_EQ(view.formation[1].playerid, "b");
    EXPECT_FALSE(probe(eUI::UI_LegionBattleDisHero));
}

TEST_F(LegionRouteTest, TheEndOfTheFightsClosesTheWarAboveTheHubWithOneTip) {
    hold(LegionPosition::Member, LEGION_BATTLE_STATE::BATTLE);
    // The hub is opened first and the war windows above it, the order in which a player would
    // reach them; the closing has to stop at the hub.
    openWindow(eUI::UI_LegionMainUI);
    openWindow(eUI::UI_LegionBattleMain);
    openWindow(eUI::UI_LegionBattleCity);
    openWindow(eUI::UI_LegionBattleAtkHero);
    client_.step();

    // The underscore keeps this local from hiding the fixture's push method, which is called two
    // lines below.
    pkt::SC_FactionPvp_ActivityStateSyn push_;
    push_.state = LEGION_BATTLE_STATE::RESET_FORMATION;
    push(PktType::SC_FactionPvp_ActivityStateSyn, push_);
    client_.step();
    EXPECT_TRUE(probe(eUI::UI_LegionMainUI)) << "the hub stays";
    for (const WindowId id : std::initializer_list<WindowId>{
             eUI::UI_LegionBattleMain, eUI::UI_LegionBattleCity, eUI::UI_LegionBattleAtkHero}) {
        EXPECT_FALSE(probe(id)) << static_cast<int>(id);
    }
    // Comparing the whole vector rather than its last entry proves that closing three windows gave
    // one tip, not one for each.
    EXPECT_EQ(tips_, std::vector<std::string>{gamedata::getText(151072)});

    // Without a war window open, a state change tips nothing.
    push_.state = LEGION_BATTLE_STATE::NONE;
    // The hub is still open at this point, so it does not count as a war window for the tip.
    push(PktType::SC_FactionPvp_ActivityStateSyn, push_);
    EXPECT_EQ(tips_.size(), 1U);
}

TEST_F(LegionRouteTest, AClaimedGoalShowsItsAwardsAndTheBoardAndRankingsOpenTheirWindows) {
    hold(LegionPosition::Member);
    pkt::SC_FactionPvp_GetFactionAttackInfo goals;
    // Goal 1 starts in state 1 and goal 2 in state 0. The claim moves goal 1 to 2, so no goal is
    // left in state 1 and the red point is off.
    goals.info = {{1, 1}, {2, 0}};
    push(PktType::SC_FactionPvp_GetFactionAttackInfo, goals);
    pkt::SC_FactionPvp_GetFactionAttackAward claimed;
    claimed.id = 1;
    claimed.state = 2;
    push(PktType::SC_FactionPvp_GetFactionAttackAward, claimed);
    // The award window has no probe in SetUp, so it is looked up by its real class.
    const auto window = GameScene::current()->getUIAs<CommonAwardTips>(eUI::UI_CommonAwardTips);
    ASSERT_TRUE(window) << "the goal's awards are shown";
    EXPECT_FALSE(g_getLegionActor().checkAwardRedPoint());

    pkt::SC_FactionMessageBoardOpen board;
    // The last field marks a pinned message. "m2" comes second in the reply and has the smaller
    // number, yet is read at place 1, so pinning outranks both.
    board.msgboardlist = {{"m1", "甲", "守住中塔", 100, false}, {"m2", "乙", "集合", 50, true}};
    push(PktType::SC_FactionMessageBoardOpen, board);
    EXPECT_TRUE(probe(eUI::UI_LegionBattleMessage));
    EXPECT_EQ(g_getLegionActor().getMsgId(1), "m2") << "the pinned message first";
    EXPECT_EQ(g_getLegionActor().getTopMsgId(), std::optional<std::string>("m2"));

    pkt::SC_FactionPvp_GetMemSort ranking;
    ranking.rank = 3;
    push(PktType::SC_FactionPvp_GetMemSort, ranking);
    // The window's ranking kind comes from the type of the reply; the test made no request that
    // could have chosen it.
    EXPECT_EQ(argsOf<LegionRankArgs>(eUI::UI_LegionBattleRank).dataType, LegionRankKind::MEMBER_ALL);
}

}  // namespace
