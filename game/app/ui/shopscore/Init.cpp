// The currency shops' module (`app/ui/shopscore/Init`): the purchase state's and the registry's handlers.
// Their state outlives the main scene; only another account's login clears it.

#include "app/ModuleRegistry.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/shopscore/ShopMarket.h"
#include "app/ui/shopscore/ShopScoreDataMgr.h"

namespace {

void load() {
    ShopScoreMsg::onModuleLoad();
    ShopMarketMsg::onModuleLoad();
    MainSceneExit::keepForReconnect("ShopScoreDataMgr", [] {
        ShopScoreDataMgr::get().reset();
        ShopMarket::get().reset();
    });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/shopscore/Init", load);
