/*
 * Sends the rename request as one game packet that names its awaited reply type.
 */
#include "app/ui/MsgBoxMgr/MsgBoxMsg.h"

#include "app/network/NetInit.h"
#include "app/public/RenamePacket.h"
#include "app/public/ShopPacket.h"

void sendChangeName(const std::string& name) {
    SendGamePacket(pkt::C2S_ChangeName{.ChangeType = 1, .Name = name}, awaits<pkt::S2C_ChangeName>);
}
