#pragma once

// The cross-server contest's notices that carry a value; the others are plain EVT members.

#include "app/global/EventPayload.h"

#include <cstdint>

// The points-match data changed; `animate` plays the targets' appearance.
HG_EVENT(REFRESH_JIFENSAI, (bool, animate));
// Win-count rewards were claimed; 1 when by the claim-all button.
HG_EVENT(UPDATE_JIFEN_WIN_REWARD, (int, onekey));
// A camp's points ranking arrived.
HG_EVENT(UPDATE_JIFEN_RANK, (int, camp));
// A championship place reward was claimed.
HG_EVENT(SHOW_ARENA_REWARD, (std::uint32_t, rank));
