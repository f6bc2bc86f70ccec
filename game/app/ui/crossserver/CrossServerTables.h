#pragma once

// The cross-server contest's tables: the challenge prices of both stages (`kfbuyprice`, one row per
// purchase of a day), the points match's win-count rewards (`jifenwinenc`, keyed by the wins that earn
// them), the championship's place rewards (`kfarenaotherenc`, one row per place) and both stages' band
// rewards.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

struct KfBuyPriceRow {
    static constexpr std::string_view kTable = "kfbuyprice";
    std::int64_t defineId = 0;
    std::int64_t price = 0;       // points match, coupons
    std::int64_t arenaprice = 0;  // championship, coupons
};
HG_CONFIG_ROW(KfBuyPriceRow, defineId, price, arenaprice);

using JifenWinEncEntry = RewardRecord;

struct JifenWinEncRow {
    static constexpr std::string_view kTable = "jifenwinenc";
    std::int64_t defineid = 0;  // the wins needed
    std::string encstr;
    std::vector<JifenWinEncEntry> enclist;
};
HG_CONFIG_ROW(JifenWinEncRow, defineid, encstr, enclist);

struct KfArenaOtherEncRow {
    static constexpr std::string_view kTable = "kfarenaotherenc";
    std::int64_t defineid = 0;  // the place
    std::int64_t encid = 0;     // the item given, one of it
};
HG_CONFIG_ROW(KfArenaOtherEncRow, defineid, encid);

// The band rewards of both stages' final places (`kfarenasortenc` championship, `kfjfsortenc` points
// match): one row per band, `supername` the title granted (0 none).
struct KfArenaSortEncRow {
    static constexpr std::string_view kTable = "kfarenasortenc";
    std::int64_t defineid = 0;
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::int64_t supername = 0;
    std::string encstr;
    std::vector<JifenWinEncEntry> enclist;
};
HG_CONFIG_ROW(KfArenaSortEncRow, defineid, min, max, supername, encstr, enclist);

struct KfJfSortEncRow {
    static constexpr std::string_view kTable = "kfjfsortenc";
    std::int64_t defineid = 0;
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::int64_t supername = 0;
    std::string encstr;
    std::vector<JifenWinEncEntry> enclist;
};
HG_CONFIG_ROW(KfJfSortEncRow, defineid, min, max, supername, encstr, enclist);

}  // namespace gamedata
