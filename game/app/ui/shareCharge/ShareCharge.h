#pragma once

// The shared recharge (top button 50 and its window); this header is all the rest of the client may use of
// it.

// Top button 50's request, whose reply opens the window; with `open` false the reply only refreshes an open
// window.
void send_CS_ShareCharge(bool open = true);
