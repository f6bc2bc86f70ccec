// Drawing the main city offscreen: the main scene as the client enters it (the start bar opening the main
// city screen, the sample data's player), drawn at the design resolution (640 x 960) by the software
// renderer that the window and the screenshot mode use. Reported as time per frame, against the frame
// budget of 33 ms (30 frames a second).

#include "app/ModuleRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainScene.h"
#include "app/ui/MsgBoxMgr/WindowLayer.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/SourceRoot.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/NetManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/GameWindow.h"
#include "launcher/Boot.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

struct MainCity {
    std::shared_ptr<engine::net::MemoryPeer> peer;
    std::unique_ptr<engine::render::GameWindow> window;
};

MainCity& mainCity() {
    static MainCity* city = [] {
        auto* made = new MainCity();
        const std::filesystem::path root =
            std::filesystem::temp_directory_path() / ("hg_render_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        auto& files = engine::FileUtils::get();
        files.setResourceRoot(HG_SOURCE_ROOT);
        files.setWritablePath(root.string());
        Boot::AddSearchPath();
        gamedata::GameDataLoader::get().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data/");
        engine::UserDefault::get().setFilePath((root / "UserDefault.sqlite").string());
        engine::Clock::setFixed(1'700'000'000);
        auto [transport, peer] = engine::net::MemoryTransport::createPair();
        made->peer = peer;
        engine::net::NetManager::GetShareNetManager().setTransport(std::move(transport));
        NetInit::onModuleLoad();
        WindowLayer::loadModules();
        PlayerData::reload();
        ModuleRegistry::require("app/ui/MainModule/RedPoint");
        ModuleRegistry::require("app/ui/guide/Init");
        GameScene::create<MainScene>()->enter();
        // The windows' pop-in runs out.
        engine::Director::get().runFor(2);
        engine::render::WindowOptions options;
        options.offscreen = true;
        options.width = 640;
        options.height = 960;
        made->window = engine::render::GameWindow::open(options);
        if (!made->window || GameScene::current() == nullptr || !GameScene::current()->getUI(eUI::UI_Main)) {
            std::fprintf(stderr, "render bench: no main city to draw\n");
            std::abort();
        }
        return made;
    }();
    return *city;
}

void BM_DrawMainCity(benchmark::State& state) {
    engine::render::GameWindow& window = *mainCity().window;
    for (auto _ : state) {
        window.drawFrame();
    }
    const auto& stats = window.renderer().lastStats();
    state.counters["nodes"] = stats.nodes;
    state.counters["quads"] = stats.quads;
    state.counters["placeholders"] = stats.placeholders;
    state.counters["text_lines"] = stats.textLines;
}
BENCHMARK(BM_DrawMainCity)->Unit(benchmark::kMillisecond);

// A frame as the window runs it: the engine's frame (scheduler, actions) and then the draw.
void BM_MainCityFrame(benchmark::State& state) {
    engine::render::GameWindow& window = *mainCity().window;
    for (auto _ : state) {
        engine::Director::get().mainLoop(1.0 / 30);
        window.drawFrame();
    }
}
BENCHMARK(BM_MainCityFrame)->Unit(benchmark::kMillisecond);

}  // namespace
