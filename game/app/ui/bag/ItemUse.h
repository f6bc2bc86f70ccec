#pragma once

// Item use: the entry point and check live on InventoryData (useItemHandle, checkUseCommoditys); the reply
// handler is here, registered by the inventory messages.

#include "app/public/InventoryPacket.h"

#include <cstdint>
#include <map>
#include <vector>

namespace ItemUse {

// What the choose-one window `UI_XingMingReward` is opened with (page type 2): the box and its non-empty
// contents under their entry numbers (the `selectpos` of the chosen one).
struct ChooseOneRecord {
    std::int64_t defineid = 0;
    std::map<std::int64_t, std::vector<std::int64_t>> contents;  // entry number -> reward type, id, count
};
inline constexpr int kChooseOnePage = 2;

void RecvSC_InventoryUseItemRet(const pkt::SC_InventoryUseItemRet& msg);

}  // namespace ItemUse
