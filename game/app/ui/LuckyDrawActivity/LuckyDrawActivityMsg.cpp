/*
 * Connects the lucky draw's packets to the rest of the game. Event lists go into the data pool,
 * draw replies are sent on as an event for whichever window listens, and notices become broadcast
 * chat lines. The load function registers all of this along with the item-change and reset hooks,
 * and runs through the module registration at the end.
 */
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/network/NetInit.h"
#include "app/public/LuckyDrawPacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityDataPool.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawEvents.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

// Names the reply type it awaits; the reply itself arrives through the handler registered in
// luckyDrawLoad().
void sendLuckyDraw(std::uint8_t count, std::uint32_t avtid) {
    SendGamePacket(pkt::CS_LuckyDraw{count, avtid}, awaits<pkt::SC_LuckyDrawRet>);
}

namespace LuckyDrawActivityMsg {

namespace {

// Qualities count from 1, so quality 1 takes entry 0. Zero, negative and too large values fall
// back to the first colour instead of reading outside the table.
std::string qualityColour(std::int64_t quality) {
    return quality >= 1 && quality <= static_cast<std::int64_t>(GlobaVar::COLOR_VALUE.size())
               ? std::string(GlobaVar::COLOR_VALUE[static_cast<std::size_t>(quality) - 1])
               : std::string(GlobaVar::COLOR_VALUE.front());
}

void Recv_SC_LuckyDrawDataList(const pkt::SC_LuckyDrawDataList& list) {
    engine::log::info("lucky draw: {} events", list.listicon.size());
    LuckyDrawActivityDataPool::get().setInfoData(list);
}

void Recv_SC_LuckyDrawNotify(const pkt::SC_LuckyDrawNotify& notice) {
    Recv_ChatRespone(EChatChannelType::Broadcast, broadcastText(notice), 1);
}

void luckyDrawLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(Recv_SC_LuckyDrawDataList);
    // The handler knows no window: it wraps the reply in an event, and the main window subscribes
    // to that while it is built.
    RegistScriptPacket([](const pkt::SC_LuckyDrawRet& reply) {
        EventManager::sendEvent(evt::LUCKYDRAWACTIVITY_SERVERRET{reply});
    });
    RegistScriptPacket(Recv_SC_LuckyDrawNotify);
    // Item changes reach the pool through this hook, so the bag code needs no knowledge of the
    // lucky draw.
    BagServices::featureRefresh().luckyDrawItemChange = [](std::int64_t defineid) {
        LuckyDrawActivityDataPool::get().OnItemChange(defineid);
    };
    MainSceneExit::keepForReconnect("LuckyDrawActivityDataPool",
                                    [] { LuckyDrawActivityDataPool::get().reset(); });
}

}  // namespace

// The arguments fill the text row by position: colour and name of the player, colour and name of
// the prize, then the number. Their order must match that row. The prize name is escaped too, so
// neither name can alter the markup.
std::string broadcastText(const pkt::SC_LuckyDrawNotify& notice) {
    const GlobalFun::ShowInfo prize = GlobalFun::getRewardUiInfo(notice.enctype, notice.id);
    return GlobalFun::getConsStr(kTextBroadcast, qualityColour(notice.color),
                                 SafeMarkup::escape(notice.playername), qualityColour(prize.color),
                                 SafeMarkup::escape(prize.name), static_cast<std::int64_t>(notice.num));
}

}  // namespace LuckyDrawActivityMsg

HG_REGISTER_MODULE("app/ui/LuckyDrawActivity/LuckyDrawActivityMsg", LuckyDrawActivityMsg::luckyDrawLoad);
