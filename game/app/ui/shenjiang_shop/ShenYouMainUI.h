#pragma once

// God blessings: the rules the blessing windows share and the main city's red point. A blessing is a ladder
// of levels of `godspeed`; its attributes count only while the lineup meets the condition of the level they
// come from. The levels live in the lineup store.

#include <cstdint>
#include <map>
#include <utility>

struct GodBlessing {
    std::int64_t defineid = 0;
    std::int64_t level = 0;
};

class ShenYouMainUI {
  public:
    // Every blessing of the table by id, at level 0 unless the lineup store holds a level for it.
    static std::map<std::int64_t, GodBlessing> getGoldData();
    // The highest open level.
    static std::int64_t getMaxLevel(std::int64_t godId);
    // (true, L) when levels 1 to L all hold; else (false, the first failing level).
    static std::pair<bool, std::int64_t> checkOldGrade(std::int64_t godId, std::int64_t level);
    // Whether the condition of that level holds for the lineup now.
    static bool levelHolds(std::int64_t godId, std::int64_t level);
    // Some blessing below its highest open level whose next level's condition holds and whose every cost is
    // covered.
    static bool checkMianRed();
};
