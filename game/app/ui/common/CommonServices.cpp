#include "app/ui/common/CommonServices.h"

#include "app/global/HookDefaults.h"
#include "app/scene/HookReport.h"
#include "engine/base/Log.h"

namespace CommonServices {
namespace {

// Says which service nobody installed; the start-up check names it as well.
void unset(const char* name) {
    engine::log::error("common service {} is not installed", name);
}

Hooks defaults() {
    Hooks hooks;
    hooks.useItem = [](std::int64_t) { unset("useItem"); };
    hooks.sendUseItem = [](std::int64_t, std::int64_t, std::int64_t, bool) { unset("sendUseItem"); };
    hooks.composeFragments = [](std::int64_t, std::int64_t) { unset("composeFragments"); };
    hooks.addAwakeningItem = [](const std::string&, std::int64_t) { unset("addAwakeningItem"); };
    hooks.pieceCompose = [](std::int64_t) {
        unset("pieceCompose");
        return PieceCompose{};
    };
    hooks.composePieces = [](std::int64_t, std::int64_t) { unset("composePieces"); };
    hooks.storeOffer = [](std::int64_t) -> std::optional<StoreOffer> {
        unset("storeOffer");
        return std::nullopt;
    };
    hooks.storeDiscount = [] {
        unset("storeDiscount");
        return 1.0;
    };
    hooks.buyFromStore = [](std::int64_t, std::int64_t) { unset("buyFromStore"); };
    hooks.isItemMarked = [](std::int64_t) {
        unset("isItemMarked");
        return false;
    };
    hooks.markItem = [](std::int64_t, bool) { unset("markItem"); };
    hooks.openMidasShortcut = [] {
        unset("openMidasShortcut");
        return false;
    };
    hooks.hasChargeGoods = [](std::int64_t) {
        unset("hasChargeGoods");
        return false;
    };
    hooks.payChargeGoods = [](std::int64_t) { unset("payChargeGoods"); };
    hooks.openSweep = [](std::int64_t, std::int64_t, std::int64_t, const TransitionManager::GetWayList&) {
        unset("openSweep");
    };
    hooks.inGuild = [] {
        unset("inGuild");
        return false;
    };
    hooks.guildName = [] {
        unset("guildName");
        return std::string();
    };
    hooks.guildTableLists = [](std::vector<std::int64_t>, const std::vector<std::int64_t>&) {
        unset("guildTableLists");
    };
    hooks.inActivity = [](ActivityType) {
        unset("inActivity");
        return false;
    };
    hooks.treasureSmeltingArgs = [] {
        unset("treasureSmeltingArgs");
        return EventArgs{};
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
    HG_NEUTRAL_HOOK(names, current, fresh, useItem);
    HG_NEUTRAL_HOOK(names, current, fresh, sendUseItem);
    HG_NEUTRAL_HOOK(names, current, fresh, composeFragments);
    HG_NEUTRAL_HOOK(names, current, fresh, addAwakeningItem);
    HG_NEUTRAL_HOOK(names, current, fresh, pieceCompose);
    HG_NEUTRAL_HOOK(names, current, fresh, composePieces);
    HG_NEUTRAL_HOOK(names, current, fresh, storeOffer);
    HG_NEUTRAL_HOOK(names, current, fresh, storeDiscount);
    HG_NEUTRAL_HOOK(names, current, fresh, buyFromStore);
    HG_NEUTRAL_HOOK(names, current, fresh, isItemMarked);
    HG_NEUTRAL_HOOK(names, current, fresh, markItem);
    HG_NEUTRAL_HOOK(names, current, fresh, openMidasShortcut);
    HG_NEUTRAL_HOOK(names, current, fresh, hasChargeGoods);
    HG_NEUTRAL_HOOK(names, current, fresh, payChargeGoods);
    HG_NEUTRAL_HOOK(names, current, fresh, openSweep);
    HG_NEUTRAL_HOOK(names, current, fresh, inGuild);
    HG_NEUTRAL_HOOK(names, current, fresh, inActivity);
    HG_NEUTRAL_HOOK(names, current, fresh, guildName);
    HG_NEUTRAL_HOOK(names, current, fresh, guildTableLists);
    HG_NEUTRAL_HOOK(names, current, fresh, treasureSmeltingArgs);
    return names;
}

[[maybe_unused]] static const bool kReported = HookReport::addHookBag("CommonServices", &neutralHooks);

}  // namespace CommonServices
