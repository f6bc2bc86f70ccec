#include "app/global/HookDefaults.h"
#include "app/scene/HookReport.h"
#include "app/ui/guide/Guide.h"

#include "engine/base/Log.h"

namespace GuideServices {
namespace {

// Says which service nobody installed; the start-up check names it as well.
void unset(const char* name) {
    engine::log::error("guide service {} is not installed", name);
}

Hooks defaults() {
    Hooks hooks;
    hooks.isDungeonTrustOn = [] {
        unset("isDungeonTrustOn");
        return false;
    };
    hooks.mainHeroBreakthrough = [] {
        unset("mainHeroBreakthrough");
        return std::int64_t{0};
    };
    hooks.firstPositionHasWeapon = [] {
        unset("firstPositionHasWeapon");
        return false;
    };
    hooks.treasureCanCompose = [] {
        unset("treasureCanCompose");
        return false;
    };
    return hooks;
}

}  // namespace

Hooks& get() {
    static Hooks hooks = defaults();
    return hooks;
}

std::vector<std::string> neutralHooks() {
    const Hooks fresh = defaults();
    const Hooks& current = get();
    std::vector<std::string> names;
    HG_NEUTRAL_HOOK(names, current, fresh, isDungeonTrustOn);
    HG_NEUTRAL_HOOK(names, current, fresh, mainHeroBreakthrough);
    HG_NEUTRAL_HOOK(names, current, fresh, firstPositionHasWeapon);
    HG_NEUTRAL_HOOK(names, current, fresh, treasureCanCompose);
    return names;
}

[[maybe_unused]] static const bool kReported = HookReport::addHookBag("GuideServices", &neutralHooks);

}  // namespace GuideServices
