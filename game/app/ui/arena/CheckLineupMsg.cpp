#include "app/ui/arena/CheckLineupMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/PacketEnum.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/arena/ArenaEvents.h"
#include "app/ui/arena/ArenaWindowIds.h"
#include "app/ui/arena/CheckLineupDataPool.h"

#include "engine/base/Log.h"

namespace CheckLineupMsg {
namespace {

// The reply has no result code: every reply opens the viewer.
void RecvSC_LookPlayer(const pkt::SC_LookPlayer& msg) {
    CheckLineupDataPool::get().updateHeroList(msg);
    if (GameScene::current() != nullptr) {
        openWindow(eUI::UI_CheckLineupUI);
    } else {
        engine::log::error("SC_LookPlayer: no scene to open the lineup viewer in");
    }
    EventManager::sendEvent(EVT::CHECKLINEUP_UPDATELIST);
}

}  // namespace

void onModuleLoad() {
    ScriptPacketManager::RegistScriptPacket(RecvSC_LookPlayer);
    // Another player's lineup is kept across a reconnect, never for another account.
    MainSceneExit::keepForReconnect("CheckLineupDataPool", [] { CheckLineupDataPool::get().reset(); });
}

}  // namespace CheckLineupMsg

HG_REGISTER_MODULE("app/ui/arena/CheckLineupMsg", CheckLineupMsg::onModuleLoad);
