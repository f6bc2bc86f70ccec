#pragma once

// The equipment store's lists as plain functions: the equipment order, the worn-first equipment list and the
// fragment list.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/bagsystem/KeyedStore.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace EquipStoreRules {

// weapon, head, body, gridle; anything else after them.
int kindRank(const std::string& pos);
// Quality, forging, strengthen, refine (higher first), then kind.
bool equipBefore(const bag::EquipRecord& a, const bag::EquipRecord& b);

struct EquipEntry {
    bag::EquipPtr equip;
    // Worn in lineup positions 1-6, and the wearer's position.
    bool isFind = false;
    int findpos = 0;
};
// The lineup position wearing the uuid, 0 for none.
using WornPosition = std::function<int(const std::string& uuid)>;
std::vector<EquipEntry> buildEquipList(const UuidIndex<bag::EquipPtr>& equipment, const WornPosition& wornAt);

// The composable fragments, then the rest; within each of the two, quality (higher first), then fragments of
// worn equipment first, then count (higher first) and definition id (lower first).
std::vector<bag::StackPtr> buildFragmentList(const std::map<std::int64_t, bag::StackPtr>& stacks,
                                             const std::set<std::int64_t>& wornEquipIds);

}  // namespace EquipStoreRules
