/*
 * Sends the privilege and sweep requests and turns their replies into pool updates, events, tips
 * and payments. A purchase goes from request to remembered choice to confirmation, which hands a
 * recharge offer to the shop; the next privilege list settles the choice. A sweep sends the pool's
 * queue, and its reply takes finished checkpoints out before listeners hear of it. Both flows
 * share the one pool, so handlers change it first and send events afterwards. The module hook must
 * run before replies can be handled.
 */
#include "app/ui/tequan/TeQuanMsg.h"
#include "app/global/CoreHooks.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/PrivilegePacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/tequan/TeQuanEvents.h"
#include "engine/base/Log.h"

#include <charconv>
#include <string>

namespace TeQuanMsg {
namespace {

TeQuanActiveDataPool& pool() {
    return TeQuanActiveDataPool::get();
}

void RecvSC_TeQuanActiveData(const pkt::SC_TeQuanActiveData& msg) {
    // Taking the choice also frees the player to choose again, whether or not the list shows it
    // bought. Without a pending choice, as on a plain refresh, no success tip appears.
    if (const std::optional<std::uint32_t> chosen = pool().takeChosen()) {
        for (const pkt::TeQuanActiveItem& item : msg.buylist) {
            if (item.id == *chosen && item.state == tequanState::SelAndBuy) {
                GlobalFun::showErroTips("激活成功！");
                break;
            }
        }
    }
    // Stored before the event, so that listeners reading the pool see the new list.
    pool().setInfoData(msg);
    EventManager::sendEvent(EVT::TEQUAN_ACTIVE_MAIN);
}

// Only an accepted reply for the choice the player made starts a payment.
void RecvSC_TeQuanActiveOperateRet(const pkt::SC_TeQuanActiveOperateRet& msg) {
    if (msg.errorcode != 0) {
        engine::log::info("privilege {} refused by the server (errorcode {}); no payment", msg.activeid,
                          msg.errorcode);
        // Nothing awaits payment now: the player may choose again.
        pool().takeChosen();
        return;
    }
    const std::optional<std::uint32_t>& chosen = pool().chosen();
    // A mismatched confirmation leaves the pending choice in place: with 4001 waiting, a reply for
    // 5001 pays nothing and 4001 keeps waiting.
    if (!chosen || *chosen != msg.activeid) {
        engine::log::error("privilege {} confirmed, but the choice awaiting it is {}; no payment",
                           msg.activeid, chosen ? std::to_string(*chosen) : std::string("none"));
        return;
    }
    const std::optional<std::int64_t> offer = rechargeOfferOf(msg.activeid);
    const CommonServices::ShopPort& shop = CommonServices::shop();
    if (!offer || !shop.hasChargeGoods(*offer)) {
        engine::log::error("privilege {} has no recharge goods to pay with; no payment", msg.activeid);
        // No payment started, so none is awaited: the player may choose again.
        pool().takeChosen();
        return;
    }
    // The choice stays remembered after this call, which blocks a second purchase until the next
    // privilege list takes it.
    shop.payChargeGoods(*offer);
}

// The checkpoint a sweep result names, from its first parameter.
std::optional<std::uint32_t> checkpointOf(const pkt::S2C_CleanUp& step) {
    if (step.Param.empty()) {
        return std::nullopt;
    }
    const std::string& text = step.Param.front();
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a decimal number that fits 32 bits: "1203" gives 1203, while "1203x",
    // "-1" and an empty text give none.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return id;
}

// One request sweeps the whole queue as far as the server can: every reply but a lone demon fight ends the
// run.
void RecvSC_TeQuanCleanOut(const pkt::SC_TeQuanCleanOut& msg) {
    // Set by the first readable checkpoint step and decides which event goes out. A reply with one
    // demon fight and one checkpoint therefore counts as a checkpoint result, and its event
    // carries both steps.
    bool removed = false;
    for (const pkt::S2C_CleanUp& step : msg.list) {
        if (step.CleanUpType == CleanUpType::MonsterUprising) {
            continue;
        }
        const std::optional<std::uint32_t> checkpoint = checkpointOf(step);
        if (!checkpoint) {
            engine::log::error("privileged sweep step without a checkpoint id; skipped");
            continue;
        }
        pool().removeOneClean(*checkpoint);
        removed = true;
    }
    if (removed) {
        pool().endRun();
        EventManager::sendEvent(evt::TEQUAN_CLEAN_RESULT{msg.list});
        return;
    }
    // Reached only when no checkpoint was removed. A lone demon fight leaves the run open, so
    // endRun is not called here; an empty list, two demon fights or only unreadable steps fall
    // through and end it.
    if (msg.list.size() == 1 && msg.list.front().CleanUpType == CleanUpType::MonsterUprising) {
        EventManager::sendEvent(evt::TEQUAN_RUQING_BACK{msg.list.front()});
        return;
    }
    pool().endRun();
    EventManager::sendEvent(evt::TEQUAN_CLEAN_OVER{msg.list});
}

void RecvSC_TeQuanSavePlan(const pkt::SC_TeQuanSavePlan& msg) {
    if (msg.errorcode != 0) {
        return;
    }
    // The save reply is not used as plan data; the plans are asked for again, and the pool changes
    // when that answer arrives.
    sendTequanPlanData();
    GlobalFun::showErroTips("方案保存成功!");
}

// Each handler's parameter type tells which packet it receives, so no packet id is passed.
void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvSC_TeQuanActiveData);
    RegistScriptPacket(RecvSC_TeQuanActiveOperateRet);
    RegistScriptPacket(RecvSC_TeQuanCleanOut);
    RegistScriptPacket([](const pkt::SC_TeQuanPlan& msg) {
        pool().savePlan(msg);
        EventManager::sendEvent(EVT::TEQUAN_UPDATEPLAN_BACK);
    });
    RegistScriptPacket(RecvSC_TeQuanSavePlan);
}

HG_REGISTER_MODULE("app/ui/tequan/TeQuanMsg", onModuleLoad);

}  // namespace

void sendTequanActiveData() {
    SendGamePacket(pkt::CS_TeQuanActiveData{}, awaits<pkt::SC_TeQuanActiveData>);
}

bool sendTeQuanActiveOperate(std::uint32_t activeid) {
    if (const std::optional<std::uint32_t>& waiting = pool().chosen()) {
        engine::log::info("privilege {} not chosen: {} still awaits its payment", activeid, *waiting);
        return false;
    }
    SendGamePacket(pkt::CS_TeQuanActiveOperate{activeid}, awaits<pkt::SC_TeQuanActiveOperateRet>);
    // Remembered only once a request has gone out, because the confirmation handler pays for
    // nothing but this id.
    pool().remember(activeid);
    return true;
}

// Ids outside the switch give none, and the confirmation handler then drops the choice without
// paying. A newly sold privilege needs its case here.
std::optional<std::int64_t> rechargeOfferOf(std::uint32_t activeid) {
    switch (activeid) {
        case 4001:
            return 17;
        case 4002:
            return 18;
        case 5001:
            return 19;
        case 6001:
            return 20;
        default:
            return std::nullopt;
    }
}

bool sendTeQuanCleanOut(std::uint32_t dupType, std::uint32_t times, const TeQuanFlags& flags) {
    if (pool().getTeqanCleanAll().empty()) {
        return false;
    }
    // The queue is sent but not emptied; checkpoints leave it as the reply names them.
    SendGamePacket(pkt::CS_TeQuanCleanOut{.dupType = dupType,
                                          .checkpointId = pool().getTeqanCleanAll(),
                                          .times = times,
                                          .autoAddTili = flags.autoAddTili,
                                          .autoSell = flags.autoSell,
                                          .autoKill = flags.autoKill,
                                          .autoBuyTime = flags.autoBuyTime},
                   awaits<pkt::SC_TeQuanCleanOut>);
    return true;
}

void sendTequanPlanData() {
    SendGamePacket(pkt::CS_TeQuanPlan{}, awaits<pkt::SC_TeQuanPlan>);
}

void sendSaveTeQuanPlan(std::uint32_t dupType, const std::vector<std::uint32_t>& checkpointIds,
                        const TeQuanFlags& flags) {
    SendGamePacket(pkt::CS_TeQuanSavePlan{.dupType = dupType,
                                          .checkpointIdList = checkpointIds,
                                          .autoAddTili = flags.autoAddTili,
                                          .autoSell = flags.autoSell,
                                          .autoKill = flags.autoKill,
                                          .autoBuyTime = flags.autoBuyTime},
                   awaits<pkt::SC_TeQuanSavePlan>);
}

void onModuleLoad() {
    registHandlers();
    // These hooks let other modules reach the privilege pool without including it. They look the
    // pool up at each call and capture nothing.
    CoreHooks::helper().privilegeReadyAt = [](std::int64_t price) {
        return TeQuanActiveDataPool::get().isHaveReadyJihuo(price);
    };
    FeatureServices::get().privilegeSweepBonus = [] {
        return TeQuanActiveDataPool::get().getDupTeQuanCleanFlay().second;
    };
    FeatureServices::get().askPrivilegeSweepPlans = [] { sendTequanPlanData(); };
    // The reply a run awaited went with the main scene: the run is over, the privileges stay.
    MainSceneExit::join(MainSceneExit::Step::ChapterPool, "TeQuanActiveDataPool",
                        [] { TeQuanActiveDataPool::get().removeAllClean(); });
    MainSceneExit::keepForReconnect("TeQuanActiveDataPool", [] { TeQuanActiveDataPool::get().reset(); });
}

}  // namespace TeQuanMsg
