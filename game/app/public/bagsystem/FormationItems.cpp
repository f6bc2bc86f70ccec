// The formation runtime's steps that come from what a battle hero carries: equipment, treasures, wing, soul
// weapon and soul tools, the equipment and soul-tool sets, the strengthen masters, and the three roles of
// hidden weapons (blessing, the fighting unit and the collection sets).

#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/FormationSum.h"
#include "app/public/bagsystem/HeroPower.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/bagsystem/RolePower.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/HiddenWeaponTables.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

namespace {

using gamedata::addAttributes;
using gamedata::Attr;
using gamedata::loader;

// Compared by exact match with the row's `typeid` string, so a change to either text makes every
// set fail isEquipmentSet and calcEquipTZ add nothing.
constexpr std::string_view kSetType = "taozhuang";

// Keeps a running minimum in place. The caller has to start `lowest` above any real level, because
// a starting 0 could never rise to the weakest piece's level.
void lowerTo(std::int64_t& lowest, std::int64_t value) {
    lowest = std::min(lowest, value);
}

void append(std::vector<std::int64_t>& into, const std::vector<std::int64_t>& more) {
    into.insert(into.end(), more.begin(), more.end());
}

// A set row counts only when its `typeid` is "taozhuang".
bool isEquipmentSet(std::int64_t setId) {
    const gamedata::Json* raw = loader().getConfigByID(gamedata::TaozhuangRow::kTable, setId);
    if (raw == nullptr || !raw->is_object()) {
        return false;
    }
    const auto type = raw->find("typeid");
    return type != raw->end() && type->is_string() && type->get<std::string>() == kSetType;
}

// The five (or six) numbers of a hidden weapon's attributes, with the level and stage rows.
struct HiddenWeaponRows {
    const gamedata::AnqiBaseRow* base = nullptr;
    const gamedata::AnqiLvupRow* level = nullptr;
    const gamedata::AnqiUpstageRow* stage = nullptr;
};

// Level and stage rows share one numbering scheme in two tables: the base row's `uppath` plus the
// level or stage. With uppath 1000, level 5 and stage 2, it looks up level row 1005 and stage row
// 1002. Level 0 and stage 0 mean no bonus row and skip the lookup.
HiddenWeaponRows hiddenWeaponRows(const pkt::AQItem& weapon) {
    HiddenWeaponRows rows;
    rows.base = loader().requireRow<gamedata::AnqiBaseRow>(weapon.defineid, "hidden weapon");
    if (rows.base == nullptr) {
        return rows;
    }
    if (weapon.level > 0) {
        rows.level = loader().row<gamedata::AnqiLvupRow>(rows.base->uppath + weapon.level);
    }
    if (weapon.stage > 0) {
        rows.stage = loader().row<gamedata::AnqiUpstageRow>(rows.base->uppath + weapon.stage);
    }
    return rows;
}

// A position the list does not have reads as 0, so a short row adds nothing.
double entry(const std::vector<double>& list, std::size_t position) {
    return gamedata::entryOr(list, position, 0.0);
}

// The five figures (attack, life, defence, magic defence, damage) of a hidden weapon: its base values with
// the totals of its level and of its stage (which gives the first four).
std::array<double, 5> hiddenWeaponValues(const HiddenWeaponRows& rows) {
    std::array<double, 5> values{};
    const std::vector<double>& base = rows.base->basevalue;
    // The copy is capped at both sizes: a short row leaves the remaining figures at 0, and numbers
    // after the fifth stay out because calcAQ reads one of them as a ratio.
    std::copy_n(base.begin(), std::min<std::size_t>(values.size(), base.size()), values.begin());
    if (rows.level != nullptr) {
        for (std::size_t i = 0; i < values.size() && i < rows.level->upvalue_total.size(); ++i) {
            values[i] += rows.level->upvalue_total[i];
        }
    }
    if (rows.stage != nullptr) {
        // Stops at four because calcAQ reads position 5 of this same list as a ratio, which must
        // not be added to the damage figure.
        for (std::size_t i = 0; i < 4 && i < rows.stage->upvalue_total.size(); ++i) {
            values[i] += rows.stage->upvalue_total[i];
        }
    }
    return values;
}

}  // namespace

// Values each worn slot into result_ and adds it to the running sum, while collecting what later
// steps need: the weakest levels for calcEquipQHDS and the pieces per set for calcEquipTZ, which
// must therefore run afterwards. `lowest` must come in with high starting values and `sets` empty
// or sorted by id. The passive list is only added to here, so it has to be cleared before a
// recomputation or skills pile up.
void FormationRuntimeMgr::calcItems(AttrSum& result, int position, LowestLevels& lowest, SetCounts& sets) {
    const auto p = static_cast<std::size_t>(position);
    FormationPosition& place = data_[p];
    auto& slotResults = result_[p];
    auto& passives = pskill_[p];
    // A slot's value is rewritten in the map it had: every recomputation values every worn piece again.
    const auto valueInto = [&](int slot, std::int64_t defineid, std::int64_t strengthen, std::int64_t refine,
                               std::int64_t forging, std::int64_t spiritBinding, itemloader::ValueKind kind,
                               const itemloader::ValueRecord& view) -> const AttrMap& {
        // Clearing first matters because the map still holds the previous computation's values,
        // which would otherwise mix with the new ones.
        AttrMap& values = slotResults[slot];
        values.clear();
        itemloader::addItemValueAndFactor(values, passives, defineid, strengthen, refine, forging,
                                          spiritBinding, kind, &view);
        return values;
    };
    for (int slot = FormationPosType::weapon; slot <= FormationPosType::gridle; ++slot) {
        const bag::EquipPtr& piece =
            place.equipment[static_cast<std::size_t>(slot - FormationPosType::weapon)];
        if (!piece) {
            // A piece taken off leaves no value behind: the slot's results are what it wears now.
            slotResults.erase(slot);
            // One empty slot drops all three equipment minimums to 0, and lowerTo keeps them there
            // for the remaining slots. Levels 40, 35 and 50 with a fourth slot empty give 0, not
            // 35.
            lowest.equipStrengthen = lowest.equipRefine = lowest.equipJewel = 0;
            continue;
        }
        const pkt::InventoryEquipment& data = piece->data;
        const itemloader::ValueRecord view = itemloader::valueRecordOf(*piece);
        const AttrMap& values = valueInto(slot, data.defineid, data.level, data.jllevel, data.djlevel, 0,
                                          itemloader::ValueKind::equipment, view);
        if (piece->row != nullptr && piece->row->taozhuangid > 0) {
            const std::int64_t setId = piece->row->taozhuangid;
            // `sets` is a vector kept sorted by set id, so the search finds either the entry or
            // the place where inserting it preserves the order. A plain push_back would break
            // later searches and split one set's count over two entries.
            auto at = std::lower_bound(sets.begin(), sets.end(), setId,
                                       [](const auto& entry, std::int64_t id) { return entry.first < id; });
            if (at == sets.end() || at->first != setId) {
                at = sets.insert(at, {setId, SetCount{}});
            }
            SetCount& set = at->second;
            // The count before the increment is the next free index, so slots[0..count) always
            // lists the pieces found so far, in slot order. calcEquipTZ copies exactly that range.
            set.slots[static_cast<std::size_t>(set.count)] = slot;
            ++set.count;
        }
        lowerTo(lowest.equipStrengthen, data.level);
        lowerTo(lowest.equipRefine, data.jllevel);
        lowerTo(lowest.equipJewel, data.jewel.upgradelevel);
        addAttributes(result, values);
    }
    for (int slot = FormationPosType::atkfabao; slot <= FormationPosType::deffabao; ++slot) {
        const bag::FabaoPtr& piece =
            place.treasures[static_cast<std::size_t>(slot - FormationPosType::atkfabao)];
        if (!piece) {
            slotResults.erase(slot);
            // Treasures follow the same rule as equipment: an empty slot brings all their minimums
            // to 0.
            lowest.treasureStrengthen = lowest.treasureRefine = lowest.treasureSpirit = 0;
            continue;
        }
        const pkt::InventoryFabao& data = piece->data;
        const itemloader::ValueRecord view = itemloader::valueRecordOf(*piece);
        const AttrMap& values = valueInto(slot, data.defineid, data.level, data.jllevel, 0, data.fllevel,
                                          itemloader::ValueKind::treasure, view);
        lowerTo(lowest.treasureStrengthen, data.level);
        lowerTo(lowest.treasureRefine, data.jllevel);
        lowerTo(lowest.treasureSpirit, data.fllevel);
        addAttributes(result, values);
    }
    if (!place.wing) {
        slotResults.erase(FormationPosType::wing);
    } else {
        itemloader::ItemValue value =
            itemloader::GetWingItemValueAndFactor(*place.wing, bag::colorOf(*place.wing));
        // The wing comes back as one value holding both attributes and passive skills. The skills
        // are copied out here, and the attributes are then moved into the slot's results, so the
        // sum has to read them from the slot and not from `value`.
        append(passives, value.passiveSkills);
        slotResults[FormationPosType::wing] = std::move(value.attributes);
        addAttributes(result, slotResults[FormationPosType::wing]);
        // This is the wing's id, not an amount, so it is assigned instead of added.
        result[Attr::wing] = static_cast<double>(place.wing->data.defineid);
    }
    if (!place.soulwp) {
        slotResults.erase(FormationPosType::soulwp);
    } else {
        const pkt::InventorySoulWp& data = place.soulwp->data;
        const itemloader::ValueRecord view = itemloader::valueRecordOf(*place.soulwp);
        addAttributes(result, valueInto(FormationPosType::soulwp, data.defineid, data.qhlevel, data.jjlevel,
                                        0, 0, itemloader::ValueKind::soulWeapon, view));
        AttrMap washes;
        // The soul weapon's own attributes go into the sum but not into its slot entry, which
        // holds only what valueInto computed.
        itemloader::CalSoulWpSelfAttr(*place.soulwp, washes);
        addAttributes(result, washes);
    }
    for (int slot = FormationPosType::soultool1; slot <= FormationPosType::soultool9; ++slot) {
        if (place.soultools[static_cast<std::size_t>(slot - FormationPosType::soultool1)]) {
            // calcSoulToolAttr also writes the slot's entry in result_, so only the empty case
            // needs handling here.
            addAttributes(result, calcSoulToolAttr(position, slot));
        } else {
            slotResults.erase(slot);
        }
    }
}

// Computes one soul tool as base value, plus growth per level times its level, plus its extra
// attributes, and stores a copy in result_ before returning it. A base of 100 with 5 per level at
// level 10 and an extra 20 gives 170. A bad position or slot returns an empty map and stores
// nothing.
AttrMap FormationRuntimeMgr::calcSoulToolAttr(int position, int slot) {
    if (position < 1 || position > kBattlePositions || !IsSoulTool(slot)) {
        return {};
    }
    const bag::SoulToolPtr& tool =
        data_[static_cast<std::size_t>(position)]
            .soultools[static_cast<std::size_t>(slot - FormationPosType::soultool1)];
    AttrMap values;
    if (tool && tool->row != nullptr) {
        values = tool->row->basevalue;
        for (const auto& [key, perLevel] : tool->row->levelup) {
            // The index operator creates a missing key at 0, so an attribute that appears only in
            // the growth or extra lists still counts.
            values[key] += perLevel * static_cast<double>(tool->data.qhlevel);
        }
        for (const pkt::SoulToolextraAttr& extra : tool->data.extraAttr) {
            values[extra.attrname] += extra.attrvalue;
        }
    }
    // Runs even when there is no tool or no row, so the slot then holds an empty map and not the
    // earlier tool's values.
    result_[static_cast<std::size_t>(position)][slot] = values;
    return values;
}

// Adds the set bonuses earned by the counts from calcItems and rebuilds taozhuang_ for this
// position. A set is listed as active only if its count reaches a tier, its type matches and its
// row exists.
void FormationRuntimeMgr::calcEquipTZ(AttrSum& result, const SetCounts& sets, int position) {
    // The sets still active keep their entries (and storage); the others go after the walk.
    auto& active = taozhuang_[static_cast<std::size_t>(position)];
    // A member buffer emptied on each call, so its storage is reused between positions.
    std::vector<std::int64_t>& activeIds = temp_.activeSetIds;
    activeIds.clear();
    // Remembers each set id's answer in temp_, negative ones included, so the raw JSON is read
    // once per id for as long as that list is kept.
    const auto equipmentSet = [this](std::int64_t setId) {
        for (const auto& [known, isSet] : temp_.equipmentSets) {
            if (known == setId) {
                return isSet;
            }
        }
        const bool isSet = isEquipmentSet(setId);
        temp_.equipmentSets.emplace_back(setId, isSet);
        return isSet;
    };
    for (const auto& [setId, counted] : sets) {
        const std::int64_t tiers = heropower::setTiers(counted.count);
        // The tier test comes first because it is cheap and spares the type lookup for sets with
        // too few pieces.
        if (tiers == 0 || !equipmentSet(setId)) {
            continue;
        }
        const auto* row = loader().requireRow<gamedata::TaozhuangRow>(setId, "equipment sets");
        if (row == nullptr) {
            continue;
        }
        ActiveSet& entry = active[setId];
        entry.count = tiers;
        // Replaces the old list of slots. Only the first `count` entries are filled, so the rest
        // of the array must not be copied.
        entry.table.assign(counted.slots.begin(), counted.slots.begin() + counted.count);
        activeIds.push_back(setId);
        for (std::int64_t tier = 1;
             tier <= tiers && tier <= static_cast<std::int64_t>(row->taozhuangvalue.size()); ++tier) {
            addAttributes(result, row->taozhuangvalue[static_cast<std::size_t>(tier - 1)]);
        }
    }
    std::erase_if(active, [&activeIds](const auto& entry) {
        return std::find(activeIds.begin(), activeIds.end(), entry.first) == activeIds.end();
    });
}

// The nine soul tools form three fixed groups: indexes 0 to 2, 3 to 5 and 6 to 8. A group gives
// its bonus only when all three tools are present and share one unit. Units 4, 4, 4 qualify; 4, 4,
// 5 do not, even if another group holds a further 4.
void FormationRuntimeMgr::calcSoulToolTZ(AttrSum& result, int position) const {
    if (position < 1 || position > kBattlePositions) {
        return;
    }
    const auto& tools = data_[static_cast<std::size_t>(position)].soultools;
    for (std::size_t group = 0; group < 3; ++group) {
        std::set<std::int64_t> units;
        bool full = true;
        for (std::size_t i = 0; i < 3; ++i) {
            const bag::SoulToolPtr& tool = tools[group * 3 + i];
            if (!tool || tool->row == nullptr) {
                full = false;
                break;
            }
            units.insert(tool->row->unit);
        }
        // `full` must be checked as well, since a group cut short by a missing tool can also have
        // exactly one unit in the set.
        if (full && units.size() == 1) {
            addAttributes(result, itemloader::soulToolSetProperty(*units.begin()));
        }
    }
}

AttrMap FormationRuntimeMgr::calcSoulToolTzAtti(AttrMap into, int position) const {
    // The window shows what the calculation applies: sets by group of three, not pieces across groups.
    AttrSum sum(into);
    calcSoulToolTZ(sum, position);
    sum.writeTo(into);
    return into;
}

// Adds the strengthen master bonuses. Each is chosen by the weakest level over its whole category,
// so raising only the best piece changes nothing here. It needs the minimums calcItems produced.
void FormationRuntimeMgr::calcEquipQHDS(AttrSum& result, const LowestLevels& lowest) {
    // Reads a percentage from the promotion and then sets it to 0, so it is spent here and a later
    // reader of the promotion does not apply it again. The value must be read before it is zeroed.
    const auto takeScale = [this](Attr key) {
        const double value = temp_.promotion.get(key);
        if (const auto found = temp_.promotion.find(key); found != temp_.promotion.end()) {
            found.slot()->amount = 0;
        }
        return value;
    };
    const auto master = [this](std::string_view category, std::int64_t level) {
        // The key holds a view of the category name, not a copy, so the name has to outlive
        // temp_.masters.
        const std::pair<std::string_view, std::int64_t> key{category, level};
        for (const auto& [known, row] : temp_.masters) {
            // The level first: most entries differ there, and it spares comparing the names.
            if (known.second == level && known.first == category) {
                return row;
            }
        }
        const bag::QianghuadashiRow* row = itemloader::GetQHDSConf(category, level);
        // A null row is remembered too, so a level without a master is not looked up again.
        temp_.masters.emplace_back(key, row);
        return row;
    };
    const double strengthenScale = takeScale(Attr::eqgmaddper);
    const double refineScale = takeScale(Attr::eqjladdper);
    const auto addMaster = [&](std::string_view category, std::int64_t level, double scale) {
        const bag::QianghuadashiRow* row = master(category, level);
        if (row == nullptr) {
            return;
        }
        for (const auto& [key, value] : row->qianghuadashivalue.slots()) {
            // Anger is added as a flat amount; every other attribute grows with the scale. At a
            // scale of 0.1, 200 attack becomes 220 while 50 anger stays 50.
            result[key] += key == Attr::anger ? value : value * (1 + scale);
        }
    };
    addMaster(itemloader::kMasterEquipStrengthen, lowest.equipStrengthen, strengthenScale);
    addMaster(itemloader::kMasterEquipRefine, lowest.equipRefine, refineScale);
    addMaster(itemloader::kMasterEquipTemper, lowest.equipJewel, 0);
    addMaster(itemloader::kMasterTreasureStrengthen, lowest.treasureStrengthen, 0);
    addMaster(itemloader::kMasterTreasureRefine, lowest.treasureRefine, 0);
}

// The blessing: the weapon at this position lends its hero a share of its first four figures. The
// share is kept in aqAdd_ and also added to the sum. Positions past kHiddenWeaponPosition lend
// nothing.
void FormationRuntimeMgr::calcAQ(AttrSum& result, int position) {
    if (position > kHiddenWeaponPosition) {
        return;
    }
    AttrMap& lent = aqAdd_[static_cast<std::size_t>(position)];
    // Cleared before the weapon is looked up, so a weapon taken off leaves no old blessing behind.
    lent.clear();
    const pkt::AQItem* weapon = hiddenWeaponAt(position);
    if (weapon == nullptr) {
        return;
    }
    const HiddenWeaponRows rows = hiddenWeaponRows(*weapon);
    if (rows.base == nullptr) {
        return;
    }
    std::array<double, 5> values = hiddenWeaponValues(rows);
    const double baseRatio = entry(rows.base->basevalue, 6);
    const double stageRatio = rows.stage != nullptr ? entry(rows.stage->upvalue_total, 5) : 0.0;
    // The three ratios are added together, not multiplied. A base of 0.2, a stage of 0.05 and a
    // promotion of 0.05 make 0.3, so 1000 attack lends 300.
    const double ratio = baseRatio + stageRatio + temp_.promotion.get(Attr::aqaddper);
    if (const auto found = temp_.promotion.find(Attr::aqaddper); found != temp_.promotion.end()) {
        // The promotion's share is used up in the ratio above, so it is zeroed to keep it from
        // counting a second time.
        found.slot()->amount = 0;
    }
    for (double& value : values) {
        value *= ratio;
    }
    lent[Attr::atk] = values[0];
    lent[Attr::maxhp] = values[1];
    lent[Attr::def] = values[2];
    lent[Attr::mdef] = values[3];
    addAttributes(result, lent);
}

// Builds the hidden weapon that fights as a unit of its own, at kHiddenWeaponPosition. Unlike the
// blessing in calcAQ it uses the full figures with no ratio, and it includes the fifth one,
// damage.
void FormationRuntimeMgr::calcPos7(std::int64_t mode) {
    const auto unitPosition = static_cast<std::size_t>(kHiddenWeaponPosition);
    AttrMap& unit = result_[unitPosition][FormationPosType::partner];
    unit.clear();
    // These keys exist with value 0 even when no weapon is set or its row is missing, because both
    // cases return early below.
    for (const Attr key : {Attr::atk, Attr::damadd, Attr::def, Attr::maxhp, Attr::mdef, Attr::tmlevel,
                           Attr::updressid, Attr::zdl}) {
        unit[key] = 0;
    }
    skill_[unitPosition].clear();
    pskill_[unitPosition].clear();
    const pkt::AQItem* weapon = hiddenWeaponAt(kHiddenWeaponPosition);
    if (weapon == nullptr) {
        return;
    }
    const HiddenWeaponRows rows = hiddenWeaponRows(*weapon);
    if (rows.base == nullptr) {
        return;
    }
    const std::array<double, 5> values = hiddenWeaponValues(rows);
    unit[Attr::atk] += values[0];
    unit[Attr::maxhp] += values[1];
    unit[Attr::def] += values[2];
    unit[Attr::mdef] += values[3];
    unit[Attr::damadd] += values[4];
    unit[Attr::defineid] = weapon->defineid;
    unit[Attr::level] = weapon->level;
    unit[Attr::stage] = weapon->stage;
    // The stage picks the cast parameter: stage 0 reads position 1, stage 3 reads position 4, and
    // a position the list lacks gives 0.
    unit[Attr::castparam1] = entry(rows.base->castparam1, static_cast<std::size_t>(weapon->stage) + 1);
    // A mode outside these three yields 0, which means the attack is left unscaled, not wiped out.
    const double modeFactor = mode == DressBattleAddType::pvm1   ? 1
                              : mode == DressBattleAddType::pvm2 ? 2.5
                              : mode == DressBattleAddType::pvm3 ? 0.01
                                                                 : 0;
    if (modeFactor > 0) {
        const bag::HeroRecord* mainHero = heroAt(1);
        const double breakthrough = mainHero != nullptr ? mainHero->data.tplevel : 0;
        // Attack grows with the breakthrough level of the hero at position 1. At level 4 in pvm2
        // the factor is 5 * 2.5 = 12.5, so 100 attack becomes 1250. With no hero there the level
        // counts as 0 and only the mode factor applies.
        unit[Attr::atk] *= (breakthrough + 1) * modeFactor;
    }
    // Has to follow the scaling, since the power is worked out from the final attack.
    unit[Attr::zdl] = heropower::hiddenWeaponPower(unit[Attr::atk], unit[Attr::damadd]);
    const auto& list = rows.base->skilllist;
    // The first skill is fixed and the second depends on the stage: stage 0 takes position 2,
    // stage 3 takes position 5. Absent entries become 0, and the third place is always 0.
    skill_[unitPosition] = {
        gamedata::entryOr(list, 1, std::int64_t{0}),
        gamedata::entryOr(list, 2 + static_cast<std::size_t>(weapon->stage), std::int64_t{0}), 0};
}

// Works by exclusion: one weapon missing from the handbook rules out its whole family. What counts
// is the handbook, not the weapons placed in the formation.
std::vector<std::int64_t> FormationRuntimeMgr::activeHiddenWeaponSets(std::int64_t mode) const {
    std::set<std::int64_t> incomplete;
    for (const auto& [key, weapon] : loader().table<gamedata::AnqiBaseRow>().rows()) {
        // Unit 0 marks a weapon outside any family, so lacking it blocks nothing.
        if (weapon->unit != 0 && !BagServices::get().handBookHasHiddenWeapon(weapon->defineid)) {
            incomplete.insert(weapon->unit);
        }
    }
    std::vector<std::int64_t> families;
    for (const auto& [family, set] : loader().table<gamedata::AnqiTaozhuangRow>().rows()) {
        if (incomplete.count(family) == 0 &&
            (set->AddType == DressBattleAddType::pvx || set->AddType == mode)) {
            families.push_back(family);
        }
    }
    return families;
}

// Rebuilds the total of the collection sets for one mode. The total stays in temp_ and is not
// added to any hero here. Clearing first keeps an earlier mode's sets out of it.
void FormationRuntimeMgr::calcAQAttr(std::int64_t mode) {
    temp_.hiddenWeaponSets.clear();
    const auto& sets = loader().table<gamedata::AnqiTaozhuangRow>();
    for (const std::int64_t family : activeHiddenWeaponSets(mode)) {
        // The find result is used without a check because each family id was taken from this same
        // table's rows.
        addAttributes(temp_.hiddenWeaponSets, sets.find(family)->AddValue);
    }
}
