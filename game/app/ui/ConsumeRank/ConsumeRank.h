#pragma once

// The consumption ranking (`UI_ConsumeRankUI`, top button 38); this header is all the rest of the client may
// use of it.

// `UI_ConsumeRankUI`: whether the window grows in.
struct ConsumeRankArgs {
    bool animateOpening = false;
};
