#pragma once

// The jewel temper page's rules apart from its widgets: the two modes, the levels of the holes, how many
// tempers the multi-temper button asks, the order in which a reply's holes are animated, the cost of the next
// action, the advance progress a reply brought and which replies count at all.

#include "app/public/InventoryPacket.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace EquipJewelRules {

// `getCuiMaxLevel_bao`, `getCuiMaxLevle_jie` (sic) and the most tempers one request may ask.
inline constexpr std::int64_t kMaxTemperLevel = 5;
inline constexpr std::int64_t kMaxAdvanceStage = 10;
inline constexpr std::int64_t kMaxTempersPerRequest = 5;

enum class Mode { temper, advance };
// Advance from `quenchlevel` 5 on.
Mode modeOf(const pkt::EquipJewelData& jewel);

// The level hole i (from 1) shows: `quenchlevel` + 1 up to `quenchcount`, else `quenchlevel`.
std::int64_t holeLevel(const pkt::EquipJewelData& jewel, std::int64_t hole);

// `getClCount`: min(5, (4 - quenchlevel) x holes + holes - quenchcount), never below 0.
std::int64_t getClCount(std::int64_t holes, std::int64_t quenchlevel, std::int64_t quenchcount);

// The holes a reply of `count` tempers animates, starting at `firstHole` (0: the last hole) and wrapping
// from the last hole to the first.
std::vector<std::int64_t> temperedHoles(std::int64_t firstHole, std::int64_t count, std::int64_t holes);

// A reply changes the page only when its `retcode` is 0.
inline bool replyCounts(const pkt::S2C_EquipJewelImprove& reply) {
    return reply.retcode == 0;
}

// `getCostList`: the next temper's cost, at temper level 5 below stage 10 the next stage's advance cost,
// otherwise nothing.
std::vector<gamedata::RewardEntry> costList(const bag::EquipJewelRow& row, const pkt::EquipJewelData& jewel);

// The stage after `stage`, or null at the top.
const bag::JewelUpgrade* nextStage(const bag::EquipJewelRow& row, std::int64_t stage);

// The advance progress a reply brought: new minus old, or, when the stage rose and the progress went back
// to 0, what was still needed.
double advanceGain(double oldExp, double newExp, double needed, bool stageRose);

// The talent window's lines, one per stage from stage 1: "宝石进阶等级达到" + stage + "：" and each stage
// bonus as name ":+" value; `reached` for the stages up to the jewel's.
struct TalentLine {
    std::string text;
    bool reached = false;
};
std::vector<TalentLine> talentLines(const bag::EquipJewelRow& row, std::int64_t stage);
// A jewel place of the talent window glows at temper level 5, or at 4 for the places up to `quenchcount`.
bool talentPlaceGlows(const pkt::EquipJewelData& jewel, std::int64_t place);

}  // namespace EquipJewelRules
