#pragma once

// The tower's line count over the 5 x 5 grid (coordinates 1 to 5): each point counts once, and a row, a
// column or a diagonal of five counted points is a completed line. Line numbers are the window's effects:
// 1-5 the rows y = 1-5, 6-10 the columns x = 1-5, 11 the diagonal x + y = 6, 12 the diagonal x = y.

#include <array>
#include <cstddef>

class LigatureCount {
  public:
    static constexpr int kSide = 5;
    static constexpr int kLines = 12;

    // Counts the point; false when it is off the grid or already counted.
    bool put(int x, int y);
    bool has(int x, int y) const;
    // Whether line n (1 to 12) is complete.
    bool complete(int line) const;
    int lines() const;

  private:
    std::array<std::array<bool, kSide>, kSide> lit_{};
};
