// Battle playback: a three-wave battle of 300 steps unpacked into the battle data pool and played by the
// real battle window, figures and skill sequencing, on virtual time at a coarse frame step (a tenth of a
// second), until the driver sends BATTLE_SHOW_RESULT. Reported per battle and as time per step
// ("time_per_step", the CPU time of an iteration over its steps).

#include "BenchClient.h"
#include "devserver/Dungeon.h"
#include "engine/base/SourceRoot.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/WindowLayer.h"
#include "app/ui/battle/BattleEvents.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/battle/data/BattleMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "launcher/Boot.h"

#include "engine/armature/ArmatureData.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/NetManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kWaves = 3;
constexpr int kSteps = 300;
constexpr double kFrameStep = 0.1;
// A battle that has not ended after this many frames is stuck; the benchmark reports it as an error.
constexpr int kMaxFrames = 200000;

// The client on its main scene for the benchmark: resources and tables of the source tree, a virtual clock,
// the battle module loaded and the sample armatures registered.
struct BattleClient : benchclient::MainSceneClient {
    BattleClient() : MainSceneClient("battle") {
        ModuleRegistry::require(BattleMsg::kModule);
        engine::ArmatureDataManager::get().addArmatureFileInfo("animation/armatures.json");
        PlayerData::get().name = "天启剑客";
        PlayerData::get().level = 30;
        EventManager::registEvent(EVT::BATTLE_SHOW_RESULT,
                                  EventHandler([this](const EventArgs&) { shown = true; }), this);
    }

    // Plays the battle to its result; the frames it took, or 0 when it never got there.
    int play(const pkt::SC_BattleReply& reply) {
        shown = false;
        BattleDataPool& pool = BattleDataPool::get();
        pool.initForomServerData(reply);
        openWindow(eUI::UI_BATTLE);
        EventManager::sendEvent(EVT::BATTLE_MAP_APPER);
        int frames = 0;
        auto& director = engine::Director::get();
        while (!shown && frames < kMaxFrames) {
            director.mainLoop(kFrameStep);
            ++frames;
        }
        return shown ? frames : 0;
    }

    // Without a fight type the result ends the battle at once; its window goes with BATTLE_OVER.
    void finish() {
        auto& director = engine::Director::get();
        for (int i = 0; i < 100 && GameScene::current()->getUI(eUI::UI_BATTLE); ++i) {
            director.mainLoop(kFrameStep);
        }
        BattleManager::reset();
    }

    bool shown = false;
};

void BM_BattlePlayback(benchmark::State& state) {
    BattleClient battle;
    const pkt::SC_BattleReply reply = devserver::syntheticBattle(kWaves, kSteps);
    const int steps = static_cast<int>(reply.battlequeue.size());
    int frames = 0;
    for (auto _ : state) {
        frames = battle.play(reply);
        state.PauseTiming();
        battle.finish();
        state.ResumeTiming();
        if (frames == 0) {
            state.SkipWithError("the battle never reached its result");
            break;
        }
    }
    state.counters["steps"] = steps;
    state.counters["frames"] = frames;
    state.counters["time_per_step"] = benchmark::Counter(
        steps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_BattlePlayback)->Unit(benchmark::kMillisecond);
