/*
 * Sums the attributes and passive skills a piece of equipment gives at its levels, and works out
 * set bonuses and a few names and slots derived from its row. The overload of unitAttributes that
 * takes an id finds the row and passes it to the other one, which adds each source to the same map
 * in turn. Step rows that are not found are skipped, so they cost only their own bonus. The set
 * bonus depends on all worn pieces and is not part of a unit's own sum.
 */
#include "app/public/config/EquipmentTables.h"

#include "app/public/config/GrowthTables.h"
#include "engine/base/Log.h"

namespace gamedata {

void EquipmentBaseRow::onLoaded(const Json& raw, ReadContext& context) {
    // The column name is a C++ keyword, so it cannot serve as a member name and is read by hand.
    readColumn(raw, "typeid", typeId, context);
}

UnitAttributes unitAttributes(const EquipmentBaseRow& unit, const UnitLevels& levels) {
    UnitAttributes result;
    AttrMap& sum = result.attributes;
    addAttributes(sum, unit.basevalue);
    // Strengthening counts from level 1, which adds nothing: level 10 adds the per-level value 9
    // times.
    if (levels.strengthen > 1) {
        addAttributes(sum, unit.qhlevelvalue, static_cast<double>(levels.strengthen - 1));
    }
    if (levels.refine > 0) {
        // Refining counts from 0, so level 3 adds the value 3 times.
        addAttributes(sum, unit.jllevelvalue, static_cast<double>(levels.refine));
        std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> skillByGroup;  // group -> level, skill
        for (const auto& [level, ref] : unit.jlskills2) {
            if (level > levels.refine) {
                continue;
            }
            const auto* step = loader().row<JinglianSkillRow>(ref.id);
            if (step == nullptr) {
                continue;
            }
            // Attributes of each reached step add up, while only one skill per group survives
            // below.
            addAttributes(sum, step->addvalue);
            if (step->pskill != 0) {
                auto [slot, inserted] = skillByGroup.try_emplace(ref.group, level, step->pskill);
                // The higher level wins whatever the order of the entries: with steps at 5 and 10
                // in one group, refine level 12 keeps the skill of step 10.
                if (!inserted && level > slot->second.first) {
                    slot->second = {level, step->pskill};
                }
            }
        }
        for (const auto& [group, skill] : skillByGroup) {
            result.passiveSkills.push_back(skill.second);
        }
    }
    if (unit.typeId == "equip" && levels.forging > 0) {
        addAttributes(sum, unit.djlevelvalue, static_cast<double>(levels.forging));
        std::int64_t forgingSkill = 0;
        for (const auto& [level, row] : loader().table<EquipDuanjinRow>().rows()) {
            // Stopping here relies on the rows coming in ascending order of level; otherwise
            // reached steps after a higher one would be lost.
            if (level > levels.forging) {
                break;
            }
            const auto slotStep = row->skills.find(unit.pos);
            if (slotStep == row->skills.end()) {
                continue;
            }
            if (const auto* step = loader().row<JinglianSkillRow>(slotStep->second)) {
                addAttributes(sum, step->addvalue);
                // A later step replaces the skill, but a step without one leaves the earlier skill
                // in place, so forging yields at most one.
                forgingSkill = step->pskill != 0 ? step->pskill : forgingSkill;
            }
        }
        if (forgingSkill != 0) {
            result.passiveSkills.push_back(forgingSkill);
        }
    }
    if (unit.typeId == "fabao" && levels.fuling > 0) {
        const std::int64_t groups = levels.fuling / 6;
        const std::int64_t rest = levels.fuling % 6;
        // Of every six levels, five add djlevelvalue and the sixth adds shlevelvalue: level 20 is
        // 3 groups and 2 over, so 5 * 3 + 2 = 17 times the first and 3 times the second.
        addAttributes(sum, unit.djlevelvalue, static_cast<double>(5 * groups + rest));
        addAttributes(sum, unit.shlevelvalue, static_cast<double>(groups));
    }
    if (levels.treasureForging > 0 && unit.duancaiID > 0) {
        const ConfigTable* forging = loader().getTable("shenguduancai");
        // The table has one row per level, and duancaiID names the column to read. The gains of
        // all levels from 1 up are added, not just the last one.
        const std::string column = std::to_string(unit.duancaiID);
        for (std::int64_t level = 1; level <= levels.treasureForging; ++level) {
            const Json* row = forging == nullptr ? nullptr : forging->row(level);
            if (row == nullptr || !row->is_object() || !row->contains(column)) {
                continue;
            }
            AttrMap gain;
            ReadContext context("shenguduancai", std::to_string(level));
            readColumn(*row, column, gain, context);
            addAttributes(sum, gain);
        }
    }
    return result;
}

UnitAttributes unitAttributes(std::int64_t unitId, const UnitLevels& levels) {
    const EquipmentBaseRow* unit = loader().row<EquipmentBaseRow>(unitId);
    if (unit == nullptr) {
        // An unknown id is logged and gives an empty result, which a caller cannot tell from a
        // unit without attributes.
        engine::log::error("table equipmentbase data is not find,defined:{}", unitId);
        return {};
    }
    return unitAttributes(*unit, levels);
}

AttrMap equipmentSetBonus(const std::vector<std::int64_t>& wornUnitIds) {
    std::map<std::int64_t, std::size_t> pieces;
    for (const std::int64_t id : wornUnitIds) {
        const EquipmentBaseRow* unit = loader().row<EquipmentBaseRow>(id);
        if (unit != nullptr && unit->taozhuangid > 0) {
            // Counts list entries, so the same unit id given twice makes two pieces.
            ++pieces[unit->taozhuangid];
        }
    }
    AttrMap sum;
    for (const auto& [setId, count] : pieces) {
        const TaozhuangRow* set = count >= 2 ? loader().row<TaozhuangRow>(setId) : nullptr;
        if (set == nullptr) {
            continue;
        }
        // Each piece after the first unlocks one more step, and the steps add up: 2 pieces give
        // step 0, 3 pieces give steps 0 and 1. Pieces beyond the list add nothing.
        for (std::size_t step = 0; step + 1 < count && step < set->taozhuangvalue.size(); ++step) {
            addAttributes(sum, set->taozhuangvalue[step]);
        }
    }
    return sum;
}

std::int64_t getGoldEquipOldDefineid(std::int64_t goldId) {
    for (const auto& [id, unit] : loader().table<EquipmentBaseRow>().rows()) {
        // The test against 0 keeps an id of 0 from matching units whose goldID is 0. With no
        // match, the function returns the id it was given.
        if (unit->goldID == goldId && goldId != 0) {
            return id;
        }
    }
    return goldId;
}

std::string strengthenTableName(const EquipmentBaseRow& unit) {
    // Builds the name from the unit type: "equip" gives "equip_qianghua".
    return unit.typeId + "_qianghua";
}

std::string refineTableName(const EquipmentBaseRow& unit) {
    return unit.typeId + "_jinglian";
}

bool fitsFormationSlot(const EquipmentBaseRow& unit) {
    static constexpr std::string_view kSlots[] = {"weapon", "body", "head", "gridle", "atkfabao", "deffabao"};
    for (const auto slot : kSlots) {
        if (unit.pos == slot) {
            return true;
        }
    }
    // Units of this type fit whatever their pos says.
    return unit.typeId == "soulwp";
}

FulingDisplay fulingDisplay(std::int64_t fulingLevel) {
    // The same split by six as in unitAttributes: level 20 shows as 3 and 2.
    return FulingDisplay{fulingLevel / 6, fulingLevel % 6};
}

}  // namespace gamedata
