/*
 * Decides whether a player may buy a shop row and at what price, and builds the texts shown beside
 * it. Rows and player state arrive as arguments, so the only shared source is the config loader. A
 * purchase check ends in a number, which the infinite shop turns into its refusal message. The
 * privilege factor is looked up separately and passed in, where it scales the purchase limits.
 */
#include "app/public/config/ShopTables.h"

#include "app/public/config/ConfigValue.h"

#include <algorithm>

namespace gamedata {

std::vector<Price> shopPrices(const ShopGoodsRow& row) {
    std::vector<Price> prices{{row.mtype1, row.mid1, row.mnum1}};
    if (row.mtype2 == 0) {
        return prices;
    }
    prices.push_back({row.mtype2, row.mid2, row.mnum2});
    if (row.mtype3 != 0) {
        prices.push_back({row.mtype3, row.mid3, row.mnum3});
    }
    return prices;
}

// The first failing test decides the code, so a player short of both level and money gets 2. A
// zero `cond`, `needlevel`, `totalmaxbuy` or `maxbuy` switches its own test off.
int CanBuyByDefined(const ShopGoodsRow& row, const ShopBuyer& buyer) {
    if (row.cond != 0 && !buyer.conditionMet) {
        return 1;
    }
    if (row.needlevel != 0 && row.needlevel > buyer.level) {
        return 2;
    }
    if (row.totalmaxbuy != 0 && buyer.boughtTotal >= row.totalmaxbuy) {
        return 3;
    }
    // The product is not rounded: `maxbuy` 5 with factor 1.5 gives 7.5, so 7 bought today still
    // passes and 8 returns 4.
    const double allowance = static_cast<double>(row.maxbuy) * buyer.privilegeFactor;
    if (allowance != 0 && static_cast<double>(buyer.boughtToday) >= allowance) {
        return 4;
    }
    const Price prices[] = {{row.mtype1, row.mid1, row.mnum1},
                            {row.mtype2, row.mid2, row.mnum2},
                            {row.mtype3, row.mid3, row.mnum3}};
    for (int index = 0; index < 3; ++index) {
        const Price& price = prices[index];
        // Each later price counts on its own type: a row may name a third price without a second.
        if (index > 0 && price.type == 0) {
            continue;
        }
        // Only an absent balance falls back to the item count; a known money type with balance 0
        // fails a positive price whatever the bag holds. Without either callback the player counts
        // as holding 0.
        const auto balance = buyer.money ? buyer.money(price.type) : std::nullopt;
        const double held =
            balance ? *balance : static_cast<double>(buyer.itemCount ? buyer.itemCount(price.id) : 0);
        if (held < static_cast<double>(price.amount)) {
            return 5 + index;
        }
    }
    return 0;
}

double privilegeFactor(double gmtimes) {
    return gmtimes <= 0 ? 1.0 : gmtimes;
}

std::string privilegeFactorColumn(const ShopGoodsRow& row) {
    return "gmtimes" + std::to_string(row.cond - VIPGMFIRST);
}

double privilegeFactor(const ShopGoodsRow& row, std::int64_t vipLevel) {
    const Json* times = loader().getConfigByID("viptimes", vipLevel);
    if (times == nullptr || !times->is_object()) {
        return 1;
    }
    // A missing or non-numeric column passes 0, which the other overload turns into the neutral
    // factor 1.
    const auto found = times->find(privilegeFactorColumn(row));
    return privilegeFactor(found != times->end() && found->is_number() ? found->get<double>() : 0);
}

std::optional<double> purchasesLeft(const ShopGoodsRow& row, std::optional<std::int64_t> serverRemaining,
                                    double factor) {
    if (row.maxbuy == 0 && row.totalmaxbuy == 0) {
        return std::nullopt;
    }
    // The server's count is returned as it stands, without the factor.
    if (serverRemaining) {
        return static_cast<double>(*serverRemaining);
    }
    const auto limit = static_cast<double>(row.maxbuy == 0 ? row.totalmaxbuy : row.maxbuy);
    return limit * factor;
}

std::string rebateText(const std::string& rebate) {
    const std::int64_t tenths = parseInteger(rebate).value_or(0);
    if (tenths <= 0) {
        return {};
    }
    // `rebate` counts tenths, so "5" becomes "0.5折"; text that does not parse counts as 0 and
    // gives no mark.
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += "." + std::to_string(tenths % 10);
    }
    return text + "折";
}

std::vector<const ShopGoodsRow*> shopTabRows(std::string_view table, std::int64_t tab,
                                             std::int64_t playerLevel,
                                             const std::function<bool(const ShopGoodsRow&)>& soldOut) {
    std::vector<const ShopGoodsRow*> rows;
    for (const auto& [key, row] : loader().table<ShopGoodsRow>(table).rows()) {
        if (row->tabno == tab && row->needlevel <= playerLevel) {
            // The list borrows the table's rows and does not own them.
            rows.push_back(row.get());
        }
    }
    // Rows equal in both keys keep their table order. `soldOut` runs again for each comparison, so
    // its answer for a row must not change during the sort.
    std::stable_sort(rows.begin(), rows.end(), [&](const ShopGoodsRow* a, const ShopGoodsRow* b) {
        const bool aOut = soldOut && soldOut(*a);
        const bool bOut = soldOut && soldOut(*b);
        return aOut != bOut ? !aOut : a->sortweight < b->sortweight;
    });
    return rows;
}

// Strictly above the threshold: 12 still reads "VIP12", and 13 becomes "GM1".
std::string gmShopConditionText(std::int64_t cond) {
    if (cond > VIPGMFIRST) {
        return "GM" + std::to_string(cond - VIPGMFIRST) + "可购买";
    }
    return "VIP" + std::to_string(cond) + "可购买";
}

std::string infiniteShopRefusal(int code, std::int64_t cond, std::int64_t cumulativeRecharge) {
    switch (code) {
        case 1:
            return "需再充值" + std::to_string(cond - cumulativeRecharge) + "元可购买！";
        case 2:
            return "等级不够!";
        case 3:
        case 4:
            return "超过购买次数!";
        case 5:
        case 6:
        case 7:
            return "货币不足够！";
        default:
            return {};
    }
}

std::string shopLimitWord(const ShopGoodsRow& row) {
    return row.totalmaxbuy == 1 ? std::string() : std::string("今日");
}

}  // namespace gamedata
