// The mine window over pushed replies: locks around a standing monster, the dig animation's block, the
// finished entry, the counts, the count purchase and the cave window over the mine.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/global/EVT.h"
#include "app/public/MysteryMinePacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/common/shop/CommonBuyTimesUI.h"
#include "app/ui/kuangdong/KuangDongDataPoll.h"
#include "app/ui/kuangdong/KuangDongEvents.h"
#include "app/ui/kuangdong/KuangDongLiuLiDataPoll.h"
#include "app/ui/kuangdong/KuangDongMainUI.h"
#include "app/ui/kuangdong/KuangDongMsg.h"
#include "app/ui/kuangdong/KuangdongWindowIds.h"

#include "support/ProbeWindow.h"

#include "engine/ui/ImageView.h"

namespace timedevents {
namespace {

// Plays the mine window through taps and pushed replies, and checks what is drawn, what is sent
// and when the map accepts a touch. Two separate holds matter here: the busy flag, set by a
// request and freed by its reply, and the input block, which can outlast the reply until the dig
// animation or a redraw is over. openMine stores the state before it opens the window, and the
// cell helpers then work on the named nodes of each position. Tips and packets pile up over a
// test, so clearCover is called between steps and counts are compared as totals.
class MineWindowTest : public TimedEventsTest {
  protected:
    // The cave, purchase and ranking windows are replaced by probes, so the tests can see that one
    // was opened, and with which arguments, without running its own code.
    void SetUp() override {
        TimedEventsTest::SetUp();
        probeWindow(eUI::UI_LiuLiDongMainUI);
        probeWindow(eUI::UI_CommonBuyTimesUI);
        probeWindow(eUI::UI_KuangDongRankUI);
    }
    // The state is pushed first because the window draws from the stored data when it opens. Cover
    // left from opening is cleared before the window is handed out, so that the first tap of a
    // test reaches the map.
    std::shared_ptr<KuangDongMainUI> openMine(const pkt::SC_SMMine& state) {
        push(PktType::SC_SMMine, state);
        client_->open(eUI::UI_KuangDongMainUI);
        client_->step();
        clearCover();
        return client_->window<KuangDongMainUI>(eUI::UI_KuangDongMainUI);
    }
    bool tapCell(int pos) { return client_->tap("//Panel_cell" + std::to_string(pos) + "/Image_zhuan"); }
    bool locked(int pos) {
        return client_->find("//Panel_cell" + std::to_string(pos) + "/Image_clock")->isVisible();
    }
    // A hidden picture and a missing one both read as an empty string, so an empty result means
    // that the cell shows no item.
    std::string item(int pos) {
        auto* image = dynamic_cast<engine::ui::ImageView*>(
            client_->find("//Panel_cell" + std::to_string(pos) + "/Image_item"));
        return image != nullptr && image->isVisible() ? image->getRenderFile() : "";
    }
    std::size_t sent(PacketId type) { return client_->sentCount(type); }
};

TEST_F(MineWindowTest, ABoxBesideAStandingMonsterOpensOnlyOnceTheMonsterIsBeaten) {
    // A monster at 8 guards the silver box at 9; the monsters at 23 and 30 guard each other.
    auto window = openMine(mineState("RRRRRR RMSRRR RRRRRR RRRRMR RRRRRM RRRRRR"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(locked(9));
    EXPECT_TRUE(locked(23)) << "a monster beside a monster";
    EXPECT_TRUE(locked(30));
    EXPECT_FALSE(locked(8));
    EXPECT_FALSE(locked(4));

    // The tap itself succeeds because the node can be touched. The refusal is the tip and the
    // absence of an open-box packet.
    EXPECT_TRUE(tapCell(9));
    EXPECT_EQ(tips_, std::vector<std::string>{gamedata::getText(KuangDongMapUI::kLockedText)});
    EXPECT_EQ(sent(PktType::CS_SMMineOpenBox), 0u);
    clearCover();
    // A monster locked by another monster cannot be fought either. As 23 and 30 lock each other
    // diagonally, neither of the two can be started.
    tapCell(23);
    EXPECT_EQ(sent(PktType::CS_SMMineBattle), 0u);

    // Reset first, so the mine's battle type found afterwards can only have been set by this tap.
    BattleDataPool::get().setBattleType(0);
    EXPECT_TRUE(tapCell(8));
    const auto fight = client_->lastSent<pkt::CS_SMMineBattle>(PktType::CS_SMMineBattle);
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->Pos, 8);
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_SMKD_BATTLE);
    EXPECT_EQ(client_->sentIds().back(), packetId(PktType::CS_RefreshCount))
        << "the fight asks for the counts";

    // The cell comes back as a monster with state 1, which counts as beaten: it loses its picture
    // and stops locking its neighbours.
    push(PktType::SC_SMMineBattle, pkt::SC_SMMineBattle{0, 8, {5, 2, 1}});
    clearCover();
    EXPECT_FALSE(locked(9)) << "the locks go with the fight reply";
    EXPECT_EQ(item(8), "") << "a beaten monster leaves bare floor";
    EXPECT_TRUE(tapCell(9));
    EXPECT_EQ(sent(PktType::CS_SMMineOpenBox), 1u);
    EXPECT_TRUE(locked(23)) << "the other pair still guard each other";
}

TEST_F(MineWindowTest, ADigHoldsTheMapUntilItsAnimationHasPlayedAndLocksWhatItRevealed) {
    auto window = openMine(mineState("RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR", 2, 5));
    ASSERT_TRUE(window);
    // One tap takes both holds: the busy flag waits for the server and the input block also covers
    // the animation.
    EXPECT_TRUE(tapCell(8));
    EXPECT_EQ(sent(PktType::CS_SMMineDigg), 1u);
    EXPECT_TRUE(window->busy());
    EXPECT_TRUE(window->inputBlocked());
    tapCell(10);
    EXPECT_EQ(sent(PktType::CS_SMMineDigg), 1u) << "busy until the reply";

    // The reply frees the busy flag at once, but the revealed monster at 8 waits for the
    // animation, so its neighbours do not lock yet.
    push(PktType::SC_SMMineDigg, pkt::SC_SMMineDigg{0, 8, {5, 3, 0}});
    EXPECT_FALSE(window->busy());
    EXPECT_TRUE(window->inputBlocked());
    // Calling the handler directly goes around the input block and sends a second dig, which shows
    // that the busy flag is really free. The real tap that follows adds nothing, so the total
    // stays at 2.
    window->onClickedEvent(10);
    client_->step();
    tapCell(10);
    EXPECT_EQ(sent(PktType::CS_SMMineDigg), 2u) << "only the block holds the taps, not the busy flag";
    push(PktType::SC_SMMineDigg, pkt::SC_SMMineDigg{1, 10, {1, 1, 1}});
    EXPECT_FALSE(locked(9)) << "the revealed monster is not drawn yet";

    // By now the animation has played. Only then do the picture, number 3 from the cell's second
    // field, and the eight locks appear together.
    client_->runFor(0.9);
    EXPECT_FALSE(window->inputBlocked());
    EXPECT_EQ(item(8), "kuangdong/map/monster_3.png");
    for (int pos : {1, 2, 3, 7, 9, 13, 14, 15}) {
        EXPECT_TRUE(locked(pos)) << pos;
    }
}

TEST_F(MineWindowTest, TheUsedEntryKeepsItsPictureAndTheCountsShowTheirMaxima) {
    // The small e is an entry already used. It keeps its picture, but a tap gives the top layer
    // tip from the client alone and sends no request.
    pkt::SC_SMMine state = mineState("eRRRRR RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR", 9, 10);
    state.DiggSec = 61;
    auto window = openMine(state);
    ASSERT_TRUE(window);
    EXPECT_EQ(item(1), "kuangdong/map/map_29.png");
    tapCell(1);
    EXPECT_EQ(tips_, std::vector<std::string>{KuangDongMsg::kTopLayer});
    EXPECT_EQ(sent(PktType::CS_SMMineNextLayer), 0u);

    // Both maxima are 10. With 9 digs the countdown shows and the maximum note is hidden; with 10
    // attacks it is the other way round, since nothing is left to refill.
    EXPECT_EQ(client_->text("//Label_ChallengeTimesValue"), "9/10");
    EXPECT_EQ(client_->text("//Label_ChallengeTimesValue2"), "10/10");
    EXPECT_FALSE(client_->find("//Text_Tips_max")->isVisible());
    EXPECT_TRUE(client_->find("//Text_Tips_max_2")->isVisible());
    EXPECT_FALSE(client_->find("//Text_cd_2")->isVisible());
    EXPECT_EQ(client_->text("//Text_cd"), "00:01:01");
    EXPECT_EQ(client_->text("//Text_myLayer"), "3");

    client_->runFor(1.1);
    EXPECT_EQ(client_->text("//Text_cd"), "00:01:00");
    // The pushed count of zero digs redraws the label, and from then on a tap on rock is refused
    // before any packet is sent.
    push(PktType::SC_RefreshCount, pkt::SC_RefreshCount{0, 0, 10, 0});
    EXPECT_EQ(client_->text("//Label_ChallengeTimesValue"), "0/10");
    clearCover();
    tapCell(2);
    EXPECT_EQ(tips_.back(), KuangDongMapUI::kNoDigs);
    EXPECT_EQ(sent(PktType::CS_SMMineDigg), 0u);
}

TEST_F(MineWindowTest, ThePurchaseStopsAtTheDailyCapAndChecksTheDiamonds) {
    pkt::SC_SMMine state = mineState("RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR");
    // Digs stand at their cap of 500 and attacks one below theirs of 200, so one button is refused
    // with a tip and the other opens the dialog with a single purchase allowed.
    state.DiggBuyCount = 500;
    state.AttackBuyCount = 199;
    auto window = openMine(state);
    ASSERT_TRUE(window);
    client_->tap("//Button_Buy");
    EXPECT_EQ(tips_, std::vector<std::string>{KuangDongMapUI::kCapReached});
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonBuyTimesUI));

    client_->tap("//Button_Buy2");
    const auto dialog = client_->window<ProbeWindowUI>(eUI::UI_CommonBuyTimesUI);
    ASSERT_TRUE(dialog);
    const auto args = dialog->opened.get<CommonBuyTimesUI::Args>(0);
    EXPECT_EQ(args.canbuy, 1);
    EXPECT_EQ(args.curtimes, 5);
    EXPECT_EQ(args.desc, "神秘矿洞攻击次数");
    // The price function given to the dialog already accounts for the 199 bought: one more makes
    // 200, in the 512000 band.
    EXPECT_EQ(args.calcfun(1), 512000);
    client_->close(eUI::UI_CommonBuyTimesUI);

    // One diamond short of the price opens the shortage window and sends nothing. Exactly the
    // price is enough. The callback is called directly with price and count, in place of the
    // dialog's confirm button.
    PlayerData::get().MoneyBag[RewardType::liquan] = 511999;
    args.callback(512000, 1);
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_EQ(sent(PktType::CS_SMMineBuyCount), 0u);
    PlayerData::get().MoneyBag[RewardType::liquan] = 512000;
    args.callback(512000, 1);
    const auto buy = client_->lastSent<pkt::CS_SMMineBuyCount>(PktType::CS_SMMineBuyCount);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->BuyType, 2);
    EXPECT_EQ(buy->BuyCount, 1u);
}

TEST_F(MineWindowTest, TheCaveEntryAndTheCaveOverTheMine) {
    auto window = openMine(mineState("LRRRRR RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR"));
    ASSERT_TRUE(window);
    // A barred cave is refused by the client with a tip. With state 0 the same tap sends the
    // position and holds the map.
    KuangDongLiuLiDataPoll::get().setLiuLiState(KuangDongLiuLiDataPoll::kBarred);
    tapCell(1);
    EXPECT_EQ(tips_, std::vector<std::string>{"无法进入"});
    KuangDongLiuLiDataPoll::get().setLiuLiState(0);
    clearCover();
    tapCell(1);
    const auto entry = client_->lastSent<pkt::CS_LiuliEnter>(PktType::CS_LiuliEnter);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Pos, 1);
    EXPECT_TRUE(window->busy());
    EventManager::sendEvent(evt::LIULIDONG_EXIT{});
    EXPECT_FALSE(window->busy()) << "leaving the cave frees the mine";

    // The window is closed and opened again because the check for a player still inside the cave
    // is made on opening, and it then puts the cave window over the mine.
    client_->close(eUI::UI_KuangDongMainUI);
    client_->step();
    KuangDongLiuLiDataPoll::get().setLiuLiState(KuangDongLiuLiDataPoll::kInside);
    client_->open(eUI::UI_KuangDongMainUI);
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_LiuLiDongMainUI));
}

// A refused dig, move down or cave entry frees the map it held: the next touch is taken.
TEST_F(MineWindowTest, ARefusalFreesTheMapItHeld) {
    // Rocks at 1 and 2, the way down at 12, the cave entry at 13.
    auto window = openMine(mineState("RRRRRR RRRRRE LRRRRR RRRRRR RRRRRR RRRRRR"));
    ASSERT_TRUE(window);

    ASSERT_TRUE(tapCell(1));
    ASSERT_TRUE(window->busy());
    ASSERT_TRUE(window->inputBlocked());
    push(PktType::SC_SMMineDigg, pkt::SC_SMMineDigg{1, 1, {1, 1, 0}});
    EXPECT_FALSE(window->busy()) << "a refused dig";
    EXPECT_FALSE(window->inputBlocked());
    clearCover();
    tapCell(2);
    // A second packet proves that the map takes touches again, beyond what the two flags say.
    EXPECT_EQ(sent(PktType::CS_SMMineDigg), 2u);
    // Refused with another code than the first dig. Cell 2 stays undug, which lets the last tap of
    // this test dig it again as the third request.
    push(PktType::SC_SMMineDigg, pkt::SC_SMMineDigg{3, 2, {1, 1, 0}});

    clearCover();
    ASSERT_TRUE(tapCell(12));
    ASSERT_TRUE(window->busy());
    push(PktType::SC_SMMineNextLayer, pkt::SC_SMMineNextLayer{2, 12, {2, 1, 0}});
    EXPECT_EQ(tips_, std::vector<std::string>{"已达最高层"});
    EXPECT_FALSE(window->busy()) << "a refused move down";

    clearCover();
    ASSERT_TRUE(tapCell(13));
    ASSERT_TRUE(window->busy());
    pkt::SC_LiuliEnter refused;
    refused.errorcode = 1;
    push(PktType::SC_LiuliEnter, refused);
    EXPECT_FALSE(window->busy()) << "a refused cave entry";
    EXPECT_FALSE(client_->isOpen(eUI::UI_LiuLiDongMainUI));
    clearCover();
    tapCell(2);
    EXPECT_EQ(sent(PktType::CS_SMMineDigg), 3u);
}

TEST_F(MineWindowTest, AMondayBlocksTheMapUntilTheNewStateRedrawsIt) {
    auto window = openMine(mineState("RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR"));
    ASSERT_TRUE(window);
    // Two days before kNow is a Monday. The new-day event then asks for a fresh state, and the map
    // stays blocked until that state arrives, so no touch acts on last week's map.
    engine::Clock::setFixed(static_cast<double>(kNow - 2 * kDay));
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
    client_->step();
    EXPECT_TRUE(window->inputBlocked());
    push(PktType::SC_SMMine, mineState("RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR RRRRRR"));
    EXPECT_FALSE(window->inputBlocked());
}

}  // namespace
}  // namespace timedevents
