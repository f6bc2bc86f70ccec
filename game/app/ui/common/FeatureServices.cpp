#include "app/ui/common/FeatureServices.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"
#include "engine/base/StateReset.h"

namespace FeatureServices {
namespace {

constexpr auto kFields =
    HG_HOOK_FIELDS(Hooks, askPlayerInfo, fragmentsComposable, constellationRedPoint, sellItems, openMarket,
                   risenDemons, privilegeSweepBonus, askPrivilegeSweepPlans);

Hooks defaults() {
    return kFields.unset({"feature service"});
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

}  // namespace FeatureServices

HG_HOOK_BAG_REPORT("FeatureServices", FeatureServices::neutralHooks);

// The next client's features install their own.
HG_REGISTER_STATE("FeatureServices", [] { FeatureServices::reset(); });
