#include "app/ui/crossserver/Crossserver.h"

#include "app/global/HookDefaults.h"
#include "app/scene/HookReport.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

namespace crossserver {
namespace {

// Says which port nobody filled; the start-up check names it as well.
void unset(const char* name) {
    engine::log::error("cross-server port {} is not filled", name);
}

Ports defaults() {
    Ports ports;
    ports.selectWorldBossFormation = [](int) { unset("selectWorldBossFormation"); };
    ports.refreshModeHubRedPoints = [] { unset("refreshModeHubRedPoints"); };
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
    HG_NEUTRAL_HOOK(names, current, fresh, selectWorldBossFormation);
    HG_NEUTRAL_HOOK(names, current, fresh, refreshModeHubRedPoints);
    return names;
}

}  // namespace crossserver

[[maybe_unused]] static const bool kPortsReported =
    HookReport::addHookBag("CrossServerPorts", &crossserver::neutralPorts);

HG_REGISTER_STATE("CrossServerPorts", [] { crossserver::ports() = crossserver::defaults(); });
