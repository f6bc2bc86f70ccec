#pragma once

// The rules of the lineup windows kept apart from their widgets: which heroes and items the pickers offer
// and in which order, the head strip and page order of the lineup screen, and the drop test of the
// battle-order window.

#include "app/public/bagsystem/ItemRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LineupPick {

// ---- hero picker ----

struct HeroCandidate {
    bag::HeroPtr hero;
    std::int64_t exptype = 0;
    // The definition of the first battle hero (position order) whose combined-attack partner this hero is;
    // 0 when none.
    std::int64_t bothPartnerOf = 0;
    int fateLinks = 0;
    // Orange with deification 12 or more counts as red.
    std::int64_t colour = 0;
    // The hero stands in the lineup (only the changed position's own hero, with show-all).
    bool worn = false;
};

// The heroes that may go into the position with that operate ("up" or "change"), in the picker's order. A
// copy of a definition standing in another position is never offered; with `hideLineup` cleared the hero
// of the changed position is added back as worn.
std::vector<HeroCandidate> heroCandidates(int position, std::string_view operate, bool hideLineup);
// The picker's order: experience heroes last, then combined-attack partners, fate links, colour,
// breakthrough, deification, level and definition, each higher first.
bool heroBefore(const HeroCandidate& a, const HeroCandidate& b);

// ---- equipment picker ----

struct EquipCandidate {
    std::string uuid;
    std::int64_t defineid = 0;
    int fateLink = 0;
    // Soul weapons: shown colour and strengthen level; others the definition's colour and the level.
    std::int64_t colour = 0;
    std::int64_t level = 0;
    std::int64_t refine = 0;
    // The battle position wearing it; 0 when free.
    int wornBy = 0;
};

// The items of the slot's list whose `pos` names the slot kind, for that battle position, in the picker's
// order; worn ones only when `hideWorn` is cleared.
std::vector<EquipCandidate> equipCandidates(int position, int slot, bool hideWorn);
bool equipBefore(const EquipCandidate& a, const EquipCandidate& b);

// ---- lineup screen ----

// Strip heads beyond the main hero: battle positions 2 to 6 by number, and these two.
inline constexpr int kReinforcementHead = 7;
inline constexpr int kHiddenWeaponHead = 8;

// 1 + the number of positions whose unlock level the player has reached.
int unlockTotal(std::int64_t playerLevel);

struct StripLayout {
    // List items in order (the main hero's head stands outside the list).
    std::vector<int> heads;
    // Battle pages: positions 1 to this count.
    int battlePages = 0;
};
// Every unlocked battle position after the main hero, and the first locked one; the hidden-weapon head at
// list index u - 2 (5 once all six fight); the reinforcement head last once all six fight.
StripLayout stripLayout(int unlockTotal, bool hiddenWeaponOpen);

// The level at which the hidden weapon goes into battle: function 75's open level, 20 without its row.
std::int64_t hiddenWeaponBattleLevel();

// An owned hidden weapon stands in no slot and the slot (1 to 7) can take one: it is empty and, for a
// blessing slot (1 to 6), a free weapon is of a kind no blessing slot holds yet.
bool hiddenWeaponCanGoInto(int slot);

// ---- battle-order window ----

struct DropBox {
    float x = 0;  // world position of the dragged icon (its centre)
    float y = 0;
    float width = 0;
    float height = 0;
};
// Whether the other icon's world position lies in the dragged icon's drop zone, the zone's height grown by
// half the other icon's width above and below; an icon never meets itself.
bool dropHits(const DropBox& dragged, float otherX, float otherY, float otherWidth);

}  // namespace LineupPick
