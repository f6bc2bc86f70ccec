#include "app/ui/shareCharge/shareChargeMsg.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/PacketEnum.h"

void send_CS_ShareCharge() {
    SendGamePacket(pkt::CS_ShareCharge{});
}
