/*
 * Carries the race's traffic: the send functions build the requests, and the receivers pass
 * replies to `HorseDataPool` or turn them into notices for the windows. `horseLoad` connects the
 * receivers and the main city's hooks when the module loads. Bets and items refused for the sprint
 * lead to a new main-info request, so the pool is refreshed from the server.
 */
#include "app/ui/horse/HorseMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/HorseRacePacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/friend/Friend.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/horse/HorseDataPool.h"
#include "app/ui/horse/HorseEvents.h"

#include "app/ui/MainModule/MainModule.h"
#include "engine/base/Log.h"

// Unlike the other requests here, it names no awaited reply. The answer arrives in
// `Recv_SC_RacingMainRet`, which fills the pool.
void sendRacingMain() {
    SendGamePacket(pkt::CS_RacingMain{});
}

void sendBottomPour(std::uint16_t horseId, std::uint32_t amount) {
    SendGamePacket(pkt::CS_BottomPour{horseId, amount}, awaits<pkt::SC_BottomPouRet>);
}

void sendSeeBack() {
    SendGamePacket(pkt::CS_HorseInfo{}, awaits<pkt::SC_HorseInfoRet>);
}

void sendHorseCheer(std::uint16_t horseId, std::uint16_t itemId) {
    SendGamePacket(pkt::CS_HorseCheer{horseId, itemId}, awaits<pkt::SC_HorseCheerRet>);
}

void sendOpenHorseChat() {
    SendGamePacket(pkt::CS_OpenHorseUI{}, awaits<pkt::SC_OpenHorseChatLog>);
}

namespace {

constexpr std::uint8_t kBetAccepted = 1;
constexpr std::uint32_t kCheerLanded = 1;
constexpr std::uint32_t kCheerSprint = 2;

void Recv_SC_RacingMainRet(const pkt::SC_RacingMainRet& record) {
    engine::log::info("horse race: open {}, {} horses, start in {} s, end in {} s, ceiling {}",
                      record.OpenFlag, record.TeamList.size(), record.DistanceReadytime,
                      record.DistanceEndtime, record.Uplimit);
    HorseDataPool::get().setBaseInfo(record);
}

// The bet is marked in the pool right away, without waiting for the record requested just before.
// Any other state changes nothing here.
void Recv_SC_BottomPouRet(const pkt::SC_BottomPouRet& reply) {
    if (reply.State == kBetAccepted) {
        sendRacingMain();
        HorseDataPool::get().setBuyOk();
    }
}

// Code 1 goes to the race window, which applies the distance and animates it. Code 2 means the
// sprint has begun, so the player gets the tip and the race is requested again. Other codes are
// passed over without a message.
void Recv_SC_HorseCheerRet(const pkt::SC_HorseCheerRet& reply) {
    if (reply.errorcode == kCheerLanded) {
        EventManager::sendEvent(evt::HORSE_EVENT{reply});
    } else if (reply.errorcode == kCheerSprint) {
        GlobalFun::showErroTips(HorseMsg::kSprintTip);
        sendRacingMain();
    }
}

// Replays the log line by line: each line is stored and announced before the next, because
// `HORSE_CHATADD` names only a channel and the window then looks the record up. Storing them all
// first would break that pairing.
void Recv_SC_OpenHorseChatLog(const pkt::SC_OpenHorseChatLog& log) {
    for (const pkt::S2C_ChatRespone& line : log.Horse_chatLog) {
        if (FriendQuery::isInBlacklist(line.speakerid)) {
            continue;
        }
        ChatLines::addChatInfo(line);
        // A line with a speaker becomes a player line; an empty speaker marks a broadcast, whose
        // text travels in the notice itself.
        if (!line.speaker.empty()) {
            EventManager::sendEvent(evt::HORSE_CHATADD{static_cast<int>(line.channeltype)});
        } else {
            EventManager::sendEvent(evt::HORSE_BROADCAST{line.chatstring});
        }
    }
}

// The main city reaches the race only through the ports set here, so it needs no direct call into
// this module.
void horseLoad() {
    MainCity::ports().showHorse = [] { HorseDataPool::get().showHorse(); };
    MainCity::ports().openHorseChat = [] { sendOpenHorseChat(); };
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(Recv_SC_RacingMainRet);
    RegistScriptPacket(Recv_SC_BottomPouRet);
    RegistScriptPacket(
        [](const pkt::SC_HorseInfoRet& record) { EventManager::sendEvent(evt::HORSE_LOOKBACK{record}); });
    RegistScriptPacket(Recv_SC_HorseCheerRet);
    RegistScriptPacket(Recv_SC_OpenHorseChatLog);
    RegistScriptPacket(
        [](const pkt::SC_HorseOpen& push) { HorseDataPool::get().setHorseOpenFlag(push.OpenFlag); });
    EnterMainCall::replace("sendRacingMain", [] { sendRacingMain(); });
    // Hands over the pool's `reset` under its name, leaving the moment of clearing to the scene
    // exit.
    MainSceneExit::keepForReconnect("HorseDataPool", [] { HorseDataPool::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/horse/HorseMsg", horseLoad);
