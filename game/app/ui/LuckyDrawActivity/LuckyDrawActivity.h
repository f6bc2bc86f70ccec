#pragma once

// The lucky-draw events (their window, draw pages and rows); this header is all the rest of the client may
// use of it.

#include "app/public/CommonPacketActivity.h"

namespace luckydraw {

// Asks for the list (the top button's request awaits it, the refresh after every activity list is a
// background one); `open` also opens the window when it comes.
void requestList(bool awaitReply, bool open = false);
// A refreshed activity and a claim reply of the lucky-draw family (flag 3).
void applyOne(const pkt::SC_ActivityDataOne& reply);
void applyClaim(const pkt::SC_ActivityGetEncRet& reply);

}  // namespace luckydraw
