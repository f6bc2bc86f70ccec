#pragma once

// The battle-hero equipment index of the equipment development window (`EquipmentDevelopData`): the heroes of
// battle positions 1 to 6 in position order, each with the four pieces of its slots (1 weapon, 2 head, 3
// belt, 4 body), the shown position, and the walk from piece to piece and from hero to hero that a page's
// filter accepts. The walk itself is plain functions over a grid of pieces, so that it is the same for the
// window and for its tests.

#include "app/public/bagsystem/ItemRecords.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace equipdev {

inline constexpr int kSlots = 4;
inline constexpr int kPages = 5;

// A position's pieces in slot order; an empty slot holds null.
using SlotPieces = std::array<bag::EquipPtr, kSlots>;
// Positions from 1: grid[position - 1].
using PieceGrid = std::vector<SlotPieces>;
using PieceFilter = std::function<bool(const bag::EquipRecord&)>;

// A battle position and a slot number 1 to 4.
struct PieceAt {
    int position = 0;
    int slot = 0;
    bool operator==(const PieceAt&) const = default;
};
// The pager's entries: previous, current, next.
struct PagerEntries {
    std::optional<PieceAt> previous;
    PieceAt current;
    std::optional<PieceAt> next;
};

// Steps from (position, slot) one slot at a time, across positions, to the first accepted piece; none at the
// ends of the grid.
std::optional<PieceAt> previousPiece(const PieceGrid& grid, PieceAt from, const PieceFilter& filter);
std::optional<PieceAt> nextPiece(const PieceGrid& grid, PieceAt from, const PieceFilter& filter);
PagerEntries pagerEntries(const PieceGrid& grid, PieceAt current, const PieceFilter& filter);
// The nearest earlier (later) position holding an accepted piece, and its first such slot.
std::optional<PieceAt> previousHero(const PieceGrid& grid, int position, const PieceFilter& filter);
std::optional<PieceAt> nextHero(const PieceGrid& grid, int position, const PieceFilter& filter);

// What each page accepts when the player moves from piece to piece: pages 1 and 2 every piece, 3 and 4
// colour 5 or higher, 5 the pieces that can be forged now (the given test, `isCanDj` in the window).
PieceFilter pageFilter(int page, std::function<bool(const bag::EquipRecord&)> canForge);

// Stars drawn on a slot icon: min(n, 7), star i (from 1) in the second-tier image when i + 7 <= n.
struct SlotStars {
    int shown = 0;
    int secondTier = 0;
};
SlotStars slotStars(std::int64_t stars);

class EquipmentDevelopData {
  public:
    static EquipmentDevelopData& get();

    // Rebuilds the hero list (battle positions 1 to 6 holding a hero) and every position's pieces.
    void initData();
    // Rereads one position's pieces from the lineup store and the inventory.
    void updateEquipData(int position);
    void setCurShowPos(int position) { curShowPos_ = position; }
    int getCurShowPos() const { return curShowPos_; }
    int heroCount() const { return static_cast<int>(heroes_.size()); }
    bag::HeroPtr heroAt(int position) const;
    const SlotPieces& piecesAt(int position) const;
    // The shown position's pieces (rebuilt first) with the uuid index, and its hero.
    std::pair<const SlotPieces*, bag::HeroPtr> getCurPosEquipData();
    std::optional<int> slotOf(const std::string& uuid) const;
    bag::EquipPtr getEquipDataWithPos(int position, int slot) const;
    PagerEntries previousAndNextDataWithEquipUUID(const std::string& uuid, const PieceFilter& filter);
    std::optional<PieceAt> getNextKnightData(int position, const PieceFilter& filter);
    std::optional<PieceAt> getPreviousKnightData(int position, const PieceFilter& filter);
    const PieceGrid& grid() const { return grid_; }

    void reset();

  private:
    EquipmentDevelopData() = default;

    std::vector<bag::HeroPtr> heroes_;
    PieceGrid grid_;
    std::vector<std::map<std::string, int>> slotIndex_;
    int curShowPos_ = 1;
};

}  // namespace equipdev
