#include "app/ui/common/LineupServices.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"
#include "engine/base/StateReset.h"

namespace LineupServices {
namespace {

constexpr auto kFields = HG_HOOK_FIELDS(Hooks, ownedDress, wornDressId, wornSlot, soulWeaponWearer,
                                        betterFreeItem, changeSlot, snapshotAttributes);

Hooks defaults() {
    return kFields.unset({"lineup service"});
}

}  // namespace

Hooks& get() {
    static Hooks hooks = defaults();
    return hooks;
}

void reset() {
    get() = defaults();
}

std::vector<std::string> neutralHooks() {
    return kFields.neutral(get(), defaults());
}

}  // namespace LineupServices

HG_HOOK_BAG_REPORT("LineupServices", LineupServices::neutralHooks);

// The next client's lineup installs its own.
HG_REGISTER_STATE("LineupServices", [] { LineupServices::reset(); });
