#pragma once

// The event ids the mail feature sends to its own windows.

#include "app/global/EventIds.h"

HG_EVT(MAIL_UPDATELIST, 30271);
