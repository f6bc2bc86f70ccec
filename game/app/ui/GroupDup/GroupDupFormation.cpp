/*
 * Translates slot codes into fighters and keeps the ticks of the formation choice. The constructor
 * fills the cells through decodeSlotCode and ticks those already chosen, tap changes them, and
 * herolist turns them back into codes. The two counters must match the ticked cells, because tap
 * judges its limits by them alone.
 */
#include "app/ui/GroupDup/GroupDupFormation.h"
#include "app/public/TeamDupPacket.h"

#include <algorithm>

namespace groupdup {
namespace {

bool isWeaponCode(std::uint32_t code) {
    return code == kWeaponCode || code == kMemberWeaponCode;
}

}  // namespace

std::optional<SlotFighter> decodeSlotCode(const pkt::SC_TeamDupMain& info, std::uint32_t code) {
    if (code == 0 || code > kMemberWeaponCode) {
        return std::nullopt;
    }
    // Code 7 is entry 6 of member 0, code 8 is entry 0 of member 1, and code 14 is entry 6 of
    // member 1. The hidden weapon is therefore the seventh entry of a member's fighter list.
    const std::size_t member = code <= kWeaponCode ? 0 : 1;
    const std::size_t entry = code <= kWeaponCode ? code - 1 : code - kWeaponCode - 1;
    if (info.team.size() <= member || info.team[member].fighterlist.size() <= entry) {
        return std::nullopt;
    }
    const pkt::TeamDupMemberInfo& owner = info.team[member];
    SlotFighter fighter;
    fighter.soul = owner.fighterlist[entry];
    fighter.icon = owner.icon;
    fighter.mainName = owner.name;
    fighter.captain = member == 0;
    return fighter;
}

FormationChoice::FormationChoice(const pkt::SC_TeamDupMain& info) {
    hasMember_ = info.team.size() > 1;
    for (std::uint32_t code = 1; code <= cells_.size(); ++code) {
        Cell& cell = cells_[code - 1];
        cell.code = code;
        if (const std::optional<SlotFighter> fighter = decodeSlotCode(info, code)) {
            cell.soul = fighter->soul;
            // A record with defineid 0 marks an empty place: the cell holds it but does not count
            // as filled, so it takes no tick.
            cell.filled = fighter->soul.defineid != 0;
        }
        cell.ticked =
            cell.filled && std::find(info.choose.begin(), info.choose.end(), code) != info.choose.end();
        if (cell.ticked) {
            ++(isWeaponCode(code) ? weapons_ : heroes_);
        }
    }
}

FormationChoice::Tap FormationChoice::tap(std::uint32_t code) {
    if (code == 0 || code > cells_.size() || !cells_[code - 1].filled) {
        return Tap::Ignored;
    }
    Cell& cell = cells_[code - 1];
    const bool weapon = isWeaponCode(code);
    // This test comes before the toggle, so the captain's main hero can be neither ticked nor
    // cleared by a tap. The second member's main hero, with a code above 7, toggles like other
    // heroes.
    if (!weapon && code < kWeaponCode && cell.soul.inmain == 1) {
        return Tap::MainLocked;
    }
    int& count = weapon ? weapons_ : heroes_;
    if (cell.ticked) {
        cell.ticked = false;
        --count;
        return Tap::Cleared;
    }
    // Clearing is handled above, so a full formation can still be reduced. The comparison also
    // holds when the room's choose already brought more ticks than the limit.
    if (count >= (weapon ? kMaxWeapons : kMaxHeroes)) {
        return Tap::Ignored;
    }
    cell.ticked = true;
    ++count;
    return Tap::Ticked;
}

// Ticks on 1, 3, 9 and 14 give {1, 3, 9, 0, 0, 0, 14}. The zeros keep the weapon in the seventh
// place however few heroes are ticked. Should both weapons be ticked, the captain's wins.
std::vector<std::uint8_t> FormationChoice::herolist() const {
    std::vector<std::uint8_t> list;
    for (const Cell& cell : cells_) {
        if (cell.ticked && !isWeaponCode(cell.code) && list.size() < static_cast<std::size_t>(kMaxHeroes)) {
            list.push_back(static_cast<std::uint8_t>(cell.code));
        }
    }
    list.resize(kMaxHeroes, 0);
    const std::uint32_t weapon = cells_[kWeaponCode - 1].ticked         ? kWeaponCode
                                 : cells_[kMemberWeaponCode - 1].ticked ? kMemberWeaponCode
                                                                        : 0;
    list.push_back(static_cast<std::uint8_t>(weapon));
    return list;
}

}  // namespace groupdup
