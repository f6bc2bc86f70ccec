#include "app/global/helper/standins/VelkarisDataPool.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/PacketEnum.h"

#include "engine/base/Log.h"

namespace VelkarisDataPool {
void clickMainUIBtn() {
    engine::log::error("the academy pass is not built yet");
}
}  // namespace VelkarisDataPool

void sendCS_VelkarShop() {
    SendGamePacket(packetId(PktType::CS_VelkarShop), pkt::CS_VelkarShop{}, packetId(PktType::SC_VelkarShop));
}
