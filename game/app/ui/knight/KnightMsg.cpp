#include "app/ui/knight/KnightMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/TimerMgr.h"
#include "app/global/TopBarFields.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/network/LoginMgr.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketQuiz.h"
#include "app/public/FormationPacket.h"
#include "app/public/KnightPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/WaitingLayer.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/dress/Dress.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/ItemTempMgr.h"
#include "app/ui/knight/KnightEvents.h"
#include "app/ui/knight/StrengthenMasterData.h"
#include "engine/base/Log.h"

#include <any>
#include <vector>

namespace KnightMsg {
namespace {

FormationTable& table() {
    return FormationTable::get();
}

// The inventory's record for a slot kind; the hidden-weapon slot and a uuid the inventory does not hold
// give none.
SlotRecord slotRecord(int slot, const std::string& uuid) {
    if (uuid.empty()) {
        return std::monostate{};
    }
    InventoryData& inventory = InventoryData::get();
    const auto held = [](auto record) -> SlotRecord {
        if (record) {
            return record;
        }
        return std::monostate{};
    };
    if (IsPartner(slot)) {
        return held(inventory.GetHeroDataWithUUID(uuid));
    }
    if (IsEquipment(slot)) {
        return held(inventory.GetEquipDataWithUUID(uuid));
    }
    if (IsFabao(slot)) {
        return held(inventory.GetTreasureDataWithUUID(uuid));
    }
    if (IsWing(slot)) {
        return held(inventory.GetWingDataWithUUID(uuid));
    }
    if (IsSoulwp(slot)) {
        return held(inventory.GetHunbingDataWithUUID(uuid));
    }
    if (IsSoulTool(slot)) {
        return held(inventory.GetSoulToolWithUUID(uuid));
    }
    return std::monostate{};
}

void RecvS2C_PlayerFormation(const pkt::FormationPartnerPacket& msg) {
    table().applyFullLineup(msg);
    PlayerDataHandlers::parseBaseInfo();
    StrengthenMasterData::get().initBattleHeroStrengMasterLevel();
    const DressState& dress = table().dress();
    dress::loadLevels(dress.qianghua, dress.tupo);
    dress::watchWornOutfit();
    FormationRuntimeMgr& runtime = FormationRuntimeMgr::get();
    runtime.transfromclient(table().store());
    runtime.updateDressStreng();
    runtime.updateDressTuPo();
    // The attribute-change popup compares against the figures from before the recomputation.
    ItemTempMgr::get().sycnFormation(runtime);
    runtime.getruntime();
    GlobalFun::updateMainPartnerIconAndModel();
}

void RecvS2C_PlayerFormationOneChange(const pkt::FormationOneUpdatePacket& msg) {
    // The awaited reply came, whatever it says: the lineup screen redraws from it from here on.
    table().setIsUpdating(false);
    const int position = static_cast<int>(msg.partnerpos);
    const int slot = static_cast<int>(msg.mtype);
    if (!table().applyOneChange(position, slot, msg.uuid)) {
        return;
    }
    SlotRecord record = slotRecord(slot, msg.uuid);
    FormationRuntimeMgr& runtime = FormationRuntimeMgr::get();
    ItemTempMgr::get().sycnFormation(runtime);
    // syncitem recomputes the whole formation.
    runtime.syncitem(position, slot, std::move(record));
    EventManager::sendEvent(evt::FORMATION_ONE_CHANGED{position, slot, msg.uuid});
    EventManager::sendEvent(
        evt::EQUIP_OPERATOR_SUCCESS{std::string(msg.uuid.empty() ? "down" : "up"), position, slot});
}

void RecvS2C_FormationUpDressPacket(const pkt::S2C_FormationUpDressPacket& msg) {
    table().setWornDress(msg.dressid);
    dress::wornChanged(msg.dressid);
    FormationRuntimeMgr::get().getruntime();
    dress::watchWornOutfit();
}

void RecvS2C_FormationAddDressPacket(const pkt::S2C_FormationAddDressPacket& msg) {
    table().addDress(msg.dressid, msg.mtype, msg.endtime);
}

void RecvSC_FormationDressFailure(const pkt::SC_FormationDressFailure& msg) {
    for (const pkt::dressItem& item : msg.dresslist) {
        table().addDress(item.defineid, item.mtype, item.endtime);
    }
    table().setWornDress(msg.usedress);
    dress::wornChanged(msg.usedress, 2);
    EventManager::sendEvent(evt::UPDATE_PRO{std::vector<int>{TopBarField::ICON}});
    EventManager::sendEvent(EVT::UPDATE_MAIN_HERO_MODEL);
    EventManager::sendEvent(EVT::DRESS_UPDATE_CHANGE);
    EventManager::sendEvent(EVT::OPEN_ROLEINFO);
    FormationRuntimeMgr::get().getruntime();
    dress::watchWornOutfit();
}

// A refused swap leaves the order as it was, so the window can put its icons back.
void RecvSC_FormationAskBuzhenRet(const pkt::SC_FormationAskBuzhenRet& msg) {
    const bool accepted = msg.isok != 0;
    engine::log::info("battle-order swap {} <-> {}: isok {}", msg.curpos, msg.targetpos, msg.isok);
    if (accepted) {
        table().swapBuzhen(msg.targetpos, msg.curpos);
    }
    EventManager::sendEvent(evt::BUZHEN_SWAP_ANSWERED{msg.curpos, msg.targetpos, accepted});
}

void RecvSC_GodlevelUp(const pkt::SC_GodlevelUp& msg) {
    table().setGodLevel(msg.defineid, msg.level);
    EventManager::sendEvent(evt::GOD_SPEED_ACK{msg});
    FormationRuntimeMgr::get().getruntime();
}

void RecvSC_ChangeSex(const pkt::SC_ChangeSex& msg) {
    if (msg.errorcode != 0) {
        return;
    }
    // No message carries the new sex, and the login data comes again only at the next login: kept as it
    // was, every outfit face and a second change would go by the sex the player has just left.
    PlayerData& player = PlayerData::get();
    player.job = player.getJob() == 0 ? 1 : 0;
    EventManager::sendEvent(evt::CHANGE_ROLESEX_OK{msg});
}

// Only a level above the one the client knows counts; the role report goes first.
void RecvSC_LevelUp(const pkt::SC_LevelUp& msg) {
    const PlayerData& player = PlayerData::get();
    const std::int64_t level = msg.level;
    if (level <= player.getLevel()) {
        return;
    }
    const std::optional<login::ServerChoice> area = login::chosenServer();
    SdkMgr::submitRoleInfo(2, LoginMgr::get().getUserId(), player.getName(), static_cast<int>(level),
                           area ? static_cast<int>(area->serverid) : 1, area ? area->name : "",
                           std::to_string(login::playerCreateTime().value_or(0)), std::to_string(msg.optime));
    EventManager::sendEvent(evt::PLAYER_LEVEL_UP{level, static_cast<std::int64_t>(msg.optime)});
}

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvS2C_PlayerFormation);
    RegistScriptPacket(RecvS2C_PlayerFormationOneChange);
    // None for the constellation level: the constellation feature owns that reply and writes the store only
    // while its window exists; a second registration would win or lose by module order.
    RegistScriptPacket(RecvS2C_FormationUpDressPacket);
    RegistScriptPacket(RecvS2C_FormationAddDressPacket);
    RegistScriptPacket(RecvSC_FormationDressFailure);
    RegistScriptPacket(RecvSC_FormationAskBuzhenRet);
    RegistScriptPacket(RecvSC_GodlevelUp);
    RegistScriptPacket(RecvSC_ChangeSex);
    RegistScriptPacket(RecvSC_LevelUp);
}

}  // namespace

void SendC2S_FormationOperatePacket(const std::string& operate, std::uint32_t position, std::uint32_t slot,
                                    const std::string& uuid) {
    pkt::C2S_FormationOperatePacket msg;
    msg.operate = operate;
    msg.partnerpos = position;
    msg.mtype = slot;
    msg.uuid = uuid;
    if (GetServerSatate() != NetStateOpen) {
        engine::log::error("lineup change {} of position {} slot {} while not connected: not sent", operate,
                           position, slot);
        return;
    }
    SendGamePacket(msg, awaits<pkt::FormationOneUpdatePacket>);
    // A refused or lost request gets no slot change: the wait's time-out ends the mark, or the lineup screen
    // would skip its redraw on every show.
    const std::uint64_t serial = table().beginUpdate();
    auto wait = TimerData::create();
    wait->elapse = WaitingLayer::kTimeoutSeconds;
    wait->TimerMgrFunc = [serial](int) {
        if (FormationTable::get().getIsUpdating()) {
            engine::log::info("lineup change without its slot change in time; no longer waiting for it");
        }
        FormationTable::get().endUpdate(serial);
    };
    TimerMgr::SetTimer(wait);
}

void SendC2S_GodLevelUpPacket(std::uint32_t defineid) {
    SendGamePacket(pkt::CS_GodLevelUp{defineid}, awaits<pkt::SC_GodlevelUp>);
}

void SendCS_FormationAskBuzhen(std::uint8_t curpos, std::uint8_t targetpos) {
    SendGamePacket(pkt::CS_FormationAskBuzhen{.curpos = curpos, .targetpos = targetpos},
                   awaits<pkt::SC_FormationAskBuzhenRet>);
}

void SendC2S_ForamtionUpSGZPacket(std::uint32_t sgzlevel, std::uint32_t selectpos) {
    SendGamePacket(pkt::C2S_ForamtionUpSGZPacket{.sgzlevel = sgzlevel, .selectpos = selectpos},
                   awaits<pkt::FormationSGZUpdatePacket>);
}

void SendC2S_ChangeRoleSex() {
    SendGamePacket(pkt::CS_ChangeSex{table().uuidAt(1, FormationPosType::partner)},
                   awaits<pkt::SC_ChangeSex>);
}

void onModuleLoad() {
    clearFormationTable();
    registHandlers();
    MainSceneExit::join(MainSceneExit::Step::LineupStore, "FormationTable", clearFormationTable);
}

}  // namespace KnightMsg

HG_REGISTER_MODULE("app/ui/knight/KnightMsg", KnightMsg::onModuleLoad);
