#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"

#include "engine/base/StateReset.h"

namespace ShopMsg {
namespace {

constexpr auto kFields = HG_HOOK_FIELDS(Ports, openMarket, markedItems, gmShopBuyAllStarted, monthCardBought,
                                        monthCardCollected, claimMonthCard);

Ports defaults() {
    return kFields.unset({"store port", "filled"});
}

}  // namespace

Ports& ports() {
    static Ports ports = defaults();
    return ports;
}

std::vector<std::string> neutralPorts() {
    return kFields.neutral(ports(), defaults());
}

}  // namespace ShopMsg

HG_HOOK_BAG_REPORT("StorePorts", ShopMsg::neutralPorts);

HG_REGISTER_STATE("StorePorts", [] { ShopMsg::ports() = ShopMsg::defaults(); });
