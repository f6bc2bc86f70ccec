// The red packets' windows: the falling-packet overlay's shower, the open window's claim and answer, the
// send window's kinds and cooldown, and the charge-achievement list.

#include "game/recharge/RechargeFixture.h"

#include "app/public/RedPacketPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/SystemSettings.h"
#include "app/ui/redPackets/RedPacketsDataPool.h"
#include "app/ui/redPackets/RedPacketsMainUI.h"
#include "app/ui/redPackets/RedPacketsOpenUI.h"
#include "app/ui/redPackets/RedPacketsRewardUI.h"
#include "app/ui/redPackets/RedPacketsSendUI.h"
#include "app/ui/redPackets/RedPacketsTipsUI.h"
#include "app/ui/redPackets/RedPacketsWindowIds.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace rechargetest {
namespace {

namespace rp = RedPacketsDataPool;

// Fills in just the fields these windows show. Alice is looked for in the overlay's tip and 648 in
// the open window's description.
pkt::RedPacketItem fallingPacket(const std::string& uuid, const std::string& icon = "10001") {
    pkt::RedPacketItem packet;
    packet.UUID = uuid;
    packet.Name = "Alice";
    packet.Icon = icon;
    packet.Charge = "648";
    return packet;
}

// Holds two triggers of kind 1, none of kind 2 and one of kind 3. The send window can so be tested
// with a count of 2, with a kind that is refused, and with a kind still available after a
// give-out.
pkt::S2C_SendRedPacketInfo windowRecord(std::uint32_t charge = 0) {
    pkt::S2C_SendRedPacketInfo info;
    info.RedPacketTrigger = {{"t-1", 0, 1}, {"t-2", 0, 1}, {"t-3", 0, 3}};
    info.Charge = charge;
    info.EndTime = static_cast<std::uint32_t>(GlobalFun::getServerTime() + 3600);
    return info;
}

// Runs the real windows on top of the pool, so the overlay itself plays the showers and ends them.
class RedPacketsWindowsTest : public RechargeTest {
  protected:
    void SetUp() override {
        RechargeTest::SetUp();
        SystemSettings::build();
        SetSystemState(ScEnum::RedPackets, 1);
        probeWindow(eUI::UI_CommonUIShowTips);
    }
    // Opens the falling-packet overlay and the tips overlay through the pool. The step lets them
    // appear before a test looks for them.
    void openOverlays() {
        rp::initInfo();
        client_->step();
    }
    // A node that cannot be found counts as hidden, so a false result does not prove that the node
    // exists.
    bool visible(const char* path) {
        engine::Node* node = client_->find(path);
        return node != nullptr && node->isVisible();
    }
};

// One queued packet is shown as ten falling copies, and the queue moves on when the last copy has
// landed. Opening the packet midway neither ends the shower nor removes the packet from the queue.
TEST_F(RedPacketsWindowsTest, AShowerDropsTenCopiesAndEndsWithTheFirstPacket) {
    openOverlays();
    ASSERT_TRUE(client_->isOpen(eUI::UI_RedPackets_TipsUI));
    const auto overlay = client_->window<RedPacketsMainUI>(eUI::UI_RedPackets_MainUI);
    ASSERT_NE(overlay, nullptr);
    push(PktType::S2C_SendRedPacketInfo, windowRecord());
    push(PktType::S2C_GiveOutRedPacket, pkt::S2C_GiveOutRedPacket{"x", fallingPacket("p-1"), 0});
    // p-2 arrives during the shower of p-1 and waits behind it.
    push(PktType::S2C_GiveOutRedPacket, pkt::S2C_GiveOutRedPacket{"y", fallingPacket("p-2"), 0});
    EXPECT_TRUE(overlay->packet(0)->isVisible());
    EXPECT_TRUE(visible("//Panel_tips")) << "the first packet announces its giver";
    EXPECT_NE(client_->text("//Text_tips").find("Alice"), std::string::npos);

    // The first copy falls at once and the other nine follow one interval apart, so nine intervals
    // bring the index to 10. The 0.2 s is a margin for the last start.
    client_->runFor(RedPacketsMainUI::kNextSeconds * 9 + 0.2);
    EXPECT_EQ(overlay->packetIndex(), 10);
    // Tapping any falling copy opens the first queued packet.
    rp::touchPacket();
    client_->step();
    ASSERT_TRUE(rp::getCurPacket());
    EXPECT_EQ(rp::getCurPacket()->UUID, "p-1");
    client_->close(eUI::UI_RedPackets_OpenUI);
    // 13.2 s from the first start to the last landing; then p-2 starts the next shower.
    client_->runFor(13.2 - RedPacketsMainUI::kNextSeconds * 9);
    // The two runs add up to 13.4 s whatever the interval is, 0.2 s past the last landing. By then
    // p-1 has left the queue and p-2 has dropped its first copy, which puts the index back at 1.
    ASSERT_TRUE(rp::getInfoData());
    ASSERT_EQ(rp::getInfoData()->List.size(), 1U);
    EXPECT_EQ(rp::getInfoData()->List.front().UUID, "p-2");
    EXPECT_EQ(overlay->packetIndex(), 1);
    EXPECT_TRUE(overlay->packet(0)->isVisible()) << "the next shower began";
}

// The record lives as long as the main overlay: closing the overlay is enough to lose it, without
// a reset of the pool.
TEST_F(RedPacketsWindowsTest, RemovingTheOverlayDropsTheRecord) {
    openOverlays();
    push(PktType::S2C_SendRedPacketInfo, windowRecord());
    ASSERT_TRUE(rp::getInfoData());
    client_->close(eUI::UI_RedPackets_MainUI);
    client_->step();
    EXPECT_FALSE(rp::getInfoData());
}

// The giver's icon is another player's text: only digits name a head file.
TEST_F(RedPacketsWindowsTest, TheOpenWindowClaimsAtOnceAndShowsTheShareOrTheApology) {
    // Pairs an icon text and a share with the head picture expected for them. A share of 0 stands
    // for a packet that had nothing left for the player.
    struct Case {
        const char* icon;
        std::uint32_t receive;
        std::string head;
    };
    const std::vector<Case> cases = {
        {"10001", 88, rp::headIconPath("10001")},
        {"../x", 0, rp::headIconPath(rp::kDefaultHeadIcon)},
        {"", 5, rp::headIconPath(rp::kDefaultHeadIcon)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        // A fresh record replaces the queue in each case, so the packet picked by touchPacket() is
        // the one with this case's icon.
        pkt::S2C_SendRedPacketInfo info = windowRecord();
        info.List = {fallingPacket("p-1", c.icon)};
        push(PktType::S2C_SendRedPacketInfo, info);
        rp::touchPacket();
        client_->step();
        ASSERT_TRUE(client_->isOpen(eUI::UI_RedPackets_OpenUI));
        const auto claim = client_->lastSent<pkt::C2S_ReceiveRedPacket>(PktType::C2S_ReceiveRedPacket);
        ASSERT_TRUE(claim) << "the claim leaves as the window opens";
        EXPECT_EQ(claim->UUID, "p-1");
        auto* head = dynamic_cast<engine::ui::ImageView*>(client_->find("//Image_heroIcon2"));
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->getRenderFile(), c.head);
        EXPECT_EQ(head->getRenderFile().find(".."), std::string::npos);
        EXPECT_NE(client_->text("//Text_des2").find("648"), std::string::npos);

        // The claim has been sent but not answered, so this tap must leave the window open. The
        // same tap closes it further down, once the answer has come and the opening has played.
        client_->tap("//Panel_root");
        client_->step();
        EXPECT_TRUE(client_->isOpen(eUI::UI_RedPackets_OpenUI)) << "no closing before the packet opened";
        clearCover();
        push(PktType::S2C_ReceiveRedPacket, pkt::S2C_ReceiveRedPacket{"p-1", c.receive, 0});
        EXPECT_EQ(visible("//Image_reward"), c.receive > 0);
        EXPECT_EQ(visible("//Text_sorry"), c.receive == 0);
        if (c.receive > 0) {
            EXPECT_EQ(client_->text("//Text_reward"), std::to_string(c.receive));
        }
        // The opened panel is checked after the opening time has passed, with 0.1 s to spare.
        client_->runFor(RedPacketsOpenUI::kOpenSeconds + 0.1);
        EXPECT_TRUE(visible("//Panel_openWind"));
        client_->tap("//Panel_root");
        client_->step();
        EXPECT_FALSE(client_->isOpen(eUI::UI_RedPackets_OpenUI));
    }
}

// The button needs two things at once: a saved kind that has a trigger, and a cooldown of 0. The
// test goes through the lacking combinations, first no kind, then a kind during the cooldown, and
// sees the button light when both hold.
TEST_F(RedPacketsWindowsTest, TheSendButtonLightsOnlyWithAKindAndNoCooldown) {
    push(PktType::S2C_SendRedPacketInfo, windowRecord());
    // This test does not announce the main scene's entry, so it starts the cooldown's ticker
    // itself.
    rp::startTimer();
    client_->open(eUI::UI_RedPackets_SendUI);
    client_->step();
    auto send = client_->window<RedPacketsSendUI>(eUI::UI_RedPackets_SendUI);
    ASSERT_NE(send, nullptr);
    EXPECT_NE(client_->text("//Button_1//Text_num").find("2"), std::string::npos);
    EXPECT_FALSE(send->sendButton()->isTouchEnabled()) << "no kind chosen";

    // The record has no trigger of kind 2, so the choice ends in a tip and the saved kind stays 0.
    send->chooseKind(2);
    EXPECT_EQ(tips_.size(), 1U) << "no packet of kind 2";
    EXPECT_EQ(rp::getSaveIndex(), 0);
    send->chooseKind(1);
    EXPECT_EQ(rp::getSaveIndex(), 1);
    EXPECT_TRUE(send->sendButton()->isTouchEnabled());

    // Sending starts the cooldown at 61 and closes the window, which also clears the saved kind.
    // After reopening, a kind has to be chosen again.
    rp::sendPacketsEvent();
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_RedPackets_SendUI)) << "a give-out closes the window";
    EXPECT_EQ(rp::getSaveIndex(), 0) << "the closed window forgets the kind";
    clearCover();

    client_->open(eUI::UI_RedPackets_SendUI);
    client_->step();
    // The window was closed and opened anew, so the pointer is fetched again instead of using the
    // one from before.
    send = client_->window<RedPacketsSendUI>(eUI::UI_RedPackets_SendUI);
    ASSERT_NE(send, nullptr);
    EXPECT_NE(client_->text("//Text_cd").find("61"), std::string::npos) << client_->text("//Text_cd");
    send->chooseKind(3);
    EXPECT_FALSE(send->sendButton()->isTouchEnabled()) << "dim while the cooldown runs";
    // One tick falls within 1.05 s, taking the cooldown from 61 to 60. The 60 s that follow bring
    // it to 0, and the 0.05 s keeps the checks clear of the tick itself.
    client_->runFor(1.05);
    EXPECT_NE(client_->text("//Text_cd").find("60"), std::string::npos) << client_->text("//Text_cd");
    client_->runFor(60);
    EXPECT_EQ(rp::getCD(), 0);
    EXPECT_EQ(client_->text("//Text_cd"), "");
    EXPECT_TRUE(send->sendButton()->isTouchEnabled()) << "the chosen kind lights it at 0";
}

// Before a record has come there is no end time to show, and formatting a zero time would give a
// date in 1970. The window is reopened after the record so that it is built with the real end.
TEST_F(RedPacketsWindowsTest, TheSendWindowTellsNoEndBeforeTheRecordCame) {
    client_->open(eUI::UI_RedPackets_SendUI);
    client_->step();
    EXPECT_EQ(client_->text("//Text_endtime"), "") << "no 1970年1月1日";
    client_->close(eUI::UI_RedPackets_SendUI);

    push(PktType::S2C_SendRedPacketInfo, windowRecord());
    client_->open(eUI::UI_RedPackets_SendUI);
    client_->step();
    // The expected text is built from the pool's own end time, with month and day written without
    // leading zeros.
    const GlobalFun::TimeData end = GlobalFun::getTimeData(rp::getEndTime());
    EXPECT_EQ(client_->text("//Text_endtime"), "活动截止：" + std::to_string(end.Year) + "年" +
                                                   std::to_string(end.Month) + "月" +
                                                   std::to_string(end.Day) + "日");
}

// With a charge of 350 and row 1 already claimed, row 2 (300 yuan) comes first as claimable, the
// 500 yuan row follows, and row 1 goes last. The order is fixed while the window is open, so a
// claim changes the look of its cell but not its place.
TEST_F(RedPacketsWindowsTest, TheAchievementListPutsUnclaimedFirstAndKeepsAClaimedRowInPlace) {
    pkt::S2C_SendRedPacketInfo info = windowRecord(350);
    info.ChargeAchievement = {1};
    push(PktType::S2C_SendRedPacketInfo, info);
    client_->open(eUI::UI_RedPackets_RewardUI);
    client_->step();
    const auto window = client_->window<RedPacketsRewardUI>(eUI::UI_RedPackets_RewardUI);
    ASSERT_NE(window, nullptr);
    const auto& rows = window->rows();
    ASSERT_GE(rows.size(), 3U);
    EXPECT_EQ(rows[0]->defineid, 2);
    EXPECT_EQ(rows.back()->defineid, 1) << "the claimed row goes last";
    // Progress is the smaller of the charge and the row's amount: 300 of 300 for the first row,
    // and 350 for the second, which needs 500.
    EXPECT_EQ(RedPacketsRewardUI::progressOf(*rows[0]), 300) << "capped at the row's amount";
    EXPECT_EQ(RedPacketsRewardUI::progressOf(*rows[1]), 350);

    auto* cell = window->table()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    auto* get = dynamic_cast<engine::ui::Widget*>(engine::ui::findByName(cell, "//Button_get"));
    ASSERT_NE(get, nullptr);
    EXPECT_TRUE(get->isTouchEnabled());
    auto* title = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(cell, "//Text_progress_value"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "300/300");
    auto* second = dynamic_cast<engine::ui::Widget*>(
        engine::ui::findByName(window->table()->cellAtIndex(1), "//Button_get"));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isTouchEnabled()) << "500 yuan not reached";

    // The button has the same name in every cell, so the tap goes to the world position of this
    // cell's button instead of to a path.
    ASSERT_TRUE(client_->tapAt(get->convertToWorldSpaceAR({0, 0})));
    const auto claim =
        client_->lastSent<pkt::C2S_GetRedPacketChargeReward>(PktType::C2S_GetRedPacketChargeReward);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->DefineID, 2U);
    clearCover();
    // Code 3 refuses the claim and must bring up no reward popup. The same answer with code 0
    // accepts it and shows the two rewards.
    push(PktType::S2C_GetRedPacketChargeReward, pkt::S2C_GetRedPacketChargeReward{2, 3});
    EXPECT_FALSE(takePopup()) << "a refused claim shows nothing";
    push(PktType::S2C_GetRedPacketChargeReward, pkt::S2C_GetRedPacketChargeReward{2, 0});
    const auto popup = takePopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->size(), 2U);
    EXPECT_EQ(window->rows()[0]->defineid, 2) << "no re-sort while open";
    // The cell is looked up again after the claim, so the checks see what the table shows now.
    cell = window->table()->cellAtIndex(0);
    EXPECT_FALSE(engine::ui::findByName(cell, "//Button_get")->isVisible());
    EXPECT_TRUE(engine::ui::findByName(cell, "//Image_got")->isVisible());
}

}  // namespace
}  // namespace rechargetest
