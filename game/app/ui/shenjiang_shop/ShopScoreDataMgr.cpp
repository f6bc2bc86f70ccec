/*
 * Holds the single instance that keeps the currency shops' purchase state, answers from it whether
 * a shop offers an award, and sends item marks.
 */
#include "app/ui/shenjiang_shop/ShopScoreDataMgr.h"

#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/ShopPacket.h"

ShopScoreDataMgr& ShopScoreDataMgr::get() {
    static ShopScoreDataMgr instance;
    return instance;
}

bool ShopScoreDataMgr::CanGetAward(ShopType type) const {
    // moshen answers false even if `buyable` contains it.
    if (type == Enum_Shop::moshen) {
        return false;
    }
    return buyable.count(type) > 0;
}

void SendCS_MarkItem(std::int64_t defineid, bool marked) {
    SendGamePacket(
        pkt::CS_MarkItem{static_cast<std::uint8_t>(marked ? 1 : 0), static_cast<std::uint32_t>(defineid)});
}

HG_REGISTER_POOL("ShopScoreDataMgr", [] { ShopScoreDataMgr::get().reset(); });
