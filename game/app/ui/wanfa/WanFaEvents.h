#pragma once

// The mode hub's notices: ranking replies handed on, and the star tower's state.

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/WanFaPackets.h"
#include "app/ui/wanfa/SjzdRecord.h"

#include <cstdint>
#include <variant>

namespace evt {
using SjzdBattleReply = std::variant<pkt::SC_SjzdSendBattWin, pkt::CS_SjzdEnd>;
}  // namespace evt

// The star tower's ranking reply.
HG_EVENT(SJZD_ROLERANKMSG_NEW, (pkt::SC_GetSortData, reply));
// The red-packet ranking list (1 or 2) whose reply was stored.
HG_EVENT(REDPACKETS_UPDATERANK, (int, list));
HG_EVENT(SJZD_HIDE_MONSTER, (bool, visible));
// A copy of the sweep log as it stood.
HG_EVENT(SJZD_SanXing, (SjzdSweepLog, log));
// A floor's battle result: won with stars, or the run's end.
HG_EVENT(SJZD_BATTLERET, (evt::SjzdBattleReply, reply));
// The challenge position first won.
HG_EVENT(JXTZ_CHALLENG_FIRSTWIN, (int, position));
// The challenges left today.
HG_EVENT(JXTZ_COUNT_CHANGE, (std::int64_t, left));
