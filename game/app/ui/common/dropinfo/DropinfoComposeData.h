#pragma once

// The awakening compose stack `DropinfoComposeData` holds one compose view (app/global/helper/ComposeView.h)
// per level while the compose window walks down the material tree. There is one stack for the
// whole client: at most one compose window uses it at a time, and it is emptied when that window goes.

#include "app/global/helper/ComposeView.h"

#include <cstdint>
#include <string>
#include <vector>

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
