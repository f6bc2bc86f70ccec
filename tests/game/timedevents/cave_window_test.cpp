// The glaze-cave window: leaving by an exit or by giving up, the exit's rewards, a won battle's rewards after
// its result window, the Monday close and the cave's counts.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/global/EVT.h"
#include "app/public/MysteryMinePacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/kuangdong/KuangDongEvents.h"
#include "app/ui/kuangdong/KuangDongLiuLiDataPoll.h"
#include "app/ui/kuangdong/KuangDongLiuLiMainUI.h"
#include "app/ui/kuangdong/KuangdongWindowIds.h"

#include "support/ProbeWindow.h"

namespace timedevents {
namespace {

// Opens the cave from a pushed state and plays the server's part in each way it can end or go on.
// openCave pushes the map before it opens the window, so the window finds its data ready, and
// clears the cover that would take the taps. Requests are checked by what the client sent, and
// results by pushing a reply, whose first value of 0 accepts and 1 refuses in these tests. Closing
// and popups are looked at after a step, since they need a frame or more to take effect.
class CaveWindowTest : public TimedEventsTest {
  protected:
    std::shared_ptr<KuangDongLiuLiMainUI> openCave(const std::string& letters, std::uint32_t digs = 4) {
        pkt::SC_LiuliEnter state;
        state.DiggLastNum = digs;
        state.AttackLastNum = 3;
        state.MapData = mineMap(letters);
        push(PktType::SC_LiuliEnter, state);
        client_->open(eUI::UI_LiuLiDongMainUI);
        client_->step();
        clearCover();
        // Null when the window did not open, which is why the callers assert the result before
        // using it.
        return client_->window<KuangDongLiuLiMainUI>(eUI::UI_LiuLiDongMainUI);
    }
};

TEST_F(CaveWindowTest, BackTakesTheFirstExitEvenAUsedOneElseAsksBeforeGivingUp) {
    auto cave = openCave("RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR");
    ASSERT_TRUE(cave);
    EXPECT_FALSE(client_->find("//Text_myLayer")->isVisible());
    EXPECT_EQ(client_->text("//Label_ChallengeTimesValue"), "4/10") << "the mine's dig maximum";
    // This map has no exit, so leave must ask first.
    cave->leave();
    client_->step();
    const auto box = client_->window<ProbeWindowUI>(eUI::UI_CommonUIMsgBox);
    ASSERT_TRUE(box);
    const auto args = box->opened.get<CommonUIMsBox::Args>(0);
    EXPECT_EQ(args.text, KuangDongLiuLiMainUI::kGiveUpText);
    EXPECT_EQ(client_->sentCount(PktType::CS_LiulGiveUp), 0u) << "only on Yes";
    // The message box is a probe that only records its arguments, so the test calls the Yes
    // handler itself.
    args.confirm();
    EXPECT_EQ(client_->sentCount(PktType::CS_LiulGiveUp), 1u);
    push(PktType::SC_LiulGiveUp, pkt::SC_LiulGiveUp{1, 0});
    EXPECT_TRUE(client_->isOpen(eUI::UI_LiuLiDongMainUI)) << "a refused give-up keeps the cave";
    // The second value, 2, is the state that the data pool must hold afterwards.
    push(PktType::SC_LiulGiveUp, pkt::SC_LiulGiveUp{0, 2});
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_LiuLiDongMainUI));
    EXPECT_FALSE(takePopup());
    EXPECT_EQ(KuangDongLiuLiDataPoll::get().getLiuLiState(), 2);

    pkt::SC_LiuliEnter used;
    used.MapData = mineMap("RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR");
    // mineMap has no letter for a used exit, so the cell is written by hand. Index 20 counts from
    // 0 while positions on the wire count from 1, hence the 21 expected below.
    used.MapData[20] = {7, 1, 1};
    push(PktType::SC_LiuliEnter, used);
    client_->open(eUI::UI_LiuLiDongMainUI);
    client_->step();
    clearCover();
    // The window is fetched anew because the one held in cave was closed by the accepted give-up.
    client_->window<KuangDongLiuLiMainUI>(eUI::UI_LiuLiDongMainUI)->leave();
    client_->step();
    const auto exit = client_->lastSent<pkt::CS_LiuliExit>(PktType::CS_LiuliExit);
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->Pos, 21);
}

TEST_F(CaveWindowTest, TheExitShowsItsRewardsOnlyWhenThereAreSeveral) {
    ASSERT_TRUE(openCave("RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR RRRRRX"));
    // The reply is pushed without leave being called, so the closing has to follow from the reply
    // alone.
    push(PktType::SC_LiuliExit, pkt::SC_LiuliExit{0, 0, {{RewardType::liulibi, 0, 200}}});
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_LiuLiDongMainUI));
    EXPECT_FALSE(takePopup()) << "one entry: no popup";

    ASSERT_TRUE(openCave("RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR RRRRRX"));
    push(PktType::SC_LiuliExit,
         pkt::SC_LiuliExit{0, 0, {{RewardType::liulibi, 0, 200}, {RewardType::jinli, 0, 300}}});
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_LiuLiDongMainUI));
    const auto rewards = takePopup();
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->size(), 2u);
}

TEST_F(CaveWindowTest, ARefusedDigFreesTheCaveMap) {
    auto cave = openCave("RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR");
    ASSERT_TRUE(cave);
    ASSERT_TRUE(client_->tap("//Panel_cell3/Image_zhuan"));
    ASSERT_TRUE(cave->busy());
    ASSERT_TRUE(cave->inputBlocked());
    // The refused reply carries cell 3 as plain rock, the same values mineMap gives for R.
    push(PktType::SC_LiuliDigg, pkt::SC_LiuliDigg{1, 3, {1, 1, 0}});
    EXPECT_FALSE(cave->busy());
    EXPECT_FALSE(cave->inputBlocked());
    clearCover();
    client_->tap("//Panel_cell4/Image_zhuan");
    // Two requests are the first dig and this one; a map still locked would have left the count at
    // 1.
    EXPECT_EQ(client_->sentCount(PktType::CS_LiuliDigg), 2u);
}

TEST_F(CaveWindowTest, AWonBattlesRewardsFollowItsResultWindowAndAMondayClosesTheCave) {
    auto cave = openCave("RRRRRR RMRRRR RRRRRR RRRRRR RRRRRR RRRRRR");
    ASSERT_TRUE(cave);
    // The M is the second letter of the second row, so 6 + 2 = cell 8.
    EXPECT_TRUE(client_->tap("//Panel_cell8/Image_zhuan"));
    EXPECT_EQ(client_->sentCount(PktType::CS_LiuliBattle), 1u);
    push(PktType::SC_LiuliBattle, pkt::SC_LiuliBattle{0, 8, {5, 2, 1}, {{RewardType::liulibi, 0, 50}}});
    clearCover();
    // The rewards came with the battle reply, but they wait for this event and then for half a
    // second. One step is too short for that, and the 0.6 seconds run below are enough.
    EventManager::sendEvent(EVT::LIULIDONG_BATTLE_OVER);
    client_->step();
    EXPECT_FALSE(takePopup()) << "half a second later";
    client_->runFor(0.6);
    const auto rewards = takePopup();
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->size(), 1u);
    EXPECT_EQ((*rewards)[0].count, 50);

    // The clock must move before the event, because the same event closes the cave or not by the
    // weekday alone. One day before kNow is a Tuesday, so two days before is the Monday.
    engine::Clock::setFixed(static_cast<double>(kNow - kDay));
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_LiuLiDongMainUI)) << "a Tuesday";
    engine::Clock::setFixed(static_cast<double>(kNow - 2 * kDay));
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_LiuLiDongMainUI));
}

}  // namespace
}  // namespace timedevents
