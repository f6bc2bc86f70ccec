#pragma once

// The treasure store's list as a plain function: worn treasures, then the other unworn ones, then the
// experience and spirit-attachment treasures, each group in treasure order.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/bagsystem/KeyedStore.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace TreasureStoreRules {

// Quality, strengthen, refine, spirit attachment (higher first), then definition id (lower first).
bool treasureBefore(const bag::FabaoRecord& a, const bag::FabaoRecord& b);

struct TreasureEntry {
    bag::FabaoPtr treasure;
    // The wearer's name; empty for an unworn treasure.
    std::string partnername;
    bool worn = false;
};
// The wearer's name of a worn treasure's uuid; nothing when it is not worn.
using WearerOf = std::function<std::optional<std::string>(const std::string& uuid)>;
std::vector<TreasureEntry> buildTreasureList(const UuidIndex<bag::FabaoPtr>& treasures,
                                             const WearerOf& wearerOf);

}  // namespace TreasureStoreRules
