#pragma once

// The price ladders of the mystery realm's paid draws and rolls (`qzmzprice`): row 1 the explore rolls, row 2
// normal match draws, row 4 high match draws. The match pool owns the rule; the explore game prices its rolls
// with it too.

#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct QzmzPriceBand {
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::int64_t price = 0;
};
HG_CONFIG_ROW(QzmzPriceBand, min, max, price);

struct QzmzPriceRow {
    static constexpr std::string_view kTable = "qzmzprice";
    std::int64_t defineid = 0;
    std::vector<QzmzPriceBand> pricelist;
};
HG_CONFIG_ROW(QzmzPriceRow, defineid, pricelist);

struct MysteryPrices {
    std::int64_t single = 0;
    std::int64_t ten = 0;
    bool operator==(const MysteryPrices&) const = default;
};

namespace MysteryPrice {

inline constexpr std::int64_t kExploreRow = 1;
inline constexpr std::int64_t kMatchNormalRow = 2;
inline constexpr std::int64_t kMatchHighRow = 4;

// (single price, ten total) for the next draws of a ladder row: `made` draws so far of which `offset` were
// never paid, `freeLeft` free ones left. The single price ignores the free draws; the ten total covers only
// the paid ones. A missing row is logged and costs nothing.
MysteryPrices qzmzCost(std::int64_t row, std::int64_t made, std::int64_t offset, std::int64_t freeLeft);

}  // namespace MysteryPrice
