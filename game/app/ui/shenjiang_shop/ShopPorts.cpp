#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"

#include "engine/base/StateReset.h"

namespace ShopMsg {

HG_PORT_SET(Ports, ports, "store port", "filled");

}  // namespace ShopMsg

HG_PORT_SET_REPORT("StorePorts", ShopMsg::ports);

HG_REGISTER_STATE("StorePorts", [] { ShopMsg::ports().reset(); });
