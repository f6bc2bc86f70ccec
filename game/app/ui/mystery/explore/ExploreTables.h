#pragma once

// The explore board's tables: `xdtmmap` (one row per cell, N rows), `xdtmpoint` (the board's points in
// walking order: the start point, cells 1 to N, the end point), `xdtmevent` (what a cell gives) and
// `xdtmroundenc` (the lap rewards, keyed by the laps needed).

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct XdtmMapRow {
    static constexpr std::string_view kTable = "xdtmmap";
    std::int64_t defineid = 0;
    std::string name;
    std::string icon;
    std::int64_t desc = 0;
    std::map<std::string, std::int64_t, std::less<>> eventlist;
};
HG_CONFIG_ROW(XdtmMapRow, defineid, name, icon, desc, eventlist);

struct XdtmPointRow {
    static constexpr std::string_view kTable = "xdtmpoint";
    std::int64_t defineid = 0;
    std::int64_t mapid = 0;
    double x = 0;
    double y = 0;
};
HG_CONFIG_ROW(XdtmPointRow, defineid, mapid, x, y);

struct XdtmEventItem {
    std::int64_t enctype = 0;
    std::int64_t id = 0;
    std::int64_t minnum = 0;
    std::int64_t maxnum = 0;
};
HG_CONFIG_ROW(XdtmEventItem, enctype, id, minnum, maxnum);

struct XdtmEventRow {
    static constexpr std::string_view kTable = "xdtmevent";
    std::int64_t defineid = 0;
    std::vector<XdtmEventItem> itemlist;
};
HG_CONFIG_ROW(XdtmEventRow, defineid, itemlist);

using XdtmRewardItem = gamedata::RewardRecord;

struct XdtmRoundEncRow {
    static constexpr std::string_view kTable = "xdtmroundenc";
    std::int64_t defineid = 0;
    std::vector<XdtmRewardItem> enclist;
};
HG_CONFIG_ROW(XdtmRoundEncRow, defineid, enclist);
