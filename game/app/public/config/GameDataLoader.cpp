#include "app/public/config/GameDataLoader.h"

#include "app/public/config/ConfigValue.h"
#include "app/public/config/FieldParsers.h"
#include "engine/base/JsonTape.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <fmt/format.h>
#include <simdjson.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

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

// A data file that is there but cannot be read is reported once and served as a table without rows: raising
// on every use sent each reader to the crash boundary, one alert after another, for the rest of the run.
std::shared_ptr<ConfigTable> brokenTable(std::string_view table, const std::string& message) {
    engine::log::error("config table '{}': {}; it is served without rows", table, message);
    return std::make_shared<ConfigTable>(std::string(table));
}

// A list's rows have no keys of their own: an entry that is a bare number or text is no row, and the table
// would count it as one (the VIP levels, say).
std::string notRecordMessage(const std::string& path, std::int64_t position) {
    return "the data file '" + path + "' lists entry " + std::to_string(position) + ", which is not a record";
}

// Buffers of dropped tables, kept for the next files: a reload then reuses memory the system has handed out
// already instead of faulting in fresh pages for every file.
class BufferPool {
  public:
    using Buffer = std::unique_ptr<std::uint64_t[]>;

    // A buffer of at least `words` words; `capacity` is set to its real size.
    Buffer take(std::size_t words, std::size_t& capacity) {
        for (auto at = free_.begin(); at != free_.end(); ++at) {
            if (at->first >= words && at->first <= 2 * words + kSmall) {
                capacity = at->first;
                Buffer buffer = std::move(at->second);
                held_ -= at->first;
                free_.erase(at);
                return buffer;
            }
        }
        capacity = words;
        return std::make_unique_for_overwrite<std::uint64_t[]>(words);
    }

    void give(Buffer buffer, std::size_t capacity) {
        if (!buffer || held_ + capacity > kMaxHeldWords) {
            return;
        }
        held_ += capacity;
        free_.emplace_back(capacity, std::move(buffer));
    }

  private:
    static constexpr std::size_t kSmall = 8192;
    static constexpr std::size_t kMaxHeldWords = std::size_t{8} << 20;  // 64 MB

    std::vector<std::pair<std::size_t, Buffer>> free_;
    std::size_t held_ = 0;
};

// Never destroyed: tables still loaded at exit hand their buffers back after every other static is gone.
BufferPool& bufferPool() {
    // kept across resets: reset in its place by TestClient::resetAll
    static auto* pool = new BufferPool;
    return *pool;
}

// The used part of a parse, copied out of the parser: its own document is sized for the worst case (eight
// bytes of tape per byte of file) and is reused for the next file instead of being given up per load.
struct CopiedFile final : ParsedFile {
    explicit CopiedFile(const simdjson::dom::document& parsed) {
        const std::uint64_t* source = parsed.tape.get();
        const auto [words, textBytes] = engine::usedTapeExtent(source, parsed.string_buf.get());
        tapeBuffer = bufferPool().take(words, tapeCapacity);
        std::memcpy(tapeBuffer.get(), source, words * sizeof(std::uint64_t));
        textBuffer = bufferPool().take((textBytes + 7) / 8, textCapacity);
        std::memcpy(textBuffer.get(), parsed.string_buf.get(), textBytes);
        tape = tapeBuffer.get();
        texts = reinterpret_cast<const std::uint8_t*>(textBuffer.get());
    }
    ~CopiedFile() override {
        bufferPool().give(std::move(tapeBuffer), tapeCapacity);
        bufferPool().give(std::move(textBuffer), textCapacity);
    }
    CopiedFile(const CopiedFile&) = delete;
    CopiedFile& operator=(const CopiedFile&) = delete;

    BufferPool::Buffer tapeBuffer;
    std::size_t tapeCapacity = 0;
    BufferPool::Buffer textBuffer;
    std::size_t textCapacity = 0;
};

// From this size on a file is parsed into a document of its own, kept with its table: copying the used part
// out of the shared parser was a tenth of a large table's load. Smaller files are copied, so that a table
// holds no more than it uses.
constexpr std::size_t kOwnDocumentBytes = std::size_t{1} << 20;

// Documents of dropped large tables, for the next large files (a reload of the same table, mostly).
class DocumentPool {
  public:
    // One that takes the file without growing and without holding much more than it needs; an empty
    // document (the parse sizes it) otherwise.
    simdjson::dom::document take(std::size_t bytes) {
        for (auto at = free_.begin(); at != free_.end(); ++at) {
            if (at->capacity() >= bytes && at->capacity() <= 2 * bytes) {
                simdjson::dom::document document = std::move(*at);
                held_ -= document.capacity();
                free_.erase(at);
                return document;
            }
        }
        return {};
    }

    void give(simdjson::dom::document document) {
        if (document.capacity() == 0 || held_ + document.capacity() > kMaxHeldBytes) {
            return;
        }
        held_ += document.capacity();
        free_.push_back(std::move(document));
    }

  private:
    // In bytes of JSON; a document holds about ten times as much, most of it never touched.
    static constexpr std::size_t kMaxHeldBytes = std::size_t{32} << 20;

    std::vector<simdjson::dom::document> free_;
    std::size_t held_ = 0;
};

// Never destroyed, as the buffer pool.
DocumentPool& documentPool() {
    // kept across resets: reset in its place by TestClient::resetAll
    static auto* pool = new DocumentPool;
    return *pool;
}

struct DocumentFile final : ParsedFile {
    explicit DocumentFile(simdjson::dom::document parsed) : document(std::move(parsed)) {
        tape = document.tape.get();
        texts = document.string_buf.get();
    }
    ~DocumentFile() override { documentPool().give(std::move(document)); }
    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;

    simdjson::dom::document document;
};

// One parser for every file: its buffers grow to the largest file once instead of per load.
simdjson::dom::parser& fileParser() {
    // kept across resets: reset in its place by TestClient::resetAll
    static simdjson::dom::parser parser;
    return parser;
}

// Finds where a text stops being JSON without building anything: a damaged table of 60 MB parsed into a DOM
// up to its fault held some 600 MB, which the allocator kept for the rest of the run.
class FaultFinder final : public nlohmann::json_sax<Json> {
  public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        fault = error.what();
        return false;
    }

    std::string fault;
};

// The row keys of a record file in key order. Where keys repeat, the JSON parse's choice: the last of
// equal keys, and of keys that name the same number ("1", "01") the first in text order.
ConfigTable::ParsedRows orderRows(
    std::vector<std::tuple<std::int64_t, std::string_view, std::size_t>> keyed) {
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) < std::get<0>(b)
                                                : std::get<1>(a) < std::get<1>(b);
    });
    ConfigTable::ParsedRows rows;
    for (std::size_t at = 0; at < keyed.size();) {
        std::size_t last = at;
        while (last + 1 < keyed.size() && std::get<0>(keyed[last + 1]) == std::get<0>(keyed[at]) &&
               std::get<1>(keyed[last + 1]) == std::get<1>(keyed[at])) {
            ++last;
        }
        rows.emplace_back(std::get<0>(keyed[last]), std::get<2>(keyed[last]));
        at = last + 1;
        while (at < keyed.size() && std::get<0>(keyed[at]) == rows.back().first) {
            ++at;
        }
    }
    return rows;
}

}  // namespace

ConfigError::ConfigError(std::string table, const std::string& message)
    : engine::ScriptError(message), table_(std::move(table)) {}

TableId::TableId(double value) : value_(wholeNumber(value)), text_(numberText(value)) {}

TableId::TableId(std::string_view text) : value_(parseInteger(text)), text_(text) {}

ConfigTable::ConfigTable(std::string name, std::shared_ptr<const ParsedFile> file, ParsedRows rows,
                         Sections sections)
    : name_(std::move(name)),
      file_(std::move(file)),
      parsedRows_(std::move(rows)),
      sections_(std::move(sections)) {}

const Json* ConfigTable::row(std::int64_t key) const {
    if (const auto found = rows_.find(key); found != rows_.end()) {
        return found->second.get();
    }
    if (!file_ || allRows_) {
        return nullptr;
    }
    const auto parsed =
        std::lower_bound(parsedRows_.begin(), parsedRows_.end(), key,
                         [](const auto& entry, std::int64_t wanted) { return entry.first < wanted; });
    if (parsed == parsedRows_.end() || parsed->first != key) {
        return nullptr;
    }
    return rows_.emplace(key, std::make_shared<Json>(toJson(parsedValue(parsed->second))))
        .first->second.get();
}

const ConfigTable::Rows& ConfigTable::rows() const {
    if (file_ && !allRows_) {
        auto hint = rows_.begin();
        for (const auto& [key, index] : parsedRows_) {
            const auto slot = rows_.try_emplace(hint, key);
            if (!slot->second) {
                slot->second = std::make_shared<Json>(toJson(parsedValue(index)));
            }
            hint = std::next(slot);
        }
        allRows_ = true;
    }
    return rows_;
}

ConfigTable::Rows& ConfigTable::mutableRows() {
    rows();
    file_.reset();
    parsedRows_.clear();
    return rows_;
}

bool ConfigTable::contains(std::int64_t key) const {
    if (!file_) {
        return rows_.contains(key);
    }
    return std::binary_search(parsedRows_.begin(), parsedRows_.end(), std::make_pair(key, std::size_t{0}),
                              [](const auto& a, const auto& b) { return a.first < b.first; });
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
    while (contains(static_cast<std::int64_t>(length + 1))) {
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
    // kept across resets: reset in its place by TestClient::resetAll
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
        ++generation_;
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
    ++generation_;
    dataFolder_ = "data/";
    updateDataFolder_.clear();
    reviewMode_ = false;
    platform_ = DevicePlatform::Desktop;
    maxTableBytes_ = kMaxTableBytes;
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
    auto& files = engine::FileUtils::get();
    std::error_code error;
    if (const std::uintmax_t bytes = std::filesystem::file_size(files.fullPathForFilename(path), error);
        !error && bytes > maxTableBytes_) {
        return brokenTable(
            name, fmt::format("the data file '{}' is {} bytes, more than the {} a table may take", path,
                              bytes, maxTableBytes_));
    }
    const std::optional<std::string> text =
        files.getStringFromFile(path, simdjson::SIMDJSON_PADDING, maxTableBytes_);
    if (!text) {
        fail(name, "no readable data file '" + path + "'");
    }
    simdjson::dom::parser& parser = fileParser();
    const bool padded = text->capacity() - text->size() >= simdjson::SIMDJSON_PADDING;
    std::shared_ptr<ParsedFile> file;
    // The JSON parse takes the few files simdjson refuses (whole numbers past 64 bits, a byte-order mark) and
    // names the place of a real fault.
    if (text->size() >= kOwnDocumentBytes) {
        simdjson::dom::document document = documentPool().take(text->size());
        if (parser.parse_into_document(document, text->data(), text->size(), !padded).error() !=
            simdjson::SUCCESS) {
            documentPool().give(std::move(document));
            // Buffers grown for a file that failed are not kept for one that may never come.
            parser = simdjson::dom::parser();
            return loadJson(name, path, *text);
        }
        file = std::make_shared<DocumentFile>(std::move(document));
    } else {
        if (parser.parse(text->data(), text->size(), !padded).error() != simdjson::SUCCESS) {
            return loadJson(name, path, *text);
        }
        file = std::make_shared<CopiedFile>(parser.doc);
    }
    const TapeValue top(file->tape, file->texts, 1);
    ConfigTable::ParsedRows rows;
    ConfigTable::Sections sections;
    if (top.is_array()) {
        std::int64_t position = 0;
        std::int64_t notRecord = 0;
        top.forEachEntry([&](const TapeValue& entry) {
            ++position;
            if (!entry.is_null()) {
                if (notRecord == 0 && !entry.is_object() && !entry.is_array()) {
                    notRecord = position;
                }
                rows.emplace_back(position, entry.index());
            }
        });
        if (notRecord != 0) {
            return brokenTable(name, notRecordMessage(path, notRecord));
        }
    } else if (top.is_object()) {
        rows.reserve(top.size());
        bool ascending = true;
        top.forEachMember([&](std::string_view key, const TapeValue& value) {
            if (const auto number = numericKey(key)) {
                ascending = ascending && (rows.empty() || rows.back().first < *number);
                rows.emplace_back(*number, value.index());
            } else {
                sections.insert_or_assign(std::string(key), std::make_shared<Json>(toJson(value)));
            }
        });
        if (!ascending) {
            std::vector<std::tuple<std::int64_t, std::string_view, std::size_t>> keyed;
            keyed.reserve(rows.size());
            top.forEachMember([&](std::string_view key, const TapeValue& value) {
                if (const auto number = numericKey(key)) {
                    keyed.emplace_back(*number, key, value.index());
                }
            });
            rows = orderRows(std::move(keyed));
        }
    } else {
        return brokenTable(name, "the data file '" + path + "' holds neither a list nor a record");
    }
    auto table = std::make_shared<ConfigTable>(std::string(name), std::move(file), std::move(rows),
                                               std::move(sections));
    applyLoadPasses(*table);
    return table;
}

std::shared_ptr<ConfigTable> GameDataLoader::loadJson(std::string_view name, const std::string& path,
                                                      const std::string& text) {
    FaultFinder finder;
    if (!Json::sax_parse(text, &finder)) {
        return brokenTable(name, "the data file '" + path + "' is not valid JSON: " + finder.fault);
    }
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& error) {
        return brokenTable(name, "the data file '" + path + "' is not valid JSON: " + error.what());
    }
    auto table = std::make_shared<ConfigTable>(std::string(name));
    if (document.is_array()) {
        for (std::size_t i = 0; i < document.size(); ++i) {
            if (!document[i].is_null() && !document[i].is_object() && !document[i].is_array()) {
                return brokenTable(name, notRecordMessage(path, static_cast<std::int64_t>(i + 1)));
            }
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
        return brokenTable(name, "the data file '" + path + "' holds neither a list nor a record");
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
    // A server list can name the same missing row for each of its elements.
    engine::log::repeatedError(fmt::format("{} no row in {}", reader, name),
                               "{}: config table '{}' has no row {}; skipped", reader, name, id.text());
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
