#include "app/ui/world/WorldMainMsg.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketQuiz.h"
#include "app/public/PacketEnum.h"

void SendCS_WorldMain() {
    SendGamePacket(pkt::CS_WorldMain{});
}
