/*
 * Exercises the three-tier recharge gift by pushing state, battle and claim replies and reading
 * what the client makes of them: the top button, the red point, the window's texts and the reward
 * popup. Each tier is reported as unearned, claimable or claimed, and the button and red point
 * follow from those states together with the open flag. Claims are decided by the server's reply,
 * and the window closes itself after the last of them. Taps are ignored for the first half second
 * after opening, so tests that tap let client time pass first.
 */
#include "game/recharge/RechargeFixture.h"

#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/NewFirstChargePacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/newshouchong/NewShouChongMsg.h"
#include "app/ui/newshouchong/NewShouChongUI.h"

#include <array>
#include <string>
#include <vector>

namespace rechargetest {
namespace {

// A tier entry is its number and its state: 0 not earned, 1 claimable, 2 claimed. The money is the
// total recharged so far, from which the window works out what is still missing.
pkt::SC_ShouChongMainRet stateReply(std::uint8_t open, std::uint32_t money,
                                    std::vector<pkt::shouChongData> tiers) {
    pkt::SC_ShouChongMainRet reply;
    reply.openflag = open;
    reply.chargemoney = money;
    reply.gearsstate = std::move(tiers);
    return reply;
}

class NewFirstRechargeTest : public RechargeTest {
  protected:
    std::shared_ptr<NewShouChongUI> openGift() {
        client_->open(eUI::UI_NewShouChongUI);
        client_->step();
        return client_->window<NewShouChongUI>(eUI::UI_NewShouChongUI);
    }
};

TEST_F(NewFirstRechargeTest, StateRepliesSetTopButton39AndARedPointOnlyWhileATierIsClaimable) {
    struct Case {
        const char* name;
        pkt::SC_ShouChongMainRet reply;
        bool shown;
        std::optional<bool> red;
    };
    // An empty red value means that no red point signal was sent, which is expected when the
    // button is hidden; false means it was explicitly put out. The first case has no unclaimed
    // tier, but two entries are not the full three, so the button stays.
    const Case cases[] = {
        {"two entries, both claimed: all-claimed needs three", stateReply(1, 30, {{1, 2}, {2, 2}}), true,
         false},
        {"tier 1 claimable", stateReply(1, 6, {{1, 1}, {2, 0}, {3, 0}}), true, true},
        {"nothing earned yet", stateReply(1, 0, {{1, 0}, {2, 0}, {3, 0}}), true, false},
        {"all three claimed", stateReply(1, 198, {{1, 2}, {2, 2}, {3, 2}}), false, std::nullopt},
        {"the event is closed", stateReply(0, 0, {{1, 1}}), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what earlier replies signalled, so that an empty value belongs to this case and is
        // not an old one read again.
        forgetSignals();
        push(PktType::SC_ShouChongMainRet, c.reply);
        EXPECT_EQ(topButton(NewShouChongMsg::kTopButton), c.shown);
        EXPECT_EQ(red(eUI::UI_NewShouChongUI), c.red);
    }
    // No signals are dropped between these two replies: the first lights the red point and the
    // second has to put it out.
    push(PktType::SC_ShouChongMainRet, stateReply(1, 6, {{1, 1}}));
    push(PktType::SC_ShouChongMainRet, stateReply(1, 6, {{1, 2}}));
    EXPECT_EQ(red(eUI::UI_NewShouChongUI), false)
        << "claiming the last claimable tier puts the red point out";
}

TEST_F(NewFirstRechargeTest, AStoredBattleMessageOpensTheGiftOnceAfterABattle) {
    struct Case {
        const char* name;
        std::optional<std::uint8_t> flag;
        bool opens;
    };
    const Case cases[] = {{"flag 1", 1, true}, {"flag 0", 0, false}, {"no message", std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.flag) {
            push(PktType::SC_BattleOnce, pkt::SC_BattleOnce{*c.flag});
        }
        // The pushed message alone opens nothing; this call reads it and uses it up. The second
        // call further down therefore finds no message, whatever the flag was.
        checkShowShouChongMainUI();
        client_->step();
        EXPECT_EQ(client_->isOpen(eUI::UI_NewShouChongUI), c.opens);
        client_->close(eUI::UI_NewShouChongUI);
        client_->step();
        checkShowShouChongMainUI();
        client_->step();
        EXPECT_FALSE(client_->isOpen(eUI::UI_NewShouChongUI)) << "the message is used once";
    }
}

TEST_F(NewFirstRechargeTest, TheSelectedTiersTextsFollowItsStateAndTheAmountRecharged) {
    const auto window = openGift();
    ASSERT_TRUE(window);
    EXPECT_EQ(client_->sentCount(PktType::CS_ShouChongMain), 1u);
    EXPECT_TRUE(window->bindMisses().empty());
    EXPECT_EQ(window->tips(), (std::array<std::string, 3>{"充值", "任意金额", "可领取"}))
        << "before the reply";
    clearCover();
    // The tap itself lands on the button, yet the selection stays on tier 1. Running 0.6 seconds
    // afterwards passes the limit before the real taps.
    ASSERT_TRUE(client_->tap("//Button_Charge2"));
    EXPECT_EQ(window->selected(), 1) << "taps in the first half second do nothing";
    client_->runFor(0.6);

    push(PktType::SC_ShouChongMainRet, stateReply(1, 10, {{1, 1}, {2, 0}, {3, 0}}));
    struct Case {
        int tier;
        std::array<std::string, 3> tips;
        const char* shown;
    };
    // With 10 recharged, tier 2 needs 30 and is 20 short, and tier 3 needs 198 and is 188 short.
    // Tier 1 is claimable, so its amount texts are empty and the claim button takes the place of
    // the recharge button.
    const Case cases[] = {
        {1, {"可领取", "", ""}, "//Button_LingQu"},
        {2, {"再充值", "20元", "可领取"}, "//Button_OpenCharge"},
        {3, {"再充值", "188元", "可领取"}, "//Button_OpenCharge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        ASSERT_TRUE(client_->tap("//Button_Charge" + std::to_string(c.tier)));
        EXPECT_EQ(window->selected(), c.tier);
        EXPECT_EQ(window->tips(), c.tips);
        EXPECT_TRUE(client_->find(c.shown)->isVisible());
    }
}

TEST_F(NewFirstRechargeTest, ClaimsPayOutOnlyWhenGrantedAndTheLastClosesTheGift) {
    auto window = openGift();
    client_->runFor(0.6);
    // Tiers 1 and 2 are already claimed, so granting tier 3 completes the set and brings the
    // closing of the gift into the test.
    push(PktType::SC_ShouChongMainRet, stateReply(1, 198, {{1, 2}, {2, 2}, {3, 1}}));
    clearCover();
    ASSERT_TRUE(client_->tap("//Button_Charge3"));
    ASSERT_TRUE(client_->tap("//Button_LingQu"));
    const auto claim = client_->lastSent<pkt::CS_ShouChongGetReward>(PktType::CS_ShouChongGetReward);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->id, 3);

    // The first field is the result and the second the tier. A result other than 0 must leave the
    // tier claimable, so that the same claim can be granted by the next reply.
    push(PktType::SC_ShouChongGetRewardRet, pkt::SC_ShouChongGetRewardRet{1, 3});
    EXPECT_FALSE(takePopup()) << "a refused claim shows nothing";
    EXPECT_EQ(window->tierState(3), NewShouChongMsg::kStateClaimable);

    push(PktType::SC_ShouChongGetRewardRet, pkt::SC_ShouChongGetRewardRet{0, 3});
    EXPECT_EQ(takePopup(),
              (std::vector<RewardEntry>{{4, 40012, 3}, {52, 0, 500000}, {RewardType::unbind, 0, 300}}));
    // No new state reply is pushed: the grant itself marks the third tier claimed, which hides the
    // top button.
    EXPECT_EQ(topButton(NewShouChongMsg::kTopButton), false);
    client_->runFor(1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_NewShouChongUI)) << "the third claim closes the gift";
}

}  // namespace
}  // namespace rechargetest
