#include "app/ui/peakroad/PeakRoadDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainCityEvents.h"

PeakRoadDataPool& PeakRoadDataPool::get() {
    static PeakRoadDataPool instance;
    return instance;
}

void PeakRoadDataPool::showRedPoint() {
    ++showRedPointCalls;
    if (contestOn) {
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::DFZL}, 1,
            FenZhengquickEntry::Callback([](engine::ui::Widget*) { get().openEvent(); })});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::DFZL}, 1});
    }
}

HG_REGISTER_POOL("PeakRoadDataPool", [] { PeakRoadDataPool::get().reset(); });
