// The trials map and chapter window over the devserver: the map shows the open chapters, a tap opens the
// chapter once its stages came, a tap on the target's figure opens the stage window, and a won fight brings
// the stage's stars and the next target back to the chapter window.

#include "TrialsWindowFixture.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/train/TrainInfoUI.h"
#include "app/ui/train/TrainWindowIds.h"

#include <gtest/gtest.h>

namespace trialswindows {
namespace {

// Two tests each play a trial stage through the client's own windows, one on a fresh chapter and
// one with only the last stage still to pass. Both go from map to chapter to stage window, attack,
// close the win window and the reward window if it opened, and come back to the chapter. The
// chapter pointer taken before the fight is kept throughout, so the later checks read the same
// window that waited behind the battle. kVirtualLimit bounds a whole fight, far above the 30 and 5
// given to the steps after it.
constexpr double kVirtualLimit = 300;

TEST_F(TrialsWindowTest, AStageIsFoughtFromTheMapAndItsStarsAndTheNextTargetShowOnReturn) {
    // Stamina has to reach the client first: the attack needs it, and the amount is compared again
    // after the fight.
    ASSERT_TRUE(waitFor([] { return PlayerData::get().getTiLi() > 0; }));
    std::shared_ptr<TrainMapUI> map = openMap();
    ASSERT_TRUE(map);
    const std::int64_t open = ChapterDataPool::get().getChapterOpenNum(7);
    ASSERT_GE(open, 1);
    ASSERT_EQ(map->iconCount(), TrainDataPool::get().getTrainCfg().size());
    EXPECT_EQ(map->targetOn(), open) << "the newest open chapter has stars to earn";
    // Icons count from 1 like the chapters, so k compares directly with the open count: with 2
    // open, icons 1 and 2 take touches and icon 3 does not. Closed chapters have icons too, hence
    // the loop over all of them.
    for (int k = 1; k <= static_cast<int>(map->iconCount()); ++k) {
        const bool isOpen = k <= open;
        auto* bg = dynamic_cast<engine::ui::Widget*>(LoginRoadFixture::under(*map->icon(k), "Image_bg"));
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->isTouchEnabled(), isOpen) << k;
        EXPECT_EQ((bg->getColor() == engine::Color3B{255, 255, 255}), isOpen) << k;
        EXPECT_EQ(LoginRoadFixture::under(*map->icon(k), "Text_num")->isVisible(), isOpen) << k;
        EXPECT_EQ(LoginRoadFixture::under(*map->icon(k), "Panel_star")->isVisible(), isOpen) << k;
    }
    EXPECT_EQ(static_cast<engine::ui::Text*>(LoginRoadFixture::under(*map->icon(1), "Text_num"))->getString(),
              "第1章");

    std::shared_ptr<TrainChapterUI> chapter = openChapter(*map);
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->currentTarget(), 1);
    EXPECT_EQ(chapter->markerPlace(), 1);
    EXPECT_TRUE(chapter->isFigureShown(1));
    EXPECT_FALSE(chapter->isFigureShown(2)) << "a later stage stays hidden";
    EXPECT_FALSE(chapter->shopButton()->isVisible());

    pkt::SeaTrialsPassRecord record;
    record.CheckPointID = kFirstStage;
    record.HighestPlayerName = "<b>海王</b>";
    record.HighestBattleVar = 250000;
    record.LowestPlayerName = "小虾";
    record.LowestBattleVar = 99999;
    devserver::trials::setPassRecord(server, record);
    ASSERT_TRUE(tapFigure(*chapter, 1));
    EXPECT_EQ(client.text("//Text_name1"), "<b>海王</b>") << "a player's name is shown as it came";
    EXPECT_EQ(client.text("//Text_atk2"), "99999");
    // 250000 / 10000 is 25, so the short form begins with "25". The full number begins that way
    // too, which is why it is ruled out separately; 99999 lies just under the bound and keeps its
    // digits.
    EXPECT_NE(client.text("//Text_atk1"), "250000") << "from 100000 up in ten-thousands";
    EXPECT_TRUE(client.text("//Text_atk1").starts_with("25"));

    const std::int64_t stamina = PlayerData::get().getTiLi();
    ASSERT_TRUE(client.tap("//Button_attack"));
    ASSERT_TRUE(waitFor([&] {
        return client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM) || client.isOpen(eUI::UI_BATTLE);
    })) << "the fight came over the wire";
    EXPECT_FALSE(client.isOpen(eUI::UI_Train_Info)) << "the stage window closes once the fight is asked for";
    // A lost fight also ends the wait, so it fails at the next assertion instead of running to the
    // limit.
    ASSERT_TRUE(client.runUntil(
        [&] { return client.isShown(eUI::UI_Train_Win) || client.isShown(eUI::UI_DUP_NORMAL_FAILED); },
        kVirtualLimit))
        << "stuck at step " << BattleManager::getStepIndex();
    ASSERT_TRUE(client.isShown(eUI::UI_Train_Win)) << "the sample fight is won";
    EXPECT_LT(PlayerData::get().getTiLi(), stamina);
    ASSERT_TRUE(tapAway(eUI::UI_Train_Win, "Panel_di"));
    if (client.isOpen(eUI::UI_DROP_REWARD)) {
        ASSERT_TRUE(tapAway(eUI::UI_DROP_REWARD, "Panel_bg"));
    }
    ASSERT_TRUE(client.runUntil(
        [&] { return !client.isOpen(eUI::UI_BATTLE) && client.isShown(eUI::UI_Train_Chapter); }, 30));
    ASSERT_TRUE(client.runUntil([&] { return chapter->currentTarget() == 2; }, 5)) << "stage 2 walks in";

    // The stars depend on how the fight went, so the server's own count is the reference. It must
    // be above zero, or the comparisons below could pass on a stage that was never recorded.
    const std::uint8_t won = roleState().dungeon.of(kFirstStage).star;
    ASSERT_GT(won, 0);
    ASSERT_NE(stage(1), nullptr);
    EXPECT_EQ(stage(1)->Star, won) << "the conditions the server passed, one star each";
    EXPECT_EQ(chapter->litStars(1), won);
    EXPECT_TRUE(chapter->isFigureShown(2));
    EXPECT_EQ(chapter->markerPlace(), 2);

    // Closing the chapter redraws the map with the new stars.
    ASSERT_TRUE(client.tap("//Button_close"));
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_Train_Chapter); }));
    // Stage 1 is the only stage passed, so the chapter's sum equals its stars: 2 won gives a text
    // that begins "2/".
    const std::string stars = client.text("//Text_star");
    EXPECT_TRUE(stars.starts_with(std::to_string(won) + "/")) << stars;
}

// The last stage's first pass while the chapter waits behind the battle: the shop button and the
// chapter-cleared flag come at once, the stage's box turns claimable, and on return no figure is revealed.
TEST_F(TrialsWindowTest, TheLastStagesFirstPassShowsTheShopAtOnceAndRevealsNothing) {
    passStages({1, 1, 1, 1, 1, 1, 1});
    std::shared_ptr<TrainChapterUI> chapter = openFirstChapter();
    ASSERT_TRUE(chapter);
    constexpr int kLast = 8;
    ASSERT_EQ(chapter->currentTarget(), kLast);
    EXPECT_FALSE(chapter->shopButton()->isVisible());
    ASSERT_NE(chapter->gateButton(2), nullptr);
    EXPECT_EQ(chapter->gateButton(2)->getChildByName("glow"), nullptr) << "closed before the pass";
    // The flag lives in a shared pool and outlasts the window. Clearing it here means a true value
    // below comes from this fight, and clearing it again at the end keeps it from later tests.
    BattleDataPool::get().setFristPassChapter(false);

    ASSERT_TRUE(tapFigure(*chapter, kLast));
    ASSERT_TRUE(client.tap("//Button_attack"));
    ASSERT_TRUE(client.runUntil(
        [&] { return client.isShown(eUI::UI_Train_Win) || client.isShown(eUI::UI_DUP_NORMAL_FAILED); },
        kVirtualLimit));
    ASSERT_TRUE(client.isShown(eUI::UI_Train_Win));
    // These checks must run before the win window is tapped away, while the chapter is still
    // covered.
    EXPECT_TRUE(chapter->shopButton()->isVisible()) << "at once, behind the battle";
    EXPECT_TRUE(BattleDataPool::get().isFirstPassChapter());
    EXPECT_NE(chapter->gateButton(2)->getChildByName("glow"), nullptr) << "the box is claimable";
    ASSERT_TRUE(tapAway(eUI::UI_Train_Win, "Panel_di"));
    if (client.isOpen(eUI::UI_DROP_REWARD)) {
        ASSERT_TRUE(tapAway(eUI::UI_DROP_REWARD, "Panel_bg"));
    }
    ASSERT_TRUE(client.runUntil(
        [&] { return !client.isOpen(eUI::UI_BATTLE) && client.isShown(eUI::UI_Train_Chapter); }, 30));
    // Nothing is expected to happen, so there is no event to wait for; the run gives a wrong
    // reveal time to show itself.
    client.runFor(2);
    EXPECT_EQ(chapter->currentTarget(), kLast) << "no stage follows";
    EXPECT_EQ(chapter->markerPlace(), 0) << "the target effect leaves the passed stage";
    // 70101 + 8 - 1 is 70108, the id of the eighth stage.
    EXPECT_EQ(chapter->litStars(kLast), roleState().dungeon.of(kFirstStage + kLast - 1).star);
    BattleDataPool::get().setFristPassChapter(false);
}

}  // namespace
}  // namespace trialswindows
