#include "app/ui/shenHe/ShenHeMsg.h"

#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/ShenHePacket.h"

void sendMasterShopOpenMain() {
    SendGamePacket(pkt::CS_MasterShopOpenMain{});
}

void sendShenHeChallengeMain() {
    SendGamePacket(pkt::CS_MasterChooseChallenge{}, awaits<pkt::SC_MasterChooseChallengeRet>);
}
