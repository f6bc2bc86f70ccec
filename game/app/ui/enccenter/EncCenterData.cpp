#include "app/ui/enccenter/EncCenterData.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/PacketEnum.h"

namespace EncCenterData {
bool& playerAsked() {
    static bool asked = false;
    return asked;
}
bool& pendingRewards() {
    static bool pending = false;
    return pending;
}
}  // namespace EncCenterData

void SendCS_EncCenterList() {
    EncCenterData::playerAsked() = true;
    SendGamePacket(pkt::CS_EncCenterList{});
}
