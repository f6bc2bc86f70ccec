/*
 * Sends the gift's requests and turns the replies into events for the main screen and the gift
 * window. A state reply decides the top button and, while the gift is open, the red point, then
 * goes on to the window. A battle message is only stored; checkShowShouChongMainUI consumes it
 * later and opens the window if asked.
 */
#include "app/ui/newshouchong/NewShouChongMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/NewFirstChargePacket.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/newshouchong/NewShouChongEvents.h"

#include <algorithm>

namespace NewShouChongMsg {

// The function-local static is created on first use, so it exists whichever caller comes first.
std::optional<pkt::SC_BattleOnce>& storedBattleOnce() {
    static std::optional<pkt::SC_BattleOnce> stored;
    return stored;
}

void SendCS_ShouChongMain() {
    SendGamePacket(pkt::CS_ShouChongMain{}, awaits<pkt::SC_ShouChongMainRet>);
}

void RecvSC_ShouChongMainRet(const pkt::SC_ShouChongMainRet& reply) {
    // all_of is true for an empty list, so the size check keeps a reply with fewer than three
    // tiers from counting as fully claimed.
    const bool allClaimed =
        reply.gearsstate.size() >= kTiers &&
        std::all_of(reply.gearsstate.begin(), reply.gearsstate.end(),
                    [](const pkt::shouChongData& tier) { return tier.state == kStateClaimed; });
    if (reply.openflag != 1 || allClaimed) {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, false});
    } else {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, true});
        isShowRed(reply);
    }
    // Sent in both cases, because an open window closes itself on a reply that ends the gift.
    EventManager::sendEvent(evt::NEW_SHOUCHONG_MAIN{reply});
}

void isShowRed(const pkt::SC_ShouChongMainRet& reply) {
    // Lit only while something can be claimed, so a claimed tier puts it out.
    const bool claimable =
        std::any_of(reply.gearsstate.begin(), reply.gearsstate.end(),
                    [](const pkt::shouChongData& tier) { return tier.state == kStateClaimable; });
    if (claimable) {
        EventManager::sendEvent(evt::UI_RED_POINT_OPEN{eUI::UI_NewShouChongUI});
    } else {
        EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{eUI::UI_NewShouChongUI});
    }
}

void SendCS_ShouChongGetReward(int tier) {
    SendGamePacket(pkt::CS_ShouChongGetReward{static_cast<std::uint8_t>(tier)},
                   awaits<pkt::SC_ShouChongGetRewardRet>);
}

void RecvSC_ShouChongGetRewardRet(const pkt::SC_ShouChongGetRewardRet& reply) {
    // A refused claim raises no event, so the window keeps its current state.
    if (reply.errorcode == 0) {
        EventManager::sendEvent(evt::NEW_SHOUCHONG_LINGQU{reply});
    }
}

void RecvSC_BattleOnce(const pkt::SC_BattleOnce& message) {
    // A newer message replaces one not yet consumed.
    storedBattleOnce() = message;
}

void onModuleLoad() {
    ScriptPacketManager::RegistScriptPacket(RecvSC_ShouChongMainRet);
    ScriptPacketManager::RegistScriptPacket(RecvSC_ShouChongGetRewardRet);
    ScriptPacketManager::RegistScriptPacket(RecvSC_BattleOnce);
    EnterMainCall::replace("SendCS_ShouChongMain", SendCS_ShouChongMain);
}

}  // namespace NewShouChongMsg

void checkShowShouChongMainUI() {
    std::optional<pkt::SC_BattleOnce>& stored = NewShouChongMsg::storedBattleOnce();
    // The flag is read before the reset, which empties the same stored object through the
    // reference. A second call without a new message therefore opens nothing.
    const bool show = stored && stored->flag == 1;
    stored.reset();
    if (show) {
        openWindow(eUI::UI_NewShouChongUI);
    }
}

HG_REGISTER_MODULE("app/ui/newshouchong/NewShouChongMsg", NewShouChongMsg::onModuleLoad);
// Resetting the pool also drops a pending battle message, so it cannot open the window afterwards.
HG_REGISTER_POOL("NewShouChongMsg", [] { NewShouChongMsg::storedBattleOnce().reset(); });
