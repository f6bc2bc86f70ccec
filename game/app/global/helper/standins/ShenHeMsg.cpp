/*
 * Sends two requests with empty bodies. The challenge request also passes the packet id of its
 * reply, while the shop request names none.
 */
#include "app/global/helper/standins/ShenHeMsg.h"

#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/ShenHePacket.h"

void sendMasterShopOpenMain() {
    SendGamePacket(packetId(PktType::CS_MasterShopOpenMain), pkt::CS_MasterShopOpenMain{});
}

void sendShenHeChallengeMain() {
    SendGamePacket(packetId(PktType::CS_MasterChooseChallenge), pkt::CS_MasterChooseChallenge{},
                   packetId(PktType::SC_MasterChooseChallengeRet));
}
