/*
 * Each function packs its arguments into one packet and sends it, the two soul spirit requests
 * also naming the reply they await.
 */
#include "app/ui/wujiangchengzhang/WuJiangMsg.h"

#include "app/network/NetInit.h"
#include "app/public/HunLingPacket.h"
#include "app/public/InventoryPacket.h"

#include <cstdint>

void Send_CS_HunLingUp(const std::string& heroUuid, int type) {
    // The type is narrowed to one byte, so 256 would go out as 0.
    SendGamePacket(pkt::CS_HunLingUp{heroUuid, static_cast<std::uint8_t>(type)}, awaits<pkt::SC_HunLingUp>);
}

void Send_CS_HunLingInit(const std::string& heroUuid) {
    SendGamePacket(pkt::CS_HunLingInit{heroUuid}, awaits<pkt::SC_HunLingInit>);
}

void sendTianming(const std::string& heroUuid) {
    SendGamePacket(pkt::CS_PartnerTianming{heroUuid, "1"});
}
