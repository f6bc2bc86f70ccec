#pragma once

// What the role's outfits give its battle heroes. Plain values in and out, so that the local server counts
// the outfits as the formation runtime counts them.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

namespace heropower {

// The strengthen level of an owned outfit without one of its own.
inline constexpr std::int64_t kOutfitDefaultStrengthen = 1;
// Whom an outfit bonus raises: the main hero, every battle hero, or else the battle heroes of that camp.
inline constexpr std::int64_t kOutfitTargetMainHero = 0;
inline constexpr std::int64_t kOutfitTargetAll = 100;
// The strengthen levels at which the worn outfit's stage talents unlock, in order.
inline constexpr std::array<std::int64_t, 8> kOutfitStageLevels = {40, 80, 120, 160, 200, 240, 300, 360};

inline bool outfitReaches(std::int64_t target, bool mainHero, std::int64_t camp) {
    return (target == kOutfitTargetMainHero && mainHero) || target == kOutfitTargetAll ||
           (target != kOutfitTargetMainHero && target == camp);
}

// The colour column of the strengthen and breakthrough rows an outfit of `color` reads.
inline std::size_t outfitColour(std::int64_t color) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(color, 0, 8));
}

// Whether the worn outfit's stage talent `stage` (from 0) counts at its strengthen level.
inline bool outfitStageUnlocked(std::size_t stage, std::int64_t strengthen) {
    return stage < kOutfitStageLevels.size() && kOutfitStageLevels[stage] <= strengthen;
}

// An outfit set as the owned outfits hold it: it counts from two owned outfits, with its stars up to the
// lowest breakthrough level among them.
struct OutfitSetHeld {
    int pieces = 0;
    std::int64_t breakthrough = 0;
};

// `owned`: outfit id -> its breakthrough level; `setOf(id)` the set of an outfit, 0 for none or an unknown
// one.
template <class Owned, class SetOf>
std::map<std::int64_t, OutfitSetHeld> outfitSets(const Owned& owned, SetOf&& setOf) {
    std::map<std::int64_t, OutfitSetHeld> sets;
    for (const auto& [outfitId, breakthrough] : owned) {
        const std::int64_t set = setOf(outfitId);
        if (set <= 0) {
            continue;
        }
        auto [entry, first] = sets.try_emplace(set, OutfitSetHeld{1, breakthrough});
        if (!first) {
            entry->second.pieces = 2;
            entry->second.breakthrough = std::min(entry->second.breakthrough, breakthrough);
        }
    }
    return sets;
}

inline bool outfitSetCounts(const OutfitSetHeld& held) {
    return held.pieces >= 2;
}

// The stars from 1 of a counting set that its breakthrough reaches, of `stars` entries (entry 0 unused).
inline std::int64_t outfitSetStars(const OutfitSetHeld& held, std::size_t stars) {
    return std::clamp<std::int64_t>(held.breakthrough, 0,
                                    std::max<std::int64_t>(0, static_cast<std::int64_t>(stars) - 1));
}

}  // namespace heropower
