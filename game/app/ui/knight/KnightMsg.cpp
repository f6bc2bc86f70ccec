#include "app/ui/knight/KnightMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/FormationPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/dress/DressData.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/ItemTempMgr.h"
#include "app/ui/knight/KnightEvents.h"
#include "engine/base/Log.h"

#include <vector>

namespace KnightMsg {
namespace {

FormationTable& table() {
    return FormationTable::get();
}

// The runtime reloads the whole store and recomputes, so a slot change and a full lineup take one road.
void recompute() {
    FormationRuntimeMgr& runtime = FormationRuntimeMgr::get();
    runtime.transfromclient(table().store());
    runtime.getruntime();
}

void RecvS2C_PlayerFormation(const pkt::FormationPartnerPacket& msg) {
    table().applyFullLineup(msg);
    // The attribute-change popup compares against the figures from before the recomputation.
    ItemTempMgr::get().sycnFormation(FormationRuntimeMgr::get());
    PlayerData::get().parseBaseInfo();
    const DressState& dress = table().dress();
    DressData::get().initData(dress.qianghua, dress.tupo);
    DressData::startTimer();
    recompute();
}

void RecvS2C_PlayerFormationOneChange(const pkt::FormationOneUpdatePacket& msg) {
    const int position = static_cast<int>(msg.partnerpos);
    const int slot = static_cast<int>(msg.mtype);
    ItemTempMgr::get().sycnFormation(FormationRuntimeMgr::get());
    if (!table().applyOneChange(position, slot, msg.uuid)) {
        return;
    }
    recompute();
    EventManager::sendEvent(
        evt::EQUIP_OPERATOR_SUCCESS{std::string(msg.uuid.empty() ? "down" : "up"), position, slot});
}

void RecvS2C_PlayerFormationSgzLevel(const pkt::FormationSGZUpdatePacket& msg) {
    table().setMainPartnerSGZLevel(msg.sgzlevel);
    FormationRuntimeMgr::get().syncsgz(msg.sgzlevel);
}

void RecvS2C_FormationUpDressPacket(const pkt::S2C_FormationUpDressPacket& msg) {
    table().setWornDress(msg.dressid);
    DressData::get().dressUpSuccess(msg.dressid);
    recompute();
    DressData::startTimer();
}

void RecvS2C_FormationAddDressPacket(const pkt::S2C_FormationAddDressPacket& msg) {
    table().addDress(msg.dressid, msg.mtype, msg.endtime);
}

void RecvSC_FormationDressFailure(const pkt::SC_FormationDressFailure& msg) {
    for (const pkt::dressItem& item : msg.dresslist) {
        table().addDress(item.defineid, item.mtype, item.endtime);
    }
    table().setWornDress(msg.usedress);
    DressData::get().dressUpSuccess(msg.usedress, 2);
    EventManager::sendEvent(evt::UPDATE_PRO{std::vector<int>{TopBarField::ICON}});
    EventManager::sendEvent(EVT::UPDATE_MAIN_HERO_MODEL);
    EventManager::sendEvent(EVT::DRESS_UPDATE_CHANGE);
    EventManager::sendEvent(EVT::OPEN_ROLEINFO);
    recompute();
    DressData::startTimer();
}

// Applied whatever `isok` says.
void RecvSC_FormationAskBuzhenRet(const pkt::SC_FormationAskBuzhenRet& msg) {
    engine::log::info("battle-order swap {} <-> {}: isok {}", msg.curpos, msg.targetpos, msg.isok);
    table().swapBuzhen(msg.targetpos, msg.curpos);
}

void RecvSC_GodlevelUp(const pkt::SC_GodlevelUp& msg) {
    table().setGodLevel(msg.defineid, msg.level);
    EventManager::sendEvent(evt::GOD_SPEED_ACK{msg});
    FormationRuntimeMgr::get().getruntime();
}

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvS2C_PlayerFormation);
    RegistScriptPacket(RecvS2C_PlayerFormationOneChange);
    RegistScriptPacket(RecvS2C_PlayerFormationSgzLevel);
    RegistScriptPacket(RecvS2C_FormationUpDressPacket);
    RegistScriptPacket(RecvS2C_FormationAddDressPacket);
    RegistScriptPacket(RecvSC_FormationDressFailure);
    RegistScriptPacket(RecvSC_FormationAskBuzhenRet);
    RegistScriptPacket(RecvSC_GodlevelUp);
}

[[maybe_unused]] const bool kRegistered = [] {
    ModuleRegistry::add("app/ui/knight/KnightMsg", onModuleLoad);
    // The lineup folder's init step loads the message module first.
    ModuleRegistry::add("app/ui/knight/Init", [] { ModuleRegistry::require("app/ui/knight/KnightMsg"); });
    return true;
}();

}  // namespace

void SendC2S_FormationOperatePacket(const std::string& operate, std::uint32_t position, std::uint32_t slot,
                                    const std::string& uuid, bool awaitReply) {
    pkt::C2S_FormationOperatePacket msg;
    msg.operate = operate;
    msg.partnerpos = position;
    msg.mtype = slot;
    msg.uuid = uuid;
    SendGamePacket(msg, awaitReply ? awaits<pkt::FormationOneUpdatePacket> : AwaitedReply{});
}

void SendC2S_GodLevelUpPacket(std::uint32_t defineid) {
    pkt::CS_GodLevelUp msg;
    msg.defineid = defineid;
    SendGamePacket(msg, awaits<pkt::SC_GodlevelUp>);
}

void SendCS_FormationAskBuzhen(std::uint8_t curpos, std::uint8_t targetpos) {
    pkt::CS_FormationAskBuzhen msg;
    msg.curpos = curpos;
    msg.targetpos = targetpos;
    SendGamePacket(msg, awaits<pkt::SC_FormationAskBuzhenRet>);
}

void SendC2S_ForamtionUpSGZPacket(std::uint32_t sgzlevel, std::uint32_t selectpos) {
    pkt::C2S_ForamtionUpSGZPacket msg;
    msg.sgzlevel = sgzlevel;
    msg.selectpos = selectpos;
    SendGamePacket(msg, awaits<pkt::FormationSGZUpdatePacket>);
}

void onModuleLoad() {
    clearFormationTable();
    registHandlers();
    MainSceneExit::join(MainSceneExit::Step::LineupStore, "FormationTable", clearFormationTable);
}

}  // namespace KnightMsg
