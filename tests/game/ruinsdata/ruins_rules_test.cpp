// The ruins' state on the client: the reset and box counts derived from each received state, the focus
// target, the previous state, the challenge result, the box reply, the red point with its quick entries, the
// reset button's three ways and the account switch.

#include "game/ruinsdata/RuinsFixture.h"

#include "support/DataFolder.h"

#include "app/public/AncientRuinsPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/ancientRuins/AncientRuinsEvents.h"
#include "app/ui/wanfa/Wanfa.h"

#include <set>

namespace ruinstest {
namespace {

// Feeds hand-built states and replies to the client and checks what the data pool derives, shows
// and sends. A state is built by run() from the open and the beaten targets, adjusted field by
// field and handed over with receive(), while replies are pushed as packets and handled by the
// next step. Cases in a table share one client, so each pass sends its own state to replace what
// the pass before left behind. Tests that register event handlers remove them at their end.
TEST_F(RuinsTest, TheDerivedRecordFollowsEachReceivedState) {
    // viptimes `ygyj_reset` of the sample rows: VIP 0 none, 1 and 2 one, 3 two.
    const struct {
        const char* what;
        // Free resets left are one minus this count, with no floor: 0 gives 1, 1 gives 0 and 2
        // gives -1.
        std::uint32_t resetCount;
        // Paid resets left are the VIP row's allowance minus this count: 2 - 1 = 1 at VIP 3, and 1
        // - 2 = -1 at VIP 1. A level without a row counts as an allowance of 0.
        std::uint32_t payResetCount;
        std::int64_t vip;
        std::vector<int> beaten;
        std::uint8_t boxes;
        std::int64_t free;
        std::int64_t pay;
        // True when a target from 10 on is beaten and fewer than five boxes are open. One such
        // target is enough, whichever it is.
        bool claimable;
    } cases[] = {
        {"fresh day at VIP 0", 0, 0, 0, {}, 0, 1, 0, false},
        {"free reset used", 1, 0, 0, {}, 0, 0, 0, false},
        {"two used", 2, 0, 0, {}, 0, -1, 0, false},
        {"VIP 3 bought one of two", 1, 1, 3, {}, 0, 0, 1, false},
        {"bought more than the row allows", 1, 2, 1, {}, 0, 0, -1, false},
        {"VIP level without a row", 1, 0, 16, {}, 0, 0, 0, false},
        {"only targets 1 to 9 beaten", 0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 1, 0, false},
        {"target 10 beaten", 0, 0, 0, {10}, 0, 1, 0, true},
        {"target 11 beaten", 0, 0, 0, {11}, 2, 1, 0, true},
        {"target 12 beaten", 0, 0, 0, {12}, 4, 1, 0, true},
        {"all five boxes opened", 0, 0, 0, {10, 11, 12}, 5, 1, 0, false},
    };
    for (const auto& c : cases) {
        // Set before the state arrives, because the paid count is worked out from the VIP level on
        // receipt.
        setVip(c.vip);
        pkt::S2C_VoidBattleFieldData state = run({}, c.beaten);
        state.ResetCount = c.resetCount;
        state.PayResetCount = c.payResetCount;
        state.BoxRewardCount = c.boxes;
        receive(state);
        const AncientRuinsDataPool::LocalInfo& info = pool().getLocalInfo();
        EXPECT_EQ(info.resetFreeCount, c.free) << c.what;
        EXPECT_EQ(info.resetPayCount, c.pay) << c.what;
        EXPECT_EQ(info.isCanGetReward, c.claimable) << c.what;
        EXPECT_EQ(info.rewardBoxCount, c.boxes) << c.what;
    }
}

// Each step starts from the focus the step before it left, so the order of the states matters: the
// last one shows that the focus falls back to 5, not to the initial 12.
TEST_F(RuinsTest, TheFocusIsTheLastOpenTargetAndStaysWhenNoneIsOpen) {
    // The focus before a state has arrived is the last target.
    EXPECT_EQ(pool().getTargetIndex(), 12);
    receive(run({}, {1, 2}));
    EXPECT_EQ(pool().getTargetIndex(), 12) << "nothing open on the first state";
    receive(run({3, 5}, {1, 2}));
    EXPECT_EQ(pool().getTargetIndex(), 5) << "the highest-numbered open target";
    receive(run({}, {1, 2, 3, 4, 5}));
    EXPECT_EQ(pool().getTargetIndex(), 5) << "all beaten or locked: the previous focus";
}

// CycleTime tells the runs apart. The previous state is filled by the first state, kept while the
// cycle stays the same and overwritten when it changes.
TEST_F(RuinsTest, OnlyANewRunReplacesThePreviousState) {
    pkt::S2C_VoidBattleFieldData first = run({1});
    first.CurScore = 10;
    receive(first);
    ASSERT_TRUE(pool().getPreInfoData());
    EXPECT_EQ(pool().getPreInfoData()->CurScore, 10u) << "no state held: the first is also the previous";

    // Same cycle as the first state, so only the current state moves on to 30 points.
    pkt::S2C_VoidBattleFieldData sameRun = run({2}, {1});
    sameRun.CurScore = 30;
    receive(sameRun);
    EXPECT_EQ(pool().getPreInfoData()->CurScore, 10u) << "the map animates from the old state";
    EXPECT_EQ(pool().getInfoData()->CurScore, 30u);

    // Brings the previous state level with the current one at 30 points, so the 0 found at the end
    // can only come from the new run.
    pool().setPreInfoData(*pool().getInfoData());
    pkt::S2C_VoidBattleFieldData newRun = run({1});
    newRun.CycleTime = 2;
    receive(newRun);
    EXPECT_EQ(pool().getPreInfoData()->CycleTime, 2u) << "a new run never compares with the one before";
    EXPECT_EQ(pool().getPreInfoData()->CurScore, 0u);
}

TEST_F(RuinsTest, WinFlagZeroIsAWinAndOnlyAWinScoresAndKeepsTheAwards) {
    const struct {
        std::uint32_t winFlag;
        bool win;
    } cases[] = {{0, true}, {1, false}, {2, false}, {7, false}};
    // Each pass sends a state with 100 points again; otherwise the 25 won in the first pass would
    // still be counted in the second.
    for (const auto& c : cases) {
        pkt::S2C_VoidBattleFieldData state = run({4});
        state.CurScore = 100;
        receive(state);
        pkt::S2C_VoidBattleFieldChallenge reply;
        reply.TargetID = 4;
        reply.WinFlag = c.winFlag;
        // The result keeps this score on a win and on a loss, but only a win adds it to the run:
        // 100 + 25 = 125.
        reply.TotalScore = 25;
        // Sent with the losing replies too, so the empty list after a loss shows that the client
        // drops it.
        reply.Award = {{RewardType::anqiygb, 0, 120}, {4, 51002, 3}};
        client_->push(PktType::S2C_VoidBattleFieldChallenge, reply);
        client_->step();
        const AncientRuinsDataPool::Challenge& result = pool().getChallenge();
        EXPECT_EQ(pool().getIsWin(), c.win) << c.winFlag;
        EXPECT_EQ(result.score, 25u) << c.winFlag;
        EXPECT_EQ(result.enemyData.Name, "守卫4") << c.winFlag;
        EXPECT_EQ(pool().getInfoData()->CurScore, c.win ? 125u : 100u) << c.winFlag;
        EXPECT_EQ(result.Award.size(), c.win ? 2u : 0u) << c.winFlag;
    }
}

TEST_F(RuinsTest, AChallengeReplyForATargetTheStateLacksKeepsNoEnemyAndDoesNotCrash) {
    receive(run({1}));
    pkt::S2C_VoidBattleFieldChallenge reply;
    // One past the twelve targets of the map. WinFlag keeps its default, which reads as a win, so
    // the five points are still added to a run that had none.
    reply.TargetID = 13;
    reply.TotalScore = 5;
    client_->push(PktType::S2C_VoidBattleFieldChallenge, reply);
    client_->step();
    EXPECT_TRUE(pool().getIsWin());
    EXPECT_EQ(pool().getChallenge().enemyData.Name, "");
    EXPECT_EQ(pool().getInfoData()->CurScore, 5u);
}

TEST_F(RuinsTest, TheBoxReplyShowsItsRewardsAndTheFifthEndsTheClaim) {
    int updates = 0;
    // The handler holds a reference to the local counter, so it has to be removed under the same
    // owner before the test returns.
    EventManager::registEvent(EVT::ANCIENT_UPDATE_REWARDBOX,
                              EventHandler([&updates](const EventArgs&) { ++updates; }), this);
    // Three of five boxes are open and target 10 is beaten, so two boxes are still to claim.
    pkt::S2C_VoidBattleFieldData state = run({}, {10});
    state.BoxRewardCount = 3;
    receive(state);
    ASSERT_TRUE(pool().getLocalInfo().isCanGetReward);

    pkt::S2C_VoidBattleFieldGetBoxReward box;
    // The reply carries the new total, not the number just opened: the pool goes from 3 to 4.
    box.BoxRewardCount = 4;
    box.Award = {{4, 51003, 6}, {RewardType::anqiygb, 0, 90}};
    client_->push(PktType::S2C_VoidBattleFieldGetBoxReward, box);
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_CommonAwardTips));
    EXPECT_EQ(pool().getLocalInfo().rewardBoxCount, 4);
    EXPECT_TRUE(pool().getLocalInfo().isCanGetReward);
    EXPECT_EQ(updates, 1);

    box.BoxRewardCount = 5;
    client_->push(PktType::S2C_VoidBattleFieldGetBoxReward, box);
    client_->step();
    EXPECT_EQ(pool().getLocalInfo().rewardBoxCount, 5);
    // The box reply alone ends the claim; no new state is needed to work it out again.
    EXPECT_FALSE(pool().getLocalInfo().isCanGetReward) << "target 10 is beaten, but the boxes are all open";
    EXPECT_EQ(updates, 2);
    EventManager::removeObjectAllFunc(EVT::ANCIENT_UPDATE_REWARDBOX, this);
}

TEST_F(RuinsTest, TheBoxTableShipsWholeFirstFreeThenSixtyAStep) {
    receive(run({1}));
    ASSERT_EQ(pool().getCfgRewardData().size(), 5u);
    for (std::int64_t box = 1; box <= 5; ++box) {
        const gamedata::VoidBattleFieldRow* row = pool().getCfgRewardByID(box);
        ASSERT_NE(row, nullptr) << box;
        EXPECT_EQ(row->GetNumber, box);
        // Gives 0, 60, 120, 180 and 240 for the five boxes.
        EXPECT_EQ(row->Price, 60 * (box - 1)) << box;
        ASSERT_EQ(row->BoxReward.size(), 10u) << box;
        std::int64_t weights = 0;
        for (const gamedata::VoidBattleFieldBoxReward& content : row->BoxReward) {
            weights += content.rata;
        }
        // The weights add up to 100, so a content's weight can be read as its chance in percent.
        EXPECT_EQ(weights, 100) << box;
        EXPECT_EQ(row->BoxReward.back().enctype, 75);
        EXPECT_EQ(row->BoxReward.back().id, 0);
    }
    // A number past the table gives null, not the last row, so callers have to check the result.
    EXPECT_EQ(pool().getCfgRewardByID(6), nullptr);
}

TEST_F(RuinsTest, TheRedPointAndTheQuickEntriesItLights) {
    // Of the two quick entries the ruins can light, collects those that hold status 1.
    const auto shown = [] {
        std::set<int> kinds;
        for (const int kind : {FenZhengquickEntry::YGYJ, FenZhengquickEntry::ZCCZ}) {
            if (FenZhengquickEntry::shownStatuses(kind).contains(1)) {
                kinds.insert(kind);
            }
        }
        return kinds;
    };
    // The check has to work with an empty pool, as it can be asked before a state has arrived.
    EXPECT_FALSE(pool().checkRedpoint()) << "no state held";
    EXPECT_TRUE(shown().empty());

    const struct {
        const char* what;
        std::uint32_t battles;
        std::uint32_t resetCount;
        std::vector<int> beaten;
        bool red;
        // Challenges left light one entry and a free reset with no challenges left lights the
        // other. A claimable box turns the red point on but lights neither, so the point and the
        // entries have to be checked apart.
        std::set<int> entries;
    } cases[] = {
        {"challenges left", 2, 1, {}, true, {FenZhengquickEntry::YGYJ}},
        {"none left, a free reset", 0, 0, {}, true, {FenZhengquickEntry::ZCCZ}},
        {"none left, no reset, a box claimable", 0, 1, {10}, true, {}},
        {"nothing to do", 0, 1, {}, false, {}},
    };
    // VIP 0 has no paid resets, so ResetCount alone decides whether a reset is left.
    setVip(0);
    for (const auto& c : cases) {
        pkt::S2C_VoidBattleFieldData state = run({}, c.beaten);
        state.BattleCount = c.battles;
        state.ResetCount = c.resetCount;
        receive(state);
        EXPECT_EQ(pool().checkRedpoint(), c.red) << c.what;
        // The red point is right as soon as the state is in; the entries are read a step later. An
        // entry lit by the row before must be gone again by then.
        client_->step();
        EXPECT_EQ(shown(), c.entries) << c.what;
    }
}

TEST_F(RuinsTest, TheResetButtonOffersFreeThenPaidThenTheVipLevelThatAddsOne) {
    const auto boxText = [this] { return client_->text("//Label_content"); };
    setVip(3);
    // Exactly the price of one paid reset, the smallest balance that still leads to the question.
    PlayerData::get().MoneyBag[MoneyType::liquan] = static_cast<double>(ANCIENTRUIN_GOLD);
    // No reset is used in this state, so the free one comes first although VIP 3 could also pay
    // for one.
    receive(run({1}));
    pool().sendResetEvent();
    client_->step();
    ASSERT_TRUE(client_->isShown(eUI::UI_CommonUIMsgBox));
    EXPECT_EQ(boxText(), "是否免费重置远古遗迹？");
    ASSERT_TRUE(client_->tap("//Button_yes"));
    client_->runFor(1);
    EXPECT_EQ(client_->sentCount(PktType::C2S_VoidBattleFieldReset), 1u);
    EXPECT_FALSE(client_->isShown(eUI::UI_WAITINGLAYER)) << "the reset awaits no reply";

    pkt::S2C_VoidBattleFieldData state = run({1});
    // Uses up the free reset. VIP 3 allows two paid ones and none is bought, so the button turns
    // to the price.
    state.ResetCount = 1;
    receive(state);
    pool().sendResetEvent();
    client_->step();
    ASSERT_TRUE(client_->isShown(eUI::UI_CommonUIMsgBox));
    EXPECT_EQ(boxText(), "是否花费" + std::to_string(ANCIENTRUIN_GOLD) + "钻石重置远古遗迹？");
    ASSERT_TRUE(client_->tap("//Button_no"));
    client_->runFor(1);
    // The count runs over the whole test, so 1 is still the free reset confirmed above.
    EXPECT_EQ(client_->sentCount(PktType::C2S_VoidBattleFieldReset), 1u) << "no keeps the run";

    // One diamond short: the not-enough window, no question and nothing sent.
    PlayerData::get().MoneyBag[MoneyType::liquan] = static_cast<double>(ANCIENTRUIN_GOLD - 1);
    pool().sendResetEvent();
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_FALSE(client_->isShown(eUI::UI_CommonUIMsgBox));
    EXPECT_EQ(client_->sentCount(PktType::C2S_VoidBattleFieldReset), 1u);
}

// The level named is the next one that allows more resets than the current one, not simply the
// next level: VIP 1 and 2 both allow one, so from VIP 1 the text names 3. With no such level
// above, a tip takes the place of the question.
TEST_F(RuinsTest, WithoutResetsLeftTheButtonNamesTheNextVipLevelOrSaysComeTomorrow) {
    const struct {
        std::int64_t vip;
        std::uint32_t bought;
        const char* text;
        bool tip;
    } cases[] = {
        {1, 1, "Vashtor，VIP等级达到3级后可增加一次重置次数，是否前往充值？", false},
        {0, 0, "Vashtor，VIP等级达到1级后可增加一次重置次数，是否前往充值？", false},
        {3, 2, "Vashtor，今日已没有重置次数，请明日再来", true},
    };
    for (const auto& c : cases) {
        setVip(c.vip);
        pkt::S2C_VoidBattleFieldData state = run({1});
        // The free reset has to be gone in each row, or the button would offer it before looking
        // at the VIP level.
        state.ResetCount = 1;
        state.PayResetCount = c.bought;
        receive(state);
        // Tips pile up over the passes, and the last row compares the whole list.
        tips_.clear();
        pool().sendResetEvent();
        client_->step();
        if (c.tip) {
            EXPECT_FALSE(client_->isShown(eUI::UI_CommonUIMsgBox)) << c.vip;
            EXPECT_EQ(tips_, std::vector<std::string>{c.text}) << c.vip;
            // A tip has no button to press, so the recharge steps below do not apply.
            continue;
        }
        ASSERT_TRUE(client_->isShown(eUI::UI_CommonUIMsgBox)) << c.vip;
        EXPECT_EQ(client_->text("//Label_content"), c.text) << c.vip;
        ASSERT_TRUE(client_->tap("//Button_yes"));
        client_->runFor(1);
        EXPECT_TRUE(client_->isOpen(eUI::UI_CHARGE)) << c.vip;
        // Closed so that the next pass has to open the window by itself.
        client_->close(eUI::UI_CHARGE);
        client_->step();
    }
    // Neither the way to the recharge nor the tip sends a reset.
    EXPECT_EQ(client_->sentCount(PktType::C2S_VoidBattleFieldReset), 0u);
}

TEST_F(RuinsTest, AVipLevelAboveTheOrdinaryOnesIsNamedAsAGmLevel) {
    // Replaces the VIP table with three rows, leaving a gap from 1 to 12. Level 13 has a row but
    // allows no reset, so the search has to pass both the gap and that row to reach 14.
    DataFolder data(client_->tempDir() / "ruins-data");
    data.table("viptimes", R"({"0": {"defineid": 0, "ygyj_reset": 0},
                               "13": {"defineid": 13, "ygyj_reset": 0},
                               "14": {"defineid": 14, "ygyj_reset": 1}})");
    // Set by hand, as the test client does not count the levels itself; 15 covers levels 0 to 14.
    GlobaVar::setCountedMaxima(15, 0);
    setVip(0);
    pkt::S2C_VoidBattleFieldData state = run({1});
    state.ResetCount = 1;
    receive(state);
    EXPECT_EQ(AncientRuinsDataPool::nextResetVipLevel(0, 0), 14) << "missing rows are skipped";
    EXPECT_EQ(AncientRuinsDataPool::nextResetVipLevel(14, 0), std::nullopt) << "nothing above the highest";
    pool().sendResetEvent();
    client_->step();
    ASSERT_TRUE(client_->isShown(eUI::UI_CommonUIMsgBox));
    EXPECT_EQ(client_->text("//Label_content"),
              "Vashtor，VIP等级达到GM2级后可增加一次重置次数，是否前往充值？");
}

TEST_F(RuinsTest, TheStateOpensTheMapOnlyAfterTheEntryFlag) {
    int updates = 0;
    EventManager::registEvent(EVT::ANCIENT_UPDATE_INFO,
                              EventHandler([&updates](const EventArgs&) { ++updates; }), this);
    // Without a state there is nothing to draw, so the map stays shut and a tip is given.
    pool().openEvent();
    client_->step();
    EXPECT_EQ(tips_, std::vector<std::string>{"没有收到数据！"});
    EXPECT_FALSE(client_->isOpen(eUI::UI_AncientRuinsMainUI));

    receive(run({1}));
    // Listeners are told of each state, whether or not the map opens.
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_AncientRuinsMainUI)) << "a state the server sent by itself";

    pool().setEntryAncient(true);
    AncientRuinsMsg::sendEntryVoidBattleFieldEvent();
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::C2S_EntryVoidBattleField), 1u);
    // The entry request waits for its reply behind the waiting layer, which the reset does not.
    EXPECT_TRUE(client_->isShown(eUI::UI_WAITINGLAYER));
    receive(run({1}));
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(client_->isOpen(eUI::UI_AncientRuinsMainUI));
    // Opening the map uses the flag up, so a later state the server sends by itself does not open
    // it again.
    EXPECT_FALSE(pool().getEntryAncient());
    EventManager::removeObjectAllFunc(EVT::ANCIENT_UPDATE_INFO, this);
}

TEST_F(RuinsTest, TheRequestsCarryTheTargetAndTheRankingIndex) {
    AncientRuinsMsg::sendVoidBattleFieldChanllengeEvent(7);
    const auto challenge =
        client_->lastSent<pkt::C2S_VoidBattleFieldChallenge>(PktType::C2S_VoidBattleFieldChallenge);
    // lastSent gives nothing if no such packet went out, so it is checked before it is
    // dereferenced.
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->TargetID, 7u);
    AncientRuinsMsg::sendVBFGetRankingListEvent();
    const auto ranking = client_->lastSent<pkt::CS_GetSortData>(PktType::CS_GetSortData);
    ASSERT_TRUE(ranking);
    // The ranking has no packet of its own; the index in the shared sort request selects the
    // ruins' list.
    EXPECT_EQ(ranking->index, toIndex(SortType::VoidBattleField));
    AncientRuinsMsg::sendVoidBattleFieldGetBoxRewardEvent(2);
    EXPECT_EQ(client_->sentCount(PktType::C2S_VoidBattleFieldGetBoxReward), 1u);
}

// Fills the run, the result, the ranking, the focus and the entry flag first, since a check for
// empty after the switch proves nothing about a field that was never set.
TEST_F(RuinsTest, AnotherAccountFindsNoneOfTheFirstsRun) {
    pkt::S2C_VoidBattleFieldData state = run({6}, {10});
    state.CurScore = 300;
    receive(state);
    pkt::S2C_VoidBattleFieldChallenge reply;
    // WinFlag stays at its default, a win, so the win flag is true before the switch and has to be
    // cleared by it.
    reply.TargetID = 6;
    client_->push(PktType::S2C_VoidBattleFieldChallenge, reply);
    pkt::SC_GetSortData ranking;
    ranking.index = toIndex(SortType::VoidBattleField);
    ranking.sortlist.resize(3);
    pool().receiveRankList(ranking);
    pool().setEntryAncient(true);
    // Handles the pushed reply before the switch, so that it cannot arrive afterwards and fill the
    // cleared pool.
    client_->step();
    ASSERT_TRUE(pool().getInfoData());

    MainSceneExit::accountChanged();
    EXPECT_FALSE(pool().getInfoData());
    EXPECT_FALSE(pool().getPreInfoData());
    EXPECT_FALSE(pool().getIsWin());
    EXPECT_TRUE(pool().getRankList().empty());
    EXPECT_FALSE(pool().getEntryAncient());
    // Back at the initial focus; the first account's open target had moved it to 6.
    EXPECT_EQ(pool().getTargetIndex(), 12);
    EXPECT_FALSE(pool().getLocalInfo().isCanGetReward);
    EXPECT_FALSE(pool().checkRedpoint());
}

}  // namespace
}  // namespace ruinstest
