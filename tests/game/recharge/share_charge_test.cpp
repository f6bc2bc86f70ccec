// The shared recharge: tier progress and rank labels as tables; the window opens only for top button 50's
// request, not for the day change's; a refused claim opens the claim lock again; the privilege is bought
// through reCharge and marked only by the server's state push; the ranking tab's gap line.

#include "game/recharge/RechargeFixture.h"

#include "app/global/EVT.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/ShareChargePacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/shareCharge/ShareChargeWindowIds.h"
#include "app/ui/shareCharge/shareChargeDataPool.h"
#include "app/ui/shareCharge/shareChargeMainLayer.h"
#include "app/ui/shareCharge/shareChargeMsg.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"

#include "engine/ui/Button.h"

#include <initializer_list>

namespace rechargetest {
namespace {

// The first number is cut off at the tier, so 800 toward 500 reads "500/500", while 300 stays as
// it is. A band whose two ends are equal is written as one place, and a wider band as a range.
TEST(ShareChargeRules, ProgressIsCappedAtTheTierAndBandsReadAsPlaces) {
    EXPECT_EQ(ShareChargeRules::progress(800, 500), "500/500");
    EXPECT_EQ(ShareChargeRules::progress(300, 500), "300/500");
    EXPECT_EQ(ShareChargeRules::progress(0, 1000), "0/1000");
    EXPECT_EQ(ShareChargeRules::bandLabel(3, 3), "第3名");
    EXPECT_EQ(ShareChargeRules::bandLabel(4, 10), "4~10名");
}

// The arguments stand in the order the tests vary them, not in the packet's order: ended comes
// last here but goes first into the packet. The two lists name tiers by row, the privileged ones
// counted on after the free ones.
pkt::SC_ShareCharge shareState(std::uint32_t mine, std::uint32_t all, std::uint8_t vip = 0,
                               std::vector<pkt::ShareChargeItem> free = {},
                               std::vector<pkt::ShareChargeItem> privileged = {}, std::uint8_t ended = 0) {
    // The values are placed by position, and mine and all are both 32-bit numbers, so swapping
    // them would still compile and quietly change what the tests check.
    return pkt::SC_ShareCharge{ended, vip, mine, 0, all, std::move(free), std::move(privileged)};
}

class ShareChargeTest : public RechargeTest {
  protected:
    void SetUp() override {
        RechargeTest::SetUp();
        // The probes must be in place before a test opens either box, because lastBox looks the
        // message box up as a ProbeWindowUI to read its opening arguments.
        for (const WindowId probe :
             std::initializer_list<WindowId>{eUI::UI_CommonYesOrNo, eUI::UI_CommonUIMsgBox}) {
            probeWindow(probe);
        }
    }
    std::shared_ptr<shareChargeMainLayer> window() {
        return client_->window<shareChargeMainLayer>(eUI::UI_SHARECHARGE);
    }
    // Top button 50 and the reply to it.
    std::shared_ptr<shareChargeMainLayer> openByButton(const pkt::SC_ShareCharge& state) {
        // The request has to go out before the reply is pushed. The same reply without it only
        // stores the state and leaves window() empty.
        send_CS_ShareCharge();
        push(PktType::SC_ShareCharge, state);
        clearCover();
        return window();
    }
    // Reading uses the box up: it is closed after its text is taken, so a second call gives ""
    // unless another box has opened since. An empty result therefore means that no box was open.
    std::string lastBox() {
        auto box = client_->window<ProbeWindowUI>(eUI::UI_CommonUIMsgBox);
        if (!box) {
            return "";
        }
        // The text is copied out before the close, so the returned string does not depend on the
        // box staying alive.
        std::string text = box->opened.get<CommonUIMsBox::Args>(0).text;
        client_->close(eUI::UI_CommonUIMsgBox);
        client_->step();
        return text;
    }
    // Tiers count from 1 but cells from 0, so tier 1 is cell 0, whose child is still named
    // "Cell_1". A missing cell, child or button gives nullptr, which callers must check before
    // use.
    engine::ui::Button* tierButton(shareChargeMainLayer& layer, int r) {
        engine::Node* cell = layer.tierTable()->cellAtIndex(static_cast<std::size_t>(r - 1));
        auto* found = cell == nullptr ? nullptr : cell->getChildByName("Cell_" + std::to_string(r));
        return found == nullptr ? nullptr
                                : dynamic_cast<engine::ui::Button*>(found->getChildByName("Button_get"));
    }
    // Counts over the whole test, not since the last call, so the expected numbers add up: 1 after
    // the first claim, 2 after the retry.
    std::size_t claims() { return client_->sentCount(PktType::CS_ShareChargeOperate); }
};

TEST_F(ShareChargeTest, OnlyTheTopButtonsReplyOpensTheWindowNotTheDayChange) {
    shareChargeDataPool& pool = shareChargeDataPool::get();
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
    EXPECT_EQ(client_->sentCount(PktType::CS_ShareCharge), 1u) << "the day change asks";
    push(PktType::SC_ShareCharge, shareState(0, 100));
    EXPECT_FALSE(window()) << "a reply nobody asked for opens nothing";
    EXPECT_EQ(pool.getSeverMoney(), 100u) << "but it is kept";

    auto layer = openByButton(shareState(0, 200));
    ASSERT_TRUE(layer);
    // The reply listed no tiers at all, yet three free rows show, so the row count does not depend
    // on the packet's lists. The same 3 is the offset of the privilege rows.
    EXPECT_EQ(layer->freeCount(), 3);
    EXPECT_TRUE(pool.layerState());
    push(PktType::SC_ShareCharge, shareState(10, 300));
    EXPECT_EQ(window(), layer) << "a reply while open refreshes it";

    client_->close(eUI::UI_SHARECHARGE);
    client_->step();
    EXPECT_FALSE(pool.layerState());
    // Asked a second time because the button has been used by now: a wish to open left over from
    // that request would show up here.
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
    push(PktType::SC_ShareCharge, shareState(0, 0));
    EXPECT_FALSE(window()) << "the day change after a close still opens nothing";
}

TEST_F(ShareChargeTest, AClaimWaitsForItsReplyAndARefusalOpensTheLockAgain) {
    auto layer = openByButton(shareState(0, 1200));
    ASSERT_TRUE(layer);
    layer->claim(1);
    EXPECT_EQ(lastBox(), "充值任意金额可领取奖励") << "no recharge today";
    EXPECT_EQ(claims(), 0u);

    // With 6 recharged by the player and 1200 by the server, the first tier can be claimed and the
    // second, at 5000, cannot.
    push(PktType::SC_ShareCharge, shareState(6, 1200));
    clearCover();
    // The tab decides what claim(1) means: row 1 here, but row 4 on the privilege tab.
    ASSERT_EQ(layer->tab(), 1);
    engine::ui::Button* reached = tierButton(*layer, 1);
    engine::ui::Button* far = tierButton(*layer, 2);
    ASSERT_NE(reached, nullptr);
    ASSERT_NE(far, nullptr);
    EXPECT_TRUE(reached->isBright());
    EXPECT_FALSE(far->isBright()) << "1200 of 5000";

    layer->claim(1);
    layer->claim(1);
    EXPECT_EQ(claims(), 1u) << "the second tap waits for the reply";
    EXPECT_TRUE(layer->claimLocked());
    // Any result but 0 is meant as a refusal here; the later reply with 0 grants the reward.
    push(PktType::SC_ShareChargeOperate, pkt::SC_ShareChargeOperate{1});
    EXPECT_FALSE(layer->claimLocked()) << "a refusal lets the player try again";
    EXPECT_FALSE(takePopup()) << "and pays nothing";

    layer->claim(1);
    EXPECT_EQ(claims(), 2u);
    EXPECT_EQ(client_->lastSent<pkt::CS_ShareChargeOperate>(PktType::CS_ShareChargeOperate)->index, 1u);
    push(PktType::SC_ShareChargeOperate, pkt::SC_ShareChargeOperate{0});
    const auto rewards = takePopup();
    ASSERT_TRUE(rewards);
    EXPECT_EQ(*rewards, (std::vector<RewardEntry>{{RewardType::unbind, 0, 20}}));
    // No new state is pushed in between, so the claim reply itself has to mark the tier as taken.
    EXPECT_EQ(shareChargeDataPool::get().getShareTotalList(1), 1);
    // The button is looked up again instead of using the pointer from before the reply, since a
    // refresh may have changed the cells.
    engine::ui::Button* claimed = tierButton(*layer, 1);
    ASSERT_NE(claimed, nullptr);
    EXPECT_FALSE(claimed->isVisible()) << "the claimed mark instead";
}

TEST_F(ShareChargeTest, ThePrivilegeIsPaidThroughReChargeAndMarkedOnlyByThePush) {
    pkt::ChargeGoods privilege;
    privilege.goods = "dev.share.privilege";
    privilege.worth_money = 68;
    privilege.idmark = ShareChargeRules::kPrivilegeMark;
    // The shop list is replaced by one entry that carries the privilege mark, which gives activate
    // something to order.
    ShopMgr::get().chargelist = {privilege};
    // Privilege rows follow the 3 free ones, so row 5 in the list is privilege tier 2 (3 + 2).
    auto layer = openByButton(shareState(6, 6000, 0, {}, {{5, 1}}));
    ASSERT_TRUE(layer);
    layer->respondEvent(2);
    EXPECT_TRUE(layer->activateButton()->isVisible());
    engine::ui::Button* listed = tierButton(*layer, 2);
    ASSERT_NE(listed, nullptr);
    EXPECT_FALSE(listed->isVisible()) << "a tier in VipList shows as claimed on tab 2";

    // Only growth in the number of sent packets is checked, so the test does not depend on which
    // packet carries the order.
    const std::size_t sentBefore = client_->sentIds().size();
    layer->activate(2);
    EXPECT_GT(client_->sentIds().size(), sentBefore) << "the desktop edition orders the goods";
    EXPECT_TRUE(shareChargeDataPool::get().getActiving());
    EXPECT_FALSE(shareChargeDataPool::get().getVipState()) << "nothing is marked before the push";
    layer->claim(1);
    EXPECT_EQ(claims(), 0u) << "no privilege claim before the server says so";

    // The same state as before except for vip, now 1, so the success box and the hidden button can
    // only come from that flag.
    push(PktType::SC_ShareCharge, shareState(6, 6000, 1, {}, {{5, 1}}));
    EXPECT_EQ(lastBox(), "特权激活成功！");
    EXPECT_EQ(layer->tab(), 2);
    EXPECT_FALSE(layer->activateButton()->isVisible());
    clearCover();
    layer->claim(1);
    EXPECT_EQ(client_->lastSent<pkt::CS_ShareChargeOperate>(PktType::CS_ShareChargeOperate)->index, 4u)
        << "privilege tier 1 is row N + 1";
}

TEST_F(ShareChargeTest, TheEndedDayRefusesThePrivilegeAndTheRankingShowsTheGap) {
    auto layer = openByButton(shareState(300, 6000, 0, {}, {}, 1));
    ASSERT_TRUE(layer);
    layer->respondEvent(2);
    EXPECT_FALSE(layer->activateButton()->isTouchEnabled());
    layer->claim(1);
    EXPECT_EQ(lastBox(), "今日活动结束,当前无法激活");

    // Lifts the ended day again, so that the ranking cases start from a running event.
    push(PktType::SC_ShareCharge, shareState(300, 6000));
    clearCover();
    struct Case {
        std::uint32_t myRank;
        std::uint32_t top50;
        std::uint32_t mine;
        std::string place;
        std::optional<std::string> gap;
        std::string line;
    };
    // The gap is the 50th sum less the player's own: 900 - 300 = 600. For 950 against 900 the
    // difference would be negative, and 1 is shown. No gap appears when there is no 50th sum or
    // the player holds a place up to 50.
    const Case cases[] = {
        {0, 900, 300, "未上榜", "600", ""},
        {51, 900, 950, "未上榜", "1", ""},
        {0, 0, 300, "未上榜", std::nullopt, "充值任意金额即可上榜!"},
        {50, 900, 300, "50", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        // The state and the ranking both carry the player's sum, so both get the same value and
        // the gap cannot rest on a stale one. The ranking reply comes second and must leave the
        // layer on tab 3.
        push(PktType::SC_ShareCharge, shareState(c.mine, 6000));
        clearCover();
        push(PktType::SC_ShareChargeRank, pkt::SC_ShareChargeRank{{}, c.mine, c.myRank, c.top50});
        clearCover();
        EXPECT_EQ(layer->tab(), 3);
        EXPECT_EQ(layer->ownPlace()->getString(), c.place) << c.myRank;
        EXPECT_EQ(layer->gapPanel()->isVisible(), c.gap.has_value()) << c.myRank;
        if (c.gap) {
            EXPECT_EQ(layer->gapNumber()->getString(), *c.gap);
        }
        // An empty line in a case means that the text is not checked, not that it has to be empty.
        if (!c.line.empty()) {
            EXPECT_EQ(layer->tipsLine()->getString(), c.line);
        }
        EXPECT_EQ(layer->rankTable()->numberOfCells(), 0u) << "an empty top list";
    }
}

}  // namespace
}  // namespace rechargetest
