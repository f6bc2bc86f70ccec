// Loading a 100 000-row config table through the loader, beside a plain JSON parse of the same file, so the
// loader's own share (row maps, load passes, typed rows) shows against the parse it cannot avoid.

#include "app/public/config/GameDataLoader.h"
#include "engine/platform/FileUtils.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kRows = 100000;
constexpr const char* kTable = "bench_rows";

struct BenchRow {
    std::int64_t defineid = 0;
    std::string name;
    std::int64_t color = 0;
    double atk = 0;
    std::vector<std::int64_t> skilllist;
    gamedata::AttrMap addvalue;
};
HG_CONFIG_ROW(BenchRow, defineid, name, color, atk, skilllist, addvalue);

// The generated table lives in a temporary folder for the run and is removed at exit.
class GeneratedTable {
  public:
    GeneratedTable() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hg_config_bench_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder_ = pattern;
        std::ofstream out(folder_ / (std::string(kTable) + ".json"));
        out << "{\n";
        for (int id = 1; id <= kRows; ++id) {
            out << "  \"" << 100000 + id << "\": {\"defineid\": " << 100000 + id << ", \"name\": \"怪物" << id
                << "\", \"color\": " << id % 8 + 1 << ", \"atk\": " << id * 1.5 << ", \"skills\": \"" << id
                << "-" << id + 1 << "\", \"skilllist\": [" << id << ", " << id + 1
                << "], \"addvalue\": {\"atk\": " << id << ", \"hit\": 0.05}}" << (id == kRows ? "\n" : ",\n");
        }
        out << "}\n";
    }
    ~GeneratedTable() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string folder() const { return folder_.string(); }
    std::string file() const { return (folder_ / (std::string(kTable) + ".json")).string(); }

  private:
    std::filesystem::path folder_;
};

const GeneratedTable& generated() {
    static const GeneratedTable table;
    return table;
}

void BM_PlainJsonParse(benchmark::State& state) {
    const std::string file = generated().file();
    for (auto _ : state) {
        const auto text = engine::FileUtils::get().getStringFromFile(file);
        const auto document = nlohmann::json::parse(*text);
        benchmark::DoNotOptimize(document.size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_PlainJsonParse)->Unit(benchmark::kMillisecond);

void BM_LoaderRawTable(benchmark::State& state) {
    auto& loader = gamedata::GameDataLoader::get();
    for (auto _ : state) {
        loader.reset();
        loader.setDataFolder(generated().folder());
        benchmark::DoNotOptimize(loader.getTable(kTable)->size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_LoaderRawTable)->Unit(benchmark::kMillisecond);

void BM_LoaderTypedTable(benchmark::State& state) {
    auto& loader = gamedata::GameDataLoader::get();
    for (auto _ : state) {
        loader.reset();
        loader.setDataFolder(generated().folder());
        benchmark::DoNotOptimize(loader.table<BenchRow>(kTable).size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_LoaderTypedTable)->Unit(benchmark::kMillisecond);

// Once loaded, a lookup is one map access.
void BM_LoaderRowLookup(benchmark::State& state) {
    auto& loader = gamedata::GameDataLoader::get();
    loader.reset();
    loader.setDataFolder(generated().folder());
    auto& rows = loader.table<BenchRow>(kTable);
    std::int64_t id = 100001;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rows.find(id));
        id = id == 100000 + kRows ? 100001 : id + 1;
    }
}
BENCHMARK(BM_LoaderRowLookup);

}  // namespace
