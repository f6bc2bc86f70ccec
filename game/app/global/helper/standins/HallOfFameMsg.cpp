/*
 * Sends the hall of fame request with an empty body, passing the reply's packet id along with it.
 */
#include "app/global/helper/standins/HallOfFameMsg.h"

#include "app/network/NetInit.h"
#include "app/public/HallOfFamePacket.h"
#include "app/public/PacketEnum.h"

void SendC2S_GetHallOfFameData() {
    SendGamePacket(packetId(PktType::C2S_GetHallOfFameData), pkt::C2S_GetHallOfFameData{},
                   packetId(PktType::S2C_GetHallOfFameData));
}
