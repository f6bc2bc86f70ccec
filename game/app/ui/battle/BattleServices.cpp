#include "app/global/HookDefaults.h"
#include "app/scene/HookReport.h"
#include "app/ui/battle/Battle.h"

#include "engine/base/Log.h"

namespace BattleServices {
namespace {

// Says which service nobody installed; the start-up check names it as well.
void unset(const char* name) {
    engine::log::error("battle service {} is not installed", name);
}

Hooks defaults() {
    Hooks hooks;
    hooks.isLastCheckpoint = [](std::int64_t, std::int64_t, std::int64_t) {
        unset("isLastCheckpoint");
        return false;
    };
    hooks.shenGeSuiPianNum = [](std::int64_t) {
        unset("shenGeSuiPianNum");
        return std::int64_t{0};
    };
    hooks.playerLevel = [] {
        unset("playerLevel");
        return std::int64_t{0};
    };
    hooks.playerVipLevel = [] {
        unset("playerVipLevel");
        return std::int64_t{0};
    };
    hooks.playerName = [] {
        unset("playerName");
        return std::string{};
    };
    hooks.canSendBarrage = [] {
        unset("canSendBarrage");
        return false;
    };
    hooks.showResult = [](GameUI&) { unset("showResult"); };
    hooks.genericArenaFightReceived = [] { unset("genericArenaFightReceived"); };
    hooks.checkBeginGuide = [](std::int64_t, std::int64_t) { unset("checkBeginGuide"); };
    hooks.legionAttackDungeon = []() -> std::optional<std::int64_t> {
        unset("legionAttackDungeon");
        return std::nullopt;
    };
    hooks.legionMemberCap = [] {
        unset("legionMemberCap");
        return std::int64_t{0};
    };
    hooks.legionBossAdditionFight = [] {
        unset("legionBossAdditionFight");
        return false;
    };
    hooks.legionLastAttackHurt = []() -> std::optional<double> {
        unset("legionLastAttackHurt");
        return std::nullopt;
    };
    hooks.mainHeroDefineId = []() -> std::optional<std::int64_t> {
        unset("mainHeroDefineId");
        return std::nullopt;
    };
    hooks.demonFightKind = [] {
        unset("demonFightKind");
        return 1;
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
    HG_NEUTRAL_HOOK(names, current, fresh, isLastCheckpoint);
    HG_NEUTRAL_HOOK(names, current, fresh, shenGeSuiPianNum);
    HG_NEUTRAL_HOOK(names, current, fresh, playerLevel);
    HG_NEUTRAL_HOOK(names, current, fresh, playerVipLevel);
    HG_NEUTRAL_HOOK(names, current, fresh, playerName);
    HG_NEUTRAL_HOOK(names, current, fresh, canSendBarrage);
    HG_NEUTRAL_HOOK(names, current, fresh, showResult);
    HG_NEUTRAL_HOOK(names, current, fresh, genericArenaFightReceived);
    HG_NEUTRAL_HOOK(names, current, fresh, checkBeginGuide);
    HG_NEUTRAL_HOOK(names, current, fresh, legionAttackDungeon);
    HG_NEUTRAL_HOOK(names, current, fresh, legionMemberCap);
    HG_NEUTRAL_HOOK(names, current, fresh, legionBossAdditionFight);
    HG_NEUTRAL_HOOK(names, current, fresh, legionLastAttackHurt);
    HG_NEUTRAL_HOOK(names, current, fresh, mainHeroDefineId);
    HG_NEUTRAL_HOOK(names, current, fresh, demonFightKind);
    return names;
}

[[maybe_unused]] static const bool kReported = HookReport::addHookBag("BattleServices", &neutralHooks);

}  // namespace BattleServices
