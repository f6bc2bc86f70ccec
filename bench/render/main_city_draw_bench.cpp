// Drawing the main city offscreen: the main scene as the client enters it (the start bar opening the main
// city screen, the sample data's player), drawn at the design resolution (640 x 960) by the software
// renderer that the window and the screenshot mode use. Reported as time per frame, against the frame
// budget of 33 ms (30 frames a second).

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "engine/base/Director.h"
#include "engine/render/GameWindow.h"
#include "engine/render/SceneRenderer.h"

#include "../BenchCheck.h"
#include "../BenchClient.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The main city for one benchmark run, built when it starts and gone when it ends: the other benchmarks
// reset the process's scene when they end, and a city kept from an earlier run would be drawn empty.
struct MainCity : benchclient::MainSceneClient {
    MainCity() : MainSceneClient("render", {"app/ui/MainModule/RedPoint", "app/ui/guide/Init"}) {
        // The windows' pop-in runs out.
        engine::Director::get().runFor(2);
        engine::render::WindowOptions options;
        options.offscreen = true;
        options.width = 640;
        options.height = 960;
        window = engine::render::GameWindow::open(options);
    }
    ~MainCity() { window.reset(); }
    MainCity(const MainCity&) = delete;
    MainCity& operator=(const MainCity&) = delete;

    std::unique_ptr<engine::render::GameWindow> window;
};

bool hasMainCity(const MainCity& city) {
    return city.window && GameScene::current() != nullptr && GameScene::current()->getUI(eUI::UI_Main);
}

// The start bar and the main city screen draw some eighty nodes; an empty scene draws one.
constexpr int kLeastNodes = 40;

void countDrawn(benchmark::State& state, engine::render::GameWindow& window) {
    const auto& stats = window.renderer().lastStats();
    state.counters["nodes"] = stats.nodes;
    state.counters["quads"] = stats.quads;
    state.counters["placeholders"] = stats.placeholders;
    state.counters["text_lines"] = stats.textLines;
    benchcheck::measured(state, stats.nodes >= kLeastNodes && stats.quads > 0,
                         "the main city drew next to nothing");
}

void BM_DrawMainCity(benchmark::State& state) {
    const MainCity city;
    if (!benchcheck::measured(state, hasMainCity(city), "no main city to draw")) {
        return;
    }
    for (auto _ : state) {
        city.window->drawFrame();
    }
    countDrawn(state, *city.window);
}
BENCHMARK(BM_DrawMainCity)->Unit(benchmark::kMillisecond);

// A frame as the window runs it: the engine's frame (scheduler, actions) and then the draw.
void BM_MainCityFrame(benchmark::State& state) {
    const MainCity city;
    if (!benchcheck::measured(state, hasMainCity(city), "no main city to draw")) {
        return;
    }
    for (auto _ : state) {
        engine::Director::get().mainLoop(1.0 / 30);
        city.window->drawFrame();
    }
    countDrawn(state, *city.window);
}
BENCHMARK(BM_MainCityFrame)->Unit(benchmark::kMillisecond);

}  // namespace
