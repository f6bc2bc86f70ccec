#include "app/ui/PeakArena/PeakArenaDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/scene/GameScene.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainCityEvents.h"

PeakArenaDataPool& PeakArenaDataPool::get() {
    static PeakArenaDataPool instance;
    return instance;
}

bool PeakArenaDataPool::checkRedpoint() {
    if (underWay) {
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::PEAKARENA}, 1, FenZhengquickEntry::Callback([](engine::ui::Widget*) {
                if (GameScene* scene = GameScene::current()) {
                    scene->showUI(eUI::UI_PEAKARENA_MAINUI);
                }
            })});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::PEAKARENA}, 1});
    }
    return underWay;
}

HG_REGISTER_POOL("PeakArenaDataPool", [] { PeakArenaDataPool::get().reset(); });
