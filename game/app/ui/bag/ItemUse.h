#pragma once

// Item use: the entry point and check live on InventoryData (useItemHandle, checkUseCommoditys); the reply
// handler is here, registered by the inventory messages.

#include "app/public/InventoryPacket.h"

#include <cstdint>
#include <map>
#include <vector>

namespace ItemUse {

// The page type of the choose-one window `UI_XingMingReward` opened for a box.
inline constexpr int kChooseOnePage = 2;

void RecvSC_InventoryUseItemRet(const pkt::SC_InventoryUseItemRet& msg);

}  // namespace ItemUse
