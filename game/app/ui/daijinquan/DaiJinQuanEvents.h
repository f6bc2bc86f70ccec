#pragma once

// The voucher log for the log window.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/VoucherPacket.h"

HG_EVT(DAIJINQUAN_CHARGE_LIST, 30020);
HG_EVENT(DAIJINQUAN_CHARGE_LIST, (pkt::SC_GetDJQLogRet, reply));
