// The bounty arena's module (`app/ui/peakroad/PeakRoadInit`): the message handlers, and at every entry to the
// main scene the countdown timer and the rank reward bands. The pool outlives the main scene but not the
// account.

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/peakroad/PeakRoadDataPool.h"
#include "app/ui/peakroad/PeakRoadMsg.h"

namespace {

void onEnterMain(const EventArgs&) {
    PeakRoadDataPool& pool = PeakRoadDataPool::get();
    pool.startTimer();
    pool.initRankReward();
}

void load() {
    PeakRoadMsg::onModuleLoad();
    // One handler for the run, so a second load does not listen twice.
    static const EventHandler enterMain(onEnterMain);
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
    MainSceneExit::keepForReconnect("PeakRoadDataPool", [] { PeakRoadDataPool::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/peakroad/PeakRoadInit", load);
