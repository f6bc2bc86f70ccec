#pragma once

// The hero growth window's notices are declared with the folder's public header.

#include "app/global/EventIds.h"
#include "app/ui/wujiangchengzhang/Wujiangchengzhang.h"

HG_EVT(WJCZ_MAINTOP_UPDATE, 30581);
HG_EVT(WJJINGSHNEG_RESET_OK, 30582);
