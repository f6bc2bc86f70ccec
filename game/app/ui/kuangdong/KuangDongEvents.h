#pragma once

// The mine's notices that carry a reply (the plain ones are EVT members only).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/MysteryMinePacket.h"

#include <optional>
#include <vector>

// A successful dig, box or fight reply of the mine: the cell as it is now.
HG_EVT(KUANGDONG_DIGGBACK, 30218);
HG_EVENT(KUANGDONG_DIGGBACK, (pkt::SC_SMMineDigg, reply));
HG_EVT(KUANGDONG_OPENBOX, 30219);
HG_EVENT(KUANGDONG_OPENBOX, (pkt::SC_SMMineDigg, reply));
// The same for the glaze cave.
HG_EVT(LIULIDONG_DIGGBACK, 30251);
HG_EVENT(LIULIDONG_DIGGBACK, (pkt::SC_LiuliDigg, reply));
HG_EVT(LIULIDONG_OPENBOX, 30253);
HG_EVENT(LIULIDONG_OPENBOX, (pkt::SC_LiuliDigg, reply));
// The player left the glaze cave: the exit's rewards, none for a give-up.
using MineRewardList = std::vector<pkt::OneReward>;
HG_EVT(LIULIDONG_EXIT, 30252);
HG_EVENT(LIULIDONG_EXIT, (std::optional<MineRewardList>, rewards));

// The server refused a dig, a move down or a cave entry; the mine map takes touches again.
HG_EVT(KUANGDONG_REFUSED, 31375);
HG_EVT(KUANGDONG_UPDATECD, 30220);
HG_EVT(KUANGDONG_UPDATETIMES, 30221);
HG_EVT(KUANGDONG_UPDATMAP, 30222);
// The server refused a dig in the glaze cave; the cave map takes touches again.
HG_EVT(LIULIDONG_REFUSED, 31376);
HG_EVT(LIULIDONG_UPDATECD, 30254);
HG_EVT(LIULIDONG_UPDATETIMES, 30255);
