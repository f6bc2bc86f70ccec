/*
 * Answers questions about soul tools by combining the lineup, the inventory and the configuration
 * tables. The lookups turn slots 1 to 9 into lineup numbers, and the experience functions work on
 * two columns of the level table: expsum, the running total up to a level, and exp, the amount for
 * one level. A missing row or colour counts as 0 there. Both experience columns are read per
 * colour, so values of different colours must not be mixed.
 */
#include "app/ui/hunqi/HQDataPool.h"

#include "app/global/helper/HeroRules.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/SoulToolTables.h"
#include "app/public/enum/AttributeWeight.h"
#include "app/ui/knight/Knight.h"

#include "engine/base/ClampLogged.h"

#include <cmath>

namespace HQDataPool {

std::string kindOfSlot(int slot) {
    if (slot < 1 || slot > kSlots) {
        return {};
    }
    // Integer division groups the slots by three: slot 3 gives (3 - 1) / 3 = 0, slot 4 gives 1 and
    // slot 9 gives 2.
    return std::string(kKinds[static_cast<std::size_t>((slot - 1) / 3)]);
}

std::string slotKindName(int slot) {
    return "soultool" + std::to_string(slot);
}

// Relies on the nine lineup numbers being consecutive from soultool1. The slot is not
// range-checked, so callers pass 1 to 9.
int formationSlot(int slot) {
    return FormationPosType::soultool1 + slot - 1;
}

std::array<std::string, kSlots> getSoulToolDataPos(int position) {
    std::array<std::string, kSlots> uuids;
    const SlotMap& slots = getOnePartnerArray(position);
    for (int slot = 1; slot <= kSlots; ++slot) {
        const auto found = slots.find(formationSlot(slot));
        if (found != slots.end()) {
            uuids[static_cast<std::size_t>(slot - 1)] = found->second;
        }
    }
    return uuids;
}

gamedata::AttrMap getSoulToolBaseAtti(int position) {
    gamedata::AttrMap sum;
    FormationRuntimeMgr& runtime = FormationRuntimeMgr::get();
    for (int slot = 1; slot <= kSlots; ++slot) {
        gamedata::addAttributes(sum, runtime.calcSoulToolAttr(position, formationSlot(slot)));
    }
    return sum;
}

gamedata::AttrMap getSoulToolTaoZhuangAtti(int position) {
    return FormationRuntimeMgr::get().calcSoulToolTzAtti({}, position);
}

std::vector<bag::SoulToolPtr> getDataByPos(std::string_view kind) {
    return getDataByPosAndBq(kind, 0);
}

std::vector<bag::SoulToolPtr> getDataByPosAndBq(std::string_view kind, std::int64_t tag) {
    std::vector<bag::SoulToolPtr> list;
    for (const bag::SoulToolPtr& tool : InventoryData::get().GetNotCarrySoulTool()) {
        // Tools without a table row are left out, so users of the list may read row directly.
        if (!tool || tool->row == nullptr) {
            continue;
        }
        if ((kind.empty() || tool->row->pos == kind) && (tag == 0 || tool->row->biaoqian == tag)) {
            list.push_back(tool);
        }
    }
    return list;
}

namespace {

const gamedata::HunqiLvupRow* hqLevelRow(std::int64_t level) {
    return gamedata::loader().row<gamedata::HunqiLvupRow>(level);
}

double hqExpSum(std::int64_t level, std::int64_t colour) {
    const auto* row = hqLevelRow(level);
    if (row == nullptr) {
        return 0;
    }
    const auto value = row->expsum.find(colour);
    return value == row->expsum.end() ? 0.0 : value->second;
}

}  // namespace

// Turns the tool's state into one running total and finds the last level whose expsum does not
// exceed it. With sums 100, 300, 600 and 1000 for levels 1 to 4, a tool at level 1 with 50 inside
// it and 200 added has 350: level 2 is reached, 600 is too much, and the result is 2. An exact hit
// counts as reached.
std::int64_t getSoulToolLevelAddExp(std::int64_t colour, std::int64_t level, double exp, double added) {
    const std::int64_t top = maxLevel();
    level = engine::clampLogged("soul tool level", level, std::int64_t{0}, top);
    const double total = hqExpSum(level, colour) + exp + added;
    if (total >= hqExpSum(top, colour)) {
        return std::max(level, top);
    }
    for (std::int64_t row = level + 1; row <= top; ++row) {
        if (hqExpSum(row, colour) > total) {
            return std::max(level, row - 1);
        }
    }
    return std::max(level, top);
}

std::int64_t feedExp(const bag::SoulToolRecord& tool) {
    return itemloader::CalSoulToolGiveExp(tool.data.qhlevel, bag::colorOf(tool), tool.data.qhexp);
}

// With the top at 1000, a level sum of 300 and 50 inside the level, 650 is left. At the top level
// the result is 0 or, with experience left inside it, negative.
double roomToTop(std::int64_t colour, std::int64_t level, double exp) {
    return hqExpSum(maxLevel(), colour) - (hqExpSum(level, colour) + exp);
}

// Counts rows instead of reading the highest level, so it is the cap just as long as the levels
// run from 1 without gaps. Row 0 is not counted.
std::int64_t maxLevel() {
    std::int64_t rows = 0;
    for (const auto* row : gamedata::loader().table<gamedata::HunqiLvupRow>().sequence()) {
        rows += row != nullptr && row->level >= 1 ? 1 : 0;
    }
    return rows;
}

double levelExp(std::int64_t level, std::int64_t colour) {
    const auto* row = hqLevelRow(level);
    if (row == nullptr) {
        return 0;
    }
    const auto value = row->exp.find(colour);
    return value == row->exp.end() ? 0.0 : value->second;
}

std::map<std::int64_t, std::string> getSoulToolBianQianName(std::string_view kind) {
    std::map<std::int64_t, std::string> names;
    for (const auto& [id, row] : gamedata::loader().table<gamedata::HunqiBaseRow>().rows()) {
        // The contains test keeps the first name met for a tag; without it a later row would
        // overwrite it.
        if (row && row->pos == kind && !names.contains(row->biaoqian)) {
            names[row->biaoqian] = row->name;
        }
    }
    return names;
}

std::vector<AttrRow> getSoulToolAttrShow(const gamedata::AttrMap& attributes) {
    const std::map<std::string, std::string> shown = GlobalFun::getAttributeShowValue(attributes);
    std::vector<std::string> keys;
    for (const auto& [key, value] : attributes) {
        keys.push_back(key);
    }
    std::vector<AttrRow> rows;
    for (const std::string& key : AttributeWeight::order(keys)) {
        if (key == "mdef" || key == "mdefpercent") {
            continue;
        }
        const std::string name =
            key == "def" || key == "defpercent" ? std::string("防御") : GlobalFun::ProtyName(key);
        // The display map must hold each key that gets this far, since at() throws on a missing
        // one.
        rows.push_back({name, shown.at(key), key});
    }
    return rows;
}

gamedata::AttrMap extraAttributes(const bag::SoulToolRecord& tool) {
    gamedata::AttrMap sum;
    for (const auto& extra : tool.data.extraAttr) {
        // A new key starts at 0, so two entries of 10 and 15 under one name become a single 25.
        sum[extra.attrname] += extra.attrvalue;
    }
    return sum;
}

}  // namespace HQDataPool
