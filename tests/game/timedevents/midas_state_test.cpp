// The gold touch's rules over its table: the press checks in their order, the base amount by level, the use
// and box replies, the red point, the shortcut gate, and the refused use, which keeps the press held.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/public/MidasPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/midas/MidasBoxUI.h"
#include "app/ui/midas/MidasDataPool.h"
#include "app/ui/midas/MidasEvents.h"
#include "app/ui/midas/MidasWindowIds.h"

#include "support/ProbeWindow.h"

#include <initializer_list>

namespace timedevents {
namespace {

// Tests the rules in MidasDataPool without building a page: packets, VIP level and balance go in,
// and sent packets, tips, events and opened windows come out. SetUp puts probes in place of the
// box and shortcut windows, so opening them can be observed without their own code. The pool's
// play state matters in every press: an accepted one sets it, and further presses are ignored
// until it is cleared. With no page here to clear it, tests call setPlayState(false) themselves.
class MidasStateTest : public TimedEventsTest {
  protected:
    void SetUp() override {
        TimedEventsTest::SetUp();
        // A probe keeps the arguments it was opened with, which the box test reads to see which
        // index was passed.
        probeWindow(eUI::UI_MidasBoxUI);
        probeWindow(eUI::UI_MidasShortcutUI);
    }
    MidasDataPool& pool() { return MidasDataPool::get(); }
    void record(std::uint32_t count, std::vector<std::uint32_t> claimed = {}) {
        pkt::S2C_MidasTouchData data;
        data.Count = count;
        data.BoxReward = std::move(claimed);
        push(PktType::S2C_MidasTouchData, data);
    }
    void setVip(std::int64_t level) {
        VipRecord vip;
        vip.level = level;
        PlayerData::get().vip = vip;
    }
    // Counts since the start of the test, so a loop has to compare it with an earlier value.
    std::size_t uses() { return client_->sentCount(PktType::C2S_MidasTouchPray); }
};

TEST_F(MidasStateTest, APressPassesItsChecksInOrder) {
    enum class Outcome { Sent, AllUsedTip, NotEnoughCoupons, RechargeBox };
    struct Case {
        const char* what;
        std::uint32_t count;
        std::int64_t vip;
        double coupons;
        Outcome outcome;
    };
    // Together the rows fix the order: table used up, then coupons, then the VIP limit. With 3
    // uses at VIP 0, 999 coupons stop at the coupon check while 1000 get as far as the recharge
    // box. With 30 uses and no coupons the tip comes first.
    const Case cases[] = {
        {"the first use is free", 0, 0, 0, Outcome::Sent},
        {"VIP 0 after three uses", 3, 0, 1000, Outcome::RechargeBox},
        {"coupons are checked before the VIP level", 3, 0, 999, Outcome::NotEnoughCoupons},
        {"VIP 1 may make the fourth", 3, 1, 1000, Outcome::Sent},
        {"at the table's highest VIP level", 30, 6, 0, Outcome::AllUsedTip},
        {"every row used, before any coupon check", 30, 0, 0, Outcome::AllUsedTip},
        {"the highest VIP level and no use allowed yet", 29, 6, 5000, Outcome::Sent},
    };
    for (const Case& c : cases) {
        // A row that sent a use leaves the press held, and without this the next row's press would
        // be ignored.
        pool().setPlayState(false);
        tips_.clear();
        // Windows left open by an earlier row would make the isOpen checks below pass or fail for
        // the wrong reason.
        for (WindowId id :
             std::initializer_list<WindowId>{eUI::UI_ShopGoldNotEnough, eUI::UI_CommonUIMsgBox}) {
            client_->close(id);
        }
        client_->step();
        setVip(c.vip);
        PlayerData::get().MoneyBag[RewardType::unbind] = c.coupons;
        record(c.count);
        const std::size_t before = uses();
        pool().touchPlay();
        client_->step();
        EXPECT_EQ(uses() - before, c.outcome == Outcome::Sent ? 1u : 0u) << c.what;
        // The hold goes with the packet: a press turned down by a check must not leave later
        // presses locked.
        EXPECT_EQ(pool().getPlayState(), c.outcome == Outcome::Sent) << c.what;
        EXPECT_EQ(!tips_.empty(), c.outcome == Outcome::AllUsedTip) << c.what;
        // A failed EXPECT does not stop the test, so the list is checked again before front(),
        // which is undefined on an empty one.
        if (c.outcome == Outcome::AllUsedTip && !tips_.empty()) {
            EXPECT_EQ(tips_.front(), gamedata::getText(MidasDataPool::kAllUsedText)) << c.what;
        }
        EXPECT_EQ(client_->isOpen(eUI::UI_ShopGoldNotEnough), c.outcome == Outcome::NotEnoughCoupons)
            << c.what;
        EXPECT_EQ(client_->isOpen(eUI::UI_CommonUIMsgBox), c.outcome == Outcome::RechargeBox) << c.what;
    }
}

TEST_F(MidasStateTest, TheNextUseIsPricedByItsRowAndPaysByTheLevel) {
    record(0);
    struct Case {
        std::int64_t level;
        std::int64_t base;
    };
    // The amount changes by level bands, not with each level: 30 and 35 both give 65000, while 29
    // still gives 60000.
    for (const Case& c :
         {Case{29, 60000}, Case{30, 65000}, Case{35, 65000}, Case{179, 98800}, Case{200, 100000}}) {
        PlayerData::get().level = c.level;
        EXPECT_EQ(pool().getBaseBind(), c.base) << "level " << c.level;
    }
    // The price belongs to the next use. With none made it is the free first row, and after one it
    // is 1000.
    EXPECT_EQ(pool().getCost(), 0);
    record(1);
    EXPECT_EQ(pool().getCost(), 1000);
    // Only the allowed number follows the VIP level, 3 at VIP 0 and 4 at VIP 1. getCfgMax gives
    // the table's 30 rows.
    setVip(0);
    EXPECT_EQ(pool().getMaxNum(), 3);
    setVip(1);
    EXPECT_EQ(pool().getMaxNum(), 4);
    EXPECT_EQ(pool().getCfgMax(), 30);
}

TEST_F(MidasStateTest, ARefusedUseKeepsThePressHeldUntilThePageFreesItAndASuccessfulOneIsRecorded) {
    record(0);
    pool().touchPlay();
    EXPECT_TRUE(pool().getPlayState());
    pool().touchPlay();
    EXPECT_EQ(uses(), 1u) << "held while the use is on its way";
    // A non-zero result is a refusal. Neither the count nor the hold changes, so the pool alone
    // does not free the press.
    push(PktType::S2C_MidasTouchPray, pkt::S2C_MidasTouchPray{1, {}});
    EXPECT_TRUE(pool().getPlayState()) << "a refusal changes nothing";
    EXPECT_EQ(pool().getInfoData()->Count, 0u);
    pool().touchPlay();
    EXPECT_EQ(uses(), 1u) << "ignored until the page is left";
    pool().setPlayState(false);
    pool().touchPlay();
    EXPECT_EQ(uses(), 2u);

    std::vector<std::string> events;
    // The handlers write to the local events vector, so they have to be removed before the test
    // returns.
    EventManager::registEvent(EVT::MIDAS_PLAYEND,
                              EventHandler([&](const EventArgs&) { events.push_back("end"); }), this);
    EventManager::registEvent(EVT::MIDAS_UPDATERECORD,
                              EventHandler([&](const EventArgs&) { events.push_back("record"); }), this);
    // Registered without an id: the event is told by the handler's argument type, and is removed
    // below as EVT::MIDAS_SHOWTIPS.
    EventManager::registEvent(
        EventHandler([&](const evt::MIDAS_SHOWTIPS& shown) {
            events.push_back("tips " + std::to_string(shown.multiple) + " " + std::to_string(shown.bind));
        }),
        this);
    push(PktType::S2C_MidasTouchPray, pkt::S2C_MidasTouchPray{0, {kNow, 0, 180000, 3}});
    // The order is part of the check: the use's end, then the record update, then the tip with its
    // multiplier and gain.
    EXPECT_EQ(events, (std::vector<std::string>{"end", "record", "tips 3 180000"}));
    EXPECT_EQ(pool().getInfoData()->Count, 1u);
    // The gain is added as it came, 0 + 180000; the multiplier 3 is not applied again.
    EXPECT_EQ(pool().getInfoData()->Bind, 180000u);
    ASSERT_EQ(pool().getRecord().size(), 1u);
    for (EvtId id : {EVT::MIDAS_PLAYEND, EVT::MIDAS_UPDATERECORD, EVT::MIDAS_SHOWTIPS}) {
        EventManager::removeObjectAllFunc(id, this);
    }
}

TEST_F(MidasStateTest, BoxesOpenTheirWindowUntilClaimedAndTheRedPointFollowsUsesAndBoxes) {
    EXPECT_FALSE(pool().checkRedPoint()) << "no record yet";
    setVip(6);
    record(30, {10, 20, 30});
    EXPECT_FALSE(pool().checkRedPoint()) << "all claimed and no use left";
    // VIP 0 allows 3 uses and 20 are made, so no use is left and the red point can only come from
    // the unclaimed box at 10.
    setVip(0);
    record(20, {20, 30});
    EXPECT_TRUE(pool().checkRedPoint()) << "milestone 10 reached and unclaimed";
    pool().touchBox(1);
    const auto box = client_->window<ProbeWindowUI>(eUI::UI_MidasBoxUI);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->opened.get<MidasBoxUI::Args>(0).index, 1);
    client_->close(eUI::UI_MidasBoxUI);
    // Index 2 is milestone 20, which the record lists as claimed.
    pool().touchBox(2);
    EXPECT_FALSE(client_->isOpen(eUI::UI_MidasBoxUI)) << "claimed";

    // Result 1 is a refusal: the box stays unclaimed and no reward is shown.
    push(PktType::S2C_MidasTouchGetBoxReward, pkt::S2C_MidasTouchGetBoxReward{10, 1});
    EXPECT_FALSE(pool().getBoxState(10));
    EXPECT_FALSE(takePopup());
    push(PktType::S2C_MidasTouchGetBoxReward, pkt::S2C_MidasTouchGetBoxReward{10, 0});
    EXPECT_TRUE(pool().getBoxState(10));
    const auto rewards = takePopup();
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->size(), 2u);
    EXPECT_EQ((*rewards)[0].count, 200000);
    // The list began as {20, 30} and has now had 10 added twice, giving four entries. getBoxState
    // still answers true, as the repeat does not change whether 10 is claimed.
    push(PktType::S2C_MidasTouchGetBoxReward, pkt::S2C_MidasTouchGetBoxReward{10, 0});
    EXPECT_EQ(pool().getInfoData()->BoxReward.size(), 4u) << "a repeat is appended";
    EXPECT_TRUE(pool().getBoxState(10));
    EXPECT_FALSE(pool().checkRedPoint());
}

TEST_F(MidasStateTest, TheShortcutOpensOnlyWhileItsFunctionIsOpen) {
    EXPECT_TRUE(MidasDataPool::openMidasShortcut());
    EXPECT_TRUE(client_->isOpen(eUI::UI_MidasShortcutUI));
    client_->close(eUI::UI_MidasShortcutUI);
    gamedata::LevelLimitRow* gate =
        gamedata::loader().table<gamedata::LevelLimitRow>().find(MidasDataPool::kFunction);
    ASSERT_NE(gate, nullptr);
    // The pointer leads into the loaded table itself, so the edit below changes the row for
    // everyone who reads it. The copy is put back at the end to keep the new level out of later
    // tests.
    const gamedata::LevelLimitRow kept = *gate;
    gate->OpenLevel = 80;
    EXPECT_FALSE(MidasDataPool::openMidasShortcut());
    EXPECT_TRUE(tips_.empty()) << "no lock tip unless asked";
    // The argument asks for the lock tip. The single tip counted at the end comes from this call,
    // since the list was still empty after the one before.
    EXPECT_FALSE(MidasDataPool::openMidasShortcut(true));
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_MidasShortcutUI));
    EXPECT_EQ(tips_.size(), 1u) << "the lock tip";
    *gate = kept;
}

}  // namespace
}  // namespace timedevents
