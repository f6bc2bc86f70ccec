#pragma once

// The soul-master card state's notices to its windows.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/ShenHePacket.h"

#include <cstdint>
#include <string>
#include <vector>

// A master-shop purchase went through: the goods' position in the shop list, from 1.
HG_EVT(SHENHE_SHOP_BUY_SUC, 30426);
HG_EVENT(SHENHE_SHOP_BUY_SUC, (int, position));
// A chart was activated, raised or reset (`reset`); chart 0 is a refused update, so that a waiting list
// gives its buttons back.
HG_EVT(SHENHE_ZHENTU_UPDATE, 30431);
HG_EVENT(SHENHE_ZHENTU_UPDATE, (std::int64_t, chartId), (bool, reset));
// The activated achievement positions.
HG_EVT(SHENHE_ACHIEVEMENT_UPDATE, 30419);
HG_EVENT(SHENHE_ACHIEVEMENT_UPDATE, (std::vector<std::int64_t>, activated));
// A summon that went through: the cards won, in the order shown.
HG_EVT(SHENHE_ALTAR_SUCC, 30421);
HG_EVENT(SHENHE_ALTAR_SUCC, (pkt::SC_ShenHe_ZhaoJiangRet, reply));
// Soul crystals gained by a decomposition.
HG_EVT(SHENHE_FENJIE_RESULT, 30424);
HG_EVENT(SHENHE_FENJIE_RESULT, (std::uint32_t, addNum));
// The attribute filter's choice: at most one attribute name; empty clears the filter.
HG_EVT(SHENHE_ZHENTU_SELECT, 30430);
HG_EVENT(SHENHE_ZHENTU_SELECT, (std::vector<std::string>, attributes));

HG_EVT(SHENHE_ALTAR_FREETIME, 30420);
HG_EVT(SHENHE_CHALLEGE_UPDATE_DATA, 30423);
HG_EVT(SHENHE_OPEN_DOUTU, 30425);
HG_EVT(SHENHE_SHOP_UPDATE_DATA, 30427);
HG_EVT(SHENHE_UPDATE_DATA, 30428);
HG_EVT(SHENHE_UPDATE_REDPOINT, 30429);
