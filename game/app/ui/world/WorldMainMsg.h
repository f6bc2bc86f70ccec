// stand-in: small timed events
#pragma once

// Stand-in for the match-cheering request (the small timed events feature will own it), used by top
// button 31; its reply sends SHOW_WORLDMAIN_UI.
void SendCS_WorldMain();
