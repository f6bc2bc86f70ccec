/*
 * Sends the two lineup requests, one with a player id and robot flag, the other with player and
 * server ids; both await the same reply type.
 */
#include "app/ui/common/LineupLookup.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/KFPacket.h"
#include "app/public/PacketEnum.h"

void sendCheckLinupEvent(const std::string& playerGuid, bool isRobot) {
    SendGamePacket(pkt::CS_LookPlayer{.guid = playerGuid, .robot = isRobot}, awaits<pkt::SC_LookPlayer>);
}

void reqLookPlayer(const std::string& playerId, std::uint32_t serverId) {
    SendGamePacket(pkt::CS_KFLookPlayer{playerId, serverId}, awaits<pkt::SC_LookPlayer>);
}
