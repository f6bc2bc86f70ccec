#include "app/ui/LuckyDrawActivity/LuckyDrawActivityDataPool.h"

#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/PacketEnum.h"

LuckyDrawActivityDataPool& LuckyDrawActivityDataPool::get() {
    static LuckyDrawActivityDataPool instance;
    return instance;
}

void LuckyDrawActivityDataPool::sendGetLuckyDrawDataListEvent() const {
    SendGamePacket(pkt::CS_LuckyDrawDataList{});
}

HG_REGISTER_POOL("LuckyDrawActivityDataPool", [] { LuckyDrawActivityDataPool::get().reset(); });
