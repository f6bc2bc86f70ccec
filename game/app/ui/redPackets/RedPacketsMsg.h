#pragma once

// The red packets' requests; the module's load registers the handlers of every red-packet message.

#include "app/ui/common/Rankings.h"

#include <cstdint>
#include <string>

namespace RedPacketsMsg {
void sendGetRedPacketsEvent(const std::string& uuid);
void sendGetRedChargeRewardEvent(std::uint32_t defineId);
void sendGiveOutRedPacketEvent(const std::string& uuid);
void sendGetSortDataEvent(SortType type);
}  // namespace RedPacketsMsg
