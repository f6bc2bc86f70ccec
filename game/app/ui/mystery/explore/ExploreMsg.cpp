/*
 * Turns the explore game's actions into packets and hands the replies to the `ExploreDataPool`
 * singleton. Each packet sent here names the reply type it awaits; the reply then reaches the pool
 * through a handler registered at module load, not through the sending function. A roll and a
 * chosen step share the reply type `SC_XDTM_RanomStep`, so the mode saved beside the request is
 * what later tells a ten-roll from a single one.
 */
#include "app/ui/mystery/explore/ExploreMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/MysteryPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/mystery/MysteryMsg.h"
#include "app/ui/mystery/explore/ExploreDataPool.h"

namespace ExploreMsg {

void sendExploreInfoEvent() {
    SendGamePacket(pkt::CS_XDTM_OpenDlg{}, awaits<pkt::SC_XDTM_OpenDlg>);
}

void sendOpenExploreEvent() {
    sendExploreInfoEvent();
    MysteryMsg::sendNormalRankEvent(SortType::XDTMScore);
}

void sendExploreRandomEvent(int times) {
    SendGamePacket(pkt::CS_XDTM_RanomStep{static_cast<std::uint8_t>(times)}, awaits<pkt::SC_XDTM_RanomStep>);
    ExploreDataPool::get().saveRandomType(times);
}

// Saving mode 1 matters after a ten-roll: the mode would otherwise still be 10, although a chosen
// step is answered with the same packet type as a roll.
void sendFixStepEvent(int step) {
    SendGamePacket(pkt::CS_XDTM_FixStep{static_cast<std::uint8_t>(step)}, awaits<pkt::SC_XDTM_RanomStep>);
    ExploreDataPool::get().fixEvent();
    ExploreDataPool::get().saveRandomType(1);
}

void sendExploreOpenShopEvent() {
    SendGamePacket(pkt::CS_XDTM_OpenShop{}, awaits<pkt::SC_XDTM_OpenShop>);
}

// `pos` is the goods' place in the shop message, counted from 1, not a row index of the window,
// and both numbers have to fit in eight bits.
void sendExploreBuyGoodsEvent(int pos, int times) {
    SendGamePacket(pkt::CS_XDTM_BuyGoods{static_cast<std::uint8_t>(pos), static_cast<std::uint8_t>(times)},
                   awaits<pkt::SC_XDTM_BuyGoods>);
}

void sendExploreGetRewardEvent(int id) {
    SendGamePacket(pkt::CS_XDTM_RoundEnc{static_cast<std::uint8_t>(id)}, awaits<pkt::SC_XDTM_RoundEnc>);
}

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::SC_XDTM_OpenDlg& info) { ExploreDataPool::get().setInfoData(info); });
    RegistScriptPacket(
        [](const pkt::SC_XDTM_RanomStep& reply) { ExploreDataPool::get().receiveRandomEvent(reply); });
    RegistScriptPacket(
        [](const pkt::SC_XDTM_OpenShop& reply) { ExploreDataPool::get().receiveOpenShop(reply); });
    RegistScriptPacket(
        [](const pkt::SC_XDTM_BuyGoods& reply) { ExploreDataPool::get().receiveBuyGoods(reply); });
    RegistScriptPacket(
        [](const pkt::SC_XDTM_RoundEnc& reply) { ExploreDataPool::get().receiveGetReward(reply); });
    // Armed afresh on every entry; the countdowns stand still from the main scene's exit until then.
    static const EventHandler enterMain([](const EventArgs&) { ExploreDataPool::get().startTimer(); });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
    EnterMainCall::replace("ExploreDataPool.showRedPoint", [] { ExploreDataPool::get().showRedPoint(); });
    MainSceneExit::keepForReconnect("ExploreDataPool", [] { ExploreDataPool::get().reset(); });
}

}  // namespace ExploreMsg

HG_REGISTER_MODULE("app/ui/mystery/ExploreMsg", ExploreMsg::onModuleLoad);
