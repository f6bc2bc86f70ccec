/*
 * Sends the sea ship's requests and turns the replies into pool updates and events. Laying out a
 * new set takes two round trips: the reply to the open request only leads to a query, and the
 * query's reply brings the chests. seaShipLoad ties the handlers to their packets and puts the
 * switch request among the calls made on entering the main scene.
 */
#include "app/ui/SeaShip/SeaShipMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/SeaShipChestPacket.h"
#include "app/public/SeaShipPackets.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/SeaShip/SeaShipDataPool.h"
#include "app/ui/SeaShip/SeaShipEvents.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/TopButtonEvents.h"

#include "engine/base/Log.h"

void SendMsg_IsOpenSeaShip() {
    SendGamePacket(pkt::CS_SeaShipOpenSwitch{}, awaits<pkt::SC_SeaShipOpenSwitch>);
}

void SendMsg_GetBoxQueryInfo() {
    SendGamePacket(pkt::CS_SeaShipQueryInfo{}, awaits<pkt::SC_SeaShipQueryInfo>);
}

void SendMsg_OpenSeaShip() {
    SendGamePacket(pkt::CS_SeaShipOpen{}, awaits<pkt::SC_SeaShipOpen>);
}

void SendMsg_BoxGiveUp() {
    SendGamePacket(pkt::CS_SeaShipGiveup{}, awaits<pkt::SC_SeaShipGiveup>);
}

void SendMsg_SelectBox(std::uint32_t chest) {
    SendGamePacket(pkt::CS_SeaShipSelectBox{chest}, awaits<pkt::SC_SeaShipSelectBox>);
}

namespace {

constexpr std::uint32_t kSeaShipNoItem = 2;

void RecMsg_BoxQueryInfo(const pkt::SC_SeaShipQueryInfo& record) {
    // A refused query leaves the earlier record in the pool and sends no event, so the window
    // keeps what it shows.
    if (record.errorcode != 0) {
        engine::log::error("sea ship: the chest state came with code {}", record.errorcode);
        return;
    }
    // The pool is filled before the event goes out, because the window later looks up opened
    // entries in the pool's record and both must describe the same set.
    SeaShipDataPool::get().setBoxInfo(record);
    EventManager::sendEvent(evt::SEASHIP_BOX_INFO{record});
}

void RecMsg_OpenSeaShip(const pkt::SC_SeaShipOpen& reply) {
    // Only this code stops here with a tip; any other ret goes on to the query.
    if (reply.ret == kSeaShipNoItem) {
        GlobalFun::showErroTips(SeaShipMsg::kNoItem);
        return;
    }
    SendMsg_GetBoxQueryInfo();
}

void RecMsg_SelectBox(const pkt::SC_SeaShipSelectBox& reply) {
    // Only errorcode is judged here. The reply's ret travels with the event, and the window tests
    // it.
    if (reply.errorcode != 0) {
        engine::log::error("sea ship: the opening of chest {} came with code {}", reply.sel_idx,
                           reply.errorcode);
        return;
    }
    EventManager::sendEvent(evt::SEASHIP_OPEN_BOX_RESULT{reply});
}

void seaShipLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::SC_SeaShipOpenSwitch& reply) {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{SeaShipMsg::kTopButton, reply.act_open});
    });
    RegistScriptPacket(RecMsg_BoxQueryInfo);
    RegistScriptPacket(RecMsg_OpenSeaShip);
    RegistScriptPacket(
        [](const pkt::SC_SeaShipGiveup& reply) { EventManager::sendEvent(evt::SEASHIP_GIVE_UP{reply}); });
    RegistScriptPacket(RecMsg_SelectBox);
    EnterMainCall::replace("SendMsg_IsOpenSeaShip", [] { SendMsg_IsOpenSeaShip(); });
    MainSceneExit::keepForReconnect("SeaShipDataPool", [] { SeaShipDataPool::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/SeaShip/SeaShipMsg", seaShipLoad);
