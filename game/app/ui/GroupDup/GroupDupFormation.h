#pragma once

// The shared formation of a team-dungeon room as slot codes: 1-6 the captain's heroes by position, 7 the
// captain's hidden weapon, 8-13 the second member's heroes (position + 7), 14 the second member's hidden
// weapon, 0 empty. The room draws `choose` through `decodeSlotCode`; the formation choice ticks cells within
// the limits and sends them back in slot order.

#include "app/public/TeamDupPacket.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace groupdup {

inline constexpr std::uint32_t kWeaponCode = 7;
inline constexpr std::uint32_t kMemberWeaponCode = 14;
inline constexpr int kMaxHeroes = 6;
inline constexpr int kMaxWeapons = 1;
inline constexpr std::size_t kFormationSize = 7;

// A fighter as the room draws it: the owner's record with the owner's icon and name, whether the captain
// owns it (`flag`) and the position it fills.
struct SlotFighter {
    pkt::OneSoul soul{};
    std::uint32_t icon = 0;
    std::string mainName;
    bool captain = true;
    int pos = 0;
};

// The fighter a code names; none for 0, for codes above 14, for a member who is absent or an entry the
// member's list lacks.
std::optional<SlotFighter> decodeSlotCode(const pkt::SC_TeamDupMain& info, std::uint32_t code);

// The formation choice: fourteen cells (the captain's 1-7, the member's 8-14), each filled or not and
// ticked or not.
class FormationChoice {
  public:
    enum class Tap { Ticked, Cleared, Ignored, MainLocked };

    struct Cell {
        std::uint32_t code = 0;
        pkt::OneSoul soul{};
        bool filled = false;
        bool ticked = false;
    };

    // Cells from the room's members; a cell is ticked when it is filled and its code is in `choose`.
    explicit FormationChoice(const pkt::SC_TeamDupMain& info);

    // A tap on the cell of `code` (1-14): the captain's main character stays; a seventh hero or a second
    // hidden weapon is ignored; an empty cell takes no tick.
    Tap tap(std::uint32_t code);

    const Cell& cell(std::uint32_t code) const { return cells_.at(code - 1); }
    int heroCount() const { return heroes_; }
    int weaponCount() const { return weapons_; }
    bool hasMember() const { return hasMember_; }
    // The ticked heroes of the captain in cell order, then the member's, padded to six; then 7, 14 or 0.
    std::vector<std::uint8_t> herolist() const;

  private:
    std::array<Cell, 2 * kFormationSize> cells_{};
    int heroes_ = 0;
    int weapons_ = 0;
    bool hasMember_ = false;
};

}  // namespace groupdup
