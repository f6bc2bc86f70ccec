#include "app/ui/wubao/GlazeBallMsg.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/PacketEnum.h"

#include "engine/base/Log.h"

void sendBallRankSort(int ranking) {
    engine::log::error("the glaze-ball ranking {} is not built yet", ranking);
}

void sendBallMain() {
    SendGamePacket(pkt::CS_BallMian{});
}
