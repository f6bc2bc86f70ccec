#include "app/ui/common/FeatureServices.h"

#include "app/global/HookDefaults.h"
#include "app/scene/HookReport.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

namespace FeatureServices {
namespace {

void unset(const char* name) {
    engine::log::error("feature service {} is not installed", name);
}

Hooks defaults() {
    Hooks hooks;
    hooks.askPlayerInfo = [](const std::string&) { unset("askPlayerInfo"); };
    hooks.fragmentsComposable = [](std::int64_t) {
        unset("fragmentsComposable");
        return false;
    };
    hooks.constellationRedPoint = [] { unset("constellationRedPoint"); };
    hooks.sellItems = [](std::int64_t, const std::vector<std::pair<std::string, std::int64_t>>&) {
        unset("sellItems");
    };
    hooks.openMarket = [](int, int) { unset("openMarket"); };
    hooks.risenDemons = [] {
        unset("risenDemons");
        return std::vector<RisenDemon>{};
    };
    return hooks;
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
    const Hooks fresh = defaults();
    const Hooks& current = get();
    std::vector<std::string> names;
    HG_NEUTRAL_HOOK(names, current, fresh, askPlayerInfo);
    HG_NEUTRAL_HOOK(names, current, fresh, fragmentsComposable);
    HG_NEUTRAL_HOOK(names, current, fresh, constellationRedPoint);
    HG_NEUTRAL_HOOK(names, current, fresh, sellItems);
    HG_NEUTRAL_HOOK(names, current, fresh, openMarket);
    HG_NEUTRAL_HOOK(names, current, fresh, risenDemons);
    return names;
}

[[maybe_unused]] static const bool kReported = HookReport::addHookBag("FeatureServices", &neutralHooks);

}  // namespace FeatureServices

// The next client's features install their own.
HG_REGISTER_STATE("FeatureServices", [] { FeatureServices::reset(); });
