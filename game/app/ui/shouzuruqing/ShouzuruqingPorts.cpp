#include "app/ui/shouzuruqing/Shouzuruqing.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"

#include "engine/base/StateReset.h"

namespace shouzuruqing {
namespace {

constexpr auto kFields = HG_HOOK_FIELDS(Ports, openingFundLists);

Ports defaults() {
    return kFields.unset({"demon invasion port", "filled"});
}

}  // namespace

Ports& ports() {
    static Ports ports = defaults();
    return ports;
}

std::vector<std::string> neutralPorts() {
    return kFields.neutral(ports(), defaults());
}

}  // namespace shouzuruqing

HG_HOOK_BAG_REPORT("ShouzuruqingPorts", shouzuruqing::neutralPorts);

HG_REGISTER_STATE("ShouzuruqingPorts", [] { shouzuruqing::ports() = shouzuruqing::defaults(); });
