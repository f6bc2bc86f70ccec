#pragma once

// The wheels' notices to their windows.

#include "app/global/EventPayload.h"

// A draw reply: the slot (from 1) the arrow stops on.
HG_EVENT(ROULETTE_NORMALSTARTRANDOM, (int, slot));
HG_EVENT(ROULETTE_WEEKENDSTARTRANDOM, (int, slot));
// The weekend wheel's stage (from 1) to show.
HG_EVENT(ROULETTE_WEEKENDSELECT, (int, stage));
