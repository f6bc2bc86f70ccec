#pragma once

// The mine's map rules, shared by the mine and the glaze cave: the cell kinds, positions on the 6 by 6 map
// and the lock a standing monster puts on its eight neighbours. Header-only, so the devserver, which links no
// client code, answers by the same lock rule.

#include "app/public/CommonPacketRuins.h"

#include <cstdint>
#include <vector>

namespace SMMineType {
enum : std::uint8_t {
    BaseRock = 1,
    Entry = 2,
    SilverBox = 3,
    GoldBox = 4,
    Formation = 5,
    LiuliEntry = 6,
    LiuliExit = 7,
};
}  // namespace SMMineType

namespace KuangDongMap {

inline constexpr int kColumns = 6;
inline constexpr int kRows = 6;
inline constexpr int kCells = kColumns * kRows;

// The cell at position pos (1 to 36), or null when the map has no such cell.
inline const pkt::SC_Gezi* cellAt(const std::vector<pkt::SC_Gezi>& map, int pos) {
    if (pos < 1 || static_cast<std::size_t>(pos) > map.size()) {
        return nullptr;
    }
    return &map[static_cast<std::size_t>(pos - 1)];
}

// True while a neighbour of pos (columns and rows each at most one away, pos itself excluded) is a
// `Formation` in state 0.
inline bool isLocked(const std::vector<pkt::SC_Gezi>& map, int pos) {
    const int column = (pos - 1) % kColumns;
    const int row = (pos - 1) / kColumns;
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) {
            if (r < 0 || r >= kRows || c < 0 || c >= kColumns || (r == row && c == column)) {
                continue;
            }
            const pkt::SC_Gezi* cell = cellAt(map, r * kColumns + c + 1);
            if (cell != nullptr && cell->GeziType == SMMineType::Formation && cell->GeziState == 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace KuangDongMap
