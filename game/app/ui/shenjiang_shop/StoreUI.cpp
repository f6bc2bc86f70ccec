#include "app/ui/shenjiang_shop/StoreUI.h"

#include "app/global/helper/Checks.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"

#include "engine/base/Log.h"

#include <cmath>

namespace {

bool& recruiting() {
    static bool flag = false;
    return flag;
}

std::optional<std::vector<double>> ladderOf(std::int64_t defineid) {
    const gamedata::Json* row = gamedata::loader().getConfigByID("storeitemprice", defineid);
    if (row == nullptr || !row->is_array() || row->empty()) {
        return std::nullopt;
    }
    std::vector<double> prices;
    for (const gamedata::Json& entry : *row) {
        if (!entry.is_number()) {
            engine::log::error("storeitemprice {}: an entry is not a number; the ladder ends there",
                               defineid);
            break;
        }
        prices.push_back(entry.get<double>());
    }
    return prices;
}

class StoreHost final : public PurchaseHost {
  public:
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override {
        const StoreItem item = extras.get<StoreItem>(0);
        const StoreUI::PurchaseNumber answer =
            StoreUI::calPurchaseNumber(item, item.defineid, count, item.total - item.buytimes + 1);
        PurchaseQuote quote;
        quote.count = answer.count;
        quote.totals = {static_cast<double>(answer.total)};
        return quote;
    }

    void purchase(std::int64_t count, const PurchaseExtras& extras) override {
        const StoreItem item = extras.get<StoreItem>(0);
        if (count <= 0 || GlobalFun::bagIsFullByRewardType(item.defineid, item.type, count)) {
            return;
        }
        CSStoreBuyGoods(item.id, count);
    }
};

}  // namespace

PurchaseHost::Ptr StoreUI::purchaseHost() {
    static const PurchaseHost::Ptr host = std::make_shared<StoreHost>();
    return host;
}

void StoreUI::setIsZhaoJiang(bool flag) {
    recruiting() = flag;
}

bool StoreUI::isZhaoJiang() {
    return recruiting();
}

StoreUI::PurchaseNumber StoreUI::calPurchaseNumber(const StoreItem& entry, std::int64_t defineid,
                                                   std::int64_t wanted, std::int64_t first) {
    return priceRule(ladderOf(defineid), static_cast<double>(entry.price), ShopMgr::get().storedata.priceoff,
                     PlayerData::get().getNewUnBind(), wanted, first);
}

StoreUI::PurchaseNumber StoreUI::priceRule(const std::optional<std::vector<double>>& ladder, double flatPrice,
                                           double priceoff, double diamonds, std::int64_t wanted,
                                           std::int64_t first) {
    PurchaseNumber answer;
    if (wanted <= 0) {
        return answer;
    }
    if (ladder) {
        // A store without a discount reads 0 for it; that is no discount, not a free store.
        const double factor = priceoff > 0 ? priceoff : 1;
        const double budget = diamonds / factor;
        double sum = 0;
        for (std::int64_t number = std::max<std::int64_t>(first, 1);
             answer.count < wanted && number <= static_cast<std::int64_t>(ladder->size()); ++number) {
            const double next = (*ladder)[static_cast<std::size_t>(number - 1)];
            if (sum + next > budget) {
                break;
            }
            sum += next;
            ++answer.count;
        }
        answer.total = static_cast<std::int64_t>(std::floor(sum * factor));
        return answer;
    }
    if (flatPrice <= 0) {
        engine::log::error("store goods with price {}: nothing can be priced", flatPrice);
        return answer;
    }
    answer.count =
        std::min<std::int64_t>(static_cast<std::int64_t>(std::floor(diamonds / flatPrice)), wanted);
    answer.total = static_cast<std::int64_t>(std::floor(static_cast<double>(answer.count) * flatPrice));
    return answer;
}
