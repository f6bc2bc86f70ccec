#pragma once

// The rankings every mode shows: their sort types and the request. The mode hub's message module handles
// every reply and routes it by its sort type to the feature that asked.

#include <cstdint>
#include <optional>
#include <string_view>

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

// The member of that number; nothing for a number no ranking has.
std::optional<SortType> sortTypeOf(std::int32_t index);
std::string_view sortTypeName(SortType type);

namespace Rankings {

// A feature's ranking request: `CS_GetSortData` with the sort type, awaiting `SC_GetSortData` (the waiting
// layer shows until it comes) unless `awaitReply` is false.
void requestSortData(SortType type, bool awaitReply = true);

}  // namespace Rankings
