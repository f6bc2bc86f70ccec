#include "app/global/HookDefaults.h"
#include "app/scene/HookReport.h"
#include "app/ui/fightend/FightEndDispatch.h"
#include "app/ui/fightend/Fightend.h"

#include "engine/base/Log.h"

#include <map>
#include <utility>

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
    hooks.oldTowerFloor = []() -> std::optional<OldTowerFloor> {
        unset("oldTowerFloor");
        return std::nullopt;
    };
    hooks.extremeChallengeRewards = []() -> std::optional<std::vector<pkt::DupResultItems>> {
        unset("extremeChallengeRewards");
        return std::nullopt;
    };
    hooks.pointsMatchFight = []() -> const std::optional<pkt::SC_KFBattle>& {
        static const std::optional<pkt::SC_KFBattle> kNone;
        unset("pointsMatchFight");
        return kNone;
    };
    hooks.dupResult = []() -> std::optional<FightEndDupResult> {
        unset("dupResult");
        return std::nullopt;
    };
    hooks.checkpointStars = [](std::int64_t, std::int64_t) -> std::optional<int> {
        unset("checkpointStars");
        return std::nullopt;
    };
    hooks.listedFoe = [](std::int64_t) -> std::optional<Hooks::Foe> {
        unset("listedFoe");
        return std::nullopt;
    };
    hooks.demonFight = []() -> std::optional<DemonFightResult> {
        unset("demonFight");
        return std::nullopt;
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
    HG_NEUTRAL_HOOK(names, current, fresh, oldTowerFloor);
    HG_NEUTRAL_HOOK(names, current, fresh, extremeChallengeRewards);
    HG_NEUTRAL_HOOK(names, current, fresh, pointsMatchFight);
    HG_NEUTRAL_HOOK(names, current, fresh, dupResult);
    HG_NEUTRAL_HOOK(names, current, fresh, checkpointStars);
    HG_NEUTRAL_HOOK(names, current, fresh, listedFoe);
    HG_NEUTRAL_HOOK(names, current, fresh, demonFight);
    return names;
}

[[maybe_unused]] static const bool kReported = HookReport::addHookBag("FightEndServices", &neutralHooks);

}  // namespace FightEndServices

namespace FightEndDispatch {
namespace {

// By fight type; filled by the static registrars of the dispatch and of the features above it.
std::map<std::int64_t, Row>& rows() {
    static std::map<std::int64_t, Row> table;
    return table;
}

}  // namespace

bool addRow(Row row) {
    const std::int64_t fightType = row.fightType;
    return rows().emplace(fightType, std::move(row)).second;
}

const Row* rowFor(std::int64_t fightType) {
    const std::map<std::int64_t, Row>& table = rows();
    const auto it = table.find(fightType);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace FightEndDispatch
