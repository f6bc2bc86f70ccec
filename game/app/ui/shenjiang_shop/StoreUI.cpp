#include "app/ui/shenjiang_shop/StoreUI.h"

#include "app/global/helper/Checks.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"

#include <cmath>

namespace {

class StoreHost final : public PurchaseHost {
  public:
    // The count the recharge balance pays for at the tiered (or flat) price, and its total.
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override {
        const StoreItem item = extras.get<StoreItem>(0);
        const double priceoff = ShopMgr::get().storedata.priceoff;
        const double balance = PlayerData::get().getUnbind();
        const std::int64_t first = item.total - item.buytimes + 1;
        PurchaseQuote quote;
        double total = 0;
        for (std::int64_t i = 0; i < count; ++i) {
            const double next = static_cast<double>(
                ShopPurchasePowerUI::calPrice(item.defineid, item.price, first + i, priceoff));
            if (total + next > balance) {
                break;
            }
            total += next;
            ++quote.count;
        }
        quote.totals = {total};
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
