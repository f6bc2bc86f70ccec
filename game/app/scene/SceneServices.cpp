#include "app/scene/SceneServices.h"

#include "app/global/HookBag.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/PacketEnum.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <memory>
#include <set>

namespace SceneServices {
namespace {

constexpr auto kFields = HG_HOOK_FIELDS(
    Hooks, isGuiding, pauseGuide, getPosFlag, setPosFlag, sendChangeGuideEvent, touchEnd, playerJob,
    couponsHeld, renamesMade, CSPing, SensittiveWord, resendGameLogin, enterMainCall, isFirstBattle,
    prepareFirstBattle, endFirstBattle, clearRecruiting, chapterPool, rewardDisplay);

Hooks defaults() {
    // The scenes carry on without the guide and the first battle; only the login road's two calls are missed.
    Hooks hooks = kFields.unset(hookbag::kQuiet);
    constexpr hookbag::Label kMissed{"scene service"};
    hookbag::unset(hooks.resendGameLogin, kMissed, "resendGameLogin");
    hookbag::unset(hooks.enterMainCall, kMissed, "enterMainCall");
    // Until the guide engine keeps the flag set, the flags of this run stand in for it.
    auto flags = std::make_shared<std::set<int>>();
    hooks.getPosFlag = [flags](int pos) { return flags->count(pos) != 0; };
    hooks.setPosFlag = [flags](int pos) { flags->insert(pos); };
    hooks.sendChangeGuideEvent = [](int pos) {
        pkt::CS_ChangeGuideData msg;
        msg.pos = static_cast<std::uint32_t>(pos);
        SendGamePacket(msg);
    };
    hooks.playerJob = [] { return 1; };
    hooks.CSPing = [] {
        engine::log::info("Heart Packet");
        pkt::C2S_Ping msg;
        msg.Ping = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
        SendGamePacket(msg);
    };
    hooks.SensittiveWord = [](const std::string& text, eUI) {
        pkt::CS_SensittiveWord msg;
        msg.msg = text;
        SendGamePacket(msg);
    };
    hooks.rewardDisplay = [](int rewardType, int defineid) {
        RewardDisplay display;
        display.defineid = defineid;
        display.showType = rewardType;
        return display;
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

}  // namespace SceneServices
