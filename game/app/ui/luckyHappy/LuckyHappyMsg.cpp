#include "app/ui/luckyHappy/LuckyHappyMsg.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/PacketEnum.h"

void reqUpdateLuckyHappyData() {
    SendGamePacket(pkt::CS_LuckyCarnivalMain{});
}
