// stand-in: activity pages
#pragma once

// Stand-in for the VIP-level shop's state (the activity pages feature will own it): the buy-all flag that
// top button 47 clears before it opens the shop.
struct GmShopData {
    bool isBuyAll = false;

    static GmShopData& get();
    void reset() { isBuyAll = false; }
};
