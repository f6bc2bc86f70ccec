#pragma once

// A level of the awakening compose tree: an awakening item and, when it can be composed, its three or four
// materials with owned and needed counts. Built from the tables and the bag, changing nothing, so the item
// rules ask it as well as the compose window's stack.

#include "app/public/config/ItemTables.h"

#include <cstdint>
#include <string>
#include <vector>

struct ComposeItem {
    std::int64_t defineid = 0;
    // Held in the awakening bag.
    std::int64_t haveCount = 0;
    // The `commoditys` row; null for an item without one.
    const gamedata::CommodityRow* cfg = nullptr;
    std::string icon;
    // How many the level above needs; 1 for the root.
    std::int64_t shouldCount = 1;
};

struct ComposeView {
    ComposeItem item;
    // The recipe has more than three entries.
    bool isCompose = false;
    // Soul coins per compose.
    std::int64_t price = 0;
    // In recipe order; empty unless composable.
    std::vector<ComposeItem> materials;

    // Every material held in its needed count (the level's own count plays no part).
    bool materialsEnough() const;
};

namespace GlobalFun {

// The view of an item needed `needCount` times.
ComposeView makeComposeView(std::int64_t defineid, std::int64_t needCount);
// How many of an awakening item the bag holds.
std::int64_t awakeningItemsHeld(std::int64_t defineid);

}  // namespace GlobalFun
