#pragma once

#include "app/ui/GameUI/WindowId.h"

// The soul-weapon pavilion (forging, the soul-weapon bag and the pavilion windows): this header is what the
// rest of the client may use of it.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// Requests the forging data (`CS_SoulWpForgingOpenUI`, awaiting `SC_SoulWpForgingOpenUIRet`).
void SendOpenSoulWpForging();

namespace shenjiangge {

// `UI_SHENJIANGGEMANAGEUI`: the page to open on.
struct ManageArgs {
    int page = 1;
};

}  // namespace shenjiangge

// The display stage of a soul weapon, which the pavilion's bag and the soul-weapon windows above it show
// alike.
namespace HunBingDataPool {

// (display stage 0 to 4, plus-number) of an owned soul weapon; nothing for one not held.
std::optional<std::pair<std::int64_t, std::int64_t>> getCurShowIndex(const std::string& uuid);
std::pair<std::int64_t, std::int64_t> getCurShowIndexByJJLevel(std::int64_t type, std::int64_t advance);
// The display stage plus 2 (a colour); 0 for a soul weapon not held.
std::int64_t getHunbingShowColor(const std::string& uuid);

}  // namespace HunBingDataPool

namespace SoulWeaponOpen {

// `UI_HunBingMainUI`: the soul weapon and the page (1 strengthen, 2 advance, 3 wash, 4 star-up).
struct Main {
    std::string uuid;
    int page = 1;
};

// `UI_HunBingDescInfoUI`: the worn soul weapon, whether its take-off and swap buttons show, and its lineup
// position and slot (unused: the window finds where the uuid is worn itself).
struct DescInfo {
    std::string uuid;
    bool withButtons = false;
    int position = 0;
    int slot = 0;
};

}  // namespace SoulWeaponOpen

HG_WINDOW_ARGS(UI_HunBingDescInfoUI, SoulWeaponOpen::DescInfo);
HG_WINDOW_ARGS(UI_HunBingMainUI, SoulWeaponOpen::Main);
HG_WINDOW_ARGS(UI_SHENJIANGGEMANAGEUI, shenjiangge::ManageArgs);
