#include "app/ui/dragonlegend/DragonDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/scene/GameScene.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainCityEvents.h"

DragonDataPool& DragonDataPool::get() {
    static DragonDataPool instance;
    return instance;
}

bool DragonDataPool::checkRedpoint() {
    const bool red = teamInfo.has_value() && waiting;
    if (red) {
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::LWCS}, 1, FenZhengquickEntry::Callback([](engine::ui::Widget*) {
                if (GameScene* scene = GameScene::current()) {
                    scene->showUI(eUI::UI_DRAGON_ENTRY);
                }
            })});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::LWCS}, 1});
    }
    return red;
}

std::vector<std::string> DragonDataPool::getMvps() const {
    return battleInfo ? battleInfo->info.mvps : std::vector<std::string>{};
}

HG_REGISTER_POOL("DragonDataPool", [] { DragonDataPool::get().reset(); });
