#pragma once

// The unlimited-resources pass's state for the whole run; the recharge-gated shop's is in Activity.h.

#include "app/ui/activity/Activity.h"

// Whether the player activated the pass.
struct WxzyData {
    bool state = false;

    static WxzyData& get();
    void reset() { *this = WxzyData{}; }
};
