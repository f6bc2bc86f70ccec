// stand-in: small timed events
#pragma once

// Stand-in for the line-draw tower's state request (the small timed events feature will own it), used by
// top button 45.
void send_CS_DrawLineMain();
