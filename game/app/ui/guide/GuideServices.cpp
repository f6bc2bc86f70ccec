#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"
#include "app/ui/guide/Guide.h"

namespace GuideServices {
namespace {

constexpr auto kFields =
    HG_HOOK_FIELDS(Hooks, isDungeonTrustOn, mainHeroBreakthrough, firstPositionHasWeapon, treasureCanCompose);

Hooks defaults() {
    return kFields.unset({"guide service"});
}

}  // namespace

Hooks& get() {
    static Hooks hooks = defaults();
    return hooks;
}

std::vector<std::string> neutralHooks() {
    return kFields.neutral(get(), defaults());
}

}  // namespace GuideServices

HG_HOOK_BAG_REPORT("GuideServices", GuideServices::neutralHooks);
