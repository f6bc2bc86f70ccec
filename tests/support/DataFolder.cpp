/*
 * Copies the repo's JSON tables into a folder of the test's own, points the config loader at it
 * and writes changed tables over the copies. merge works out a table's new text and passes it to
 * table, which writes the file and refreshes the loader. Merged texts are kept for the whole
 * process, shared by the DataFolder objects.
 */
#include "support/DataFolder.h"
#include "engine/base/SourceRoot.h"

#include "app/public/config/GameDataLoader.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

DataFolder::DataFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    for (const auto& entry : std::filesystem::directory_iterator(std::string(HG_SOURCE_ROOT) + "/data")) {
        if (entry.path().extension() == ".json") {
            std::filesystem::copy_file(entry.path(), folder_ / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    gamedata::loader().setDataFolder(folder_.string() + "/");
}

void DataFolder::table(std::string_view name, std::string_view json) const {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the loader reads it again.
    std::ofstream(folder_ / (std::string(name) + ".json"), std::ios::binary | std::ios::trunc) << json;
    if (gamedata::loader().isLoaded(name)) {
        gamedata::loader().reloadConfig(name);
    }
}

namespace {

// Nothing for a file that cannot be opened, which merge takes as an empty table; an existing file
// gives its text, even when that is empty.
std::optional<std::string> readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

}  // namespace

void DataFolder::merge(std::string_view name, std::string_view rows, Merge how) const {
    const std::optional<std::string> before = readText(folder_ / (std::string(name) + ".json"));
    // Cases of a suite merge the same rows into the same sample table; parsing and writing the large tables
    // again each time was a quarter of such a suite under the sanitizers. An entry serves only the same text.
    struct Merged {
        std::optional<std::string> before;
        std::string after;
    };
    static std::map<std::tuple<std::string, std::string, Merge>, Merged> merged;
    auto key = std::make_tuple(std::string(name), std::string(rows), how);
    // The table's text before the merge must match too: a table written differently in between is
    // merged anew and replaces the entry.
    if (const auto found = merged.find(key); found != merged.end() && found->second.before == before) {
        table(name, found->second.after);
        return;
    }
    nlohmann::json data = before ? nlohmann::json::parse(*before) : nlohmann::json::object();
    const nlohmann::json added = nlohmann::json::parse(rows);
    for (const auto& [row, value] : added.items()) {
        // Over a row {"a":1,"b":2}, the given {"b":3} leaves {"a":1,"b":3} with Columns and
        // {"b":3} with Rows. A row that is new, or not an object on both sides, is set whole in
        // either mode.
        if (how == Merge::Columns && data.contains(row) && data[row].is_object() && value.is_object()) {
            data[row].update(value);
        } else {
            data[row] = value;
        }
    }
    Merged& entry = merged[std::move(key)];
    entry.before = before;
    entry.after = data.dump();
    table(name, entry.after);
}
