/*
 * Computes what a shop cell says about a goods' price and limit, purely from the values passed in
 * and without keeping state. getBuyTimes yields a remaining count of the kind buyCountLine takes
 * as `left`, and formOf picks the form that decides which line wins. priceList produces entries
 * that calPrice can divide by. The guild refresh time is the one result that depends on the
 * machine's time zone.
 */
#include "app/ui/shopscore/ShopScoreRules.h"

#include "app/public/enum/RewardEnums.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace ShopScore {
namespace {

constexpr std::int64_t kSoldOutLine = 110321;
constexpr std::int64_t kLeftLine = 110322;
constexpr std::int64_t kPlainSoldOutLine = 110109;
constexpr std::int64_t kArenaLockLine = 110320;
constexpr std::int64_t kLockLine = 110323;
constexpr std::int64_t kMineLockLine = 154008;
constexpr std::int64_t kGuildLevelLine = 110324;

std::string number(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace

// A server count of 0 is a real answer and is returned as such. Without one, maxbuy 5 with
// totalmaxbuy 20 gives 5, and maxbuy 0 with totalmaxbuy 3 gives 3.
std::optional<std::int64_t> getBuyTimes(const Row& row, const std::int64_t* serverLeft) {
    if (row.maxbuy == 0 && row.totalmaxbuy == 0) {
        return std::nullopt;
    }
    if (serverLeft != nullptr) {
        return *serverLeft;
    }
    return row.maxbuy == 0 ? row.totalmaxbuy : row.maxbuy;
}

std::string GetStrTodayOrAllDaty(const Row& row) {
    return row.totalmaxbuy == 1 ? std::string() : std::string("今日");
}

std::vector<PriceEntry> priceList(const Row& row) {
    const PriceEntry all[] = {{row.mtype1, row.mid1, row.mnum1},
                              {row.mtype2, row.mid2, row.mnum2},
                              {row.mtype3, row.mid3, row.mnum3}};
    std::vector<PriceEntry> prices;
    for (const PriceEntry& one : all) {
        // A type of 0 ends the list even if a later slot is filled, whereas a price of 0 only
        // drops its own slot. The unit > 0 test also protects calPrice from dividing by zero.
        if (one.type == 0) {
            break;
        }
        if (one.unit > 0) {
            prices.push_back(one);
        }
    }
    return prices;
}

std::optional<std::int64_t> getCostUnbindCount(const Row& row) {
    for (const PriceEntry& one : priceList(row)) {
        if (one.type == RewardType::unbind) {
            return one.unit;
        }
    }
    return std::nullopt;
}

// The scarcest holding sets the count. For 5 pieces at 100 and 20 each, holdings of 250 and 90 pay
// for 2 and 4, so the quote is 2 pieces with totals 200 and 40. Each unit must be non-zero.
PriceQuote calPrice(const std::vector<PriceEntry>& prices, std::int64_t count,
                    const std::function<double(const PriceEntry&)>& holding) {
    // This start value is the cap when the price list is empty.
    std::int64_t affordable = 99'999'999;
    for (const PriceEntry& one : prices) {
        const double pays = std::floor(holding(one) / static_cast<double>(one.unit));
        // A negative holding is treated as paying for 0 pieces.
        affordable = std::min(affordable, static_cast<std::int64_t>(std::max(pays, 0.0)));
    }
    PriceQuote quote;
    quote.count = std::min(count, affordable);
    for (const PriceEntry& one : prices) {
        quote.totals.push_back(std::floor(static_cast<double>(one.unit) * static_cast<double>(quote.count)));
    }
    return quote;
}

std::string bundleCountText(std::int64_t num) {
    if (num < 1'000'000) {
        return number(num);
    }
    char text[64];
    // %.14g drops trailing zeros: 1,000,000 becomes "100万" and 1,234,567 becomes "123.4567万".
    std::snprintf(text, sizeof text, "%.14g", static_cast<double>(num) / 10000.0);
    return std::string(text) + "万";
}

// An empty `left` means goods without a limit, and an empty result means that no line is shown.
std::optional<LineText> buyCountLine(LineForm form, const Row& row, int reason,
                                     std::optional<std::int64_t> left, std::int64_t guildLevel) {
    const std::string prefix = GetStrTodayOrAllDaty(row);
    const LineText soldOut{kSoldOutLine, {prefix}};
    const LineText plainSoldOut{kPlainSoldOutLine, {}};
    // A lambda, because `left` may be empty and must only be read after the checks below.
    const auto leftLine = [&] { return LineText{kLeftLine, {prefix, number(*left)}}; };
    const LineText arenaLock{kArenaLockLine, {number(row.cond)}};
    switch (form) {
        case LineForm::A:
        case LineForm::AMine:
        case LineForm::AReward:
            // In the A forms the lock comes before the limit, so goods both locked and sold out
            // show the lock.
            if (reason == 1) {
                return LineText{form == LineForm::AMine ? kMineLockLine : kLockLine, {number(row.cond)}};
            }
            if (!left) {
                return std::nullopt;
            }
            if (*left <= 0) {
                return soldOut;
            }
            return form == LineForm::AReward ? std::nullopt : std::optional<LineText>(leftLine());
        case LineForm::B:
        case LineForm::C:
            if (!left) {
                return std::nullopt;
            }
            if (*left <= 0) {
                return form == LineForm::B ? soldOut : plainSoldOut;
            }
            return leftLine();
        case LineForm::D:
        case LineForm::DReward:
            if (!left) {
                // The D forms turn that order round: locked goods with 3 left show the lock, with
                // 0 left they show sold out.
                return reason == 1 ? std::optional<LineText>(arenaLock) : std::nullopt;
            }
            if (*left <= 0) {
                return form == LineForm::D ? soldOut : plainSoldOut;
            }
            return reason == 1 ? arenaLock : leftLine();
        case LineForm::G:
        case LineForm::GReward:
            // The G forms ignore `reason` and compare the guild level themselves: cond 5 at level
            // 4 gives the level line, whatever is left.
            if (row.cond > guildLevel) {
                return LineText{kGuildLevelLine, {number(row.cond)}};
            }
            if (!left) {
                return std::nullopt;
            }
            if (*left <= 0) {
                return form == LineForm::G ? soldOut : plainSoldOut;
            }
            return form == LineForm::G ? std::optional<LineText>(leftLine()) : std::nullopt;
    }
    return std::nullopt;
}

LineForm formOf(ShopType shop, std::int64_t tab) {
    switch (shop) {
        case ShopType::Arena:
            return tab == 2 ? LineForm::DReward : LineForm::D;
        case ShopType::SZRQ:
        case ShopType::JFSD:
        case ShopType::KFSD:
            return LineForm::C;
        case ShopType::SJZD:
            return tab == 4 ? LineForm::AReward : LineForm::A;
        case ShopType::HSDB:
        case ShopType::SMJG:
        case ShopType::VoidBattleField:
            return LineForm::A;
        case ShopType::SMKD:
            return LineForm::AMine;
        case ShopType::JTSD:
            return tab == 4 ? LineForm::GReward : LineForm::G;
        default:
            return LineForm::B;
    }
}

// Only hours are compared, and strictly: 18:30:00 gives 9000 seconds to 21:00, while 9:00:30
// already aims at 12:00 and gives 10770.
std::int64_t secondsToGuildRefresh(std::int64_t serverTime) {
    const auto now = static_cast<std::time_t>(serverTime);
    std::tm local{};
    localtime_r(&now, &local);
    constexpr int kHours[] = {9, 12, 18, 21};
    std::tm next = local;
    next.tm_min = 0;
    next.tm_sec = 0;
    // Lets mktime decide on daylight saving for the target time instead of reusing the present
    // setting.
    next.tm_isdst = -1;
    const int* later =
        std::find_if(std::begin(kHours), std::end(kHours), [&](int hour) { return hour > local.tm_hour; });
    if (later == std::end(kHours)) {
        // May run past the end of the month; mktime carries it over into the next one.
        next.tm_mday += 1;
        next.tm_hour = 9;
    } else {
        next.tm_hour = *later;
    }
    return static_cast<std::int64_t>(std::mktime(&next)) - serverTime;
}

}  // namespace ShopScore
