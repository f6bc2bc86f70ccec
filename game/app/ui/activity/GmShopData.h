#pragma once

// The VIP-level shop's state for the whole run: the buy-all flag that top button 47 clears before it opens
// the shop, and the remaining purchases of the shop's last open reply.

#include "app/public/ShopPacket.h"

#include <vector>

struct GmShopData {
    bool isBuyAll = false;
    std::vector<pkt::OneBuyItem> buylist;

    static GmShopData& get();
    void reset() {
        isBuyAll = false;
        buylist.clear();
    }
};
