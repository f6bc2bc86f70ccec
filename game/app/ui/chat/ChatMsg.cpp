/*
 * Takes in chat lines and the answer to the request to open chat, and passes both on as events. A
 * line is filtered, stored in ChatDataPool and then announced by channel, mostly with the channel
 * number alone, so listeners fetch the text from the pool. For a private talk the partner's name
 * waits in the pool between the request and the answer, which uses it up.
 */
#include "app/ui/chat/ChatMsg.h"
#include "app/global/CoreHooks.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/PacketEnum.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/chat/ChatDataPool.h"
#include "app/ui/friend/Friend.h"
#include "app/ui/helper/GlobalFunLayout.h"

namespace ChatMsg {
HG_REGISTER_MODULE(kModule, onModuleLoad);

void Recv_S2C_ChatRespone(const pkt::S2C_ChatRespone& msg) {
    // `voiceurl` is the server's and is never fetched: the client plays no voice.
    if (FriendQuery::isInBlacklist(msg.speakerid) || !ChatDataPool::isChannel(msg.channeltype)) {
        return;
    }
    ChatDataPool& pool = ChatDataPool::get();
    // Stored before any event goes out: ChatUI::onAddChat reads the line back from the pool by its
    // channel.
    pool.addChatInfo(msg);
    const int channel = static_cast<int>(msg.channeltype);
    if (msg.channeltype == CT_Answer) {
        EventManager::sendEvent(evt::ANSWER_ANSWER_CHATADD{channel});
        return;
    }
    if (msg.channeltype == CT_Horse) {
        // A horse line without a speaker is a broadcast and carries its text in the event. Neither
        // kind reaches the chat window or its red points.
        if (!msg.speaker.empty()) {
            EventManager::sendEvent(evt::HORSE_CHATADD{channel});
        } else {
            EventManager::sendEvent(evt::HORSE_BROADCAST{msg.chatstring});
        }
        return;
    }
    EventManager::sendEvent(evt::CHAT_ADDCHAT{channel});
    // Names, not ids: the line of anyone bearing the player's name lights nothing. Before the window was
    // first shown the state is unset, and nothing lights either.
    if (msg.speaker != PlayerData::get().getName() && pool.getChatUIState() == false) {
        RedPoint::sendRedPoint(true, eUI::UI_CHAT);
        EventManager::sendEvent(evt::CHAT_SLOTTIPSEVENT{true});
    }
    if (msg.channeltype == CT_FORMATION) {
        EventManager::sendEvent(evt::DRAGON_CHAT_MSG{msg});
    }
}

void Recv_SC_OpenChatRet(const pkt::SC_OpenChatRet& msg) {
    ChatDataPool& pool = ChatDataPool::get();
    const std::string name = pool.getChatPrivateName();
    // Whatever the answer, the partner waits no longer: the next opening is plain chat.
    pool.setChatPrivateName("");
    if (msg.errorcode != 0) {
        GlobalFun::showErroTips(kRefusedTip);
        return;
    }
    if (name.empty()) {
        EventManager::sendEvent(evt::CHAT_OPEN{msg});
        return;
    }
    // ChatUI listens for the name from its build on and empties the recipient box in onShow, so
    // the window is opened before the name is sent.
    openWindow(eUI::UI_CHAT);
    EventManager::sendEvent(evt::CHAT_PRIVATE{name});
}

void reqVoucherList() {
    SendGamePacket(pkt::CS_DJQListQuest{});
}

void onModuleLoad() {
    MainCity::ports().initChat = [] { ChatDataPool::get().init(); };
    MainCity::ports().checkChatOpen = [] { sendChatIsOpen(); };
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(Recv_S2C_ChatRespone);
    RegistScriptPacket(Recv_SC_OpenChatRet);
    CoreHooks::helper().openPrivateChat = [](const std::string& playerName) {
        // The name is set before the request, because the answer's handler tells a private talk
        // from plain chat by it.
        ChatDataPool::get().setChatPrivateName(playerName);
        sendChatIsOpen();
    };
    MainSceneExit::keepForReconnect("ChatDataPool", [] { ChatDataPool::get().reset(); });
}

}  // namespace ChatMsg
