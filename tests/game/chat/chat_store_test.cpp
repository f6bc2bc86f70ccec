// The chat store and its message handling without a server: the per-channel cap, the blacklist, the routing
// by channel, the red-point rules, the chat gate's answer and the account switch.

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/ChatPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/chat/ChatDataPool.h"
#include "app/ui/chat/ChatMsg.h"
#include "app/ui/friend/FriendDataPool.h"
#include "support/TestClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kMe = "剑心";

// Builds the message the handler would get from the server. The default speaker id is neither the
// player's "guid-me" nor the blacklisted "guid-enemy", so a case that cares about identity has to
// pass its own id.
pkt::S2C_ChatRespone line(std::uint32_t channel, const std::string& speaker, const std::string& text,
                          const std::string& speakerid = "guid-other") {
    pkt::S2C_ChatRespone msg{};
    msg.channeltype = channel;
    msg.speaker = speaker;
    msg.speakerid = speakerid;
    msg.chatstring = text;
    msg.color = 2;
    return msg;
}

// Feeds lines straight into the ChatMsg handlers and watches two results: what ChatDataPool stores
// and which events go out. `seen_` keeps the event ids in the order they were sent, so a test can
// compare a whole sequence or count one event.
class ChatStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerData::get().name = kMe;
        PlayerData::get().guid = "guid-me";
        // This list and the one in TearDown have to stay the same. Each handler captures `this`,
        // so an event registered here but not removed there would keep a handler that points at a
        // destroyed fixture.
        for (EvtId event : {EVT::UI_RED_POINT_OPEN, EVT::CHAT_SLOTTIPSEVENT, EVT::CHAT_ADDCHAT,
                            EVT::ANSWER_ANSWER_CHATADD, EVT::HORSE_CHATADD, EVT::HORSE_BROADCAST,
                            EVT::DRAGON_CHAT_MSG, EVT::CHAT_OPEN, EVT::CHAT_PRIVATE}) {
            // The event id is captured by value because the handler runs long after the loop
            // variable has gone. `this` as the last argument is the owner under which TearDown
            // removes the handlers.
            EventManager::registEvent(
                event, EventHandler([this, event](const EventArgs&) { seen_.push_back(event); }), this);
        }
    }
    void TearDown() override {
        for (EvtId event : {EVT::UI_RED_POINT_OPEN, EVT::CHAT_SLOTTIPSEVENT, EVT::CHAT_ADDCHAT,
                            EVT::ANSWER_ANSWER_CHATADD, EVT::HORSE_CHATADD, EVT::HORSE_BROADCAST,
                            EVT::DRAGON_CHAT_MSG, EVT::CHAT_OPEN, EVT::CHAT_PRIVATE}) {
            EventManager::removeObjectAllFunc(event, this);
        }
    }
    int count(EvtId event) const { return static_cast<int>(std::count(seen_.begin(), seen_.end(), event)); }

    TestClient client_;
    std::vector<EvtId> seen_;
};

TEST_F(ChatStoreTest, AChannelKeepsItsLastElevenLines) {
    ChatDataPool& pool = ChatDataPool::get();
    EXPECT_EQ(pool.getChatInfo(CT_World), nullptr) << "nothing received yet";
    for (int n = 1; n <= 12; ++n) {
        ChatMsg::Recv_S2C_ChatRespone(line(CT_World, "路人", "第" + std::to_string(n) + "句"));
    }
    ASSERT_EQ(pool.records(CT_World).size(), 11u);
    EXPECT_EQ(pool.records(CT_World).front().msg.chatstring, "第2句") << "the 12th drops the 1st";
    ASSERT_NE(pool.getChatInfo(CT_World), nullptr);
    EXPECT_EQ(pool.getChatInfo(CT_World)->msg.chatstring, "第12句");
    EXPECT_EQ(pool.getChatInfo(CT_Faction), nullptr) << "the other channels are their own";
}

TEST_F(ChatStoreTest, ABlacklistedSpeakerAndAnUnknownChannelAreDroppedUnstored) {
    pkt::FriendOne enemy{};
    enemy.playerid = "guid-enemy";
    enemy.name = "仇人";
    FriendDataPool::get().addStrangerToBlacklist(enemy);
    ASSERT_TRUE(FriendDataPool::get().isInBlacklist("guid-enemy"));
    // Hidden is the state in which another speaker's line lights the red points. An empty `seen_`
    // below therefore shows that the dropped lines stopped before that step too, not merely that
    // the window state kept them dark.
    ChatDataPool::get().setChatUIState(false);

    ChatMsg::Recv_S2C_ChatRespone(line(CT_World, "仇人", "骂人", "guid-enemy"));
    ChatMsg::Recv_S2C_ChatRespone(line(7, "路人", "第七频道"));
    EXPECT_EQ(ChatDataPool::get().getChatInfo(CT_World), nullptr);
    EXPECT_TRUE(seen_.empty()) << "neither routed nor lit";

    // The blacklist goes by id: the same name under another id speaks.
    ChatMsg::Recv_S2C_ChatRespone(line(CT_World, "仇人", "换了号", "guid-new"));
    EXPECT_NE(ChatDataPool::get().getChatInfo(CT_World), nullptr);
}

TEST_F(ChatStoreTest, RedPointsLightOnlyForOthersWhileTheWindowIsHidden) {
    struct Case {
        const char* what;
        // Three states, not two: nullopt leaves the pool as the reset made it, with no state ever
        // set, and that lights nothing, just like a shown window.
        std::optional<bool> shown;
        std::uint32_t channel;
        std::string speaker;
        bool lit;
    };
    const Case cases[] = {
        {"before the window was ever shown", std::nullopt, CT_World, "路人", false},
        {"while the window is shown", true, CT_World, "路人", false},
        {"hidden, another speaker", false, CT_World, "路人", true},
        {"hidden, another speaker, private", false, CT_Private, "路人", true},
        {"hidden, the player's own name", false, CT_World, kMe, false},
        {"hidden, own name on the team channel", false, CT_FORMATION, kMe, false},
        {"hidden, a quiz line", false, CT_Answer, "路人", false},
        {"hidden, a horse-race line", false, CT_Horse, "路人", false},
    };
    for (const Case& c : cases) {
        // Each case starts from empty pools, otherwise the window state and the lines of the case
        // before would carry over. The name is written again after the reset, so the own-name
        // cases hold even if the reset clears the player's record. `seen_` is cleared last, so
        // nothing sent during the reset is counted.
        PoolRegistry::resetAll();
        PlayerData::get().name = kMe;
        seen_.clear();
        if (c.shown) {
            ChatDataPool::get().setChatUIState(*c.shown);
        }
        // Another id, the player's name: names decide.
        ChatMsg::Recv_S2C_ChatRespone(line(c.channel, c.speaker, "你好", "guid-someone"));
        // The exact count matters: a line that lights the point twice fails as well as one that
        // does not light it.
        EXPECT_EQ(count(EVT::UI_RED_POINT_OPEN), c.lit ? 1 : 0) << c.what;
        EXPECT_EQ(count(EVT::CHAT_SLOTTIPSEVENT), c.lit ? 1 : 0) << c.what;
        EXPECT_NE(ChatDataPool::get().getChatInfo(c.channel), nullptr) << c.what << ": stored all the same";
    }
}

TEST_F(ChatStoreTest, EachChannelReachesItsOwnListeners) {
    std::vector<std::uint32_t> storedWhenHeard;
    // A second listener on CHAT_ADDCHAT that looks into the store while the event is being sent.
    // Its owner is the address of the local vector, not the fixture, so TearDown does not remove
    // it and the test has to do so itself.
    EventManager::registEvent(EventHandler([&](const evt::CHAT_ADDCHAT& added) {
                                  const ChatRecord* newest = ChatDataPool::get().getChatInfo(
                                      static_cast<std::uint32_t>(added.channel));
                                  storedWhenHeard.push_back(newest != nullptr ? newest->msg.channeltype : 0);
                              }),
                              &storedWhenHeard);
    struct Case {
        std::uint32_t channel;
        std::string speaker;
        std::vector<EvtId> events;
    };
    // The horse channel splits by speaker: a line with a name goes out as chat, one with an empty
    // speaker as a broadcast. The quiz and horse channels send no CHAT_ADDCHAT at all.
    const Case cases[] = {
        {CT_World, "路人", {EVT::CHAT_ADDCHAT}},
        {CT_FORMATION, "队友", {EVT::CHAT_ADDCHAT, EVT::DRAGON_CHAT_MSG}},
        {CT_Answer, "路人", {EVT::ANSWER_ANSWER_CHATADD}},
        {CT_Horse, "路人", {EVT::HORSE_CHATADD}},
        {CT_Horse, "", {EVT::HORSE_BROADCAST}},
    };
    for (const Case& c : cases) {
        seen_.clear();
        ChatMsg::Recv_S2C_ChatRespone(line(c.channel, c.speaker, "你好"));
        // Comparing the whole vector checks the order and rules out extra events. No red-point
        // event appears in it because this test never sets the window state.
        EXPECT_EQ(seen_, c.events) << c.channel << " '" << c.speaker << "'";
    }
    EXPECT_EQ(storedWhenHeard, (std::vector<std::uint32_t>{CT_World, CT_FORMATION}))
        << "a line is stored before its event";
    // Must run before the vector goes out of scope, since the handler writes to it by reference.
    EventManager::removeObjectAllFunc(EVT::CHAT_ADDCHAT, &storedWhenHeard);
}

// The gate's answer decides by its code: 1 refuses and drops the pending partner, 0 opens. The
// second answer finds no name left, so it sends CHAT_OPEN and not CHAT_PRIVATE.
TEST_F(ChatStoreTest, ARefusedGateClearsThePendingPartnerSoTheNextOpeningIsPlainChat) {
    ChatDataPool& pool = ChatDataPool::get();
    pool.setChatPrivateName("剑客");
    ChatMsg::Recv_SC_OpenChatRet(pkt::SC_OpenChatRet{1});
    EXPECT_EQ(pool.getChatPrivateName(), "");
    EXPECT_EQ(count(EVT::CHAT_PRIVATE) + count(EVT::CHAT_OPEN), 0);

    ChatMsg::Recv_SC_OpenChatRet(pkt::SC_OpenChatRet{0});
    EXPECT_EQ(count(EVT::CHAT_OPEN), 1);
    EXPECT_EQ(count(EVT::CHAT_PRIVATE), 0);
}

// An echo of the player's own line does not say whom it was for, so the pool pairs echoes with the
// names it remembered when sending, oldest first.
TEST_F(ChatStoreTest, OwnPrivateLinesNameTheRecipientTheyWereSentTo) {
    client_.connectGameServer();
    ChatDataPool& pool = ChatDataPool::get();
    pool.sendChatMsg(CT_Private, "在吗", "甲");
    pool.sendChatMsg(CT_Private, "你好", "乙");
    const auto sent = client_.lastSent<pkt::C2S_ChatRequest>(PktType::C2S_ChatRequest);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->desplayer, "乙");
    EXPECT_EQ(sent->channeltype, static_cast<std::uint32_t>(CT_Private));

    // The echoes in order; the second was filtered by the server, so the text no longer matches.
    ChatMsg::Recv_S2C_ChatRespone(line(CT_Private, kMe, "在吗", "guid-me"));
    EXPECT_EQ(pool.getChatInfo(CT_Private)->recipient, "甲");
    ChatMsg::Recv_S2C_ChatRespone(line(CT_Private, "乙", "回你", "guid-b"));
    // The other player's line must not use up a remembered name: "乙" is still waiting and goes to
    // the next own echo below.
    EXPECT_EQ(pool.getChatInfo(CT_Private)->recipient, "") << "another's line names no recipient";
    ChatMsg::Recv_S2C_ChatRespone(line(CT_Private, kMe, "**", "guid-me"));
    EXPECT_EQ(pool.getChatInfo(CT_Private)->recipient, "乙");
}

TEST_F(ChatStoreTest, AnotherAccountFindsTheStoreEmpty) {
    ChatDataPool& pool = ChatDataPool::get();
    ChatMsg::Recv_S2C_ChatRespone(line(CT_Private, "乙", "悄悄话"));
    pool.setChatUIState(false);
    pool.setChatPrivateName("乙");
    // `pool` was taken before the switch and is read after it, so the test relies on the pool
    // being emptied in place.
    MainSceneExit::accountChanged();
    EXPECT_EQ(pool.getChatInfo(CT_Private), nullptr);
    // The state goes back to unset rather than to hidden, so lines that arrive before the new
    // account first shows the window light no red point.
    EXPECT_FALSE(pool.getChatUIState().has_value());
    EXPECT_EQ(pool.getChatPrivateName(), "");
}

}  // namespace
