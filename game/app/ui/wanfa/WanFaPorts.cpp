#include "app/ui/wanfa/Wanfa.h"

#include "app/global/HookDefaults.h"
#include "app/scene/HookReport.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

namespace wanfa {
namespace {

// Says which port nobody filled; the start-up check names it as well.
void unset(const char* name) {
    engine::log::error("mode hub port {} is not filled", name);
}

Ports defaults() {
    Ports ports;
    ports.openOwnLands = [] { unset("openOwnLands"); };
    ports.landsRedPoint = [] {
        unset("landsRedPoint");
        return false;
    };
    ports.openDemonInvasion = [] { unset("openDemonInvasion"); };
    ports.demonInvasionRedPoint = [] {
        unset("demonInvasionRedPoint");
        return false;
    };
    ports.demonMeritAward = [] {
        unset("demonMeritAward");
        return false;
    };
    ports.demonSpecialTime = []() -> std::optional<int> {
        unset("demonSpecialTime");
        return std::nullopt;
    };
    ports.worldBossActivated = [] {
        unset("worldBossActivated");
        return false;
    };
    ports.openWorldBoss = [] { unset("openWorldBoss"); };
    ports.sjzdOpened = [](const pkt::SC_OpenSjzd&) { unset("sjzdOpened"); };
    ports.jxtzFirstWin = [](std::uint32_t) { unset("jxtzFirstWin"); };
    ports.jxtzReward = [](std::int64_t) {
        unset("jxtzReward");
        return std::vector<std::int64_t>{};
    };
    ports.jxtzChallenged = [] { unset("jxtzChallenged"); };
    ports.jxtzBought = [](std::uint32_t) { unset("jxtzBought"); };
    ports.groupDupRedPoint = [] {
        unset("groupDupRedPoint");
        return false;
    };
    ports.askGroupDupMain = [] { unset("askGroupDupMain"); };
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
    HG_NEUTRAL_HOOK(names, current, fresh, openOwnLands);
    HG_NEUTRAL_HOOK(names, current, fresh, landsRedPoint);
    HG_NEUTRAL_HOOK(names, current, fresh, openDemonInvasion);
    HG_NEUTRAL_HOOK(names, current, fresh, demonInvasionRedPoint);
    HG_NEUTRAL_HOOK(names, current, fresh, demonMeritAward);
    HG_NEUTRAL_HOOK(names, current, fresh, demonSpecialTime);
    HG_NEUTRAL_HOOK(names, current, fresh, worldBossActivated);
    HG_NEUTRAL_HOOK(names, current, fresh, openWorldBoss);
    HG_NEUTRAL_HOOK(names, current, fresh, sjzdOpened);
    HG_NEUTRAL_HOOK(names, current, fresh, jxtzFirstWin);
    HG_NEUTRAL_HOOK(names, current, fresh, jxtzReward);
    HG_NEUTRAL_HOOK(names, current, fresh, jxtzChallenged);
    HG_NEUTRAL_HOOK(names, current, fresh, jxtzBought);
    HG_NEUTRAL_HOOK(names, current, fresh, groupDupRedPoint);
    HG_NEUTRAL_HOOK(names, current, fresh, askGroupDupMain);
    return names;
}

}  // namespace wanfa

[[maybe_unused]] static const bool kPortsReported =
    HookReport::addHookBag("ModeHubPorts", &wanfa::neutralPorts);

HG_REGISTER_STATE("ModeHubPorts", [] { wanfa::ports() = wanfa::defaults(); });
