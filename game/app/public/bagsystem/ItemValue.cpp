/*
 * Turns an item's definition row and development levels into attribute sums and passive skill ids.
 * The central path is addItemValueAndFactor: columnsOf finds the definition row, the base value
 * goes in, then each level kind adds its scaled column and unlocked skills, and an optional
 * ValueRecord brings in jewel, star-up and tempering. GetWingItemValueAndFactor, CalSoulWpSelfAttr
 * and the soul-tool functions follow their own tables instead. The small GetItemValue functions
 * give the share of a single level kind, reusing the same helpers so both answers agree. Apart
 * from one per-thread scratch map, state lives in the config tables, which are only read, and
 * attributes are summed into the maps handed in.
 */
#include "app/public/bagsystem/ItemValue.h"

#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/bagsystem/RolePower.h"
#include "app/public/config/GrowthTables.h"
#include "app/public/config/SoulToolTables.h"
#include "launcher/Launcher.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace itemloader {
namespace {

using gamedata::addAttributes;
using gamedata::loader;

constexpr int kMissingItemStep = 1000;

// Looks up an equipment-like row and, when it is absent, both logs the id and reports it through
// the launcher. Nothing remembers earlier misses, so each lookup of the same absent id reports
// again. Callers have to handle the null result.
const gamedata::EquipmentBaseRow* itemRow(std::int64_t defineid) {
    const auto* row = loader().row<gamedata::EquipmentBaseRow>(defineid);
    if (row == nullptr) {
        const std::string text = "table equipmentbase data is not find,defined:" + std::to_string(defineid);
        engine::log::error("{}", text);
        Launcher::gameDataCollection(kMissingItemStep, text);
    }
    return row;
}

// The columns GetItemValueAndFactor reads, from an equipment-like row or a wing row.
struct ValueColumns {
    // The pointers borrow from the definition row, so a ValueColumns must not outlive it. A null
    // map means the item kind has no such column, and addScaled then adds nothing. pos is
    // different: it is dereferenced without a check, so columnsOf has to set it for each kind it
    // returns.
    const AttrMap* basevalue = nullptr;
    const AttrMap* qhlevelvalue = nullptr;
    const AttrMap* jllevelvalue = nullptr;
    const AttrMap* djlevelvalue = nullptr;
    const AttrMap* shlevelvalue = nullptr;
    const std::map<std::int64_t, gamedata::RefineSkillRef>* jlskills2 = nullptr;
    const std::string* pos = nullptr;
    std::int64_t color = 0;
    std::int64_t duancaiID = 0;
};

std::optional<ValueColumns> columnsOf(std::int64_t defineid, ValueKind kind,
                                      const gamedata::EquipmentBaseRow* known = nullptr) {
    ValueColumns columns;
    if (kind == ValueKind::wing) {
        // Wings live in their own table and have no strengthening, forging or spirit columns here,
        // so those pointers stay null and duancaiID stays 0, which makes temperingValue return an
        // empty map.
        const auto* wing = loader().requireRow<bag::WingsRow>(defineid, "item value");
        if (wing == nullptr) {
            return std::nullopt;
        }
        columns.basevalue = &wing->basevalue;
        columns.jllevelvalue = &wing->jllevelvalue;
        columns.jlskills2 = &wing->jlskills2;
        columns.pos = &wing->pos;
        columns.color = wing->color;
        return columns;
    }
    // The row a record carries is used only if its id matches the requested one. A caller may
    // value a different defineid with the same record, and the stale row would then give the wrong
    // item's columns.
    const auto* row = known != nullptr && known->defineid == defineid ? known : itemRow(defineid);
    if (row == nullptr) {
        return std::nullopt;
    }
    columns.basevalue = &row->basevalue;
    columns.qhlevelvalue = &row->qhlevelvalue;
    columns.jllevelvalue = &row->jllevelvalue;
    columns.djlevelvalue = &row->djlevelvalue;
    columns.shlevelvalue = &row->shlevelvalue;
    columns.jlskills2 = &row->jlskills2;
    columns.pos = &row->pos;
    columns.color = row->color;
    columns.duancaiID = row->duancaiID;
    return columns;
}

void addScaled(AttrMap& into, const AttrMap* values, double factor) {
    if (values != nullptr) {
        addAttributes(into, *values, factor);
    }
}

// Shared by the refine, forging and wing skills. An id without a row gives null, and the callers
// skip that skill while still counting the others.
gamedata::JinglianSkillRow* skillRow(std::int64_t id) {
    return loader().row<gamedata::JinglianSkillRow>(id);
}

// Every unlocked refine skill adds its values; per group only the highest unlocked skill's passive counts.
void addRefineSkills(AttrMap& attributes, std::vector<std::int64_t>& passiveSkills,
                     const std::map<std::int64_t, gamedata::RefineSkillRef>& skills, std::int64_t refine) {
    std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> bestByGroup;  // group -> (level, pskill)
    for (const auto& [level, ref] : skills) {
        if (!heropower::unlocks(level, refine)) {
            continue;
        }
        const auto* skill = skillRow(ref.id);
        if (skill == nullptr) {
            continue;
        }
        addAttributes(attributes, skill->addvalue);
        // A skill without a passive never enters the group contest, so a lower skill's passive
        // survives it. With unlocked levels 5 (passive 71) and 10 (passive 0) in one group, both
        // add their values and 71 is granted.
        if (skill->pskill == 0) {
            continue;
        }
        auto found = bestByGroup.find(ref.group);
        if (found == bestByGroup.end() || level > found->second.first) {
            bestByGroup[ref.group] = {level, skill->pskill};
        }
    }
    // Passives are appended in ascending group order, one per group, after whatever the caller's
    // list already holds.
    for (const auto& [group, best] : bestByGroup) {
        passiveSkills.push_back(best.second);
    }
}

// Of all forging skills reached for the item's slot, only the highest grants its passive.
void addForgingSkills(AttrMap& attributes, std::vector<std::int64_t>& passiveSkills, const std::string& pos,
                      std::int64_t forging) {
    // Starts below zero so that a row with defineid 0 can still win; bestLevel >= 0 afterwards
    // tells whether a passive was found at all. Comparing levels makes the result independent of
    // the order of the table's sequence.
    std::int64_t bestLevel = -1;
    std::int64_t bestSkill = 0;
    for (const auto* row : loader().table<gamedata::EquipDuanjinRow>().sequence()) {
        if (!heropower::unlocks(row->defineid, forging)) {
            continue;
        }
        const auto slot = row->skills.find(pos);
        if (slot == row->skills.end()) {
            continue;
        }
        const auto* skill = skillRow(slot->second);
        if (skill == nullptr) {
            continue;
        }
        // Values of all reached rows add up, whereas the passive below is replaced by that of a
        // higher row.
        addAttributes(attributes, skill->addvalue);
        if (skill->pskill != 0 && row->defineid > bestLevel) {
            bestLevel = row->defineid;
            bestSkill = skill->pskill;
        }
    }
    if (bestLevel >= 0) {
        passiveSkills.push_back(bestSkill);
    }
}

// A tempering row's attributes of a `duancaiID`: under `Attribute`, or as a column of that name.
bool temperingGain(const gamedata::Json& row, std::int64_t duancaiID, AttrMap& gain, std::int64_t level) {
    // The column name is the decimal text of duancaiID. When the row has an `Attribute` object,
    // only that object is searched: an id absent from it gives no gain, even if the row itself has
    // a column of that name.
    const std::string column = std::to_string(duancaiID);
    const gamedata::Json* cell = nullptr;
    if (const auto attribute = row.find("Attribute"); attribute != row.end() && attribute->is_object()) {
        if (const auto found = attribute->find(column); found != attribute->end()) {
            cell = &*found;
        }
    } else if (const auto found = row.find(column); found != row.end()) {
        cell = &*found;
    }
    if (cell == nullptr) {
        return false;
    }
    gamedata::ReadContext context("shenguduancai", std::to_string(level));
    gamedata::readValue(*cell, gain, context);
    return true;
}

// Each row holds the gain of its own level alone, so the total is the sum of rows 1 to level:
// level 3 adds rows 1, 2 and 3. The first absent row ends the sum, while a row that merely lacks
// this duancaiID is passed over. A level or id of zero or less gives an empty map.
AttrMap temperingValue(std::int64_t duancaiID, std::int64_t level) {
    AttrMap sum;
    if (level <= 0 || duancaiID <= 0) {
        return sum;
    }
    const gamedata::ConfigTable* table = loader().getTable("shenguduancai");
    for (std::int64_t step = 1; step <= level; ++step) {
        const gamedata::Json* row = table->row(step);
        if (row == nullptr) {
            break;
        }
        AttrMap gain;
        if (temperingGain(*row, duancaiID, gain, step)) {
            addAttributes(sum, gain);
        }
    }
    return sum;
}

// Levels run in stages of six: the first five each add djlevelvalue once, and the sixth adds
// shlevelvalue instead. Level 14 is 2 stages and 2 steps, so djlevelvalue counts 5 * 2 + 2 = 12
// times and shlevelvalue twice. Going from level 5 to 6 leaves the first factor at 5 and raises
// the second from 0 to 1.
void addSpiritBinding(AttrMap& into, const ValueColumns& columns, std::int64_t level) {
    if (level <= 0) {
        return;
    }
    const std::int64_t stages = level / 6;
    const std::int64_t steps = level % 6;
    addScaled(into, columns.djlevelvalue, static_cast<double>(5 * stages + steps));
    addScaled(into, columns.shlevelvalue, static_cast<double>(stages));
}

// Scans the whole star-up table on each call, since rows are not keyed by equipment, and sorts the
// hits by ascending star. The pointers remain owned by the table.
std::vector<const gamedata::EquipUpstarRow*> starRowsOf(std::int64_t defineid) {
    std::vector<const gamedata::EquipUpstarRow*> rows;
    for (const auto& [key, row] : loader().table<gamedata::EquipUpstarRow>().rows()) {
        if (row->equip_id == defineid) {
            rows.push_back(row.get());
        }
    }
    std::sort(rows.begin(), rows.end(),
              [](const auto* a, const auto* b) { return a->equip_star < b->equip_star; });
    return rows;
}

}  // namespace

// Leaves dclevel at 0, so equipment gets no tempering share. An empty exdata leaves star unset,
// which is later read as star 0 with no experience.
ValueRecord valueRecordOf(const bag::EquipRecord& record) {
    ValueRecord view;
    view.row = record.row;
    view.jewel = record.data.jewel;
    if (!record.data.exdata.empty()) {
        view.star = record.data.exdata.front();
    }
    return view;
}

// Jewel and star stay unset, so of the record-based shares a treasure gets only tempering.
ValueRecord valueRecordOf(const bag::FabaoRecord& record) {
    ValueRecord view;
    view.row = record.row;
    view.dclevel = record.data.dclevel;
    return view;
}

// Nothing of the record is used: the row is looked up by id and only the levels passed as
// arguments count.
ValueRecord valueRecordOf(const bag::SoulWpRecord&) {
    return ValueRecord{};
}

ItemValue GetItemValueAndFactor(std::int64_t defineid, std::int64_t strengthen, std::int64_t refine,
                                std::int64_t forging, std::int64_t spiritBinding, ValueKind kind,
                                const ValueRecord* record) {
    ItemValue value;
    addItemValueAndFactor(value.attributes, value.passiveSkills, defineid, strengthen, refine, forging,
                          spiritBinding, kind, record);
    return value;
}

// Adds to the containers and never clears them, so leftovers from an earlier item would be mixed
// in unless the caller resets the attributes first. If no definition row is found, both containers
// are left untouched.
void addItemValueAndFactor(AttrMap& attributes, std::vector<std::int64_t>& passiveSkills,
                           std::int64_t defineid, std::int64_t strengthen, std::int64_t refine,
                           std::int64_t forging, std::int64_t spiritBinding, ValueKind kind,
                           const ValueRecord* record) {
    const auto columns = columnsOf(defineid, kind, record != nullptr ? record->row : nullptr);
    if (!columns) {
        return;
    }
    // The level factors the local server's power applies to the same columns.
    const heropower::PieceLevels levels = heropower::pieceLevels(strengthen, refine, forging);
    addScaled(attributes, columns->basevalue, 1.0);
    if (levels.strengthen > 0) {
        addScaled(attributes, columns->qhlevelvalue, levels.strengthen);
    }
    if (levels.refine > 0) {
        addScaled(attributes, columns->jllevelvalue, levels.refine);
        if (columns->jlskills2 != nullptr) {
            // The skills are tested against the refine level as passed in, while the column above
            // is scaled by the factor from pieceLevels. The two need not be the same number, so
            // they must not be swapped.
            addRefineSkills(attributes, passiveSkills, *columns->jlskills2, refine);
        }
    }
    if (levels.forging > 0) {
        addScaled(attributes, columns->djlevelvalue, levels.forging);
        // As with refining, the factor scales the column and the raw forging level decides which
        // skills are reached.
        addForgingSkills(attributes, passiveSkills, *columns->pos, forging);
    }
    addSpiritBinding(attributes, *columns, spiritBinding);
    // Wing jewels and stars do not pass through here; a wing's gems and stars are valued by
    // GetWingItemValueAndFactor.
    if (record != nullptr && kind != ValueKind::wing) {
        if (record->jewel) {
            // Summed apart and then added, as a map of its own would be; the scratch keeps its storage.
            // kept across resets: a sink zeroed at each use
            thread_local AttrMap jewel;
            // This overload empties the scratch map before filling it, so the previous item's
            // jewel values cannot carry over into this one.
            GetEquipJewelAttr(jewel, *columns->pos, columns->color, *record->jewel);
            addAttributes(attributes, jewel);
        }
        const std::int64_t star = record->star ? record->star->upstarlevel : 0;
        const double starExp = record->star ? static_cast<double>(record->star->upstarexp) : 0.0;
        // Skips the table scan in calSxAttrValue for items without any star progress. Experience
        // alone is enough to pass: star 0 with 30 experience is still valued.
        if (static_cast<double>(star) + starExp > 0) {
            addAttributes(attributes, calSxAttrValue(defineid, star, starExp));
        }
    }
    if (record != nullptr) {
        addAttributes(attributes, temperingValue(columns->duancaiID, record->dclevel));
    }
}

// The result holds at most one attribute, named by equip_maxtype of the lowest star row. Reading
// front() depends on starValue giving no value for an empty list, so that behaviour must be kept.
AttrMap calSxAttrValue(std::int64_t defineid, std::int64_t star, double exp) {
    AttrMap result;
    const auto rows = starRowsOf(defineid);
    if (const auto sum = heropower::starValue(rows, star, exp)) {
        result[rows.front()->equip_maxtype] = *sum;
    }
    return result;
}

AttrMap GetEquipJewelAttr(std::string_view pos, std::int64_t color, const pkt::EquipJewelData& jewel) {
    AttrMap result;
    GetEquipJewelAttr(result, pos, color, jewel);
    return result;
}

void GetEquipJewelAttr(AttrMap& result, std::string_view pos, std::int64_t color,
                       const pkt::EquipJewelData& jewel) {
    // Cleared before the lookup, so a slot and colour without a jewel row yield an empty map
    // rather than the caller's old contents.
    result.clear();
    if (const bag::EquipJewelRow* row = GetEquipJewelCfg(pos, color)) {
        heropower::addJewel(
            *row, jewel.upgradelevel, jewel.quenchlevel, jewel.quenchcount,
            [&result](const AttrMap& values, double factor) { addAttributes(result, values, factor); });
    }
}

// A record without a definition row has no slot or colour to look up and gives an empty map.
AttrMap GetEquipJewelAttr(const bag::EquipRecord& record) {
    if (record.row == nullptr) {
        return {};
    }
    return GetEquipJewelAttr(record.row->pos, record.row->color, record.data.jewel);
}

// Works from the wing record itself, adding base, strengthening, refining, gems, gem resonance and
// stars in turn. The colour comes from the caller and selects only the strengthening column; an
// absent wing row gives an empty value.
ItemValue GetWingItemValueAndFactor(const bag::WingRecord& record, std::int64_t color) {
    ItemValue value;
    const pkt::InventoryWing& wing = record.data;
    const bag::WingsRow* row =
        record.row != nullptr ? record.row : loader().row<bag::WingsRow>(wing.defineid);
    if (row == nullptr) {
        engine::log::error("wings has no row {}; the wing adds nothing", wing.defineid);
        return value;
    }
    addAttributes(value.attributes, row->basevalue);
    // The colour is used as an index below, so anything outside 1 to 8 gets no strengthening
    // instead of reading a wrong element.
    if (wing.level > 0 && color >= 1 && color <= 8) {
        // Tells whether the breakthrough at the current level is already made. Level 20 with
        // tplevel 2 gives 1; level 20 with tplevel 1 gives 0, the breakthrough still being ahead.
        const std::int64_t breakthroughDone = wing.level == 10 * wing.tplevel ? 1 : 0;
        for (const auto& [key, step] : loader().table<bag::WingsQianghuaRow>().rows()) {
            const auto& column = step->qhlevelvalue[static_cast<std::size_t>(color)];
            if (!column) {
                continue;
            }
            const auto level = static_cast<std::int64_t>(wing.level);
            // Each row is one step's gain, and the passed steps are summed. Rows of lower levels
            // count whatever their breakthrough flag. At the current level the row with flag 0
            // counts, and the one with flag 1 only once breakthroughDone is 1: at level 20 with
            // tplevel 1, the row 20/1 is left out.
            if (step->level < level || (step->level == level && step->breakthrough == 0) ||
                (step->level == level && step->breakthrough == breakthroughDone)) {
                addAttributes(value.attributes, *column);
            }
        }
    }
    if (wing.jllevel > 0) {
        addAttributes(value.attributes, row->jllevelvalue, static_cast<double>(wing.jllevel));
        // Unlike addRefineSkills, this grants the passive of each unlocked skill and ignores
        // ref.group, so several passives of one group can be appended.
        for (const auto& [level, ref] : row->jlskills2) {
            if (level > static_cast<std::int64_t>(wing.jllevel)) {
                continue;
            }
            const auto* skill = skillRow(ref.id);
            if (skill == nullptr) {
                continue;
            }
            addAttributes(value.attributes, skill->addvalue);
            if (skill->pskill != 0) {
                value.passiveSkills.push_back(skill->pskill);
            }
        }
    }
    // Sums the levels of the set gems for the resonance test below. Empty slots (0) and gem ids
    // without a row add neither attributes nor levels.
    std::int64_t gemLevels = 0;
    for (std::size_t slot = 0; slot < static_cast<std::size_t>(WingGemMaxIndex) && slot < wing.gem.size();
         ++slot) {
        if (wing.gem[slot] == 0) {
            continue;
        }
        const auto* gem = loader().row<bag::WingsGemstoneRow>(wing.gem[slot]);
        if (gem == nullptr) {
            continue;
        }
        addAttributes(value.attributes, gem->attribute);
        gemLevels += gem->level;
    }
    for (const auto& [key, resonance] : loader().table<bag::WingsResonanceRow>().rows()) {
        // Resonances accumulate instead of replacing one another. Gems of levels 3, 4 and 5 total
        // 12, so rows of level 5 and 10 both add and a row of level 15 does not.
        if (resonance->level <= gemLevels) {
            addAttributes(value.attributes, resonance->attribute);
        }
    }
    if (!wing.exdata.empty()) {
        const auto star = static_cast<std::int64_t>(wing.exdata.front().upstarlevel);
        const auto exp = static_cast<double>(wing.exdata.front().upstarexp);
        for (const auto& [key, step] : loader().table<bag::WingsUpstarRow>().rows()) {
            // The star table covers several wing types; only steps of this wing's star_type apply.
            if (step->star_type != row->star_type) {
                continue;
            }
            if (star >= step->equip_star) {
                addAttributes(value.attributes, step->equip_maxatk);
                addAttributes(value.attributes, step->equip_extatk);
            } else if (star == step->equip_star - 1 && step->equip_maxexp > 0) {
                // The step just above the current star counts in proportion to the experience. At
                // star 2 with 50 of 200 experience, step 3 gives 0.25 of equip_maxatk and nothing
                // of equip_extatk, which comes only with a complete step. The test for
                // equip_maxexp > 0 keeps the division from having a zero divisor.
                const double progress = exp / step->equip_maxexp;
                // Full experience already counts as the finished step, even while the star itself
                // has not been raised; this also keeps the share from exceeding 1.
                if (progress >= 1) {
                    addAttributes(value.attributes, step->equip_maxatk);
                    addAttributes(value.attributes, step->equip_extatk);
                } else {
                    addAttributes(value.attributes, step->equip_maxatk, progress);
                }
            }
        }
    }
    return value;
}

// Adds into the caller's map without clearing it. The title row is chosen by the number of washes,
// and each wash adds its own attribute on top.
void CalSoulWpSelfAttr(const bag::SoulWpRecord& record, AttrMap& into) {
    const auto& washes = record.data.washs;
    if (const auto* title = loader().row<bag::SoulwpTitleRow>(static_cast<std::int64_t>(washes.size()))) {
        addAttributes(into, title->attr);
    }
    std::map<std::int64_t, std::int64_t> perColour;
    for (const pkt::WashAttr& wash : washes) {
        into[wash.attrname] += wash.attrvalue;
        ++perColour[wash.color];
    }
    for (const auto* resonance : loader().table<bag::SoulwpWashgmRow>().sequence()) {
        // One satisfied colour is enough, not all of them. With the condition {3: 2, 4: 1}, two
        // washes of colour 3 reach the resonance without any of colour 4. Counts are per exact
        // colour, so a higher colour does not stand in for a lower one. Every resonance reached
        // adds its attributes.
        const bool reached = std::any_of(perColour.begin(), perColour.end(), [&](const auto& entry) {
            const auto needed = resonance->act_condition.find(entry.first);
            return needed != resonance->act_condition.end() && needed->second <= entry.second;
        });
        if (reached) {
            addAttributes(into, resonance->attr);
        }
    }
}

// Only the refining share: neither the base value nor refine skills are included, and the level
// multiplies the column directly rather than through pieceLevels.
AttrMap GetItemValueJL(std::int64_t defineid, std::int64_t level) {
    AttrMap result;
    if (const auto* row = itemRow(defineid)) {
        addAttributes(result, row->jllevelvalue, static_cast<double>(level));
    }
    return result;
}

// The forging counterpart, likewise without base value or forging skills.
AttrMap GetItemValueDJ(std::int64_t defineid, std::int64_t level) {
    AttrMap result;
    if (const auto* row = itemRow(defineid)) {
        addAttributes(result, row->djlevelvalue, static_cast<double>(level));
    }
    return result;
}

// Uses the treasure kind so that columnsOf reads the equipment-like row; the wing branch would
// leave both spirit columns null.
AttrMap GetItemValueFL(std::int64_t defineid, std::int64_t level) {
    AttrMap result;
    if (const auto columns = columnsOf(defineid, ValueKind::treasure)) {
        addSpiritBinding(result, *columns, level);
    }
    return result;
}

// The tempering share alone, summed level by level; an unknown item gives an empty map.
AttrMap GetItemValueDC(std::int64_t defineid, std::int64_t level) {
    const auto* row = itemRow(defineid);
    return row == nullptr ? AttrMap{} : temperingValue(row->duancaiID, level);
}

AttrMap GetItemHbValueQh(std::int64_t defineid, std::int64_t level) {
    AttrMap result;
    const auto* row = itemRow(defineid);
    if (row == nullptr) {
        return result;
    }
    for (const auto& [key, base] : row->basevalue) {
        // Level 1 is the plain base value, hence level - 1: base 100 with gain 10 gives 140 at
        // level 5. Only attributes present in basevalue appear, so a key found solely in
        // qhlevelvalue is dropped.
        result[key] = base + gamedata::attribute(row->qhlevelvalue, key) * static_cast<double>(level - 1);
    }
    return result;
}

AttrMap GetItemValueSoulTool(std::int64_t defineid, std::int64_t level) {
    AttrMap result;
    const auto* row = loader().requireRow<gamedata::HunqiBaseRow>(defineid, "soul-tool value");
    if (row == nullptr) {
        return result;
    }
    for (const auto& [key, base] : row->basevalue) {
        // Here counting starts at level 0, unlike GetItemHbValueQh: base 100 with gain 10 gives
        // 150 at level 5. Again only keys of basevalue are produced.
        result[key] = base + gamedata::attribute(row->levelup, key) * static_cast<double>(level);
    }
    return result;
}

std::int64_t CalSoulToolGiveExp(std::int64_t level, std::int64_t color, double exp) {
    auto& table = loader().table<gamedata::HunqiLvupRow>();
    // Reads expsum or exp for the colour; an absent row or colour counts as 0, so the formula
    // below still gives a result.
    const auto valueAt = [color](const gamedata::HunqiLvupRow* row, bool sum) {
        if (row == nullptr) {
            return 0.0;
        }
        const auto& column = sum ? row->expsum : row->exp;
        const auto found = column.find(color);
        return found == column.end() ? 0.0 : found->second;
    };
    // Invested experience is the accumulated sum for the level plus the progress beyond it. Only
    // this part is reduced to 80 percent; the level 0 exp entry is added in full. With expsum
    // 1000, exp 50 and a level 0 entry of 100, the result is 1050 * 0.8 + 100 = 940, rounded down.
    const double invested = valueAt(table.find(level), true) + exp;
    return static_cast<std::int64_t>(
        std::floor(invested * SoulToolExpQiangHuaPercent + valueAt(table.find(0), false)));
}

// Returns a reference into the table, or to a static empty map for a unit out of range, so callers
// never get a dangling temporary. The reference must not be kept beyond the table's life.
const AttrMap& soulToolSetProperty(std::int64_t unit) {
    static const AttrMap none;
    // The family is the row's place in the table (in `defineid` order), family 1 first.
    const auto& sets = loader().table<gamedata::HunqiTaozhuangRow>().rows();
    if (unit < 1 || unit > static_cast<std::int64_t>(sets.size())) {
        return none;
    }
    return std::next(sets.begin(), static_cast<std::ptrdiff_t>(unit - 1))->second->property;
}

AttrMap GetItemValueSoulToolTaoZhuang(const std::vector<const bag::SoulToolRecord*>& records) {
    std::map<std::int64_t, int> perUnit;
    for (const auto* record : records) {
        // Null entries and records without a row are ignored. Records are counted, not distinct
        // pieces, so two copies of one piece count as two toward the threshold.
        if (record != nullptr && record->row != nullptr) {
            ++perUnit[record->row->unit];
        }
    }
    std::string counts;
    for (const auto& [unit, count] : perUnit) {
        counts += " " + std::to_string(unit) + ":" + std::to_string(count);
    }
    engine::log::debug("激活的套装----------------{}", counts);
    AttrMap result;
    for (const auto& [unit, count] : perUnit) {
        if (count >= 3) {
            addAttributes(result, soulToolSetProperty(unit));
        }
    }
    return result;
}

double GetItemPrice(std::int64_t itemId, std::string_view key) {
    constexpr double kDefaultPrice = 10000;
    const gamedata::Json* row = loader().getConfigByID("storeitemprice", itemId);
    if (row == nullptr || !row->is_object()) {
        return kDefaultPrice;
    }
    const auto found = row->find(key);
    // A value that is present but not a number, such as a quoted "500", also falls back to the
    // default, whereas a stored 0 is returned as 0.
    return found != row->end() && found->is_number() ? found->get<double>() : kDefaultPrice;
}

}  // namespace itemloader
