#pragma once

// What the shared furniture listens to: the status bar, the barrage, the settings' switches, the info and
// quick-use dialogs.

#include "app/global/EVT.h"
#include "app/global/EventPayload.h"
#include "app/global/TopBarFields.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/InventoryPacket.h"

#include <cstdint>
#include <optional>
#include <vector>

// Shows or hides the chat barrage over the main city.
HG_EVENT(BRRRAGE_CONTROL, (bool, show));
// One barrage talk for the lane.
HG_EVENT(BARRAGE_SHOW_TALK, (int, lane), (pkt::SC_StringTalk, message));
// The settings' switches, each on or off.
HG_EVENT(BARRAGE_TOGGLE_STATE, (bool, on));
HG_EVENT(CHAT_SLOTEVENT, (bool, on));
HG_EVENT(SET_UI_EFFECT_STATUS, (bool, on));
// The gift item whose contents the preview lists.
HG_EVENT(BASEINFO_ITEMPREVIEW, (std::int64_t, itemId));
HG_EVENT(NOGOODS_NOTIFY_PAGETYPE, (std::int64_t, pageType));
// The item the quick-use dialog used.
HG_EVENT(QUICKUSE_CLOSE_BUYPOWER, (std::int64_t, defineid));
// What one batch of a batch use gave, and its error code (0 when none).
HG_EVENT(COM_BATCHUSE_SUCCESS, (std::vector<pkt::OneInvReward>, rewards), (int, errorCode));
// The bag-full dialog's button: the way the player chose out of the full bag.
HG_EVENT(INVENTORY_FULL_JUMP, (int, way));
// The recruit result window's hero and result kind (0: recruited, 1: obtained by fragment compose); the store
// and the bag's compose both show it.
HG_EVENT(RECV_ZHAOJIANGRESULT, (std::int64_t, defineid), (int, kind));
