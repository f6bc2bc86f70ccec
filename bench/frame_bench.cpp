// Frame times with a busy screen: 100 windows of twenty labels, 1000 countdowns on the one-second timer
// manager writing "%02d:%02d:%02d" into their labels, and 1000 per-frame schedules that each step their own
// state and write a label of their window every frame (text that changes only on events). Every frame is
// timed on its own; the median, the 99th percentile and the longest frame are reported, in milliseconds and
// as a share of the 33 ms budget of 30 frames a second (target: at most 1 % at the 99th percentile and the
// longest). Each frame is timed twice: on the wall clock, and on the thread's own processor clock, which
// leaves out the time a shared host gave the thread's core to another program (the wall clock's longest frame
// is then that wait, not the frame's work).

#include "app/global/TimerMgr.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include "BenchCheck.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWindows = 100;
// Ten countdowns and ten captions a window.
constexpr int kLabelsPerWindow = 20;
constexpr int kCountdowns = 1000;
constexpr int kFrameTimers = 1000;
constexpr double kFrame = 1.0 / 30;
constexpr double kBudgetMs = 1000.0 / 30;

// The screen and its timers for one benchmark; everything it added goes when it ends, so that the
// benchmarks around it find the director and the timer manager as they left them.
struct BusyScreen {
    BusyScreen()
        : wasVirtual(engine::Clock::isVirtual()),
          clockBefore(engine::Clock::now()),
          timersBefore(TimerMgr::isTicking() || TimerMgr::armedCount() != 0) {
        engine::Clock::setFixed(1'700'000'000);
        root = engine::Node::create();
        for (int w = 0; w < kWindows; ++w) {
            auto window = engine::ui::Layout::create();
            for (int l = 0; l < kLabelsPerWindow; ++l) {
                auto label = engine::ui::Text::create("", "fonts/FZZhunYuan-M02S.ttf", 20);
                window->addChild(label);
                labels.push_back(label);
            }
            root->addChild(window);
        }
        for (int i = 0; i < kCountdowns; ++i) {
            auto timer = TimerData::create();
            timer->elapse = 3600.0 * 5 + 17.0 * i;
            std::weak_ptr<engine::ui::Text> label = labels[2 * static_cast<std::size_t>(i)];
            timer->ctrl = [label](const std::string& text) {
                if (const auto alive = label.lock()) {
                    alive->setString(text);
                }
            };
            countdowns.push_back(TimerMgr::SetTimer(timer));
        }
        auto& scheduler = engine::Director::get().scheduler();
        for (int i = 0; i < kFrameTimers; ++i) {
            std::weak_ptr<engine::ui::Text> label = labels[2 * static_cast<std::size_t>(i) + 1];
            frameTimers.push_back(scheduler.scheduleUpdate(
                [label, caption = std::string("体力 120/120"), elapsed = 0.0](double dt) mutable {
                    // Written every frame, as a window's refresh does; its text changes only on events.
                    elapsed += dt;
                    if (const auto alive = label.lock()) {
                        alive->setString(caption);
                    }
                }));
        }
    }

    ~BusyScreen() {
        for (const int handle : countdowns) {
            TimerMgr::KillTimerMgr(handle);
        }
        auto& scheduler = engine::Director::get().scheduler();
        for (const auto handle : frameTimers) {
            scheduler.unschedule(handle);
        }
        if (!timersBefore) {
            TimerMgr::Stop();
        }
        if (wasVirtual) {
            engine::Clock::setFixed(clockBefore);
        } else {
            engine::Clock::useSystemClock();
        }
    }

    bool wasVirtual;
    double clockBefore;
    bool timersBefore;

    engine::Node::Ptr root;
    std::vector<std::shared_ptr<engine::ui::Text>> labels;
    std::vector<int> countdowns;
    std::vector<engine::Scheduler::Handle> frameTimers;
};

double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double percentile(std::vector<double>& sorted, double share) {
    const auto at = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

void BM_FrameBusyScreen(benchmark::State& state) {
    BusyScreen screen;
    auto& director = engine::Director::get();
    using Clock = std::chrono::steady_clock;
    std::vector<double> frames;
    std::vector<double> cpuFrames;
    // Each iteration is one second of frames, so every iteration has one tick of the countdowns.
    for (auto _ : state) {
        for (int f = 0; f < 30; ++f) {
            const auto start = Clock::now();
            const double cpuStart = threadMs();
            director.mainLoop(kFrame);
            cpuFrames.push_back(threadMs() - cpuStart);
            frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    // The countdowns and the per-frame schedules wrote their labels: the screen was busy.
    const bool busy =
        screen.labels.front()->getString().size() == 8 && !screen.labels[1]->getString().empty();
    if (!benchcheck::measured(state, !frames.empty() && busy, "the frames ran no countdown or schedule")) {
        return;
    }
    std::sort(frames.begin(), frames.end());
    const double p99 = percentile(frames, 0.99);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["p50_ms"] = percentile(frames, 0.5);
    state.counters["p99_ms"] = p99;
    state.counters["max_ms"] = frames.back();
    state.counters["p99_budget_pct"] = 100 * p99 / kBudgetMs;
    state.counters["max_budget_pct"] = 100 * frames.back() / kBudgetMs;
    std::sort(cpuFrames.begin(), cpuFrames.end());
    state.counters["cpu_p99_budget_pct"] = 100 * percentile(cpuFrames, 0.99) / kBudgetMs;
    state.counters["cpu_max_budget_pct"] = 100 * cpuFrames.back() / kBudgetMs;
}
BENCHMARK(BM_FrameBusyScreen)->Unit(benchmark::kMillisecond);

}  // namespace
