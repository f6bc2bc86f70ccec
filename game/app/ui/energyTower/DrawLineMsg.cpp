/*
 * Sends the tower's three requests and sorts out their replies. A state reply is stored in the
 * pool and then announced; draw and claim replies are checked for success first, and a refusal
 * shows a tip. Windows hear of results through events, so in each handler the pool has to be up to
 * date before the event goes out.
 */
#include "app/ui/energyTower/DrawLineMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/DrawLinePacket.h"
#include "app/public/PacketEnum.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/energyTower/DrawLineEvents.h"
#include "app/ui/energyTower/energyTowerDataPool.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

void send_CS_DrawLineMain() {
    SendGamePacket(pkt::CS_DrawLineMain{}, awaits<pkt::SC_DrawLineMainRet>);
}

void send_CS_DrawLineBuy(std::uint8_t times) {
    SendGamePacket(pkt::CS_DrawLineBuy{times}, awaits<pkt::SC_DrawLineBuyRet>);
}

void send_CS_DrawLineGetReward(std::uint8_t box) {
    // Noted before the request leaves: the handler of the reply takes no box number from it, so
    // the pool must remember which box was asked for.
    energyTowerDataPool::get().claimSent(box);
    SendGamePacket(pkt::CS_DrawLineGetReward{box}, awaits<pkt::SC_DrawLineGetRewardRet>);
}

namespace {

void Recv_SC_DrawLineMainRet(const pkt::SC_DrawLineMainRet& state) {
    engine::log::info("line-draw tower: open {} until {}, {} lit points, {} claimed boxes", state.openflag,
                      state.endtime, state.point.size(), state.rewardid.size());
    // The pool comes first, because the open window answers the event by reading the lit points
    // back from it.
    energyTowerDataPool::get().setInfoData(state);
    EventManager::sendEvent(EVT::DRAWLINE_MAIN_MSG);
}

void Recv_SC_DrawLineBuyRet(const pkt::SC_DrawLineBuyRet& reply) {
    if (reply.errorcode == DrawLineMsg::kOk) {
        // The new points travel in the event alone and are not added to the pool; its points
        // change with the next state reply.
        EventManager::sendEvent(evt::DRAWLINE_BUY_BACK{reply.point, reply.goods});
        return;
    }
    GlobalFun::showErroTips(DrawLineMsg::kRefused);
    EventManager::sendEvent(EVT::DRAWLINE_DRAW_REFUSED);
}

void Recv_SC_DrawLineGetRewardRet(const pkt::SC_DrawLineGetRewardRet& reply) {
    const bool granted = reply.errorcode == DrawLineMsg::kOk;
    // Runs for a refusal too, so that the remembered box is dropped. On success it must precede
    // the event, as the window then redraws the boxes by asking the pool which are claimed.
    energyTowerDataPool::get().claimAnswered(granted);
    if (granted) {
        EventManager::sendEvent(evt::DRAWLINE_UPDATE_BOX{reply.goods});
    } else {
        GlobalFun::showErroTips(DrawLineMsg::kRefused);
    }
}

void drawLineLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(Recv_SC_DrawLineMainRet);
    RegistScriptPacket(Recv_SC_DrawLineBuyRet);
    RegistScriptPacket(Recv_SC_DrawLineGetRewardRet);
    // Static, so the handler lives on after this function returns. A new day asks for the state
    // afresh.
    static const EventHandler newDay([](const EventArgs&) { send_CS_DrawLineMain(); });
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY, newDay);
    EnterMainCall::replace("send_CS_DrawLineMain", [] { send_CS_DrawLineMain(); });
    MainSceneExit::keepForReconnect("energyTowerDataPool", [] { energyTowerDataPool::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/energyTower/DrawLineMsg", drawLineLoad);
