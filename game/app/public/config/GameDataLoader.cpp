#include "app/public/config/GameDataLoader.h"

#include "app/public/config/ConfigValue.h"
#include "app/public/config/FieldParsers.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <cmath>

namespace gamedata {
namespace {

constexpr std::string_view kMonsterTable = "MonsterDefine";
// Part files are numbered from 1; a merge that finds this many parts has met a runaway data folder.
constexpr int kMaxMonsterParts = 1000;

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

[[noreturn]] void fail(std::string_view table, const std::string& message) {
    engine::log::error("config table '{}': {}", table, message);
    throw ConfigError(std::string(table), "config table '" + std::string(table) + "': " + message);
}

}  // namespace

ConfigError::ConfigError(std::string table, const std::string& message)
    : engine::ScriptError(message), table_(std::move(table)) {}

TableId::TableId(double value) : value_(wholeNumber(value)), text_(numberText(value)) {}

TableId::TableId(std::string_view text) : value_(parseInteger(text)), text_(text) {}

const Json* ConfigTable::row(std::int64_t key) const {
    const auto found = rows_.find(key);
    return found == rows_.end() ? nullptr : found->second.get();
}

const Json* ConfigTable::row(const TableId& id) const {
    return id.value() ? row(*id.value()) : nullptr;
}

const Json* ConfigTable::section(std::string_view sectionName) const {
    const auto found = sections_.find(sectionName);
    return found == sections_.end() ? nullptr : found->second.get();
}

std::size_t ConfigTable::sequenceLength() const {
    std::size_t length = 0;
    while (rows_.contains(static_cast<std::int64_t>(length + 1))) {
        ++length;
    }
    return length;
}

void reportSuppressedErrors(std::string_view table, int budget) {
    if (budget < 0) {
        engine::log::error("config table '{}': {} more bad cells not shown", table, -budget);
    }
}

GameDataLoader& GameDataLoader::get() {
    static GameDataLoader instance;
    return instance;
}

bool GameDataLoader::isAcceptedTableName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

const ConfigTable* GameDataLoader::getTable(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    return entry(name).raw.get();
}

const Json* GameDataLoader::getConfigByID(std::string_view name, const TableId& id) {
    const ConfigTable* table = getTable(name);
    return table == nullptr ? nullptr : table->row(id);
}

void GameDataLoader::loadData(std::string_view name) {
    if (!name.empty()) {
        entry(name);
    }
}

bool GameDataLoader::isLoaded(std::string_view name) const {
    return cache_.find(name) != cache_.end();
}

void GameDataLoader::reloadConfig(std::string_view name) {
    if (name.empty()) {
        return;
    }
    if (const auto found = cache_.find(name); found != cache_.end()) {
        cache_.erase(found);
    }
    entry(name);
}

void GameDataLoader::setDataFolder(std::string folder) {
    dataFolder_ = withSlash(std::move(folder));
}

void GameDataLoader::setUpdateDataFolder(std::string folder) {
    updateDataFolder_ = withSlash(std::move(folder));
}

std::string GameDataLoader::tablePath(std::string_view name) const {
    const std::string file = std::string(name) + ".json";
    if (!updateDataFolder_.empty() && engine::FileUtils::get().isFileExist(updateDataFolder_ + file)) {
        return updateDataFolder_ + file;
    }
    return dataFolder_ + file;
}

void GameDataLoader::reset() {
    cache_.clear();
    dataFolder_ = "data/";
    updateDataFolder_.clear();
    reviewMode_ = false;
    platform_ = DevicePlatform::Desktop;
}

GameDataLoader::Entry& GameDataLoader::entry(std::string_view name) {
    if (const auto found = cache_.find(name); found != cache_.end()) {
        return found->second;
    }
    if (!isAcceptedTableName(name)) {
        fail(name, "the name is refused: a table name may hold no path separator and no \"..\"");
    }
    std::shared_ptr<ConfigTable> table = name == kMonsterTable ? mergeMonsterParts() : loadFile(name);
    if (name == "level_limit") {
        applyReviewOverride(*table);
    }
    Entry fresh;
    fresh.raw = std::move(table);
    return cache_.emplace(std::string(name), std::move(fresh)).first->second;
}

std::shared_ptr<ConfigTable> GameDataLoader::loadFile(std::string_view name) {
    const std::string path = tablePath(name);
    const std::optional<std::string> text = engine::FileUtils::get().getStringFromFile(path);
    if (!text) {
        fail(name, "no readable data file '" + path + "'");
    }
    Json document;
    try {
        document = Json::parse(*text);
    } catch (const Json::parse_error& error) {
        fail(name, "the data file '" + path + "' is not valid JSON: " + error.what());
    }
    auto table = std::make_shared<ConfigTable>(std::string(name));
    if (document.is_array()) {
        for (std::size_t i = 0; i < document.size(); ++i) {
            if (!document[i].is_null()) {
                table->mutableRows().emplace(static_cast<std::int64_t>(i + 1),
                                             std::make_shared<Json>(std::move(document[i])));
            }
        }
    } else if (document.is_object()) {
        for (auto& [key, value] : document.items()) {
            if (const auto number = numericKey(key)) {
                table->mutableRows().emplace(*number, std::make_shared<Json>(std::move(value)));
            } else {
                table->mutableSections().emplace(key, std::make_shared<Json>(std::move(value)));
            }
        }
    } else {
        fail(name, "the data file '" + path + "' holds neither a list nor a record");
    }
    applyLoadPasses(*table);
    return table;
}

// The monster table is served by merging its part files MonsterDefine1, 2, ... in ascending order, each
// row under its `defineid`, a later part replacing an earlier one. The merge ends at the first part that has
// no file. A part that is there but cannot be read is logged with its name and left out, so one broken part
// no longer drops every part after it.
std::shared_ptr<ConfigTable> GameDataLoader::mergeMonsterParts() {
    auto merged = std::make_shared<ConfigTable>(std::string(kMonsterTable));
    int part = 1;
    for (; part <= kMaxMonsterParts; ++part) {
        const std::string partName = std::string(kMonsterTable) + std::to_string(part);
        if (!isLoaded(partName) && !engine::FileUtils::get().isFileExist(tablePath(partName))) {
            break;
        }
        const ConfigTable* partTable = nullptr;
        try {
            partTable = getTable(partName);
        } catch (const ConfigError&) {
            engine::log::error("monster part '{}' is broken and left out of '{}'", partName, kMonsterTable);
            continue;
        }
        if (partTable == nullptr) {
            continue;
        }
        for (const auto& [position, row] : partTable->rows()) {
            const auto found = row->find("defineid");
            std::optional<std::int64_t> id;
            if (found != row->end() && found->is_number()) {
                id = wholeNumber(found->get<double>());
            } else if (found != row->end() && found->is_string()) {
                id = parseInteger(found->get_ref<const std::string&>());
            }
            if (!id) {
                engine::log::error("monster part '{}' row {} has no numeric defineid; it is left out",
                                   partName, position);
                continue;
            }
            merged->mutableRows()[*id] = row;
        }
    }
    if (part == 1) {
        engine::log::error("config table '{}': no part file '{}1' in '{}'", kMonsterTable, kMonsterTable,
                           dataFolder_);
    }
    applyLoadPasses(*merged);
    return merged;
}

// On a reviewed iOS build no function may open by VIP level.
void GameDataLoader::applyReviewOverride(ConfigTable& table) const {
    if (!reviewMode_ || platform_ != DevicePlatform::IOS) {
        return;
    }
    for (auto& [key, row] : table.mutableRows()) {
        if (row->is_object()) {
            (*row)["VipLevel"] = 0;
        }
    }
}

void GameDataLoader::noteSecondRowType(const Entry& cached, std::string_view name,
                                       const std::type_info& type) const {
    for (const auto& [index, view] : cached.views) {
        if (view && index != std::type_index(type)) {
            engine::log::error(
                "config table '{}' is read through a second row type; writes through one are not seen by the "
                "other",
                name);
            return;
        }
    }
}

void GameDataLoader::reportMissingRow(std::string_view name, const TableId& id, std::string_view reader) {
    engine::log::error("{}: config table '{}' has no row {}; skipped", reader, name, id.text());
}

std::optional<std::vector<std::string>> split(std::string_view text, std::string_view separator) {
    if (separator.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const auto found = text.find(separator, start);
        if (found == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

SjzdEncRow* GetSjzdEncList(std::int64_t floor) {
    if (floor <= 0) {
        return nullptr;
    }
    const std::int64_t group = (floor + 2) / 3 * 3;
    return loader().row<SjzdEncRow>(group);
}

}  // namespace gamedata
