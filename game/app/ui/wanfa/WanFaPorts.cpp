#include "app/ui/wanfa/Wanfa.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"

#include "engine/base/StateReset.h"

namespace wanfa {
namespace {

constexpr auto kFields =
    HG_HOOK_FIELDS(Ports, openOwnLands, landsRedPoint, openDemonInvasion, demonInvasionRedPoint,
                   demonMeritAward, demonSpecialTime, worldBossActivated, openWorldBoss, sjzdOpened,
                   jxtzFirstWin, jxtzReward, jxtzChallenged, jxtzBought, groupDupRedPoint, askGroupDupMain);

Ports defaults() {
    return kFields.unset({"mode hub port", "filled"});
}

}  // namespace

Ports& ports() {
    static Ports ports = defaults();
    return ports;
}

std::vector<std::string> neutralPorts() {
    return kFields.neutral(ports(), defaults());
}

}  // namespace wanfa

HG_HOOK_BAG_REPORT("ModeHubPorts", wanfa::neutralPorts);

HG_REGISTER_STATE("ModeHubPorts", [] { wanfa::ports() = wanfa::defaults(); });
