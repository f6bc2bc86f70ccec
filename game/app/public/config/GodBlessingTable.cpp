/*
 * Decides which level of each god's ladder is in force for a lineup, what it grants, and whether
 * the next can be bought. Callers pass in the bought levels and the lineup; nothing is stored
 * here, and the ladders come from the loader's shared rows. Level queries reach their record
 * through `levelOf`, then test its `ActType` with `godConditionHolds`. Both level searches go
 * through `calcGodActLevel`, and the total is built on the counting level.
 */
#include "app/public/config/GodBlessingTable.h"

#include <algorithm>

namespace gamedata {
namespace {

// One table row holds a god's whole ladder. The pointer leads into the loader's cached view, so it
// must not be kept across a reload or reset of the table.
const GodLadder* ladderOf(std::int64_t godId) {
    return loader().row<GodLadder>(kGodTable, godId);
}

// Level n sits at index n - 1. The range check also turns level 0, the "none" result of
// `godCountingLevel`, into null.
const GodLevelRow* levelOf(std::int64_t godId, std::int64_t level) {
    const GodLadder* ladder = ladderOf(godId);
    if (ladder == nullptr || level < 1 || static_cast<std::size_t>(level) > ladder->size()) {
        return nullptr;
    }
    return &(*ladder)[static_cast<std::size_t>(level - 1)];
}

template <class Test>
bool everyHero(const Lineup& lineup, Test&& test) {
    return std::all_of(lineup.begin(), lineup.end(), [&](const auto& hero) { return hero && test(*hero); });
}

// An empty slot fails even a threshold of 0, so all four pieces must be worn; the test before `&&`
// also guards the dereference.
template <class Read>
bool everyEquipment(const LineupHero& hero, std::int64_t threshold, Read&& read) {
    return std::all_of(hero.equipment.begin(), hero.equipment.end(),
                       [&](const auto& piece) { return piece && read(*piece) >= threshold; });
}

template <class Read>
bool everyTreasure(const LineupHero& hero, std::int64_t threshold, Read&& read) {
    return std::all_of(hero.treasures.begin(), hero.treasures.end(),
                       [&](const auto& piece) { return piece && read(*piece) >= threshold; });
}

}  // namespace

bool godConditionHolds(const std::vector<std::int64_t>& actType, const Lineup& lineup) {
    const std::int64_t type = entryOr<std::int64_t>(actType, 1);
    const std::int64_t threshold = entryOr<std::int64_t>(actType, 2);
    const std::int64_t grids = entryOr<std::int64_t>(actType, 3);
    return everyHero(lineup, [&](const LineupHero& hero) {
        switch (type) {
            case GodCheck::HeroLevel:
                return hero.level >= threshold;
            case GodCheck::HeroBreakthrough:
                return hero.tplevel >= threshold;
            case GodCheck::HeroDestiny:
                return hero.destiny >= threshold;
            case GodCheck::HeroAwakening:
                return hero.awakening >= threshold;
            case GodCheck::EquipStrengthen:
                return everyEquipment(hero, threshold, [](const LineupEquip& e) { return e.strengthen; });
            case GodCheck::EquipRefine:
                return everyEquipment(hero, threshold, [](const LineupEquip& e) { return e.refine; });
            case GodCheck::EquipStar:
                return everyEquipment(hero, threshold, [](const LineupEquip& e) { return e.star; });
            case GodCheck::EquipJewel:
                return everyEquipment(hero, threshold, [](const LineupEquip& e) { return e.jewel; });
            case GodCheck::TreasureStrengthen:
                return everyTreasure(hero, threshold, [](const LineupTreasure& t) { return t.strengthen; });
            case GodCheck::TreasureRefine:
                return everyTreasure(hero, threshold, [](const LineupTreasure& t) { return t.refine; });
            case GodCheck::SoulGrid:
                // The count is a minimum, but the threshold applies to every grid present: with
                // threshold 5 and count 2, levels 5, 6 pass and 5, 6, 3 fail.
                return static_cast<std::int64_t>(hero.soulGridLevels.size()) >= grids &&
                       std::all_of(hero.soulGridLevels.begin(), hero.soulGridLevels.end(),
                                   [&](std::int64_t level) { return level >= threshold; });
            default:
                return false;
        }
    });
}

std::int64_t godHighestLevel(std::int64_t godId) {
    const GodLadder* ladder = ladderOf(godId);
    if (ladder == nullptr) {
        return 0;
    }
    // The count doubles as a level number, which relies on open records coming first: levels 1 to
    // 3 open out of 5 give 3.
    return std::count_if(ladder->begin(), ladder->end(),
                         [](const GodLevelRow& row) { return row.isOpen == 1; });
}

std::optional<GodBonus> calcGodActLevel(std::int64_t godId, std::int64_t level, const Lineup* lineup) {
    const GodLevelRow* row = levelOf(godId, level);
    if (lineup == nullptr || row == nullptr || !godConditionHolds(row->ActType, *lineup)) {
        return std::nullopt;
    }
    GodBonus bonus;
    // Attributes take precedence: a skill on a record that also has attributes is not reported.
    if (!row->GodAttr.empty()) {
        bonus.attributes = row->GodAttr;
    } else {
        bonus.skill = row->GodSkill;
    }
    return bonus;
}

// Searches downward, so a failing level in between does not matter. If levels 1, 2 and 4 hold and
// 4 is bought, this gives 4 while `godShownLevel` stops at 2.
std::int64_t godCountingLevel(std::int64_t godId, std::int64_t boughtLevel, const Lineup& lineup) {
    for (std::int64_t level = boughtLevel; level >= 1; --level) {
        if (calcGodActLevel(godId, level, &lineup)) {
            return level;
        }
    }
    return 0;
}

std::int64_t godShownLevel(std::int64_t godId, std::int64_t boughtLevel, const Lineup& lineup) {
    std::int64_t shown = 0;
    while (shown < boughtLevel && calcGodActLevel(godId, shown + 1, &lineup)) {
        ++shown;
    }
    return shown;
}

AttrMap godTotalBonus(const std::vector<std::pair<std::int64_t, std::int64_t>>& bought,
                      const Lineup& lineup) {
    AttrMap sum;
    for (const auto& [godId, level] : bought) {
        // A god with no counting level yields a null row and is skipped.
        if (const GodLevelRow* row = levelOf(godId, godCountingLevel(godId, level, lineup))) {
            addAttributes(sum, row->GodAttr);
        }
    }
    return sum;
}

bool godCanBuyNext(std::int64_t godId, std::int64_t boughtLevel, const Lineup& lineup,
                   const CostCheck& covered) {
    if (boughtLevel >= godHighestLevel(godId)) {
        return false;
    }
    const GodLevelRow* next = levelOf(godId, boughtLevel + 1);
    if (next == nullptr || !godConditionHolds(next->ActType, lineup)) {
        return false;
    }
    // Reached only once the level and condition pass; an empty cost list counts as covered.
    return std::all_of(next->GainCost.begin(), next->GainCost.end(), covered);
}

}  // namespace gamedata
