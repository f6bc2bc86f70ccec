#include "app/ui/onlineCheck/OnLineCheckData.h"

#include "app/global/PoolRegistry.h"

OnLineCheckData& OnLineCheckData::get() {
    static OnLineCheckData instance;
    return instance;
}

HG_REGISTER_POOL("OnLineCheckData", [] { OnLineCheckData::get().reset(); });
