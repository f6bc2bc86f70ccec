/*
 * Plays the pub's card table through its window, with the test in the role of the server. A test
 * pushes an info packet, opens the window on it, taps, and answers the requests that come out. A
 * turn or a deal leaves the table blocked for a while, and several tests watch when it is
 * released. Positions count from 1 in the packets but index CardsInfo from 0, and a card's state
 * is 1 when turned and 2 when closed.
 */
#include "game/mystery/MysteryFixture.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/PubCardPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/pub/MysteryPubUI.h"
#include "app/ui/mystery/pub/PubAllGetUI.h"
#include "app/ui/mystery/pub/PubDataPool.h"
#include "engine/ui/ImageView.h"

#include <string>

namespace mysterytest {
namespace {

// Expected length of the deal's show. Looking at 6.1 s and again at 7.1 s brackets its end, so the
// check does not depend on one exact frame.
constexpr double kPubDealSeconds = 6.6;

pkt::PubCard pubCard(std::uint32_t state, std::vector<pkt::OneReward> rewards) {
    return {state, std::move(rewards)};
}

class MysteryPubTest : public MysteryTest {
  protected:
    void SetUp() override {
        MysteryTest::SetUp();
        // A probe stands in for the real window and keeps the arguments it was opened with, which
        // is how a test reads the collected rewards. The 10000 coupons below are far more than the
        // 460 for all eight turns, so money stops a tap only where a test lowers it.
        probeWindow(eUI::UI_PubAllGetUI);
        PlayerData::get().MoneyBag[RewardType::unbind] = 10000;
    }
    std::shared_ptr<MysteryPubUI> pub() { return client_->window<MysteryPubUI>(eUI::UI_MysteryPub); }
    void openPub(const pkt::SC_GetPubInfo& info) {
        push(PktType::SC_GetPubInfo, info);
        client_->open(eUI::UI_MysteryPub);
        client_->step();
        clearCover();
    }
    static pkt::SC_GetPubInfo handOfFiveOpened() {
        pkt::SC_GetPubInfo info = pubInfo(1000, 2000);
        info.DealCount = 1;
        info.OpenCount = 5;
        // Cards 6 to 8 stay closed, in line with OpenCount 5. Card 7, at index 6, gets a second
        // reward below, so the three closed cards hold four between them.
        for (std::uint32_t pos = 1; pos <= 8; ++pos) {
            info.CardsInfo.push_back(pubCard(pos <= 5 ? 1 : 2, {{4, 40002, pos}}));
        }
        info.CardsInfo[6].Card.push_back({4, 40004, 700});
        return info;
    }
    // Answers the newest turn request as the server would and the info request after it.
    void answerTurn(pkt::SC_GetPubInfo& info) {
        const auto request = client_->lastSent<pkt::CS_PubOpenCard>(PktType::CS_PubOpenCard);
        ASSERT_TRUE(request);
        // The card is a reference into the caller's info, so its new state and the raised count
        // last into the next turn, and the info pushed below agrees with the reply.
        pkt::PubCard& card = info.CardsInfo[request->Pos - 1];
        card.CardState = 1;
        ++info.OpenCount;
        pkt::SC_PubOpenCard reply;
        reply.Pos = request->Pos;
        reply.Card = card;
        push(PktType::SC_PubOpenCard, reply);
        push(PktType::SC_GetPubInfo, info);
        clearCover();
    }
};

TEST_F(MysteryPubTest, OpenAllTurnsEveryClosedCardInPositionOrderAndShowsOnePopup) {
    pkt::SC_GetPubInfo info = handOfFiveOpened();
    openPub(info);
    ASSERT_TRUE(pub());
    EXPECT_TRUE(client_->tap("//Button_getBtn"));
    client_->step();
    std::vector<std::uint32_t> positions;
    for (int turn = 0; turn < 3; ++turn) {
        // Read before answering, because the answer to one turn brings out the request for the
        // next.
        const auto request = client_->lastSent<pkt::CS_PubOpenCard>(PktType::CS_PubOpenCard);
        ASSERT_TRUE(request);
        positions.push_back(request->Pos);
        answerTurn(info);
    }
    EXPECT_EQ(positions, (std::vector<std::uint32_t>{6, 7, 8}));
    EXPECT_EQ(client_->sentCount(PktType::CS_PubOpenCard), 3U) << "nothing is left to turn";
    EXPECT_TRUE(pub()->blocked()) << "the turns are still playing";
    // The three answers came in without time being run, so the table is still blocked; the popup
    // opens only once this second has let the turns play out.
    client_->runFor(1);
    const auto popup = client_->window<ProbeWindowUI>(eUI::UI_PubAllGetUI);
    ASSERT_TRUE(popup);
    ASSERT_FALSE(popup->opened.empty());
    const auto rewards = popup->opened.get<PubAllGetUI::Args>(0).rewards;
    EXPECT_EQ(rewards.size(), 4U) << "every reward of each card, the second card's two included";
    EXPECT_FALSE(pub()->blocked());
    EXPECT_FALSE(takePopup()) << "no single-card popup during the run";
}

TEST_F(MysteryPubTest, ADealAnimatesForSixSecondsAndABlockedTableTakesNoTurns) {
    pkt::SC_GetPubInfo info = pubInfo(1000, 2000);
    openPub(info);
    EXPECT_TRUE(client_->tap("//Button_startBtn"));
    ASSERT_EQ(client_->sentCount(PktType::CS_PubDealCard), 1U) << "the first deal is free of any check";
    pkt::SC_PubDealCard deal;
    for (std::uint32_t pos = 1; pos <= 8; ++pos) {
        deal.CardsInfo.push_back(pubCard(2, {{4, 40002, pos}}));
    }
    push(PktType::SC_PubDealCard, deal);
    clearCover();
    // No new info was pushed: the deal reply alone raises the count in the pool.
    EXPECT_EQ(PubDataPool::get().getInfoData()->DealCount, 1U);
    EXPECT_TRUE(pub()->blocked());
    // A tap during the deal's show must not reach the server; the same tap sends its request once
    // the table is free.
    client_->tap("//Panel_item1");
    EXPECT_EQ(client_->sentCount(PktType::CS_PubOpenCard), 0U);
    client_->runFor(kPubDealSeconds - 0.5);
    EXPECT_TRUE(pub()->blocked());
    client_->runFor(1);
    EXPECT_FALSE(pub()->blocked());
    EXPECT_TRUE(client_->tap("//Panel_item1"));
    EXPECT_EQ(client_->sentCount(PktType::CS_PubOpenCard), 1U);
}

// A price says what it is paid in: the currency's small icon stands beside a closed card's price and the
// open-all total; a free turn reads "免费" with no icon.
TEST_F(MysteryPubTest, PricesShowTheirCurrencyAndAFreeTurnNone) {
    const std::string coupon = GlobalFun::getMoneyTypeMiniIcon(RewardType::unbind, 0);
    ASSERT_FALSE(coupon.empty());
    struct Case {
        std::uint32_t opened;
        const char* price;
        bool icon;
    };
    // With five turned the next costs 80 and the rest 80 + 100 + 150 = 330. With none turned the
    // next is free, but all eight still come to 460, so the total keeps its icon in both cases.
    // Card 8 is read because it is closed either way.
    for (const Case& c : {Case{5, "80", true}, Case{0, "免费", false}}) {
        pkt::SC_GetPubInfo info = pubInfo(1000, 2000);
        info.DealCount = 1;
        info.OpenCount = c.opened;
        for (std::uint32_t pos = 1; pos <= 8; ++pos) {
            info.CardsInfo.push_back(pubCard(pos <= c.opened ? 1 : 2, {{4, 40002, pos}}));
        }
        openPub(info);
        EXPECT_EQ(client_->text("//Panel_item8/Panel_cost/Text_cost"), c.price) << c.opened << " opened";
        const auto* icon =
            dynamic_cast<engine::ui::ImageView*>(client_->find("//Panel_item8/Panel_cost/Image_costIcon"));
        // dynamic_cast gives null for a missing node as well as for one of another type, so this
        // has to come before the reads.
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->isVisible(), c.icon) << c.opened << " opened";
        if (c.icon) {
            EXPECT_EQ(icon->getRenderFile(), coupon);
        }
        const auto* total =
            dynamic_cast<engine::ui::ImageView*>(client_->find("//Button_getBtn/Panel_cost/Image_costIcon"));
        ASSERT_NE(total, nullptr);
        EXPECT_TRUE(total->isVisible());
        EXPECT_EQ(total->getRenderFile(), coupon) << "the open-all total is paid in coupons too";
        // Closed so that the next case opens the window anew on its own info.
        client_->close(eUI::UI_MysteryPub);
        client_->step();
    }
}

TEST_F(MysteryPubTest, ShortCouponsOpenTheShortfallWindowAndSendNothing) {
    // 5 coupons cover neither price, so the client itself stops both taps before a request goes
    // out.
    PlayerData::get().MoneyBag[RewardType::unbind] = 5;
    pkt::SC_GetPubInfo info = handOfFiveOpened();
    openPub(info);
    // The sixth turn costs 80 and the next deal (the second) 20.
    client_->tap("//Panel_item6");
    client_->tap("//Button_againBtn");
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_PubOpenCard), 0U);
    EXPECT_EQ(client_->sentCount(PktType::CS_PubDealCard), 0U);
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
}

TEST_F(MysteryPubTest, ARefusedTurnReleasesTheTableAtTheNextInfo) {
    pkt::SC_GetPubInfo info = handOfFiveOpened();
    openPub(info);
    client_->tap("//Panel_item6");
    ASSERT_EQ(client_->sentCount(PktType::CS_PubOpenCard), 1U);
    EXPECT_TRUE(pub()->blocked());
    pkt::SC_PubOpenCard refused;
    refused.errorcode = 1;
    refused.Pos = 6;
    push(PktType::SC_PubOpenCard, refused);
    EXPECT_TRUE(pub()->blocked());
    // The refusal does not free the table, the info after it does. It is pushed unchanged, so card
    // 6, at index 5, is still closed.
    push(PktType::SC_GetPubInfo, info);
    EXPECT_FALSE(pub()->blocked());
    EXPECT_EQ(PubDataPool::get().getInfoData()->CardsInfo[5].CardState, 2U);
}

}  // namespace
}  // namespace mysterytest
