/*
 * Sends the opening event's claim, buy and power requests and brings its four replies into
 * `SevenDayDataPool`. `JoinState` records which of the config and data messages has come, and
 * `applyData` is the one path by which a whole data message enters the pool, called by whichever
 * handler finds the other message already there. Claim and buy replies skip the join and go
 * straight to the pool. Loading the module registers the handlers and listeners, and the join
 * state is cleared together with the pool.
 */
#include "app/ui/sevenDay/SevenDayMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/PacketEnum.h"
#include "app/public/SevenDayPacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/PortSetRegistration.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/sevenDay/SevenDay.h"
#include "app/ui/sevenDay/SevenDayDataPool.h"

void sendSevenDayGetEvent(int day, int tabno, std::int64_t defineid, int wujiangno) {
    // The packet's fields are narrower than the arguments: day, tab and choice must fit 8 bits and
    // the id 32, or the casts drop the high bits.
    SendGamePacket(
        pkt::CS_Day7GetEnc{static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(tabno),
                           static_cast<std::uint32_t>(defineid), static_cast<std::uint8_t>(wujiangno)},
        awaits<pkt::SC_Day7GetEnc>);
}

void sendSevenDayBuyEvent(std::int64_t buyid, int buyselect, int buycount) {
    // `buycount` travels in 16 bits, so 65535 is the most one request can carry.
    SendGamePacket(pkt::CS_Day7BuyOne{static_cast<std::uint32_t>(buyid), static_cast<std::uint8_t>(buyselect),
                                      static_cast<std::uint16_t>(buycount)},
                   awaits<pkt::SC_Day7BuyOneRet>);
}

void sendSevenDayUpdateEvent() {
    SendGamePacket(pkt::CS_ZdlChange{});
}

namespace SevenDayMsg {
namespace {

// Its address serves as the listener's identity for both registrations; the value is not read.
const int kSevenDayListener = 0;

JoinState& joined() {
    static JoinState state;
    return state;
}

// `announce` is false for data held until the config came, which is applied without a notice per
// item. When true, each notice goes out inside the loop, so its listener may still see old values
// for later items and for the buy list. The red points and `dataApplied` come last, once the whole
// message is in the pool.
void applyData(const pkt::SC_Day7Data& data, bool announce) {
    SevenDayDataPool& pool = SevenDayDataPool::get();
    pool.setEndTime(data.endtime, data.encendtime, data.endtime2, data.encendtime2);
    pool.setActivityEnd(data.activityend);
    for (const pkt::Day7DataItem& item : data.datalist) {
        pool.updateDataInfo(item);
        if (announce) {
            EventManager::sendEvent(
                evt::SEVEN_UPDATEINFO{item.day, item.tabno, static_cast<std::int64_t>(item.defineid), false});
        }
    }
    pool.setBuyList(data.buylist);
    pool.showRedPoint();
    ports().dataApplied();
}

void onModuleLoad() {
    ScriptPacketManager::RegistScriptPacket(receiveSevenDayCfg);
    ScriptPacketManager::RegistScriptPacket(receiveSevenDayData);
    ScriptPacketManager::RegistScriptPacket(receiveSevenDayGetEnc);
    ScriptPacketManager::RegistScriptPacket(receiveSevenDayBuyRet);
    EventManager::registEvent(EVT::GOTO_LOGIN, EventHandler([](const EventArgs&) {
                                  SevenDayDataPool::get().resetInfo();
                                  resetJoin();
                              }),
                              &kSevenDayListener);
    EventManager::registEvent(EVT::ENTER_MAIN,
                              EventHandler([](const EventArgs&) { SevenDayDataPool::get().startTimer(); }),
                              &kSevenDayListener);
    EnterMainCall::replace("SevenDayDataPool.showRedPoint", [] { SevenDayDataPool::get().showRedPoint(); });
    // The lineup's power rising is news for the seven-day targets.
    BagServices::teamState().powerRose = [] { sendSevenDayUpdateEvent(); };
    // The pool and the join state go together, so that `configReceived` does not outlive the
    // config it stands for.
    MainSceneExit::keepForReconnect("SevenDayDataPool", [] {
        SevenDayDataPool::get().reset();
        resetJoin();
    });
}

}  // namespace

HG_FEATURE_PORT_SET(Ports, ports, "SevenDayPorts", "seven-day port", "filled");

const JoinState& joinState() {
    return joined();
}

void resetJoin() {
    joined() = JoinState();
}

void receiveSevenDayCfg(const pkt::SC_Day7Cfg& config) {
    SevenDayDataPool::get().initLocalInfo(config.day7list);
    JoinState& state = joined();
    state.configReceived = true;
    // `dataReceived` stays true after the held data is used, so `keptData` must be tested as well:
    // a second config with no new data in between applies nothing.
    if (state.dataReceived && state.keptData) {
        applyData(*state.keptData, false);
        state.keptData.reset();
    }
}

void receiveSevenDayData(const pkt::SC_Day7Data& data) {
    JoinState& state = joined();
    if (state.configReceived) {
        applyData(data, true);
    }
    // The copy is kept even when the data was just applied, so a further config message finds it
    // and applies it again, without notices.
    state.keptData = data;
    state.dataReceived = true;
}

void receiveSevenDayGetEnc(const pkt::SC_Day7GetEnc& reply) {
    SevenDayDataPool::get().updateDataInfo(reply.oneenc);
    // The pool is updated first, so listeners read the new state. The last field is true unless
    // `process` is -1; the notices from `applyData` always carry false there.
    EventManager::sendEvent(evt::SEVEN_UPDATEINFO{reply.oneenc.day, reply.oneenc.tabno,
                                                  static_cast<std::int64_t>(reply.oneenc.defineid),
                                                  reply.oneenc.process != -1});
}

void receiveSevenDayBuyRet(const pkt::SC_Day7BuyOneRet& reply) {
    SevenDayDataPool::get().receiveBuyEvent(reply);
}

}  // namespace SevenDayMsg

HG_REGISTER_POOL("SevenDayMsg", [] { SevenDayMsg::resetJoin(); });

HG_REGISTER_MODULE(SevenDayMsg::kModule, SevenDayMsg::onModuleLoad);
