#include "app/ui/MsgBoxMgr/MsgBoxMsg.h"

#include "app/network/NetInit.h"
#include "app/public/ShopPacket.h"

void sendChangeName(const std::string& name) {
    pkt::C2S_ChangeName msg;
    msg.ChangeType = 1;
    msg.Name = name;
    SendGamePacket(msg, awaits<pkt::S2C_ChangeName>);
}
