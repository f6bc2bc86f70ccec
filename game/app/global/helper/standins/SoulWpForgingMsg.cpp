/*
 * Sends the request to open soul-weapon forging with an empty body, passing the reply's packet id
 * along with it.
 */
#include "app/global/helper/standins/SoulWpForgingMsg.h"

#include "app/network/NetInit.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"

void SendOpenSoulWpForging() {
    SendGamePacket(packetId(PktType::CS_SoulWpForgingOpenUI), pkt::CS_SoulWpForgingOpenUI{},
                   packetId(PktType::SC_SoulWpForgingOpenUIRet));
}
