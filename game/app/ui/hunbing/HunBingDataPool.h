// stand-in: soul weapons
#pragma once

// Stand-in for the soul weapons' data pool (the soul weapons feature will own it): the fragment of a soul
// weapon, which the item-source opener shows, and the shown stage and colour of an owned soul weapon, which
// the lineup's better-item marks compare.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace HunBingDataPool {
// Soul-weapon id -> the item id of its fragment.
std::optional<std::int64_t> HunBingTable(std::int64_t soulWeaponId);
// (display stage 0 to 4, advance steps within it) of an owned soul weapon; nothing for one not held.
std::optional<std::pair<std::int64_t, std::int64_t>> getCurShowIndex(const std::string& uuid);
// The display stage plus 2; 0 for a soul weapon not held.
std::int64_t getHunbingShowColor(const std::string& uuid);
}  // namespace HunBingDataPool
