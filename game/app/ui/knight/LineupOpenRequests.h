#pragma once

// What the lineup windows hand the windows they open that other folders own (the treasure, wing and soul
// weapon info windows, the hidden-weapon and soul-tool windows): one request each, carried as the opened
// window's only value.

#include <cstdint>
#include <string>

namespace LineupOpen {

// `UI_TREASUREINFO`, `UI_HunBingDescInfoUI`, `UI_WingInfoUI`: a worn or offered item.
struct ItemInfo {
    std::string uuid{};
    bool fromLineup = false;
    int position = 0;
    int slot = 0;
};

// `UI_WingSelectUI`.
struct WingSelect {
    int partnerpos = 0;
    int armpos = 0;
};

// A window that takes a lineup position only (`UI_HQmainUI`, `BoxEquip_Bless`, `BoxEquip_EquipSelectUI` with
// its hidden-weapon slot).
struct Position {
    int position = 0;
};

}  // namespace LineupOpen
