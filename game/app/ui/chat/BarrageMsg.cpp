/*
 * Connects the barrage windows with the server and the local keys. Server replies are turned into
 * events for whichever windows listen, the switch and the face are stored as text keys, and the
 * texts sent last are remembered to stop a third repeat.
 */
#include "app/ui/chat/BarrageMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/ChatPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/chat/ChatBarrageEvents.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <charconv>

namespace {

constexpr std::string_view kSwitchKey = "Barrage";
constexpr std::string_view kFaceKey = "BarrageIcon";
constexpr std::size_t kRemembered = 2;

// Takes the reply by value because it may change it: icon 0 is replaced by face 1 before the event
// goes out. Of the errors, only 3 with ret 1 shows a tip; the others pass silently.
void onBarrage(pkt::SC_ChatBarrage reply) {
    if (reply.err == 0) {
        if (reply.icon == 0) {
            reply.icon = 1;
        }
        EventManager::sendEvent(evt::BARRAGE_RES_MSG{reply});
    } else if (reply.err == 3 && reply.ret == 1) {
        GlobalFun::showErroTips(GlobalFun::getStrFromCsv(barrage::kTextRefused));
    }
}

void onModuleLoad() {
    ScriptPacketManager::RegistScriptPacket([](const pkt::SC_ChatBarrage& msg) { onBarrage(msg); });
    ScriptPacketManager::RegistScriptPacket(
        [](const pkt::SC_ChatBarrageSetIcon& msg) { EventManager::sendEvent(evt::BARRAGE_SET_ICON{msg}); });
}

HG_REGISTER_MODULE("app/ui/chat/BarrageMsg", onModuleLoad);

}  // namespace

namespace barrage {

bool blocked() {
    // Anything but "0" counts as not blocked.
    return GlobalFun::GetKey(kSwitchKey) == "0";
}

void setBlocked(bool blocked) {
    EventManager::sendEvent(evt::CLOSE_BARRAGE{blocked});
    GlobalFun::SaveKey(kSwitchKey, blocked ? "0" : "1");
    if (GlobalFun::isUiVisible(eUI::UI_BATTLE)) {
        EventManager::sendEvent(evt::BATTLE_BARRAGE{blocked ? 0 : 1});
    }
}

int chosenFace() {
    const std::string stored = GlobalFun::GetKey(kFaceKey);
    int face = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), face);
    // The whole text must be a number from 1 to kFaces: "12a" fails because parsing stops early,
    // "35" because it is above 34. An empty value is replaced without a log entry.
    if (error != std::errc() || end != stored.data() + stored.size() || face < 1 || face > kFaces) {
        if (!stored.empty()) {
            engine::log::error("barrage: stored face \"{}\" is no face number, 1 taken", stored);
        }
        saveFace(1);
        return 1;
    }
    return face;
}

void saveFace(int face) {
    GlobalFun::SaveKey(kFaceKey, face);
}

bool canSend(const PlayerData& player) {
    // Both the VIP level and the player level must be reached.
    return player.getVipLevel() >= kSendVip && player.getLevel() >= kSeeLevel;
}

}  // namespace barrage

std::deque<std::string>& BarrageMsgInf() {
    static std::deque<std::string> texts;
    return texts;
}

void sendBarrageSetIcon(int face) {
    SendGamePacket(pkt::CS_ChatBarrageSetIcon{static_cast<std::uint8_t>(face)},
                   awaits<pkt::SC_ChatBarrageSetIcon>);
}

bool sendChatBarrage(const std::string& text) {
    std::deque<std::string>& sent = BarrageMsgInf();
    // After A, A a third A is refused and not remembered. Sending B leaves A, B, and A may then go
    // out again.
    if (sent.size() == kRemembered && sent[0] == text && sent[1] == text) {
        GlobalFun::showErroTips(GlobalFun::getStrFromCsv(barrage::kTextThirdSame));
        return false;
    }
    // Drops the oldest text so that the memory never grows past two.
    if (sent.size() == kRemembered) {
        sent.pop_front();
    }
    SendGamePacket(pkt::CS_ChatBarrage{text});
    sent.push_back(text);
    return true;
}

// Registers the clearing of the remembered texts with the pool registry, so a text sent before a
// clearing does not count as a repeat after it.
HG_REGISTER_POOL("BarrageMsgInf", [] { BarrageMsgInf().clear(); });
