/*
 * Runs the whole game client inside a test process, over an in-memory transport, a virtual clock
 * and a writable folder of its own. The constructor empties the process-wide state, fixes time and
 * random seed, then starts the app; the destructor empties that state again. Between the two, a
 * test drives frames through the Director, reaches widgets through the current scene and reads
 * what the client sent from the peer. Since the state is shared by the process, making a second
 * client resets the first, so one may live at a time.
 */
#include "support/TestClient.h"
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
#include "app/module.h"
#include "app/public/GuidePacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuideTable.h"
#include "app/scene/HookReport.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneServices.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/MainModule/RedPoint.h"
#include "app/ui/MsgBoxMgr/WindowLayer.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/extends/NodeExtras.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "config/Config.h"
#include "engine/armature/ArmatureData.h"
#include "engine/base/Clock.h"
#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/StateReset.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Native.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"
#include "launcher/Boot.h"
#include "launcher/Launcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <unistd.h>

namespace {

// Together with the process id this gives every client its own folder, also when test processes
// run side by side.
int nextClientNumber() {
    static int number = 0;
    return ++number;
}

engine::net::NetManager& net() {
    return engine::net::NetManager::GetShareNetManager();
}

// A test client fetches nothing from a devserver someone runs on this machine (the README's run command):
// that server's list would send the client down its login road and close the test's game connection. Every
// address of the local devserver points at a port nobody serves; a test that needs a server sets its own.
void keepOffLocalServers(Config& config) {
    const auto closed = [](std::string& address) {
        for (const std::string_view host : {"127.0.0.1:18080", "localhost:18080", "127.0.0.1:18081"}) {
            // Only the host and port are replaced, so the path behind them stays. The replacement
            // is not one of the hosts, so the search can go on from the same position.
            for (std::size_t at = address.find(host); at != std::string::npos; at = address.find(host, at)) {
                address.replace(at, host.size(), "127.0.0.1:1");
            }
        }
    };
    DeploymentSettings& deployment = config.deployment;
    for (std::vector<std::string>* list : {&config.UPDATEURL, &config.SERVERLISTADDR,
                                           &deployment.baseAddresses, &deployment.testUpdateAddresses}) {
        std::for_each(list->begin(), list->end(), closed);
    }
    for (std::string* address :
         {&config.GONGGAOURL, &deployment.testServerListAddress, &deployment.fallbackHost,
          &deployment.statisticsEndpoint, &deployment.adAttributionEndpoint}) {
        closed(*address);
    }
}

}  // namespace

// Runs before every start and once more at the end. State that outlives a client must be emptied
// here or by a holder registered with PoolRegistry or StateReset; otherwise it carries over into
// the next test.
void TestClient::resetAll() {
    engine::HttpClient::get().cancelAll();
    // The core start puts the server's zone on the engine clock; the next client starts on the device's.
    engine::Clock::resetUtcOffset();
    engine::Director::get().reset();
    engine::setCrashHandler(nullptr);
    EventManager::reset();
    TimerMgr::reset();
    AsynMsgCall::clear();
    CoreHooks::reset();
    SceneServices::reset();
    BagServices::reset();
    CommonServices::reset();
    MainSceneExit::reset();
    // Emptied by the main scene's exit, which a client that goes away does not run.
    RedPoint::unAllRegistRegPont();
    PendingWindowCall::get().clear();
    Config::reset();
    engine::Native::get().reset();
    NetInit::reset();
    net().reset();
    ModuleRegistry::clear();
    ResLoadMgr::reset();
    Launcher::reset();
    Boot::reset();
    SdkMgr::reset();
    PushManager::reset();
    AppEntry::reset();
    Game::get().reset();
    gamedata::GameDataLoader::get().reset();
    // Every data pool and every other holder of run state that registered itself, so a new one needs no
    // line here.
    PoolRegistry::resetAll();
    StateReset::resetAll();
    UiTable::clearAddedRows();
    engine::ui::resetUiState();
    engine::ArmatureDataManager::get().reset();
    engine::Audio::get().reset();
    NodeExtrasStore::clear();
    GlobalFun::resetSoundList();
    GlobalFun::GOTO_CLOSEUILIST().clear();
    // The store is closed before its path is cleared. The destructor deletes the folder with the
    // store's file only after this has run.
    engine::UserDefault::get().close();
    engine::UserDefault::get().setFilePath("");
    engine::FileUtils::get().reset();
}

TestClient::TestClient(Phase phase) {
    root_ = std::filesystem::temp_directory_path() /
            ("hg_client_" + std::to_string(::getpid()) + "_" + std::to_string(nextClientNumber()));
    // Process ids come round again, so a folder of this name may be left from an earlier run that
    // did not clean up.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "data");
    resetAll();
    // Time and seed are set here and not in start, so a restart goes on from the time and random
    // sequence reached so far.
    engine::Clock::setFixed(1'700'000'000);
    engine::Random::seed(20240101);
    start(phase);
}

// The folder stays, so saved user defaults and resources written by the test are there for the
// restarted client, as on a real device. The connection is new, and frames gathered from the old
// one are dropped.
void TestClient::restart(Phase phase) {
    // The virtual clock goes on: a restarted device does not go back in time.
    resetAll();
    sent_.clear();
    start(phase);
}

void TestClient::start(Phase phase) {
    // resetAll has put the config back, so the addresses are closed off again at every start,
    // before the app is installed and can use them.
    keepOffLocalServers(Config::get());

    auto& files = engine::FileUtils::get();
    files.setResourceRoot(HG_SOURCE_ROOT);
    files.setWritablePath((root_ / "data").string());
    Boot::AddSearchPath();
    // Points the loader at the repo's own tables. A DataFolder must therefore be made after the
    // client, and made again after a restart, or its tables are not the ones read.
    gamedata::GameDataLoader::get().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data/");
    engine::UserDefault::get().setFilePath((root_ / "data" / "UserDefault.sqlite").string());

    // The client's end goes to the net manager and the peer stays here as the server's end. Each
    // start makes a new pair, so a peer taken before a restart is no longer the one in use.
    auto [transport, peer] = engine::net::MemoryTransport::createPair();
    peer_ = peer;
    net().setTransport(std::move(transport));
    NetInit::onModuleLoad();

    // The game's own start: the core and its hooks, the app's listeners and the login phase, then the module
    // list the game loads behind the login screen, all at once.
    AppEntry::install();
    // The other phase stops here, with the app installed but its module list not loaded.
    if (phase == Phase::Loaded) {
        ResLoadMgr::loadAll();
        // The started game has every port filled; one left at its default is a wire-up that was forgotten.
        const std::vector<std::string> neutral = HookReport::neutralHooks();
        EXPECT_TRUE(neutral.empty()) << "hooks nobody installed: " << ::testing::PrintToString(neutral);
    }
}

TestClient::~TestClient() {
    resetAll();
    engine::Clock::useSystemClock();
    std::error_code ignored;
    // The error_code form reports a failed removal instead of throwing, which would end the
    // process from a destructor.
    std::filesystem::remove_all(root_, ignored);
}

// The local pointer ends with this call, so the returned reference lasts only while something else
// holds the entered scene.
LoginScene& TestClient::enterLoginScene() {
    auto scene = GameScene::create<LoginScene>();
    scene->enter();
    return *scene;
}

MainScene& TestClient::enterMainScene() {
    auto scene = GameScene::create<MainScene>();
    scene->enter();
    return *scene;
}

// A reference cannot be empty, so a missing scene is recorded as a failure and then thrown. The
// lookups below answer null, UIS_Unload or an empty list instead, and record nothing.
GameScene& TestClient::scene() {
    GameScene* current = GameScene::current();
    if (current == nullptr) {
        ADD_FAILURE() << "no scene is current";
        throw std::runtime_error("TestClient: no current scene");
    }
    return *current;
}

std::shared_ptr<GameUI> TestClient::window(WindowId id) {
    GameScene* current = GameScene::current();
    return current != nullptr ? current->getUI(id) : nullptr;
}

eUIStatus TestClient::status(WindowId id) {
    GameScene* current = GameScene::current();
    return current != nullptr ? current->getUiData(id).status : eUIStatus::UIS_Unload;
}

std::vector<WindowId> TestClient::order() {
    GameScene* current = GameScene::current();
    return current != nullptr ? current->getUIOrder() : std::vector<WindowId>{};
}

engine::Node* TestClient::find(std::string_view path) {
    GameScene* current = GameScene::current();
    if (current == nullptr) {
        return nullptr;
    }
    // Shown windows first: a window kept hidden for the whole scene (the chat) must not hide a shown
    // window's widget of the same name.
    for (const bool shown : {true, false}) {
        for (const UIDataPtr& entry : current->getOrderlyUiDatas()) {
            // The first pass takes windows with status UIS_Loaded, the second those in another
            // state; unloaded ones are skipped in both.
            if (entry->ui->status == eUIStatus::UIS_Unload ||
                (entry->ui->status == eUIStatus::UIS_Loaded) != shown) {
                continue;
            }
            if (engine::Node* found = engine::ui::findByName(entry->ui->frameNode.get(), path)) {
                return found;
            }
        }
    }
    // Last, the whole scene is searched, for nodes that no window's frame holds.
    return engine::ui::findByName(current, path);
}

// A missing widget fails the test. A widget that is found but does not take the tap only gives
// false, which the caller has to check.
bool TestClient::tap(std::string_view path) {
    engine::Node* node = find(path);
    if (node == nullptr) {
        ADD_FAILURE() << "no widget " << path << " to tap";
        return false;
    }
    return engine::ui::tap(*node);
}

bool TestClient::tapAt(engine::Vec2 point) {
    return engine::ui::tapAt(point);
}

// Tries the widget types that carry text in turn. A missing widget and one without text both give
// an empty string, since a cast of null is null; use find to tell them apart.
std::string TestClient::text(std::string_view path) {
    engine::Node* node = find(path);
    if (const auto* label = dynamic_cast<engine::ui::Text*>(node)) {
        return label->getString();
    }
    if (const auto* font = dynamic_cast<engine::ui::TextBMFont*>(node)) {
        return font->getString();
    }
    if (const auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(node)) {
        return atlas->getString();
    }
    if (const auto* button = dynamic_cast<engine::ui::Button*>(node)) {
        return button->getTitleText();
    }
    if (const auto* box = dynamic_cast<engine::ui::EditBox*>(node)) {
        return box->getText();
    }
    // Elements are joined with nothing between them: "Lv" and "5" read as "Lv5".
    if (const auto* rich = dynamic_cast<engine::ui::RichText*>(node)) {
        std::string joined;
        for (const engine::ui::RichElement& element : rich->getElements()) {
            joined += element.text;
        }
        return joined;
    }
    return {};
}

bool TestClient::type(std::string_view path, std::string_view text) {
    auto* box = dynamic_cast<engine::ui::EditBox*>(find(path));
    if (box == nullptr) {
        ADD_FAILURE() << "no edit box " << path;
        return false;
    }
    return engine::ui::typeText(*box, text);
}

void TestClient::runFor(double seconds) {
    engine::Director::get().runFor(seconds);
}

bool TestClient::runUntil(const std::function<bool()>& done, double timeoutSeconds) {
    return engine::Director::get().runUntil(done, timeoutSeconds);
}

void TestClient::step(double seconds) {
    engine::Director::get().mainLoop(seconds);
}

// Fills in the login result that a server list would lead to, then connects. The address reaches
// no real host, because the transport set in start stays inside the process.
void TestClient::connectGameServer() {
    LoginMgr& login = LoginMgr::get();
    login.gameserverip = "game.test";
    login.gameserverport = 7002;
    login.isLoginServer = true;
    ConnectGameServer();
    // The state is checked after a poll, which lets the net manager work through the opening of
    // the connection.
    net().poll();
    if (GetServerSatate() != NetStateOpen) {
        ADD_FAILURE() << "the game connection did not open";
    }
}

void TestClient::finishGuides() {
    pkt::SC_InitGuideData progress;
    for (const gamedata::GuideRow* row : gamedata::loader().table<gamedata::GuideRow>().sequence()) {
        for (const gamedata::GuideStep& step : row->progress) {
            const gamedata::GuideBit bit = gamedata::guideProgressBit(step.pos);
            // Words count from one, list places from zero: word 2 with bit 3 sets the value 8 in
            // list[1]. The list grows with zeros up to the highest word met, and steps that share
            // a word add their bits.
            const auto word = static_cast<std::size_t>(bit.word - 1);
            if (progress.list.size() <= word) {
                progress.list.resize(word + 1, 0);
            }
            progress.list[word] |= std::uint32_t{1} << bit.bit;
        }
    }
    push(PktType::SC_InitGuideData, progress);
}

// The first call enters the main scene and notes its windows; later calls on that scene close
// whatever was opened beyond them. A lost game connection is opened again first.
void TestClient::returnToMainScene() {
    if (GetServerSatate() != NetStateOpen) {
        connectGameServer();
    }
    GameScene* current = GameScene::current();
    if (current == nullptr || !current->isMainScene) {
        enterMainScene();
        step();
        // Noted after one frame, so windows that the scene opens during that frame count as its
        // own and are left open later.
        mainWindows_ = order();
        return;
    }
    // Windows opened since go, so that the next input meets the main scene as it started.
    for (const WindowId id : order()) {
        // order() returned a copy, so closing a window does not disturb this loop.
        if (std::find(mainWindows_.begin(), mainWindows_.end(), id) == mainWindows_.end()) {
            close(id);
        }
    }
}

void TestClient::dropSentAndLog() {
    // Frames still waiting at the peer go as well; otherwise the next sentIds or sentCount would
    // gather them.
    peer_->takeSentFrames();
    sent_.clear();
    log_.clear();
}

// The second number of statm is the resident size in pages: 51200 pages of 4096 bytes give 200.
// Part megabytes are cut off, and where the file cannot be read the result is 0.
std::size_t TestClient::residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void TestClient::writeResource(const std::string& relativePath, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(Boot::updateRoot()) / "res" / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    // Set again once the file and its folders exist, so that the lookup takes account of them.
    Boot::AddSearchPath();
}

// Moves the peer's new frames behind those already gathered. The readers below call it first, so
// their answers cover everything since the last drop or restart.
void TestClient::collectSent() {
    for (engine::net::Frame& frame : peer_->takeSentFrames()) {
        sent_.push_back(std::move(frame));
    }
}

// Ids come in sending order, and a request sent twice appears twice.
std::vector<std::uint16_t> TestClient::sentIds() {
    collectSent();
    std::vector<std::uint16_t> ids;
    for (const engine::net::Frame& frame : sent_) {
        ids.push_back(frame.typeId);
    }
    return ids;
}

std::size_t TestClient::sentCount(PacketId type) {
    collectSent();
    return static_cast<std::size_t>(
        std::count_if(sent_.begin(), sent_.end(),
                      [&](const engine::net::Frame& frame) { return frame.typeId == packetId(type); }));
}
