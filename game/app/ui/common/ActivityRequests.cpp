/*
 * Builds the two request packets of the common activities from the caller's arguments and sends
 * each with the reply type it awaits, keeping no state.
 */
#include "app/ui/common/ActivityRequests.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketActivity.h"

namespace ActivityRequests {

// `flag` has no default here, unlike in the claim below.
void sendGetActivityEvent(std::uint32_t activityId, std::uint8_t flag) {
    SendGamePacket(pkt::CS_ActivityDataList{.avtid = activityId, .flag = flag},
                   awaits<pkt::SC_ActivityDataOne>);
}

void sendGetRewardEvent(std::uint32_t activityId, std::uint32_t no, std::uint32_t encno, std::int32_t num,
                        std::uint8_t flag) {
    SendGamePacket(
        pkt::CS_ActivityGetEnc{.avtid = activityId, .no = no, .encno = encno, .num = num, .flag = flag},
        awaits<pkt::SC_ActivityGetEncRet>);
}

}  // namespace ActivityRequests
