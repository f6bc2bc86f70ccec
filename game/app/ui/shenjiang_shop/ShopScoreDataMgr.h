// stand-in: store
#pragma once

// Stand-in for the currency shops' purchase state (the store feature will own it): whether a shop has goods
// the player can buy now. Nothing is buyable before the shop data has arrived.

#include "app/ui/MainModule/ShopType.h"

#include <cstdint>
#include <set>

class ShopScoreDataMgr {
  public:
    static ShopScoreDataMgr& get();

    // Always false for the war-merit shop.
    bool CanGetAward(ShopType type) const;

    // Shops whose data says something is buyable now.
    std::set<ShopType> buyable;

    // The awakening items the player marked as wanted (the awakening shop's mark list).
    bool tianqiIsSelected(std::int64_t defineid) const { return marked.count(defineid) > 0; }
    std::set<std::int64_t> marked;

    void reset() {
        buyable.clear();
        marked.clear();
    }

  private:
    ShopScoreDataMgr() = default;
};

// Marks or unmarks an awakening item as wanted (`CS_MarkItem`); the reply `SC_MarkItem` updates the list and
// sends `TIANQIMARK_NOTICE` (marked, id).
void SendCS_MarkItem(std::int64_t defineid, bool marked);
