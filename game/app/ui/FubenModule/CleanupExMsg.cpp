/*
 * Sends the sweep's requests and hands the replies to the pool. Each request names the reply type
 * it awaits. The settings and flag replies are stored in the pool first and then announced by an
 * event, while the left-count reply goes straight to the pool, which decides what follows.
 * onModuleLoad() connects all this once: packet handlers, standing listeners, the hook that opens
 * a sweep, and the steps for leaving the main scene.
 */
#include "app/ui/FubenModule/CleanupExMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/CleanUpPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/SweepSettingPacket.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/FubenModule/CleanupExDataPool.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/common/CommonServices.h"

#include "engine/base/Log.h"

namespace CleanupExMsg {
namespace {

CleanupExDataPool& pool() {
    return CleanupExDataPool::get();
}

void RecvS2C_GetCleanUpSetting(const pkt::S2C_GetCleanUpSetting& msg) {
    // Stored before the notice goes out, because the event carries no values and a listener has to
    // read the settings from the pool.
    pool().setInfoData(msg.MonsterUprising);
    EventManager::sendEvent(CleanupExEvents::kSettingArrived);
}

void RecvS2C_GetCheckPointLeftCount(const pkt::S2C_GetCheckPointLeftCount& msg) {
    pool().onLeftCount(msg);
}

void recvMainClearnFlag(const pkt::SC_UpSetMainClearnFlag& msg) {
    // The settings window redraws its sell mark from the pool's flag when this event comes, so the
    // flag must be set first.
    pool().setclearnFlag(msg.IsMainAutoSela);
    EventManager::sendEvent(EVT::CLEANUPEX_MAINCLEARNFLAG);
}

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvS2C_GetCleanUpSetting);
    RegistScriptPacket(RecvS2C_GetCheckPointLeftCount);
    RegistScriptPacket(recvMainClearnFlag);
}

void registListeners() {
    // The pool lives as long as the process, so listeners owned by its address do not go away with
    // a window.
    const void* owner = &pool();
    EventManager::registEvent(EVT::ENTER_MAIN, EventHandler([](const EventArgs&) { pool().initAutoState(); }),
                              owner);
    EventManager::registEvent(EventHandler([](const evt::USE_ITEM_CHANGED& changed) {
                                  // A change without a record names no item, so it cannot be
                                  // matched with a stamina item and is passed over.
                                  if (changed.record) {
                                      pool().onItemChanged(changed.record->data.defineid);
                                  }
                              }),
                              owner);
}

}  // namespace

HG_REGISTER_MODULE("app/ui/FubenModule/CleanupExMsg", onModuleLoad);

void sendGetCleanupSettingEvent() {
    SendGamePacket(pkt::C2S_GetCleanUpSetting{}, awaits<pkt::S2C_GetCleanUpSetting>);
}

void sendSetCleanupSettingEvent(std::uint32_t s1, std::uint32_t s2, std::uint32_t s3, std::uint32_t autoUse) {
    // Awaits the same reply type as the read request, so the answer to a save replaces the pool's
    // settings through the same handler.
    SendGamePacket(pkt::C2S_SetCleanUpSetting{{.AutoUse = autoUse, .Strength = {s1, s2, s3}}},
                   awaits<pkt::S2C_GetCleanUpSetting>);
}

void sendGetCleanupInfoEvent(const std::vector<pkt::CleanUpCheckPoint>& list) {
    SendGamePacket(pkt::C2S_GetCheckPointLeftCount{list}, awaits<pkt::S2C_GetCheckPointLeftCount>);
}

void sendCleanUp(std::uint32_t kind, std::vector<std::string> param) {
    SendGamePacket(pkt::C2S_CleanUp{.CleanUpType = kind, .Param = std::move(param)},
                   awaits<pkt::S2C_CleanUp>);
}

void sendMainClearnFlagInit() {
    SendGamePacket(pkt::CS_UpSetMainClearnFlagInit{}, awaits<pkt::SC_UpSetMainClearnFlag>);
}

void sendMainClearnFlag(std::uint8_t flag) {
    SendGamePacket(pkt::CS_UpSetMainClearnFlag{flag}, awaits<pkt::SC_UpSetMainClearnFlag>);
}

void onModuleLoad() {
    registHandlers();
    registListeners();
    CommonServices::features().openSweep = [](std::int64_t defineid, std::int64_t showType,
                                              std::int64_t rewardType,
                                              const TransitionManager::GetWayList& ways) {
        // The three values are filled in by position and share one integer type, so a swapped
        // order would still compile. It has to follow the field order of CleanupExItem: definid,
        // showType, rewardType.
        pool().openCheckUI(CleanupExItem{defineid, showType, rewardType}, ways);
    };
    // Leaving the main scene drops every reply wait, so a run cannot go on; the settings stay.
    MainSceneExit::join(MainSceneExit::Step::ChapterPool, "CleanupExDataPool",
                        [] { CleanupExDataPool::get().abandonRun(); });
    MainSceneExit::keepForReconnect("CleanupExDataPool", [] { CleanupExDataPool::get().reset(); });
}

}  // namespace CleanupExMsg
