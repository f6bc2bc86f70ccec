#pragma once

// `godspeed`: gods and their level ladders; a bought level counts only while the lineup meets its condition.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gamedata {

struct GodLevelRow {
    std::int64_t GodID = 0;
    std::int64_t GodLevel = 0;
    std::int64_t defineID = 0;
    std::string GodName;
    std::string GodIconSkill;
    std::int64_t EffectIndex = 0;
    std::string GodIcon;
    std::string GodDesc;
    std::int64_t isOpen = 0;
    std::vector<std::int64_t> ActType;  // check type, threshold, soul-grid count
    std::string ActDesc;
    AttrMap GodAttr;
    std::int64_t GodSkill = 0;
    std::vector<std::vector<std::int64_t>> GainCost;  // reward type, id, count
};
HG_CONFIG_ROW(GodLevelRow, GodID, GodLevel, defineID, GodName, GodIconSkill, EffectIndex, GodIcon, GodDesc,
              isOpen, ActType, ActDesc, GodAttr, GodSkill, GainCost);

// A god's levels 1 upward.
using GodLadder = std::vector<GodLevelRow>;
inline constexpr std::string_view kGodTable = "godspeed";

// Check types of `ActType` [1]; 5 and 6 are fixed by the rows, the others are ours.
namespace GodCheck {
enum : std::int64_t {
    HeroLevel = 1,
    HeroBreakthrough = 2,
    HeroDestiny = 3,
    HeroAwakening = 4,
    EquipStrengthen = 5,
    EquipRefine = 6,
    TreasureStrengthen = 7,
    TreasureRefine = 8,
    SoulGrid = 9,
    EquipStar = 10,
    EquipJewel = 11,
};
}  // namespace GodCheck

// The six battle heroes as the conditions read them.
struct LineupEquip {
    std::int64_t strengthen = 0;
    std::int64_t refine = 0;
    std::int64_t star = 0;
    std::int64_t jewel = 0;
};
struct LineupTreasure {
    std::int64_t strengthen = 0;
    std::int64_t refine = 0;
};
struct LineupHero {
    std::int64_t level = 0;
    std::int64_t tplevel = 0;
    std::int64_t destiny = 0;
    std::int64_t awakening = 0;
    std::array<std::optional<LineupEquip>, 4> equipment{};  // weapon, body, head, belt
    std::array<std::optional<LineupTreasure>, 2> treasures{};
    std::vector<std::int64_t> soulGridLevels;
};
using Lineup = std::array<std::optional<LineupHero>, 6>;

// Whether a condition holds for the lineup; every check fails when a battle position is empty.
bool godConditionHolds(const std::vector<std::int64_t>& actType, const Lineup& lineup);

// The highest level of a god: its records with `isOpen` 1.
std::int64_t godHighestLevel(std::int64_t godId);

struct GodBonus {
    AttrMap attributes;
    std::int64_t skill = 0;  // when the level has no attributes
};
// `calcGodActLevel`: the level's bonus when its condition holds now; nothing without a lineup, for a level
// beyond the god's list, or when the condition fails.
std::optional<GodBonus> calcGodActLevel(std::int64_t godId, std::int64_t level, const Lineup* lineup);
// The level that counts for a bought level: the first of n, n − 1 ... 1 whose condition holds; 0 for none.
std::int64_t godCountingLevel(std::int64_t godId, std::int64_t boughtLevel, const Lineup& lineup);
// The level the main window shows: consecutive holding levels from 1, up to the bought level.
std::int64_t godShownLevel(std::int64_t godId, std::int64_t boughtLevel, const Lineup& lineup);
// Sum of the counting levels' attributes over the bought gods (god id, bought level).
AttrMap godTotalBonus(const std::vector<std::pair<std::int64_t, std::int64_t>>& bought, const Lineup& lineup);

// Whether the player covers a cost entry (reward type, id, count): items against their count, others as
// currencies against their balance.
using CostCheck = std::function<bool(const std::vector<std::int64_t>& entry)>;
// Whether level n + 1 can be bought now: below the highest level, its condition holds and every cost entry
// is covered. Also the red point's test.
bool godCanBuyNext(std::int64_t godId, std::int64_t boughtLevel, const Lineup& lineup,
                   const CostCheck& covered);

}  // namespace gamedata
