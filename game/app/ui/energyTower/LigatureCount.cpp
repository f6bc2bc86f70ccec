/*
 * Stores which points are lit and nothing else; completed lines are worked out from the points on
 * each call, so the two can't disagree.
 */
#include "app/ui/energyTower/LigatureCount.h"

namespace {

bool onGrid(int x, int y) {
    return x >= 1 && x <= LigatureCount::kSide && y >= 1 && y <= LigatureCount::kSide;
}

}  // namespace

bool LigatureCount::put(int x, int y) {
    // Range is tested before the array is touched. A false result tells the caller that nothing
    // changed.
    if (!onGrid(x, y) || has(x, y)) {
        return false;
    }
    lit_[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y - 1)] = true;
    return true;
}

bool LigatureCount::has(int x, int y) const {
    return onGrid(x, y) && lit_[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y - 1)];
}

bool LigatureCount::complete(int line) const {
    if (line < 1 || line > kLines) {
        return false;
    }
    for (int step = 1; step <= kSide; ++step) {
        int x = 0;
        int y = 0;
        if (line <= kSide) {
            x = step;
            y = line;
        } else if (line <= 2 * kSide) {
            x = line - kSide;
            y = step;
        } else if (line == 11) {
            x = step;
            y = kSide + 1 - step;
        } else {
            x = step;
            y = step;
        }
        if (!has(x, y)) {
            return false;
        }
    }
    return true;
}

int LigatureCount::lines() const {
    int count = 0;
    for (int line = 1; line <= kLines; ++line) {
        count += complete(line) ? 1 : 0;
    }
    return count;
}
