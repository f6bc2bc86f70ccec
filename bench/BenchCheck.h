#pragma once

// A benchmark whose subject went missing (an empty scene, a list with nothing in it, a message that did not
// decode) would still print a time, and a fast one. Each benchmark states what it measured once its loop is
// done; a claim that does not hold skips it with an error, which fails the program (BenchRatios.cpp).

#include <benchmark/benchmark.h>

namespace benchcheck {

// True when `holds`; otherwise the benchmark fails with `what` (the first failed claim is the one reported).
inline bool measured(benchmark::State& state, bool holds, const char* what) {
    if (!holds && !state.error_occurred()) {
        state.SkipWithError(what);
    }
    return holds;
}

}  // namespace benchcheck
