// Loading a 100 000-row config table through the loader, beside a plain JSON parse of the same file and a
// hand-written simdjson reader of the same typed rows, so the loader's own share (row maps, load passes,
// typed rows) shows against what the parse itself costs.

#include "BenchCheck.h"
#include "BenchRatios.h"
#include "app/public/config/GameDataLoader.h"
#include "engine/platform/FileUtils.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

constexpr int kRows = 100000;
// The generated rows, some 20 MB, are past what a shipped table may take.
constexpr std::uintmax_t kGeneratedBytes = std::uintmax_t{256} << 20;
// Both the table name given to the loader and the stem of the generated file, which have to agree.
constexpr const char* kTable = "bench_rows";

// Mirrors the columns written by GeneratedTable except "skills", which is in the file but has no
// field here.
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
    // Writes the whole table into a fresh folder. The stream is local, so it is flushed and closed
    // by the time the constructor returns and readers find a complete file.
    GeneratedTable() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hg_config_bench_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder_ = pattern;
        std::ofstream out(folder_ / (std::string(kTable) + ".json"));
        out << "{\n";
        for (int id = 1; id <= kRows; ++id) {
            // Ids run from 100001 to 200000 in ascending order. Row 1 has color 2, atk 1.5, skills
            // "1-2" and skilllist [1, 2]. The last row goes without a comma, as JSON allows none
            // before the closing brace.
            out << "  \"" << 100000 + id << "\": {\"defineid\": " << 100000 + id << ", \"name\": \"怪物" << id
                << "\", \"color\": " << id % 8 + 1 << ", \"atk\": " << id * 1.5 << ", \"skills\": \"" << id
                << "-" << id + 1 << "\", \"skilllist\": [" << id << ", " << id + 1
                << "], \"addvalue\": {\"atk\": " << id << ", \"hit\": 0.05}}" << (id == kRows ? "\n" : ",\n");
        }
        out << "}\n";
    }
    // Runs at program exit, since generated() holds the object as a static; a failed removal is
    // ignored rather than thrown.
    ~GeneratedTable() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string folder() const { return folder_.string(); }
    std::string file() const { return (folder_ / (std::string(kTable) + ".json")).string(); }

  private:
    std::filesystem::path folder_;
};

// The table is written on the first call and shared by the benchmarks after it, so a run that
// needs none of them writes nothing.
const GeneratedTable& generated() {
    static const GeneratedTable table;
    return table;
}

void BM_ReadFile(benchmark::State& state) {
    // Asked for before the loop, so that writing the table stays out of the timing when this
    // benchmark is the first to need it.
    const std::string file = generated().file();
    std::size_t read = 0;
    for (auto _ : state) {
        const auto text = engine::FileUtils::get().getStringFromFile(file);
        read = text ? text->size() : 0;
        benchmark::DoNotOptimize(read);
    }
    // The size must match the file exactly, so a partial read fails the claim too.
    benchcheck::measured(state, read > 0 && read == std::filesystem::file_size(file),
                         "the table was not read");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(file)));
}
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond);

void BM_PlainJsonParse(benchmark::State& state) {
    const std::string file = generated().file();
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto text = engine::FileUtils::get().getStringFromFile(file);
        const auto document = nlohmann::json::parse(*text);
        // The top level is one object keyed by id, so its size is the number of rows. The document
        // is destroyed within the iteration, and freeing it counts in the time.
        rows = document.size();
        benchmark::DoNotOptimize(rows);
    }
    benchcheck::measured(state, rows == static_cast<std::size_t>(kRows), "the document lacks rows");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_PlainJsonParse)->Unit(benchmark::kMillisecond);

void BM_LoaderRawTable(benchmark::State& state) {
    auto& loader = gamedata::GameDataLoader::get();
    std::size_t rows = 0;
    for (auto _ : state) {
        // Each pass starts from a reset loader, so that it loads the table anew; the folder and
        // the size limit are set again after each reset.
        loader.reset();
        loader.setDataFolder(generated().folder());
        loader.setMaxTableBytes(kGeneratedBytes);
        const auto* table = loader.getTable(kTable);
        // A null table counts as zero rows, which fails the claim after the loop.
        rows = table ? table->size() : 0;
        benchmark::DoNotOptimize(rows);
    }
    // Later benchmarks share this loader, so it is not left with the generated folder and table.
    // The row count was taken before, and `table` must not be used past this point.
    loader.reset();
    benchcheck::measured(state, rows == static_cast<std::size_t>(kRows), "the table lacks rows");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_LoaderRawTable)->Unit(benchmark::kMillisecond);

void BM_LoaderTypedTable(benchmark::State& state) {
    auto& loader = gamedata::GameDataLoader::get();
    std::size_t rows = 0;
    for (auto _ : state) {
        loader.reset();
        loader.setDataFolder(generated().folder());
        loader.setMaxTableBytes(kGeneratedBytes);
        // Takes the same path as the raw benchmark but asks for BenchRow objects, so the
        // difference between the two is the cost of the typed rows.
        rows = loader.table<BenchRow>(kTable).size();
        benchmark::DoNotOptimize(rows);
    }
    loader.reset();
    benchcheck::measured(state, rows == static_cast<std::size_t>(kRows), "the typed table lacks rows");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_LoaderTypedTable)->Unit(benchmark::kMillisecond);

// The same typed rows as simdjson's own user would read them: the file, one reused DOM parser, each row's
// columns into the row struct, the rows by id.
std::map<std::int64_t, BenchRow> simdjsonRows(const std::string& text) {
    // Static, so its buffers are reused from call to call. Elements and string views point into
    // the parser and last until the next parse, which is why the rows copy what they keep.
    static simdjson::dom::parser parser;
    std::map<std::int64_t, BenchRow> rows;
    simdjson::dom::object top;
    if (parser.parse(text).get(top) != simdjson::SUCCESS) {
        std::abort();
    }
    for (const auto field : top) {
        std::int64_t id = 0;
        // from_chars needs no terminated string and leaves id at 0 if the key is not a number;
        // "100001" gives 100001.
        std::from_chars(field.key.data(), field.key.data() + field.key.size(), id);
        BenchRow row;
        const simdjson::dom::element value = field.value;
        // value_unsafe skips the error check. That holds because the generator writes these
        // columns in each row with the expected type; a file with a missing or differently typed
        // column would need checked reads. Each lookup by name scans the row's fields in order.
        row.defineid = value["defineid"].get_int64().value_unsafe();
        row.name = std::string(value["name"].get_string().value_unsafe());
        row.color = value["color"].get_int64().value_unsafe();
        // Whole values are written without a decimal point (row 2 has atk 3), and get_double
        // converts such integers as well.
        row.atk = value["atk"].get_double().value_unsafe();
        simdjson::dom::array skills;
        // A missing or differently typed list leaves skilllist empty instead of ending the read.
        if (value["skilllist"].get(skills) == simdjson::SUCCESS) {
            for (const auto skill : skills) {
                row.skilllist.push_back(skill.get_int64().value_unsafe());
            }
        }
        simdjson::dom::object attributes;
        if (value["addvalue"].get(attributes) == simdjson::SUCCESS) {
            for (const auto attribute : attributes) {
                row.addvalue[std::string(attribute.key)] = attribute.value.get_double().value_unsafe();
            }
        }
        // The file's ids ascend, so the hint at the end makes each insertion constant time on
        // average. Unordered ids would still land in their place, only slower, and a repeated id
        // keeps its first row.
        rows.emplace_hint(rows.end(), id, std::move(row));
    }
    return rows;
}

void BM_SimdjsonTypedRows(benchmark::State& state) {
    const std::string file = generated().file();
    std::size_t rows = 0;
    for (auto _ : state) {
        // simdjson may read past the end of the text by up to SIMDJSON_PADDING bytes, and copies
        // the text first when the string lacks that spare capacity.
        const auto text = engine::FileUtils::get().getStringFromFile(file, simdjson::SIMDJSON_PADDING);
        rows = simdjsonRows(*text).size();
        benchmark::DoNotOptimize(rows);
    }
    benchcheck::measured(state, rows == static_cast<std::size_t>(kRows), "simdjson read fewer rows");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SimdjsonTypedRows)->Unit(benchmark::kMillisecond);

// The loader's typed load at most 1.2 times simdjson's (a ratio of at least 1 / 1.2).
const benchratio::Ratio kRatios[] = {
    {"typed rows: loader vs simdjson", "BM_LoaderTypedTable", "BM_SimdjsonTypedRows", 1.0 / 1.2},
};

// Once loaded, a lookup is one map access.
void BM_LoaderRowLookup(benchmark::State& state) {
    auto& loader = gamedata::GameDataLoader::get();
    loader.reset();
    loader.setDataFolder(generated().folder());
    loader.setMaxTableBytes(kGeneratedBytes);
    // Loaded before the loop, so only the lookups are timed. `rows` refers to the loader's own
    // table, hence the reset comes after the last use.
    auto& rows = loader.table<BenchRow>(kTable);
    std::int64_t id = 100001;
    std::size_t found = 0;
    for (auto _ : state) {
        const auto row = rows.find(id);
        found += row != nullptr ? 1 : 0;
        benchmark::DoNotOptimize(row);
        // Walks the ids in order and wraps from 200000 to 100001, so each lookup asks for an
        // existing row.
        id = id == 100000 + kRows ? 100001 : id + 1;
    }
    // One hit per iteration is required; a single miss fails the benchmark.
    benchcheck::measured(state, found == static_cast<std::size_t>(state.iterations()),
                         "a lookup found no row");
    loader.reset();
}
BENCHMARK(BM_LoaderRowLookup);

}  // namespace
