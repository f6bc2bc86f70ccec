#include "app/ui/common/ActivityRequests.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketActivity.h"

namespace ActivityRequests {

void sendGetActivityEvent(std::uint32_t activityId, std::uint8_t flag) {
    pkt::CS_ActivityDataList request;
    request.avtid = activityId;
    request.flag = flag;
    SendGamePacket(request, awaits<pkt::SC_ActivityDataOne>);
}

void sendGetRewardEvent(std::uint32_t activityId, std::uint32_t no, std::uint32_t encno, std::int32_t num,
                        std::uint8_t flag) {
    pkt::CS_ActivityGetEnc request;
    request.avtid = activityId;
    request.no = no;
    request.encno = encno;
    request.num = num;
    request.flag = flag;
    SendGamePacket(request, awaits<pkt::SC_ActivityGetEncRet>);
}

}  // namespace ActivityRequests
