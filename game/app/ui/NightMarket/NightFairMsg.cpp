/*
 * Sends the night fair's requests and routes the replies into the game. State, bought counts and
 * buffs go to NightFairDataPool, a successful cooking is sent out as an event with its rewards,
 * and refusals become tips. Loading the module registers the reply handlers and ties the pool to
 * the new day, the entry to the main scene and the bag's buff lookup.
 */
#include "app/ui/NightMarket/NightFairMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/NightFairPacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/NightMarket/NightFairDataPool.h"
#include "app/ui/NightMarket/NightMarket.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

void send_CS_NightFairMain() {
    SendGamePacket(pkt::CS_NightFairMain{}, awaits<pkt::SC_NightFairMainRet>);
}

// Stall and position, both counted from 1, travel as one byte each. The outcome arrives later in
// Recv_SC_NightFairBuyRet.
void send_CS_NightFairBuy(int fairType, int position, std::uint32_t count) {
    SendGamePacket(
        pkt::CS_NightFairBuy{static_cast<std::uint8_t>(fairType), static_cast<std::uint8_t>(position), count},
        awaits<pkt::SC_NightFairBuyRet>);
}

void send_CS_NightFairMix(std::uint32_t recipe, std::uint32_t count) {
    SendGamePacket(pkt::CS_NightFairMix{recipe, count}, awaits<pkt::SC_NightFairMixRet>);
}

namespace {

constexpr std::uint8_t kFairOk = 0;
// Its meaning depends on the reply: 1 is kNoMoney for a purchase but kBadRecipe for a cooking. Any
// other nonzero code falls to the second text, so 2 gives kNoGoods or kTooFew.
constexpr std::uint8_t kFairFirstRefusal = 1;

void Recv_SC_NightFairMainRet(const pkt::SC_NightFairMainRet& state) {
    engine::log::info("night fair: open {} until {}, {} bought counts", state.nightopen, state.endtime,
                      state.buycounts.size());
    NightFairDataPool::get().setInfo(state);
}

void Recv_SC_NightFairBuyRet(const pkt::SC_NightFairBuyRet& reply) {
    if (reply.retcode == kFairOk) {
        // The reply carries the count of one good, so only that entry is handed to the pool.
        NightFairDataPool::get().setBuyCount(reply.buycount);
    } else {
        GlobalFun::showErroTips(reply.retcode == kFairFirstRefusal ? NightFairMsg::kNoMoney
                                                                   : NightFairMsg::kNoGoods);
    }
}

void Recv_SC_NightFairMixRet(const pkt::SC_NightFairMixRet& reply) {
    if (reply.retcode == kFairOk) {
        // The pool holds nothing about cooking; the rewards go straight to whoever listens for the
        // event.
        EventManager::sendEvent(evt::NIGHTFAIR_MIXBACK{reply.Rewards});
    } else {
        GlobalFun::showErroTips(reply.retcode == kFairFirstRefusal ? NightFairMsg::kBadRecipe
                                                                   : NightFairMsg::kTooFew);
    }
}

void Recv_SC_NightFairBuffRet(const pkt::SC_NightFairBuffRet& push) {
    engine::log::info("night fair: {} food buffs", push.fairbuffs.size());
    NightFairDataPool::get().setBuffData(push.fairbuffs);
}

void nightFairLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(Recv_SC_NightFairMainRet);
    RegistScriptPacket(Recv_SC_NightFairBuyRet);
    RegistScriptPacket(Recv_SC_NightFairMixRet);
    RegistScriptPacket(Recv_SC_NightFairBuffRet);
    // Static, so the handler lives on after this function returns. It asks for the state again, as
    // the stored one belongs to the day before.
    static const EventHandler newDay([](const EventArgs&) { send_CS_NightFairMain(); });
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY, newDay);
    EnterMainCall::replace("NightFairDataPool.isOpenNight", [] { NightFairDataPool::get().isOpenNight(); });
    // Leaving the main scene stopped the close countdown; the entry starts it again while the fair is open.
    static const EventHandler enterMain([](const EventArgs&) {
        if (NightFairDataPool::get().isOpen()) {
            NightFairDataPool::get().startTimer();
        }
    });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
    // The bag gets the buff ids through this hook and calls it whenever it needs the current list.
    BagServices::get().nightFairBuffIds = [] { return NightFairDataPool::get().getBuffID(); };
    MainSceneExit::keepForReconnect("NightFairDataPool", [] { NightFairDataPool::get().reset(); });
}

}  // namespace

// The name repeats NightFairMsg::kModule; change both together.
HG_REGISTER_MODULE("app/ui/NightMarket/NightFairMsg", nightFairLoad);
