#pragma once

// The rules of the strengthen and refine pages and of the one-key refine dialog, as plain functions over the
// config tables `equip_qianghua` and `equip_jinglian`: caps, prices, the strengthen summary line, refine
// needs and the stones a number of levels takes.

#include "app/ui/bag/Bag.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace equipdev {

// `EquipGrowLevelLimit`: the highest strengthen and refine levels.
struct EquipGrowLevelLimit {
    static constexpr std::int64_t qianghua = 60;
    static constexpr std::int64_t jinglian = 15;
};

// The refining stones 1 to 4 and the refine exp each gives.
inline constexpr std::array<std::int64_t, 4> kRefineStones{40008, 40009, 40010, 40011};
inline constexpr std::array<std::int64_t, 4> kStoneExp{5, 10, 25, 50};
using StoneCounts = std::array<std::int64_t, 4>;

// Text ids of the pages.
inline constexpr std::int64_t kTextLevelOverCap = 110288;
inline constexpr std::int64_t kTextValue = 110233;
inline constexpr std::int64_t kTextAttrTitle = 110733;
inline constexpr std::int64_t kTextRefineLevel = 110236;
inline constexpr std::int64_t kTextStrengthenCap = 110151;
inline constexpr std::int64_t kTextStonesShort = 110622;
inline constexpr std::int64_t kTextRefineTop = 110623;
inline constexpr std::int64_t kTextLevel = 110362;

// ---- strengthen ----

// Twice the player's level: the second cap of a piece's strengthen level.
std::int64_t playerStrengthenCap(std::int64_t playerLevel);
// Below both caps.
bool canStrengthen(std::int64_t level, std::int64_t playerLevel);
// Soul coins of the next step: row level + 1, column `bind_color` + colour; none without that row (at the
// cap, or a table that stops short).
std::optional<double> strengthenPrice(std::int64_t colour, std::int64_t level);
// The summary line of a strengthen reply: "强化", n, "次"[, ", 暴击", k, "次"], ", 等级提升", gain
// [, ", 到达强化上限"] when more than one strengthen was done, else "强化等级+" and the gain.
std::string strengthenSummary(std::int64_t uptimes, std::int64_t bjtimes, std::int64_t gain,
                              std::int64_t newLevel, std::int64_t playerLevel);

// ---- refine ----

// The exp of row `row` for the colour (`exp_color`), and the cumulative exp (`totalExp_color`); 0 without
// the row.
double refineRowExp(std::int64_t colour, std::int64_t row);
double refineTotalExp(std::int64_t colour, std::int64_t row);
// The exp the bar measures against: row level + 1 below the cap, row level at the cap.
double refineNeed(std::int64_t colour, std::int64_t level);
// The one-key button's test: the owned stones, added up smallest first, reach the next level's remaining
// need.
bool stonesReachNextLevel(std::int64_t colour, std::int64_t level, double exp, const StoneCounts& owned);

// `calJLSCanAddLevel`: the levels all owned stones reach, below the cap.
std::int64_t oneKeyMaximum(std::int64_t colour, std::int64_t level, double exp, const StoneCounts& owned);
// `calJLSCountWithAddLevel`: the stones for n more levels, smallest first; none when level + n passes the
// cap.
std::optional<StoneCounts> oneKeyStones(std::int64_t colour, std::int64_t level, double exp,
                                        const StoneCounts& owned, std::int64_t levels);
// `addLevelLogic`: the chosen number moved by delta, kept within 1 and the maximum.
std::int64_t oneKeyChoose(std::int64_t chosen, std::int64_t delta, std::int64_t maximum);

// ---- skill lists ----

struct SkillLine {
    std::int64_t skill = 0;
    std::string name;
    std::string desc;  // the skill's `skilldesc` and its unlock condition
    std::int64_t unlockLevel = 0;
    bool unlocked = false;
};
// The refine skills of a definition: its `jlskills` against the level stages of its kind ("equip" or
// "fabao"; none for another kind), as many as both lists hold.
std::vector<SkillLine> refineSkillLines(std::int64_t defineid, std::int64_t refineLevel);
// The forging skills of a definition's slot: every `equip_duanjin` row, in level order, naming a skill for
// it.
std::vector<SkillLine> forgingSkillLines(std::int64_t defineid, std::int64_t forgingLevel);
// "x阶y级" of a forging level.
std::string forgingStageText(std::int64_t forgingLevel);

// The hold's repeat on a stone button: one step at the touch, then on the 4th frame and every 3 frames after.
class FeedRepeat {
  public:
    // Per frame while the finger stays; true when a feed step is due this frame.
    bool frame();
    void restart() { counter_ = 0; }

  private:
    int counter_ = 0;
};

}  // namespace equipdev
