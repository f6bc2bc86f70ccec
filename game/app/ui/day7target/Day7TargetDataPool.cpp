#include "app/ui/day7target/Day7TargetDataPool.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/PacketEnum.h"

Day7TargetDataPool& Day7TargetDataPool::get() {
    static Day7TargetDataPool instance;
    return instance;
}

void Day7TargetDataPool::sendCS_WeekTargetRank(std::int64_t type) const {
    pkt::CS_WeekTargetRank request;
    request.ranktype = static_cast<std::uint8_t>(type);
    SendGamePacket(request);
}
