#pragma once

// What the store and recruitment windows share, brought in with using-declarations inside each window's own
// anonymous namespace.

#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"

#include <cstdint>

namespace shopShared {

// How many of a common item (a recruitment token or ticket) the bag holds.
inline std::int64_t held(std::int64_t defineid) {
    return InventoryData::get().GetItemCount(ItemShowType::nomalcom, defineid);
}

}  // namespace shopShared
