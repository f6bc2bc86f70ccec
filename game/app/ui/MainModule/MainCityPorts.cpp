#include "app/ui/MainModule/MainModule.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"

#include "engine/base/StateReset.h"

namespace MainCity {
namespace {

constexpr auto kFields =
    HG_HOOK_FIELDS(Ports, activityList, goldDay, checkOpeningFundTime, clearGmShopBuyAll, openAnswer, bagArgs,
                   storeTabsArgs, wingStoreArgs, wingRedPoint, initChat, checkChatOpen, showHorse,
                   openHorseChat, openLegion, openMasterShop, currencyShopAward, groupDupInvitations);

Ports defaults() {
    return kFields.unset({"main city port", "filled"});
}

}  // namespace

Ports& ports() {
    static Ports ports = defaults();
    return ports;
}

std::vector<std::string> neutralPorts() {
    return kFields.neutral(ports(), defaults());
}

}  // namespace MainCity

HG_HOOK_BAG_REPORT("MainCityPorts", MainCity::neutralPorts);

HG_REGISTER_STATE("MainCityPorts", [] { MainCity::ports() = MainCity::defaults(); });
