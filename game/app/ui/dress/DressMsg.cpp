#include "app/ui/dress/DressMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/FormationPacket.h"
#include "app/public/PacketEnum.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/dress/DressData.h"
#include "app/ui/dress/DressEvents.h"

namespace DressMsg {
namespace {

void RecvSC_FormationQhDressRet(const pkt::SC_FormationQhDressRet& msg) {
    if (msg.err != 0) {
        return;
    }
    DressData::get().setQhData(msg.dressid, msg.level);
    EventManager::sendEvent(evt::DRESS_STRENG_SUCCESS{static_cast<std::int64_t>(msg.dressid),
                                                      static_cast<std::int64_t>(msg.level)});
}

void RecvSC_FormationTupoDressRet(const pkt::SC_FormationTpDress& msg) {
    if (msg.err != 0) {
        return;
    }
    DressData::get().setTupoData(msg.dressid, msg.level);
    EventManager::sendEvent(evt::DRESS_TUPO_SUCCESS{static_cast<std::int64_t>(msg.dressid),
                                                    static_cast<std::int64_t>(msg.level)});
}

// Only a performed revert changes the levels; the preview is the outfit window's to show.
void RecvSC_FormationHyDressRet(const pkt::SC_FormationHyDressRet& msg) {
    if (msg.err != 0 || msg.operate != 1) {
        return;
    }
    DressData::get().setQhData(msg.dressid, msg.level);
    DressData::get().setTupoData(msg.dressid, msg.tplevel);
}

[[maybe_unused]] const bool kRegistered = [] {
    ModuleRegistry::add("app/ui/dress/DressMsg", onModuleLoad);
    return true;
}();

}  // namespace

void SendC2S_FormationUpDressPacket(std::uint32_t dressid) {
    pkt::C2S_FormationUpDressPacket msg;
    msg.dressid = dressid;
    SendGamePacket(msg, awaits<pkt::S2C_FormationUpDressPacket>);
}

void SendCS_FormationQhDress(std::uint32_t dressid) {
    pkt::CS_FormationQhDress msg;
    msg.dressid = dressid;
    SendGamePacket(msg, awaits<pkt::SC_FormationQhDressRet>);
}

void SendCS_FormationTupoDress(std::uint32_t dressid) {
    pkt::CS_FormationTpDress msg;
    msg.dressid = dressid;
    SendGamePacket(msg, awaits<pkt::SC_FormationTpDress>);
}

void SendCS_FormationHyDress(std::uint32_t dressid, std::uint8_t operate) {
    pkt::CS_FormationHyDress msg;
    msg.dressid = dressid;
    msg.operate = operate;
    SendGamePacket(msg, awaits<pkt::SC_FormationHyDressRet>);
}

void SendCS_FormationDressFailure() {
    SendGamePacket(pkt::CS_FormationDressFailure{}, awaits<pkt::SC_FormationDressFailure>);
}

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvSC_FormationQhDressRet);
    RegistScriptPacket(RecvSC_FormationTupoDressRet);
    RegistScriptPacket(RecvSC_FormationHyDressRet);
    MainSceneExit::keepForReconnect("DressData", [] { DressData::get().reset(); });
}

}  // namespace DressMsg
