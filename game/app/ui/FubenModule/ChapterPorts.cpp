/*
 * Keeps the one shared Ports object, which starts out with the defaults, and registers a report
 * that compares its fields with fresh defaults.
 */
#include "app/ui/FubenModule/FubenModule.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"

#include "engine/base/StateReset.h"

namespace ChapterPorts {
namespace {

constexpr auto kFields = HG_HOOK_FIELDS(Ports, privilegeSweepBonus, askPrivilegeSweepPlans);

Ports defaults() {
    return kFields.unset({"chapter port", "filled"});
}

}  // namespace

Ports& ports() {
    static Ports ports = defaults();
    return ports;
}

std::vector<std::string> neutralPorts() {
    return kFields.neutral(ports(), defaults());
}

}  // namespace ChapterPorts

HG_HOOK_BAG_REPORT("ChapterPorts", ChapterPorts::neutralPorts);

// Assigns in place, so references already obtained from ports() stay valid.
HG_REGISTER_STATE("ChapterPorts", [] { ChapterPorts::ports() = ChapterPorts::defaults(); });
