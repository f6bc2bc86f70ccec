#pragma once

// Item use: the entry point, its check and the reply handler (registered by the inventory messages). The
// shared dialogs below the bag reach the entry point through `CommonServices::inventory().useItem`.

#include "app/public/BagPacket.h"

#include <cstdint>
#include <map>
#include <vector>

namespace ItemUse {

// The page type of the choose-one window `UI_XingMingReward` opened for a box.
inline constexpr int kChooseOnePage = 2;

// `useItemHandle`: uses a held item now, or opens the choose-one or quick-use window its row names; a full
// bag, a counter at its cap or a use period not open tells why and uses nothing.
void useItemHandle(std::int64_t defineid, bool batch = false);
// `checkUseCommoditys`: the bag has room for what the item gives and its use period is open (tipped when
// not).
bool checkUseCommoditys(std::int64_t defineid);

void RecvSC_InventoryUseItemRet(const pkt::SC_InventoryUseItemRet& msg);

}  // namespace ItemUse
