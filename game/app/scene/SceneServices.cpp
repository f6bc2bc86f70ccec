#include "app/scene/SceneServices.h"

#include "app/global/PortSetMaker.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/PacketEnum.h"
#include "app/ui/GameUI/WindowId.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <memory>
#include <set>

namespace SceneServices {
// The scenes carry on without the guide and the first battle; only the login road's two calls are missed.
void Hooks::defaults() {
    constexpr hookbag::Label kMissed{"scene service"};
    resendGameLogin.toGeneric(kMissed);
    enterMainCall.toGeneric(kMissed);
    // Until the guide engine keeps the flag set, the flags of this run stand in for it.
    auto flags = std::make_shared<std::set<int>>();
    getPosFlag = [flags](int pos) { return flags->count(pos) != 0; };
    setPosFlag = [flags](int pos) { flags->insert(pos); };
    sendChangeGuideEvent = [](int pos) {
        pkt::CS_ChangeGuideData msg;
        msg.pos = static_cast<std::uint32_t>(pos);
        SendGamePacket(msg);
    };
    playerJob = [] { return 1; };
    CSPing = [] {
        engine::log::info("Heart Packet");
        pkt::C2S_Ping msg;
        msg.Ping = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
        SendGamePacket(msg);
    };
    SensittiveWord = [](const std::string& text, WindowId) {
        pkt::CS_SensittiveWord msg;
        msg.msg = text;
        SendGamePacket(msg);
    };
    rewardDisplay = [](int rewardType, int defineid) {
        RewardDisplay display;
        display.defineid = defineid;
        display.showType = rewardType;
        return display;
    };
}

HG_PORT_SET(Hooks, get);

void reset() {
    get().reset();
}

std::vector<std::string> neutralHooks() {
    return get().neutral();
}

}  // namespace SceneServices
