#include "app/ui/festivalActivity/FestivalActivityDataPool.h"

#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/PacketEnum.h"

FestivalActivityDataPool& FestivalActivityDataPool::get() {
    static FestivalActivityDataPool instance;
    return instance;
}

void FestivalActivityDataPool::sendGetFestivalDataListEvent() const {
    SendGamePacket(pkt::CS_FestivalDataList{});
}

HG_REGISTER_POOL("FestivalActivityDataPool", [] { FestivalActivityDataPool::get().reset(); });
