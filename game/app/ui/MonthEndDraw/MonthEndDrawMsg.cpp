/*
 * Links the server's month-end draw packets to the data pool and the window. Requests go out
 * without waiting; each answer arrives in a handler that patches the pool first and then, for
 * draws and granted claims, sends an event carrying the result. The handlers and the hooks for
 * entering and leaving the main scene are set up by monthEndDrawLoad.
 */
#include "app/ui/MonthEndDraw/MonthEndDrawMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/MonthEndDrawPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MonthEndDraw/MonthEndDrawDataPool.h"
#include "app/ui/MonthEndDraw/MonthEndDrawEvents.h"

#include "engine/base/Log.h"

void sendGetRandomEnd(int drawType) {
    // The type travels as one byte, which holds both values in use, 1 and 10.
    SendGamePacket(pkt::CS_XYCJ_RandomEnc{static_cast<std::uint8_t>(drawType)});
}

void sendGetCountEnc(std::uint32_t box) {
    SendGamePacket(pkt::CS_XYCJ_GetEnc{box});
}

namespace {

void Recv_SC_XYCJ_OpenDlg(const pkt::SC_XYCJ_OpenDlg& state) {
    engine::log::info("month-end draw: {} draws made, ends at {}, {} prizes, {} boxes", state.alreaydtimes,
                      state.endtime, state.randomenclist.size(), state.timesenclist.size());
    MonthEndDrawDataPool::get().updateInfo(state);
}

void Recv_SC_XYCJ_RandomEncRet(const pkt::SC_XYCJ_RandomEncRet& reply) {
    // The pool takes the new count before the event goes out, so a listener that reads the pool
    // finds the draws already added.
    MonthEndDrawDataPool::get().updateTimes(reply.alreaydtimes);
    EventManager::sendEvent(evt::REFRESH_MONTH_REWARD{reply});
}

void Recv_SC_XYCJ_GetEncRet(const pkt::SC_XYCJ_GetEncRet& reply) {
    // A refused claim leaves the box's flag as it was and sends no event.
    if (reply.errorcode != 0) {
        return;
    }
    // A reply for a box number the pool doesn't hold gives nullopt and ends here. Otherwise the
    // content is the pool's own copy made for the caller, so moving it into the event leaves the
    // stored box whole.
    if (auto content = MonthEndDrawDataPool::get().updatTimesEncList(reply.no, reply.isget)) {
        EventManager::sendEvent(evt::REFRESH_MONTH_COUNT_REWARD{std::move(*content)});
    }
}

void monthEndDrawLoad() {
    if (!MonthEndDrawDataPool::get().getIsOpen()) {
        return;
    }
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(Recv_SC_XYCJ_OpenDlg);
    RegistScriptPacket(Recv_SC_XYCJ_RandomEncRet);
    RegistScriptPacket(Recv_SC_XYCJ_GetEncRet);
    // May run before any state has been pushed; showRedPoint then only closes the red point.
    EnterMainCall::replace("MonthEndDrawDataPool.showRedPoint",
                           [] { MonthEndDrawDataPool::get().showRedPoint(); });
    MainSceneExit::keepForReconnect("MonthEndDrawDataPool", [] { MonthEndDrawDataPool::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/MonthEndDraw/MonthEndDrawMsg", monthEndDrawLoad);
