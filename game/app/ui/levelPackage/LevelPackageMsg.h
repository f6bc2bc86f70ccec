#pragma once

// The level gift packs' requests; the pack list itself is only pushed by the server.

#include <cstdint>

void sendGetLevelGiftEvent(std::uint32_t level, bool charge);
void sendGetExchangeEvent(std::uint32_t level, std::uint32_t index);
