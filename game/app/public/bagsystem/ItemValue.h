#pragma once

// Item value calculators of the item rules module: an item's definition and development levels turned into
// the attributes it gives its wearer and the passive skills it grants. Results are new maps unless said;
// the records passed in are only read (the wing calculator reads missing gem slots and star fields as 0 and
// writes nothing back into the shared record).

#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace itemloader {

using gamedata::AttrMap;

struct ItemValue {
    AttrMap attributes;
    std::vector<std::int64_t> passiveSkills;
};

// Item kinds of GetItemValueAndFactor.
enum class ValueKind : int { equipment = 1, treasure = 2, wing = 3, soulWeapon = 4 };

// What GetItemValueAndFactor reads from an item record beyond the levels passed: the jewel, the first
// star-up entry and the tempering level.
struct ValueRecord {
    // The record's own definition row, which spares the lookup by id (null: looked up).
    const gamedata::EquipmentBaseRow* row = nullptr;
    std::optional<pkt::EquipJewelData> jewel;
    std::optional<pkt::EquipExData> star;
    std::int64_t dclevel = 0;
};
ValueRecord valueRecordOf(const bag::EquipRecord& record);
ValueRecord valueRecordOf(const bag::FabaoRecord& record);
ValueRecord valueRecordOf(const bag::SoulWpRecord& record);

ItemValue GetItemValueAndFactor(std::int64_t defineid, std::int64_t strengthen = 0, std::int64_t refine = 0,
                                std::int64_t forging = 0, std::int64_t spiritBinding = 0,
                                ValueKind kind = ValueKind::equipment, const ValueRecord* record = nullptr);
// The same value added into the caller's containers: `attributes` empty (its storage is reused), the passive
// skills appended. For the lineup recomputation, which values every worn item again each time.
void addItemValueAndFactor(AttrMap& attributes, std::vector<std::int64_t>& passiveSkills,
                           std::int64_t defineid, std::int64_t strengthen, std::int64_t refine,
                           std::int64_t forging, std::int64_t spiritBinding, ValueKind kind,
                           const ValueRecord* record);
// The star-up attribute of an equipment at a star level with the experience toward the next.
AttrMap calSxAttrValue(std::int64_t defineid, std::int64_t star, double exp = 0);
// The jewel attributes of an equipment of that slot and colour.
AttrMap GetEquipJewelAttr(std::string_view pos, std::int64_t color, const pkt::EquipJewelData& jewel);
AttrMap GetEquipJewelAttr(const bag::EquipRecord& record);
// The same, into `result` (cleared first, its storage reused).
void GetEquipJewelAttr(AttrMap& result, std::string_view pos, std::int64_t color,
                       const pkt::EquipJewelData& jewel);
ItemValue GetWingItemValueAndFactor(const bag::WingRecord& record, std::int64_t color);
void CalSoulWpSelfAttr(const bag::SoulWpRecord& record, AttrMap& into);

AttrMap GetItemValueJL(std::int64_t defineid, std::int64_t level);
AttrMap GetItemValueDJ(std::int64_t defineid, std::int64_t level);
AttrMap GetItemValueFL(std::int64_t defineid, std::int64_t level);
AttrMap GetItemValueDC(std::int64_t defineid, std::int64_t level);
AttrMap GetItemHbValueQh(std::int64_t defineid, std::int64_t level);
AttrMap GetItemValueSoulTool(std::int64_t defineid, std::int64_t level);

inline constexpr double SoulToolExpQiangHuaPercent = 0.8;
inline constexpr double SoulToolSoulToolExp2Gold = 1000;
// What a soul tool gives when fed to another.
std::int64_t CalSoulToolGiveExp(std::int64_t level, std::int64_t color, double exp);

// `hunqi_taozhuang`: the property of a soul-tool family (1 to 15); empty for another family.
const AttrMap& soulToolSetProperty(std::int64_t unit);
// Every family with three or more of the given pieces adds its property once.
AttrMap GetItemValueSoulToolTaoZhuang(const std::vector<const bag::SoulToolRecord*>& records);

// The value under the key of the item's `storeitemprice` row; 10000 when the row or value is missing.
double GetItemPrice(std::int64_t itemId, std::string_view key);

}  // namespace itemloader
