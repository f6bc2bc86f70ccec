// The championship ladder's challenge rules and its rank swap, which re-requests the ladder from the end
// of its animation and leaves nothing behind when the window closes mid-way; the place rewards' rows, which
// wait for the server's list, their taps and claim days; the invitation's two readings of the invite rank;
// the win-count rewards' order and claim-all.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/CrossServerPacket.h"
#include "app/public/KFPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/crossserver/ArenaWinRewardUI.h"
#include "app/ui/crossserver/CrossServerArenaUI.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerInviteUI.h"
#include "app/ui/crossserver/CrossServerMsg.h"
#include "app/ui/crossserver/CrossserverWindowIds.h"
#include "app/ui/crossserver/JiFenSaiWinRewardUI.h"

#include "engine/base/Clock.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The id doubles as the display name, so a test can compare the name drawn on a row with a player
// id directly.
pkt::KFArenaItem entryAt(const std::string& id, std::uint32_t rank) {
    pkt::KFArenaItem entry;
    entry.playerId = id;
    entry.name = id;
    entry.rank = rank;
    entry.model = 10011;
    return entry;
}

// The event handler registered in SetUp captures this fixture and is filed under it as the owner,
// which is how TearDown finds it again. The helpers work on the window through its drawn nodes, so
// a test sees what a player would see and touch.
class CrossServerArenaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client.connectGameServer();
        client.enterMainScene();
        PlayerData::get().level = 50;
        // The ladder entry and the rank packets below use the same id "me", which is how the
        // player's own row is told from the others.
        PlayerData::get().guid = "me";
        CoreHooks::get().isGuideLoaded = [] { return true; };
        // Argument 0 of UI_SHOW is the number of the window shown. The tip's text is read at that
        // moment and kept in order, so tips.back() is the latest tip even after its window has
        // gone.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips.push_back(client.text("//Text_1"));
                                      }
                                  }),
                                  this);
        // The tests ask of these three windows just whether they are open, never what they
        // contain.
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_FullScreenShadeUI, eUI::UI_CommonUIMsgBox, eUI::UI_CommonBuyTimesUI}) {
            probeWindow(probe);
        }
        client.step();
    }
    // The handler writes to this fixture and must be gone before the fixture is destroyed. The
    // offset is restored here for the place rewards test, which sets it to 0 and does not put it
    // back itself.
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
    }

    // The championship running, the player at `own` with challenges left, the ladder drawn.
    void openLadder(std::uint32_t own, std::uint32_t challenges = 3) {
        // The contest data goes in before the window opens, and the ladder after it, so the window
        // meets them in the order of a real visit: state, window, then the list it draws.
        pkt::SC_OpenKFDlg contest;
        contest.arenaendtime = 3600;
        contest.arenatimes = challenges;
        client.push(PktType::SC_OpenKFDlg, contest);
        client.open(eUI::UI_CROSS_SERVER_ARENA);
        client.step();
        // Rows carry the tags 1 to 4. The player's own entry is sent last whatever its rank, so
        // tag 4 is "me" and tag 3 is the player at rank 11.
        client.push(PktType::SC_KFArenaSelectPlayer,
                    pkt::SC_KFArenaSelectPlayer{
                        own, {entryAt("p1", 1), entryAt("p10", 10), entryAt("p11", 11), entryAt("me", own)}});
        client.step();
    }
    // Null when the window is closed or has no row with this tag: a failed find gives a failed
    // cast, and the chain stops there.
    engine::Node* row(int tag) {
        auto* ladder = dynamic_cast<engine::ui::ScrollView*>(client.find("//ScrollView_ladder"));
        return ladder == nullptr ? nullptr : ladder->getInnerContainer()->getChildByTag(tag);
    }
    // A touch on the row's figure, through the touch path.
    bool touchRow(int tag) {
        // False means that the row or its figure is missing or the tap was not taken. Tests assert
        // on it first, so a challenge the rules refuse is not confused with a touch that never
        // landed.
        engine::Node* found = row(tag);
        engine::Node* figure = found == nullptr ? nullptr : engine::ui::findByName(found, "//Panel_figure");
        return figure != nullptr && engine::ui::tap(*figure);
    }
    std::string rowName(int tag) {
        auto* name = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(row(tag), "//Text_name"));
        return name != nullptr ? name->getString() : "";
    }

    // Members are destroyed from the last to the first, so tips goes before client. That is
    // harmless because TearDown has already removed the handler that writes to tips.
    TestClient client;
    std::vector<std::string> tips;
};

// The counts in this test add up over all its parts, as one client serves them all; the last
// expectation relies on that.
TEST_F(CrossServerArenaTest, TheTopTenAreForTheTopTwentyOnly) {
    struct Case {
        std::uint32_t own;
        int tag;  // 1 rank 1, 2 rank 10, 3 rank 11
        bool fights;
    };
    // The cases sit on both sides of the limit. Rank 21 is refused against rank 10, rank 20 may
    // fight rank 1, and rank 21 may fight rank 11, since that target is outside the top ten.
    for (const Case& c : std::vector<Case>{{21, 2, false}, {20, 1, true}, {21, 3, true}}) {
        openLadder(c.own);
        // sentCount is a running total, so each case compares with the count just before its own
        // touch.
        const std::size_t before = client.sentCount(PktType::CS_KFArenaBattle);
        ASSERT_TRUE(touchRow(c.tag)) << c.own << " -> row " << c.tag;
        EXPECT_EQ(client.sentCount(PktType::CS_KFArenaBattle), before + (c.fights ? 1 : 0))
            << c.own << " -> row " << c.tag;
        EXPECT_EQ(client.isOpen(eUI::UI_CommonUIMsgBox), !c.fights) << "refused with the message box";
        // Closed for each case, so that a box left from a refusal is not taken for the answer to
        // the next touch.
        client.close(eUI::UI_CommonUIMsgBox);
        client.close(eUI::UI_CROSS_SERVER_ARENA);
        client.step();
    }

    // An own rank of 0 means not on the ladder. Row 4 is the player's own entry, and the touch on
    // it still gives the qualification tip.
    openLadder(0);
    ASSERT_TRUE(touchRow(4));
    EXPECT_EQ(tips.back(), "Vashtor，您暂未获得争霸赛资格，请继续努力！")
        << "not qualified: even the own row";
    client.close(eUI::UI_CROSS_SERVER_ARENA);
    client.step();

    // Rank 21 against rank 11 was allowed above, so the zero challenges left are the one thing
    // that stops this fight.
    openLadder(21, 0);
    ASSERT_TRUE(touchRow(3));
    EXPECT_TRUE(client.isOpen(eUI::UI_CommonBuyTimesUI)) << "no challenge left but purchases: the purchase";
    // Two is the total of the fights allowed in the loop. The touches at rank 0 and with no
    // challenges left have added none.
    EXPECT_EQ(client.sentCount(PktType::CS_KFArenaBattle), 2u);
}

TEST_F(CrossServerArenaTest, AWonChallengeSwapsTheRowsAndAsksForTheLadderAtTheEnd) {
    openLadder(21);
    ASSERT_TRUE(touchRow(3));
    auto arena = client.window<CrossServerArenaUI>(eUI::UI_CROSS_SERVER_ARENA);
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->isFight());
    // The packet holds the outcome, then each player with the rank held after the battle: "me"
    // goes from 21 to 11 and "p11" from 11 to 21. It is stored first; the swap starts with
    // BATTLE_OVER.
    client.push(PktType::SC_KFArenaUpdateRank, pkt::SC_KFArenaUpdateRank{1, "me", 11, "p11", 21});
    const std::size_t asked = client.sentCount(PktType::CS_KFArenaSelectPlayer);
    EventManager::sendEvent(evt::BATTLE_OVER{});
    EXPECT_TRUE(client.isOpen(eUI::UI_FullScreenShadeUI));
    EXPECT_TRUE(arena->isAnim());
    // No frame has run since BATTLE_OVER, so the rows have their new names from the start of the
    // animation, not from its end.
    EXPECT_EQ(rowName(3), "me");
    EXPECT_EQ(rowName(4), "p11");
    // The swap uses up the stored result, so a later BATTLE_OVER cannot play it again.
    EXPECT_FALSE(CrossServerDataPoll::get().getFightResult().has_value());

    // Three seconds carry the animation past its end, where the shade goes, the fight flag drops
    // and one new ladder request is sent.
    client.runFor(3.0);
    EXPECT_EQ(client.sentCount(PktType::CS_KFArenaSelectPlayer), asked + 1)
        << "the ladder again, from the end";
    EXPECT_FALSE(arena->isFight());
    EXPECT_FALSE(client.isOpen(eUI::UI_FullScreenShadeUI));

    // A lost challenge, or one against a player ranked below, leaves the ladder as it is.
    client.push(PktType::SC_KFArenaUpdateRank, pkt::SC_KFArenaUpdateRank{0, "me", 21, "p10", 10});
    // Shade and animation come with a swap, so the shade staying closed shows that this result
    // moved nothing.
    EventManager::sendEvent(evt::BATTLE_OVER{});
    EXPECT_FALSE(client.isOpen(eUI::UI_FullScreenShadeUI));
}

// A challenge that ends without a swap (lost, or against a player ranked below) is over with its battle: the
// window shown again after the result asks for the ladder as it does after a swap.
TEST_F(CrossServerArenaTest, AChallengeWithoutASwapLetsTheNextShowAskForTheLadder) {
    struct Case {
        std::uint32_t own;
        pkt::SC_KFArenaUpdateRank outcome;
    };
    // In the first case the player loses and stays at 21. In the second the player wins from rank
    // 5 against rank 11, and since 5 is already the better place both keep their ranks.
    for (const Case& c : {Case{21, {0, "me", 21, "p11", 11}}, Case{5, {1, "me", 5, "p11", 11}}}) {
        const pkt::SC_KFArenaUpdateRank& outcome = c.outcome;
        openLadder(c.own);
        ASSERT_TRUE(touchRow(3));
        auto arena = client.window<CrossServerArenaUI>(eUI::UI_CROSS_SERVER_ARENA);
        ASSERT_NE(arena, nullptr);
        ASSERT_TRUE(arena->isFight());
        client.push(PktType::SC_KFArenaUpdateRank, outcome);
        // The window is hidden, not closed, while the battle plays. BATTLE_OVER therefore reaches
        // a hidden window, which must still let go of its fight flag.
        client.hide(eUI::UI_CROSS_SERVER_ARENA, true);
        EventManager::sendEvent(evt::BATTLE_OVER{});
        EXPECT_FALSE(client.isOpen(eUI::UI_FullScreenShadeUI)) << "ret " << int(outcome.ret);
        // Counted after BATTLE_OVER, so the one extra request expected below can come from showing
        // the window again and from nothing earlier.
        const std::size_t asked = client.sentCount(PktType::CS_KFArenaSelectPlayer);
        client.open(eUI::UI_CROSS_SERVER_ARENA);
        client.step();
        // The pointer must be the same, because a newly built window would prove nothing about the
        // flag the old one held.
        ASSERT_EQ(client.window<CrossServerArenaUI>(eUI::UI_CROSS_SERVER_ARENA), arena) << "the same window";
        EXPECT_EQ(client.sentCount(PktType::CS_KFArenaSelectPlayer), asked + 1)
            << "ret " << int(outcome.ret) << ": shown again after the battle";
        EXPECT_FALSE(arena->isFight());
        client.close(eUI::UI_CROSS_SERVER_ARENA);
        client.step();
    }
}

// The shade is a window of its own and the request waits at the animation's end, so closing the
// ladder has to deal with both.
TEST_F(CrossServerArenaTest, ClosingMidSwapLeavesNoShadeAndNoRequest) {
    openLadder(21);
    ASSERT_TRUE(touchRow(3));
    client.push(PktType::SC_KFArenaUpdateRank, pkt::SC_KFArenaUpdateRank{1, "me", 11, "p11", 21});
    EventManager::sendEvent(evt::BATTLE_OVER{});
    ASSERT_TRUE(client.isOpen(eUI::UI_FullScreenShadeUI));
    const std::size_t asked = client.sentCount(PktType::CS_KFArenaSelectPlayer);
    // At 0.3 seconds the swap is still under way. The 3 seconds after the close are as long as the
    // whole animation gets in the won-challenge test, so a request still pending would have gone
    // out by then.
    client.runFor(0.3);
    client.close(eUI::UI_CROSS_SERVER_ARENA);
    client.runFor(3.0);
    EXPECT_FALSE(client.isOpen(eUI::UI_FullScreenShadeUI));
    EXPECT_EQ(client.sentCount(PktType::CS_KFArenaSelectPlayer), asked)
        << "the dropped animation sends nothing";
}

TEST(CrossServerClaimDays, FromSaturdayTwentyTwoFourToTheEndOfSunday) {
    TestClient client;
    // With an offset of 0 the server's local time equals UTC, so the seconds added to kSaturday
    // read directly as hours and minutes of the day.
    GlobalFun::setServerUtcOffset(0);
    constexpr std::int64_t kSaturday = 1'704'499'200;  // 2024-01-06 00:00 UTC
    struct Case {
        std::int64_t time;
        bool claimable;
    };
    // The edges are tested to the minute: 22:03 on Saturday is too early and 22:04 is in time;
    // 23:59 on Sunday is in time and 00:00 on Monday (two days after kSaturday) is too late.
    for (const Case& c : std::vector<Case>{{kSaturday + 22 * 3600 + 3 * 60, false},
                                           {kSaturday + 22 * 3600 + 4 * 60, true},
                                           {kSaturday + 23 * 3600, true},
                                           {kSaturday + 86400 + 23 * 3600 + 59 * 60, true},
                                           {kSaturday + 2 * 86400, false},
                                           {kSaturday + 12 * 3600, false}}) {
        EXPECT_EQ(ArenaWinRewardUI::isClaimTime(c.time), c.claimable) << c.time - kSaturday;
    }
    // This test has no fixture to restore the shared offset, so it does so itself.
    GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
}

TEST_F(CrossServerArenaTest, PlaceRewardsWaitForTheServersListAndATapOnARowClaimsItsPlace) {
    GlobalFun::setServerUtcOffset(0);
    constexpr std::int64_t kSundayNoon = 1'704'585'600 + 12 * 3600;  // 2024-01-07 12:00 UTC
    // diffTime is what is added to the local clock to get server time, so this difference makes
    // the server's now Sunday noon, well inside the claim days.
    PlayerData::get().diffTime = kSundayNoon - engine::Clock::nowSeconds();
    client.push(PktType::SC_OpenKFDlg, pkt::SC_OpenKFDlg{});  // no arena end time: the championship is over
    client.open(eUI::UI_CROSS_SERVER_ARENA_WIN_REWARD);
    client.step();
    ASSERT_TRUE(client.isShown(eUI::UI_CROSS_SERVER_ARENA_WIN_REWARD));
    EXPECT_EQ(client.find("//Text_place"), nullptr) << "no rows before the server's list";

    pkt::SC_OpenArenaSortEnc list;
    // Places 1 and 2 are due and 2 is already claimed, which leaves place 1 as the one to claim.
    // The list has one ranked player, so one row is enough to check the marks.
    list.cangetlist = {1, 2};
    list.getenclist = {2};
    pkt::ArenaSortItem first;
    first.rank = 1;
    first.name = "first";
    list.arenasortlist = {first};
    client.push(PktType::SC_OpenArenaSortEnc, list);
    client.step();
    EXPECT_EQ(client.text("//Text_place"), "第1名");
    EXPECT_EQ(client.text("//Text_name"), "first");
    ASSERT_NE(client.find("//Image_claimable"), nullptr);
    EXPECT_TRUE(client.find("//Image_claimable")->isVisible()) << "place 1 is due and not claimed";
    EXPECT_FALSE(client.find("//Image_claimed")->isVisible());
    EXPECT_FALSE(client.find("//Image_notEnded")->isVisible());

    ASSERT_TRUE(client.tap("//Panel_row"));
    const auto claim = client.lastSent<pkt::CS_GetArenaSortEnc>(PktType::CS_GetArenaSortEnc);
    ASSERT_TRUE(claim.has_value()) << "the tap on the first row claims";
    EXPECT_EQ(claim->rank, 1u);
    // PlayerData is shared and outlives this test; without the reset its server clock would stay
    // moved.
    PlayerData::get().diffTime.reset();
}

TEST(CrossServerInvite, InviteRanksReadAsArenaOrCampPlaces) {
    struct Case {
        std::uint32_t rank;
        int camp;
        std::uint32_t place;
        std::string label;
    };
    // Above 10000 the rank is camp times 10000 plus place: 20005 is camp 2, place 5, and 40012 is
    // camp 4, place 12. 10000 itself is still an arena place, not camp 1 with place 0.
    for (const Case& c : std::vector<Case>{{7, 0, 7, "斗武场7名"},
                                           {10000, 0, 10000, "斗武场10000名"},
                                           {20005, 2, 5, "预选赛5名"},
                                           {40012, 4, 12, "预选赛12名"}}) {
        const CrossServerInviteUI::Qualification read = CrossServerInviteUI::decode(c.rank);
        EXPECT_EQ(read.camp, c.camp) << c.rank;
        EXPECT_EQ(read.place, c.place) << c.rank;
        EXPECT_EQ(CrossServerInviteUI::placeLabel(read), c.label);
    }
    const auto camp = CrossServerInviteUI::messageRuns(CrossServerInviteUI::decode(20005), "一服");
    ASSERT_EQ(camp.size(), 5u);
    EXPECT_EQ(camp[1], (std::pair<std::string, bool>{"(邪恶)阵营", true}));
    // The tags in this server name have to come out character for character, inside the brackets
    // that the message adds.
    const auto own = CrossServerInviteUI::messageRuns(CrossServerInviteUI::decode(7), "<b>一服</b>");
    EXPECT_EQ(own[1].first, "（<b>一服</b>）") << "the server name is a plain run, never markup";
    EXPECT_EQ(own[3].first, "第7");
}

TEST_F(CrossServerArenaTest, WinCountRewardsListUnclaimedFirstAndClaimAllTakesTheReachedOnes) {
    pkt::SC_OpenKFDlg running;
    running.endtime = 600;
    running.wintimes = 12;
    client.push(PktType::SC_OpenKFDlg, running);
    // The reward for 3 wins is already claimed, which moves its row behind the unclaimed ones;
    // those stay in ascending order.
    client.push(PktType::SC_OpenWinTimesEnc, pkt::SC_OpenWinTimesEnc{{3}});
    client.open(eUI::UI_JIFEN_WIN_REWARD);
    client.step();
    auto rewards = client.window<JiFenSaiWinRewardUI>(eUI::UI_JIFEN_WIN_REWARD);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->rows(), (std::vector<std::int64_t>{5, 10, 15, 20, 25, 30, 40, 50, 3}));
    client.tap("//Button_getAll");
    const auto claim = client.lastSent<pkt::CS_KFGetEnc>(PktType::CS_KFGetEnc);
    ASSERT_TRUE(claim.has_value());
    // Twelve wins reach the rows 3, 5 and 10. Row 3 is claimed already and row 15 is not reached,
    // so claim-all asks for 5 and 10 in one packet with onekey set.
    EXPECT_EQ(claim->id, (std::vector<std::uint8_t>{5, 10}));
    EXPECT_EQ(claim->onekey, 1);
    client.push(PktType::SC_KFGetEnc, pkt::SC_KFGetEnc{1, {5, 10}});
    client.runFor(0.5);
    EXPECT_FALSE(client.isOpen(eUI::UI_JIFEN_WIN_REWARD)) << "claimed all: the window closes";

    // Two wins are below the lowest row, 3, so nothing can be claimed: the button gives a tip and
    // sends no packet.
    running.wintimes = 2;
    client.push(PktType::SC_OpenKFDlg, running);
    client.open(eUI::UI_JIFEN_WIN_REWARD);
    client.step();
    const std::size_t sent = client.sentCount(PktType::CS_KFGetEnc);
    client.tap("//Button_getAll");
    EXPECT_EQ(client.sentCount(PktType::CS_KFGetEnc), sent);
    EXPECT_EQ(tips.back(), "暂无可领取的奖励");
}

}  // namespace
