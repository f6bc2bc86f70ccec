// stand-in: small timed events
#pragma once

// Stand-in for the sea ship's chest-state request (the small timed events feature will own it), used by top
// button 22.
void SendMsg_GetBoxQueryInfo();
