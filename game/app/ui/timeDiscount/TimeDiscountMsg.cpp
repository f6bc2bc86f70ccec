/*
 * Carries the discount's traffic between the server and TimeDiscountData. The send functions only
 * build a request and name the reply awaited; nothing changes in the pool until the handler
 * registered for that reply runs. onModuleLoad ties the handlers to the pool and also hooks the
 * pool to entering the main scene, property changes and the scene's exit.
 */
#include "app/ui/timeDiscount/TimeDiscountMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/TimeLimitPreferentialPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/timeDiscount/TimeDiscountData.h"
#include "app/ui/timeDiscount/TimeDiscountEvents.h"

namespace TimeDiscountMsg {

// Also sent by the pool itself when the charge countdown runs out, to fetch the state that
// follows.
void sendGetTimeDiscountEvent() {
    SendGamePacket(pkt::C2S_GetTimeLimitPreferentialData{}, awaits<pkt::S2C_GetTimeLimitPreferentialData>);
}

void sendBuyGoodsEvent(std::uint32_t defineId) {
    SendGamePacket(pkt::C2S_TimeLimitPreferentialBuyProduct{defineId},
                   awaits<pkt::S2C_TimeLimitPreferentialBuyProduct>);
}

void sendGetChargeRewardEvent() {
    SendGamePacket(pkt::C2S_GetTimeLimitPreferentialChargeReward{},
                   awaits<pkt::S2C_GetTimeLimitPreferentialChargeReward>);
}

void sendGetBuyNumEvent() {
    SendGamePacket(pkt::C2S_GetTimeLimitPreferentialTotalBuyTime{},
                   awaits<pkt::S2C_GetTimeLimitPreferentialTotalBuyTime>);
}

// `buyTime` is the rebate's threshold, not a moment; the reply's BuyTime is matched against the
// stored rebates.
void sendGetRebateRewardEvent(std::uint32_t buyTime) {
    SendGamePacket(pkt::C2S_GetTimeLimitPreferentialRebateReward{buyTime},
                   awaits<pkt::S2C_GetTimeLimitPreferentialRebateReward>);
}

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::S2C_GetTimeLimitPreferentialData& state) {
        TimeDiscountData::get().setInfoData(state);
    });
    RegistScriptPacket([](const pkt::S2C_TimeLimitPreferentialBuyProduct& reply) {
        TimeDiscountData::get().receiveBuyEvent(reply);
    });
    RegistScriptPacket([](const pkt::S2C_TimeLimitPreferentialChargeValue& push) {
        TimeDiscountData::get().receiveChargeValueEvent(push);
    });
    RegistScriptPacket([](const pkt::S2C_GetTimeLimitPreferentialChargeReward& reply) {
        TimeDiscountData::get().receiveGetChargeRewardEvent(reply);
    });
    RegistScriptPacket([](const pkt::S2C_GetTimeLimitPreferentialTotalBuyTime& reply) {
        // The count is stored before the event, because the window reads it from the pool to draw
        // the digits and rows.
        TimeDiscountData::get().setBuyNum(reply.TotalBuyTime);
        EventManager::sendEvent(EVT::TIMEDISCOUNT_UPDATEBUYTIMES);
    });
    RegistScriptPacket([](const pkt::S2C_GetTimeLimitPreferentialRebateReward& reply) {
        TimeDiscountData::get().receiveGetRebateRewardEvent(reply);
    });
    // The countdown stands still from the main scene's exit; the entry starts it again when it is dead.
    static const EventHandler enterMain([](const EventArgs&) { TimeDiscountData::get().startTimer(); });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
    // showRedPoint compares the player's level with the opening level, so a property change can
    // bring up the top button. The handler is static so that it lives on after this function
    // returns.
    static const EventHandler propsChanged([](const EventArgs&) { TimeDiscountData::get().showRedPoint(); });
    EventManager::registEvent(EVT::UPDATE_PRO, propsChanged);
    EnterMainCall::replace("TimeDiscountData.showRedPoint", [] { TimeDiscountData::get().showRedPoint(); });
    // The exit gets the reset under the pool's name instead of the state being cleared here.
    MainSceneExit::keepForReconnect("TimeDiscountData", [] { TimeDiscountData::get().reset(); });
}

}  // namespace TimeDiscountMsg

HG_REGISTER_MODULE("app/ui/timeDiscount/TimeDiscountMsg", TimeDiscountMsg::onModuleLoad);
