#pragma once

// The lineup's notices to the hero and lineup windows.

#include "app/global/EventPayload.h"
#include "app/public/FormationPacket.h"

#include <string>

// A slot of a lineup position changed: "up" (something put on) or "down" (taken off).
HG_EVENT(EQUIP_OPERATOR_SUCCESS, (std::string, operate), (int, position), (int, slot));
HG_EVENT(GOD_SPEED_ACK, (pkt::SC_GodlevelUp, reply));
// The hero development window closes its child tab of the window (an eUI number).
HG_EVENT(CHENGZHANG_CLOSE, (int, window));
