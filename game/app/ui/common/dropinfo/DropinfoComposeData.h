#pragma once

// The awakening compose tree: a compose view is one level (an awakening item and, when it can be composed,
// its three or four materials with owned and needed counts), and the compose stack `DropinfoComposeData`
// holds one view per level while the compose window walks down the material tree. There is one stack for the
// whole client: at most one compose window uses it at a time, and it is emptied when that window goes.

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

class DropinfoComposeData {
  public:
    static DropinfoComposeData& get();

    // Builds the view of an item needed `needCount` times; reads the tables and the bag, changes nothing.
    static ComposeView makeData(std::int64_t defineid, std::int64_t needCount);

    void insert(ComposeView view);
    // Pops views from the top until `depth` remain.
    void remove(std::size_t depth);
    // The view at a 1-based position; null outside the stack.
    ComposeView* getData(std::size_t depth);
    void clearData();
    // Reads the owned counts of the view at that position again (0 for what is no longer held).
    void updateData(std::size_t depth);
    std::size_t size() const { return data.size(); }

    std::vector<ComposeView> data;

  private:
    DropinfoComposeData() = default;
};
