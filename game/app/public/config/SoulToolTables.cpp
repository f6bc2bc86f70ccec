/*
 * Computes a soul tool's attributes, its level after gaining experience, what it yields as
 * material, and the set that three tools form. Experience is held as progress within a level, so
 * it is first added to the table's running total for that level before levels are compared. Those
 * totals depend on the tool's colour, and a missing row or colour reads as 0.
 */
#include "app/public/config/SoulToolTables.h"

#include "engine/base/ClampLogged.h"

#include <cmath>

namespace gamedata {
namespace {

double colourValue(const std::map<std::int64_t, double>& byColour, std::int64_t color) {
    const auto found = byColour.find(color);
    return found == byColour.end() ? 0.0 : found->second;
}

double expSum(std::int64_t color, std::int64_t level) {
    const HunqiLvupRow* row = loader().row<HunqiLvupRow>(level);
    return row == nullptr ? 0.0 : colourValue(row->expsum, color);
}

}  // namespace

AttrMap soulToolAttributes(const HunqiBaseRow& tool, std::int64_t level) {
    AttrMap attributes = tool.basevalue;
    if (level > 0) {
        addAttributes(attributes, tool.levelup, static_cast<double>(level));
    }
    return attributes;
}

// Other functions use this row count as the id of the top level's row, so the two must agree.
std::int64_t soulToolMaxLevel() {
    return static_cast<std::int64_t>(loader().table<HunqiLvupRow>().sequence().size());
}

// The cost of a level is stored on the row being reached. With a top of 50, levels 49 and 50 both
// read row 50.
double soulToolExpToNext(std::int64_t color, std::int64_t level) {
    const std::int64_t top = soulToolMaxLevel();
    const HunqiLvupRow* row = loader().row<HunqiLvupRow>(level >= top ? top : level + 1);
    return row == nullptr ? 0.0 : colourValue(row->exp, color);
}

std::int64_t soulToolLevelAfter(std::int64_t color, std::int64_t level, double exp, double added) {
    const std::int64_t top = soulToolMaxLevel();
    // An out-of-range level would find no row and lose its accumulated experience, so it is
    // clamped before the sum.
    level = engine::clampLogged("soul tool level", level, std::int64_t{0}, top);
    const double total = expSum(color, level) + exp + added;
    if (total >= expSum(color, top)) {
        return top;
    }
    std::int64_t reached = level;
    // With totals of 100 for level 1 and 250 for level 2, a level 1 tool holding 20 stays there
    // after gaining 100 (220), and reaches 2 after gaining 130 (250).
    for (std::int64_t candidate = level + 1; candidate <= top; ++candidate) {
        if (expSum(color, candidate) <= total) {
            reached = candidate;
        }
    }
    return reached;
}

double CalSoulToolGiveExp(std::int64_t color, std::int64_t level, double exp) {
    const HunqiLvupRow* base = loader().row<HunqiLvupRow>(0);
    const double baseExp = base == nullptr ? 0.0 : colourValue(base->exp, color);
    // The level 0 experience is added after the percentage, so it is returned in full; rounding
    // down happens once, on the sum.
    return std::floor((expSum(color, level) + exp) * SoulToolExpQiangHuaPercent + baseExp);
}

double soulToolFeedCost(double materialExp) {
    return materialExp * SoulToolSoulToolExp2Gold;
}

std::int64_t soulToolGroupSet(const std::array<std::int64_t, 3>& toolIds) {
    // -1 means no tool has been read yet. Units 4, 4, 4 give 4, while 4, 4, 7 or one empty slot
    // gives 0.
    std::int64_t unit = -1;
    for (const std::int64_t id : toolIds) {
        const HunqiBaseRow* tool = id == 0 ? nullptr : loader().row<HunqiBaseRow>(id);
        if (tool == nullptr || tool->unit == 0 || (unit != -1 && tool->unit != unit)) {
            return 0;
        }
        unit = tool->unit;
    }
    return unit;
}

}  // namespace gamedata
