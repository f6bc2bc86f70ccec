#pragma once

// The shared recharge's requests. Top button 50 asks with `send_CS_ShareCharge()`, whose reply opens the
// window; the day change asks with `open` false, whose reply only refreshes an open window.

#include <cstdint>
#include "app/ui/shareCharge/ShareCharge.h"

void send_CS_ShareChargeOperate(std::uint32_t index);
void send_CS_ShareChargeRank();
