#pragma once

// The lucky carnival (breaking eggs); this header is all the rest of the client may use of it.

// The carnival's state, awaiting it.
void reqUpdateLuckyHappyData();
