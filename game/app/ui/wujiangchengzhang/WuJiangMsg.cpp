#include "app/ui/wujiangchengzhang/WuJiangMsg.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketQuiz.h"
#include "app/public/InventoryPacket.h"

#include <cstdint>

void Send_CS_HunLingUp(const std::string& heroUuid, int type) {
    SendGamePacket(pkt::CS_HunLingUp{heroUuid, static_cast<std::uint8_t>(type)}, awaits<pkt::SC_HunLingUp>);
}

void Send_CS_HunLingInit(const std::string& heroUuid) {
    SendGamePacket(pkt::CS_HunLingInit{heroUuid}, awaits<pkt::SC_HunLingInit>);
}

void sendPeiyangRandom(const std::string& heroUuid, int mode, int times) {
    SendGamePacket(pkt::CS_PartnerPeiyangRandom{heroUuid, static_cast<std::uint8_t>(mode),
                                                static_cast<std::uint32_t>(times)},
                   awaits<pkt::SC_PartnerPeiyangRandom>);
}

void sendPeiyangMakesure(const std::string& heroUuid) {
    SendGamePacket(pkt::CS_PartnerPeiyangMakesure{heroUuid}, awaits<pkt::SC_PartnerPeiyangMakesure>);
}

void sendTianming(const std::string& heroUuid) {
    SendGamePacket(pkt::CS_PartnerTianming{heroUuid, "1"});
}
