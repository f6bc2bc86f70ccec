#include "app/ui/shenjiang_shop/chargeMsg.h"

#include "engine/base/Log.h"

void QueryGoods() {
    engine::log::debug("recharge goods list: not built yet");
}
