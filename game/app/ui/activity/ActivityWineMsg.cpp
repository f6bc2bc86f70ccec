/*
 * Keeps the meal records sent by the server and carries the two requests of the meal page. Replies
 * first update ActivityWineData and then call the ports, so whatever listens there reads the new
 * state.
 */
#include "app/ui/activity/ActivityWineMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/PortSetRegistration.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kTaken = 1;

}  // namespace

ActivityWineData& ActivityWineData::get() {
    static ActivityWineData data;
    return data;
}

// Replaces the whole list. The flag is kept apart so that an empty reply still counts as received.
void ActivityWineData::setRecords(const pkt::S2C_GetCBPData& msg) {
    records_ = msg.Record;
    received_ = true;
}

// A meal the server did not list reads as taken, so it is never offered.
std::uint32_t ActivityWineData::getState(std::uint32_t mealId) const {
    const auto found = std::find_if(records_.begin(), records_.end(), [&](const pkt::CBPRecordItem& record) {
        return record.DefineID == mealId;
    });
    return found == records_.end() ? kTaken : found->GetState;
}

// Any state other than 0 counts as taken, not just kTaken.
bool ActivityWineData::isTaken(std::uint32_t mealId) const {
    return getState(mealId) != 0;
}

void ActivityWineData::setTaken(std::uint32_t mealId) {
    const auto found = std::find_if(records_.begin(), records_.end(), [&](const pkt::CBPRecordItem& record) {
        return record.DefineID == mealId;
    });
    if (found != records_.end()) {
        found->GetState = kTaken;
        return;
    }
    pkt::CBPRecordItem record;
    record.DefineID = mealId;
    record.GetState = kTaken;
    records_.push_back(record);
}

namespace ActivityWineMsg {
namespace {

void RecvS2C_getWineInfo(const pkt::S2C_GetCBPData& msg) {
    ActivityWineData::get().setRecords(msg);
    ports().recordsArrived();
}

// A refused take changes nothing.
void RecvS2C_getWineReward(const pkt::S2C_GetCBPReward& msg) {
    // Ret 0 is success. The record must change before the port is called, because the page redraws
    // from it.
    if (msg.Ret == 0) {
        ActivityWineData::get().setTaken(msg.DefineID);
        ports().mealTaken(msg.DefineID);
    }
}

HG_REGISTER_MODULE("app/ui/activity/ActivityWineMsg", onModuleLoad);

}  // namespace

HG_FEATURE_PORT_SET(Ports, ports, "MealPagePorts", "meal page port", "filled");

void getWineInfo() {
    SendGamePacket(pkt::C2S_GetCBPData{}, awaits<pkt::S2C_GetCBPData>);
}

// Sends without checks; stamina, hour and coupons are tested by the page beforehand.
void sendWineReward(std::uint32_t mealId) {
    SendGamePacket(pkt::C2S_GetCBPReward{mealId}, awaits<pkt::S2C_GetCBPReward>);
}

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    // No packet id is passed, so each handler's parameter type decides which reply it receives.
    RegistScriptPacket(RecvS2C_getWineInfo);
    RegistScriptPacket(RecvS2C_getWineReward);
    MainSceneExit::keepForReconnect("ActivityWineData", [] { ActivityWineData::get().reset(); });
}

}  // namespace ActivityWineMsg

HG_REGISTER_POOL("ActivityWineData", [] { ActivityWineData::get().reset(); });
