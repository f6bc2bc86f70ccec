/*
 * Turns config rows and a piece's level, exp and owned stones into the numbers and lines that
 * equipment development shows. The functions hold no state and read the tables on each call, while
 * `FeedRepeat` alone keeps a counter between calls. The refine functions share one convention: row
 * n holds the exp that leads from level n - 1 to n, and the exp passed in counts from the start of
 * the current level. A missing row becomes no price, 0 exp or an empty list, so callers need no
 * table checks of their own. The one-key functions work in sequence: the maximum bounds the chosen
 * number of levels, which is then turned into stones.
 */
#include "app/ui/bag/EquipDevRules.h"

#include "app/global/helper/HeroRules.h"
#include "app/public/config/EquipDevTables.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GrowthTables.h"
#include "app/public/config/TextTable.h"
#include "app/ui/knight/Knight.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>

#include <cmath>

namespace equipdev {

namespace {

constexpr int kRepeatFrames = 3;

// Null without the row; the two exp readers below turn that into 0, and `oneKeyMaximum` tests it
// itself.
const gamedata::EquipJinglianRow* refineRow(std::int64_t row) {
    return gamedata::loader().row<gamedata::EquipJinglianRow>(row);
}

}  // namespace

std::int64_t playerStrengthenCap(std::int64_t playerLevel) {
    return playerLevel * 2;
}

// Both comparisons are strict, as the level is the one before the step. At player level 20 the
// second cap is 40, so level 39 may still go up and 40 may not; from player level 30 on, the fixed
// 60 decides.
bool canStrengthen(std::int64_t level, std::int64_t playerLevel) {
    return level < EquipGrowLevelLimit::qianghua && level < playerStrengthenCap(playerLevel);
}

std::optional<double> strengthenPrice(std::int64_t colour, std::int64_t level) {
    const auto* row = gamedata::loader().row<gamedata::EquipQianghuaRow>(level + 1);
    // No price is distinct from a price of 0: callers have to test the optional before they use
    // it.
    if (row == nullptr) {
        return std::nullopt;
    }
    return gamedata::byColour(row->bind_color, colour);
}

std::string strengthenSummary(std::int64_t uptimes, std::int64_t bjtimes, std::int64_t gain,
                              std::int64_t newLevel, std::int64_t playerLevel) {
    // A single strengthen ends here, so its line mentions neither a critical nor the cap.
    if (uptimes <= 1) {
        return "强化等级+" + std::to_string(gain);
    }
    // For 5 strengthens with 2 criticals, a gain of 7 and a new level of 40 at player level 20,
    // the parts join to "强化5次, 暴击2次, 等级提升7, 到达强化上限".
    std::string text = "强化" + std::to_string(uptimes) + "次";
    if (bjtimes > 0) {
        text += ", 暴击" + std::to_string(bjtimes) + "次";
    }
    text += ", 等级提升" + std::to_string(gain);
    if (newLevel >= playerStrengthenCap(playerLevel)) {
        text += ", 到达强化上限";
    }
    return text;
}

double refineRowExp(std::int64_t colour, std::int64_t row) {
    const auto* found = refineRow(row);
    return found == nullptr ? 0.0 : gamedata::byColour(found->exp_color, colour);
}

double refineTotalExp(std::int64_t colour, std::int64_t row) {
    const auto* found = refineRow(row);
    return found == nullptr ? 0.0 : gamedata::byColour(found->totalExp_color, colour);
}

double refineNeed(std::int64_t colour, std::int64_t level) {
    // Levels 14 and 15 both give the exp of row 15: the first as the next row, the second as its
    // own, since the cap has no next level to measure against.
    return level >= EquipGrowLevelLimit::jinglian ? refineRowExp(colour, level)
                                                  : refineRowExp(colour, level + 1);
}

bool stonesReachNextLevel(std::int64_t colour, std::int64_t level, double exp, const StoneCounts& owned) {
    const double need = refineRowExp(colour, level + 1) - exp;
    double sum = 0;
    for (std::size_t stone = 0; stone < owned.size(); ++stone) {
        sum += static_cast<double>(owned[stone] * kStoneExp[stone]);
        // Stops at the first stone that covers the need. With 70 exp missing and 4, 5, 0 and 0
        // stones owned, the sum goes 20, then 70, and the test passes at the second stone.
        if (sum >= need) {
            return true;
        }
    }
    return false;
}

std::int64_t oneKeyMaximum(std::int64_t colour, std::int64_t level, double exp, const StoneCounts& owned) {
    // The exp within the level is lifted to the cumulative scale, so that the pool compares
    // directly with `totalExp_color`. Level 0 has nothing behind it and adds 0 without a lookup.
    double pool = exp + (level > 0 ? refineTotalExp(colour, level) : 0.0);
    for (std::size_t stone = 0; stone < owned.size(); ++stone) {
        pool += static_cast<double>(owned[stone] * kStoneExp[stone]);
    }
    // The cumulative column grows with the level: the highest row within the pool.
    std::int64_t low = level;
    // `low` is a level already reached and `high` the highest still possible. At the cap the two
    // are equal, the loop is skipped and the result is 0.
    std::int64_t high = EquipGrowLevelLimit::jinglian;
    while (low < high) {
        // Rounded up so that the range shrinks on each pass: with low 3 and high 4, rounding down
        // would give 3 again and `low = middle` would loop forever.
        const std::int64_t middle = (low + high + 1) / 2;
        // The row test is needed because a missing row reads as 0 exp, which would pass as
        // affordable.
        if (refineRow(middle) != nullptr && refineTotalExp(colour, middle) <= pool) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low - level;
}

std::optional<StoneCounts> oneKeyStones(std::int64_t colour, std::int64_t level, double exp,
                                        const StoneCounts& owned, std::int64_t levels) {
    if (levels < 1 || level + levels > EquipGrowLevelLimit::jinglian) {
        return std::nullopt;
    }
    // Exp already in the bar counts against the first level; if it covers the whole need, the
    // result is four zeros.
    double need = -exp;
    for (std::int64_t row = level + 1; row <= level + levels; ++row) {
        need += refineRowExp(colour, row);
    }
    StoneCounts used{};
    for (std::size_t stone = 0; stone < owned.size() && need > 0; ++stone) {
        const auto per = static_cast<double>(kStoneExp[stone]);
        // The last stone kind is rounded up and may overshoot. For a need of 130 with 4, 3, 10 and
        // 10 stones owned, all 4 and all 3 of the smaller ones go, 80 remains, and 4 stones of 25
        // finish it with 20 exp over.
        const auto wanted = engine::ceilWhole(need / per);
        if (wanted <= owned[stone]) {
            used[stone] = wanted;
            break;
        }
        // Too few of this kind: all are used and the rest passes to the next larger stone. If the
        // largest runs out too, the result is all owned stones, with no mark of the shortfall.
        used[stone] = owned[stone];
        need -= static_cast<double>(owned[stone]) * per;
    }
    return used;
}

std::int64_t oneKeyChoose(std::int64_t chosen, std::int64_t delta, std::int64_t maximum) {
    const std::int64_t moved = chosen + delta;
    // The maximum is tested before the floor of 1, so with a maximum of 0 a move to 1 gives 0.
    // With a maximum of 12, 9 + 10 gives 12 and 9 - 10 gives 1.
    if (moved > maximum) {
        return maximum;
    }
    return moved < 1 ? 1 : moved;
}

namespace {

constexpr std::int64_t kTextRefineUnlock = 110617;
constexpr std::int64_t kForgingStageLevels = 5;

// A missing row is logged but not fatal: the line is still listed, with an empty name and only its
// unlock condition as description.
const gamedata::JinglianSkillRow* skillRow(std::int64_t skill) {
    const auto* row = gamedata::loader().row<gamedata::JinglianSkillRow>(skill);
    if (row == nullptr) {
        engine::log::error("equipment skills: skill {} has no equip_jinglianskill row", skill);
    }
    return row;
}

}  // namespace

std::vector<SkillLine> refineSkillLines(std::int64_t defineid, std::int64_t refineLevel) {
    std::vector<SkillLine> lines;
    const auto* unit = gamedata::loader().row<gamedata::EquipmentBaseRow>(defineid);
    if (unit == nullptr) {
        return lines;
    }
    std::vector<std::int64_t> stages;
    if (unit->typeId == "equip") {
        stages.assign(knight::kEquipSkillLevelStages.begin(), knight::kEquipSkillLevelStages.end());
    } else if (unit->typeId == "fabao") {
        stages.assign(TREASURE_SKILL_LEVELSTAGE.begin(), TREASURE_SKILL_LEVELSTAGE.end());
    }
    // Skill i unlocks at stage i. The shorter list sets the count, so neither is read past its
    // end, and an unknown kind has no stages and gives no lines.
    const std::size_t count = std::min(stages.size(), unit->jlskills.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto* row = skillRow(unit->jlskills[i]);
        SkillLine line;
        line.skill = unit->jlskills[i];
        line.unlockLevel = stages[i];
        line.unlocked = stages[i] <= refineLevel;
        line.name = row != nullptr ? row->skillname : std::string();
        line.desc = (row != nullptr ? row->skilldesc : std::string()) +
                    gamedata::getConsStr(kTextRefineUnlock, {stages[i]});
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<SkillLine> forgingSkillLines(std::int64_t defineid, std::int64_t forgingLevel) {
    std::vector<SkillLine> lines;
    const auto* unit = gamedata::loader().row<gamedata::EquipmentBaseRow>(defineid);
    if (unit == nullptr) {
        return lines;
    }
    // Borrowed pointers: the table keeps the rows, and the vector only serves to sort them by
    // level within this call.
    std::vector<const gamedata::EquipDuanjinRow*> rows;
    for (const auto& [key, row] : gamedata::loader().table<gamedata::EquipDuanjinRow>().rows()) {
        rows.push_back(row.get());
    }
    std::sort(rows.begin(), rows.end(),
              [](const auto* a, const auto* b) { return a->defineid < b->defineid; });
    for (const auto* row : rows) {
        const auto found = row->skills.find(unit->pos);
        // Both a slot absent from the row and a skill id of 0 mean that this level gives the slot
        // nothing.
        if (found == row->skills.end() || found->second == 0) {
            continue;
        }
        const auto* skill = skillRow(found->second);
        SkillLine line;
        line.skill = found->second;
        line.unlockLevel = row->defineid;
        line.unlocked = forgingLevel >= row->defineid;
        line.name = skill != nullptr ? skill->skillname : std::string();
        // The row's level is shown as a whole stage by integer division: level 10 reads as stage
        // 2.
        line.desc = (skill != nullptr ? skill->skilldesc : std::string()) + "煅金至" +
                    std::to_string(row->defineid / kForgingStageLevels) + "阶开启";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string forgingStageText(std::int64_t forgingLevel) {
    // The split comes from `getEquipmentDjLevel`, not from `kForgingStageLevels`, so the two have
    // to agree for this text and the unlock lines to match.
    const auto [stage, step] = GlobalFun::getEquipmentDjLevel(forgingLevel);
    return std::to_string(stage) + "阶" + std::to_string(step) + "级";
}

bool FeedRepeat::frame() {
    const bool due = counter_ == kRepeatFrames;
    if (due) {
        counter_ = 0;
    }
    // Also runs after a reset, so a due frame leaves the counter at 1 and the next step comes 3
    // frames later, not 4: steps fall on frames 4, 7 and 10.
    ++counter_;
    return due;
}

}  // namespace equipdev
