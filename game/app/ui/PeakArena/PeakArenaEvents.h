#pragma once

// The tournament's notices to its windows.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/PeakArenaPacket.h"

#include <string>

// One player's formation for the cheering window (the whole accepted reply).
HG_EVT(PEAKARENA_UPDATE_POWERTUI, 30353);
HG_EVENT(PEAKARENA_UPDATE_POWERTUI, (pkt::SC_TopAreanSeeFormation, reply));
// An accepted cheer, with the backed player's id.
HG_EVT(PEAKARENA_POWER_OKUI, 30349);
HG_EVENT(PEAKARENA_POWER_OKUI, (std::string, targetId));
// The current champion's formation (look type 0) and a past champion's (look type 1).
HG_EVT(PEAKARENA_UPDATE_CHAMPION, 30350);
HG_EVENT(PEAKARENA_UPDATE_CHAMPION, (pkt::SC_LookPlayer, formation));
HG_EVT(PEAKARENA_UPDATE_LASTCHAMPION, 30351);
HG_EVENT(PEAKARENA_UPDATE_LASTCHAMPION, (pkt::SC_LookPlayer, formation));

HG_EVT(PEAKARENA_UPDATE_MAINUI, 30352);
