#include "app/ui/common/LineupServices.h"

#include "app/global/HookDefaults.h"
#include "app/scene/HookReport.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

namespace LineupServices {
namespace {

void unset(const char* name) {
    engine::log::error("lineup service {} is not installed", name);
}

Hooks defaults() {
    Hooks hooks;
    hooks.ownedDress = [](std::int64_t) -> std::optional<OwnedDress> {
        unset("ownedDress");
        return std::nullopt;
    };
    hooks.wornDressId = [] {
        unset("wornDressId");
        return std::int64_t{0};
    };
    hooks.wornSlot = [](const std::string&) -> std::optional<std::pair<int, int>> {
        unset("wornSlot");
        return std::nullopt;
    };
    hooks.soulWeaponWearer = [](const std::string&) {
        unset("soulWeaponWearer");
        return WornAt{};
    };
    hooks.betterFreeItem = [](int, const std::string&) {
        unset("betterFreeItem");
        return false;
    };
    hooks.changeSlot = [](const std::string&, int, int, const std::string&) { unset("changeSlot"); };
    hooks.snapshotAttributes = [] { unset("snapshotAttributes"); };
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
    HG_NEUTRAL_HOOK(names, current, fresh, ownedDress);
    HG_NEUTRAL_HOOK(names, current, fresh, wornDressId);
    HG_NEUTRAL_HOOK(names, current, fresh, wornSlot);
    HG_NEUTRAL_HOOK(names, current, fresh, soulWeaponWearer);
    HG_NEUTRAL_HOOK(names, current, fresh, betterFreeItem);
    HG_NEUTRAL_HOOK(names, current, fresh, changeSlot);
    HG_NEUTRAL_HOOK(names, current, fresh, snapshotAttributes);
    return names;
}

[[maybe_unused]] static const bool kReported = HookReport::addHookBag("LineupServices", &neutralHooks);

}  // namespace LineupServices

// The next client's lineup installs its own.
HG_REGISTER_STATE("LineupServices", [] { LineupServices::reset(); });
