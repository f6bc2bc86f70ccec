#pragma once

// The opening event's notices that carry its own messages, kept out of SevenDay.h so that the features
// including that header do not reach the seven-day messages.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/SevenDayPacket.h"

// Every buy reply, refused or not.
HG_EVT(SEVEN_SHOPUPDATECELL, 30413);
HG_EVENT(SEVEN_SHOPUPDATECELL, (pkt::SC_Day7BuyOneRet, reply));
