#include "app/ui/common/MainCityEntryPorts.h"

#include "app/global/HookDefaults.h"
#include "app/scene/HookReport.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

namespace MainCityEntryPorts {
namespace {

// Says which port nobody filled; the start-up check names it as well.
void unset(const char* name) {
    engine::log::error("main city port {} is not filled", name);
}

Hooks defaults() {
    Hooks hooks;
    hooks.boxEquipmentArgs = [](int) {
        unset("boxEquipmentArgs");
        return EventArgs{};
    };
    hooks.queryRechargeGoods = [] { unset("queryRechargeGoods"); };
    hooks.shenYouRedPoint = [] {
        unset("shenYouRedPoint");
        return false;
    };
    return hooks;
}

}  // namespace

Hooks& get() {
    static Hooks hooks = defaults();
    return hooks;
}

std::vector<std::string> neutralPorts() {
    const Hooks fresh = defaults();
    const Hooks& current = get();
    std::vector<std::string> names;
    HG_NEUTRAL_HOOK(names, current, fresh, boxEquipmentArgs);
    HG_NEUTRAL_HOOK(names, current, fresh, queryRechargeGoods);
    HG_NEUTRAL_HOOK(names, current, fresh, shenYouRedPoint);
    return names;
}

}  // namespace MainCityEntryPorts

[[maybe_unused]] static const bool kEntryPortsReported =
    HookReport::addHookBag("MainCityEntryPorts", &MainCityEntryPorts::neutralPorts);

HG_REGISTER_STATE("MainCityEntryPorts", [] { MainCityEntryPorts::get() = MainCityEntryPorts::defaults(); });
