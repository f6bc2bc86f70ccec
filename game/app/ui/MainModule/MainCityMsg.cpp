/*
 * Sends the avatar requests, each as a packet paired with the reply type it awaits; the functions
 * return nothing, so no answer comes back to the caller directly.
 */
#include "app/ui/MainModule/MainCityMsg.h"

#include "app/network/NetInit.h"
#include "app/public/AvatarPacket.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketRecharge.h"

void sendAvatarList() {
    SendGamePacket(pkt::CS_AvatarList{}, awaits<pkt::SC_AvatarListRet>);
}

void sendChangeAvatar(std::uint32_t id, std::uint8_t state) {
    SendGamePacket(pkt::CS_ChangeAvatar{.id = id, .state = state}, awaits<pkt::SC_ChangeAvatarRet>);
}

void sendChangeAvatarBox(std::uint32_t frame) {
    SendGamePacket(pkt::C2S_ChangeAvatarBox{frame}, awaits<pkt::S2C_ChangeAvatarBox>);
}
