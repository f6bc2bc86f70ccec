#pragma once

// The friend pool's notices to the friend windows.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/FriendListPacket.h"

#include <optional>

// Redraw the list of the tab (1 friends, 2 gifts, 3 blacklist, 4 applications), and of a second one.
HG_EVT(REFRESH_TABLEVIEW, 30393);
HG_EVENT(REFRESH_TABLEVIEW, (int, tab), (std::optional<int>, otherTab));
// The friend window's own tip of the kind (`eNotifyType`) is lit or not.
HG_EVT(UPDATE_RED_POINT, 30548);
HG_EVENT(UPDATE_RED_POINT, (int, kind), (bool, lit));
HG_EVT(RECV_SUGGISTFRIEND, 30371);
HG_EVENT(RECV_SUGGISTFRIEND, (pkt::SC_SuggistRequest, reply));

HG_EVT(UPDATE_FRIEND_LIST, 30522);
