#include "app/ui/MainModule/MainCityMsg.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketRecharge.h"

void sendAvatarList() {
    SendGamePacket(pkt::CS_AvatarList{}, awaits<pkt::SC_AvatarListRet>);
}

void sendChangeAvatar(std::uint32_t id, std::uint8_t state) {
    pkt::CS_ChangeAvatar request;
    request.id = id;
    request.state = state;
    SendGamePacket(request, awaits<pkt::SC_ChangeAvatarRet>);
}

void sendChangeAvatarBox(std::uint32_t frame) {
    pkt::C2S_ChangeAvatarBox request;
    request.ID = frame;
    SendGamePacket(request, awaits<pkt::S2C_ChangeAvatarBox>);
}
