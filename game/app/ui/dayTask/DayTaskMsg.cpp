// The daily tasks' message handlers: the server sends the full data on its own, progress, score and claim
// replies; the client only claims (SendC2S_GetMissionCDReward, beside the pool).

#include "app/ui/dayTask/DayTaskMsg.h"
#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/dayTask/DayTaskData.h"

namespace DayTaskMsg {
namespace {

// Its address, not its value, identifies this module as the owner of the event listener, so it
// must be an object that lives for the whole run.
const int kDayTaskListener = 0;

// Connects packets and events to the pool. Each packet handler names its packet through the
// lambda's parameter type alone, so changing that type changes what is handled.
void onModuleLoad() {
    ScriptPacketManager::RegistScriptPacket(
        [](const pkt::S2C_GetMissionCDData& data) { DayTaskData::get().parseMissionCDInfo(data); });
    ScriptPacketManager::RegistScriptPacket(
        [](const pkt::S2C_MissionCDInfo& item) { DayTaskData::get().updateProgress(item); });
    ScriptPacketManager::RegistScriptPacket(
        [](const pkt::S2C_GetMissionCDReward& reply) { DayTaskData::get().receiveReward(reply); });
    ScriptPacketManager::RegistScriptPacket(
        [](const pkt::S2C_MissionCDDailyScore& score) { DayTaskData::get().updateJiFen(score.Score); });
    EventManager::registEvent(EventHandler([](const evt::UPDATE_PRO&) { DayTaskData::get().updatePro(); }),
                              &kDayTaskListener);
    // The lambdas fetch the pool when they run and capture nothing.
    EnterMainCall::replace("DayTaskData.showRedPoint", [] { DayTaskData::get().showRedPoint(); });
    MainSceneExit::keepForReconnect("DayTaskData", [] { DayTaskData::get().reset(); });
}

}  // namespace

// Sends the same claim packet as `SendC2S_GetMissionCDReward`, but without naming an awaited
// reply.
void reqMissionBoxReward(std::uint32_t missionType, std::uint32_t defineId) {
    SendGamePacket(pkt::C2S_GetMissionCDReward{missionType, defineId});
}

}  // namespace DayTaskMsg

// `onModuleLoad` sits in an unnamed namespace, so this registration has to stay in the same source
// file.
HG_REGISTER_MODULE(DayTaskMsg::kModule, DayTaskMsg::onModuleLoad);
