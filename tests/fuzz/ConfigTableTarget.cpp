#include "fuzz/FuzzTargets.h"
#include "fuzz/InputFiles.h"

#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"

#include "engine/base/SourceRoot.h"

#include <fmt/format.h>

#include <map>

namespace fuzz {
namespace {

constexpr const char* kTable = "fuzz_table";

// The rows and sections as the loader's rules give them, read with the JSON library the loader falls back
// to: a list's entries are rows 1, 2, ... (nulls left out; a bare number or text refuses the list); a
// record's decimal keys are rows (of two spellings of one number the first in key order), the other keys
// sections.
struct Expected {
    std::map<std::int64_t, gamedata::Json> rows;
    std::map<std::string, gamedata::Json, std::less<>> sections;
};

struct RestoreDataFolder {
    ~RestoreDataFolder() {
        gamedata::GameDataLoader::get().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data/");
    }
};

std::optional<Expected> model(std::string_view text) {
    const gamedata::Json document = gamedata::Json::parse(text, nullptr, false);
    if (document.is_discarded() || !(document.is_array() || document.is_object())) {
        return std::nullopt;
    }
    Expected out;
    if (document.is_array()) {
        for (std::size_t i = 0; i < document.size(); ++i) {
            // A bare number or text in a list is no row: the table is refused whole.
            if (!document[i].is_null() && !document[i].is_object() && !document[i].is_array()) {
                return std::nullopt;
            }
            if (!document[i].is_null()) {
                out.rows.emplace(static_cast<std::int64_t>(i + 1), document[i]);
            }
        }
        return out;
    }
    for (const auto& [key, value] : document.items()) {
        if (const auto number = gamedata::numericKey(key)) {
            out.rows.emplace(*number, value);
        } else {
            out.sections.emplace(key, value);
        }
    }
    return out;
}

}  // namespace

int configTable(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = prepareFiles();
    writeInput(scratch / "data" / (std::string(kTable) + ".json"), data, size);
    auto& loader = gamedata::GameDataLoader::get();
    // The checkout's tables come back after each input: the corpus replay runs the client's target in the
    // same process.
    loader.setDataFolder((scratch / "data").string());
    const RestoreDataFolder restore;

    const gamedata::ConfigTable* table = nullptr;
    try {
        loader.reloadConfig(kTable);
        table = loader.getTable(kTable);
    } catch (const std::exception& error) {
        fail(fmt::format("a data file's content made the loader throw: {}", error.what()));
    }
    if (table == nullptr) {
        fail("a data file that exists gave no table");
    }
    const std::optional<Expected> expected = model(asText(data, size));
    // A file that cannot be read as a table is served without rows.
    if (!expected) {
        if (table->size() != 0 || !table->sections().empty()) {
            fail(fmt::format("a broken data file gave {} rows", table->size()));
        }
        return 0;
    }
    const auto& rows = table->rows();
    if (rows.size() != expected->rows.size() || table->size() != rows.size()) {
        fail(fmt::format("{} rows loaded, {} in the file", rows.size(), expected->rows.size()));
    }
    for (const auto& [key, value] : expected->rows) {
        const gamedata::Json* row = table->row(key);
        if (row == nullptr || *row != value) {
            fail(fmt::format("row {} differs from the file's", key));
        }
    }
    if (table->sections().size() != expected->sections.size()) {
        fail(fmt::format("{} sections loaded, {} in the file", table->sections().size(),
                         expected->sections.size()));
    }
    for (const auto& [name, value] : expected->sections) {
        const gamedata::Json* section = table->section(name);
        if (section == nullptr || *section != value) {
            fail(fmt::format("section '{}' differs from the file's", name));
        }
    }
    return 0;
}

}  // namespace fuzz
