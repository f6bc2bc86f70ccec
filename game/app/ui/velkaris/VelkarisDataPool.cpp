#include "app/ui/velkaris/VelkarisDataPool.h"

#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/PacketEnum.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace VelkarisDataPool {
void clickMainUIBtn() {
    engine::log::error("the academy pass is not built yet");
}

std::vector<SeniorBadgeOffer>& getSeniorData() {
    static std::vector<SeniorBadgeOffer> offers;
    return offers;
}

bool isHaveReadyJihuo(std::int64_t price) {
    const std::vector<SeniorBadgeOffer>& offers = getSeniorData();
    return std::any_of(offers.begin(), offers.end(), [price](const SeniorBadgeOffer& offer) {
        return offer.price == price && offer.state == 0;
    });
}

void reset() {
    getSeniorData().clear();
}
}  // namespace VelkarisDataPool

void sendCS_VelkarShop() {
    SendGamePacket(pkt::CS_VelkarShop{}, awaits<pkt::SC_VelkarShop>);
}

HG_REGISTER_POOL("VelkarisDataPool", [] { VelkarisDataPool::reset(); });
