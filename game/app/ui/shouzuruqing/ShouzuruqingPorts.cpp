#include "app/ui/shouzuruqing/Shouzuruqing.h"

#include "app/global/HookDefaults.h"
#include "app/scene/HookReport.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

namespace shouzuruqing {
namespace {

// Says which port nobody filled; the start-up check names it as well.
void unset(const char* name) {
    engine::log::error("demon invasion port {} is not filled", name);
}

Ports defaults() {
    Ports ports;
    ports.openingFundLists = [](const std::vector<std::uint32_t>&, const std::vector<std::uint32_t>&) {
        unset("openingFundLists");
    };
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
    HG_NEUTRAL_HOOK(names, current, fresh, openingFundLists);
    return names;
}

}  // namespace shouzuruqing

[[maybe_unused]] static const bool kPortsReported =
    HookReport::addHookBag("ShouzuruqingPorts", &shouzuruqing::neutralPorts);

HG_REGISTER_STATE("ShouzuruqingPorts", [] { shouzuruqing::ports() = shouzuruqing::defaults(); });
