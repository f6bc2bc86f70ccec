#include "app/ui/FubenModule/FubenModule.h"

#include "app/global/HookDefaults.h"
#include "app/scene/HookReport.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

namespace ChapterPorts {
namespace {

// Says which port nobody filled; the start-up check names it as well.
void unset(const char* name) {
    engine::log::error("chapter port {} is not filled", name);
}

Ports defaults() {
    Ports ports;
    ports.privilegeSweepBonus = [] {
        unset("privilegeSweepBonus");
        return 0.0;
    };
    ports.askPrivilegeSweepPlans = [] { unset("askPrivilegeSweepPlans"); };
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
    HG_NEUTRAL_HOOK(names, current, fresh, privilegeSweepBonus);
    HG_NEUTRAL_HOOK(names, current, fresh, askPrivilegeSweepPlans);
    return names;
}

}  // namespace ChapterPorts

[[maybe_unused]] static const bool kPortsReported =
    HookReport::addHookBag("ChapterPorts", &ChapterPorts::neutralPorts);

HG_REGISTER_STATE("ChapterPorts", [] { ChapterPorts::ports() = ChapterPorts::defaults(); });
