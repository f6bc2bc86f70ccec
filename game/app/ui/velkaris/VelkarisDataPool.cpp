#include "app/ui/velkaris/VelkarisDataPool.h"

#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/PacketEnum.h"

#include "engine/base/Log.h"

namespace VelkarisDataPool {
void clickMainUIBtn() {
    engine::log::error("the academy pass is not built yet");
}

std::vector<SeniorBadgeOffer>& getSeniorData() {
    static std::vector<SeniorBadgeOffer> offers;
    return offers;
}

void reset() {
    getSeniorData().clear();
}
}  // namespace VelkarisDataPool

void sendCS_VelkarShop() {
    SendGamePacket(pkt::CS_VelkarShop{}, awaits<pkt::SC_VelkarShop>);
}

HG_REGISTER_POOL("VelkarisDataPool", [] { VelkarisDataPool::reset(); });
