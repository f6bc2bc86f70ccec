#include "app/ui/crossserver/Crossserver.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"

#include "engine/base/StateReset.h"

namespace crossserver {
namespace {

constexpr auto kFields = HG_HOOK_FIELDS(Ports, selectWorldBossFormation, refreshModeHubRedPoints);

Ports defaults() {
    return kFields.unset({"cross-server port", "filled"});
}

}  // namespace

Ports& ports() {
    static Ports ports = defaults();
    return ports;
}

std::vector<std::string> neutralPorts() {
    return kFields.neutral(ports(), defaults());
}

}  // namespace crossserver

HG_HOOK_BAG_REPORT("CrossServerPorts", crossserver::neutralPorts);

HG_REGISTER_STATE("CrossServerPorts", [] { crossserver::ports() = crossserver::defaults(); });
