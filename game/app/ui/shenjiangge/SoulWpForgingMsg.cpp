#include "app/ui/shenjiangge/SoulWpForgingMsg.h"

#include "app/network/NetInit.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"

void SendOpenSoulWpForging() {
    SendGamePacket(pkt::CS_SoulWpForgingOpenUI{}, awaits<pkt::SC_SoulWpForgingOpenUIRet>);
}
