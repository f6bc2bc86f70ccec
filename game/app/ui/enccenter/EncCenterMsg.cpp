/*
 * Carries the reward centre's traffic: requests go out from here, and each reply is handed
 * straight to the pool, which updates itself and tells the window. No state is kept here.
 */
#include "app/ui/enccenter/EncCenterMsg.h"

#include "app/ModuleRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/EncCenterPacket.h"
#include "app/public/PacketEnum.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/enccenter/EncCenterData.h"

HG_REGISTER_MODULE("app/ui/enccenter/EncCenterMsg", EncCenterMsg::onModuleLoad);

void SendCS_EncCenterList() {
    // Set before sending, because the reply looks the same whether or not the player asked; this
    // mark is what makes the pool open the window for it.
    EncCenterData::setInitiative(true);
    SendGamePacket(pkt::CS_EncCenterList{}, awaits<pkt::SC_EncCenterList>);
}

void SendCS_EncCenterGetEnc(const std::string& guid) {
    SendGamePacket(pkt::CS_EncCenterGetEnc{guid}, awaits<pkt::SC_EncCenterGetEncOK>);
}

void SendCS_EncCenterGetAll() {
    SendGamePacket(pkt::CS_EncCenterGetAll{}, awaits<pkt::SC_EncCenterGetAll>);
}

namespace EncCenterMsg {

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::SC_EncCenterList& msg) { EncCenterData::parseAllData(msg.enclist); });
    RegistScriptPacket([](const pkt::SC_EncCenterNeedReGetData&) { EncCenterData::parseEncStatus(); });
    RegistScriptPacket([](const pkt::SC_EncCenterGetEncOK& msg) { EncCenterData::getRewardSuc(msg.guid); });
    // The reply's content is not used: the rewards shown are those of the records still in the
    // pool.
    RegistScriptPacket([](const pkt::SC_EncCenterGetAll&) { EncCenterData::getAllRewrdSuc(); });
    // Another account must not see this one's rewards or the button.
    MainSceneExit::keepForReconnect("EncCenterData", [] { EncCenterData::reset(); });
}

}  // namespace EncCenterMsg
