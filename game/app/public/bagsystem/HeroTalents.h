#pragma once

// The talents of the battle heroes: which list of its kind a hero's state draws on, how many of it its
// breakthrough opens, and whom a talent reaches. Plain rows in and out, so that the local server counts the
// talents the formation runtime counts.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace heropower {

// A talent's `addtype`: the owner, every battle hero, or (1 to 4) the battle heroes of that camp.
inline constexpr std::int64_t kTalentOwner = 0;
inline constexpr std::int64_t kTalentLineup = 100;
// From this deification level a kind of at least this colour (orange) draws on its raised list.
inline constexpr std::int64_t kRaisedTalentDeification = 12;
inline constexpr std::int64_t kRaisedTalentColour = 5;

// The talent list of the hero's state (`goldtianfu`, `uptianfu` or `tianfu` of its kind's row).
template <class Row>
const std::vector<std::int64_t>& heroTalentList(const Row& row, std::int64_t fslevel, bool goldPromoted) {
    if (goldPromoted) {
        return row.goldtianfu;
    }
    if (fslevel >= kRaisedTalentDeification && row.color >= kRaisedTalentColour) {
        return row.uptianfu;
    }
    return row.tianfu;
}

// The talents a hero has: the first `tplevel` of its list.
template <class Row>
std::vector<std::int64_t> activeTalents(const Row& row, std::int64_t tplevel, std::int64_t fslevel,
                                        bool goldPromoted) {
    const auto& list = heroTalentList(row, fslevel, goldPromoted);
    const auto count = static_cast<std::size_t>(
        std::clamp<std::int64_t>(tplevel, 0, static_cast<std::int64_t>(list.size())));
    return std::vector<std::int64_t>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
}

// Whether a talent aimed at `target` of one battle hero reaches a battle hero of camp `camp` (`owner`: the
// talent's own hero).
inline bool talentReaches(std::int64_t target, bool owner, std::int64_t camp) {
    return (target == kTalentOwner && owner) || target == kTalentLineup ||
           (target != kTalentOwner && target == camp);
}

}  // namespace heropower
