// The test client starts as the game does: after the game's boot road (launcher, app entry, login
// scene and its staged module list) and after that client's start, the same modules are loaded, the same
// messages have handlers and the same hooks are still at their neutral default.

#include "support/TestClient.h"

#include "app/AppEntry.h"
#include "app/ModuleRegistry.h"
#include "app/ResLoadMgr.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/HookReport.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/guide/GuideManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/SourceRoot.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "launcher/Boot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct Started {
    std::vector<std::string> loaded;
    std::vector<std::string> unloaded;
    std::vector<std::uint16_t> handled;
    std::vector<std::string> neutralHooks;
};

Started snapshot() {
    Started started;
    for (const std::string& path : ModuleRegistry::paths()) {
        (ModuleRegistry::isLoaded(path) ? started.loaded : started.unloaded).push_back(path);
    }
    const auto& registry = engine::net::NetManager::GetShareNetManager().registry();
    for (std::uint32_t id = 0; id <= std::numeric_limits<std::uint16_t>::max(); ++id) {
        if (registry.contains(static_cast<std::uint16_t>(id))) {
            started.handled.push_back(static_cast<std::uint16_t>(id));
        }
    }
    started.neutralHooks = HookReport::neutralHooks();
    return started;
}

// The client binary's road, with the test client's stand-ins: a temporary store, a virtual clock, the
// in-memory transport and the default configuration.
Started gameStart() {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("hg_parity_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "data");
    TestClient::resetAll();
    auto& files = engine::FileUtils::get();
    files.setResourceRoot(HG_SOURCE_ROOT);
    files.setWritablePath((root / "data").string());
    gamedata::GameDataLoader::get().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data/");
    engine::UserDefault::get().setFilePath((root / "data" / "UserDefault.sqlite").string());
    engine::Clock::setFixed(1'700'000'000);
    auto [transport, peer] = engine::net::MemoryTransport::createPair();
    engine::net::NetManager::GetShareNetManager().setTransport(std::move(transport));

    Boot::run();
    auto& director = engine::Director::get();
    EXPECT_TRUE(director.runUntil([] { return AppEntry::isLoaded(); }, 5)) << "the launcher enters the app";
    // The announcement starts the staged loader when the player closes it.
    ResLoadMgr::start();
    EXPECT_TRUE(director.runUntil([] { return ResLoadMgr::isLoaded(); }, 30)) << "the module list loads";
    Started started = snapshot();
    TestClient::resetAll();
    engine::Clock::useSystemClock();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    return started;
}

TEST(StartParity, TheTestClientStartsWithTheGamesModulesHandlersAndHooks) {
    const Started game = gameStart();
    Started client;
    {
        TestClient testClient;
        client = snapshot();
    }
    EXPECT_FALSE(game.loaded.empty());
    for (const std::string& path : game.unloaded) {
        EXPECT_TRUE(path.starts_with("test/")) << path << " is registered, but the game's start leaves it";
    }
    EXPECT_EQ(client.loaded, game.loaded);
    EXPECT_EQ(client.unloaded, game.unloaded);
    EXPECT_EQ(client.handled, game.handled);
    EXPECT_EQ(client.neutralHooks, game.neutralHooks);
}

// A returning player past the guide: the main city opens with no guide step and the guide counts as done.
TEST(StartParity, AReturningPlayersProgressKeepsTheGuideAway) {
    TestClient client;
    client.connectGameServer();
    client.enterMainScene();
    client.finishGuides();
    GuideManager::get().mainUIOnShow();
    client.step();
    EXPECT_TRUE(GuideManager::get().isAllFinished());
    EXPECT_FALSE(GuideManager::get().isGuiding());
    EXPECT_FALSE(client.isShown(eUI::UI_GuideFilter));
}

}  // namespace
