#pragma once

// What the constellation gives every hero: the values of its level, summed with those of the levels below.
// Plain values in and out, so that the local server counts the constellation as the formation runtime does.

#include <cstdint>

namespace heropower {

// Sums each level's values of `levels` (level -> row, by level) with the summed values of the level below,
// from level 1 on while every level has a row; a level past a missing one keeps its own values alone.
// `addInto(row, below)` adds one row's values to another's.
template <class Levels, class AddInto>
void chainConstellation(Levels& levels, AddInto&& addInto) {
    const typename Levels::mapped_type* below = nullptr;
    for (std::int64_t level = 1;; ++level) {
        const auto found = levels.find(level);
        if (found == levels.end()) {
            return;
        }
        if (below != nullptr) {
            addInto(found->second, *below);
        }
        below = &found->second;
    }
}

}  // namespace heropower
