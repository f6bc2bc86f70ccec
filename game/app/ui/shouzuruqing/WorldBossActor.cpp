#include "app/ui/shouzuruqing/WorldBossActor.h"

#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"

bool WorldBossActor::funIsOpen() const {
    constexpr std::int64_t kWorldBossFunction = 42;
    return GlobalFun::funcIsOpen(kWorldBossFunction);
}

void WorldBossActor::openUI(bool /*showRewardLayer*/) {
    SendGamePacket(pkt::CS_MBossGetInfo{}, awaits<pkt::SC_MBossGetInfoRet>);
}

WorldBossActor& g_getWorldBossActor() {
    static WorldBossActor actor;
    return actor;
}

HG_REGISTER_POOL("WorldBossActor", [] { g_getWorldBossActor().reset(); });
