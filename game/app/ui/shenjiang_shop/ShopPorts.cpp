#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "app/global/HookDefaults.h"
#include "app/scene/HookReport.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

namespace ShopMsg {
namespace {

// Says which port nobody filled; the start-up check names it as well.
void unset(const char* name) {
    engine::log::error("store port {} is not filled", name);
}

Ports defaults() {
    Ports ports;
    ports.openMarket = [](int, int) { unset("openMarket"); };
    ports.markedItems = [] {
        unset("markedItems");
        return std::vector<std::uint32_t>{};
    };
    ports.gmShopBuyAllStarted = [] { unset("gmShopBuyAllStarted"); };
    ports.monthCardBought = [](std::uint8_t) {
        unset("monthCardBought");
        return false;
    };
    ports.monthCardCollected = [](std::uint8_t) {
        unset("monthCardCollected");
        return false;
    };
    ports.claimMonthCard = [](std::uint8_t) { unset("claimMonthCard"); };
    return ports;
}

}  // namespace

Ports& ports() {
    static Ports ports = defaults();
    return ports;
}

std::vector<std::string> neutralPorts() {
    const Ports fresh = defaults();
    const Ports& current = ports();
    std::vector<std::string> names;
    HG_NEUTRAL_HOOK(names, current, fresh, openMarket);
    HG_NEUTRAL_HOOK(names, current, fresh, markedItems);
    HG_NEUTRAL_HOOK(names, current, fresh, gmShopBuyAllStarted);
    HG_NEUTRAL_HOOK(names, current, fresh, monthCardBought);
    HG_NEUTRAL_HOOK(names, current, fresh, monthCardCollected);
    HG_NEUTRAL_HOOK(names, current, fresh, claimMonthCard);
    return names;
}

}  // namespace ShopMsg

[[maybe_unused]] static const bool kPortsReported =
    HookReport::addHookBag("StorePorts", &ShopMsg::neutralPorts);

HG_REGISTER_STATE("StorePorts", [] { ShopMsg::ports() = ShopMsg::defaults(); });
