/*
 * Carries the hall of fame's traffic between the server and FamousPersonData. The replies are
 * registered once at module load and handed straight to that data object, while the free functions
 * below send the requests, each naming the reply type it awaits.
 */
#include "app/ui/famousPerson/HallOfFameMsg.h"

#include "app/ModuleRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/HallOfFamePacket.h"
#include "app/public/PacketEnum.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/common/Rankings.h"
#include "app/ui/famousPerson/FamousPersonData.h"

namespace {

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(
        [](const pkt::S2C_GetHallOfFameData& msg) { FamousPersonData::get().parseAllData(msg); });
    RegistScriptPacket(
        [](const pkt::S2C_HallOfFameWorship& msg) { FamousPersonData::get().parseWorship(msg); });
    RegistScriptPacket([](const pkt::S2C_HallOfFameLeaveMessage& msg) {
        FamousPersonData::get().liuYanSucEvent(msg.Sucess, msg.Message);
    });
    FamousPersonData::get().init();
    // The call is stored under a name, and the lambda looks the data object up when it runs
    // instead of holding a reference to it.
    EnterMainCall::replace("FamousPersonData.showRedPoint", [] { FamousPersonData::get().showRedPoint(); });
    MainSceneExit::keepForReconnect("FamousPersonData", [] { FamousPersonData::get().reset(); });
}

HG_REGISTER_MODULE("app/ui/famousPerson/HallOfFameMsg", onModuleLoad);

}  // namespace

void SendC2S_GetHallOfFameData() {
    SendGamePacket(pkt::C2S_GetHallOfFameData{}, awaits<pkt::S2C_GetHallOfFameData>);
}

void SendC2S_HallOfFameWorship(const std::string& playerId) {
    SendGamePacket(pkt::C2S_HallOfFameWorship{playerId}, awaits<pkt::S2C_HallOfFameWorship>);
}

void SendC2S_HallOfFameLeaveMessage(const std::string& message) {
    SendGamePacket(pkt::C2S_HallOfFameLeaveMessage{message}, awaits<pkt::S2C_HallOfFameLeaveMessage>);
}

// Ranking requests go through the common Rankings code, so no handler for their replies is
// registered in onModuleLoad. Two separate requests are sent, one for each sort type.
void SendC2S_GetSortData() {
    Rankings::requestSortData(SortType::Level);
    Rankings::requestSortData(SortType::BattleVar);
}
