#include "app/ui/shenjiang_shop/ShopMgr.h"

#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/ShopPacket.h"

namespace {

std::optional<int>& shopPage() {
    static std::optional<int> page;
    return page;
}

}  // namespace

ShopMgr& ShopMgr::get() {
    static ShopMgr instance;
    return instance;
}

const StoreItem* StoreData::itemByDefineid(std::int64_t defineid) const {
    for (const StoreItem& entry : item) {
        if (entry.defineid == defineid) {
            return &entry;
        }
    }
    return nullptr;
}

const pkt::ChargeGoods* ShopMgr::getChargeDataById(std::int64_t id) const {
    for (const pkt::ChargeGoods& goods : chargelist) {
        if (goods.idmark == id) {
            return &goods;
        }
    }
    return nullptr;
}

void CSStoreBuyGoods(std::int64_t storeItemId, std::int64_t count) {
    SendGamePacket(
        pkt::CS_StoreBuyGoods{static_cast<std::uint32_t>(storeItemId), static_cast<std::uint32_t>(count)},
        awaits<pkt::SC_StoreBuyOk>);
}

void SendOpenMarket(int shopType, int page) {
    shopPage() = page;
    pkt::CS_OpenMarket request;
    request.shoptype = static_cast<std::uint8_t>(shopType);
    SendGamePacket(request, awaits<pkt::SC_OpenMarket>);
}

std::optional<int> pendingShopPage() {
    return shopPage();
}

HG_REGISTER_POOL("ShopMgr", [] {
    ShopMgr::get().clear();
    shopPage().reset();
});
