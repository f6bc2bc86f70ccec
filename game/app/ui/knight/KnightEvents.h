#pragma once

// The lineup's notices to the hero and lineup windows.

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketQuiz.h"
#include "app/public/FormationPacket.h"
#include "app/ui/GameUI/WindowEvents.h"
#include "app/ui/GameUI/eUI.h"

#include <cstdint>
#include <optional>
#include <string>

// A slot of a lineup position changed: "up" (something put on) or "down" (taken off).
HG_EVENT(EQUIP_OPERATOR_SUCCESS, (std::string, operate), (int, position), (int, slot));
HG_EVENT(GOD_SPEED_ACK, (pkt::SC_GodlevelUp, reply));
// The store took a one-change message and the formation runtime recomputed: the lineup's window side
// recomputes the red point, then the lineup screen (while it exists) redraws the slot. The uuid is "" for
// an emptied slot.
HG_EVENT(FORMATION_ONE_CHANGED, (int, position), (int, slot), (std::string, uuid));
// The battle-order swap reply: the store exchanged the two battle slots only when `isok` is set; the
// battle-order window releases its touch lock either way and puts its icons back when refused.
HG_EVENT(BUZHEN_SWAP_ANSWERED, (int, curpos), (int, targetpos), (bool, isok));
// The player's level rose (the role report is made): the level-up popup, the red point and the mine follow.
HG_EVENT(PLAYER_LEVEL_UP, (std::int64_t, level), (std::int64_t, optime));
HG_EVENT(CHANGE_ROLESEX_OK, (pkt::SC_ChangeSex, reply));
// Closes the attribute popup that the given window opened.
HG_EVENT(CLOSE_ATTR_TIPS_UI, (eUI, window));
// The reinforcement domain changed; a lineup change names the reinforcement position (from 1).
HG_EVENT(UPDATE_LINGYU_LAYER, (std::optional<int>, reinforcement));
