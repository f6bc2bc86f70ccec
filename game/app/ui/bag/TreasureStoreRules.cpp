/*
 * Builds the ordered list of owned treasures for the store. The builder sorts each record into one
 * of three groups, orders every group with the same comparison and joins them, so the group
 * outranks even quality. Neither function keeps state between calls.
 */
#include "app/ui/bag/TreasureStoreRules.h"

#include <algorithm>
#include <tuple>

namespace TreasureStoreRules {

bool treasureBefore(const bag::FabaoRecord& a, const bag::FabaoRecord& b) {
    const auto keys = [](const bag::FabaoRecord& treasure) {
        const pkt::InventoryFabao& data = treasure.data;
        return std::make_tuple(bag::colorOf(treasure), static_cast<std::int64_t>(data.level),
                               static_cast<std::int64_t>(data.jllevel),
                               static_cast<std::int64_t>(data.fllevel));
    };
    const auto left = keys(a);
    const auto right = keys(b);
    // The tuple compares quality first: quality 5 at level 1 comes before quality 4 at level 80.
    if (left != right) {
        return left > right;
    }
    // Two records with equal keys and the same id compare as equivalent, as `std::sort` requires,
    // and their mutual order is unspecified.
    return a.data.defineid < b.data.defineid;
}

std::vector<TreasureEntry> buildTreasureList(const UuidIndex<bag::FabaoPtr>& treasures,
                                             const WearerOf& wearerOf) {
    std::vector<TreasureEntry> worn;
    std::vector<TreasureEntry> others;
    std::vector<TreasureEntry> material;
    for (const auto& [uuid, treasure] : treasures) {
        if (!treasure) {
            continue;
        }
        const std::optional<std::string> wearer = wearerOf ? wearerOf(uuid) : std::nullopt;
        if (wearer) {
            // Worn is tested before the kind, so a worn `expfabao` stays in the first group.
            worn.push_back({treasure, *wearer, true});
            continue;
        }
        const std::string pos = treasure->row != nullptr ? treasure->row->pos : std::string();
        (pos == "expfabao" || pos == "flfabao" ? material : others).push_back({treasure, {}, false});
    }
    const auto order = [](const TreasureEntry& a, const TreasureEntry& b) {
        return treasureBefore(*a.treasure, *b.treasure);
    };
    std::vector<TreasureEntry> list;
    for (std::vector<TreasureEntry>* group : {&worn, &others, &material}) {
        std::sort(group->begin(), group->end(), order);
        list.insert(list.end(), group->begin(), group->end());
    }
    return list;
}

}  // namespace TreasureStoreRules
