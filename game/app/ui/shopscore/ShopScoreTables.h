#pragma once

// The registry of the currency shops: each shop's title, currency label and goods table, and the guild
// shop's timed goods table.

#include "app/public/config/ShopTables.h"
#include "app/ui/MainModule/MainModule.h"

#include <string_view>

namespace ShopScore {

struct ShopConfig {
    std::string_view title;
    // Shown before the amount, punctuation included; empty for the shops that show none.
    std::string_view currencyLabel;
    std::string_view table;
};

// `Shop_DataConfig`: the entry of every shop type; null for a value that names no shop.
const ShopConfig* Shop_DataConfig(ShopType type);

// The guild shop's timed goods; the rows read as goods rows (their extra columns are not read).
inline constexpr std::string_view kGuildTimedTable = "juntuantimeshop";
// The tab of the guild shop that lists the timed goods.
inline constexpr std::int64_t kGuildTimedTab = 3;

}  // namespace ShopScore
