#include "app/ui/genericArena/GenericArenaDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/KFArenaPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainCityEvents.h"

namespace {
constexpr std::int64_t kSeasonArenaFunction = 109;
}

GenericArenaDataPool& GenericArenaDataPool::get() {
    static GenericArenaDataPool instance;
    return instance;
}

bool GenericArenaDataPool::checkRedpoint() {
    const bool red = GlobalFun::funcIsOpen(kSeasonArenaFunction) && waiting;
    if (red) {
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::GENERICARENA}, 1,
            FenZhengquickEntry::Callback([](engine::ui::Widget*) { Send_CS_KFArenaGetMain(true); })});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::GENERICARENA}, 1});
    }
    return red;
}

void Send_CS_KFArenaGetMain(bool openWindow) {
    SendGamePacket(pkt::CS_KFArenaGetMain{}, openWindow ? awaits<pkt::SC_KFArenaGetMain> : AwaitedReply{});
}

HG_REGISTER_POOL("GenericArenaDataPool", [] { GenericArenaDataPool::get().reset(); });
