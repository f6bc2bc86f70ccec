/*
 * Keeps the owned hidden weapons and the seven slots in one shared store. The records sit in a map
 * by uuid, the slots hold uuids rather than records, and a set of the placed uuids is derived from
 * the slots for membership tests. A full list fills it through refleshSet and then
 * setFormationData; after that, single records are added, replaced or removed, and onFormationUp
 * changes the slots. The BoxEquipStore functions forward to the same instance, so both ways in see
 * the same state.
 */
#include "app/ui/boxEquipment/data/BoxEquip_boxData.h"

#include "app/global/PoolRegistry.h"
#include "engine/base/Log.h"

namespace {

bool validSlot(int slot) {
    return slot >= 1 && slot <= BoxEquip_boxData::kSlotCount;
}

}  // namespace

BoxEquip_boxData& BoxEquip_boxData::getInstance() {
    static BoxEquip_boxData instance;
    return instance;
}

namespace BoxEquipStore {

const std::map<std::string, pkt::AQItem>& allWeapons() {
    return BoxEquip_boxData::getInstance().getAllBoxEquip();
}

std::optional<pkt::AQItem> weaponByUuid(const std::string& uuid) {
    return BoxEquip_boxData::getInstance().getBoxEquipByUUID(uuid);
}

bool removeWeapon(const std::string& uuid) {
    return BoxEquip_boxData::getInstance().removeBoxEquip(uuid);
}

bool hasSlots() {
    return BoxEquip_boxData::getInstance().getFormationdata().has_value();
}

bool isSlotFilled(int slot) {
    return BoxEquip_boxData::getInstance().isFormationOn(slot);
}

std::optional<pkt::AQItem> weaponAt(int slot) {
    return BoxEquip_boxData::getInstance().getOneBoxEquipByPos(slot);
}

std::string uuidAt(int slot) {
    return BoxEquip_boxData::getInstance().getUidByPos(slot);
}

bool isPlaced(const std::string& uuid) {
    return BoxEquip_boxData::getInstance().isFormationBoxEquip(uuid);
}

}  // namespace BoxEquipStore

// Replaces the records only; the slots and the placed set stay as they were until setFormationData
// runs. When a uuid occurs twice in the list, the later record wins.
void BoxEquip_boxData::refleshSet(const std::vector<pkt::AQItem>& items) {
    items_.clear();
    for (const pkt::AQItem& item : items) {
        items_[item.uuid] = item;
    }
}

bool BoxEquip_boxData::addBoxEquip(const pkt::AQItem& item) {
    if (items_.contains(item.uuid)) {
        engine::log::error("匣兵器已经存在: {}", item.uuid);
        return false;
    }
    items_[item.uuid] = item;
    return true;
}

bool BoxEquip_boxData::updateBoxEquip(const pkt::AQItem& item) {
    const auto found = items_.find(item.uuid);
    if (found == items_.end()) {
        engine::log::error("更新一个不存在的匣兵器: {}", item.uuid);
        return false;
    }
    found->second = item;
    return true;
}

bool BoxEquip_boxData::removeBoxEquip(const std::string& uuid) {
    if (items_.erase(uuid) == 0) {
        engine::log::error("移除一个不存在的匣兵器: {}", uuid);
        return false;
    }
    return true;
}

std::optional<pkt::AQItem> BoxEquip_boxData::getBoxEquipByUUID(const std::string& uuid) const {
    const auto found = items_.find(uuid);
    if (found == items_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void BoxEquip_boxData::setFormationData(const std::vector<std::string>& uselist) {
    if (uselist.size() > kSlotCount) {
        engine::log::error("hidden-weapon slot list has {} entries; the ones after slot {} are ignored",
                           uselist.size(), kSlotCount);
    }
    // Starts from empty slots, so a short list clears the rest: three entries go from indexes 0 to
    // 2 into slots 1 to 3, and slots 4 to 7 become "".
    Slots slots;
    for (int slot = 1; slot <= kSlotCount && static_cast<std::size_t>(slot) <= uselist.size(); ++slot) {
        slots[static_cast<std::size_t>(slot)] = uselist[static_cast<std::size_t>(slot) - 1];
    }
    slots_ = slots;
    rebuildPlaced();
}

void BoxEquip_boxData::onFormationUp(int slot, const std::string& uuid) {
    if (slot != 0 && !validSlot(slot)) {
        engine::log::error("hidden-weapon placement into slot {} ignored", slot);
        return;
    }
    // A placement that comes before any full list creates the slots, all empty, and hasSlots is
    // true from then on.
    if (!slots_) {
        slots_ = Slots{};
    }
    if (slot == 0) {
        // Slot 0 is a command, not a place: the uuid is cleared wherever it is found, and nothing
        // changes when it stands nowhere.
        for (std::string& entry : *slots_) {
            if (entry == uuid) {
                entry.clear();
            }
        }
    } else {
        (*slots_)[static_cast<std::size_t>(slot)] = uuid;
    }
    rebuildPlaced();
}

bool BoxEquip_boxData::isFormationOn(int slot) const {
    return slots_ && validSlot(slot) && !(*slots_)[static_cast<std::size_t>(slot)].empty();
}

std::string BoxEquip_boxData::getUidByPos(int slot) const {
    if (!slots_ || !validSlot(slot)) {
        return {};
    }
    return (*slots_)[static_cast<std::size_t>(slot)];
}

std::optional<int> BoxEquip_boxData::getPosByUid(const std::string& uuid) const {
    // An empty uuid would otherwise match the first empty slot.
    if (!slots_ || uuid.empty()) {
        return std::nullopt;
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if ((*slots_)[static_cast<std::size_t>(slot)] == uuid) {
            return slot;
        }
    }
    return std::nullopt;
}

std::optional<pkt::AQItem> BoxEquip_boxData::getOneBoxEquipByPos(int slot) const {
    const std::string uuid = getUidByPos(slot);
    if (uuid.empty()) {
        return std::nullopt;
    }
    // A slot can name a uuid that has no stored record; the result is then empty although
    // isFormationOn is true.
    return getBoxEquipByUUID(uuid);
}

const gamedata::AnqiBaseRow* BoxEquip_boxData::getOneCfgByUUID(const std::string& uuid) const {
    const auto found = items_.find(uuid);
    return found == items_.end() ? nullptr : getOneCfgByDefineID(found->second.defineid);
}

const gamedata::AnqiBaseRow* BoxEquip_boxData::getOneCfgByDefineID(std::int64_t defineid) {
    return gamedata::loader().row<gamedata::AnqiBaseRow>(defineid);
}

const gamedata::AnqiBaseRow* BoxEquip_boxData::getOneCfgByPos(int slot) const {
    const std::string uuid = getUidByPos(slot);
    return uuid.empty() ? nullptr : getOneCfgByUUID(uuid);
}

// True means that nothing stands in the way: the weapon's type is absent from slots 1 to 6, or the
// uuid is not stored. The battle slot is not looked at, so a fighting weapon of the same type does
// not block. A weapon that already protects finds itself and gets false.
bool BoxEquip_boxData::checkHaveSameUpEquip(const std::string& uuid) const {
    const auto found = items_.find(uuid);
    if (found == items_.end()) {
        return true;
    }
    for (int slot = 1; slot < kBattleSlot; ++slot) {
        const std::optional<pkt::AQItem> placed = getOneBoxEquipByPos(slot);
        if (placed && placed->defineid == found->second.defineid) {
            return false;
        }
    }
    return true;
}

bool BoxEquip_boxData::isCanUpByPos(int slot) const {
    if (!validSlot(slot) || !slots_ || isFormationOn(slot)) {
        return false;
    }
    // With one weapon of a type in slot 1 and only a second of that type unplaced, slot 2 gives
    // false, while an empty slot 7 gives true because the battle slot skips the type test.
    for (const auto& [uuid, item] : items_) {
        if (!isFormationBoxEquip(uuid) && (slot == kBattleSlot || checkHaveSameUpEquip(uuid))) {
            return true;
        }
    }
    return false;
}

void BoxEquip_boxData::reset() {
    items_.clear();
    slots_.reset();
    placed_.clear();
}

// Has to run after each change of slots_, and only while slots_ holds a value; both callers see to
// that first.
void BoxEquip_boxData::rebuildPlaced() {
    placed_.clear();
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const std::string& uuid = (*slots_)[static_cast<std::size_t>(slot)];
        if (!uuid.empty()) {
            placed_.insert(uuid);
        }
    }
}

HG_REGISTER_POOL("BoxEquip_boxData", [] { BoxEquip_boxData::getInstance().reset(); });
