/*
 * Connects the heart-method messages to XinfaDataPool and to the hooks other systems read. On
 * load, onModuleLoad registers the reply handlers, fills the hooks and hands the pool's reset to
 * the main scene exit. The send functions pair each request with the reply type it awaits, and
 * that reply comes back through a registered handler. Handlers for replies with an errorcode check
 * it first, so a refusal leaves the pool unchanged and raises no event from here.
 */
#include "app/ui/xinfaSystem/XinfaMsg.h"
#include "app/global/CoreHooks.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/HeartMethodPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/xinfaSystem/XinfaDataPool.h"
#include "app/ui/xinfaSystem/XinfaEvents.h"

#include "engine/base/Log.h"

namespace XinfaMsg {
namespace {

// The level reply succeeds with 0; every other heart-method reply with 1.
constexpr std::uint8_t kLevelOk = 0;
constexpr std::uint8_t kOk = 1;
constexpr std::size_t kSlots = 3;

XinfaDataPool& pool() {
    return XinfaDataPool::get();
}

// The success code here is 0, so testing against kOk would drop good steps and record refused
// ones. msg.defineid is the hero's uuid, which the pool uses as the key of its level record.
void Recv_SC_HeartSystemUpRet(const pkt::SC_HeartSystemUpRet& msg) {
    if (msg.errorcode != kLevelOk) {
        engine::log::info("heart method step {} of {} refused (errorcode {})", msg.leveltype, msg.defineid,
                          msg.errorcode);
        return;
    }
    // The strengthen window reads the level it had before the record takes the new one.
    EventManager::sendEvent(evt::XINFA_LEVELBACK{msg.leveltype, msg.level, msg.typeid_});
    pool().setLvUpdate(msg.leveltype, msg.level, msg.defineid);
}

// The new rows travel only in the event; this handler does not write them to the pool.
void Recv_SC_HeartSystemClearRet(const pkt::SC_HeartSystemClearRet& msg) {
    if (msg.errorcode == kOk) {
        EventManager::sendEvent(evt::XINFA_XILIANBACK{msg.typeid_});
    }
}

void Recv_SC_HeartSystemChangeRet(const pkt::SC_HeartSystemChangeRet& msg) {
    if (msg.errorcode != kOk) {
        return;
    }
    // The cooldown is set before the notice goes out, so a listener that asks the pool about it
    // meets the new end time rather than the previous state.
    pool().setChangeTime(msg.attrendtime);
    EventManager::sendEvent(EVT::XINFA_CHANGEBACK);
}

// An accepted activation only opens the payment period: acttime becomes the deadline and the pool
// marks the privilege as awaiting payment. It becomes active through a later purchase confirmation
// or privilege list.
void Recv_SC_HeartSystemActivationRet(const pkt::SC_HeartSystemActivationRet& msg) {
    if (msg.errorcode == kOk) {
        pool().setTequanTime(static_cast<int>(msg.activeid), msg.acttime);
    }
}

void Recv_SC_ChargeOkHeartSys(const pkt::SC_ChargeOkHeartSys& msg) {
    if (msg.errorcode != kOk) {
        return;
    }
    // front() on an empty vector is undefined behaviour, so the check must stay ahead of
    // setBuySuccess. Only the first entry is applied.
    if (msg.buytype.empty()) {
        engine::log::error("heart method purchase confirmed without a privilege entry; ignored");
        return;
    }
    pool().setBuySuccess(msg.buytype.front());
}

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    // The parameter type of each handler selects its packet. The three lambdas pass the record on
    // whole, and events for the main and privilege replies are raised inside the pool.
    RegistScriptPacket([](const pkt::SC_HeartSystemMainRet& msg) { pool().setInfoData(msg); });
    RegistScriptPacket(Recv_SC_HeartSystemUpRet);
    RegistScriptPacket(Recv_SC_HeartSystemClearRet);
    RegistScriptPacket(Recv_SC_HeartSystemChangeRet);
    RegistScriptPacket([](const pkt::SC_HeartSystemActOpenRet& msg) { pool().setTequanData(msg); });
    RegistScriptPacket(Recv_SC_HeartSystemActivationRet);
    RegistScriptPacket(Recv_SC_ChargeOkHeartSys);
    RegistScriptPacket([](const pkt::SC_HeartSystemAllData& msg) { pool().setAllAttrData(msg); });
}

// The formation runtime reads the heart method through its hooks; levels are asked by hero.
void fillBagHooks() {
    BagServices::TeamStatePort& team = BagServices::teamState();
    // The list is built anew from the last all-data record on each call, so the caller owns its
    // copy and must ask again after a new record.
    team.heartMethodData = [] {
        std::vector<BagServices::HeartMethodEntry> entries;
        for (const pkt::oneHearSysdata& one : pool().getAllAttrData().alldata) {
            BagServices::HeartMethodEntry entry{.owner = one.defineid, .attributeIds = {}};
            entry.attributeIds.assign(one.onetypeid.begin(), one.onetypeid.end());
            entries.push_back(std::move(entry));
        }
        return entries;
    };
    // Both hooks give nothing for a hero without a recorded level step, so the caller needs a
    // fallback for that case.
    team.heartMethodLevel = [](const std::string& heroUuid) { return pool().levelOfHero(heroUuid); };
    team.heartMethodPosition = [](const std::string& heroUuid) { return pool().getXinfaULvPos(heroUuid); };
}

HG_REGISTER_MODULE("app/ui/xinfaSystem/XinfaMsg", onModuleLoad);

}  // namespace

void send_CS_HeartSystemMain(const std::string& heroUuid) {
    SendGamePacket(pkt::CS_HeartSystemMain{heroUuid}, awaits<pkt::SC_HeartSystemMainRet>);
}

void send_CS_HeartSystemUp(const std::string& heroUuid, std::uint8_t leveltype) {
    SendGamePacket(pkt::CS_HeartSystemUp{heroUuid, leveltype}, awaits<pkt::SC_HeartSystemUpRet>);
}

void send_CS_HeartSystemClear(const std::string& heroUuid, const std::vector<std::int16_t>& slots) {
    // The slots are positional, so a shorter list could not say which slot it leaves out.
    // xinfa::refinePlan fills the missing ones with -1 to keep the length at three.
    if (slots.size() != kSlots) {
        engine::log::error("heart method refine of {} needs {} slots, has {}; not sent", heroUuid, kSlots,
                           slots.size());
        return;
    }
    SendGamePacket(pkt::CS_HeartSystemClear{.typeid_ = slots, .defineid = heroUuid},
                   awaits<pkt::SC_HeartSystemClearRet>);
}

// The rows go out as given; the condition for asking is held by xinfa::switchAllowed.
void send_CS_HeartSystemChange(const std::string& heroUuid, const std::vector<pkt::HearSystype>& rows) {
    SendGamePacket(pkt::CS_HeartSystemChange{heroUuid, rows}, awaits<pkt::SC_HeartSystemChangeRet>);
}

void send_CS_HeartSystemActOpen() {
    SendGamePacket(pkt::CS_HeartSystemActOpen{}, awaits<pkt::SC_HeartSystemActOpenRet>);
}

void send_CS_HeartSystemActivation(std::uint32_t type) {
    SendGamePacket(pkt::CS_HeartSystemActivation{type}, awaits<pkt::SC_HeartSystemActivationRet>);
}

void onModuleLoad() {
    registHandlers();
    fillBagHooks();
    // The hook asks the pool at call time, so it can be installed before any privilege data has
    // arrived.
    CoreHooks::helper().heartMethodReadyAt = [](std::int64_t price) {
        return XinfaDataPool::get().isHaveReadyJihuo(price);
    };
    // Leaving the main scene keeps the pool for a reconnect; another account must not see it.
    MainSceneExit::keepForReconnect("XinfaDataPool", [] { XinfaDataPool::get().reset(); });
}

}  // namespace XinfaMsg
