/*
 * Instantiates the store's port set through the shared registration macro.
 */
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "app/scene/PortSetRegistration.h"

namespace ShopMsg {

HG_FEATURE_PORT_SET(Ports, ports, "StorePorts", "store port", "filled");

}  // namespace ShopMsg
