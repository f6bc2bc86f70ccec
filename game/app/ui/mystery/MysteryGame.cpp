/*
 * Keeps one slot per hub entry for the registered games and finds a game by entry, type or ranking
 * kind. The slots hold plain pointers and own nothing, so a registered game has to live as long as
 * lookups are made. A lookup that finds no game returns null.
 */
#include "app/ui/mystery/MysteryGame.h"

#include <algorithm>
#include <array>

namespace {

// The table is made inside the function, so a registration from another file's static
// initialisation finds it ready.
std::array<MysteryGame*, Mystery::kEntries>& mysteryGameSlots() {
    // kept across resets: registrations made when the program or a module loads
    static std::array<MysteryGame*, Mystery::kEntries> slots{};
    return slots;
}

}  // namespace

// Numbers with no game, such as 4 and 5, give an empty result.
std::optional<g_qzmztype> Mystery::gameTypeOf(int number) {
    switch (number) {
        case 1:
            return g_qzmztype::XDTM;
        case 2:
            return g_qzmztype::HSDB;
        case 3:
            return g_qzmztype::SMJG;
        case 6:
            return g_qzmztype::YHZJ;
        default:
            return std::nullopt;
    }
}

namespace MysteryGames {

void add(MysteryGame& game) {
    const int entry = game.entry();
    if (entry >= 1 && entry <= Mystery::kEntries) {
        mysteryGameSlots()[static_cast<std::size_t>(entry - 1)] = &game;
    }
}

MysteryGame* byEntry(int entry) {
    if (entry < 1 || entry > Mystery::kEntries) {
        return nullptr;
    }
    return mysteryGameSlots()[static_cast<std::size_t>(entry - 1)];
}

// Goes through the slots in entry order, so the lowest entry wins if two games share a type.
MysteryGame* byType(int gameType) {
    for (MysteryGame* game : mysteryGameSlots()) {
        if (game != nullptr && Mystery::toNumber(game->gameType()) == gameType) {
            return game;
        }
    }
    return nullptr;
}

MysteryGame* bySortType(std::int32_t index) {
    for (MysteryGame* game : mysteryGameSlots()) {
        if (game != nullptr && toIndex(game->normalSortType()) == index) {
            return game;
        }
    }
    return nullptr;
}

// The result is in entry order without gaps, so an index into it is not an entry number.
std::vector<MysteryGame*> all() {
    std::vector<MysteryGame*> games;
    for (MysteryGame* game : mysteryGameSlots()) {
        if (game != nullptr) {
            games.push_back(game);
        }
    }
    return games;
}

}  // namespace MysteryGames
