#pragma once

// The new first-recharge gift (top button 39 and its window); this header is all the rest of the client may
// use of it.

// At the end of a battle's result: opens the gift window once when the stored message has flag 1, and
// forgets the message either way.
void checkShowShouChongMainUI();
