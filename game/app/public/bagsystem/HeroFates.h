#pragma once

// The fate links of a hero: a link of equipment holds while the hero's own position carries every member
// definition, a link of partners while every member kind stands in the lineup, reinforcements included.
// Plain values in and out, so that the local server counts the same links the formation runtime counts.

#include <algorithm>
#include <string_view>

namespace heropower {

inline constexpr std::string_view kFateOfEquipment = "equip";
inline constexpr std::string_view kFateOfPartners = "partner";

// Whether every id of `members` is among `pool`.
template <class Members, class Pool>
bool holdsAll(const Members& members, const Pool& pool) {
    return std::all_of(members.begin(), members.end(),
                       [&pool](auto id) { return std::find(pool.begin(), pool.end(), id) != pool.end(); });
}

// Whether a link of `combination` over `members` holds for a hero whose position carries `carried` (its own
// kind among them) in a lineup of the kinds `lineup`; a link of another combination never does.
template <class Members, class Carried, class Lineup>
bool fateHolds(std::string_view combination, const Members& members, const Carried& carried,
               const Lineup& lineup) {
    if (combination == kFateOfEquipment) {
        return holdsAll(members, carried);
    }
    return combination == kFateOfPartners && holdsAll(members, lineup);
}

}  // namespace heropower
