#pragma once

// The mine's map rules, shared by the mine and the glaze cave: the cell kinds, positions on the 6 by 6 map
// and the lock a standing monster puts on its eight neighbours.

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
const pkt::SC_Gezi* cellAt(const std::vector<pkt::SC_Gezi>& map, int pos);
// True while a neighbour of pos (columns and rows each at most one away, pos itself excluded) is a
// `Formation` in state 0.
bool isLocked(const std::vector<pkt::SC_Gezi>& map, int pos);

}  // namespace KuangDongMap
