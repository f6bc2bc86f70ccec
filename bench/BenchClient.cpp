/*
 * Puts a client on its main scene for one benchmark and takes it down again, over an in-memory
 * connection and a temporary folder. The state lives in process-wide singletons, so the
 * constructor and the destructor both go through resetAll, and a second client built while one is
 * alive would reset the first. The constructor sets paths, storage, clock and transport before it
 * loads modules and enters the scene. The destructor resets first, then drops the peer, restores
 * clock and log level, and deletes the folder.
 */
#include "BenchClient.h"

#include "engine/base/SourceRoot.h"

#include "app/AppEntry.h"
#include "app/Game.h"
#include "app/ModuleRegistry.h"
#include "app/PushManager.h"
#include "app/ResLoadMgr.h"
#include "app/global/AsynMsgCall.h"
#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/network/NetInit.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneServices.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/MainModule/RedPoint.h"
#include "app/ui/MsgBoxMgr/WindowLayer.h"
#include "app/ui/extends/NodeExtras.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "config/Config.h"
#include "engine/armature/ArmatureData.h"
#include "engine/base/Clock.h"
#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/net/NetManager.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Native.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/TouchInput.h"
#include "launcher/Boot.h"
#include "launcher/Launcher.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace benchclient {

void resetAll() {
    engine::HttpClient::get().cancelAll();
    engine::Director::get().reset();
    engine::setCrashHandler(nullptr);
    EventManager::reset();
    TimerMgr::reset();
    AsynMsgCall::clear();
    CoreHooks::reset();
    SceneServices::reset();
    BagServices::reset();
    MainSceneExit::reset();
    RedPoint::unAllRegistRegPont();
    PendingWindowCall::get().clear();
    Config::reset();
    engine::Native::get().reset();
    NetInit::reset();
    engine::net::NetManager::GetShareNetManager().reset();
    ModuleRegistry::clear();
    ResLoadMgr::reset();
    Launcher::reset();
    Boot::reset();
    SdkMgr::reset();
    PushManager::reset();
    AppEntry::reset();
    Game::get().reset();
    gamedata::GameDataLoader::get().reset();
    PoolRegistry::resetAll();
    StateReset::resetAll();
    UiTable::clearAddedRows();
    engine::ui::resetUiState();
    engine::ArmatureDataManager::get().reset();
    engine::Audio::get().reset();
    NodeExtrasStore::clear();
    GlobalFun::resetSoundList();
    GlobalFun::GOTO_CLOSEUILIST().clear();
    // The store is closed before its path changes and before the destructor deletes the folder
    // that holds its file.
    engine::UserDefault::get().close();
    engine::UserDefault::get().setFilePath("");
    engine::FileUtils::get().reset();
}

// The log level is read in the initializer list, before the body lowers it, so that the destructor
// can put back what the caller had.
MainSceneClient::MainSceneClient(const std::string& tag, const std::vector<std::string>& modules)
    : logLevel_(engine::log::debugLevel()) {
    // This has to come first: a reset after the lines below would undo the paths, the transport
    // and the loaded modules.
    resetAll();
    // mkdtemp replaces the six X in place, so afterwards `pattern` is the real folder path; the
    // tag "battle" gives hg_battle_bench_ and six characters.
    std::string pattern = (std::filesystem::temp_directory_path() / ("hg_" + tag + "_bench_XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    folder_ = pattern;
    auto& files = engine::FileUtils::get();
    files.setResourceRoot(HG_SOURCE_ROOT);
    files.setWritablePath(pattern);
    Boot::AddSearchPath();
    gamedata::GameDataLoader::get().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data/");
    engine::UserDefault::get().setFilePath(pattern + "/UserDefault.sqlite");
    engine::Clock::setFixed(1'700'000'000);
    // One end of the pair goes to the NetManager; the other stays in peer_ until the destructor
    // has reset the client.
    auto [transport, peer] = engine::net::MemoryTransport::createPair();
    peer_ = peer;
    engine::net::NetManager::GetShareNetManager().setTransport(std::move(transport));
    NetInit::onModuleLoad();
    WindowLayer::loadModules();
    for (const std::string& module : modules) {
        ModuleRegistry::require(module);
    }
    GameScene::create<MainScene>()->enter();
    PlayerData::reload();
    // Errors only, as a shipped build logs: the console is not what is measured.
    engine::log::setDebugLevel(0);
}

MainSceneClient::~MainSceneClient() {
    resetAll();
    peer_.reset();
    engine::Clock::useSystemClock();
    engine::log::setDebugLevel(logLevel_);
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing, which in a destructor
    // would end the program.
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace benchclient
