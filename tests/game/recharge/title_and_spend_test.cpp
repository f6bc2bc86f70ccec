/*
 * Drives two event windows, the first-title one and the cumulative-spend one, by pushing server
 * packets at a test client and reading back what the player would see: top buttons, red points,
 * labels, tips and popups. Requests going the other way are checked by counting sent packets of a
 * type. One client serves a whole test, so each push or tap starts from the state the previous one
 * left, and the order of the steps is part of what is tested.
 */
#include "game/recharge/RechargeFixture.h"

#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/CumulativeSpendPacket.h"
#include "app/public/FirstTitlePacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FirstTitle/FirstTitleMainUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/cumulativeCharge/CumulativeCharge.h"

#include <string>
#include <vector>

namespace rechargetest {
namespace {

// Callers vary the day, the standing days, the price and the claim state; the first field stays 0
// and the fourth stays 1 in every state pushed here. For example, spendState(5, 3, 500, 0) is what
// the window shows as "3/5天" with a make-up price of 500.
pkt::S2C_CalSpendGoodsList spendState(std::uint8_t curday, std::uint8_t standday, std::uint32_t needprice,
                                      std::uint8_t encstate) {
    return pkt::S2C_CalSpendGoodsList{0, curday, standday, 1, needprice, encstate};
}

class TitleAndSpendTest : public RechargeTest {
  protected:
    void open(WindowId id) {
        client_->open(id);
        client_->step();
    }
    // The text of the open message box, which is then closed.
    std::string takeMessage() {
        // The message box is a probe that records its opening arguments. With no box open the
        // result is an empty string, so a comparison with an expected message fails instead of
        // dereferencing null.
        const auto probe = client_->window<ProbeWindowUI>(eUI::UI_CommonUIMsgBox);
        if (!probe || probe->opened.empty()) {
            return {};
        }
        // The text is copied out before the box is closed. Closing it here means the next call can
        // only report a box that was opened later.
        const std::string text = probe->opened.get<CommonUIMsBox::Args>(0).text;
        client_->close(eUI::UI_CommonUIMsgBox);
        client_->step();
        return text;
    }
};

TEST_F(TitleAndSpendTest, TheTitleEventsStateSetsTopButton37AndTheRedPoint) {
    struct Case {
        std::uint32_t openflag;
        std::uint8_t state;
        bool shown;
        bool red;
    };
    // The button follows openflag alone and is shown for 1 only. The red point follows state
    // alone, so openflag 2 with state 1 hides the button and still lights the point. The third
    // case also checks that state 2 puts out the point lit by the second.
    for (const Case& c : {Case{1, 0, true, false}, Case{1, 1, true, true}, Case{1, 2, true, false},
                          Case{2, 1, false, true}, Case{0, 0, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "openflag " << c.openflag << " state " << int{c.state});
        push(PktType::SC_TheFirstCharge, pkt::SC_TheFirstCharge{c.openflag, 0, c.state, 1});
        EXPECT_EQ(topButton(FirstTitleMainUI::kTopButton), c.shown);
        EXPECT_EQ(red(eUI::UI_FirstTitleMainUI), c.red);
    }
}

TEST_F(TitleAndSpendTest, TheTitleWindowCountsDownAndShowsOnlyAGrantedClaim) {
    open(eUI::UI_FirstTitleMainUI);
    ASSERT_TRUE(client_->isOpen(eUI::UI_FirstTitleMainUI));
    EXPECT_EQ(client_->sentCount(PktType::CS_TheFirstCharge), 1u);
    EXPECT_TRUE(client_->window(eUI::UI_FirstTitleMainUI)->bindMisses().empty());
    // The second field is the time left in seconds: 125 less the one second run next is 124, shown
    // as 2 minutes and 4 seconds.
    push(PktType::SC_TheFirstCharge, pkt::SC_TheFirstCharge{1, 125, 0, 1});
    client_->runFor(1);
    EXPECT_EQ(client_->text("//Text_time"), "00小时02分04秒");
    // 126 seconds is more than the 124 left, so the countdown is sure to reach its end.
    client_->runFor(126);
    EXPECT_FALSE(client_->isOpen(eUI::UI_FirstTitleMainUI)) << "the countdown's end closes the window";

    // The countdown closed the window, so it has to be opened again before the claim can be
    // tested.
    open(eUI::UI_FirstTitleMainUI);
    push(PktType::SC_TheFirstCharge, pkt::SC_TheFirstCharge{1, 0, 1, 1});
    EXPECT_TRUE(client_->find("//Button_get")->isVisible());
    struct Case {
        std::uint8_t errorcode;
        bool button;
        bool stamp;
        bool popup;
    };
    // The order matters: code 1 must leave the button in place, so it comes before code 3, which
    // hides it for the rest of the loop. Only code 0 shows the stamp and a reward popup.
    for (const Case& c :
         {Case{1, true, false, false}, Case{3, false, false, false}, Case{0, false, true, true}}) {
        SCOPED_TRACE(int{c.errorcode});
        push(PktType::SC_FirstChargeLingQu, pkt::SC_FirstChargeLingQu{c.errorcode, 40002, 4, 2});
        EXPECT_EQ(client_->find("//Button_get")->isVisible(), c.button);
        EXPECT_EQ(client_->find("//get_icon")->isVisible(), c.stamp);
        const auto popup = takePopup();
        EXPECT_EQ(popup.has_value(), c.popup);
        if (popup) {
            // The reply carries id, type and count as 40002, 4, 2, while the popup entry is type,
            // id, count.
            EXPECT_EQ(*popup, (std::vector<RewardEntry>{{4, 40002, 2}}));
        }
    }
    push(PktType::SC_TheFirstCharge, pkt::SC_TheFirstCharge{0, 0, 0, 1});
    EXPECT_FALSE(client_->isOpen(eUI::UI_FirstTitleMainUI)) << "a closed event closes the window";
}

TEST_F(TitleAndSpendTest, TheSpendEventsOpenFlagAndStateSetTopButton30AndTheRedPoint) {
    for (const std::uint8_t open : {1, 2}) {
        // The count runs on over the whole test, so each pass compares with the value read just
        // before its own push.
        const std::size_t asked = client_->sentCount(PktType::CS_Open);
        push(PktType::S2C_CalSpendOpen, pkt::S2C_CalSpendOpen{open});
        EXPECT_EQ(topButton(CumulativeCharge::kTopButton), true) << int{open};
        EXPECT_EQ(client_->sentCount(PktType::CS_Open), asked + 1) << "an open event asks for its state";
    }
    push(PktType::S2C_CalSpendOpen, pkt::S2C_CalSpendOpen{0});
    EXPECT_EQ(topButton(CumulativeCharge::kTopButton), false);
    // State 1 comes twice so that both 0 and 2 are tested against a lit point; without the second
    // 1, the last case would start from a point already out.
    for (const auto& [encstate, on] :
         {std::pair{1, true}, std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
        push(PktType::S2C_CalSpendGoodsList, spendState(3, 2, 0, static_cast<std::uint8_t>(encstate)));
        EXPECT_EQ(red(eUI::UI_CumulativeCharge), on) << encstate;
    }
}

TEST_F(TitleAndSpendTest, TheSpendWindowsButtonsFollowTheDaysThePriceAndTheBalance) {
    open(eUI::UI_CumulativeCharge);
    ASSERT_TRUE(client_->isOpen(eUI::UI_CumulativeCharge));
    EXPECT_TRUE(client_->window(eUI::UI_CumulativeCharge)->bindMisses().empty());
    // No state has been pushed yet, so the label shows day 0.
    EXPECT_EQ(client_->text("//Text_time"), "当前已进行到第0天,第5天后可领奖");
    push(PktType::S2C_CalSpendGoodsList, spendState(5, 3, 500, 0));
    EXPECT_EQ(client_->text("//Text_day"), "3/5天");
    EXPECT_TRUE(client_->find("//but_buchong")->isVisible()) << "day 5 of 5 may still make up";
    clearCover();

    struct Case {
        double balance;
        std::string message;
    };
    // The balance is compared with the price of 500 inclusively: 499 leads to the recharge
    // question, exactly 500 to the make-up question.
    for (const Case& c : {Case{499, CumulativeCharge::kAskRecharge},
                          Case{500, "Vashtor，当前可补签1天，需要花费500钻石，是否进行补签？"}}) {
        PlayerData::get().MoneyBag[RewardType::unbind] = c.balance;
        ASSERT_TRUE(client_->tap("//but_buchong"));
        EXPECT_EQ(takeMessage(), c.message) << c.balance;
    }
    // Both boxes were closed without a confirmation, so nothing may have been sent up to here.
    EXPECT_EQ(client_->sentCount(PktType::CS_Supflag), 0u) << "only a confirmed make-up is sent";

    const std::size_t tipsBefore = tips_.size();
    ASSERT_TRUE(client_->tap("//but_get"));
    // A fatal check, because back() on an empty vector is undefined, and an older tip must not
    // pass for the new one.
    ASSERT_GT(tips_.size(), tipsBefore);
    EXPECT_EQ(tips_.back(), gamedata::getConsStr(CumulativeCharge::kTextNotYetPriced));
    // In claim state 0 the tap is answered by a tip on the client, and no request goes out.
    EXPECT_EQ(client_->sentCount(PktType::CS_GetEnc), 0u);

    push(PktType::S2C_CalSpendGoodsList, spendState(6, 5, 0, 1));
    EXPECT_FALSE(client_->find("//but_buchong")->isVisible()) << "day 6 of 5 cannot make up";
    clearCover();
    ASSERT_TRUE(client_->tap("//but_get"));
    EXPECT_EQ(client_->sentCount(PktType::CS_GetEnc), 1u);
    // Here 0 is the refusal and 1 the success, the reverse of the title claim's reply, where 0
    // grants the reward.
    push(PktType::SC_GetEnc, pkt::SC_GetEnc{0});
    EXPECT_FALSE(takePopup()) << "a refused claim shows nothing";
    push(PktType::SC_GetEnc, pkt::SC_GetEnc{1});
    // The reply holds only a result code, so these three rewards cannot come from the packet.
    EXPECT_EQ(takePopup(),
              (std::vector<RewardEntry>{{4, 40012, 5}, {52, 0, 500000}, {RewardType::unbind, 0, 300}}));
    push(PktType::S2C_CalSpendGoodsList, spendState(6, 5, 0, 2));
    EXPECT_TRUE(client_->find("//Image_got")->isVisible());
    EXPECT_FALSE(client_->find("//but_get")->isVisible());
    // Day 4 lies within the five days, yet the make-up button that day 6 hid does not come back in
    // the open window.
    push(PktType::S2C_CalSpendGoodsList, spendState(4, 5, 0, 0));
    EXPECT_FALSE(client_->find("//but_buchong")->isVisible()) << "a hidden button stays hidden";
}

}  // namespace
}  // namespace rechargetest
