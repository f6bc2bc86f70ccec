#include "app/ui/activity/ActivityDataPool.h"

#include "app/global/PoolRegistry.h"

#include <algorithm>

ActivityDataPool& ActivityDataPool::get() {
    static ActivityDataPool instance;
    return instance;
}

bool ActivityDataPool::inActivity(ActivityType type) const {
    return std::find(commonActivities.begin(), commonActivities.end(), toInt(type)) != commonActivities.end();
}

HG_REGISTER_POOL("ActivityDataPool", [] { ActivityDataPool::get().reset(); });
