#include "app/ui/boxEquipment/service/BoxEquip_Service.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/network/NetInit.h"
#include "app/public/AQPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HiddenWeaponTables.h"
#include "app/public/config/ItemTables.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/boxEquipment/BoxEquipEvents.h"
#include "app/ui/boxEquipment/data/BoxEquip_boxData.h"
#include "app/ui/handbook/HandBookData.h"
#include "app/ui/handbook/NewHandBookData.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/knight/ItemTempMgr.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <optional>

namespace BoxEquip_Service {
namespace {

BoxEquip_boxData& store() {
    return BoxEquip_boxData::getInstance();
}

FormationRuntimeMgr& runtime() {
    return FormationRuntimeMgr::get();
}

std::string errorText(bool success, const char* prefix, std::uint8_t err) {
    return success ? std::string() : prefix + std::to_string(err);
}

void Recv_SC_AQList(const pkt::SC_AQList& msg) {
    engine::log::info("onSC_XBQList");
    if (msg.operate == "updateall") {
        store().refleshSet(msg.items);
        store().setFormationData(msg.uselist);
        runtime().syncAQ(msg);
        EventManager::sendEvent(EVT::on_reflesh_box_equip_list);
        // The collection record counts every weapon ever owned: the server's copy is asked for again.
        HandBookData::QueryRecordData(HandBook::aq);
    } else if (msg.operate == "updateone") {
        if (msg.items.empty()) {
            engine::log::error("SC_AQList updateone without a weapon");
            return;
        }
        const pkt::AQItem& item = msg.items.front();
        if (!store().addBoxEquip(item)) {
            return;
        }
        runtime().syncOneAQ(item);
        EventManager::sendEvent(evt::on_new_box_equip{item});
        HandBookData::QueryRecordData(HandBook::aq);
    }
}

void Recv_SC_AQInsert(const pkt::SC_AQInsert& msg) {
    engine::log::info("onSC_XBQInsert {}", msg.item.uuid);
    if (!store().addBoxEquip(msg.item)) {
        return;
    }
    runtime().syncOneAQ(msg.item);
    EventManager::sendEvent(evt::on_new_box_equip{msg.item});
    HandBookData::QueryRecordData(HandBook::aq);
}

void Recv_SC_AQDelete(const pkt::SC_AQDelete& msg) {
    engine::log::info("onSC_XBQDelete {}", msg.uuid);
    if (store().removeBoxEquip(msg.uuid)) {
        EventManager::sendEvent(EVT::on_delete_box_equip);
    }
}

void Recv_SC_AQAlter(const pkt::SC_AQAlter& msg) {
    engine::log::info("onSC_XBQAlter {} ({})", msg.item.uuid, msg.reason);
    if (!store().updateBoxEquip(msg.item)) {
        return;
    }
    runtime().syncOneAQ(msg.item);
    EventManager::sendEvent(evt::on_update_box_equip{msg.item});
}

void Recv_SC_AQComposeRet(const pkt::SC_AQComposeRet& msg) {
    engine::log::info("onSC_XBQComposeRet err {}", msg.err);
    const bool success = msg.err == 0;
    // The composed weapon comes as its own new-weapon message.
    EventManager::sendEvent(evt::on_box_piece_compose_ret{
        success, errorText(success, "匣兵器合成失败, 错误码：", msg.err), msg.count, msg.target});
}

// A successful strengthen or advance: the stored record takes the new value; a placed weapon recomputes
// the formation. Null when the uuid is not stored.
template <class Apply>
std::optional<pkt::AQItem> developed(const std::string& uuid, Apply apply) {
    std::optional<pkt::AQItem> item = store().getBoxEquipByUUID(uuid);
    if (!item) {
        engine::log::error("hidden-weapon reply for {}, which is not stored", uuid);
        return std::nullopt;
    }
    apply(*item);
    store().updateBoxEquip(*item);
    runtime().syncOneAQ(*item);
    if (const std::optional<int> slot = store().getPosByUid(uuid)) {
        runtime().syncAqFormation(*slot, uuid);
    }
    return item;
}

void Recv_SC_AQUpLevelRet(const pkt::SC_AQUpLevelRet& msg) {
    engine::log::info("onSC_XBQUpLevelRet err {}", msg.err);
    const bool success = msg.err == 0;
    std::optional<pkt::AQItem> item;
    if (success) {
        item = developed(msg.uuid, [&](pkt::AQItem& record) { record.level = msg.level; });
        if (!item) {
            return;
        }
    }
    EventManager::sendEvent(evt::on_box_levelup_ret{
        success, errorText(success, "匣兵器强化失败，错误码：", msg.err), msg.uuid, msg.level});
    if (item) {
        EventManager::sendEvent(evt::on_update_box_equip{*item});
    }
}

void Recv_SC_AQUpStageRet(const pkt::SC_AQUpStageRet& msg) {
    engine::log::info("onSC_XBQUpStageRet err {}", msg.err);
    const bool success = msg.err == 0;
    std::optional<pkt::AQItem> item;
    if (success) {
        item = developed(msg.uuid, [&](pkt::AQItem& record) { record.stage = msg.stage; });
        if (!item) {
            return;
        }
    }
    EventManager::sendEvent(evt::on_box_stageup_ret{
        success, errorText(success, "匣兵器升阶失败，错误码：", msg.err), msg.uuid, msg.stage});
    if (item) {
        EventManager::sendEvent(evt::on_update_box_equip{*item});
    }
}

void Recv_SC_AQSetPosRet(const pkt::SC_AQSetPosRet& msg) {
    engine::log::info("onSC_XBQSetPosRet err {} slot {}", msg.err, msg.pos);
    if (msg.err != 0) {
        const std::string text = "匣兵器使用出错，错误码：" + std::to_string(msg.err);
        engine::log::error("{}", text);
        EventManager::sendEvent(evt::on_box_equip_or_battle_error{text});
        return;
    }
    // A take-off (slot 0) is reported for the slot the weapon leaves.
    const bool takeOff = msg.pos == 0;
    const std::optional<int> left = takeOff ? store().getPosByUid(msg.uuid) : std::nullopt;
    if (takeOff && !left) {
        engine::log::error("hidden weapon {} taken off, but it stands in no slot", msg.uuid);
        return;
    }
    const int slot = takeOff ? *left : msg.pos;
    const std::optional<pkt::AQItem> previous = store().getOneBoxEquipByPos(slot);
    store().onFormationUp(msg.pos, msg.uuid);
    const std::optional<pkt::AQItem> current = store().getOneBoxEquipByPos(slot);
    runtime().syncAqFormation(slot, store().getUidByPos(slot));
    EventManager::sendEvent(evt::on_box_battle_on{slot, previous, current});
    EventManager::sendEvent(EVT::UPDATE_BUZHEN_ANQI);
}

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(Recv_SC_AQList);
    RegistScriptPacket(Recv_SC_AQInsert);
    RegistScriptPacket(Recv_SC_AQDelete);
    RegistScriptPacket(Recv_SC_AQAlter);
    RegistScriptPacket(Recv_SC_AQComposeRet);
    RegistScriptPacket(Recv_SC_AQUpLevelRet);
    RegistScriptPacket(Recv_SC_AQUpStageRet);
    RegistScriptPacket(Recv_SC_AQSetPosRet);
}

[[maybe_unused]] const bool kRegistered = [] {
    ModuleRegistry::add("app/ui/boxEquipment/service/BoxEquip_Service", onModuleLoad);
    return true;
}();

}  // namespace

std::size_t getAllBoxEquipCount() {
    return store().count();
}

bool isBoxEquipOnBattle(const std::string& uuid) {
    return !uuid.empty() && store().getUidByPos(BoxEquip_boxData::kBattleSlot) == uuid;
}

bool isBoxEquipOnEquip(const std::string& uuid) {
    const std::optional<int> slot = store().getPosByUid(uuid);
    return slot && *slot < BoxEquip_boxData::kBattleSlot;
}

void requestPieceCompose(std::uint8_t count, std::uint32_t target) {
    pkt::CS_AQCompose msg;
    msg.count = count;
    msg.target = target;
    SendGamePacket(msg, awaits<pkt::SC_AQComposeRet>);
}

void requestBoxLevelUp(const std::string& uuid, std::uint8_t count) {
    pkt::CS_AQUpLevel msg;
    msg.uuid = uuid;
    msg.count = count;
    SendGamePacket(msg, awaits<pkt::SC_AQUpLevelRet>);
}

void requestBoxStageUp(const std::string& uuid) {
    pkt::CS_AQUpStage msg;
    msg.uuid = uuid;
    SendGamePacket(msg, awaits<pkt::SC_AQUpStageRet>);
}

void requestUseBox(const std::string& uuid, std::uint8_t slot) {
    pkt::CS_AQSetPos msg;
    msg.uuid = uuid;
    msg.pos = slot;
    // The attribute-change popup after the reply compares against the lineup as it is now.
    ItemTempMgr::get().sycnFormation(FormationRuntimeMgr::get());
    SendGamePacket(msg, awaits<pkt::SC_AQSetPosRet>);
}

void onModuleLoad() {
    registHandlers();
    MainSceneExit::keepForReconnect("BoxEquip_boxData", [] { BoxEquip_boxData::getInstance().reset(); });
}

}  // namespace BoxEquip_Service

namespace BoxEquip_Service {

std::string getBoxIconFullPathByDefineid(std::int64_t id) {
    const auto* row = gamedata::loader().row<gamedata::AnqiBaseRow>(id);
    if (row != nullptr) {
        for (const char* suffix : {".png", ".pvr.ccz"}) {
            const std::string path = "icon/anqiitem/" + row->icon + suffix;
            if (engine::FileUtils::get().isFileExist(path)) {
                return path;
            }
        }
    }
    engine::log::error("do not find icon for defineid:{}", id);
    return "";
}
std::string getBoxEquipNameByDefineid(std::int64_t id) {
    const auto* row = gamedata::loader().row<gamedata::AnqiBaseRow>(id);
    return row != nullptr ? row->name : "unknow name";
}
std::int64_t getBoxEquipQualityByDefineid(std::int64_t id) {
    const auto* row = gamedata::loader().row<gamedata::AnqiBaseRow>(id);
    return row != nullptr ? row->quality_color : 0;
}

std::int64_t boxEquipLevelToShowLevel(std::int64_t level) {
    return level - level / 11;
}

engine::Armature::Ptr createBoxEquipArmatureByDefineid(std::int64_t defineid, const std::string& movement) {
    const auto* row =
        gamedata::loader().requireRow<gamedata::AnqiBaseRow>(defineid, "hidden-weapon animation");
    if (row == nullptr) {
        return nullptr;
    }
    const std::string path = GlobalFun::effectFilePath(row->armature_name);
    const std::string fullPath = engine::FileUtils::get().fullPathForFilename(path);
    engine::ArmatureDataManager::get().addArmatureFileInfo(fullPath.empty() ? path : fullPath);
    engine::Armature::Ptr armature = engine::Armature::create(row->armature_name);
    armature->getAnimation().play(movement, -1, 1);
    return armature;
}

std::int64_t getBoxPieceComposeTargetDefineid(std::int64_t piece) {
    const auto* row = gamedata::loader().row<gamedata::CommodityRow>(piece);
    return row != nullptr ? row->sp_target : 0;
}

std::int64_t getBoxPieceCount(std::int64_t piece) {
    const std::optional<std::int64_t> showType = GlobalFun::getShowTypeWithCommodity(piece);
    return showType ? InventoryData::get().GetItemCount(*showType, piece) : 0;
}

std::int64_t getBoxPieceCountNeedForCompose(std::int64_t piece) {
    const auto* weapon =
        gamedata::loader().row<gamedata::AnqiBaseRow>(getBoxPieceComposeTargetDefineid(piece));
    return weapon != nullptr ? weapon->composeuse.num : 0;
}

}  // namespace BoxEquip_Service
