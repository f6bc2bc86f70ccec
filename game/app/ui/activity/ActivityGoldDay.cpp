#include "app/ui/activity/ActivityGoldDay.h"

#include "app/global/PoolRegistry.h"

ActivityGoldDay& ActivityGoldDay::get() {
    static ActivityGoldDay instance;
    return instance;
}

HG_REGISTER_POOL("ActivityGoldDay", [] { ActivityGoldDay::get().reset(); });
