// stand-in: small timed events
#pragma once

// Stand-in for the lucky carnival's state request (the small timed events feature will own it), used by top
// button 33.
void reqUpdateLuckyHappyData();
