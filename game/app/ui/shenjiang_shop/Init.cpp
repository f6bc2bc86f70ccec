// The store folder's module (`app/ui/shenjiang_shop/Init`): the shop and payment handlers, the reconnect
// box's way to clear the recruit flag, the shared dialogs' store goods, and the store's share of leaving the
// main scene.

#include "app/ModuleRegistry.h"
#include "app/global/CoreHooks.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/MainCityEntryPorts.h"
#include "app/ui/shenjiang_shop/ShenYouMainUI.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiang_shop/StoreUI.h"
#include "app/ui/shenjiang_shop/chargeMsg.h"

namespace {

// `storePurse` of the helper library: the purchase window for the last entry that sells the item.
void storePurse(std::int64_t itemId) {
    const StoreItem* entry = nullptr;
    for (const StoreItem& item : ShopMgr::get().storedata.item) {
        if (item.defineid == itemId) {
            entry = &item;
        }
    }
    if (entry == nullptr) {
        return;
    }
    // Store goods are priced in diamonds.
    if (PlayerData::get().getNewUnBind() < static_cast<double>(entry->price)) {
        openWindow(eUI::UI_ShopGoldNotEnough);
        return;
    }
    openWindow(eUI::UI_ShopPurchaseUI, StoreUI::purchaseArgs(*entry));
}

void load() {
    MainCityEntryPorts::get().queryRechargeGoods = [] { QueryGoods(); };
    MainCityEntryPorts::get().shenYouRedPoint = [] { return ShenYouMainUI::checkMianRed(); };
    ShopMsg::onModuleLoad();
    chargeMsg::onModuleLoad();
    EnterMainCall::replace("ShopMgr.showRedPoint", [] { ShopMgr::get().showRedPoint(); });
    CoreHooks::helper().storePurse = storePurse;
    CoreHooks::helper().openMarket = [](int shopType, int page) { SendOpenMarket(shopType, page); };
    SceneServices::get().clearRecruiting = [] { StoreUI::setIsZhaoJiang(false); };
    CommonServices::ShopPort& shop = CommonServices::shop();
    shop.hasChargeGoods = [](std::int64_t idmark) { return chargeGoodsById(idmark) != nullptr; };
    shop.payChargeGoods = [](std::int64_t idmark) { reCharge(chargeGoodsById(idmark)); };
    shop.storeOffer = [](std::int64_t defineid) -> std::optional<CommonServices::StoreOffer> {
        const StoreItem* item = ShopMgr::get().storedata.itemByDefineid(defineid);
        if (item == nullptr) {
            return std::nullopt;
        }
        return CommonServices::StoreOffer{item->id, item->price, item->total, item->buytimes};
    };
    shop.storeDiscount = [] { return ShopMgr::get().storedata.priceoff; };
    shop.buyFromStore = [](std::int64_t storeItemId, std::int64_t count) {
        CSStoreBuyGoods(storeItemId, count);
    };
    // The goods list and the last pool type stay; an order's answer went with the scene.
    MainSceneExit::join(MainSceneExit::Step::ShopPool, "ShopMgr", [] {
        ShopMgr::get().clear();
        chargeMsg::clearPending();
    });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/shenjiang_shop/Init", load);
