#include "app/ui/SeaShip/SeaShipMsg.h"

#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/SeaShipPackets.h"

void SendMsg_GetBoxQueryInfo() {
    SendGamePacket(pkt::CS_SeaShipQueryInfo{});
}
