#include "app/global/HookDefaults.h"
#include "app/scene/HookReport.h"
#include "app/ui/fightend/Fightend.h"

#include "engine/base/Log.h"

namespace FightEndServices {
namespace {

// Says which service nobody installed; the start-up check names it as well.
void unset(const char* name) {
    engine::log::error("result window service {} is not installed", name);
}

Hooks defaults() {
    Hooks hooks;
    hooks.legionBossFight = []() -> const std::optional<pkt::SC_LegionBoss_Fight>& {
        static const std::optional<pkt::SC_LegionBoss_Fight> kNone;
        unset("legionBossFight");
        return kNone;
    };
    hooks.hasGuildDungeonAttack = [] {
        unset("hasGuildDungeonAttack");
        return false;
    };
    hooks.hasGuildWarFight = [] {
        unset("hasGuildWarFight");
        return false;
    };
    hooks.towerWinTitle = [](std::uint32_t) {
        unset("towerWinTitle");
        return std::string{};
    };
    hooks.arenaDoublePrestige = [] {
        unset("arenaDoublePrestige");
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
    HG_NEUTRAL_HOOK(names, current, fresh, legionBossFight);
    HG_NEUTRAL_HOOK(names, current, fresh, hasGuildDungeonAttack);
    HG_NEUTRAL_HOOK(names, current, fresh, hasGuildWarFight);
    HG_NEUTRAL_HOOK(names, current, fresh, towerWinTitle);
    HG_NEUTRAL_HOOK(names, current, fresh, arenaDoublePrestige);
    return names;
}

[[maybe_unused]] static const bool kReported = HookReport::addHookBag("FightEndServices", &neutralHooks);

}  // namespace FightEndServices
