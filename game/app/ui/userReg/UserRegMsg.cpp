/*
 * Sends the claim for the returning-player gift and feeds the server's two replies into
 * UserRegDataPool. Loading the module registers a handler for the gift record, one for the claim
 * reply, and two named hooks that show the button and reset the pool. A granted claim changes the
 * pool and is then announced with USERREG_GET_OK, on which UserRegUI redraws from the pool.
 */
#include "app/ui/userReg/UserRegMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/ComebackPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/userReg/UserRegDataPool.h"
#include "app/ui/userReg/UserRegEvents.h"

#include "engine/base/Log.h"

void sendUserRegGet() {
    SendGamePacket(pkt::CS_PlayerComebackGetEnc{}, awaits<pkt::SC_PlayerComebackGetEnc>);
}

namespace {

constexpr std::uint8_t kComebackClaimed = 0;

void Recv_SC_PlayerComebackGetEnc(const pkt::SC_PlayerComebackGetEnc& reply) {
    // A refused claim leaves the gift offered: it was not given.
    if (reply.errorcode != kComebackClaimed) {
        engine::log::error("returning-player gift: the claim was refused with code {}", reply.errorcode);
        GlobalFun::showErroTips(UserRegMsg::kClaimFailed);
        return;
    }
    // The pool is marked before the event goes out, because UserRegUI::getRewardOk reads the
    // claimed state back from it and would otherwise draw the claim button again.
    UserRegDataPool::get().setClaimed();
    EventManager::sendEvent(EVT::USERREG_GET_OK);
}

void userRegLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::SC_PlayerComeback& record) {
        engine::log::info("returning-player gift: state {}, claimed {}, {} rewards", record.state,
                          record.encstate, record.enclist.size());
        UserRegDataPool::get().setBaseData(record);
    });
    RegistScriptPacket(Recv_SC_PlayerComebackGetEnc);
    EnterMainCall::replace("UserRegDataPool.showBtn", [] { UserRegDataPool::get().showBtn(); });
    MainSceneExit::keepForReconnect("UserRegDataPool", [] { UserRegDataPool::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/userReg/UserRegMsg", userRegLoad);
