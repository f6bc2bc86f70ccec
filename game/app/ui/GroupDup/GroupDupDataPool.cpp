#include "app/ui/GroupDup/GroupDupDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/scene/GameScene.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainCityEvents.h"

GroupDupDataPool& GroupDupDataPool::get() {
    static GroupDupDataPool instance;
    return instance;
}

bool GroupDupDataPool::checkRedpoint() {
    constexpr std::int64_t kTeamDungeonFunction = 106;
    const bool red =
        GlobalFun::funcIsOpen(kTeamDungeonFunction) && (rewardTimesLeft > 0 || !recvedInvitationList.empty());
    if (red) {
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::GROUPDUP}, 1, FenZhengquickEntry::Callback([](engine::ui::Widget*) {
                if (GameScene* scene = GameScene::current()) {
                    scene->showUI(eUI::UI_GROUPDUP_MAINUI);
                }
            })});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::GROUPDUP}, 1});
    }
    return red;
}

void reqInitGroupDupData() {
    ++GroupDupDataPool::get().initRequests;
}

HG_REGISTER_POOL("GroupDupDataPool", [] { GroupDupDataPool::get().reset(); });
