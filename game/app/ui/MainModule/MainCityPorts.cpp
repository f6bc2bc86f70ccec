#include "app/ui/MainModule/MainModule.h"

#include "app/global/HookDefaults.h"
#include "app/scene/HookReport.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

namespace MainCity {
namespace {

// Says which port nobody filled; the start-up check names it as well.
void unset(const char* name) {
    engine::log::error("main city port {} is not filled", name);
}

Ports defaults() {
    Ports ports;
    ports.activityList = [] {
        unset("activityList");
        return std::vector<ActivityItem>{};
    };
    ports.goldDay = [] {
        unset("goldDay");
        return GoldDayFace{};
    };
    ports.checkOpeningFundTime = [] { unset("checkOpeningFundTime"); };
    ports.clearGmShopBuyAll = [] { unset("clearGmShopBuyAll"); };
    ports.openAnswer = [] { unset("openAnswer"); };
    ports.bagArgs = [] {
        unset("bagArgs");
        return EventArgs{};
    };
    ports.storeTabsArgs = [](std::int64_t, std::int64_t) {
        unset("storeTabsArgs");
        return EventArgs{};
    };
    ports.wingStoreArgs = [](int) {
        unset("wingStoreArgs");
        return EventArgs{};
    };
    ports.wingRedPoint = [] {
        unset("wingRedPoint");
        return false;
    };
    ports.initChat = [] { unset("initChat"); };
    ports.checkChatOpen = [] { unset("checkChatOpen"); };
    ports.showHorse = [] { unset("showHorse"); };
    ports.openHorseChat = [] { unset("openHorseChat"); };
    ports.openLegion = [] { unset("openLegion"); };
    ports.openMasterShop = [] { unset("openMasterShop"); };
    ports.currencyShopAward = [](ShopType) {
        unset("currencyShopAward");
        return false;
    };
    ports.groupDupInvitations = [] {
        unset("groupDupInvitations");
        return false;
    };
    return ports;
}

}  // namespace

Ports& ports() {
    static Ports ports = defaults();
    return ports;
}

std::vector<std::string> neutralPorts() {
    const Ports fresh = defaults();
    const Ports& current = ports();
    std::vector<std::string> names;
    HG_NEUTRAL_HOOK(names, current, fresh, activityList);
    HG_NEUTRAL_HOOK(names, current, fresh, goldDay);
    HG_NEUTRAL_HOOK(names, current, fresh, checkOpeningFundTime);
    HG_NEUTRAL_HOOK(names, current, fresh, clearGmShopBuyAll);
    HG_NEUTRAL_HOOK(names, current, fresh, openAnswer);
    HG_NEUTRAL_HOOK(names, current, fresh, bagArgs);
    HG_NEUTRAL_HOOK(names, current, fresh, storeTabsArgs);
    HG_NEUTRAL_HOOK(names, current, fresh, wingStoreArgs);
    HG_NEUTRAL_HOOK(names, current, fresh, wingRedPoint);
    HG_NEUTRAL_HOOK(names, current, fresh, initChat);
    HG_NEUTRAL_HOOK(names, current, fresh, checkChatOpen);
    HG_NEUTRAL_HOOK(names, current, fresh, showHorse);
    HG_NEUTRAL_HOOK(names, current, fresh, openHorseChat);
    HG_NEUTRAL_HOOK(names, current, fresh, openLegion);
    HG_NEUTRAL_HOOK(names, current, fresh, openMasterShop);
    HG_NEUTRAL_HOOK(names, current, fresh, currencyShopAward);
    HG_NEUTRAL_HOOK(names, current, fresh, groupDupInvitations);
    return names;
}

}  // namespace MainCity

[[maybe_unused]] static const bool kPortsReported =
    HookReport::addHookBag("MainCityPorts", &MainCity::neutralPorts);

HG_REGISTER_STATE("MainCityPorts", [] { MainCity::ports() = MainCity::defaults(); });
