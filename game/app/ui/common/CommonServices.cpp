#include "app/ui/common/CommonServices.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"

namespace CommonServices {
namespace {

constexpr hookbag::Label kLabel{"common service"};
constexpr auto kFields = HG_HOOK_FIELDS(
    Hooks, useItem, sendUseItem, composeFragments, addAwakeningItem, pieceCompose, composePieces, storeOffer,
    storeDiscount, buyFromStore, isItemMarked, markItem, openMidasShortcut, hasChargeGoods, payChargeGoods,
    openSweep, inGuild, inActivity, guildName, guildTableLists, treasureSmeltingArgs);

Hooks defaults() {
    Hooks hooks = kFields.unset(kLabel);
    hooks.storeDiscount = [] {
        kLabel.say("storeDiscount");
        return 1.0;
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
    return kFields.neutral(get(), defaults());
}

}  // namespace CommonServices

HG_HOOK_BAG_REPORT("CommonServices", CommonServices::neutralHooks);
