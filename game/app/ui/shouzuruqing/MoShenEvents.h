#pragma once

// The demon invasion's notices: an attack report, the ranking reply, the claimed merit rewards, and a request
// to open one demon's detail window.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/WorldBossPacket.h"

#include <cstdint>
#include <string>
#include <vector>

// The report with its damage read as a number.
HG_EVT(UPDATE_MOSHENREPORT, 30544);
HG_EVENT(UPDATE_MOSHENREPORT, (std::string, ownerid), (std::string, atkname), (double, hurthp));
HG_EVT(UPDATE_MOSHENSORTTOP, 30545);
HG_EVENT(UPDATE_MOSHENSORTTOP, (pkt::SC_MonsterUpGetSortListRet, reply));
HG_EVT(UPDATE_MOSHENGONGXUNAWARD, 30542);
HG_EVENT(UPDATE_MOSHENGONGXUNAWARD, (std::vector<std::uint32_t>, ids), (std::uint8_t, onekey));
HG_EVT(NOTIFY_OPEN_MOSHEN_DIALOG, 30322);
HG_EVENT(NOTIFY_OPEN_MOSHEN_DIALOG, (std::string, ownerid));

HG_EVT(UPDATE_MOSHENPK, 30543);
