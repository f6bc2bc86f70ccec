#include "app/ui/famousPerson/HallOfFameMsg.h"

#include "app/network/NetInit.h"
#include "app/public/HallOfFamePacket.h"
#include "app/public/PacketEnum.h"

void SendC2S_GetHallOfFameData() {
    SendGamePacket(pkt::C2S_GetHallOfFameData{}, awaits<pkt::S2C_GetHallOfFameData>);
}
