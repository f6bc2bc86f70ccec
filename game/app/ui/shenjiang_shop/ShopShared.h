#pragma once

// What the store and recruitment windows share, brought in with using-declarations inside each window's own
// anonymous namespace.

#include "app/public/HeroStorePacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include <cstdint>
#include <string>

namespace shopShared {

// How many of a common item (a recruitment token or ticket) the bag holds.
inline std::int64_t held(std::int64_t defineid) {
    return InventoryData::get().GetItemCount(ItemShowType::nomalcom, defineid);
}

// The premium guarantee's notice in the words of the running cycle: the guarantee on this draw, or in
// `purpletimes` draws.
inline std::string guaranteeNotice(const pkt::SC_XBBaseInfo& pools) {
    const std::string promise = pools.cycletype == CycleColor::Purple ? "必得紫色以上英雄" : "必得橙色英雄";
    return pools.purpletimes == 0 ? "本次招募" + promise
                                  : std::to_string(pools.purpletimes) + "次后" + promise;
}

}  // namespace shopShared
