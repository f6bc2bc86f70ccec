// The hot-update plan's list comparison on the frame thread, for lists of growing length: the time per
// entry must stay flat, as it did not while each offered file scanned the installed list.

#include "launcher/FileList.h"

#include "BenchCheck.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<FileInfo> makeList(int files, const char* code) {
    std::vector<FileInfo> list;
    list.reserve(static_cast<std::size_t>(files));
    for (int i = 0; i < files; ++i) {
        list.push_back(FileInfo{"res/ui/file" + std::to_string(i) + ".json", code, 1000, true});
    }
    return list;
}

void BM_CompareFileLists(benchmark::State& state) {
    const int files = static_cast<int>(state.range(0));
    const std::vector<FileInfo> installed = makeList(files, "0123456789abcdef0123456789abcdef");
    std::vector<FileInfo> offered = makeList(files, "0123456789abcdef0123456789abcdef");
    // Every tenth file changed, so that both outcomes are reached.
    for (std::size_t i = 0; i < offered.size(); i += 10) {
        offered[i].code = "fedcba9876543210fedcba9876543210";
    }
    const std::vector<FileInfo> packaged = makeList(files / 2, "packaged");
    std::size_t changed = 0;
    for (auto _ : state) {
        FileListChanges changes = compareFileLists(installed, &packaged, offered);
        changed = changes.changed.size();
        benchmark::DoNotOptimize(changes.changed.data());
    }
    state.counters["changed"] = static_cast<double>(changed);
    benchcheck::measured(state, changed == offered.size() / 10, "the comparison missed the changed files");
    state.SetItemsProcessed(state.iterations() * files);
}
BENCHMARK(BM_CompareFileLists)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
