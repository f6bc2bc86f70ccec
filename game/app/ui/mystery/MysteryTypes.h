#pragma once

// The mystery realm's game types and hub entries. The game type goes to the server (`sorttype` of
// `CS_WanFaSortData`, `wftype` of the claim) and keys the rank-reward rows; the hub entry numbers the hub's
// panels, its countdown and red-dot events and the red-point records.

#include "app/ui/common/Rankings.h"

#include <cstdint>
#include <optional>

// (sic) the data's own name for the game types.
enum class g_qzmztype : std::uint8_t {
    XDTM = 1,  // explore
    HSDB = 2,  // match draw
    SMJG = 3,  // pub cards
    YHZJ = 6,  // crystal well
};

namespace Mystery {

inline constexpr int kEntryExplore = 1;
inline constexpr int kEntryMatch = 2;
inline constexpr int kEntryPub = 3;
inline constexpr int kEntryWell = 4;
inline constexpr int kEntries = 4;

// Red points are shown only from this player level.
inline constexpr std::int64_t kRedPointLevel = 60;
// The hub shows a game as settling for this long after its play ends.
inline constexpr std::int64_t kSettleSeconds = 120;
// Every game's countdown timer lives this long; ENTER_MAIN arms it again.
inline constexpr double kTimerLife = 43200;
// Places 1 to 100 are rewarded.
inline constexpr std::int64_t kRewardedPlaces = 100;

constexpr int toNumber(g_qzmztype type) {
    return static_cast<int>(type);
}
std::optional<g_qzmztype> gameTypeOf(int number);

}  // namespace Mystery
