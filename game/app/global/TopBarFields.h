#pragma once

#include "app/global/EVT.h"
#include "app/global/EventPayload.h"

#include <optional>
#include <vector>

// The status bar's fields (`TopBarUI.TYPE`), by the numbers `EVT::UPDATE_PRO` lists as a std::vector<int>
// argument, and the event itself. Apart from the bar's class so that the pools that send the event include no
// window.
namespace TopBarField {

enum TYPE : int {
    LEVEL = 1,
    EXP = 2,
    POWER = 3,
    BIND = 4,
    liquan = 5,  // lower case as the bar's field list has it
    TILI = 6,
    JINGLI = 7,
    NAME = 8,
    VIP = 9,
    ICON = 10,
    MAINPOWER = 11,
};

}  // namespace TopBarField

// The status-bar fields whose values changed; none refreshes what the bar shows.
HG_EVENT(UPDATE_PRO, (std::optional<std::vector<int>>, fields));
