// The cross-server contest's state: countdowns and their one ticker, phases, red points and the quick
// entry, win-count and place rewards, the rank cache, the handlers' effects, prices and shown points, and
// which fields survive a clear, the main scene's exit and another account.

#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/CrossServerPacket.h"
#include "app/public/KFPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/crossserver/ContestPoints.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerEvents.h"
#include "app/ui/crossserver/CrossServerMsg.h"
#include "app/ui/crossserver/CrossserverWindowIds.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The four values are countdowns in seconds. 0 means the moment has come, and -1 is a time that is
// not set and never counts down. Leaving out the last two gives 0 and 0, a championship that is
// already over.
pkt::SC_OpenKFDlg dialog(std::int32_t begin, std::int32_t end, std::int32_t arenaBegin = 0,
                         std::int32_t arenaEnd = 0) {
    pkt::SC_OpenKFDlg reply;
    reply.begintime = begin;
    reply.endtime = end;
    reply.arenabegintime = arenaBegin;
    reply.arenaendtime = arenaEnd;
    return reply;
}

// The name is copied from the stored id and not from the parameter, which has been moved from by
// then.
pkt::KFTargetItem target(std::string id, double power, std::uint8_t dead = 0) {
    pkt::KFTargetItem item;
    item.target.playerId = std::move(id);
    item.target.name = item.target.playerId;
    item.target.zdl = power;
    item.dead = dead;
    return item;
}

// The fixture keeps two logs: entry takes the show and hide notices of the quick entry, heard
// takes the other events by name. Both keep the order of arrival, so comparing a whole vector also
// proves that nothing extra was sent.
class CrossServerPoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client.connectGameServer();
        client.enterMainScene();
        PlayerData::get().level = 50;
        EventManager::registEvent(EventHandler([this](const evt::FENZHEN_BTNSHOW_NOTICE& e) {
                                      // The notice serves several quick entries and names its own
                                      // in kind. Without this test another feature's notice would
                                      // land in the log.
                                      if (e.kind == evt::QuickEntryKind{int{FenZhengquickEntry::KFZB}}) {
                                          entry.push_back("show");
                                      }
                                  }),
                                  this);
        EventManager::registEvent(EventHandler([this](const evt::FENZHEN_BTNHIDE_NOTICE& e) {
                                      if (e.kind == evt::QuickEntryKind{int{FenZhengquickEntry::KFZB}}) {
                                          entry.push_back("hide");
                                      }
                                  }),
                                  this);
        // Each handler copies its label, because this vector is a temporary that is gone after the
        // loop while the handlers live until TearDown.
        for (const auto& [id, name] : std::vector<std::pair<EvtId, std::string>>{
                 {EVT::INIT_ENTRY_JIFEN, "INIT_ENTRY_JIFEN"},
                 {EVT::UPDATE_ARENA_WIN_REWARD, "UPDATE_ARENA_WIN_REWARD"},
                 {EVT::UPDATE_ARENA_REDPOINT, "UPDATE_ARENA_REDPOINT"},
                 {EVT::UPDATE_INVITE_RANK, "UPDATE_INVITE_RANK"},
                 {EVT::UPDATE_ZHENGBADIAN, "UPDATE_ZHENGBADIAN"}}) {
            EventManager::registEvent(
                id, EventHandler([this, label = name](const EventArgs&) { heard.push_back(label); }), this);
        }
        // The rank goes into the label, so one string checks both that the event came and which
        // place it was for.
        EventManager::registEvent(EventHandler([this](const evt::SHOW_ARENA_REWARD& e) {
                                      heard.push_back("reward " + std::to_string(e.rank));
                                  }),
                                  this);
    }
    // This list has to match what SetUp registers, typed events included. A handler left out would
    // keep a pointer to a destroyed fixture and write through it at the next event.
    void TearDown() override {
        for (EvtId id : {EVT::FENZHEN_BTNSHOW_NOTICE, EVT::FENZHEN_BTNHIDE_NOTICE, EVT::INIT_ENTRY_JIFEN,
                         EVT::UPDATE_ARENA_WIN_REWARD, EVT::UPDATE_ARENA_REDPOINT, EVT::UPDATE_INVITE_RANK,
                         EVT::UPDATE_ZHENGBADIAN, EVT::SHOW_ARENA_REWARD}) {
            EventManager::removeObjectAllFunc(id, this);
        }
    }
    // The pool is one shared object, so tests that run through a table call reset() before each
    // row.
    static CrossServerDataPoll& pool() { return CrossServerDataPoll::get(); }
    // This takes the way of a server reply, through the message handler. Tests that call
    // initFromServerPackage fill the pool directly and so skip what the handler does around it,
    // such as opening the window.
    void push(const pkt::SC_OpenKFDlg& reply) { client.push(PktType::SC_OpenKFDlg, reply); }

    TestClient client;
    std::vector<std::string> entry;
    std::vector<std::string> heard;
};

TEST(CrossServerFigures, EndTimeTextsShownPointsAndPrices) {
    TestClient client;
    // The text starts at the largest unit that is not zero and then prints each smaller one, zeros
    // included: 3600 gives one hour, 0 minutes, 0 seconds. 90061 is 86400 + 3600 + 60 + 1, one of
    // each unit. Zero and negative times give an empty text.
    for (const auto& [seconds, text] :
         std::vector<std::pair<std::int64_t, std::string>>{{59, "59秒"},
                                                           {3600, "1小时0分0秒"},
                                                           {90061, "1天1小时1分1秒"},
                                                           {0, ""},
                                                           {-1, ""},
                                                           {120, "2分0秒"}}) {
        EXPECT_EQ(CrossServerDataPoll::getEndTimeStr(seconds), text) << seconds;
    }
    // The values sit at the edges of the steps, such as 1999999999 and 2000000000. The points do
    // not rise throughout: 40999999 gives 453 and 41000000 gives 452, so callers cannot rely on
    // more power meaning more points.
    const std::vector<std::pair<double, std::int64_t>> shown{
        {0, 106},        {1000000, 113},   {5000000, 148},   {21000000, 353},   {40999999, 453},
        {41000000, 452}, {100000000, 573}, {500000000, 685}, {1999999999, 729}, {2000000000, 836}};
    for (const auto& [power, points] : shown) {
        EXPECT_EQ(calcZhengbadian(power), points) << "combat power " << power;
    }
    struct Price {
        std::int64_t bought, count, coupons;
    };
    // Both stages have to give the same prices, so each row is checked once for each.
    for (const bool championship : {false, true}) {
        // The price is the sum over the purchases that follow those already made, not count times
        // one price. From 0 bought, one costs 10 and three cost 50 together. From 39 bought, three
        // cost 3 x 200 = 600: the last row of the table, then the same price twice more.
        for (const Price& p : std::vector<Price>{{0, 3, 50},
                                                 {4, 2, 80},
                                                 {39, 1, 200},
                                                 {0, 1, 10},
                                                 {0, 40, 4510},
                                                 // Past the table's 40 rows a purchase costs the last price.
                                                 {39, 3, 600},
                                                 {45, 1, 200},
                                                 {0, 0, 0}}) {
            EXPECT_EQ(crossServerBuyPrice(p.bought, p.count, championship), p.coupons)
                << (championship ? "championship " : "points match ") << p.bought << "+" << p.count;
        }
    }
    EXPECT_EQ(crossServerVipAllowance(0, false), 5);
    EXPECT_EQ(crossServerVipAllowance(3, true), 10);
    EXPECT_EQ(crossServerVipAllowance(99, true), 0) << "no row: no purchases";
}

TEST_F(CrossServerPoolTest, PhasesFollowTheFourCountdowns) {
    struct Case {
        std::int32_t b, e, ab, ae;
        bool running, arenaRunning, arenaNotOpen;
    };
    // A stage runs once its begin is 0 and until its end is 0, and an end of -1 leaves it running
    // without limit: 0/-1 is in progress, 0/0 is over. With 0/0/20/100 the first stage is over and
    // the second has not begun, so neither runs. The championship counts as not open when its
    // begin is -1.
    for (const Case& c : std::vector<Case>{{-1, -1, -1, -1, false, false, true},
                                           {120, 3720, 7000, 9000, false, false, false},
                                           {0, 3600, 7000, 9000, true, false, false},
                                           {0, -1, -1, -1, true, false, true},
                                           {0, 0, 20, 100, false, false, false},
                                           {0, 0, 0, 100, false, true, false},
                                           {0, 0, 0, -1, false, true, false},
                                           {0, 0, 0, 0, false, false, false}}) {
        // Each row starts from a reset pool, so no phase depends on the countdowns of the row
        // before. No frame runs between filling and reading, so the countdowns are still as given.
        pool().reset();
        pool().initFromServerPackage(dialog(c.b, c.e, c.ab, c.ae));
        const std::string what = std::to_string(c.b) + "/" + std::to_string(c.e) + "/" +
                                 std::to_string(c.ab) + "/" + std::to_string(c.ae);
        EXPECT_EQ(pool().isJifenInProgress(), c.running) << what;
        EXPECT_EQ(pool().isArenaInProgress(), c.arenaRunning) << what;
        EXPECT_EQ(pool().isArenaNotOpen(), c.arenaNotOpen) << what;
    }
}

TEST_F(CrossServerPoolTest, OneTickerCountsDownAndStopsWhenAllAreOver) {
    // Only the first countdown is above 0, so it alone decides how long the ticker lives.
    push(dialog(5, 0, -1, 0));
    // Four whole seconds have passed, which takes 5 down to 1. The half second keeps the reading
    // away from the edge of a tick.
    client.runFor(4.5);
    EXPECT_EQ(pool().getBeginTime(), 1);
    EXPECT_TRUE(pool().isTicking());
    // At 5.5 seconds the fifth tick has brought the value to 0. With nothing left to count, that
    // same tick also stops the ticker.
    client.runFor(1.0);
    EXPECT_EQ(pool().getBeginTime(), 0);
    EXPECT_FALSE(pool().isTicking()) << "stopped after the fifth tick";
    EXPECT_EQ(pool().getArenaBeginTime(), -1) << "-1 never changes";

    // A reply starts the ticker even with nothing to count; the check for an end is made in the
    // tick itself, so it stops after one second.
    push(dialog(0, -1, 0, -1));
    EXPECT_TRUE(pool().isTicking());
    client.runFor(1.1);
    EXPECT_FALSE(pool().isTicking()) << "nothing above 0: stopped on its first tick";
    EXPECT_EQ(pool().getEndtime(), -1);

    push(dialog(100, 200, 300, 400));
    client.runFor(0.5);
    // This second reply comes half a second into the first ticker's second and sets the values to
    // 100 again. Were both tickers alive, each would fire once in the next second and leave 98; a
    // restarted one leaves 99.
    push(dialog(100, 200, 300, 400));
    client.runFor(1.0);
    EXPECT_EQ(pool().getBeginTime(), 99) << "a second reply restarts the ticker instead of adding one";
    EXPECT_EQ(pool().getArenaEndTime(), 399);
}

TEST_F(CrossServerPoolTest, TheFirstReplyAfterAClearShowsTheQuickEntryWhenARedPointIsDue) {
    pkt::SC_OpenKFDlg running = dialog(0, 600);
    // Two battles left in a running stage, at the fixture's level 50, make a red point due, which
    // is what the quick entry waits for.
    running.battletimes = 2;
    running.camp = 1;
    running.playerlist = {target("a", 100)};
    // The flag asks for the window to open when the data comes. It outlives the first reply, which
    // just fills the pool, and is used up by the second.
    pool().SetisEnterJifen(true);
    push(running);
    EXPECT_TRUE(pool().isInited());
    EXPECT_EQ(entry, (std::vector<std::string>{"show"})) << "set inited first, then check";
    EXPECT_EQ(heard, (std::vector<std::string>{"INIT_ENTRY_JIFEN"}));
    EXPECT_FALSE(client.isOpen(eUI::UI_JIFEN)) << "the first reply stops before opening the window";

    // The same data is sent again, so the pool being inited is what makes the difference: the
    // handler now goes on to the window and drops the flag.
    push(running);
    EXPECT_TRUE(client.isOpen(eUI::UI_JIFEN)) << "a later reply with a camp opens it";
    EXPECT_FALSE(pool().isEnterJifen());
}

TEST_F(CrossServerPoolTest, RedPointsOfBothStages) {
    // An unset list means that the server has not sent it, while an empty one means that it came
    // with nothing in it. The rows on a finished championship depend on that: Ranks{1} with
    // Ranks{} is claimable, two unset lists are not.
    struct Case {
        std::string what;
        std::int64_t level;
        pkt::SC_OpenKFDlg reply;
        std::optional<std::vector<std::uint32_t>> canGet, claimed;
        std::uint32_t invite;
        bool jifen, arena;
    };
    // Battle times belong to the points match and arena times to the championship, so a row can
    // give challenges to one stage and none to the other.
    auto with = [](pkt::SC_OpenKFDlg reply, std::uint32_t battles, std::uint32_t arenaTimes) {
        reply.battletimes = battles;
        reply.arenatimes = arenaTimes;
        return reply;
    };
    using Ranks = std::vector<std::uint32_t>;
    // The last two columns are the expected points of the two stages. The points match needs level
    // 45 (44 fails with the same data) and challenges left. The championship needs an invitation,
    // for which any rank used here other than 0 serves, and stays lit with no challenges left as
    // long as some can be bought. Once it is over, a due and unclaimed place lights it.
    const std::vector<Case> cases{
        {"not held", 50, with(dialog(-1, -1, -1, -1), 3, 0), {}, {}, 0, false, false},
        {"running with challenges", 50, with(dialog(0, 600, 900, 1200), 3, 0), {}, {}, 0, true, false},
        {"running, level below 45", 44, with(dialog(0, 600, 900, 1200), 3, 0), {}, {}, 0, false, false},
        {"running, nothing left", 50, with(dialog(0, 600, 900, 1200), 0, 0), {}, {}, 0, false, false},
        {"championship running, not invited", 50, with(dialog(0, 0, 0, 600), 0, 3), {}, {}, 0, false, false},
        {"championship running, invited", 50, with(dialog(0, 0, 0, 600), 0, 3), {}, {}, 20005, false, true},
        {"championship running, invited, only purchases",
         50,
         with(dialog(0, 0, 0, 600), 0, 0),
         {},
         {},
         7,
         false,
         true},
        {"championship over, place claimable", 50, dialog(0, 0, 0, 0), Ranks{1}, Ranks{}, 0, false, true},
        {"championship over, place claimed", 50, dialog(0, 0, 0, 0), Ranks{1}, Ranks{1}, 0, false, false},
        {"championship over, lists not loaded", 50, dialog(0, 0, 0, 0), {}, {}, 0, false, false},
        {"championship not held, place claimable", 50, dialog(0, 0, -1, -1), Ranks{1}, Ranks{}, 0, false,
         false},
    };
    for (const Case& c : cases) {
        pool().reset();
        PlayerData::get().level = c.level;
        pool().initFromServerPackage(c.reply);
        // The lists and the invitation are set outright for each row, unset ones included, so a
        // row cannot inherit them from the one before.
        pool().setArenaCanGetList(c.canGet);
        pool().setGetedList(c.claimed);
        pool().setInviteRank(c.invite);
        // Cleared after the pool is filled, so that the notices counted below can come from the
        // checks alone.
        entry.clear();
        EXPECT_EQ(pool().checkJifenRedpoint(false), c.jifen) << c.what;
        EXPECT_EQ(pool().checkArenaRedpoint(false), c.arena) << c.what;
        EXPECT_EQ(pool().checkRedpoint(false), c.jifen || c.arena) << c.what;
        EXPECT_TRUE(entry.empty()) << c.what << ": without the show flag nothing is posted";
        // With the flag the result is posted either way: a hide is sent when nothing is due, so an
        // entry shown earlier goes away again.
        pool().checkRedpoint(true);
        EXPECT_EQ(entry.back(), c.jifen || c.arena ? "show" : "hide") << c.what;
    }
}

TEST_F(CrossServerPoolTest, WinCountRewardsAreClaimableOnceReachedAndShowTheirPoints) {
    pkt::SC_OpenKFDlg running = dialog(0, 600);
    running.wintimes = 12;
    // Twelve wins reach the rows 3, 5 and 10; the next one, 15, is out of reach throughout the
    // test.
    pool().initFromServerPackage(running);
    EXPECT_FALSE(pool().hasNotReceiveEnc()) << "marks not loaded count as nothing claimable";
    EXPECT_FALSE(pool().isGetedWinTimesEnc(5));
    client.push(PktType::SC_OpenWinTimesEnc, pkt::SC_OpenWinTimesEnc{{5}});
    EXPECT_TRUE(pool().isGetedWinTimesEnc(5));
    EXPECT_TRUE(pool().hasNotReceiveEnc()) << "row 10 is reached; row 15 needs more wins";
    // With all the reached rows marked, nothing is claimable, although the higher rows are still
    // unclaimed.
    client.push(PktType::SC_OpenWinTimesEnc, pkt::SC_OpenWinTimesEnc{{3, 5, 10}});
    EXPECT_FALSE(pool().hasNotReceiveEnc());

    heard.clear();
    // The reply is taken at its word: the pool marks row 40 as claimed without comparing it with
    // the 12 wins it holds.
    client.push(PktType::SC_KFGetEnc, pkt::SC_KFGetEnc{1, {15, 20, 25, 30, 40}});
    EXPECT_TRUE(pool().isGetedWinTimesEnc(40));
    auto popup = client.window<CommonAwardTips>(eUI::UI_CommonAwardTips);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->displays().size(), 4u) << "five claimed, the popup shows the first four";
    EXPECT_EQ(popup->displays()[0].count, "450");
    // The log was cleared before the reply, so this also shows that a claim sends this one event
    // of those listened to and no other.
    EXPECT_EQ(heard, (std::vector<std::string>{"UPDATE_ZHENGBADIAN"}));
}

TEST_F(CrossServerPoolTest, HandlersUpdateThePoolAndSendTheirEvents) {
    pkt::SC_OpenKFDlg running = dialog(0, 600);
    running.battletimes = 3;
    running.playerlist = {target("a", 100), target("b", 200)};
    pool().initFromServerPackage(running);

    // The fields are the target, the outcome and the points. A lost fight uses up a challenge, 3
    // down to 2, and adds no win.
    client.push(PktType::SC_KFBattle, pkt::SC_KFBattle{"a", 0, 12});
    EXPECT_EQ(pool().getBattleTimes(), 2);
    EXPECT_EQ(pool().getJifen(), 12);
    EXPECT_EQ(pool().getWinTimes(), 0);
    EXPECT_EQ(pool().getTargetListPaihang()[0].dead, 0) << "a lost fight leaves the target alive";
    client.push(PktType::SC_KFBattle, pkt::SC_KFBattle{"b", 1, 30});
    EXPECT_EQ(pool().getTargetListPaihang()[1].dead, 1);
    // The target is looked up in the list to mark it dead. Finding none must not end the handling
    // early, as the win, the used challenge and the stored result still count.
    client.push(PktType::SC_KFBattle, pkt::SC_KFBattle{"not listed", 1, 30});
    EXPECT_EQ(pool().getWinTimes(), 2) << "a win against a target not in the list still counts";
    ASSERT_TRUE(pool().getBattleResult().has_value());
    EXPECT_EQ(pool().getBattleResult()->targetId, "not listed");

    client.push(PktType::SC_KFBuyTimes, pkt::SC_KFBuyTimes{2});
    // The three fights have used all 3 challenges, so the 2 bought now are the 2 left: a purchase
    // adds to both the bought and the remaining count.
    EXPECT_EQ(pool().getBuyTimes(), 2);
    EXPECT_EQ(pool().getBattleTimes(), 2);

    heard.clear();
    // The events go out even though there is no claimed list to add to. Their order is part of the
    // check: window, red point, then the reward itself.
    client.push(PktType::SC_GetArenaSortEnc, pkt::SC_GetArenaSortEnc{4});
    EXPECT_FALSE(pool().getGetedList().has_value()) << "not loaded: no list changes";
    EXPECT_EQ(heard,
              (std::vector<std::string>{"UPDATE_ARENA_WIN_REWARD", "UPDATE_ARENA_REDPOINT", "reward 4"}));

    client.push(PktType::SC_OpenArenaSortEnc, pkt::SC_OpenArenaSortEnc{{4}, {}, {}});
    // The same reply as before is now recorded, because the lists have arrived in between.
    client.push(PktType::SC_GetArenaSortEnc, pkt::SC_GetArenaSortEnc{4});
    EXPECT_EQ(pool().getGetedList(), (std::vector<std::uint32_t>{4}));

    client.push(PktType::SC_KFArenaInvite, pkt::SC_KFArenaInvite{20005, "9999"});
    // The pool keeps the rank as the server sent it, with camp and place still in one number;
    // splitting it is left to the invitation window.
    EXPECT_EQ(pool().getInviteRank(), 20005u);
    EXPECT_EQ(pool().getServerName(), "") << "a server the list lacks has an empty name";

    client.push(PktType::SC_KFArenaBuyTimes, pkt::SC_KFArenaBuyTimes{3});
    EXPECT_EQ(pool().getArenaTimes(), 3);
    EXPECT_EQ(pool().getArenaBuyTimes(), 3);
    // The allowance of three is used up by the three just bought, 3 - 3 = 0.
    EXPECT_EQ(pool().getCanBuyArenaTimes(), 0) << "VIP 0 may buy three";
}

TEST_F(CrossServerPoolTest, RequestsFillTheirFieldsAndWaitAsTheyShould) {
    reqGetWinEnc(std::uint8_t{10});
    const auto claim = client.lastSent<pkt::CS_KFGetEnc>(PktType::CS_KFGetEnc);
    ASSERT_TRUE(claim.has_value());
    EXPECT_EQ(claim->id, (std::vector<std::uint8_t>{10}));
    // A claim for a single row leaves onekey at 0; the claim-all button sends 1.
    EXPECT_EQ(claim->onekey, 0);

    // An awaited reply is one the client records as its target when the request goes out. nullopt
    // stands for a request that must leave that record as it was.
    struct Case {
        std::string what;
        std::function<void()> send;
        std::optional<PacketId> awaited;
    };
    const std::vector<Case> cases{
        {"ladder without a wait", [] { reqCrossServerArenaPlayers(); }, std::nullopt},
        {"ladder with a wait", [] { reqCrossServerArenaPlayers(true); }, PktType::SC_KFArenaSelectPlayer},
        {"points-match purchase", [] { reqBuyJifenTimes(1); }, std::nullopt},
        {"championship purchase", [] { reqBuyArenaTimes(1); }, PktType::SC_KFArenaBuyTimes},
        {"silent contest data", [] { reqEnterPaiming(true); }, std::nullopt},
        {"contest data", [] { reqEnterPaiming(false); }, PktType::SC_OpenKFDlg},
    };
    for (const Case& c : cases) {
        // Read anew for each row, since nothing answers the requests here and a wait from an
        // earlier row may still stand. A request without a wait has to keep that value, not set it
        // to none.
        const int before = getTargetRetCmd();
        c.send();
        if (c.awaited) {
            EXPECT_EQ(getTargetRetCmd(), packetId(*c.awaited)) << c.what;
        } else {
            EXPECT_EQ(getTargetRetCmd(), before) << c.what << ": no reply awaited";
        }
    }

    // This sets the same flag that the quick entry test sets by hand, so the reply to a refresh
    // can open the window.
    reqRefreshTargetPaiming();
    EXPECT_TRUE(pool().isEnterJifen()) << "the refresh's answer is a fresh dialog that opens the window";
}

TEST_F(CrossServerPoolTest, RankCacheLastsOneSecondOfServerTime) {
    // With the clock fixed, no real time enters the age of the cache: the list is stored and read
    // in the same second, then read at an age of two.
    engine::Clock::setFixed(1'700'000'000);
    client.push(PktType::SC_GetKFSort, pkt::SC_GetKFSort{2, {pkt::SortItem{.playerId = "x", .name = "x"}}});
    ASSERT_TRUE(pool().getJifenRank(2).has_value());
    EXPECT_EQ(pool().getJifenRank(2)->size(), 1u);
    // Each list is kept under the number it came with, so the reply for 2 does not answer a
    // question about 1.
    EXPECT_FALSE(pool().getJifenRank(1).has_value());
    engine::Clock::setFixed(1'700'000'002);
    EXPECT_FALSE(pool().getJifenRank(2).has_value()) << "two seconds later it is asked for again";
}

TEST_F(CrossServerPoolTest, ClearKeepsTheChampionshipAndAnotherAccountDropsIt) {
    // Each field gets a value other than its cleared one, so a field that was wiped cannot look
    // like one that was kept.
    pkt::SC_OpenKFDlg reply = dialog(0, 600, 900, 1200);
    reply.camp = 3;
    reply.jifen = 77;
    reply.arenatimes = 2;
    pool().initFromServerPackage(reply);
    pool().setIsFirstSendMsg(true);
    // This reply brings the player's own rank, 15, and the ladder. Both belong to the
    // championship's part of the state.
    client.push(PktType::SC_KFArenaSelectPlayer,
                pkt::SC_KFArenaSelectPlayer{15, {pkt::KFArenaItem{.playerId = "p"}}});
    client.push(PktType::SC_KFArenaInvite, pkt::SC_KFArenaInvite{7, "1"});

    MainSceneExit::run(client.scene());
    // From here the next contest reply counts as a first one again: it fills the pool and stops
    // before opening the window.
    EXPECT_FALSE(pool().isInited());
    EXPECT_EQ(pool().getCamp(), 0);
    EXPECT_EQ(pool().getJifen(), 77) << "the points are kept by a clear";
    EXPECT_TRUE(pool().getIsFirstSendMsg()) << "the first-request flag is never cleared";
    EXPECT_EQ(pool().getArenaRank(), 15u);
    EXPECT_EQ(pool().getInviteRank(), 7u);
    EXPECT_EQ(pool().getArenaTimes(), 2);

    // The scene exit above kept the ladder, the invitation and the challenges because the same
    // player may come back to them. A change of account has to drop them as well, or the next
    // player would see another's rank.
    MainSceneExit::accountChanged();
    EXPECT_EQ(pool().getArenaRank(), 0u) << "another account never sees this ladder";
    EXPECT_FALSE(pool().getArenaList().has_value());
    EXPECT_EQ(pool().getInviteRank(), 0u);
    EXPECT_EQ(pool().getArenaTimes(), 0);
}

}  // namespace
