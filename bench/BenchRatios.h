#pragma once

// Ratios between benchmarks of one run, printed as a table after the run: "the codec decodes at a quarter
// of memcpy's bandwidth" reads off one line instead of two figures taken under different loads.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace benchratio {

// Declared at namespace scope: the line "`label`: `reference` / `measured` = x (target t)" where each
// figure is the CPU time per iteration, so that x >= target when `measured` is fast enough.
struct Ratio {
    Ratio(std::string label, std::string measured, std::string reference, double target);
};

// Two operations timed in turn, a few of each at a time, within one benchmark. On a shared host whose
// speed changes from one second to the next, two benchmarks run seconds apart can each catch another
// speed; operations that take turns every few microseconds catch the same one. The counters
// "measured_ns" and "reference_ns" are the wall time of one operation of each.
template <class Measured, class Reference>
void timeInTurn(benchmark::State& state, Measured&& measured, Reference&& reference) {
    using Clock = std::chrono::steady_clock;
    // Enough operations per reading that the clock's own cost (tens of nanoseconds) stays out of the
    // figures, few enough that a change of speed falls on both.
    constexpr int kBlock = 8;
    Clock::duration measuredTime{};
    Clock::duration referenceTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            measured();
        }
        const auto middle = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            reference();
        }
        const auto stop = Clock::now();
        measuredTime += middle - start;
        referenceTime += stop - middle;
    }
    const auto perOperation = [](Clock::duration total) {
        return benchmark::Counter(std::chrono::duration<double, std::nano>(total).count() / kBlock,
                                  benchmark::Counter::kAvgIterations);
    };
    state.counters["measured_ns"] = perOperation(measuredTime);
    state.counters["reference_ns"] = perOperation(referenceTime);
}

// The line for a benchmark that runs timeInTurn: "`label`: reference_ns / measured_ns = x (target t)".
struct PairedRatio {
    PairedRatio(std::string label, std::string benchmark, double target);
};

}  // namespace benchratio
