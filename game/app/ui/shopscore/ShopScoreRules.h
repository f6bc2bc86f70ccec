#pragma once

// The rules of the currency shop window that need no widgets: remaining purchases, the price list, the
// count a holding pays, the count label, the buy-count line of each form and the guild timed tab's refresh.

#include "app/public/config/ShopTables.h"
#include "app/ui/MainModule/MainModule.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ShopScore {

using Row = gamedata::ShopGoodsRow;

// `getBuyTimes`: nothing when the goods have no limit; else the server's remaining count when one is held,
// else the table's limit (`totalmaxbuy` when there is no daily one).
std::optional<std::int64_t> getBuyTimes(const Row& row, const std::int64_t* serverLeft);
// `GetStrTodayOrAllDaty`: one-time goods leave out "今日".
std::string GetStrTodayOrAllDaty(const Row& row);

struct PriceEntry {
    std::int64_t type = 0;
    std::int64_t id = 0;
    std::int64_t unit = 0;
};
// `getrewardTypeAndunitPrice`: prices in order up to the first absent type; free ones are skipped.
std::vector<PriceEntry> priceList(const Row& row);
// `getCostUnbindCount`: the coupon price, if any.
std::optional<std::int64_t> getCostUnbindCount(const Row& row);

struct PriceQuote {
    std::int64_t count = 0;
    std::vector<double> totals;
};
// `calPrice`: the count lowered to what the holdings pay, and each price's total for it.
PriceQuote calPrice(const std::vector<PriceEntry>& prices, std::int64_t count,
                    const std::function<double(const PriceEntry&)>& holding);

// The count label's number: from 1,000,000 on in ten-thousands with "万".
std::string bundleCountText(std::int64_t num);

// The forms of the buy-count line.
enum class LineForm { A, AMine, AReward, B, C, D, DReward, G, GReward };
struct LineText {
    std::int64_t textId = 0;
    // Values in order; the day prefix is passed as text.
    std::vector<std::string> values;
    bool operator==(const LineText&) const = default;
};
// The line of a goods: nothing hides it. `guildLevel` is read by the G forms only.
std::optional<LineText> buyCountLine(LineForm form, const Row& row, int reason,
                                     std::optional<std::int64_t> left, std::int64_t guildLevel);
// The form of a shop's cell on a tab.
LineForm formOf(ShopType shop, std::int64_t tab);

// Seconds from the server time (read as local calendar time) to the next of 9:00, 12:00, 18:00 and 21:00
// whose hour is later than now; from 21:00 on, 9:00 of the next day.
std::int64_t secondsToGuildRefresh(std::int64_t serverTime);

}  // namespace ShopScore
