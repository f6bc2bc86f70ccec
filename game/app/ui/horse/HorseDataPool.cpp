#include "app/ui/horse/HorseDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/PacketEnum.h"
#include "app/ui/MainModule/MainCityEvents.h"

HorseDataPool& HorseDataPool::get() {
    static HorseDataPool instance;
    return instance;
}

void HorseDataPool::showHorse() const {
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{34, openFlag > 0});
}

void HorseDataPool::sendOpenHorseChat() const {
    SendGamePacket(pkt::CS_OpenHorseUI{});
}

HG_REGISTER_POOL("HorseDataPool", [] { HorseDataPool::get().reset(); });
