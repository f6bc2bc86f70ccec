#include "app/ui/common/LineupLookup.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/KFPacket.h"
#include "app/public/PacketEnum.h"

void sendCheckLinupEvent(const std::string& playerGuid, bool isRobot) {
    pkt::CS_LookPlayer msg;
    msg.guid = playerGuid;
    msg.robot = isRobot;
    SendGamePacket(msg, awaits<pkt::SC_LookPlayer>);
}

void reqLookPlayer(const std::string& playerId, std::uint32_t serverId) {
    SendGamePacket(pkt::CS_KFLookPlayer{playerId, serverId}, awaits<pkt::SC_LookPlayer>);
}
