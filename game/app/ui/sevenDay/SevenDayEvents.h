#pragma once

// The opening event's notices to its windows, and the pick-one chooser's answer.

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCore.h"

#include <any>
#include <cstdint>

// The key the caller opened the chooser with, and the option chosen (counted from 1).
HG_EVENT(SEVEN_CHOISERESULT, (std::any, key), (int, chosen));
// A row or offer changed: by a claim reply (showReward unless refused) or by a data message (never).
HG_EVENT(SEVEN_UPDATEINFO, (int, day), (int, tabno), (std::int64_t, defineid), (bool, showReward));
// Every buy reply, refused or not.
HG_EVENT(SEVEN_SHOPUPDATECELL, (pkt::SC_Day7BuyOneRet, reply));
