// The store folder's module (`app/ui/shenjiang_shop/Init`): the shop and payment handlers, the reconnect
// box's way to clear the recruit flag, and the store's share of leaving the main scene.

#include "app/ModuleRegistry.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneServices.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiang_shop/StoreUI.h"
#include "app/ui/shenjiang_shop/chargeMsg.h"

namespace {

void load() {
    ShopMsg::onModuleLoad();
    chargeMsg::onModuleLoad();
    SceneServices::get().clearRecruiting = [] { StoreUI::setIsZhaoJiang(false); };
    // The goods list and the last pool type stay; an order's answer went with the scene.
    MainSceneExit::join(MainSceneExit::Step::ShopPool, "ShopMgr", [] {
        ShopMgr::get().clear();
        chargeMsg::clearPending();
    });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/shenjiang_shop/Init", load);
