/*
 * Connects the hidden-weapon messages with the client's state and windows. A server message that
 * changes a weapon or a slot is applied to BoxEquip_boxData first and announced as an event last,
 * with the formation runtime brought up to date in between where the handler does so; listeners
 * that read the store thus find the new state. Requests leave the store alone: they send a
 * message, and the handler of the reply makes the change. The list and count functions read the
 * same store afresh on each call. onModuleLoad registers the handlers and installs the callbacks
 * through which the rest of the client gets here.
 */
#include "app/ui/boxEquipment/service/BoxEquip_Service.h"
#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/public/HiddenWeaponPacket.h"
#include "app/scene/GameScene.h"
#include "app/ui/boxEquipment/ui/BaseInfoAnqiMainUI.h"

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
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/LineupServices.h"
#include "app/ui/handbook/Handbook.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include "app/global/helper/Checks.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/boxEquipment/BoxEquipmentWindowIds.h"
#include "app/ui/boxEquipment/ui/BoxEquip_MainLayerUI.h"
#include "app/ui/common/MainCityEntryPorts.h"

#include <algorithm>
#include <array>
#include <optional>

namespace BoxEquip_Service {
namespace {

BoxEquip_boxData& store() {
    return BoxEquip_boxData::getInstance();
}

FormationRuntimeMgr& runtime() {
    return FormationRuntimeMgr::get();
}

// to_string prints the byte as a number: error 3 gives the prefix followed by "3".
std::string errorText(bool success, const char* prefix, std::uint8_t err) {
    return success ? std::string() : prefix + std::to_string(err);
}

void Recv_SC_AQList(const pkt::SC_AQList& msg) {
    engine::log::info("onSC_XBQList");
    if (msg.operate == "updateall") {
        // Records, slots and runtime are all brought up to date before the event goes out; a slot
        // holds only a uuid, so a listener needs the records in place to resolve it.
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
        // Only the first weapon of the message is used. One that is already stored ends the
        // handling: no runtime sync, no event, no record query.
        const pkt::AQItem& item = msg.items.front();
        if (!store().addBoxEquip(item)) {
            return;
        }
        runtime().syncOneAQ(item);
        EventManager::sendEvent(evt::on_new_box_equip{item});
        HandBookData::QueryRecordData(HandBook::aq);
    }
}

// Takes the same steps as "updateone" in the list message, including the early end for a uuid
// already stored.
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

// The message carries a complete record that replaces the stored one. A weapon that is not stored
// is not added here, and no event goes out for it.
void Recv_SC_AQAlter(const pkt::SC_AQAlter& msg) {
    engine::log::info("onSC_XBQAlter {} ({})", msg.item.uuid, msg.reason);
    if (!store().updateBoxEquip(msg.item)) {
        return;
    }
    runtime().syncOneAQ(msg.item);
    EventManager::sendEvent(evt::on_update_box_equip{msg.item});
}

// Only reports the result: the store is untouched on success as on failure, and the event goes out
// in both cases.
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
    // This is a copy, so what apply changes reaches the store only through updateBoxEquip below.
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

// The level in the reply is the new value, not a step: err 0 with level 12 sets the stored level
// to 12. A success for a weapon that is not stored ends without any event; a failure leaves the
// store alone and sends only the strengthen event with its error text.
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
    // Sent second and only on success; it carries the whole updated record, while the event before
    // it has just the uuid and the level.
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
    // Has to be looked up before onFormationUp clears the slot; afterwards the uuid would be found
    // nowhere.
    const std::optional<int> left = takeOff ? store().getPosByUid(msg.uuid) : std::nullopt;
    if (takeOff && !left) {
        engine::log::error("hidden weapon {} taken off, but it stands in no slot", msg.uuid);
        return;
    }
    const int slot = takeOff ? *left : msg.pos;
    // The weapon in the slot is read once before and once after the change. Taking a weapon out of
    // slot 3 arrives as pos 0: slot becomes 3, previous is that weapon, current is empty, and the
    // runtime gets slot 3 with "".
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

HG_REGISTER_MODULE("app/ui/boxEquipment/service/BoxEquip_Service", onModuleLoad);

}  // namespace

std::size_t getAllBoxEquipCount() {
    return store().count();
}

bool isBoxEquipOnBattle(const std::string& uuid) {
    // An empty battle slot also reads as "", so without the first test an empty uuid would count
    // as fighting.
    return !uuid.empty() && store().getUidByPos(BoxEquip_boxData::kBattleSlot) == uuid;
}

// True for slots 1 to 6 only; a weapon in the battle slot or in no slot gives false.
bool isBoxEquipOnEquip(const std::string& uuid) {
    const std::optional<int> slot = store().getPosByUid(uuid);
    return slot && *slot < BoxEquip_boxData::kBattleSlot;
}

std::size_t getCountByBoxDefineid(std::int64_t defineid) {
    std::size_t count = 0;
    for (const auto& [uuid, item] : store().getAllBoxEquip()) {
        count += item.defineid == defineid ? 1 : 0;
    }
    return count;
}

bool isThereAnyBoxEquipCanEquipOn() {
    for (const auto& [uuid, item] : store().getAllBoxEquip()) {
        if (!store().isFormationBoxEquip(uuid)) {
            return true;
        }
    }
    return false;
}

std::vector<pkt::AQItem> createNewBoxDataListForBoxPageList() {
    struct Keyed {
        pkt::AQItem item;
        // The sort keys in falling weight: fighting, protecting, quality, stage, level. They are
        // worked out once per weapon, so the sort compares plain numbers and does not repeat the
        // slot and row lookups.
        std::array<std::int64_t, 5> keys;
    };
    std::vector<Keyed> keyed;
    for (const auto& [uuid, item] : store().getAllBoxEquip()) {
        keyed.push_back({item,
                         {isBoxEquipOnBattle(uuid) ? 1 : 0, isBoxEquipOnEquip(uuid) ? 1 : 0,
                          getBoxEquipQualityByDefineid(item.defineid), item.stage, item.level}});
    }
    // Arrays compare from the first key on, and > puts the larger one first: the fighting weapon
    // {1, 0, ...} comes before a protecting one {0, 1, ...} whatever their qualities. Weapons with
    // equal keys keep the map's uuid order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.keys > b.keys; });
    std::vector<pkt::AQItem> list;
    for (Keyed& entry : keyed) {
        list.push_back(std::move(entry.item));
    }
    return list;
}

// Pieces that can be composed now come first and the others after them; within each group the
// order of the stacks is kept.
std::vector<std::int64_t> createNewBoxPieceListForBoxPageList() {
    std::vector<std::int64_t> ready;
    std::vector<std::int64_t> short_;
    for (const auto& [id, stack] : InventoryData::get().stacks(ItemShowType::aq)) {
        (isBoxPieceCanCompose(id) ? ready : short_).push_back(id);
    }
    ready.insert(ready.end(), short_.begin(), short_.end());
    return ready;
}

namespace {

// Weapons that stand in no slot, ordered upwards by quality, stage, level and then type, so the
// lowest come first. With developedOnly a weapon must have some progress: level 0 with stage 1
// qualifies, level 0 with stage 0 does not.
std::vector<pkt::AQItem> recyclable(bool developedOnly) {
    std::vector<pkt::AQItem> list;
    for (const auto& [uuid, item] : store().getAllBoxEquip()) {
        if (!store().isFormationBoxEquip(uuid) && (!developedOnly || item.level > 0 || item.stage > 0)) {
            list.push_back(item);
        }
    }
    const auto keys = [](const pkt::AQItem& item) {
        return std::array<std::int64_t, 4>{getBoxEquipQualityByDefineid(item.defineid), item.stage,
                                           item.level, item.defineid};
    };
    std::stable_sort(list.begin(), list.end(),
                     [&](const pkt::AQItem& a, const pkt::AQItem& b) { return keys(a) < keys(b); });
    return list;
}

// Drops the local record and sends the delete event; no request goes to the server from here. A
// uuid that is not stored gives false and no event.
bool removeRecycled(const std::string& uuid) {
    if (!store().removeBoxEquip(uuid)) {
        return false;
    }
    EventManager::sendEvent(EVT::on_delete_box_equip);
    return true;
}

constexpr std::int64_t kBoxEquipFunction = 75;
constexpr std::int64_t kBoxEquipProtectFunction = 76;

// 0 without a row: the typed row reads a cell that is not a number as the default.
std::int64_t boxEquipOpenLevel() {
    return GlobalFun::getOpenLevel(kBoxEquipFunction);
}

}  // namespace

std::vector<pkt::AQItem> getBoxEquipRecoverDataList() {
    return recyclable(false);
}

std::vector<pkt::AQItem> getBoxEquipRebornDataList() {
    return recyclable(true);
}

bool recoverTheBoxEquipByUUID(const std::string& uuid) {
    return removeRecycled(uuid);
}

bool rebornTheBoxEquipByUUID(const std::string& uuid) {
    return removeRecycled(uuid);
}

// This limit and the two below read one shared open level, so a change to that function's level
// moves all three.
std::int64_t getBattleOnLevelLimit() {
    return boxEquipOpenLevel();
}

std::int64_t getLevelUpLevelLimit() {
    return boxEquipOpenLevel();
}

std::int64_t getStageUpLevelLimit() {
    return boxEquipOpenLevel();
}

bool isEquipOnAvailable() {
    return GlobalFun::funcIsOpen(kBoxEquipProtectFunction);
}

bool isLevelUpAvailable() {
    return true;
}

bool isStageUpAvailable() {
    return true;
}

// Checks neither the pieces nor the room left; a caller can take both numbers from the
// pieceCompose callback installed in onModuleLoad.
void requestPieceCompose(std::uint8_t count, std::uint32_t target) {
    SendGamePacket(pkt::CS_AQCompose{.count = count, .target = target}, awaits<pkt::SC_AQComposeRet>);
}

void requestBoxLevelUp(const std::string& uuid, std::uint8_t count) {
    if (uuid.empty()) {
        engine::log::error("requestBoxLevelUp without a uuid");
        return;
    }
    SendGamePacket(pkt::CS_AQUpLevel{.uuid = uuid, .count = count}, awaits<pkt::SC_AQUpLevelRet>);
}

void requestBoxStageUp(const std::string& uuid) {
    if (uuid.empty()) {
        engine::log::error("requestBoxStageUp without a uuid");
        return;
    }
    SendGamePacket(pkt::CS_AQUpStage{uuid}, awaits<pkt::SC_AQUpStageRet>);
}

// In the store the weapon stays where it is until Recv_SC_AQSetPosRet gets a reply without an
// error.
void requestUseBox(const std::string& uuid, std::uint8_t slot) {
    if (uuid.empty()) {
        engine::log::error("requestUseBox without a uuid");
        return;
    }
    pkt::CS_AQSetPos msg;
    msg.uuid = uuid;
    msg.pos = slot;
    // The attribute-change popup after the reply compares against the lineup as it is now.
    LineupServices::get().snapshotAttributes();
    SendGamePacket(msg, awaits<pkt::SC_AQSetPosRet>);
}

// The lambdas installed here capture nothing and read the store or the tables only when called, so
// loading does not depend on a weapon list having arrived.
void onModuleLoad() {
    MainCityEntryPorts::get().boxEquipmentArgs = [](int page) {
        return EventArgs::of(BoxEquip_MainLayerUI::Args{.page = page});
    };
    registHandlers();
    // The window is named by the piece: a weapon opens through the piece that composes it.
    CoreHooks::helper().showHiddenWeaponInfo = [](std::int64_t defineId, bool isPiece) {
        if (isPiece) {
            // A piece opens page 1 under its own id. A weapon opens page 2 under the composeuse.id
            // of its row, and a weapon without a row opens nothing and is logged.
            openWindow(eUI::BaseInfoAnqiMainUI, BaseInfoAnqiMainUI::Args{.piece = defineId, .page = 1});
        } else if (const auto* weapon = BoxEquip_boxData::getOneCfgByDefineID(defineId)) {
            openWindow(eUI::BaseInfoAnqiMainUI,
                       BaseInfoAnqiMainUI::Args{.piece = weapon->composeuse.id, .page = 2});
        } else {
            engine::log::error("showInfo: no hidden weapon {}", defineId);
        }
    };
    CoreHooks::helper().hiddenWeaponFace = [](std::int64_t defineId) {
        return CoreHooks::HiddenWeaponFace{getBoxIconFullPathByDefineid(defineId),
                                           getBoxEquipNameByDefineid(defineId),
                                           getBoxEquipQualityByDefineid(defineId)};
    };
    CommonServices::HiddenWeaponPort& quickCompose = CommonServices::hiddenWeapons();
    quickCompose.pieceCompose = [](std::int64_t piece) {
        CommonServices::PieceCompose made;
        made.target = getBoxPieceComposeTargetDefineid(piece);
        const std::int64_t perItem = getBoxPieceCountNeedForCompose(piece);
        // Whole weapons only: 25 pieces at 10 each make 2. A need of 0 must not reach the
        // division, so it counts as nothing composable.
        made.composable = perItem > 0 ? getBoxPieceCount(piece) / perItem : 0;
        // The count is made signed before the subtraction, so a store above the limit gives a
        // negative number, which max turns into 0, rather than a huge unsigned one.
        made.room =
            std::max<std::int64_t>(0, AQ_BAG_MAX_SIZE - static_cast<std::int64_t>(getAllBoxEquipCount()));
        return made;
    };
    quickCompose.composePieces = [](std::int64_t count, std::int64_t target) {
        requestPieceCompose(static_cast<std::uint8_t>(count), static_cast<std::uint32_t>(target));
    };
    // Hands over the same reset, under the same name, that the data class registers with the pool
    // registry.
    MainSceneExit::keepForReconnect("BoxEquip_boxData", [] { BoxEquip_boxData::getInstance().reset(); });
}

}  // namespace BoxEquip_Service
