/*
 * Sorts a lineup slot number into its kind by comparing it with the FormationPosType numbers, and
 * reads quality tables without indexing past their ends.
 */
#include "app/public/bagsystem/ItemConstants.h"

bool IsPartner(int slot) {
    return slot == FormationPosType::partner;
}

bool IsEquipment(int slot) {
    // A range test, so the four equipment slots must stay numbered in a row, 2 to 5.
    return slot >= FormationPosType::weapon && slot <= FormationPosType::gridle;
}

bool IsFabao(int slot) {
    return slot == FormationPosType::atkfabao || slot == FormationPosType::deffabao;
}

bool IsWing(int slot) {
    return slot == FormationPosType::wing;
}

bool IsAnqi(int slot) {
    return slot == FormationPosType::anqi;
}

bool IsSoulwp(int slot) {
    return slot == FormationPosType::soulwp;
}

bool IsSoulTool(int slot) {
    return slot >= FormationPosType::soultool1 && slot <= FormationPosType::soultool9;
}

std::int64_t byQuality(const std::array<std::int64_t, 9>& table, std::int64_t quality) {
    return quality >= 0 && quality < static_cast<std::int64_t>(table.size())
               ? table[static_cast<std::size_t>(quality)]
               : 0;
}
