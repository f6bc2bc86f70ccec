#pragma once

// Ratios between benchmarks of one run, printed as a table after the run: "the codec decodes at a quarter
// of memcpy's bandwidth" reads off one line instead of two figures taken under different loads.

#include <string>

namespace benchratio {

// Declared at namespace scope: the line "`label`: `reference` / `measured` = x (target t)" where each
// figure is the CPU time per iteration, so that x >= target when `measured` is fast enough.
struct Ratio {
    Ratio(std::string label, std::string measured, std::string reference, double target);
};

}  // namespace benchratio
