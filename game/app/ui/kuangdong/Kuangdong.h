#pragma once

// The mysterious mine. This header is what the rest of the client may use of it.

#include "app/public/CommonPacketCore.h"

#include <cstdint>
#include <optional>

// `CS_SMMine`, awaiting `SC_SMMine`.
void reqGetSMKDData();

namespace Kuangdong {
bool checkRedpoint();
// The mine is open today.
bool getIsOpen();
// The mine's state has arrived.
bool hasSMKDData();
// The layer the player stands on; nothing before the state arrives.
std::optional<std::int64_t> currentLayer();
// The ranking replies of the three mine levels.
void setDroopRankinfo(const pkt::SC_GetSortData& reply);
void setMiddleRankinfo(const pkt::SC_GetSortData& reply);
void setHighRankinfo(const pkt::SC_GetSortData& reply);
}  // namespace Kuangdong
