#pragma once

// The forging page's rules apart from its widgets: the cost of the next level, the step orbs and the element
// ring, the gains of a level, the gold turn at the top level, and the red and gold pieces the preview and
// promotion windows compare.

#include "app/public/InventoryPacket.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace EquipForgeRules {

struct CostEntry {
    std::int64_t id = 0;
    // The item kind the owned count and the source window use (`enctype`, or `equipmentsp` for fragments).
    std::int64_t kind = 0;
    std::int64_t num = 0;
    // The piece's own fragments (counted in the fragment list) rather than a reward of type `kind`.
    bool fragment = false;
};
// How many of a cost the player holds.
double heldOf(const CostEntry& entry);
// `getDJCost`: empty at the top level; else the first `use` entry of row level + 1 and the piece's own
// fragments (`piece` of that row, possibly 0).
std::vector<CostEntry> getDJCost(std::int64_t defineid, std::int64_t level);

// The top level, the number of `equip_duanjin` rows.
std::int64_t topLevel();
// Reaching the top level turns the piece gold.
bool turnsGold(std::int64_t level);

// "当前" + stage + "阶" + step + "级".
std::string levelLabel(std::int64_t level);

// Step orbs 1-4 lit up to the step; connecting line i shows when i + 1 <= step.
struct Orbs {
    std::vector<bool> lit;
    std::vector<bool> lines;
};
Orbs stepOrbs(std::int64_t level);

// One ball of the element ring: its stage, grey unless stage <= current stage + 1, lit when <= the stage.
struct Ball {
    std::int64_t stage = 0;
    bool grey = true;
    bool lit = false;
};
// Five balls from the stage in progress (stage + 1, stage 5 at the top), wrapping from 5 to 1.
std::vector<Ball> elementRing(std::int64_t level);
// "fushi3", "fushi1", "fushi5", "fushi2", "fushi4" for stages 1-5; "" outside.
std::string elementImage(std::int64_t stage);
// The element effect's animation for a completed stage: 2, 0, 4, 1, 3 for stages 1-5; -1 outside.
int stageAnimation(std::int64_t stage);

// For every attribute of the level's bonus, new minus old.
gamedata::AttrMap forgingGains(std::int64_t defineid, std::int64_t oldLevel, std::int64_t newLevel);

// The red and the gold definition a preview compares: a gold record is the gold side and its pre-gold
// piece the red; any other record is the red side and its `goldID` the gold.
struct ForgePair {
    std::int64_t red = 0;
    std::int64_t gold = 0;
};
ForgePair forgePair(std::int64_t defineid);
// The main attribute: the last key of the definition's `basevalue`; "" without one.
std::string mainAttribute(std::int64_t defineid);

// A row the preview and promotion windows compare: its title and the shown values of the two sides.
struct CompareRow {
    std::string title;
    std::string left;
    std::string right;
};
// The preview's five rows, red side left and gold side right (each side a copy of the record carrying that
// side's definition): base, growth, forging (the red definition at the record's level and at the top),
// refine and jewel.
std::vector<CompareRow> previewRows(const pkt::InventoryEquipment& record);
// The promotion window's rows 3 to 5 for a piece now gold, pre-gold left and gold right: the attribute with
// the top forging level, its growth and its refine value.
std::vector<CompareRow> promotionRows(const pkt::InventoryEquipment& record);

}  // namespace EquipForgeRules
