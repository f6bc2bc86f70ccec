#pragma once

#include <cstdint>

// The rankings, as `CS_GetSortData` names them and `SC_GetSortData` echoes them in `index`. The numbers are
// shared with the game server.
enum class SortType : std::int32_t {
    Level = 1,
    BattleVar = 2,
    Arena = 3,
    SJZD = 4,
    NormalDupStar = 5,
    EliteDupStar = 6,
    SubmitArena = 7,
    XDTMScore = 8,
    HSDBScore = 9,
    SMJGScore = 10,
    YHZJScore = 11,
    RPCharge = 12,
    RPReceive = 13,
    VoidBattleField = 14,
    SMKD_1 = 15,
    SMKD_2 = 16,
    SMKD_3 = 17,
    TeamDupScore = 18,
};

constexpr std::int32_t toIndex(SortType type) {
    return static_cast<std::int32_t>(type);
}
