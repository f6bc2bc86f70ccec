#pragma once

// Stand-in for the guild singleton's sacrifice queries (`getSfcAddPro`, `getSfcAddExp`, `getSfcAddGX` of
// `g_getLegionActor()`), which the guild activities feature will own: what a sacrifice type of
// `faction_praytype` adds. Free functions until the guild singleton carries them.

#include <cstdint>

namespace LegionActorSacrifice {

// `prayadd`, `getexp` and `getgx` of the type's row; 0 (logged) without a row.
std::int64_t getSfcAddPro(std::int64_t sacrificeType);
std::int64_t getSfcAddExp(std::int64_t sacrificeType);
std::int64_t getSfcAddGX(std::int64_t sacrificeType);

}  // namespace LegionActorSacrifice

// Stand-in for `openLegionUI` of the guild singleton (the guild core feature will own it): below the open
// level of function 24 a floating tip, in a guild `UI_LegionMainUI`, else `UI_LegionSearchUI`.
namespace LegionActorEntry {
void openLegionUI();
}  // namespace LegionActorEntry
