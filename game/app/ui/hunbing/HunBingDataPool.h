// stand-in: soul weapons
#pragma once

// Stand-in for the soul weapons' data pool (the soul weapons feature will own it): the fragment of a soul
// weapon, which the item-source opener shows.

#include <cstdint>
#include <optional>

namespace HunBingDataPool {
// Soul-weapon id -> the item id of its fragment.
std::optional<std::int64_t> HunBingTable(std::int64_t soulWeaponId);
}  // namespace HunBingDataPool
