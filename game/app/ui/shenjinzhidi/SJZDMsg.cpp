/*
 * Turns the choices made in the tower's windows into game packets and, at module load, fills the
 * mode hub's ports with lambdas that forward to SJZDData. Only a floor battle leaves a mark
 * locally: sendBattle sets it in SjzdState before sending, and the BATTLE_OVER handler registered
 * here takes it away. The other senders just build a packet and send it, naming no reply to wait
 * for.
 */
#include "app/ui/shenjinzhidi/SJZDMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/OldTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/shenjinzhidi/SJZDData.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/base/Log.h"

#include <cstdint>
#include <vector>

namespace SJZDMsg {
HG_REGISTER_MODULE(kModule, onModuleLoad);

void sendBattle(std::uint32_t stars) {
    // The parameter is unsigned, so a negative number cast by a caller arrives as a huge one and
    // is refused by the upper bound.
    if (stars < 1 || stars > 3) {
        engine::log::error("sjzdmsg: a floor battle at {} stars; only 1-3 exist, nothing sent", stars);
        return;
    }
    pkt::CS_SjzdBattle request;
    request.id = stars;
    SjzdState::get().floorBattle = true;
    // Dropped before the request goes out, so that a result left by an earlier battle cannot be
    // read as this one's.
    SjzdState::get().floorWin.reset();
    SendGamePacket(request, awaits<pkt::SC_SjzdBattleEnd>);
    BattleData::setBattleType(eFightType::FT_SJZD);
}

void sendReset() {
    SendGamePacket(pkt::CS_SjzdReset{});
}

void sendYiJianSanXing() {
    SendGamePacket(pkt::CS_SjzdYiJianSanXing{});
}

void sendGetEnc() {
    // The server knows the group; the land is not used by this tower.
    SendGamePacket(pkt::CS_SjzdGetEnc{0});
}

void sendChooseProp(std::uint32_t id) {
    SendGamePacket(pkt::CS_ChooseProp{id});
}

void sendBuySecret() {
    SendGamePacket(pkt::CS_SjzdBuySecret{});
}

void onModuleLoad() {
    wanfa::Ports& hub = wanfa::ports();
    hub.sjzdOpened = [](const pkt::SC_OpenSjzd& msg) { SJZDData::get().initSJZD(msg); };
    hub.jxtzFirstWin = [](std::uint32_t position) { SJZDData::get().setNextAtkPos(position); };
    hub.jxtzReward = [](std::int64_t position) {
        // A position without a row gives the hub an empty list, so it has no null to handle.
        const SjzdJxtzRow* row = SJZDData::get().getDataWithPos(position);
        return row != nullptr ? row->winget2 : std::vector<std::int64_t>{};
    };
    hub.jxtzChallenged = [] { SJZDData::get().addChallengCount(); };
    hub.jxtzBought = [](std::uint32_t bought) { SJZDData::get().setBuyCount(bought); };
    // Whatever battle ends, a floor battle of this tower is over with it.
    static const char kFloorBattle = 0;
    // The address of the static serves as the owner key. Removing by that key first keeps a second
    // load from leaving two handlers registered.
    EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, &kFloorBattle);
    EventManager::registEvent(EventHandler([](const evt::BATTLE_OVER&) {
                                  SjzdState::get().floorBattle = false;
                                  SjzdState::get().floorWin.reset();
                              }),
                              &kFloorBattle);
}

}  // namespace SJZDMsg
