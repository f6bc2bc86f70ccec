/*
 * Handles the main-screen entry by writing an error to the log, without opening a window, and
 * sends the academy shop request with its awaited reply type.
 */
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
    SendGamePacket(pkt::CS_VelkarShop{}, awaits<pkt::SC_VelkarShop>);
}
