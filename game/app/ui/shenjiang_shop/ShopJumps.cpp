// The market jumps (`SendOpenMarket` of a shop, after its open check) and the store on an item's tab.

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/ShopTypes.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"

namespace {

using TransitionManager::JumpEntry;
using TransitionManager::kNoResult;

// Builds the jump handler for one currency shop. The type and function id are captured by value
// because the handler runs after this call has returned.
JumpEntry shop(ShopType type, std::optional<std::int64_t> functionId = std::nullopt) {
    return [type, functionId](const EventArgs&) {
        // Without a function id the gate is not consulted and the shop opens at once; with one, a
        // refused gate leaves the jump without effect.
        if (!functionId || TransitionManager::gate(*functionId)) {
            SendOpenMarket(toInt(type));
        }
        return kNoResult;
    };
}

// The store on the item tab at the first entry that sells the item.
HG_ARGS(StoreJump, (std::optional<std::int64_t>, item));

// With no item the store opens on page 1; with an item it opens on page 2 at that item's list
// position.
std::optional<bool> storeAt(const StoreJump& args) {
    if (!args.item) {
        openWindow(eUI::UI_STORE);
        EventManager::sendEvent(evt::SHOP_CHOISEPAGE{1});
        return kNoResult;
    }
    std::int64_t itemId = *args.item;
    // The swap to the alias has to come before the search, which compares against `defineid`.
    if (itemId == ITEM_ID_SZJH) {
        itemId = GlobalFun::kOutfitEssenceAlias;
    }
    const std::vector<StoreItem>& goods = ShopMgr::get().storedata.item;
    // Positions count from 1 and the first match wins: for defineids 7, 9, 9 a jump to 9 gives 2.
    // An unsold item or an empty list leaves 1.
    std::int64_t position = 1;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        if (goods[i].defineid == itemId) {
            position = static_cast<std::int64_t>(i) + 1;
            break;
        }
    }
    openWindow(eUI::UI_STORE);
    EventManager::sendEvent(evt::SHOP_CHOISEPAGE{2, false, position});
    return kNoResult;
}

}  // namespace

// The number after a shop type is the function id its gate checks, so entry 28 opens only if
// `gate(43)` passes.
HG_FEATURE_JUMPS(Shop) {
    add(8, "store", TransitionManager::takes<StoreJump>(storeAt));
    add(19, "panjunStore", shop(Enum_Shop::moshen));
    add(21, "shengwangStore", shop(Enum_Shop::shengwang));
    add(22, "shenzhuangStore", shop(Enum_Shop::chuangguan));
    add(28, "kuafuShop", shop(Enum_Shop::zhengba, 43));
    add(30, "tuiguangShop", shop(Enum_Shop::tuiguang));
    add(49, "longwang", shop(Enum_Shop::longwang));
    add(55, "ygyjshop", shop(Enum_Shop::anqi, 77));
    add(73, "jingShengStore", shop(Enum_Shop::promotion, 101));
    add(81, "douhunShop", shop(Enum_Shop::douhun, 105));
    add(103, "soulWpStore", shop(Enum_Shop::hunbing));
    add(105, "liheShop", shop(Enum_Shop::lhShop));
}
