// The academy pass's module (`app/ui/velkaris/VelkarisInit`): the pool's new-day listener, the messages, the
// two enter-main steps and the pool's lifetime. It must load before the main scene is entered, since the
// enter-main road sends the open request. The records outlive the main scene but not the account.

#include "app/ModuleRegistry.h"
#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/velkaris/VelkarisDataPool.h"
#include "app/ui/velkaris/VelkarisMsg.h"

#include <algorithm>

namespace {

void velkarisLoad() {
    VelkarisMsg::onModuleLoad();
    CoreHooks::helper().seniorBadgeReadyAt = [](std::int64_t price) {
        const std::vector<SeniorBadgeOffer>& badges = VelkarisDataPool::get().getSeniorData();
        return std::any_of(badges.begin(), badges.end(), [price](const SeniorBadgeOffer& badge) {
            return badge.price == price && badge.state == 0;
        });
    };
    static const EventHandler newDay([](const EventArgs&) { VelkarisDataPool::get().onNewDay(); });
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY, newDay);
    EnterMainCall::replace("sendSC_VelkarOpen", sendSC_VelkarOpen);
    EnterMainCall::replace("VelkarisDataPool.setVelkarisShopRedPoint",
                           [] { VelkarisDataPool::get().setVelkarisShopRedPoint(); });
    MainSceneExit::keepForReconnect("VelkarisDataPool", [] {
        VelkarisDataPool::get().reset();
        VelkarisMsg::reset();
    });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/velkaris/VelkarisInit", velkarisLoad);
