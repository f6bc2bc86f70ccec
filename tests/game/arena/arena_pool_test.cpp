// The arena's state and messages: the challenge list and the own record, the ranking rows and their rewards,
// played and swept challenges, the server boss's record, countdown, fight replies and sort lists, and what a
// reconnect or another account keeps.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/TimerMgr.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/arena/ArenaEvents.h"
#include "app/ui/arena/ArenaMsg.h"
#include "app/ui/arena/ArenaWindowIds.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/wanfa/Wanfa.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Checks ArenaDataPool and ArenaMsg without the arena's own windows: server replies are pushed
// through the client, then the pool's state, the requests sent and the events raised are compared.
// Replies fill the pool first and an event then tells listeners, so the fixture counts events
// while the cases read the pool. The ranking list and the best-rank cue are handed to the pool
// directly instead of as packets. The pool is one shared object, so values a case relies on, such
// as the battle type, are set at its start. The boss countdown is the part driven by time, and its
// case runs the client for whole stretches of seconds.
pkt::ArenaPlayerInfo player(const std::string& id, std::uint32_t rank) {
    pkt::ArenaPlayerInfo info;
    info.PlayerID = id;
    info.Rank = rank;
    info.Name = "n" + id;
    return info;
}

// The two blood values are doubles so that a case can pass fractions and negatives. cantime is the
// rest in seconds before the next fight, and 0 means no rest.
pkt::SC_LookDownService_Main boss(double hp, double surplus, std::uint32_t cantime) {
    pkt::SC_LookDownService_Main record;
    record.playerid = "boss";
    record.Name = "统治者";
    record.Hp = hp;
    record.SurplusBlood = surplus;
    record.lifeNum = 3;
    record.cantime = cantime;
    return record;
}

// Tips reach tips_ by two routes, the showTips hook and the tips window, so a case can check a
// text without knowing which one carried it.
class ArenaPoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_.connectGameServer();
        client_.enterMainScene();
        PlayerData::get().guid = "me";
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        // The tips window is the real one here, not a probe, so its text is read from the label
        // once the window is shown.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_.text("//Text_1"));
                                      }
                                  }),
                                  this);
        for (const EvtId event : {EVT::ARENA_UPDATELIST, EVT::ARENA_RESULTFIGHT, EVT::LOOKDOWN_MAIN,
                                  EVT::LOOKDOWNSERVICE_TIME, EVT::LOOKDOWNSERVICE_STATE}) {
            // The event id is captured by value because the loop variable is gone by the time the
            // handler runs.
            EventManager::registEvent(
                event, EventHandler([this, event](const EventArgs&) { ++fired_[event]; }), this);
        }
    }
    // This list has to name each event registered in SetUp, UI_SHOW included, because the handlers
    // hold a pointer to the fixture.
    void TearDown() override {
        for (const EvtId event :
             {EVT::UI_SHOW, EVT::ARENA_UPDATELIST, EVT::ARENA_RESULTFIGHT, EVT::LOOKDOWN_MAIN,
              EVT::LOOKDOWNSERVICE_TIME, EVT::LOOKDOWNSERVICE_STATE}) {
            EventManager::removeObjectAllFunc(event, this);
        }
    }

    ArenaDataPool& pool() { return ArenaDataPool::get(); }
    // Unlike the helper in ArenaFixture, this runs no frame after the push. Pool state can be read
    // at once, but a case that waits for a window or a tip steps the client itself.
    template <engine::net::Schema S>
    void push(PacketId type, const S& msg) {
        client_.push(type, msg);
    }
    void pushList(std::vector<pkt::ArenaPlayerInfo> entries) {
        push(PktType::S2C_ArenaPlayerList, pkt::S2C_ArenaPlayerList{std::move(entries)});
    }
    // Keeps only the amounts, in reward order, so a band can be compared as one list; item ids are
    // checked separately.
    std::vector<std::int64_t> counts(const ArenaRewardList& rewards) {
        std::vector<std::int64_t> read;
        for (const ArenaRewardEntry& entry : rewards) {
            read.push_back(entry.num);
        }
        return read;
    }
    bool tipShown(const std::string& text) const {
        return std::find(tips_.begin(), tips_.end(), text) != tips_.end();
    }

    TestClient client_;
    // Counts events by id; reading an id that has not fired gives 0.
    std::map<EvtId, int> fired_;
    std::vector<std::string> tips_;
};

TEST_F(ArenaPoolTest, TheOwnEntryCarriesTheRankAndItsRewardAndOtherListsLeaveThemAlone) {
    // Set before the lists so that the last check can show that none of the five pushes touched
    // it, although the own rank goes as high as 2.
    pool().getDataInfo().maxCount = 7;
    // The own entry stands between two others, so it must be found by player id, not by position.
    // Rank 1000 is the last rewarded rank and 1001, pushed next, the first without a reward.
    pushList({player("rival", 999), player("me", 1000), player("robot", 1001)});
    EXPECT_EQ(pool().getDataInfo().myCount, 1000u);
    EXPECT_EQ(pool().getDataInfo().fightCost, 2);
    EXPECT_EQ(counts(pool().getDataInfo().rewardList), (std::vector<std::int64_t>{1000, 10, 10000}))
        << "rank 1000 is in the last band: prestige, cultivation pills, money";
    EXPECT_EQ(pool().getDataInfo().rewardList[1].id, 40004);

    pushList({player("me", 1001)});
    EXPECT_TRUE(pool().getDataInfo().rewardList.empty()) << "past the bands there is no reward";
    EXPECT_EQ(pool().getDataInfo().myCount, 1001u);

    pushList({player("me", 2)});
    pushList({player("rival", 1)});
    EXPECT_EQ(pool().getDataInfo().myCount, 2u) << "a list without the own entry keeps the own record";
    EXPECT_EQ(counts(pool().getDataInfo().rewardList), (std::vector<std::int64_t>{4000, 40, 100000}));
    pushList({});
    EXPECT_TRUE(pool().getObjectList().empty());
    EXPECT_EQ(pool().getDataInfo().myCount, 2u);
    // Five lists were pushed: the one of three, own rank 1001, own rank 2, the rival alone and the
    // empty one.
    EXPECT_EQ(fired_[EVT::ARENA_UPDATELIST], 5) << "an empty list is told too";
    EXPECT_EQ(pool().getDataInfo().maxCount, 7u) << "the best rank is the player attributes' alone";
}

TEST_F(ArenaPoolTest, RankingRowsTakeTheRewardOfTheirRank) {
    pkt::SC_GetSortData reply;
    reply.index = toIndex(SortType::Arena);
    pkt::SortData first;
    first.name = "甲";
    first.playerid = "p1";
    first.value = 1;
    first.avatarbox = 3;
    // The copy differs only in id and rank; 1500 lies past the reward bands, so its row is kept
    // with an empty reward.
    pkt::SortData far = first;
    far.playerid = "p2";
    far.value = 1500;
    reply.sortlist = {first, far};
    pool().updateRankingList(reply);
    ASSERT_EQ(pool().getRankingList().size(), 2u);
    EXPECT_EQ(pool().getRankingList()[0].guid, "p1");
    EXPECT_EQ(pool().getRankingList()[0].avatarbox, 3u);
    EXPECT_EQ(counts(pool().getRankingList()[0].rewards), (std::vector<std::int64_t>{5000, 50, 120000}));
    EXPECT_EQ(pool().getRankingList()[1].rank, 1500u);
    EXPECT_TRUE(pool().getRankingList()[1].rewards.empty());

    ArenaMsg::sendGetRankingListEvent();
    const auto sent = client_.lastSent<pkt::CS_GetSortData>(PktType::CS_GetSortData);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->index, toIndex(SortType::Arena));
}

TEST_F(ArenaPoolTest, APlayedChallengeSetsTheArenaBattleAndASweepKeepsOffTheBattleInfo) {
    // Starting from 0 makes both checks meaningful: the sweep must leave the type at 0 and the
    // played challenge must change it.
    BattleDataPool::get().setBattleType(0);
    ArenaMsg::sendArenaBattleEvent("robot", true, true);
    EXPECT_EQ(BattleDataPool::get().getBattleType(), 0) << "a sweep is fought without playback";
    ArenaMsg::sendArenaBattleEvent("rival", false, false);
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_Arena);
    EXPECT_FALSE(BattleDataPool::get().getBattleUiCfg().showDrop);
    EXPECT_TRUE(BattleDataPool::get().getBattleUiCfg().showJump);
    const auto sent = client_.lastSent<pkt::C2S_ArenaEnterBattle>(PktType::C2S_ArenaEnterBattle);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->TargetID, "rival");
    EXPECT_FALSE(sent->CleanUp);

    pkt::S2C_ArenaEnterBattle played;
    played.WinFlag = 1;
    played.PostRank = 5;
    push(PktType::S2C_ArenaEnterBattle, played);
    // The sweep's reply comes second with another rank, so if it were stored, 99 would replace the
    // 5 checked below. The event count of 1 also shows that the played reply raises no
    // ARENA_RESULTFIGHT.
    pkt::S2C_ArenaEnterBattle sweep;
    sweep.CleanUp = true;
    sweep.PostRank = 99;
    push(PktType::S2C_ArenaEnterBattle, sweep);
    ASSERT_TRUE(pool().getBattleInfo().result.has_value());
    EXPECT_EQ(pool().getBattleInfo().result->PostRank, 5u) << "a sweep reply is not the played result";
    EXPECT_EQ(fired_[EVT::ARENA_RESULTFIGHT], 1) << "only the sweep is told to the fight window";
}

TEST_F(ArenaPoolTest, TheBossRecordIsCutToWholeNumbers) {
    struct Case {
        double hp;
        double surplus;
        double wantHp;
        std::int64_t wantCurrent;
    };
    // Fractions are cut, not rounded: 1000.9 gives 1000, 456.7 gives 456 and 0.99 gives 0. Cutting
    // -30.5 alone would leave -30, so the expected 0 shows that remaining blood is also held at
    // zero or above.
    for (const Case& c :
         {Case{1000.9, 456.7, 1000, 456}, Case{1000, -30.5, 1000, 0}, Case{800, 0.99, 800, 0}}) {
        push(PktType::SC_LookDownService_Main, boss(c.hp, c.surplus, 0));
        ASSERT_TRUE(pool().getLookDownData().has_value());
        EXPECT_EQ(pool().getLookDownData()->Hp, c.wantHp);
        EXPECT_EQ(pool().getLookDownData()->CurrentHp, c.wantCurrent) << "surplus " << c.surplus;
    }
    EXPECT_EQ(pool().getLookDownData()->Name, "统治者") << "the rest of the reply is kept whole";
    EXPECT_EQ(fired_[EVT::LOOKDOWN_MAIN], 3);
    EXPECT_EQ(pool().timerHandle(), 0) << "no rest, no countdown";
}

// The countdown's fixed 35-second life would freeze a longer rest part-way; it runs to 0 instead.
TEST_F(ArenaPoolTest, TheRestCountdownRunsToZeroOneAtATime) {
    // A rest of 50 seconds outlasts 35, so the case can tell a countdown that reaches 0 from one
    // that stops part-way.
    push(PktType::SC_LookDownService_Main, boss(100, 100, 50));
    EXPECT_EQ(pool().getCanTime(), 50u);
    const int first = pool().timerHandle();
    EXPECT_NE(first, 0);
    client_.runFor(10.5);
    const std::uint32_t left = pool().getCanTime();
    EXPECT_NEAR(left, 40, 1);

    // A new record in the middle of a rest restarts the count from its own value under a new
    // timer. Were the old timer left running, the rest would drop by two a second.
    push(PktType::SC_LookDownService_Main, boss(100, 100, 45));
    EXPECT_NE(pool().timerHandle(), first);
    EXPECT_EQ(TimerMgr::GetTimerByHand(first), nullptr) << "the running countdown is stopped first";
    client_.runFor(40.5);
    EXPECT_GT(pool().getCanTime(), 0u);
    EXPECT_LE(pool().getCanTime(), 6u) << "past the 35 seconds the rest still counts";
    client_.runFor(10);
    EXPECT_EQ(pool().getCanTime(), 0u);
    EXPECT_EQ(pool().timerHandle(), 0) << "the countdown ends with the rest";
    // The first countdown made 50 - left steps and the second ran its full 45. With left at 40
    // that is 10 + 45 = 55; using the measured value keeps the sum right whatever the timer's
    // phase.
    EXPECT_EQ(fired_[EVT::LOOKDOWNSERVICE_TIME], static_cast<int>(50 - left + 45)) << "one step a second";
}

TEST_F(ArenaPoolTest, EveryBossFightReplyFetchesTheBossAgainAndTellsItsRefusal) {
    struct Case {
        std::uint8_t code;
        const char* tip;
    };
    // Codes 1 and 2 have a text of their own, while 0 and 3 are silent. All four must ask for the
    // boss record again, so its blood is refreshed even after a refusal.
    for (const Case& c : {Case{0, nullptr}, Case{1, "活动结束"}, Case{2, "BOSS已经死了"}, Case{3, nullptr}}) {
        tips_.clear();
        // Requests add up over the loop, so each round compares with the count taken just before
        // its push.
        const std::size_t before = client_.sentCount(PktType::CS_LookDownService_Main);
        push(PktType::SC_LookDownService_Fight, pkt::SC_LookDownService_Fight{12345.8, c.code});
        client_.step();
        EXPECT_EQ(client_.sentCount(PktType::CS_LookDownService_Main), before + 1) << "code " << int{c.code};
        // The damage is cut to a whole number like the boss's blood: 12345.8 is stored as 12345.
        EXPECT_EQ(pool().getHurtData(), 12345);
        if (c.tip != nullptr) {
            EXPECT_TRUE(tipShown(c.tip)) << "code " << int{c.code};
        } else {
            EXPECT_TRUE(tips_.empty()) << "code " << int{c.code};
        }
    }
    BattleDataPool::get().setBattleType(0);
    ArenaMsg::sendLookDownServiceFight();
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_LOOKDOWNSERVICE_BATTLE);
}

TEST_F(ArenaPoolTest, TheLuckyListIsStoredBeforeTheRankingWindowOpens) {
    probeWindow(eUI::UI_ArenaLookDownServiceRankUI);
    std::size_t luckyAtOpen = 0;
    // The size is taken at the moment the window is shown; had the window opened before the list
    // was stored, it would read 0. The local's address serves as owner, so removing this listener
    // leaves the fixture's own UI_SHOW handler in place, and it must be removed before the local
    // goes out of scope.
    EventManager::registEvent(
        EVT::UI_SHOW, EventHandler([&](const EventArgs& args) {
            if (args.get<int>(0) == static_cast<int>(eUI::UI_ArenaLookDownServiceRankUI)) {
                luckyAtOpen = pool().getSortLuckList().size();
            }
        }),
        &luckyAtOpen);
    pkt::LookDownServicetData row{"甲", "p1", 1, 2, 3000, 999, 0};
    // Two ranking rows against one lucky row, so lists stored the wrong way round would fail both
    // size checks.
    push(PktType::SC_LookDownServiceSort, pkt::SC_LookDownServiceSort{{row, row}, {row}});
    client_.step();
    EventManager::removeObjectAllFunc(EVT::UI_SHOW, &luckyAtOpen);
    EXPECT_TRUE(client_.isOpen(eUI::UI_ArenaLookDownServiceRankUI));
    EXPECT_EQ(luckyAtOpen, 1u);
    EXPECT_EQ(pool().getSortList().size(), 2u);
}

TEST_F(ArenaPoolTest, AReconnectKeepsTheArenaAndAnotherAccountStartsClean) {
    pushList({player("me", 30)});
    push(PktType::SC_LookDownService_Open, pkt::SC_LookDownService_Open{1});
    push(PktType::SC_LookDownService_Main, boss(100, 50, 20));
    pool().saveCueInfo(pkt::S2C_ArenaHighestRankReward{40, 30, {}});
    EXPECT_EQ(fired_[EVT::LOOKDOWNSERVICE_STATE], 1);

    // Leaving the main scene, as a reconnect does, must keep the list, the open state and the own
    // rank.
    MainSceneExit::run(client_.scene());
    EXPECT_EQ(pool().getObjectList().size(), 1u) << "leaving the main scene clears no arena state";
    EXPECT_TRUE(pool().getIsOpen());
    EXPECT_EQ(pool().getDataInfo().myCount, 30u);

    // A change of account clears all that was set above, including the 20-second rest and the cue
    // that has not been shown yet.
    MainSceneExit::accountChanged();
    EXPECT_TRUE(pool().getObjectList().empty());
    EXPECT_FALSE(pool().getIsOpen());
    EXPECT_FALSE(pool().getLookDownData().has_value());
    EXPECT_FALSE(pool().getCurInfo().has_value());
    EXPECT_EQ(pool().getDataInfo().myCount, 0u);
    EXPECT_EQ(pool().getCanTime(), 0u);
}

TEST_F(ArenaPoolTest, ANewDayAsksForTheBossAgain) {
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
    // The count is of all requests sent so far, so 1 also means that login and the entry to the
    // main scene sent none.
    EXPECT_EQ(client_.sentCount(PktType::CS_LookDownService_Open), 1u);
    // A state of 2 is neither open nor 0, so the flag has to come from a comparison with 1, not
    // from a test for non-zero.
    push(PktType::SC_LookDownService_Open, pkt::SC_LookDownService_Open{2});
    EXPECT_FALSE(pool().getIsOpen()) << "only 1 is open";
}

}  // namespace
