#pragma once

// The heart method's notices, raised by its message module from the replies (the lineup's one is declared
// with the folder's public header).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/ui/xinfaSystem/XinfaDataPool.h"
#include "app/ui/xinfaSystem/XinfaSystem.h"

#include <cstdint>
#include <vector>

// A main reply for one of the heart-method windows.
HG_EVT(XinFa_MAIN_UP, 30592);
HG_EVENT(XinFa_MAIN_UP, (pkt::SC_HeartSystemMainRet, record), (XinFaPage, page));
// A level-up (leveltype 1) or breakthrough (2) succeeded; `rows` is the hero's row list after the step.
HG_EVT(XINFA_LEVELBACK, 30586);
HG_EVENT(XINFA_LEVELBACK, (std::int64_t, leveltype), (std::int64_t, level),
         (std::vector<pkt::HearSystype>, rows));
// A refine succeeded: the new row list.
HG_EVT(XINFA_XILIANBACK, 30590);
HG_EVENT(XINFA_XILIANBACK, (std::vector<pkt::HearSystype>, rows));
// One privilege tick: 1/2 a payment countdown moved, 3/4 nothing awaits that privilege, 5 none awaits.
HG_EVT(XINFA_UPDATE_TIME, 30589);
HG_EVENT(XINFA_UPDATE_TIME, (int, code));

HG_EVT(XINFA_CHANGEBACK, 30584);
HG_EVT(XINFA_CHANGE_TIME, 30585);
HG_EVT(XINFA_TEQUAN, 30587);
HG_EVT(XINFA_TEQUAN_CHANGESTATE, 30588);
