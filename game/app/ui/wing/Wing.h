#pragma once

// Wings (their data pool, messages and the wing info, develop and selection windows): this header is what
// the rest of the client may use of them.

#include "app/public/bagsystem/BagTables.h"
#include "app/public/config/AttrMap.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wings {

// `UI_WingDevelopeUI`: the tab (1 to 5) and the wing.
struct DevelopArgs {
    int tab = 1;
    std::string uuid;
};

// Base plus strengthen gains of the wing at (level, breakthrough level), and its refine gains.
gamedata::AttrMap basicProp(std::int64_t defineid, std::int64_t level, std::int64_t tplevel);
gamedata::AttrMap refineProp(std::int64_t defineid, std::int64_t jllevel);
// The star-up rows of a star type, star 1 first.
std::vector<const bag::WingsUpstarRow*> upstarRows(std::int64_t starType);

}  // namespace wings

HG_WINDOW_ARGS(UI_WingDevelopUI, wings::DevelopArgs);
