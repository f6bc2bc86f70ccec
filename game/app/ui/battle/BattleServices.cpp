#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"
#include "app/ui/battle/Battle.h"

namespace BattleServices {
namespace {

constexpr hookbag::Label kLabel{"battle service"};
constexpr auto kFields = HG_HOOK_FIELDS(
    Hooks, isLastCheckpoint, shenGeSuiPianNum, playerLevel, playerVipLevel, playerName, canSendBarrage,
    showResult, genericArenaFightReceived, checkBeginGuide, legionAttackDungeon, legionMemberCap,
    legionBossAdditionFight, legionLastAttackHurt, mainHeroDefineId, demonFightKind);

Hooks defaults() {
    Hooks hooks = kFields.unset(kLabel);
    hooks.demonFightKind = [] {
        kLabel.say("demonFightKind");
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
    return kFields.neutral(get(), defaults());
}

}  // namespace BattleServices

HG_HOOK_BAG_REPORT("BattleServices", BattleServices::neutralHooks);
