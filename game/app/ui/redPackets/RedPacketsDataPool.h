// stand-in: recharge promotions
#pragma once

// Stand-in for the red packets (the recharge promotions feature will own them): the main city screen asks
// them to open their windows when it is created.
#include "app/public/CommonPacketCore.h"

#include <optional>

namespace RedPacketsDataPool {
// Opens `UI_RedPackets_TipsUI` and `UI_RedPackets_MainUI` when the event has something to show; nothing
// can be shown before the feature holds its data.
void initInfo();
// A ranking reply of the red-packet ranking page: `RPCharge` is kept as list 1 and `RPReceive` as list 2,
// then `REDPACKETS_UPDATERANK` goes with the list's number.
void receiveRankList(const pkt::SC_GetSortData& reply);
// List 1 or 2; nothing before its reply.
const std::optional<pkt::SC_GetSortData>& getRankList(int list);
void resetRankLists();
}  // namespace RedPacketsDataPool
