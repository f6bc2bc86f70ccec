// A level-60 player over the devserver rolls in the explore game until the walk passes the start, then draws
// ten in the match game, sees the summary and claims the match's place reward after play.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerMystery.h"

#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/mystery/MysteryDataPool.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/explore/ExploreDataPool.h"
#include "app/ui/mystery/explore/ExploreMsg.h"
#include "app/ui/mystery/explore/MysteryExploreUI.h"
#include "app/ui/mystery/match/MatchDataPool.h"
#include "app/ui/mystery/match/MatchMsg.h"
#include "app/ui/mystery/match/MatchRewardUI.h"
#include "app/ui/mystery/match/MatchTenUI.h"
#include "app/ui/mystery/match/MysteryMatchUI.h"

namespace {

using MysteryRoadTest = LoginRoadFixture;

TEST_F(MysteryRoadTest, ExploreWalksPastTheStartAndATenDrawEndsInTheSummary) {
    ASSERT_NE(logInToMainCity(), nullptr);
    PlayerData::get().level = 60;
    PlayerData::get().MoneyBag[RewardType::unbind] = 100000;
    ExploreDataPool& explore = ExploreDataPool::get();
    ExploreMsg::sendOpenExploreEvent();
    ASSERT_TRUE(waitFor([&] { return explore.getInfoData().has_value(); }));
    client.open(eUI::UI_MysteryExplore);
    ASSERT_TRUE(idle());
    auto board = client.window<MysteryExploreUI>(eUI::UI_MysteryExplore);
    ASSERT_TRUE(board);
    const std::int64_t cells = ExploreDataPool::cellCount();
    // The fixture's die always shows 6: cells 6 and 12, then past the start onto cell 6 with a lap.
    for (int roll = 1; roll <= 3; ++roll) {
        const std::int32_t made = explore.getInfoData()->times;
        board->matchBtnEvent(1);
        ASSERT_TRUE(waitFor(
            [&] {
                return explore.getInfoData()->times == made + 1 && !explore.isWalking() &&
                       !client.isShown(eUI::UI_WAITINGLAYER);
            },
            30))
            << "roll " << roll;
        client.close(eUI::UI_CommonAwardTips);
    }
    EXPECT_EQ(explore.getInfoData()->step, 18 - cells);
    EXPECT_EQ(explore.getInfoData()->round, 1u);
    EXPECT_EQ(board->curStep(), 18 - cells);

    MatchMsg::sendOpenMatchEvent();
    ASSERT_TRUE(waitFor([] { return MatchDataPool::get().getInfoData().has_value(); }));
    ASSERT_TRUE(idle());
    client.open(eUI::UI_MysteryMatch);
    ASSERT_TRUE(idle());
    auto match = client.window<MysteryMatchUI>(eUI::UI_MysteryMatch);
    ASSERT_TRUE(match);
    match->draw(10);
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_MatchTen); }));
    auto ten = client.window<MatchTenUI>(eUI::UI_MatchTen);
    ASSERT_TRUE(waitFor([&] { return ten->ended(); }, 30));
    ASSERT_TRUE(client.tapAt({320, 930}));
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_MatchReward); }));
    EXPECT_EQ(MatchDataPool::get().getAllCum(), 70u);
    auto summary = client.window<MatchRewardUI>(eUI::UI_MatchReward);
    ASSERT_EQ(summary->entries().size(), 3u);
    EXPECT_EQ(summary->entries()[1], CommonAwardTips::make(RewardType::unbind, 0, 70));

    // Play ended 200 s ago: the match's place reward is claimed through the hub, and the fresh record says
    // so.
    client.close(eUI::UI_CommonAwardTips);
    ASSERT_TRUE(devserver::mystery::setTimes(server, 2, -200, 500));
    MatchMsg::sendOpenMatchEvent();
    ASSERT_TRUE(waitFor([] { return MatchDataPool::get().getEndtime() <= -200; }));
    ASSERT_EQ(MatchDataPool::get().claimFlag(), 1);
    MysteryDataPool::get().setGetType(g_qzmztype::HSDB);
    MysteryDataPool::get().getRewardEvent();
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_CommonAwardTips); }));
    EXPECT_EQ(MatchDataPool::get().claimFlag(), 0);
}

}  // namespace
