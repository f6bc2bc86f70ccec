#pragma once

// The mine's notices that carry a reply (the plain ones are EVT members only).

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/MysteryMinePacket.h"

#include <optional>
#include <vector>

// A successful dig, box or fight reply of the mine: the cell as it is now.
HG_EVENT(KUANGDONG_DIGGBACK, (pkt::SC_SMMineDigg, reply));
HG_EVENT(KUANGDONG_OPENBOX, (pkt::SC_SMMineDigg, reply));
// The same for the glaze cave.
HG_EVENT(LIULIDONG_DIGGBACK, (pkt::SC_LiuliDigg, reply));
HG_EVENT(LIULIDONG_OPENBOX, (pkt::SC_LiuliDigg, reply));
// The player left the glaze cave: the exit's rewards, none for a give-up.
using MineRewardList = std::vector<pkt::OneReward>;
HG_EVENT(LIULIDONG_EXIT, (std::optional<MineRewardList>, rewards));
