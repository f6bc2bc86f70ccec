/*
 * Sends a default-built ranking request, so the window, timer and day-change callers pass nothing.
 */
#include "app/ui/ConsumeRank/ConsumeRankMsg.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketBeastTreasure.h"

namespace ConsumeRank {

void SendConsumeRankingMain() {
    SendGamePacket(pkt::CS_ConsumeRankingMain{});
}

}  // namespace ConsumeRank
