/*
 * Takes the server's battle reply, fills BattleDataPool from it and opens whatever plays the
 * fight: the arena service or the pre-battle window. onModuleLoad, handed to ModuleRegistry,
 * subscribes that handler and adds two clearing steps to the main scene's exit. reqOneBattle sends
 * a request that awaits the same packet type.
 */
#include "app/ui/battle/data/BattleMsg.h"

#include "app/ModuleRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/BattleReplayPacket.h"
#include "app/public/PacketEnum.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/battle/skill/BattleHelper.h"
#include "app/ui/onlineCheck/OnlineCheck.h"
#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Native.h"

#include <sstream>

namespace BattleMsg {

bool writeBattleDump(const pkt::SC_BattleReply& reply) {
    std::ostringstream text;
    // The text is a Lua chunk that ends by returning its table, so the fields are written one tab
    // deep.
    text << "local oldhrpg = \n{\n";
    writeTable(text, reply, 1);
    text << "}\nreturn oldhrpg\n";
    engine::FileUtils& files = engine::FileUtils::get();
    const std::string path = files.writablePath() + kDumpFile;
    if (!files.writeStringToFile(text.str(), path)) {
        engine::log::error("battle dump: cannot write {}", path);
        return false;
    }
    return true;
}

void RecvSC_BattleReply(const pkt::SC_BattleReply& reply) {
    engine::log::info("收到战报数据");
    if (Config::get().DEBUG_BATTLE_DUMP && engine::Native::get().isDesktop()) {
        writeBattleDump(reply);
    }
    BattleDataPool& battle = BattleDataPool::get();
    // Must come first: the battle type tested next is read from the pool, so it has to be this
    // reply's.
    battle.initForomServerData(reply);
    if (battle.getBattleType() == eFightType::FT_GENERICARENA_BATTLE) {
        BattleServices::get().genericArenaFightReceived();
    } else if (GameScene::current() != nullptr) {
        openWindow(eUI::UI_BATTLE_BEFORE_ANIM);
    } else {
        engine::log::error("battle reply without a scene to play it");
    }
    // Runs after all three branches, and the arena branch has not tested for a scene, hence the
    // null check here.
    if (GameScene* scene = GameScene::current(); scene != nullptr && scene->getUI(eUI::UI_ONLINE_CHECK)) {
        scene->closeUI(eUI::UI_ONLINE_CHECK);
    }
    onlineCheck::startTimerOnLine();
}

void onModuleLoad() {
    ScriptPacketManager::RegistScriptPacket(RecvSC_BattleReply);
    MainSceneExit::join(MainSceneExit::Step::BattlePool, "BattleDataPool",
                        [] { BattleDataPool::get().clear(); });
    MainSceneExit::join(MainSceneExit::Step::BattlePool, "BattleHelper",
                        [] { BattleHelper::clearAllCach(); });
}

namespace {
// Initialising this constant performs the registration during static initialisation; its value is
// not read here.
[[maybe_unused]] const bool kRegistered = ModuleRegistry::registerModule(kModule, onModuleLoad);
}  // namespace

}  // namespace BattleMsg

void reqOneBattle() {
    SendGamePacket(pkt::CS_BattleReplay{}, awaits<pkt::SC_BattleReply>);
}
