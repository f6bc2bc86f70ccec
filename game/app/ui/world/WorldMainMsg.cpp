/*
 * Sends the two match cheering requests and routes their answers. Each handler stores the reply in
 * WorldData before it sends an event, because the windows redraw from that data. Loading the
 * module prepares the data, registers the handlers and ties the top button to entering the main
 * scene.
 */
#include "app/ui/world/WorldMainMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/WorldCheerPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/helper/TopButtonEvents.h"
#include "app/ui/world/WorldData.h"
#include "app/ui/world/WorldEvents.h"

#include "engine/base/Log.h"

void SendCS_WorldMain() {
    SendGamePacket(pkt::CS_WorldMain{}, awaits<pkt::SC_WorldMain>);
}

void SendCS_Buyteam(std::uint32_t matchId, std::uint32_t teamNumber) {
    SendGamePacket(pkt::CS_Buyteam{matchId, teamNumber}, awaits<pkt::SC_BuyteamInfo>);
}

namespace {

void RecvSC_WorldMain(const pkt::SC_WorldMain& reply) {
    engine::log::info("match cheering: {} backed matches at {}", reply.teamlist.size(), reply.nowtime);
    WorldData::get().serverZuweiList(reply);
    EventManager::sendEvent(EVT::SHOW_WORLDMAIN_UI);
}

void RecvSC_BuyteamInfo(const pkt::SC_BuyteamInfo& reply) {
    WorldData::get().saveZhuweiTeam(reply);
    // Index 1 refills the full match list, the tab whose cheer buttons open the pop. The new team
    // must already be saved, since the redrawn rows look it up to swap the button for the stamp.
    EventManager::sendEvent(evt::ZHUWEI_WORLDMAIN{1});
    EventManager::sendEvent(evt::ZHUWEI_WORLDMAIN_Pop{reply});
}

void worldLoad() {
    WorldData::get().init();
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvSC_WorldMain);
    RegistScriptPacket(RecvSC_BuyteamInfo);
    // Nothing else shows top button 31: it stands while the table has a match that has not ended.
    static const EventHandler enterMain([](const EventArgs&) {
        // The state is worked out anew at each entry, so a button shown earlier goes once the last
        // match has ended.
        EventManager::sendEvent(
            evt::UPDATE_MAIN_TOPBTN{WorldData::kTopButton, WorldData::get().anyMatchAhead()});
    });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
    MainSceneExit::keepForReconnect("WorldData", [] { WorldData::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/world/WorldMainMsg", worldLoad);
