#include "app/ui/kuangdong/KuangDongDataPoll.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/scene/GameScene.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainCityEvents.h"

KuangDongDataPoll& KuangDongDataPoll::get() {
    static KuangDongDataPoll instance;
    return instance;
}

bool KuangDongDataPoll::checkRedpoint() {
    constexpr std::int64_t kMineFunction = 100;
    if (!GlobalFun::funcIsOpen(kMineFunction) || !data || !isOpen || data->DiggLastNum == 0) {
        return false;
    }
    EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{int{FenZhengquickEntry::SMKD}, 1,
                                                        FenZhengquickEntry::Callback([](engine::ui::Widget*) {
                                                            if (GameScene* scene = GameScene::current()) {
                                                                scene->showUI(eUI::UI_KuangDongMainUI);
                                                            }
                                                        })});
    return true;
}

void KuangDongDataPoll::setDroopRankinfo(const pkt::SC_GetSortData& reply) {
    droopRank = reply;
    if (GameScene* scene = GameScene::current()) {
        scene->showUI(eUI::UI_KuangDongRankUI);
    }
}

void reqGetSMKDData() {
    SendGamePacket(pkt::CS_SMMine{}, awaits<pkt::SC_SMMine>);
}

HG_REGISTER_POOL("KuangDongDataPoll", [] { KuangDongDataPoll::get().reset(); });
