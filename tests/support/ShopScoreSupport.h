#pragma once

// Puts the currency shops' purchase state into a known shape without the goods tables: a shop whose
// highest tab holds one free goods that the player can buy now.

#include "app/ui/shopscore/ShopScoreDataMgr.h"

#include <deque>

namespace ShopScoreSupport {

inline void makeBuyable(ShopType shop) {
    static std::deque<gamedata::ShopGoodsRow> rows;
    ShopScoreDataMgr& pool = ShopScoreDataMgr::get();
    if (!pool.ServerDataList) {
        pool.ServerDataList.emplace();
    }
    (*pool.ServerDataList)[shop].shoptype = toInt(shop);
    gamedata::ShopGoodsRow& free = rows.emplace_back();
    free.defineid = 1;
    free.tabno = 99;
    free.itemtype = 4;
    free.num = 1;
    free.mtype1 = 52;
    pool.replaceTab(shop, free.tabno, {&free});
}

}  // namespace ShopScoreSupport
