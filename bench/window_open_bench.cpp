// Every registered window opened and closed on the main scene of a clean client (the set-up of the test
// client: repo resources and sample tables, virtual clock, in-memory connection), with its default
// arguments, or its sample ones where it means nothing without a subject, over what the every-window test
// sets up for it first (support/WindowSubjects.h). An iteration is one client with no layout parsed and no
// config table loaded, so that every opening is a first one, paying for its layout and the first use of its
// tables as in a game. The slowest ten windows are reported by their median opening (showUIWithArgs: the row,
// the class, the layout and build(), onShow) as counters and a printed table.

#include "engine/base/SourceRoot.h"

#include "app/ModuleRegistry.h"
#include "app/module.h"
#include "app/network/NetInit.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/MsgBoxMgr/WindowLayer.h"
#include "launcher/Boot.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/NetManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/LayoutLoader.h"

#include "BenchCheck.h"
#include "BenchClient.h"
#include "support/WindowSubjects.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The bench client's reset, and the player record, which this client's modules fill.
void resetClientState() {
    benchclient::resetAll();
    PlayerData::get().reset();
}

// A clean client on the main scene; everything it set is reset again when it goes, so the benchmarks
// around it see the process as they left it.
class WindowClient {
  public:
    WindowClient() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hg_window_bench_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        root_ = pattern;
        resetClientState();
        auto& files = engine::FileUtils::get();
        files.setResourceRoot(HG_SOURCE_ROOT);
        files.setWritablePath(root_.string());
        Boot::AddSearchPath();
        gamedata::GameDataLoader::get().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data/");
        engine::UserDefault::get().setFilePath((root_ / "UserDefault.sqlite").string());
        engine::Clock::setFixed(1'700'000'000);
        engine::Random::seed(20240101);
        auto [transport, peer] = engine::net::MemoryTransport::createPair();
        peer_ = peer;
        engine::net::NetManager::GetShareNetManager().setTransport(std::move(transport));
        NetInit::onModuleLoad();
        WindowLayer::loadModules();
        ModuleRegistry::require("app/ui/guide/Init");
        ModuleRegistry::require("app/ui/LoginModule/Init");
        GameScene::create<MainScene>()->enter();
        engine::Director::get().mainLoop(1.0 / 30);
    }
    ~WindowClient() {
        resetClientState();
        engine::Clock::useSystemClock();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    WindowClient(const WindowClient&) = delete;
    WindowClient& operator=(const WindowClient&) = delete;

  private:
    std::filesystem::path root_;
    std::shared_ptr<engine::net::MemoryPeer> peer_;
};

struct Window {
    std::string className;
    WindowId id;
};

std::vector<Window> registeredWindows() {
    std::map<std::string, std::vector<WindowId>> rows;
    {
        const WindowClient client;
        for (const WindowName& entry : WindowIds::gathered()) {
            if (const UiRow* row = UiTable::row(entry.id)) {
                rows[row->ClassName].push_back(entry.id);
            }
        }
    }
    std::vector<Window> windows;
    for (const std::string& className : UIFactory::classNames()) {
        if (windowsubjects::omitted(className) != nullptr) {
            continue;
        }
        const auto found = rows.find(className);
        if (found != rows.end()) {
            for (const WindowId id : found->second) {
                windows.push_back({className, id});
            }
        }
    }
    return windows;
}

void BM_OpenEveryWindow(benchmark::State& state) {
    const int level = engine::log::debugLevel();
    engine::log::setDebugLevel(0);
    const std::vector<Window> windows = registeredWindows();
    std::vector<std::vector<double>> times(windows.size());
    std::set<std::size_t> refused;
    for (auto _ : state) {
        engine::ui::LayoutLoader::forgetParsedLayouts();
        const WindowClient client;
        for (std::size_t i = 0; i < windows.size(); ++i) {
            GameScene* scene = GameScene::current();
            try {
                windowsubjects::prepareFor(windows[i].className);
                const UIArgs args = UIFactory::sampleArgs(windows[i].className);
                const auto start = std::chrono::steady_clock::now();
                openWindowWithArgs(windows[i].id, args);
                const auto end = std::chrono::steady_clock::now();
                engine::Director::get().mainLoop(1.0 / 30);
                // A window whose subject is not there closes itself at once: that is not an opening.
                if (scene->getUI(windows[i].id) == nullptr) {
                    refused.insert(i);
                    continue;
                }
                times[i].push_back(std::chrono::duration<double, std::milli>(end - start).count());
                scene->closeUI(windows[i].id);
                engine::Director::get().mainLoop(1.0 / 30);
            } catch (const std::exception&) {
                // A window that raises as it opens (its subject missing from what the set-up gives) is
                // counted, not timed.
                refused.insert(i);
                scene->closeUI(windows[i].id);
            }
        }
    }
    engine::log::setDebugLevel(level);
    engine::ui::LayoutLoader::forgetParsedLayouts();

    struct Figure {
        std::size_t index;
        double median;
        double worst;
    };
    std::vector<Figure> figures;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        std::vector<double> sorted = times[i];
        std::sort(sorted.begin(), sorted.end());
        if (!sorted.empty() && refused.count(i) == 0) {
            figures.push_back({i, sorted[sorted.size() / 2], sorted.back()});
        }
    }
    std::sort(figures.begin(), figures.end(),
              [](const Figure& a, const Figure& b) { return a.median > b.median; });
    std::printf("\nslowest windows to open, median (worst) of %zu clients, ms\n",
                static_cast<std::size_t>(state.iterations()));
    for (std::size_t rank = 0; rank < std::min<std::size_t>(10, figures.size()); ++rank) {
        const Figure& figure = figures[rank];
        const Window& window = windows[figure.index];
        std::printf("  %2zu  %-36s %6d  %7.3f (%7.3f)\n", rank + 1, window.className.c_str(),
                    toInt(window.id), figure.median, figure.worst);
        state.counters[std::to_string(rank + 1) + "_" + window.className + "_ms"] = figure.median;
    }
    if (!refused.empty()) {
        std::printf("not timed: they refused to open or closed themselves at once\n");
        for (const std::size_t index : refused) {
            std::printf("  %s (%d)\n", windows[index].className.c_str(), toInt(windows[index].id));
        }
    }
    const std::size_t over = static_cast<std::size_t>(
        std::count_if(figures.begin(), figures.end(), [](const Figure& f) { return f.median > 2.0; }));
    state.counters["windows"] = static_cast<double>(windows.size());
    state.counters["over_2ms"] = static_cast<double>(over);
    state.counters["refused"] = static_cast<double>(refused.size());
    // Each window opens over the every-window test's set-up; one that no longer does goes untimed, so its
    // cost would leave the figures unseen.
    benchcheck::measured(state, !windows.empty() && refused.empty() && figures.size() == windows.size(),
                         "a window refused to open or closed itself at once (named above)");
}
BENCHMARK(BM_OpenEveryWindow)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
