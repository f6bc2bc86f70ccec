#include "app/ui/energyTower/DrawLineMsg.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/PacketEnum.h"

void send_CS_DrawLineMain() {
    SendGamePacket(pkt::CS_DrawLineMain{});
}
