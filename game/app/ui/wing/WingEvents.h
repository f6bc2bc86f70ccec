#pragma once

// The wing message module's notices to the pages of the wing development window.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/InventoryPacket.h"
#include "app/public/WingPacket.h"

#include <cstdint>

// A strengthen or breakthrough answer; `err` 1 is a refusal. The inventory holds the new record already.
HG_EVT(WINGQIANGHUA_OK, 30578);
HG_EVENT(WINGQIANGHUA_OK, (pkt::SC_WingQianghuaRet, reply));
HG_EVT(WINGREFINE_OK, 30579);
HG_EVENT(WINGREFINE_OK, (pkt::SC_WingJinglianRet, reply));
// A feathering attempt: `uptype` 1 experience only, 2 a new star; `isluck` a doubled gain.
HG_EVT(WINGYUHUA_OK, 30580);
HG_EVENT(WINGYUHUA_OK, (int, uptype), (std::uint8_t, isluck), (std::uint32_t, addexp));
// The advanced wing's record.
HG_EVT(WINGJINJIE_OK, 30577);
HG_EVENT(WINGJINJIE_OK, (pkt::InventoryWing, record));

HG_EVT(WINGDEVELOPEUI_UPDATE, 30575);
