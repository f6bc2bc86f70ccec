// The beginner timed gifts' module (`app/ui/timeGift/TimeGiftInit`): the pool, the messages, the page and the
// lottery window, and at every entry to the main scene the unlock timer and the red point. The state outlives
// the main scene but not the account.

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/timeGift/TimeGiftDataPool.h"
#include "app/ui/timeGift/TimeGiftMainUI.h"
#include "app/ui/timeGift/TimeGiftMsg.h"

namespace {

void timeGiftLoad() {
    TimeGiftMsg::onModuleLoad();
    TimeGiftPage::onModuleLoad();
    static const EventHandler enterMain([](const EventArgs&) {
        TimeGiftDataPool::get().startTimer();
        TimeGift_checkShowRedPoint();
    });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
    MainSceneExit::keepForReconnect("TimeGiftDataPool", [] {
        TimeGiftDataPool::get().reset();
        TimeGiftPage::reset();
    });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/timeGift/TimeGiftInit", timeGiftLoad);
HG_REGISTER_POOL("TimeGiftPage", [] { TimeGiftPage::reset(); });
