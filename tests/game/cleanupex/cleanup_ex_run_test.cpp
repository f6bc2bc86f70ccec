// The extended sweep's run: how it starts from an item-source list, one step at a time half a second after
// each counted reply, stamina items one at a time, demons first, what ends it, and what outlives it.

#include "CleanupExFixture.h"

#include "app/global/EVT.h"
#include "app/public/BagPacket.h"
#include "app/public/CleanUpPacket.h"
#include "app/public/SweepSettingPacket.h"
#include "app/public/WorldBossPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shouzuruqing/ShouzuruqingWindowIds.h"

namespace cleanupextest {
namespace {

class CleanupExRunTest : public CleanupExTest {};

// A row of an item-source list. A `point` of nullopt stands for a source that is not a checkpoint.
TransitionManager::GetWayItem way(std::optional<std::int64_t> point, bool open) {
    TransitionManager::GetWayItem item;
    item.point = point;
    item.isOpen = open;
    return item;
}

TEST_F(CleanupExRunTest, AStartAsksForTheOpenCheckpointRowsAndOpensTheSettingsOnlyWithSweepsLeft) {
    // Four rows go in and two are asked for: kFirst is closed and the third row has no checkpoint.
    // The order of the remaining rows is kept, kElite before kSecond.
    pool().openCheckUI({kFragment, ItemShowType::partnersp, RewardType::commodity},
                       {way(kElite, true), way(kFirst, false), way(std::nullopt, true), way(kSecond, true)});
    const auto asked =
        client().lastSent<pkt::C2S_GetCheckPointLeftCount>(PktType::C2S_GetCheckPointLeftCount);
    ASSERT_TRUE(asked);
    ASSERT_EQ(asked->List.size(), 2u) << "closed rows and rows without a checkpoint are left out";
    EXPECT_EQ(asked->List[0].DefineID, kElite);
    EXPECT_EQ(asked->List[0].Type, 2u) << "the type is the checkpoint's own";
    EXPECT_EQ(asked->List[1].DefineID, kSecond);
    EXPECT_EQ(pool().getCleanupInfo().data.definid, kFragment);

    struct Case {
        const char* name;
        std::vector<pkt::CleanUpCheckPointCount> list;
        bool settings;
    };
    // Each entry is type, checkpoint id and sweeps left. A list whose counts are all zero is
    // treated like an empty one: the tip opens instead of the settings.
    const Case cases[] = {
        {"sweeps left", {{2, kElite, 0}, {1, kSecond, 3}}, true},
        {"none left", {{2, kElite, 0}, {1, kSecond, 0}}, false},
        {"an empty list", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tips_.clear();
        client().push(PktType::S2C_GetCheckPointLeftCount, left(c.list));
        EXPECT_EQ(client().isOpen(eUI::UI_CleanupSet1UI), c.settings);
        EXPECT_EQ(client().isOpen(eUI::UI_CommonUIShowTips), !c.settings);
        if (c.settings) {
            // The sum over the list, 0 for kElite and 3 for kSecond.
            EXPECT_EQ(pool().leftCount(), 3);
            client().close(eUI::UI_CleanupSet1UI);
        } else {
            client().close(eUI::UI_CommonUIShowTips);
        }
        client().step();
    }

    pool().openCheckUI({kFragment, ItemShowType::partnersp, RewardType::commodity}, {});
    const auto empty =
        client().lastSent<pkt::C2S_GetCheckPointLeftCount>(PktType::C2S_GetCheckPointLeftCount);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->List.empty()) << "an empty list is asked for all the same";
    // Two requests in all, one for each openCheckUI: the replies pushed in between asked for
    // nothing more.
    EXPECT_EQ(client().sentCount(PktType::C2S_GetCheckPointLeftCount), 2u);
}

// With a cost of 6 and 25 stamina an item, the numbers run 8, 2 after the first sweep, 27 after
// the item, then 21 and 15. Stamina is short only once, at the second step, which is why one item
// is used and two of the three remain.
TEST_F(CleanupExRunTest, AStaminaItemRefillsAShortRunOneAtATimeAndTheSweepsFollowHalfASecondApart) {
    holdItems(ITEM_ID_TLD, 3);
    setStamina(8);
    listen({EVT::CLEANUPEX_SHOWRESULT, EVT::CLEANUPEX_FINISH});
    prepare({{1, kFirst, 3}}, /*autoEat=*/true);
    // The server counts requests from zero, so it takes up whatever has been sent since the test
    // began, including the first sweep, which startCleanup sends before runFor is called.
    ScriptedServer server(*this);

    ASSERT_TRUE(pool().startCleanup());
    server.runFor(4);

    ASSERT_EQ(server.sweepTimes.size(), 3u) << "every sweep left is used";
    EXPECT_EQ(itemUses(), 1u) << "one item when stamina ran short, none before";
    ASSERT_EQ(server.itemTimes.size(), 1u);
    EXPECT_GT(server.itemTimes[0], server.sweepTimes[0]);
    // A tenth of a second is three of the server's frames, well under the half-second pause
    // between sweeps.
    EXPECT_LE(server.sweepTimes[1] - server.itemTimes[0], 0.1)
        << "the item's change resumes the run at once, not after a pause";
    const auto used = client().lastSent<pkt::CS_InventoryUseItem>(PktType::C2S_InventoryUseItem);
    EXPECT_EQ(used->defineid, ITEM_ID_TLD);
    EXPECT_EQ(used->usecount, 1u);
    EXPECT_EQ(used->useflag, 0u);
    // The tolerance covers two frames of 1/30 s, because the server sees a request only when a
    // frame comes round.
    EXPECT_NEAR(server.sweepTimes[2] - server.sweepTimes[1], 0.5, 0.07) << "0.5 s after the counted reply";
    // The third parameter is the automatic stamina flag. It is present only when the switch is on;
    // the next test expects two parameters without it.
    EXPECT_EQ(lastSweep()->Param, (std::vector<std::string>{"1", std::to_string(kFirst), "true"}));
    EXPECT_EQ(count(EVT::CLEANUPEX_SHOWRESULT), 3);
    EXPECT_EQ(count(EVT::CLEANUPEX_FINISH), 1) << "the step after the last reply finds nothing left";
    EXPECT_EQ(pool().getCleanupInfo().list[0].Count, 0u);
    // Three replies of 200 each. Their three single fragments merge into one reward entry with a
    // count of 3.
    EXPECT_EQ(pool().getFinishInfo().bind, 600);
    ASSERT_EQ(pool().getFinishInfo().reward.size(), 1u);
    EXPECT_EQ(pool().getFinishInfo().reward[0].Count, 3u);
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, ITEM_ID_TLD), 2);
    EXPECT_FALSE(pool().isRunning());
    EXPECT_FALSE(pool().isEx());
}

TEST_F(CleanupExRunTest, StepsKeepTheirPaceAndEachWaitsForTheReplyBeforeIt) {
    prepare({{1, kFirst, 2}, {1, kSecond, 1}});
    ASSERT_TRUE(pool().startCleanup());
    EXPECT_EQ(lastSweep()->Param, (std::vector<std::string>{"1", std::to_string(kFirst)}))
        << "two parameters without automatic stamina";
    // Two seconds is four times the pause, so a run driven by the clock alone would have sent
    // again.
    client().runFor(2);
    EXPECT_EQ(sweeps(), 1u) << "nothing more before the reply";
    answer();
    // 0.45 s and then 0.1 s more put the half-second pause between two checks: too early at the
    // first, past at the second.
    client().runFor(0.45);
    EXPECT_EQ(sweeps(), 1u);
    client().runFor(0.1);
    EXPECT_EQ(sweeps(), 2u);
    answer();
    client().runFor(0.55);
    EXPECT_EQ(sweeps(), 3u);
    // The first entry had two sweeps, used by requests one and two, so the third request moves on
    // to kSecond.
    EXPECT_EQ(lastSweep()->Param[1], std::to_string(kSecond)) << "the list in its order, first one used up";
}

TEST_F(CleanupExRunTest, TheRetryOfARetryCodeSendsOnlyTheCheckpoint) {
    const std::string first = std::to_string(kFirst);
    struct Case {
        const char* what;
        bool autoEat;
        // What the server echoes with the retry code; none: the request as it went.
        std::optional<std::vector<std::string>> echo;
        std::vector<std::string> retried;
    };
    const Case cases[] = {
        // The repeat goes through the ordinary sweep's sender, which has no stamina flag.
        {"the flag echoed", true, std::nullopt, {"1", first}},
        {"an echo without the flag", true, std::vector<std::string>{"1", first}, {"1", first}},
        {"no automatic stamina", false, std::nullopt, {"1", first}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare({{1, kFirst, 3}}, c.autoEat);
        ASSERT_TRUE(pool().startCleanup());
        const std::size_t before = sweeps();
        // The reply is built from the request just sent, so by default it echoes the same
        // parameters, flag included. Only a case with its own `echo` replaces them.
        pkt::S2C_CleanUp again = reply(*lastSweep(), kCleanUpRetryCode);
        if (c.echo) {
            again.Param = *c.echo;
        }
        client().push(PktType::S2C_CleanUp, again);
        // Long enough for the retry to go out, and the exact count below also shows that it is
        // sent once and not repeated while its own reply is outstanding.
        client().runFor(1.1);
        ASSERT_EQ(sweeps(), before + 1) << "the retry went out";
        EXPECT_EQ(lastSweep()->Param, c.retried);
        // Answers the retry, now the last request sent, so that no reply is still awaited when the
        // next case starts its run.
        answer();
        pool().clearInfo();
        client().step();
    }
}

TEST_F(CleanupExRunTest, ARunThatEndsAtAnyStepNoLongerHoldsTheDemonPopupBack) {
    // Every way a run ends, with automatic demon attack on: the popup shows again once it has.
    struct Case {
        const char* name;
        std::int64_t stamina;
        std::uint32_t sweeps;
        bool firstStepGoesOn;
    };
    const Case cases[] = {
        {"stamina short at the first step", 2, 3, false},
        {"nothing left after one sweep", 100, 1, true},
    };
    // The demon is there but no tokens pay for the attack, so both cases go to the checkpoint
    // although automatic attack is on. A demon attack would lower no sweep count, and the second
    // case could not end after one reply.
    setWarTokens(0);
    addDemon(kRoleId, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStamina(c.stamina);
        prepare({{1, kFirst, c.sweeps}}, false, /*autoAttack=*/true);
        // True means that the popup may show. It turns false only while a run with automatic
        // attack is going.
        EXPECT_TRUE(pool().isCueMoShen()) << "no run yet";
        // The return value says whether the first step went on. With 2 stamina against a cost of 6
        // the run is over before startCleanup returns, so no later step could release the popup.
        EXPECT_EQ(pool().startCleanup(), c.firstStepGoesOn);
        if (c.firstStepGoesOn) {
            EXPECT_FALSE(pool().isCueMoShen()) << "the run attacks demons itself";
            answer();
            // The reply has used the last sweep, but the run finds that out only at its next step,
            // half a second later; the 0.6 s below passes that point.
            EXPECT_FALSE(pool().isCueMoShen()) << "still running during the pause";
            client().runFor(0.6);
        } else {
            EXPECT_TRUE(client().isOpen(eUI::UI_ShopPurchasePower));
        }
        EXPECT_FALSE(pool().isRunning());
        EXPECT_TRUE(pool().isCueMoShen()) << "no progress window cleared it, and none needs to";
        client().close(eUI::UI_ShopPurchasePower);
        pool().clearInfo();
        client().step();
    }
    prepare({{1, kFirst, 1}}, false, false);
    ASSERT_TRUE(pool().startCleanup());
    EXPECT_TRUE(pool().isCueMoShen()) << "without automatic demon attack a run holds nothing back";
}

TEST_F(CleanupExRunTest, ARunThatAttacksDemonsItselfHoldsBackTheRisenDemonsPromptUntilItEnds) {
    probeWindow(eUI::UI_MOSHENTIPS);
    // Lets a demon of the player's own rise and tells whether the prompt opened. It closes the
    // prompt again before returning, so every call starts without one and a second call cannot see
    // the first one's window.
    const auto rise = [this] {
        client().push(PktType::SC_MonsterUpCome,
                      pkt::SC_MonsterUpCome{37, kRoleId, 0, "100000", "100000", "甲", 0, 1, 0});
        client().step();
        const bool prompted = client().isOpen(eUI::UI_MOSHENTIPS);
        client().close(eUI::UI_MOSHENTIPS);
        client().step();
        return prompted;
    };
    // Without tokens the risen demon cannot be attacked, so the run stays with its single
    // checkpoint sweep and ends after one reply.
    setWarTokens(0);
    setStamina(100);
    struct Case {
        const char* name;
        bool autoAttack;
        bool prompted;
    };
    const Case cases[] = {
        {"automatic demon attack", true, false},
        {"no automatic demon attack", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepare({{1, kFirst, 1}}, false, c.autoAttack);
        ASSERT_TRUE(pool().startCleanup());
        EXPECT_EQ(rise(), c.prompted);
        answer();
        client().runFor(0.6);
        ASSERT_FALSE(pool().isRunning());
        // The same event prompts again in both cases, so the prompt depends on the running sweep
        // and not on the switch, which is still on in the first case.
        EXPECT_TRUE(rise()) << "the run is over";
        pool().clearInfo();
        client().step();
    }
}

TEST_F(CleanupExRunTest, ShortStaminaAndFullBagsEndTheRunWithTheirWindows) {
    struct Case {
        const char* name;
        std::uint32_t checkpoint;
        std::int64_t stamina;
        bool autoEat;
        std::uint32_t items;
        int heroBag;
        int equipmentBag;
        std::optional<WindowId> window;
        std::size_t itemUses;
    };
    // Stamina equal to the cost is enough: 6 goes on, 5 does not. A bag limit of 0 makes a bag
    // full with nothing in it. The treasure limit is 0 in every row, yet only the bags that the
    // checkpoint's own drops go into are looked at: kSecond drops a hero and equipment, kFirst
    // neither.
    const Case cases[] = {
        {"short, no automatic stamina", kFirst, 5, false, 3, 100, 100, eUI::UI_ShopPurchasePower, 0},
        {"short, automatic stamina, no item", kFirst, 5, true, 0, 100, 100, eUI::UI_ShopPurchasePower, 0},
        {"exactly the cost", kFirst, 6, false, 0, 100, 100, std::nullopt, 0},
        {"short, automatic stamina, an item", kFirst, 5, true, 1, 100, 100, std::nullopt, 1},
        {"hero bag full", kSecond, 100, false, 0, 0, 100, eUI::UI_BagFull, 0},
        {"equipment bag full", kSecond, 100, false, 0, 100, 0, eUI::UI_BagFull, 0},
        {"treasure bag of a checkpoint without treasures", kFirst, 100, false, 0, 100, 100, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bag is set up afresh before the items are put in, so a case does not see the stack
        // left by the one before.
        InventoryData::get().initData();
        holdItems(ITEM_ID_TLD, c.items);
        bagLimits(c.heroBag, c.equipmentBag, 0);
        setStamina(c.stamina);
        prepare({{1, c.checkpoint, 2}}, c.autoEat);
        listen({EVT::CLEANUPEX_FINISH});
        const std::size_t sweepsBefore = sweeps();
        const std::size_t usesBefore = itemUses();
        const bool goesOn = pool().startCleanup();
        // Using a stamina item counts as going on as well: the run is alive and waits for the
        // item's effect, though no sweep has been sent yet.
        EXPECT_EQ(goesOn, !c.window.has_value());
        // A sweep leaves at once only when neither a window nor an item came first. Nothing
        // answers the item here, so the sweep that would follow it is not expected.
        EXPECT_EQ(sweeps() - sweepsBefore, !c.window && c.itemUses == 0 ? 1u : 0u);
        EXPECT_EQ(itemUses() - usesBefore, c.itemUses);
        if (c.window) {
            EXPECT_TRUE(client().isOpen(*c.window));
            EXPECT_EQ(count(EVT::CLEANUPEX_FINISH), 1);
            EXPECT_FALSE(pool().isRunning());
            client().close(*c.window);
        }
        // listen() runs in every pass and adds another handler. Without this removal the second
        // case would count each finish twice.
        EventManager::removeObjectAllFunc(EVT::CLEANUPEX_FINISH, this);
        counts_.clear();
        // A new client state for the next case.
        pool().clearInfo();
        // clearInfo ends the run but still waits for a sweep in flight. Answering it here keeps
        // that wait from reaching into the next case.
        if (pool().isEx()) {
            answer();
        }
        // The item request of the fourth case gets no answer in this test, so the mark of an item
        // in use is taken back by hand.
        pool().setUseItem(false);
        client().step();
    }
}

// A return code of 3 ends the run at once: one finish event, no result event, and the checkpoint
// keeps its three sweeps.
TEST_F(CleanupExRunTest, AFailedReplyEndsTheRunUncounted) {
    listen({EVT::CLEANUPEX_SHOWRESULT, EVT::CLEANUPEX_FINISH});
    prepare({{1, kFirst, 3}});
    ASSERT_TRUE(pool().startCleanup());
    answer(3);
    client().runFor(1);
    EXPECT_EQ(sweeps(), 1u);
    EXPECT_EQ(count(EVT::CLEANUPEX_SHOWRESULT), 0);
    EXPECT_EQ(count(EVT::CLEANUPEX_FINISH), 1);
    // The total is an optional that stays unset, which differs from a counted total of zero.
    EXPECT_FALSE(pool().getFinishInfo().bind) << "nothing was counted";
    EXPECT_EQ(pool().getCleanupInfo().list[0].Count, 3u);
    EXPECT_FALSE(pool().isRunning());
}

TEST_F(CleanupExRunTest, ADemonOfThePlayersOwnIsAttackedFirstWhenTheTokensAllow) {
    pkt::S2C_GetCleanUpSetting settings;
    settings.MonsterUprising.AutoUse = 0;
    // One entry for each demon level, the last also serving the levels above 3. An entry of 0 is
    // the attack for one token, 1 the full-strength attack for two. So level 1 costs one token,
    // level 2 two, and level 5 reads the third entry and costs two.
    settings.MonsterUprising.Strength = {0, 1, 1};
    client().push(PktType::S2C_GetCleanUpSetting, settings);
    struct Case {
        const char* name;
        std::string owner;
        std::uint32_t level;
        bool dead;
        std::int64_t tokens;
        // The player's own level, not the demon's: at 40 the demon invasion is open, at 20 it is
        // closed.
        std::int64_t level21;
        bool attacked;
    };
    const Case cases[] = {
        {"own, level 1, one token for the one-token attack", kRoleId, 1, false, 1, 40, true},
        {"own, level 2, full strength needs two", kRoleId, 2, false, 1, 40, false},
        {"own, level 5 costs as level 3", kRoleId, 5, false, 2, 40, true},
        {"own, level 5, one token short", kRoleId, 5, false, 1, 40, false},
        {"another player's", "role-8", 1, false, 10, 40, false},
        {"own, dead", kRoleId, 1, true, 10, 40, false},
        {"own, demon invasion closed", kRoleId, 1, false, 10, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Demons are kept by owner, so without the clearing a demon of the player's own would stay
        // beside the "role-8" one and be attacked in that case.
        GlMonsterUpData().clear();
        addDemon(c.owner, c.level, c.dead);
        setWarTokens(c.tokens);
        PlayerData::get().level = c.level21;
        prepare({{1, kFirst, 1}}, false, true);
        // The start succeeds whether or not the demon is attacked, because the checkpoint is the
        // fallback. answer() takes no stamina, so the 100 from SetUp lasts through all the cases.
        ASSERT_TRUE(pool().startCleanup());
        const pkt::C2S_CleanUp sent = *lastSweep();
        if (c.attacked) {
            EXPECT_EQ(sent.CleanUpType, CleanUpType::MonsterUprising);
            // A demon attack names only the owner; it carries no checkpoint and no stamina flag.
            EXPECT_EQ(sent.Param, (std::vector<std::string>{c.owner}));
        } else {
            EXPECT_EQ(sent.CleanUpType, CleanUpType::Dup);
        }
        answer();
        pool().clearInfo();
        client().step();
    }

    // Campaign orders count towards the attack only when the settings say so.
    settings.MonsterUprising.AutoUse = 1;
    client().push(PktType::S2C_GetCleanUpSetting, settings);
    GlMonsterUpData().clear();
    addDemon(kRoleId, 3);
    // A level 3 demon costs two under these settings, and one token alone would fall short. The
    // order held below makes up the second.
    setWarTokens(1);
    PlayerData::get().level = 40;
    holdItems(ITEM_ID_ZTL, 1);
    prepare({{1, kFirst, 1}}, false, true);
    ASSERT_TRUE(pool().startCleanup());
    EXPECT_EQ(lastSweep()->CleanUpType, CleanUpType::MonsterUprising)
        << "one token and one order pay for two";
}

TEST_F(CleanupExRunTest, ADemonReplyCountsItsMeritButNoCheckpointAndRewardsMergeByIdAndType) {
    PlayerData::get().level = 40;
    addDemon(kRoleId, 1);
    prepare({{1, kFirst, 2}}, false, true);
    ASSERT_TRUE(pool().startCleanup());
    pkt::S2C_CleanUp demon = reply(*lastSweep());
    // The same id under two reward types, to show that the id alone does not decide what is
    // merged.
    demon.Reward = {{RewardType::commodity, 40100, 2}, {RewardType::partner, 40100, 1}};
    client().push(PktType::S2C_CleanUp, demon);
    EXPECT_EQ(pool().getCleanupInfo().list[0].Count, 2u) << "a demon attack lowers no count";
    // The demon falls; the next step sweeps the checkpoint.
    GlMonsterUpData()[kRoleId].isDead = true;
    client().runFor(0.55);
    ASSERT_EQ(lastSweep()->CleanUpType, CleanUpType::Dup);
    pkt::S2C_CleanUp swept = reply(*lastSweep());
    swept.Reward = {{RewardType::commodity, 40100, 3}};
    swept.ExtraExp = 7;
    swept.ExtraBind = 9;
    client().push(PktType::S2C_CleanUp, swept);

    // The demon's reply gives gx 5 and zg 3; the sweep's gives 200 + 9 bind and 100 + 7
    // experience. The commodity entry adds 2 from the demon and 3 from the sweep, while the
    // partner entry stays at 1.
    const CleanupExDataPool::FinishInfo& totals = pool().getFinishInfo();
    EXPECT_EQ(totals.gx, 5);
    EXPECT_EQ(totals.zg, 3);
    EXPECT_EQ(totals.bind, 209);
    EXPECT_EQ(totals.exp, 107);
    ASSERT_EQ(totals.reward.size(), 2u) << "the same id under two reward types stays two entries";
    EXPECT_EQ(totals.reward[0].RewardType, RewardType::commodity);
    EXPECT_EQ(totals.reward[0].Count, 5u);
    EXPECT_EQ(totals.reward[1].RewardType, RewardType::partner);
    EXPECT_EQ(pool().getCleanupInfo().list[0].Count, 1u);
}

TEST_F(CleanupExRunTest, AStopEndsTheRunAtItsNextStepAndNeverReachesTheNextRun) {
    listen({EVT::CLEANUPEX_SHOWRESULT, EVT::CLEANUPEX_FINISH});
    prepare({{1, kFirst, 3}});
    ASSERT_TRUE(pool().startCleanup());
    // The first sweep's reply is still outstanding here. The stop tells the windows at once, but
    // the run itself ends only at the step after that reply.
    pool().stopCleanup();
    EXPECT_EQ(count(EVT::CLEANUPEX_FINISH), 1) << "the windows show the end at once";
    answer();
    EXPECT_EQ(count(EVT::CLEANUPEX_SHOWRESULT), 1) << "the reply in flight is still counted";
    client().runFor(1);
    EXPECT_EQ(sweeps(), 1u);
    EXPECT_FALSE(pool().isRunning());

    // A stop after the run has ended has no step to honour it; the next run goes on.
    pool().stopCleanup();
    // One finish for each stop: the step that ended the run added none of its own, or this would
    // be 3.
    EXPECT_EQ(count(EVT::CLEANUPEX_FINISH), 2);
    // No new prepare is needed: two of the three sweeps are left in the list, and the late stop
    // must not be held against this run.
    ASSERT_TRUE(pool().startCleanup());
    EXPECT_EQ(sweeps(), 2u);
}

TEST_F(CleanupExRunTest, AnEarlyFinishDoesNotEndTheLoop) {
    listen({EVT::CLEANUPEX_SHOWRESULT, EVT::CLEANUPEX_FINISH});
    prepare({{1, kFirst, 2}});
    ASSERT_TRUE(pool().startCleanup());
    // The level-up popup shows at once.
    pool().finishCleanup();
    answer();
    client().runFor(0.55);
    EXPECT_EQ(sweeps(), 2u);
    answer();
    client().runFor(0.55);
    EXPECT_EQ(count(EVT::CLEANUPEX_SHOWRESULT), 2) << "results follow the early finish";
    // One from the early call and one from the step that finds no sweeps left.
    EXPECT_EQ(count(EVT::CLEANUPEX_FINISH), 2);
}

TEST_F(CleanupExRunTest, RefusedStaminaItemsEndTheRunInsteadOfUsingTheNextForEver) {
    // The stock is large so that the run ends at the pool's limit on items in a row and not
    // because the items have run out.
    holdItems(ITEM_ID_TLD, 50);
    setStamina(0);
    prepare({{1, kFirst, 3}}, true);
    ScriptedServer server(*this);
    // With 0 the scripted server refuses each item: it changes neither the stamina nor the bag and
    // answers with a use result of 1.
    server.staminaPerItem = 0;
    // Starts although stamina is 0, since the first step can still use an item.
    ASSERT_TRUE(pool().startCleanup());
    server.runFor(3);
    EXPECT_EQ(itemUses(), static_cast<std::size_t>(CleanupExDataPool::kMaxStaminaItemsInRow));
    EXPECT_EQ(sweeps(), 0u);
    EXPECT_FALSE(pool().isRunning());
    EXPECT_TRUE(client().isOpen(eUI::UI_ShopPurchasePower));
}

TEST_F(CleanupExRunTest, AClearedRunTakesTheReplyInFlightAndGoesNoFurther) {
    listen({EVT::CLEANUPEX_SHOWRESULT, EVT::FUBEN_CLEANUP_RESULT});
    prepare({{1, kFirst, 3}});
    ASSERT_TRUE(pool().startCleanup());
    pool().clearInfo();
    // Clearing drops the run's data but not its claim on the reply. If the claim went too, the
    // late reply would be taken for an ordinary sweep's and raise FUBEN_CLEANUP_RESULT.
    EXPECT_TRUE(pool().isEx()) << "the reply still belongs to the extended sweep";
    answer();
    client().runFor(1);
    EXPECT_EQ(count(EVT::CLEANUPEX_SHOWRESULT), 0);
    EXPECT_EQ(count(EVT::FUBEN_CLEANUP_RESULT), 0) << "not handed to the ordinary sweep";
    EXPECT_EQ(sweeps(), 1u);
    // The claim ends with that one reply, so later ordinary sweeps get their own again.
    EXPECT_FALSE(pool().isEx());
    EXPECT_FALSE(pool().getFinishInfo().bind);
}

TEST_F(CleanupExRunTest, TheSwitchesComeFromLocalStorageAtEveryMainSceneEntry) {
    // The stored text is read as a number: any value other than zero switches on, as "2" shows,
    // and a word such as "yes" does not.
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"0", false}, {"1", true}, {"2", true}, {"yes", false}};
    for (const auto& [stored, on] : cases) {
        SCOPED_TRACE(stored);
        GlobalFun::SaveKey(CleanupExDataPool::kAutoEatKey, stored);
        GlobalFun::SaveKey(CleanupExDataPool::kAutoAttackKey, stored);
        // Both switches are first set to the opposite, so the expected value can only have come
        // from local storage.
        pool().setAutoEat(!on);
        pool().setAutoAttack(!on);
        EventManager::sendEvent(EVT::ENTER_MAIN);
        EXPECT_EQ(pool().getAutoEat(), on);
        EXPECT_EQ(pool().getAutoAttack(), on);
    }
    pool().setAutoEat(true);
    pool().setAutoAttack(false);
    pool().setclearnFlag(1);
    // Does two things: it writes both switches to local storage as "1" or "0", and it sends the
    // flag set above to the server.
    pool().saveAutoState();
    EXPECT_EQ(GlobalFun::GetKey(CleanupExDataPool::kAutoEatKey), "1");
    EXPECT_EQ(GlobalFun::GetKey(CleanupExDataPool::kAutoAttackKey), "0");
    const auto flag = client().lastSent<pkt::CS_UpSetMainClearnFlag>(PktType::CS_UpSetMainClearnFlag);
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->IsMainAutoSela, 1u);
}

TEST_F(CleanupExRunTest, AReconnectDropsTheRunAndAnotherAccountStartsEmpty) {
    pkt::S2C_GetCleanUpSetting settings;
    settings.MonsterUprising.AutoUse = 1;
    settings.MonsterUprising.Strength = {1, 1, 1};
    client().push(PktType::S2C_GetCleanUpSetting, settings);
    pkt::SC_UpSetMainClearnFlag flag;
    flag.IsMainAutoSela = 1;
    client().push(PktType::SC_UpSetMainClearnFlag, flag);
    prepare({{1, kFirst, 3}}, true, true);
    ASSERT_TRUE(pool().startCleanup());
    ASSERT_TRUE(pool().isEx());

    // Leaving the main scene drops the reply waits: the run goes, the settings stay for the same account.
    client().enterMainScene();
    client().enterLoginScene();
    // Unlike after clearInfo, the claim on the reply goes at once here, because no reply to the
    // lost request will come to release it.
    EXPECT_FALSE(pool().isEx()) << "an ordinary sweep's reply is not taken for the lost run's";
    EXPECT_FALSE(pool().isRunning());
    EXPECT_TRUE(pool().getCleanupInfo().list.empty());
    EXPECT_EQ(pool().getclearnFlag(), 1u);
    EXPECT_TRUE(pool().getInfoData().has_value());
    EXPECT_TRUE(pool().getAutoEat());

    // The second, wider reset: the flag, the sweep settings, both switches and the chosen item
    // survived or could survive the scene change, and belong to the account that is leaving.
    MainSceneExit::accountChanged();
    EXPECT_EQ(pool().getclearnFlag(), 0u);
    EXPECT_FALSE(pool().getInfoData().has_value());
    EXPECT_FALSE(pool().getAutoEat());
    EXPECT_FALSE(pool().getAutoAttack());
    EXPECT_FALSE(pool().getCleanupInfo().data.definid);
}

}  // namespace
}  // namespace cleanupextest
