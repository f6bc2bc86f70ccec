#include "app/scene/SceneServices.h"

#include "app/global/HookDefaults.h"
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

Hooks defaults() {
    Hooks hooks;
    hooks.isGuiding = [] { return false; };
    hooks.pauseGuide = [] {};
    hooks.touchEnd = [](eUI) {};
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
    hooks.couponsHeld = []() -> std::int64_t { return 0; };
    hooks.renamesMade = []() -> std::optional<std::int64_t> { return std::nullopt; };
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
    hooks.resendGameLogin = [] { engine::log::error("scene service resendGameLogin is not installed"); };
    hooks.enterMainCall = [] { engine::log::error("scene service enterMainCall is not installed"); };
    hooks.isFirstBattle = [] { return false; };
    hooks.prepareFirstBattle = [](int) { return false; };
    hooks.endFirstBattle = [] {};
    hooks.clearRecruiting = [] {};
    hooks.chapterPool = []() -> HeartbeatTarget* { return nullptr; };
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
    const Hooks fresh = defaults();
    const Hooks& current = get();
    std::vector<std::string> names;
    HG_NEUTRAL_HOOK(names, current, fresh, isGuiding);
    HG_NEUTRAL_HOOK(names, current, fresh, pauseGuide);
    HG_NEUTRAL_HOOK(names, current, fresh, getPosFlag);
    HG_NEUTRAL_HOOK(names, current, fresh, setPosFlag);
    HG_NEUTRAL_HOOK(names, current, fresh, sendChangeGuideEvent);
    HG_NEUTRAL_HOOK(names, current, fresh, touchEnd);
    HG_NEUTRAL_HOOK(names, current, fresh, playerJob);
    HG_NEUTRAL_HOOK(names, current, fresh, couponsHeld);
    HG_NEUTRAL_HOOK(names, current, fresh, renamesMade);
    HG_NEUTRAL_HOOK(names, current, fresh, CSPing);
    HG_NEUTRAL_HOOK(names, current, fresh, SensittiveWord);
    HG_NEUTRAL_HOOK(names, current, fresh, resendGameLogin);
    HG_NEUTRAL_HOOK(names, current, fresh, enterMainCall);
    HG_NEUTRAL_HOOK(names, current, fresh, isFirstBattle);
    HG_NEUTRAL_HOOK(names, current, fresh, prepareFirstBattle);
    HG_NEUTRAL_HOOK(names, current, fresh, endFirstBattle);
    HG_NEUTRAL_HOOK(names, current, fresh, clearRecruiting);
    HG_NEUTRAL_HOOK(names, current, fresh, chapterPool);
    HG_NEUTRAL_HOOK(names, current, fresh, rewardDisplay);
    return names;
}

}  // namespace SceneServices
