#pragma once

// The cross-server contest's notices that carry a value; the others are plain EVT members.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"

#include <cstdint>

// The points-match data changed; `animate` plays the targets' appearance.
HG_EVT(REFRESH_JIFENSAI, 30387);
HG_EVENT(REFRESH_JIFENSAI, (bool, animate));
// Win-count rewards were claimed; 1 when by the claim-all button.
HG_EVT(UPDATE_JIFEN_WIN_REWARD, 30525);
HG_EVENT(UPDATE_JIFEN_WIN_REWARD, (int, onekey));
// A camp's points ranking arrived.
HG_EVT(UPDATE_JIFEN_RANK, 30524);
HG_EVENT(UPDATE_JIFEN_RANK, (int, camp));
// A championship place reward was claimed.
HG_EVT(SHOW_ARENA_REWARD, 30440);
HG_EVENT(SHOW_ARENA_REWARD, (std::uint32_t, rank));

HG_EVT(CROSS_CLOSE_JIFEN, 30017);
HG_EVT(CROSS_SERVER_ARENA_UPDATELIST, 30018);
HG_EVT(CROSS_SERVER_UPDATE_ARENA_RANK, 30019);
HG_EVT(INIT_ENTRY_JIFEN, 30192);
HG_EVT(OPEN_JIFEN_WIN_REWARD, 30329);
HG_EVT(UPDATE_ARENA_REDPOINT, 30510);
HG_EVT(UPDATE_ARENA_TIMES, 30511);
HG_EVT(UPDATE_ARENA_WIN_REWARD, 30512);
HG_EVT(UPDATE_INVITE_RANK, 30523);
HG_EVT(UPDATE_RED_JIFEN_POINT, 30547);
HG_EVT(UPDATE_ZHENGBADIAN, 30562);
