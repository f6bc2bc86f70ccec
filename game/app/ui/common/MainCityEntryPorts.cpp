#include "app/ui/common/MainCityEntryPorts.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"

#include "engine/base/StateReset.h"

namespace MainCityEntryPorts {
namespace {

constexpr auto kFields = HG_HOOK_FIELDS(Hooks, boxEquipmentArgs, queryRechargeGoods, shenYouRedPoint);

Hooks defaults() {
    return kFields.unset({"main city port", "filled"});
}

}  // namespace

Hooks& get() {
    static Hooks hooks = defaults();
    return hooks;
}

std::vector<std::string> neutralPorts() {
    return kFields.neutral(get(), defaults());
}

}  // namespace MainCityEntryPorts

HG_HOOK_BAG_REPORT("MainCityEntryPorts", MainCityEntryPorts::neutralPorts);

HG_REGISTER_STATE("MainCityEntryPorts", [] { MainCityEntryPorts::get() = MainCityEntryPorts::defaults(); });
