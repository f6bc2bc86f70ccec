// The currency shops' module (`app/ui/shopscore/Init`): the purchase state's and the registry's handlers, and
// the mark list for the shared awakening windows.
// Their state outlives the main scene; only another account's login clears it.

#include "app/ModuleRegistry.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shopscore/ShopMarket.h"
#include "app/ui/shopscore/ShopScoreDataMgr.h"

namespace {

void load() {
    ShopMsg::ports().openMarket = [](int shopType, int tab) { openMarket(shopType, tab); };
    ShopMsg::ports().markedItems = [] { return ShopScoreDataMgr::get().getTQMarkInfo(); };
    MainCity::ports().currencyShopAward = [](ShopType type) {
        return ShopScoreDataMgr::get().CanGetAward(type);
    };
    ShopScoreMsg::onModuleLoad();
    ShopMarketMsg::onModuleLoad();
    EnterMainCall::replace("ShopScoreDataMgr.showRedPoint", [] { ShopScoreDataMgr::get().showRedPoint(); });
    CommonServices::ShopPort& shop = CommonServices::shop();
    shop.isItemMarked = [](std::int64_t defineid) {
        return ShopScoreDataMgr::get().tianqiIsSelected(defineid);
    };
    shop.markItem = [](std::int64_t defineid, bool marked) { SendCS_MarkItem(defineid, marked); };
    MainSceneExit::keepForReconnect("ShopScoreDataMgr", [] {
        ShopScoreDataMgr::get().reset();
        ShopMarket::get().reset();
    });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/shopscore/Init", load);
