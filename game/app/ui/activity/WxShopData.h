#pragma once

// The recharge-gated shop's state for the whole run: the remaining purchases of the shop's last open reply
// and the player's cumulative recharge in yuan, which unlocks goods by their `cond`. The shop asks the server
// for the recharge each time it opens; until the reply every good with a `cond` above 0 stays locked.

#include "app/public/ShopPacket.h"

#include <cstdint>
#include <vector>

struct WxShopData {
    std::vector<pkt::OneBuyItem> buylist;
    std::int64_t chargecount = 0;

    static WxShopData& get();
    void reset() { *this = WxShopData{}; }
};

// The unlimited-resources pass: whether the player activated it.
struct WxzyData {
    bool state = false;

    static WxzyData& get();
    void reset() { *this = WxzyData{}; }
};
