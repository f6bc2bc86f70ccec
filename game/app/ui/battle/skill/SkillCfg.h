#pragma once

// The columns of the `skill` table that the sequencing reads. The numbered columns (`triggertype1`,
// `beatdelay2`, `atkeffect3` ...) form open lists, so the row is read from the raw table.

#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace battleskill {

struct SkillCfg {
    std::int64_t defineid = 0;
    std::int64_t SkillType = 0;
    int hurtTime = 0;
    // Index i is hit i + 1; the list ends at the first 0 or missing column.
    std::vector<int> triggertype;
    // Milliseconds; index j is `triggerdelay` j + 1 while present.
    std::vector<double> triggerdelay;
    // Milliseconds from a hit to column group g + 1.
    std::vector<double> beatdelay;
    std::string beatanim;
    std::uint32_t beateffect = 0;
    std::string bulletRes;
    double bulletdelay = 0;
    // Attack effects with their delays (ms), up to the first missing, "" or 0.
    std::vector<std::int64_t> atkeffect;
    std::vector<double> atkdelay;
    int positionType = 0;
    double positionX = 0;
    double positionY = 0;
    std::vector<std::int64_t> composeid;
    bool needHide = false;

    bool isCombined() const;
    // `triggertype` n (from 1), 0 when missing.
    int trigger(int n) const;
};

// Reads one raw row; bad cells are logged and read as missing.
SkillCfg parseSkillCfg(const gamedata::Json& raw);
// The row of the skill id (cached), or null when the table has none.
const SkillCfg* findSkillCfg(std::int64_t skillId);
// Forgets the cached rows (tests, reloads).
void resetSkillCfgCache();

}  // namespace battleskill
