// The explore board scrolled over 200 map screens: the board keeps n map nodes (n = ceil(visible height /
// screen height) + 1) and refills one as the view passes a screen. The content is dragged from the bottom to
// the top and back in steps of a fifth of a screen; reported as time per refill, with the node count (which
// must stay n) and the refills made per run.

#include "BenchCheck.h"
#include "BenchClient.h"
#include "engine/base/SourceRoot.h"

#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/MysteryPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainScene.h"
#include "app/ui/MsgBoxMgr/WindowLayer.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/explore/ExploreDataPool.h"
#include "app/ui/mystery/explore/MysteryExploreUI.h"
#include "launcher/Boot.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/NetManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Measures what it costs to scroll an explore board whose map is far longer than its window.
// Generated point and cell tables are written to disk, then a client fixture makes the loader
// reread them, gives the data pool an open record and opens the window. The benchmark moves the
// scroll view itself and calls the board's scroll handler at each stop. The tables and the record
// have to be in place before the window opens, and the node count is checked after each trip up
// and back.
constexpr int kScreens = 200;
constexpr int kPointsPerScreen = 3;

// A board of 200 screens in an update folder the loader reads first: three points a screen, one cell each
// except the start and end points.
std::filesystem::path makeBoard(const std::string& root) {
    const std::filesystem::path folder = std::filesystem::path(root) / "board";
    std::filesystem::create_directories(folder);
    nlohmann::json points = nlohmann::json::object();
    nlohmann::json cells = nlohmann::json::object();
    const int total = kScreens * kPointsPerScreen;
    for (int id = 1; id <= total; ++id) {
        // Ids start at 1, so 1 is taken off before dividing: id 5 gives screen 4 / 3 + 1 = 2 and
        // within 4 % 3 = 1, which puts the point at x 320, y 450.
        const int screen = (id - 1) / kPointsPerScreen + 1;
        const int within = (id - 1) % kPointsPerScreen;
        points[std::to_string(id)] = {
            {"defineid", id}, {"mapid", screen}, {"x", 160 + within * 160}, {"y", 150 + within * 300}};
        // Cells are numbered one below their point: point 2 has cell 1 and point 599, the last to
        // get one, has cell 598.
        if (id >= 2 && id < total) {
            const int cell = id - 1;
            cells[std::to_string(cell)] = {{"defineid", cell},
                                           {"name", "宝箱"},
                                           {"icon", "baoxiang"},
                                           {"desc", 5001},
                                           {"eventlist", {{"1", 1}}}};
        }
    }
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the folder is handed to the loader.
    std::ofstream(folder / "xdtmpoint.json") << points.dump();
    std::ofstream(folder / "xdtmmap.json") << cells.dump();
    return folder;
}

struct BoardClient : benchclient::MainSceneClient {
    BoardClient() : MainSceneClient("explore") {
        PlayerData::get().level = 60;
        auto& loader = gamedata::GameDataLoader::get();
        // The base class is already constructed here, so folder() can be used. The folder is set
        // before the two reloads, which are there to pick up the generated tables.
        loader.setUpdateDataFolder(makeBoard(folder().string()).string());
        loader.reloadConfig("xdtmpoint");
        loader.reloadConfig("xdtmmap");
        pkt::SC_XDTM_OpenDlg record;
        record.endtime = 86400;
        record.encendtime = 86400;
        ExploreDataPool::get().setInfoData(record);
        openWindow(eUI::UI_MysteryExplore);
        board = GameScene::current()->getUIAs<MysteryExploreUI>(eUI::UI_MysteryExplore);
    }

    // As a member of the derived struct, this reference is released before the base class
    // destructor runs.
    std::shared_ptr<MysteryExploreUI> board;
};

void BM_ExploreBoardScroll(benchmark::State& state) {
    BoardClient made;
    if (!made.board) {
        state.SkipWithError("the explore board did not open");
        return;
    }
    MysteryExploreUI& board = *made.board;
    engine::ui::ScrollView* view = board.mapView();
    // The inner container sits at y 0 at one end of the map and at this negative offset at the
    // other. With 200 screens of height 1000 and content 1000 high, top is -199000, and the stride
    // of 200 below makes 996 stops each way.
    const double screen = board.screenHeight();
    const double top =
        -(static_cast<double>(ExploreDataPool::getLastMapid()) * screen - view->getContentSize().height);
    const std::size_t n =
        static_cast<std::size_t>(std::ceil(engine::Director::get().visibleHeight() / screen) + 1);
    const double stride = screen / 5;
    // Taken after the window has opened, so refills made while opening are not counted.
    const std::size_t before = board.refills();
    for (auto _ : state) {
        for (double y = 0; y >= top; y -= stride) {
            // The handler takes no argument, so the new position has to be set before it is
            // called.
            view->setInnerContainerPosition({0, static_cast<float>(y)});
            board.onMapScrolled();
        }
        for (double y = top; y <= 0; y += stride) {
            view->setInnerContainerPosition({0, static_cast<float>(y)});
            board.onMapScrolled();
        }
        if (board.mapNodeCount() != n) {
            // SkipWithError does not leave a range-based loop by itself, hence the break.
            state.SkipWithError("the board made map nodes while scrolling");
            break;
        }
    }
    const double refills = static_cast<double>(board.refills() - before);
    state.counters["nodes"] = static_cast<double>(board.mapNodeCount());
    state.counters["screens"] = static_cast<double>(ExploreDataPool::getLastMapid());
    // The floor of 1 avoids a division by zero when no iteration ran.
    state.counters["refills_per_run"] =
        refills / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    // A rate is refills per second and kInvert turns it over: 4000 refills in 2 s are reported as
    // 0.0005 s each.
    state.counters["time_per_refill"] =
        benchmark::Counter(refills, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchcheck::measured(state, refills > 0, "the board never refilled its map nodes");
}
BENCHMARK(BM_ExploreBoardScroll)->Unit(benchmark::kMillisecond);

}  // namespace
