/*
 * Keeps the latest lines of each known channel in a bounded queue and sends the player's own
 * lines. `listOf` maps a channel id to its queue, and storing and reading both go through it.
 * Sending a private line also notes its recipient in `sentPrivate_`, which `addChatInfo` consults
 * when the echo returns, because the echo doesn't say whom the line went to.
 */
#include "app/ui/chat/ChatDataPool.h"

#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/ChatPacket.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/PacketEnum.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"

#include <algorithm>

ChatDataPool& ChatDataPool::get() {
    static ChatDataPool pool;
    return pool;
}

// Has to name the same channels as the switch in `listOf`.
bool ChatDataPool::isChannel(std::uint32_t channel) {
    switch (channel) {
        case CT_World:
        case CT_Faction:
        case CT_Private:
        case CT_FORMATION:
        case CT_Answer:
        case CT_Horse:
            return true;
        default:
            return false;
    }
}

void ChatDataPool::init() {
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        return;
    }
    openWindow(eUI::UI_CHAT);
    scene->hideUI(eUI::UI_CHAT);
}

std::deque<ChatRecord>* ChatDataPool::listOf(std::uint32_t channel) {
    // The const overload holds the one switch; casting const away is allowed because this object
    // is not const here.
    return const_cast<std::deque<ChatRecord>*>(std::as_const(*this).listOf(channel));
}

const std::deque<ChatRecord>* ChatDataPool::listOf(std::uint32_t channel) const {
    switch (channel) {
        case CT_World:
            return &world_;
        case CT_Faction:
            return &faction_;
        case CT_Private:
            return &private_;
        case CT_FORMATION:
            return &team_;
        case CT_Answer:
            return &answer_;
        case CT_Horse:
            return &horse_;
        default:
            return nullptr;
    }
}

std::string ChatDataPool::recipientOfOwnEcho(const std::string& text) {
    if (sentPrivate_.empty()) {
        return {};
    }
    // The server answers in order; a filtered text no longer matches, so the oldest stands in.
    auto match = std::find_if(sentPrivate_.begin(), sentPrivate_.end(),
                              [&](const SentPrivate& sent) { return sent.text == text; });
    if (match == sentPrivate_.end()) {
        match = sentPrivate_.begin();
    }
    // Copied before the erase, which removes the match and all older entries, as their echoes can
    // no longer come. With "hi" to A, "yo" to B and "ok" to C pending, the echo "yo" yields B and
    // leaves only C.
    std::string recipient = match->recipient;
    sentPrivate_.erase(sentPrivate_.begin(), match + 1);
    return recipient;
}

void ChatDataPool::addChatInfo(const pkt::S2C_ChatRespone& msg) {
    std::deque<ChatRecord>* list = listOf(msg.channeltype);
    if (list == nullptr) {
        return;
    }
    ChatRecord record{msg, {}};
    if (msg.channeltype == CT_Private && msg.speaker == PlayerData::get().getName()) {
        record.recipient = recipientOfOwnEcho(msg.chatstring);
    }
    // Room is made before the append, so a channel never holds more than `kMostRecords` lines.
    if (list->size() >= kMostRecords) {
        list->pop_front();
    }
    list->push_back(std::move(record));
}

// The pointer leads into the channel's queue and holds only until that record is dropped or the
// pool is reset.
const ChatRecord* ChatDataPool::getChatInfo(std::uint32_t channel) const {
    const std::deque<ChatRecord>* list = listOf(channel);
    return list == nullptr || list->empty() ? nullptr : &list->back();
}

const std::deque<ChatRecord>& ChatDataPool::records(std::uint32_t channel) const {
    // Gives an unknown channel an empty list that outlives the call, since a reference is
    // returned.
    static const std::deque<ChatRecord> none;
    const std::deque<ChatRecord>* list = listOf(channel);
    return list == nullptr ? none : *list;
}

void ChatDataPool::sendChatMsg(eChannelType channel, const std::string& text, const std::string& recipient) {
    pkt::C2S_ChatRequest msg{};
    msg.channeltype = channel;
    msg.desplayer = channel == CT_Private ? recipient : std::string();
    msg.chatstring = text;
    // Noted only while the connection is open; otherwise an entry with no echo to come would be
    // matched to a later line. It is noted before sending so that the echo finds it.
    if (channel == CT_Private && NetDetail::isOpen()) {
        if (sentPrivate_.size() >= kMostPendingPrivate) {
            sentPrivate_.pop_front();
        }
        sentPrivate_.push_back({text, recipient});
    }
    SendGamePacket(msg);
}

void ChatDataPool::reset() {
    for (std::deque<ChatRecord>* list : {&world_, &faction_, &private_, &team_, &answer_, &horse_}) {
        list->clear();
    }
    shown_.reset();
    privateName_.clear();
    sentPrivate_.clear();
}

void sendChatIsOpen() {
    SendGamePacket(pkt::CS_OpenChat{}, awaits<pkt::SC_OpenChatRet>);
}

// Gives the registry a way to empty the store.
HG_REGISTER_POOL("ChatDataPool", [] { ChatDataPool::get().reset(); });

void ChatLines::addChatInfo(const pkt::S2C_ChatRespone& msg) {
    ChatDataPool::get().addChatInfo(msg);
}

const ChatRecord* ChatLines::getChatInfo(std::uint32_t channel) {
    return ChatDataPool::get().getChatInfo(channel);
}

void ChatLines::sendChatMsg(eChannelType channel, const std::string& text, const std::string& recipient) {
    ChatDataPool::get().sendChatMsg(channel, text, recipient);
}
