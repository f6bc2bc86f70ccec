#pragma once

// The voucher log for the log window.

#include "app/global/EventPayload.h"
#include "app/public/VoucherPacket.h"

HG_EVENT(DAIJINQUAN_CHARGE_LIST, (pkt::SC_GetDJQLogRet, reply));
