// The cross-server contest over the devserver: the entry opened just before the points match counts into
// the running match, a camp is chosen and the points-match window comes up with its targets, three fights
// are won and the 3-win reward claimed; then the championship ladder gives a rank on a won challenge, a
// place reward is claimed once it is over, and another account sees none of it.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCrossServer.h"

#include "app/global/EventManager.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/crossserver/ContestPoints.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerEntryUI.h"
#include "app/ui/crossserver/CrossServerMsg.h"
#include "app/ui/crossserver/CrossserverWindowIds.h"

#include <algorithm>

namespace {

// Plays the contest end to end against the devserver, whose phase is set by name before login and
// can be switched later. Requests go out through taps or the req functions, the answers land in
// the shared CrossServerDataPoll, and the tests wait on that store or on a window instead of
// expecting an answer at once. Most requests are preceded by idle(), so that one exchange is
// finished before the next begins. The store belongs to the whole process, which is why the last
// check looks at what an account change leaves in it.
class CrossServerRoadTest : public LoginRoadFixture {
  protected:
    static CrossServerDataPoll& pool() { return CrossServerDataPoll::get(); }
    std::shared_ptr<CrossServerEntryUI> entry() {
        return client.window<CrossServerEntryUI>(eUI::UI_CROSS_SERVER_ENTRY);
    }
    // The first target still standing; "" when none is.
    static std::string aliveTarget() {
        const auto& targets = pool().getTargetListPaihang();
        const auto alive = std::find_if(targets.begin(), targets.end(),
                                        [](const pkt::KFTargetItem& item) { return item.dead == 0; });
        return alive != targets.end() ? alive->target.playerId : "";
    }
};

TEST_F(CrossServerRoadTest, FromTheCountdownToACampTargetsWinsAndTheirReward) {
    // The phase is set before login, so the first contest data the client asks for already holds a
    // start that lies a short time ahead.
    devserver::setCrossServerPhase(server, "soon");
    ASSERT_NE(logInToMainCity(), nullptr);
    PlayerData::get().level = 50;

    reqEnterPaiming(false);
    client.open(eUI::UI_CROSS_SERVER_ENTRY);
    ASSERT_TRUE(waitFor([this] { return entry() != nullptr && entry()->countdownMode() == 1; }))
        << "the contest opened before the points match starts";
    EXPECT_EQ(client.text("//Panel_jifen//Text_timeTitle"), "距离预选赛开始：");
    ASSERT_TRUE(waitFor([this] { return entry()->countdownMode() == 2; }, 6))
        << "the countdown ran into the match";
    EXPECT_EQ(client.text("//Panel_jifen//Text_timeTitle"), "距离预选赛结束：");

    client.tap("//Panel_jifen");
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SELECT_CAMP); }));
    client.tap("//Button_camp3");
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CommonNewMessage); }));
    client.tap("//Button_yes");
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_JIFEN); }))
        << "the camp's answer opens the match";
    // The match window can be up while the confirmation box is still closing, so the test waits
    // for the box to go and for the client to be idle before it reads targets or fights.
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_CommonNewMessage); }) && idle());
    EXPECT_EQ(pool().getCamp(), 3);
    ASSERT_EQ(pool().getTargetListPaihang().size(), 3u);
    EXPECT_LE(pool().getTargetListPaihang()[0].target.zdl, pool().getTargetListPaihang()[1].target.zdl)
        << "weakest first";

    // Taken before the first fight as the base for the final sum: this value, plus what the three
    // cards offered, plus the 150 of the reward.
    const double pointsBefore = PlayerData::get().getXZ();
    // Each card's "击败可得" figure is what its win pays: the points, the contest points and the result.
    const auto& weakest = pool().getTargetListPaihang()[0].target;
    EXPECT_EQ(client.text("//Panel_target1//Text_points"), std::to_string(calcZhengbadian(weakest.zdl)));
    double offered = 0;
    for (int fight = 1; fight <= 3; ++fight) {
        ASSERT_TRUE(idle());
        const std::string next = aliveTarget();
        ASSERT_FALSE(next.empty());
        const auto& targets = pool().getTargetListPaihang();
        const auto target = std::find_if(targets.begin(), targets.end(), [&](const pkt::KFTargetItem& t) {
            return t.target.playerId == next;
        });
        // The offer is worked out before the fight and kept as a plain number, so the checks
        // afterwards do not reach back into a target list that an answer may have replaced.
        const std::int64_t shown = calcZhengbadian(target->target.zdl);
        const double xzBefore = PlayerData::get().getXZ();
        const std::int64_t jifenBefore = pool().getJifen();
        // Nobody is beaten yet in the first round, so the first living target is the one on panel
        // 1 and the tap must fight it. Later rounds send the request directly with the id found.
        if (fight == 1) {
            client.tap("//Panel_target1");
        } else {
            reqFightPaiming(next);
        }
        ASSERT_TRUE(waitFor([fight] { return pool().getWinTimes() == fight; }));
        ASSERT_TRUE(pool().getBattleResult());
        EXPECT_EQ(pool().getBattleResult()->jifen, shown) << "fight " << fight;
        EXPECT_EQ(pool().getJifen() - jifenBefore, shown) << "fight " << fight;
        // Waited for instead of compared at once, because the player's currency may arrive in
        // another packet than the battle result.
        EXPECT_TRUE(waitFor([&] {
            return PlayerData::get().getXZ() == xzBefore + static_cast<double>(shown);
        })) << "fight "
            << fight << " offered " << shown;
        offered += static_cast<double>(shown);
    }
    EXPECT_TRUE(aliveTarget().empty()) << "all three beaten";
    EXPECT_EQ(pool().getBattleTimes(), 2);

    ASSERT_TRUE(idle());
    reqWinTimsEnc(false);
    ASSERT_TRUE(waitFor([] { return pool().isInitedWinTimesEnc(); }));
    EXPECT_TRUE(pool().hasNotReceiveEnc());
    ASSERT_TRUE(idle());
    // The argument is the number of wins the reward is for, not a position in a list. The same 3
    // is looked up as claimed afterwards, and with it gone nothing is left to receive.
    reqGetWinEnc(std::uint8_t{3});
    ASSERT_TRUE(waitFor([] { return pool().isGetedWinTimesEnc(3); }));
    EXPECT_TRUE(waitFor([&] { return PlayerData::get().getXZ() == pointsBefore + offered + 150; }))
        << "three fights as offered and the 3-win reward of 150";
    EXPECT_FALSE(pool().hasNotReceiveEnc());
}

TEST_F(CrossServerRoadTest, AChampionshipWinTakesTheRankAndTheOverPlaceIsClaimed) {
    devserver::setCrossServerPhase(server, "arena");
    ASSERT_NE(logInToMainCity(), nullptr);
    const std::string me = PlayerData::get().guid;

    reqEnterPaiming(false);
    ASSERT_TRUE(waitFor([] { return pool().isInited(); }));
    EXPECT_TRUE(pool().isArenaInProgress());
    ASSERT_TRUE(idle());
    reqCrossServerArenaPlayers(true);
    ASSERT_TRUE(waitFor([] { return pool().getArenaList().has_value(); }));
    EXPECT_EQ(pool().getArenaRank(), 21u);
    const auto& ladder = *pool().getArenaList();
    EXPECT_TRUE(std::any_of(ladder.begin(), ladder.end(),
                            [&me](const pkt::KFArenaItem& e) { return e.playerId == me; }));

    ASSERT_TRUE(idle());
    // The player stands at 21 and challenges the holder of place 20. A win swaps the two, so the
    // result must give 20 to the player and 21 to the beaten rival.
    reqFightToPlayer("kf-champ-20");
    ASSERT_TRUE(waitFor([] { return pool().getFightResult().has_value(); }));
    EXPECT_EQ(pool().getFightResult()->ret, 1);
    EXPECT_EQ(pool().getFightResult()->playerrank, 20u);
    EXPECT_EQ(pool().getFightResult()->targetrank, 21u);
    ASSERT_TRUE(idle());
    reqCrossServerArenaPlayers(true);
    // Waits for the new rank and not for the list to be present: the list from the first request
    // is still stored, so a test for its presence would pass before the new answer came.
    ASSERT_TRUE(waitFor([] { return pool().getArenaRank() == 20u; }))
        << "the ladder asked again holds the new rank";

    devserver::setCrossServerPhase(server, "over");
    ASSERT_TRUE(idle());
    reqOpenArenaSortEnc(false);
    // The optional tells an answer that has not come from one with nothing to claim. Both must be
    // ruled out before the list is compared.
    ASSERT_TRUE(
        waitFor([] { return pool().getCanGetList().has_value() && !pool().getCanGetList()->empty(); }));
    EXPECT_EQ(*pool().getCanGetList(), (std::vector<std::uint32_t>{4}));
    ASSERT_TRUE(idle());
    reqGetArenaSortEnc(4);
    ASSERT_TRUE(waitFor([] { return pool().getGetedList() == std::vector<std::uint32_t>{4}; }));

    // The client stays in the same process, so the rank of 20 and the claim list would otherwise
    // show up for the next account.
    MainSceneExit::accountChanged();
    EXPECT_EQ(pool().getArenaRank(), 0u);
    EXPECT_FALSE(pool().getCanGetList().has_value());
}

}  // namespace
