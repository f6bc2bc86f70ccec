/*
 * Drives the red-packet pool with server pushes and direct calls, and checks its queue, showers,
 * cooldown, give-out triggers and text helpers. The queue lives inside the server's record, so
 * tests that use it push a record first. A successful give-out uses up its trigger and appends a
 * packet; touchPacket() picks the front packet, openPacket() sends the claim, and endEvent()
 * removes the front and starts a shower for the next one. The pool is shared state, so the fixture
 * resets it before each test and listens to its events to count what happened.
 */
#include "game/recharge/RechargeFixture.h"

#include "app/global/EVT.h"
#include "app/public/RedPacketPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/common/SystemSettings.h"
#include "app/ui/redPackets/RedPacketsDataPool.h"
#include "app/ui/redPackets/RedPacketsEvents.h"

#include "app/global/GlobaVar.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/redPackets/RedPacketsWindowIds.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace rechargetest {
namespace {

namespace rp = RedPacketsDataPool;

// The role id is derived from the name, so packets with the same name come from the same role.
// Tests tell packets apart by their uuid.
pkt::RedPacketItem packetFrom(const std::string& uuid, const std::string& name,
                              const std::string& icon = "10001") {
    pkt::RedPacketItem packet;
    packet.UUID = uuid;
    packet.PlayerID = "role-" + name;
    packet.Name = name;
    packet.Icon = icon;
    packet.Charge = "648";
    packet.Total = 888;
    packet.Count = 10;
    return packet;
}

// By default the player holds one trigger of kind 1 and one of kind 2, with no packet waiting. The
// last value of a trigger is its kind, and its uuid is what a give-out request names.
pkt::S2C_SendRedPacketInfo record(std::vector<pkt::RedPacketTriggerItem> triggers = {{"t-1", 0, 1},
                                                                                     {"t-2", 0, 2}},
                                  std::vector<pkt::RedPacketItem> list = {}) {
    pkt::S2C_SendRedPacketInfo info;
    info.RedPacketTrigger = std::move(triggers);
    info.List = std::move(list);
    info.EndTime = static_cast<std::uint32_t>(GlobalFun::getServerTime() + 3600);
    return info;
}

// The answer carries both the trigger that was used and the packet it produced. A result code
// other than 0 is a refusal, even though a packet is still filled in.
pkt::S2C_GiveOutRedPacket givenOut(const std::string& trigger, const pkt::RedPacketItem& packet,
                                   std::uint32_t retCode = 0) {
    return {trigger, packet, retCode};
}

// Records the pool's events in counters and lists, so a test can check how often something
// happened and in which order the results came.
class RedPacketsTest : public RechargeTest {
  protected:
    void SetUp() override {
        RechargeTest::SetUp();
        // The pool alone: the main screen's overlays would play the showers themselves.
        client_->close(eUI::UI_RedPackets_MainUI);
        client_->close(eUI::UI_RedPackets_TipsUI);
        client_->step();
        // The reset comes after the overlays are closed and a step has run, because removing the
        // main overlay also changes the pool: it drops the record.
        rp::reset();
        SystemSettings::build();
        SetSystemState(ScEnum::RedPackets, 1);
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_RedPackets_OpenUI, eUI::UI_RedPackets_SendUI, eUI::UI_CommonUIShowTips}) {
            probeWindow(probe);
        }
        EventManager::registEvent(EVT::REDPACKETS_STARTMOVE,
                                  EventHandler([this](const EventArgs&) { ++showers_; }), this);
        EventManager::registEvent(
            EventHandler([this](const evt::REDPACKETS_TIPS& tip) { tipTexts_.push_back(tip.text); }), this);
        EventManager::registEvent(
            EventHandler([this](const evt::REDPACKETS_OPEN& open) { opened_.push_back(open.receive); }),
            this);
        EventManager::registEvent(EVT::REDPACKETS_UPDATECD,
                                  EventHandler([this](const EventArgs&) { ++cdUpdates_; }), this);
    }
    // The handlers capture this fixture, so they must be gone before it is destroyed. The events
    // listed here have to match those registered in SetUp. The setting is switched back on because
    // one test turns the packets off.
    void TearDown() override {
        for (const EvtId event : {EVT::REDPACKETS_STARTMOVE, EVT::REDPACKETS_TIPS, EVT::REDPACKETS_OPEN,
                                  EVT::REDPACKETS_UPDATECD}) {
            EventManager::removeObjectAllFunc(event, this);
        }
        SetSystemState(ScEnum::RedPackets, 1);
        RechargeTest::TearDown();
    }
    // Gives 0 for a missing record as well as for an empty queue. A test that needs to tell them
    // apart asks getInfoData() itself.
    std::size_t queued() { return rp::getInfoData() ? rp::getInfoData()->List.size() : 0; }

    int showers_ = 0;
    int cdUpdates_ = 0;
    std::vector<std::string> tipTexts_;
    std::vector<std::uint32_t> opened_;
};

// Takes two packets through the queue. The first starts a shower at once, the second waits behind
// it, and ending the first shower starts the second.
TEST_F(RedPacketsTest, PacketsRainAndOneIsOpened) {
    push(PktType::S2C_SendRedPacketInfo, record());
    EXPECT_EQ(showers_, 0) << "a record starts no shower";
    EXPECT_EQ(topButton(rp::kTopButton), true);

    // This trigger uuid matches neither t-1 nor t-2, so the packet counts as another player's and
    // the player's own triggers stay.
    push(PktType::S2C_GiveOutRedPacket, givenOut("someone-else", packetFrom("p-1", "Alice")));
    EXPECT_EQ(showers_, 1) << "a packet into an empty queue starts a shower";
    push(PktType::S2C_GiveOutRedPacket, givenOut("someone-else", packetFrom("p-2", "Bob")));
    EXPECT_EQ(showers_, 1) << "a packet during a shower waits for the next";
    EXPECT_EQ(queued(), 2U);

    rp::showTips();
    ASSERT_EQ(tipTexts_.size(), 1U);
    EXPECT_NE(tipTexts_[0].find("Alice"), std::string::npos) << tipTexts_[0];

    // Any of the falling copies claims the first packet.
    rp::touchPacket();
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_RedPackets_OpenUI));
    ASSERT_TRUE(rp::getCurPacket());
    EXPECT_EQ(rp::getCurPacket()->UUID, "p-1");
    // Opening sends the claim for the current packet. The share is reported when the server's
    // answer arrives, which is why opened_ is checked after the push.
    rp::openPacket();
    const auto claim = client_->lastSent<pkt::C2S_ReceiveRedPacket>(PktType::C2S_ReceiveRedPacket);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->UUID, "p-1");
    push(PktType::S2C_ReceiveRedPacket, pkt::S2C_ReceiveRedPacket{"p-1", 88, 0});
    EXPECT_EQ(opened_, (std::vector<std::uint32_t>{88}));

    // Removes p-1 and starts the shower for p-2. The next call removes p-2 and leaves nothing to
    // fall, so the count stays at 2.
    rp::endEvent();
    EXPECT_EQ(showers_, 2) << "Bob's packet falls next";
    rp::endEvent();
    EXPECT_EQ(showers_, 2);
    EXPECT_EQ(queued(), 0U);
    rp::endEvent();  // an empty queue is left alone
    EXPECT_EQ(queued(), 0U);
}

// The cooldown starts at 61 and loses one per second, with one update event per tick. After 60 s
// it stands at 1 after 60 updates; after 75 s it is 0 with 61 updates, so neither the value nor
// the events run on past zero.
TEST_F(RedPacketsTest, GiveOutCooldownTicks) {
    struct Case {
        int seconds;
        std::int64_t left;
    };
    for (const Case& c : std::vector<Case>{{0, 61}, {1, 60}, {2, 59}, {60, 1}, {61, 0}, {75, 0}}) {
        SCOPED_TRACE(c.seconds);
        // The cases share one fixture. Without the reset, the second case would begin with the 61
        // seconds left over from the first.
        rp::reset();
        cdUpdates_ = 0;
        // The cooldown ticks in the main scene, so the scene's entry is announced before the
        // request starts the countdown.
        EventManager::sendEvent(EVT::ENTER_MAIN);
        push(PktType::S2C_SendRedPacketInfo, record());
        rp::saveSendIndex(2);
        rp::sendPacketsEvent();
        const auto request = client_->lastSent<pkt::C2S_GiveOutRedPacket>(PktType::C2S_GiveOutRedPacket);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->UUID, "t-2");
        client_->runFor(c.seconds);
        EXPECT_EQ(rp::getCD(), c.left);
        EXPECT_EQ(cdUpdates_, 61 - c.left);
    }
}

// Leaving the main scene drops the record but pauses the cooldown and keeps the chosen kind. The
// numbers run 61 to 50 in 11 s, stay at 50 for 5 s in the login scene, and reach 47 after 3 s back
// in the main scene. A change of account clears both values.
TEST_F(RedPacketsTest, TheCooldownOutlivesTheMainSceneButNotTheAccount) {
    EventManager::sendEvent(EVT::ENTER_MAIN);
    push(PktType::S2C_SendRedPacketInfo, record());
    rp::saveSendIndex(1);
    rp::sendPacketsEvent();
    client_->runFor(11);
    EXPECT_EQ(rp::getCD(), 50);

    client_->enterLoginScene();
    client_->step();
    EXPECT_FALSE(rp::getInfoData()) << "the record goes with the overlay";
    client_->runFor(5);
    EXPECT_EQ(rp::getCD(), 50) << "no ticker away from the main scene";
    EXPECT_EQ(rp::getSaveIndex(), 1);

    client_->connectGameServer();
    client_->enterMainScene();
    EventManager::sendEvent(EVT::ENTER_MAIN);
    client_->runFor(3);
    EXPECT_EQ(rp::getCD(), 47);

    MainSceneExit::accountChanged();
    EXPECT_EQ(rp::getCD(), 0);
    EXPECT_EQ(rp::getSaveIndex(), 0);
}

// A kind without a trigger stops before anything is sent: no request, no cooldown, just the tips
// window. With a trigger, the cooldown begins at the request, and the trigger is used up when the
// server accepts.
TEST_F(RedPacketsTest, AGiveOutNeedsATriggerOfTheKindAndARefusalKeepsIt) {
    push(PktType::S2C_SendRedPacketInfo, record());
    rp::saveSendIndex(4);
    rp::sendPacketsEvent();
    EXPECT_EQ(client_->sentCount(PktType::C2S_GiveOutRedPacket), 0U);
    EXPECT_EQ(rp::getCD(), 0);
    EXPECT_TRUE(client_->isOpen(eUI::UI_CommonUIShowTips));

    rp::saveSendIndex(1);
    rp::sendPacketsEvent();
    EXPECT_EQ(rp::getCD(), rp::kGiveOutCooldown) << "the cooldown starts with the request";
    // Code 3 refuses the give-out, so t-1 stays and the packet in the answer must not reach the
    // queue.
    push(PktType::S2C_GiveOutRedPacket, givenOut("t-1", packetFrom("p-9", "me"), 3));
    EXPECT_EQ(rp::getTriggerNumById(1), 1U);
    EXPECT_EQ(queued(), 0U);

    push(PktType::S2C_GiveOutRedPacket, givenOut("t-1", packetFrom("p-9", "me")));
    EXPECT_EQ(rp::getTriggerNumById(1), 0U);
    EXPECT_EQ(topButton(rp::kTopButton), true) << "kind 2 is still there";
    // This uses up the last trigger, and with no kind left to give out the top button goes away.
    push(PktType::S2C_GiveOutRedPacket, givenOut("t-2", packetFrom("p-10", "me")));
    EXPECT_EQ(topButton(rp::kTopButton), false);
    EXPECT_EQ(queued(), 2U);
}

// With the setting off, packets are kept out whether they come inside the record or in a give-out
// answer. Triggers are still used up, since the server has already spent them.
TEST_F(RedPacketsTest, TurnedOffPacketsAreNotQueued) {
    SetSystemState(ScEnum::RedPackets, 0);
    push(PktType::S2C_SendRedPacketInfo, record({{"t-1", 0, 1}}, {packetFrom("p-1", "Alice")}));
    EXPECT_EQ(queued(), 0U) << "the record arrives emptied";
    push(PktType::S2C_GiveOutRedPacket, givenOut("t-1", packetFrom("p-2", "Bob")));
    EXPECT_EQ(queued(), 0U);
    EXPECT_EQ(showers_, 0);
    EXPECT_EQ(rp::getTriggerNumById(1), 0U) << "the trigger goes all the same";
    EXPECT_EQ(topButton(rp::kTopButton), false);

    // Turning them off mid-shower lets the shower finish and drops what waits behind it.
    SetSystemState(ScEnum::RedPackets, 1);
    // An empty trigger uuid matches none of the player's triggers, so these answers just fill the
    // queue. p-3 starts falling while p-4 and p-5 wait.
    for (const char* uuid : {"p-3", "p-4", "p-5"}) {
        push(PktType::S2C_GiveOutRedPacket, givenOut("", packetFrom(uuid, "Carol")));
    }
    SetSystemState(ScEnum::RedPackets, 0);
    client_->step();
    ASSERT_EQ(queued(), 1U);
    EXPECT_EQ(rp::getInfoData()->List.front().UUID, "p-3");
}

// The whole text has to consist of digits before it becomes part of a path. One other character is
// enough for the default head, as in 12a or -1, and so is an empty text.
TEST_F(RedPacketsTest, TheGiversIconNamesAHeroHeadOnlyWhenItIsANumber) {
    const std::string knight = std::string(config::dirRes::icon) + "knight/";
    const std::string fallback = knight + std::string(rp::kDefaultHeadIcon) + ".png";
    struct Case {
        const char* icon;
        std::string path;
    };
    for (const Case& c : std::vector<Case>{{"10001", knight + "10001.png"},
                                           {"7", knight + "7.png"},
                                           {"../x", fallback},
                                           {"", fallback},
                                           {"12a", fallback},
                                           {"1/2", fallback},
                                           {"http://x/1", fallback},
                                           {"-1", fallback}}) {
        SCOPED_TRACE(c.icon);
        EXPECT_EQ(rp::headIconPath(c.icon), c.path);
    }
}

// The name goes into rich-text markup, so its special characters have to be escaped to show as
// plain text. The third value of an entry selects the colour: 0 and 1 give ffffff, and 2 gives
// 14a101.
TEST_F(RedPacketsTest, TickerLinesEscapeTheReceiversName) {
    struct Case {
        pkt::RedPacketBest best;
        std::string colour;
        std::string name;
    };
    for (const Case& c : std::vector<Case>{{{"a", "Alice", 0, 88}, "ffffff", "Alice"},
                                           {{"b", "Bob", 2, 10}, "14a101", "Bob"},
                                           {{"c", "<font color=\"ff0000\">x</font>", 1, 5},
                                            "ffffff",
                                            "&lt;font color=&quot;ff0000&quot;&gt;x&lt;/font&gt;"},
                                           {{"d", "Tom & Jerry", 99, 1}, "", "Tom &amp; Jerry"}}) {
        SCOPED_TRACE(c.best.Name);
        const std::string line = rp::bestLine(c.best);
        EXPECT_NE(line.find(c.name), std::string::npos) << line;
        // An empty colour marks a case that leaves the colour unchecked, here the
        // out-of-the-ordinary value 99.
        if (!c.colour.empty()) {
            EXPECT_NE(line.find("color=\"" + c.colour + "\""), std::string::npos) << line;
        }
        EXPECT_NE(line.find(std::to_string(c.best.Receive)), std::string::npos) << line;
        // Finding the escaped name is not enough, because the raw tag could still stand elsewhere
        // in the line.
        EXPECT_EQ(line.find("<font color=\"ff0000\">x"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace rechargetest
