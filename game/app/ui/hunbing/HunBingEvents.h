#pragma once

// The soul weapons' notices.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"

#include <cstdint>
#include <string>
#include <vector>

// The server ended a running one-key wash of this soul weapon.
HG_EVT(STOP_ONEKEY_XILIAN, 30474);
HG_EVENT(STOP_ONEKEY_XILIAN, (std::string, uuid));

// One soul weapon of the strongest ranking and its owner.
struct HunBingStrongestEntry {
    std::string playername;
    std::string servername;
    std::int64_t defineid = 0;
    std::int64_t jjlevel = 0;
    double zdl = 0;
    // Row of `soulwp_title`; 0 for none.
    std::int64_t tiltleid = 0;  // (sic)
};
HG_EVT(HUNBING_STRONGEST_UPDATE, 30184);
HG_EVENT(HUNBING_STRONGEST_UPDATE, (std::vector<HunBingStrongestEntry>, list));
