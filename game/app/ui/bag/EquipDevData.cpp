/*
 * Keeps the battle heroes and their worn pieces in three parallel lists, heroes_, grid_ and
 * slotIndex_, and walks them for the pager. initData fills the lists; later reads refresh single
 * positions through updateEquipData. The walks are free functions that know only a grid and a
 * filter, and the class methods refresh what they need before calling them. Positions and slots
 * count from 1 for callers, while the arrays beneath count from 0.
 */
#include "app/ui/bag/EquipDevData.h"

#include "app/global/PoolRegistry.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/knight/Knight.h"

#include <algorithm>

namespace equipdev {

namespace {

constexpr int kBattlePositions = 6;
constexpr std::int64_t kStarUpColour = 5;
constexpr int kShownStars = 7;

// An empty filter accepts every piece, but an empty slot is refused whatever the filter. Nothing
// is range-checked here, so the caller must pass a position inside the grid and a slot from 1 to
// 4.
bool accepted(const PieceGrid& grid, PieceAt at, const PieceFilter& filter) {
    const bag::EquipPtr& piece =
        grid[static_cast<std::size_t>(at.position - 1)][static_cast<std::size_t>(at.slot - 1)];
    return piece && (!filter || filter(*piece));
}

std::optional<PieceAt> firstAccepted(const PieceGrid& grid, int position, const PieceFilter& filter) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (accepted(grid, {position, slot}, filter)) {
            return PieceAt{position, slot};
        }
    }
    return std::nullopt;
}

const SlotPieces& emptyPieces() {
    static const SlotPieces none{};
    return none;
}

}  // namespace

// Steps back before looking, so the starting piece itself is not returned. From position 2, slot 1
// the slot becomes 0 and wraps to position 1, slot 4; from position 1, slot 1 it wraps to position
// 0, which ends the walk.
std::optional<PieceAt> previousPiece(const PieceGrid& grid, PieceAt from, const PieceFilter& filter) {
    PieceAt at{from.position, from.slot - 1};
    while (true) {
        if (at.slot < 1) {
            at = {at.position - 1, kSlots};
        }
        // This test must come before accepted, which indexes the grid unchecked.
        if (at.position < 1 || at.position > static_cast<int>(grid.size())) {
            return std::nullopt;
        }
        if (accepted(grid, at, filter)) {
            return at;
        }
        --at.slot;
    }
}

// The mirror walk: from position 1, slot 4 it goes on to position 2, slot 1. A start at slot 0
// looks at slot 1 of the same position first.
std::optional<PieceAt> nextPiece(const PieceGrid& grid, PieceAt from, const PieceFilter& filter) {
    PieceAt at{from.position, from.slot + 1};
    while (true) {
        if (at.slot > kSlots) {
            at = {at.position + 1, 1};
        }
        if (at.position < 1 || at.position > static_cast<int>(grid.size())) {
            return std::nullopt;
        }
        if (accepted(grid, at, filter)) {
            return at;
        }
        ++at.slot;
    }
}

PagerEntries pagerEntries(const PieceGrid& grid, PieceAt current, const PieceFilter& filter) {
    return {previousPiece(grid, current, filter), current, nextPiece(grid, current, filter)};
}

// The start is capped at the grid's size: position 9 over three heroes begins at 3. Within a
// position the lowest accepted slot wins.
std::optional<PieceAt> previousHero(const PieceGrid& grid, int position, const PieceFilter& filter) {
    for (int at = std::min(position - 1, static_cast<int>(grid.size())); at >= 1; --at) {
        if (auto found = firstAccepted(grid, at, filter)) {
            return found;
        }
    }
    return std::nullopt;
}

std::optional<PieceAt> nextHero(const PieceGrid& grid, int position, const PieceFilter& filter) {
    for (int at = std::max(position + 1, 1); at <= static_cast<int>(grid.size()); ++at) {
        if (auto found = firstAccepted(grid, at, filter)) {
            return found;
        }
    }
    return std::nullopt;
}

PieceFilter pageFilter(int page, std::function<bool(const bag::EquipRecord&)> canForge) {
    if (page == 3 || page == 4) {
        return [](const bag::EquipRecord& piece) { return bag::colorOf(piece) >= kStarUpColour; };
    }
    // Without a test, page 5 accepts nothing, whereas the empty filter returned below accepts
    // every piece.
    if (page == 5) {
        return [canForge = std::move(canForge)](const bag::EquipRecord& piece) {
            return canForge && canForge(piece);
        };
    }
    return {};
}

// 9 stars give 7 shown with 2 of them second tier; 3 stars give 3 and 0. From 14 on both stay at
// 7, and a negative number draws none.
SlotStars slotStars(std::int64_t stars) {
    const int n = static_cast<int>(std::max<std::int64_t>(stars, 0));
    SlotStars drawn;
    drawn.shown = std::min(n, kShownStars);
    drawn.secondTier = std::clamp(n - kShownStars, 0, drawn.shown);
    return drawn;
}

EquipmentDevelopData& EquipmentDevelopData::get() {
    static EquipmentDevelopData data;
    return data;
}

void EquipmentDevelopData::initData() {
    // This also puts the shown position back to 1, so a caller wanting another must set it after
    // initData.
    reset();
    // Battle positions fill from 1 without gaps, so the list index is the lineup position.
    for (int position = 1; position <= kBattlePositions; ++position) {
        bag::HeroPtr hero = getOnePartner(position);
        if (!hero) {
            break;
        }
        heroes_.push_back(std::move(hero));
    }
    // Both lists must be as long as heroes_, because later accesses are checked against heroCount
    // alone.
    grid_.assign(heroes_.size(), SlotPieces{});
    slotIndex_.assign(heroes_.size(), {});
    for (int position = 1; position <= heroCount(); ++position) {
        updateEquipData(position);
    }
}

void EquipmentDevelopData::updateEquipData(int position) {
    if (position < 1 || position > heroCount()) {
        return;
    }
    const CarryList carried = getCarryList(position);
    SlotPieces& pieces = grid_[static_cast<std::size_t>(position - 1)];
    auto& index = slotIndex_[static_cast<std::size_t>(position - 1)];
    // Cleared first, so that a piece taken off since the last read no longer resolves to a slot.
    index.clear();
    for (std::size_t slot = 0; slot < carried.equipment.size(); ++slot) {
        const std::string& uuid = carried.equipment[slot];
        pieces[slot] = uuid.empty() ? nullptr : InventoryData::get().GetEquipDataWithUUID(uuid);
        if (pieces[slot]) {
            index[uuid] = static_cast<int>(slot) + 1;
        }
    }
}

bag::HeroPtr EquipmentDevelopData::heroAt(int position) const {
    return position >= 1 && position <= heroCount() ? heroes_[static_cast<std::size_t>(position - 1)]
                                                    : nullptr;
}

const SlotPieces& EquipmentDevelopData::piecesAt(int position) const {
    return position >= 1 && position <= heroCount() ? grid_[static_cast<std::size_t>(position - 1)]
                                                    : emptyPieces();
}

// The pointer leads into grid_, or to the shared empty set for a position out of range, so it must
// not be kept across initData or reset.
std::pair<const SlotPieces*, bag::HeroPtr> EquipmentDevelopData::getCurPosEquipData() {
    updateEquipData(curShowPos_);
    return {&piecesAt(curShowPos_), heroAt(curShowPos_)};
}

std::optional<int> EquipmentDevelopData::slotOf(const std::string& uuid) const {
    if (curShowPos_ < 1 || curShowPos_ > heroCount()) {
        return std::nullopt;
    }
    const auto& index = slotIndex_[static_cast<std::size_t>(curShowPos_ - 1)];
    const auto found = index.find(uuid);
    return found == index.end() ? std::nullopt : std::optional<int>(found->second);
}

bag::EquipPtr EquipmentDevelopData::getEquipDataWithPos(int position, int slot) const {
    if (slot < 1 || slot > kSlots) {
        return nullptr;
    }
    return piecesAt(position)[static_cast<std::size_t>(slot - 1)];
}

PagerEntries EquipmentDevelopData::previousAndNextDataWithEquipUUID(const std::string& uuid,
                                                                    const PieceFilter& filter) {
    // Only the shown position is reread; neighbours at other positions are judged by the pieces
    // read last. A uuid not worn here yields slot 0 and no neighbours.
    updateEquipData(curShowPos_);
    const std::optional<int> slot = slotOf(uuid);
    if (!slot) {
        return {std::nullopt, {curShowPos_, 0}, std::nullopt};
    }
    return pagerEntries(grid_, {curShowPos_, *slot}, filter);
}

std::optional<PieceAt> EquipmentDevelopData::getNextKnightData(int position, const PieceFilter& filter) {
    // Later positions are reread first, so that the filter judges their present pieces; the walk
    // cannot reach earlier ones.
    for (int at = position + 1; at <= heroCount(); ++at) {
        updateEquipData(at);
    }
    return nextHero(grid_, position, filter);
}

std::optional<PieceAt> EquipmentDevelopData::getPreviousKnightData(int position, const PieceFilter& filter) {
    for (int at = 1; at < position && at <= heroCount(); ++at) {
        updateEquipData(at);
    }
    return previousHero(grid_, position, filter);
}

void EquipmentDevelopData::reset() {
    heroes_.clear();
    grid_.clear();
    slotIndex_.clear();
    curShowPos_ = 1;
}

}  // namespace equipdev

// Only the contents are dropped. Until initData runs again heroCount is 0 and lookups give null or
// the empty set.
HG_REGISTER_POOL("EquipmentDevelopData", [] { equipdev::EquipmentDevelopData::get().reset(); });
