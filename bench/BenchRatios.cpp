// The benchmark program's main: the console output as usual, then the table of the declared ratios.

#include "BenchRatios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

#include <unistd.h>

namespace benchratio {
namespace {

// One declared ratio. Unpaired, `measured` and `reference` name two benchmarks; paired, `measured`
// names the only one and `reference` stays empty.
struct Line {
    std::string label;
    std::string measured;
    std::string reference;
    double target = 0;
    // Both figures are counters of the benchmark `measured` (timeInTurn).
    bool paired = false;
};

// Times of one run in nanoseconds. Zero stands for "no figure", which makes Finalize leave the
// line out.
struct Figures {
    double cpuNs = 0;
    double measuredNs = 0;
    double referenceNs = 0;
};

// A function-local static, because Ratio objects at namespace scope in other source files register
// during static initialization, whose order between files is not fixed. The first caller builds
// the vector.
std::vector<Line>& lines() {
    static std::vector<Line> declared;
    return declared;
}

// Brings a time given in the benchmark's own unit to nanoseconds, so that benchmarks with
// different units compare: 2.5 in milliseconds becomes 2.5e6.
double nanoseconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kSecond:
            return value * 1e9;
        case benchmark::kMillisecond:
            return value * 1e6;
        case benchmark::kMicrosecond:
            return value * 1e3;
        case benchmark::kNanosecond:
            break;
    }
    return value;
}

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Colour only on a terminal, so that redirected output carries no escape codes.
    RatioReporter() : benchmark::ConsoleReporter(::isatty(::fileno(stdout)) != 0 ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A failed run leaves no figures, so its time cannot enter a ratio.
            if (run.error_occurred) {
                failed_ = true;
                continue;
            }
            Figures figures;
            figures.cpuNs = nanoseconds(run.GetAdjustedCPUTime(), run.time_unit);
            if (const auto found = run.counters.find("measured_ns"); found != run.counters.end()) {
                figures.measuredNs = found->second.value;
            }
            if (const auto found = run.counters.find("reference_ns"); found != run.counters.end()) {
                figures.referenceNs = found->second.value;
            }
            // The run name carries no aggregate suffix, so the median and the single repetitions
            // share one key. It does include arguments, and a declared ratio must spell it the
            // same way.
            const std::string name = run.run_name.str();
            // The median of repetitions when there is one, otherwise the fastest repetition.
            if (run.run_type == Run::RT_Aggregate) {
                // Other aggregates, such as mean and stddev, are dropped here.
                if (run.aggregate_name == "median") {
                    medians_[name] = figures;
                }
            } else if (!fastest_.contains(name) || figures.cpuNs < fastest_[name].cpuNs) {
                // The whole Figures is replaced, so both counters of a paired benchmark come from
                // the same repetition.
                fastest_[name] = figures;
            }
        }
    }

    void Finalize() override {
        benchmark::ConsoleReporter::Finalize();
        bool header = false;
        for (const Line& line : lines()) {
            const Figures measuredRun = figure(line.measured);
            const double measured = line.paired ? measuredRun.measuredNs : measuredRun.cpuNs;
            const double reference = line.paired ? measuredRun.referenceNs : figure(line.reference).cpuNs;
            // A benchmark filtered out of the run yields zero here; the check also keeps the
            // division below from a zero divisor.
            if (measured <= 0 || reference <= 0) {
                continue;
            }
            if (!header) {
                std::printf(
                    "\nRatios (reference time / measured time: CPU time of two benchmarks, or of two "
                    "operations taking turns in one; at or past the target is met):\n");
                header = true;
            }
            // With a reference of 50 ms and a measured time of 55 ms the ratio is 0.909, which
            // meets a target of 0.833. A line marked BELOW is only printed and does not set
            // failed_.
            const double ratio = reference / measured;
            std::printf("  %-52s %8.3f  target %5.2f  %s\n", line.label.c_str(), ratio, line.target,
                        ratio >= line.target ? "met" : "BELOW");
        }
        std::fflush(stdout);
    }

    // A benchmark that skipped with an error: the program fails, so that a check run catches it.
    bool failed() const { return failed_; }

  private:
    // Looks for the median first, then the fastest repetition, and returns zeroed Figures for an
    // unknown name.
    Figures figure(const std::string& name) const {
        if (const auto found = medians_.find(name); found != medians_.end()) {
            return found->second;
        }
        const auto found = fastest_.find(name);
        return found == fastest_.end() ? Figures{} : found->second;
    }

    std::map<std::string, Figures> medians_;
    std::map<std::string, Figures> fastest_;
    bool failed_ = false;
};

}  // namespace

Ratio::Ratio(std::string label, std::string measured, std::string reference, double target) {
    lines().push_back({std::move(label), std::move(measured), std::move(reference), target, false});
}

PairedRatio::PairedRatio(std::string label, std::string benchmark, double target) {
    lines().push_back({std::move(label), std::move(benchmark), {}, target, true});
}

}  // namespace benchratio

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchratio::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The exit code reflects benchmarks that ended with an error, not missed targets.
    return reporter.failed() ? 1 : 0;
}
