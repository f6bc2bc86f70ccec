#pragma once

// The new first-recharge gift's notices to its window.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/NewFirstChargePacket.h"

// Every state reply.
HG_EVT(NEW_SHOUCHONG_MAIN, 30308);
HG_EVENT(NEW_SHOUCHONG_MAIN, (pkt::SC_ShouChongMainRet, reply));
// A claim the server granted.
HG_EVT(NEW_SHOUCHONG_LINGQU, 30307);
HG_EVENT(NEW_SHOUCHONG_LINGQU, (pkt::SC_ShouChongGetRewardRet, reply));
