/*
 * Drives the crystal well, and the visits to other players' wells, by pushing server replies into
 * a test client and checking the requests it sends, the pool's numbers, the slot images and the
 * tips. A test fills the pool through SC_YHZJ_OpenDlg, acts by tapping or by calling a window's
 * handler, then pushes the next reply by hand. The windows read the one shared pool, so the effect
 * of a reply is checked there as well as on screen. Probes keep the arguments a window was opened
 * with, which lets a test answer Yes or buy without the real window.
 */
#include "game/mystery/MysteryFixture.h"

#include "app/public/MysteryWellPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/well/MysteryWellDataPool.h"
#include "app/ui/mystery/well/MysteryWellOtherUI.h"
#include "app/ui/mystery/well/MysteryWellUI.h"
#include "app/ui/mystery/well/WellRows.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"

namespace mysterytest {
namespace {

// Adds to the base fixture a purse of 10000, a probe for the purchase window and a log of growth
// events, which keeps the slot id of each event in firing order.
class MysteryWellTest : public MysteryTest {
  protected:
    void SetUp() override {
        MysteryTest::SetUp();
        probeWindow(eUI::UI_ShopPurchaseUI);
        PlayerData::get().MoneyBag[RewardType::unbind] = 10000;
        EventManager::registEvent(EventHandler([this](const evt::YHZJ_UPDATE_PLANT& changed) {
                                      plantEvents_.push_back(changed.id);
                                  }),
                                  this);
    }
    void TearDown() override {
        // The handler holds this and writes to plantEvents_, so it goes before the base class
        // tears the rest down; left registered, it could write into a destroyed test.
        EventManager::removeObjectAllFunc(EVT::YHZJ_UPDATE_PLANT, this);
        MysteryTest::TearDown();
    }
    MysteryWellDataPool& pool() { return MysteryWellDataPool::get(); }
    // The record is pushed before the window opens, so the slots have their data when they are
    // first drawn. The cover is cleared last because the tests go on to tap the slots.
    void openWell(const pkt::SC_YHZJ_OpenDlg& info) {
        push(PktType::SC_YHZJ_OpenDlg, info);
        client_->open(eUI::UI_MysteryWell);
        client_->step();
        clearCover();
    }
    // Confirms the open message box with Yes.
    bool confirmBox() {
        const auto box = client_->window<ProbeWindowUI>(eUI::UI_CommonUIMsgBox);
        // False covers both no open box and a probe that recorded no opening, so callers assert on
        // the result before they look for a request.
        if (!box || box->opened.empty()) {
            return false;
        }
        // The arguments are copied out before the box closes, and the box closes before the
        // callback runs. A window that the callback opens is therefore not closed along with the
        // box.
        const auto args = box->opened.get<CommonUIMsBox::Args>(0);
        client_->close(eUI::UI_CommonUIMsgBox);
        args.confirm();
        client_->step();
        return true;
    }
    // An empty string covers three cases: no such node, a node that is not an image, and a hidden
    // image. Otherwise the result is the file being drawn.
    std::string crystalImage(int slot) {
        auto* image = dynamic_cast<engine::ui::ImageView*>(
            client_->find("//Panel_item" + std::to_string(slot) + "/Image_shuijing"));
        return image != nullptr && image->isVisible() ? image->getRenderFile() : "";
    }
    std::vector<int> plantEvents_;
};

TEST_F(MysteryWellTest, APlantedCrystalRipensAndIsHarvested) {
    pkt::SC_YHZJ_OpenDlg info = wellInfo(5000, 9000);
    info.crystalcount = 1;
    openWell(info);
    EXPECT_TRUE(client_->tap("//Panel_item1/Button_btn"));
    ASSERT_TRUE(confirmBox());
    const auto plant = client_->lastSent<pkt::CS_YHZJ_Plant>(PktType::CS_YHZJ_Plant);
    ASSERT_TRUE(plant);
    EXPECT_EQ(plant->id, 1);
    // The reply's 1 is the slot, its 3 turns up as getScorePeiYu, its 4 is the time to ripeness
    // and its 2 the kind. The five seconds run below outlast the 4, so the picture changes without
    // another packet.
    push(PktType::SC_YHZJ_Plant, pkt::SC_YHZJ_Plant{0, 3, 1, 4, 2});
    clearCover();
    EXPECT_EQ(pool().getInfoData()->crystalcount, 0);
    EXPECT_EQ(pool().getScorePeiYu(), 3);
    EXPECT_NE(crystalImage(1).find("jiejing2"), std::string::npos);

    client_->runFor(5);
    EXPECT_NE(crystalImage(1).find("jiejing4"), std::string::npos) << "a ripe crystal of kind 2";
    EXPECT_TRUE(client_->tap("//Panel_item1/Button_btn"));
    const auto gain = client_->lastSent<pkt::CS_YHZJ_Gain>(PktType::CS_YHZJ_Gain);
    ASSERT_TRUE(gain);
    // The 20 is added to a yhzjscore of 0, and the slot goes back to state 1 with no picture.
    push(PktType::SC_YHZJ_Gain, pkt::SC_YHZJ_Gain{0, 1, 20});
    EXPECT_EQ(pool().crystal(1)->state, 1);
    EXPECT_EQ(pool().getInfoData()->yhzjscore, 20);
    EXPECT_EQ(crystalImage(1), "");
}

TEST_F(MysteryWellTest, PlantingWithoutCrystalsOffersNinetyNineAtSevenHundredFifty) {
    openWell(wellInfo(5000, 9000));
    client_->tap("//Panel_item1/Button_btn");
    ASSERT_TRUE(confirmBox());
    // Yes leads to the purchase window here, not to a plant request, because the record holds no
    // crystals.
    EXPECT_EQ(client_->sentCount(PktType::CS_YHZJ_Plant), 0U);
    const auto purchase = client_->window<ProbeWindowUI>(eUI::UI_ShopPurchaseUI);
    ASSERT_TRUE(purchase);
    ASSERT_FALSE(purchase->opened.empty());
    const auto args = purchase->opened.get<ShopPurchaseUI::Args>(0);
    ASSERT_TRUE(args.host);
    // Three at 750 make 2250, which the purse of 10000 covers, so the purchase below is sent.
    EXPECT_EQ(args.host->calPrice(3, {}).totals, (std::vector<double>{2250}));
    args.host->purchase(3, {});
    const auto buy = client_->lastSent<pkt::CS_YHZJ_Buy>(PktType::CS_YHZJ_Buy);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->id, 40514);
    EXPECT_EQ(buy->num, 3);
    // Short of coupons: the shortfall window and no purchase.
    PlayerData::get().MoneyBag[RewardType::unbind] = 100;
    args.host->purchase(3, {});
    // The price is still 2250 against 100 in the purse. The count stays at the one request sent
    // before, which shows that the check comes ahead of the packet.
    EXPECT_EQ(client_->sentCount(PktType::CS_YHZJ_Buy), 1U);
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
}

TEST_F(MysteryWellTest, ASlotIsOfferedForUnlockingOnlyAfterItsPredecessor) {
    openWell(wellInfo(5000, 9000));
    auto well = client_->window<MysteryWellUI>(eUI::UI_MysteryWell);
    ASSERT_TRUE(well);
    // Slot 1 has nothing to unlock and slot 3 waits for slot 2, so slot 2 alone is on offer.
    // Asking for 3 anyway gives a tip.
    EXPECT_FALSE(MysteryWellUI::unlockable(1));
    EXPECT_TRUE(MysteryWellUI::unlockable(2));
    EXPECT_FALSE(MysteryWellUI::unlockable(3));
    well->onLock(3);
    client_->step();
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), "请先解锁前一个！");
}

// Calls updateTime by hand, one call per second of growth, on a crystal with 21600 seconds left.
// The half-way mark is 21600 / 2 = 10800.
TEST_F(MysteryWellTest, GrowthEventsFireAtHalfTimeAndRipenessOnly) {
    pkt::SC_YHZJ_OpenDlg info = wellInfo(-500, 0);
    info.CrystalList[0] = {1, 2, 21600, 1, 0};
    pool().setInfoData(info);
    // Drops whatever loading the record may have fired, so that the counts below belong to the
    // ticks alone.
    plantEvents_.clear();
    // 10799 ticks leave 10801 seconds, one short of the half-way mark, so nothing may have fired
    // yet.
    for (int second = 0; second < 10799; ++second) {
        pool().updateTime();
    }
    EXPECT_TRUE(plantEvents_.empty());
    pool().updateTime();
    EXPECT_EQ(plantEvents_, (std::vector<int>{1})) << "at 10800 left";
    for (int second = 0; second < 10800; ++second) {
        pool().updateTime();
    }
    EXPECT_EQ(plantEvents_, (std::vector<int>{1, 1})) << "and at 0";
    // A tick past ripeness must not fire again: the event belongs to reaching 0, not to being at
    // 0.
    pool().updateTime();
    EXPECT_EQ(plantEvents_.size(), 2U);
}

TEST_F(MysteryWellTest, ARefusedStealTellsWhyReleasesTheVisitAndHidesTheCrystal) {
    push(PktType::SC_YHZJ_OpenDlg, wellInfo(5000, 9000));
    pkt::SC_YHZJ_GoSteal visit;
    visit.targetid = "rival";
    visit.targetname = "对手";
    // Slot 2 is sent ahead of slot 1 on purpose. If the window went by position, slot 1 would show
    // the other entry's picture.
    visit.CrystalList = {{2, 2, 0, 1, 0}, {1, 2, 0, 3, 0}};
    push(PktType::SC_YHZJ_GoSteal, visit);
    clearCover();
    auto other = client_->window<MysteryWellOtherUI>(eUI::UI_MysteryWellOther);
    ASSERT_TRUE(other);
    EXPECT_NE(crystalImage(1).find("jiejing3"), std::string::npos) << "slots are sorted by id";
    other->onSlotButton(1);
    const auto steal = client_->lastSent<pkt::CS_YHZJ_DoSteal>(PktType::CS_YHZJ_DoSteal);
    ASSERT_TRUE(steal);
    EXPECT_EQ(steal->targetid, "rival");
    EXPECT_TRUE(other->busy());
    // The first steal is still unanswered, so this press must send nothing, although it is for
    // another slot.
    other->onSlotButton(2);
    EXPECT_EQ(client_->sentCount(PktType::CS_YHZJ_DoSteal), 1U) << "one request in flight";
    // Code 3 is a refusal. It still has to end the busy state, or the visit would take no further
    // presses, and it hides the crystal because the owner has already harvested it.
    push(PktType::SC_YHZJ_DoSteal, pkt::SC_YHZJ_DoSteal{3, 0});
    EXPECT_FALSE(other->busy());
    EXPECT_EQ(crystalImage(1), "");
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), "该结晶已被对方收获，无法偷取！");
}

TEST_F(MysteryWellTest, EveryWateringReplyReleasesTheVisit) {
    struct Case {
        std::uint8_t code;
        std::int32_t waterLeft;
        std::int64_t cooldown;
        const char* tip;
    };
    // Each reply carries a cooldown of 600, yet the refusals expect 0 and all 3 waterings left:
    // only code 0 may take one off and start the cooldown.
    const Case cases[] = {{0, 2, 600, ""}, {3, 3, 0, "已经浇过了！"}, {1, 3, 0, "活动已结束！"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        pkt::SC_YHZJ_OpenDlg info = wellInfo(5000, 9000);
        info.watercount = 3;
        push(PktType::SC_YHZJ_OpenDlg, info);
        pkt::SC_YHZJ_GoWater visit;
        visit.playerid = "rival";
        visit.playername = "对手";
        visit.CrystalList = {{1, 2, 5000, 1, 0}};
        push(PktType::SC_YHZJ_GoWater, visit);
        clearCover();
        auto other = client_->window<MysteryWellOtherUI>(eUI::UI_MysteryWellOther);
        ASSERT_TRUE(other);
        // Emptied for each case, so that a tip from the case before can't satisfy the check.
        tips_.clear();
        other->onSlotButton(1);
        ASSERT_TRUE(other->busy());
        push(PktType::SC_YHZJ_DoWater, pkt::SC_YHZJ_DoWater{c.code, 600});
        // A granted watering plays its effect first.
        EXPECT_EQ(other->busy(), c.code == 0);
        EXPECT_TRUE(client_->runUntil([&other] { return !other->busy(); }, 5));
        EXPECT_EQ(pool().getWaterCount(), c.waterLeft);
        // The tolerance of one second allows for a countdown tick while the effect plays.
        EXPECT_NEAR(static_cast<double>(pool().getWaterTime()), static_cast<double>(c.cooldown), 1.0);
        if (*c.tip != 0) {
            ASSERT_FALSE(tips_.empty());
            EXPECT_EQ(tips_.back(), c.tip);
        }
        // Closed so that the next case starts from a newly opened visit.
        client_->close(eUI::UI_MysteryWellOther);
        client_->step();
    }
}

TEST_F(MysteryWellTest, TheWaterListLeavesThePlayerOutAndEscapesNames) {
    pkt::SC_YHZJ_OpenWaterDlg list;
    list.WaterPlayerList = {
        {"<img src='http://x/y.png'/>", "rival-1", 1}, {"我", "role-me", 1}, {"乙", "rival-2", 0}};
    push(PktType::SC_YHZJ_OpenWaterDlg, list);
    // Three entries go in and two remain, as the one with id role-me is the player.
    EXPECT_EQ(MysteryWellDataPool::get().getWaterListData().size(), 2U);
    ASSERT_TRUE(client_->isOpen(eUI::UI_MysteryWellWater));
    EXPECT_FALSE(client_->log().contains("not a resource path")) << "the name stays text";
    // Checks the row builder on its own: the opening bracket must come out as &lt; or the rich
    // text would read the name as an image tag.
    const std::string line = WellRows::line("<img src='a.png'/>", "帮你的结晶进行了灌溉");
    EXPECT_EQ(line.find("<img"), std::string::npos);
    EXPECT_NE(line.find("&lt;img"), std::string::npos);
}

}  // namespace
}  // namespace mysterytest
