/*
 * Sends the lottery's requests and routes the replies into the data pool, the draw window or the
 * reward popup. Main data and points are written to the pool before the matching notice is sent,
 * because the listeners read them from there. The module's load function registers the reply
 * handlers and also requests the main data on entering the main scene and at each new day.
 */
#include "app/ui/wubao/GlazeBallMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/GlazeBallPacket.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wubao/ActivityGlazeBallDataPool.h"
#include "app/ui/wubao/GlazeBallEvents.h"

#include "engine/base/Log.h"

void sendBallRankSort(int ranking) {
    SendGamePacket(pkt::CS_FiveBaoLiuLISort{static_cast<std::uint8_t>(ranking)},
                   awaits<pkt::SC_FiveBaoLiuLISort>);
}

void sendBallMain() {
    SendGamePacket(pkt::CS_BallMian{}, awaits<pkt::SC_BallMian>);
}

void sendWuBaoChouJiang(int drawType) {
    SendGamePacket(pkt::CS_WuBaoChouJiang{static_cast<std::uint8_t>(drawType)},
                   awaits<pkt::SC_WuBaoChouJiang>);
}

void SendOpenWuBaoBaoXiang() {
    SendGamePacket(pkt::CS_OpenWuBaoBaoXiang{}, awaits<pkt::SC_OpenWuBaoBaoXiang>);
}

namespace {

void Recv_SC_BallMainRet(const pkt::SC_BallMian& reply) {
    engine::log::info("glaze ball: open {}, {} s left, {} points, {} slots, chest {}", reply.openflag,
                      reply.opentime, reply.jifensorce, reply.posList.size(), reply.jihuostate);
    // Must come before the notice, as the window's setMainData reads the pool as soon as it is
    // told.
    ActivityGlazeBallDataPool::get().setInfoData(reply);
    EventManager::sendEvent(EVT::GLAZEBALL_MAIN_MSG);
}

void Recv_SC_WuBaoChouJiang(const pkt::SC_WuBaoChouJiang& reply) {
    if (reply.errorcode != 0) {
        // A failed draw is still announced, with no results, so that the waiting window can close
        // the draw and hide its touch panel.
        EventManager::sendEvent(evt::GLAZEBALL_CHOU_BACK{{}});
        return;
    }
    // Points grow by the number of results, and before the notice, because chouBack shows the
    // pool's total straight away.
    ActivityGlazeBallDataPool::get().upateJifen(reply.rewardlist.size());
    EventManager::sendEvent(evt::GLAZEBALL_CHOU_BACK{reply.rewardlist});
}

void Recv_SC_OpenWuBaoBaoXiang(const pkt::SC_OpenWuBaoBaoXiang& reply) {
    // Every non-zero code gives the same message that the activity has ended, and no reward is
    // shown.
    if (reply.errorcode != 0) {
        GlobalFun::showErroTips(GlazeBallMsg::kEnded);
        return;
    }
    const pkt::OneReward& reward = reply.reward;
    openWindow(eUI::UI_CommonAwardTips,
               CommonAwardTips::Args{
                   .rewards = {CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                     static_cast<int>(reward.defineid), reward.count)}});
}

void glazeBallLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(Recv_SC_BallMainRet);
    RegistScriptPacket(
        [](const pkt::SC_FiveBaoLiuLISort& reply) { ActivityGlazeBallDataPool::get().setRankData(reply); });
    RegistScriptPacket(Recv_SC_WuBaoChouJiang);
    RegistScriptPacket(Recv_SC_OpenWuBaoBaoXiang);
    // Static, so the handler outlives this function; the reply to its request then refreshes an
    // open window through the main data notice.
    static const EventHandler newDay([](const EventArgs&) { sendBallMain(); });
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY, newDay);
    EnterMainCall::replace("sendBallMain", [] { sendBallMain(); });
    MainSceneExit::keepForReconnect("ActivityGlazeBallDataPool",
                                    [] { ActivityGlazeBallDataPool::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/wubao/GlazeBallMsg", glazeBallLoad);
