#pragma once

// The hidden weapons (their store, the hidden-weapon messages and windows): this header is what the rest of
// the client may use of them.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/AQPacket.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/armature/Armature.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// ---- the hidden weapons' notices: the store of weapons changed, or a development request was answered ----

HG_EVT(on_new_box_equip, 30608);
HG_EVENT(on_new_box_equip, (pkt::AQItem, item));
HG_EVT(on_update_box_equip, 30611);
HG_EVENT(on_update_box_equip, (pkt::AQItem, item));
// `error` is "" on success, else the tip with the error code.
HG_EVT(on_box_piece_compose_ret, 30605);
HG_EVENT(on_box_piece_compose_ret, (bool, success), (std::string, error), (int, count),
         (std::int64_t, target));
HG_EVT(on_box_levelup_ret, 30604);
HG_EVENT(on_box_levelup_ret, (bool, success), (std::string, error), (std::string, uuid),
         (std::int64_t, level));
HG_EVT(on_box_stageup_ret, 30606);
HG_EVENT(on_box_stageup_ret, (bool, success), (std::string, error), (std::string, uuid), (int, stage));
HG_EVT(on_box_equip_or_battle_error, 30603);
HG_EVENT(on_box_equip_or_battle_error, (std::string, error));
// The weapons in the slot before and after a put-on or take-off; an empty slot has none.
HG_EVT(on_box_battle_on, 30602);
HG_EVENT(on_box_battle_on, (int, slot), (std::optional<pkt::AQItem>, previous),
         (std::optional<pkt::AQItem>, current));

// ---- the store: the owned weapons and the seven slots (1 to 6 protect the lineup positions, 7 fights) ----

namespace BoxEquipStore {

inline constexpr int kBattleSlot = 7;

const std::map<std::string, pkt::AQItem>& allWeapons();
std::optional<pkt::AQItem> weaponByUuid(const std::string& uuid);
// Drops a weapon the server took; false, with a logged error, when the uuid is not stored.
bool removeWeapon(const std::string& uuid);
// The slots exist from the first full list on.
bool hasSlots();
// False before the first full list.
bool isSlotFilled(int slot);
std::optional<pkt::AQItem> weaponAt(int slot);
// The uuid in the slot; "" for an empty slot, a slot out of range or before the first full list.
std::string uuidAt(int slot);
// The weapon stands in some slot.
bool isPlaced(const std::string& uuid);

}  // namespace BoxEquipStore

// ---- the lookups and requests others use ----

namespace BoxEquip_Service {

std::size_t getAllBoxEquipCount();
bool isBoxEquipOnBattle(const std::string& uuid);
bool isBoxEquipOnEquip(const std::string& uuid);
// A weapon row's icon path, name and quality colour ("unknow name" and 0 without a row).
std::string getBoxIconFullPathByDefineid(std::int64_t id);
std::string getBoxEquipNameByDefineid(std::int64_t id);
std::int64_t getBoxEquipQualityByDefineid(std::int64_t id);
// The level shown for a hidden weapon: level minus floor(level / 11).
std::int64_t boxEquipLevelToShowLevel(std::int64_t level);
// The weapon row's `armature_name` from the effect folder, playing the movement in a loop; null (logged) for
// a weapon without a row.
engine::Armature::Ptr createBoxEquipArmatureByDefineid(std::int64_t defineid,
                                                       const std::string& movement = "Animation1");
// What the hero info window shows of a weapon: its attributes heaviest first ("name:value"), its stage bonus
// (a fraction) and its active skills (kind and text); empty, with a logged error, for a weapon without rows.
struct InfoSheet {
    std::vector<std::string> attributes;
    double stageBonus = 0;
    std::vector<std::pair<std::int64_t, std::string>> skills;
};
InfoSheet infoSheetOf(const pkt::AQItem& weapon);
// Slot 1 to 7 places the weapon, 0 takes it off; awaits its reply behind the waiting layer.
void requestUseBox(const std::string& uuid, std::uint8_t slot);

}  // namespace BoxEquip_Service

// ---- what the hidden-weapon windows are opened with ----

namespace BoxEquipOpen {

// `BoxEquip_MainLayerUI`: the page to open on.
struct Main {
    int page = 1;
};

// `BoxEquip_EquipmentDevelopeLayerUI`: the weapon and the tab (1 strengthen, 2 advance).
struct Develop {
    std::string uuid;
    int tab = 1;
};

}  // namespace BoxEquipOpen

HG_WINDOW_ARGS(BoxEquip_EquipmentDevelopeLayerUI, BoxEquipOpen::Develop);
