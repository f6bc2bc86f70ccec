/*
 * Sends the share-charge request with an empty body and names no reply.
 */
#include "app/global/helper/standins/shareChargeMsg.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/PacketEnum.h"

void send_CS_ShareCharge() {
    SendGamePacket(packetId(PktType::CS_ShareCharge), pkt::CS_ShareCharge{});
}
