/*
 * Holds the single pool instance, created on first use, and announces the top button's state from
 * the stored flag, where exactly 1 means open.
 */
#include "app/ui/luckyHappy/LuckyHappyDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/ui/helper/TopButtonEvents.h"

LuckyHappyDataPool& LuckyHappyDataPool::get() {
    static LuckyHappyDataPool instance;
    return instance;
}

void LuckyHappyDataPool::isOpen() const {
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, baseInfo_.OpenFlag == 1});
}

HG_REGISTER_POOL("LuckyHappyDataPool", [] { LuckyHappyDataPool::get().reset(); });
