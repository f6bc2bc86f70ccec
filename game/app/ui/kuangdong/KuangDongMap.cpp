/*
 * Looks up cells by their position counted from 1, and tells whether a standing monster next to a
 * position locks it.
 */
#include "app/ui/kuangdong/KuangDongMap.h"

namespace KuangDongMap {

const pkt::SC_Gezi* cellAt(const std::vector<pkt::SC_Gezi>& map, int pos) {
    if (pos < 1 || static_cast<std::size_t>(pos) > map.size()) {
        return nullptr;
    }
    return &map[static_cast<std::size_t>(pos - 1)];
}

bool isLocked(const std::vector<pkt::SC_Gezi>& map, int pos) {
    const int column = (pos - 1) % kColumns;
    const int row = (pos - 1) / kColumns;
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) {
            // Columns are checked as well as rows: position 6 is column 5 of row 0, and without
            // the check its right neighbour would come out as 7, in the next row.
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
