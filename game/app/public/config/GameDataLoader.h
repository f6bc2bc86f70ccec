#pragma once

// The one way to the config tables: `data/<name>.json` loaded through the search paths on first use and kept
// for the run. A JSON array is a list keyed 1..n; an object's numeric keys are row keys and its other keys
// named sections. Typed views (TableView<Row>) are made once per table and row type, each row on its first
// read, and are the shared, writable row objects: a write through one reader is seen by every later reader.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"
#include "engine/base/Crash.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gamedata {

// A table that cannot be served (no data file, refused name). It ends the caller's action
// and reaches the crash boundary; the loader has logged it with the table's name before throwing.
class ConfigError : public engine::ScriptError {
  public:
    ConfigError(std::string table, const std::string& message);
    const std::string& table() const noexcept { return table_; }

  private:
    std::string table_;
};

// A row id as callers have it: a number, or a numeric text from a message field. Anything else finds no row.
class TableId {
  public:
    TableId() = default;
    // A number's text is only written when a message asks for it: row lookups by number are the hot path.
    template <std::integral T>
    requires(!std::same_as<T, bool>) TableId(T value) : value_(static_cast<std::int64_t>(value)) {
        if constexpr (std::is_unsigned_v<T>) {
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                text_ = std::to_string(value);
                fromNumber_ = false;
                return;
            }
        }
        fromNumber_ = true;
    }
    TableId(double value);
    TableId(std::string_view text);
    TableId(const char* text) : TableId(std::string_view(text == nullptr ? "" : text)) {}
    TableId(const std::string& text) : TableId(std::string_view(text)) {}

    const std::optional<std::int64_t>& value() const { return value_; }
    // For messages: the id as it was given.
    std::string text() const { return fromNumber_ ? std::to_string(*value_) : text_; }

  private:
    std::optional<std::int64_t> value_;
    std::string text_;
    bool fromNumber_ = false;
};

// A data file as parsed; the tables read from it keep it while they are loaded.
struct ParsedFile {
    virtual ~ParsedFile() = default;
    const std::uint64_t* tape = nullptr;
    const std::uint8_t* texts = nullptr;
};

// A loaded table as the data file gave it. Read-only for readers: writes go through the typed views. The
// rows stay in the parsed file until a reader asks for their JSON, so that typed views, which read the
// parsed file, never pay for a JSON tree.
class ConfigTable {
  public:
    using RowPtr = std::shared_ptr<Json>;
    using Rows = std::map<std::int64_t, RowPtr>;
    using Sections = std::map<std::string, RowPtr, std::less<>>;
    // Row key and the row's place in the parsed file, by ascending key.
    using ParsedRows = std::vector<std::pair<std::int64_t, std::size_t>>;

    explicit ConfigTable(std::string name) : name_(std::move(name)) {}
    ConfigTable(std::string name, std::shared_ptr<const ParsedFile> file, ParsedRows rows, Sections sections);

    const std::string& name() const { return name_; }
    const Json* row(std::int64_t key) const;
    const Json* row(const TableId& id) const;
    const Json* section(std::string_view sectionName) const;
    const Rows& rows() const;
    const Sections& sections() const { return sections_; }
    std::size_t size() const { return file_ ? parsedRows_.size() : rows_.size(); }
    // Rows 1, 2, 3 ... up to the first missing key: what an in-order walk of a list table sees.
    std::size_t sequenceLength() const;

    // For typed views: the rows as parsed, or null once a load pass has rewritten the table's JSON.
    const ParsedRows* parsedRows() const { return file_ ? &parsedRows_ : nullptr; }
    TapeValue parsedValue(std::size_t index) const { return {file_->tape, file_->texts, index}; }
    const std::shared_ptr<const ParsedFile>& parsedFile() const { return file_; }

    // For the loader and its load passes; the JSON of every row from then on.
    Rows& mutableRows();
    Sections& mutableSections() { return sections_; }

  private:
    bool contains(std::int64_t key) const;

    std::string name_;
    std::shared_ptr<const ParsedFile> file_;
    ParsedRows parsedRows_;
    // The rows whose JSON has been asked for; all of them once `allRows_` is set.
    mutable Rows rows_;
    mutable bool allRows_ = false;
    Sections sections_;
};

class TableViewBase {
  public:
    virtual ~TableViewBase() = default;
};

// Reads one raw value into a typed row, reporting bad cells against the table; false for a value that
// cannot be a row of the type (it is left out).
template <class Row, RawValue V, class Key>
bool fillRow(const V& raw, Row& row, std::string_view table, Key rowKey, int& budget) {
    if constexpr (ColumnRow<Row>) {
        if (!raw.is_object()) {
            ReadContext context(table, rowKey, &budget);
            context.error("the row is not a record; it is left out");
            return false;
        }
    }
    ReadContext context(table, std::move(rowKey), &budget);
    readValue(raw, row, context);
    return true;
}

template <class Row, RawValue V, class Key>
std::shared_ptr<Row> buildRow(const V& raw, std::string_view table, Key rowKey, int& budget) {
    auto row = std::make_shared<Row>();
    return fillRow(raw, *row, table, std::move(rowKey), budget) ? row : nullptr;
}

void reportSuppressedErrors(std::string_view table, int budget);

// Rows of a parsed file are built on first use: a window that reads a few rows of a large table pays for
// those, and a walk of every row builds the rest at once. A built row stays the one shared row object.
template <class Row>
class TableView final : public TableViewBase {
  public:
    using RowPtr = std::shared_ptr<Row>;

    explicit TableView(const ConfigTable& raw) : name_(raw.name()) {
        if (const auto* parsed = raw.parsedRows()) {
            file_ = raw.parsedFile();
            parsed_ = parsed;
            tried_.assign(parsed->size(), false);
            if (!parsed->empty()) {
                return;
            }
        } else {
            for (const auto& [key, value] : raw.rows()) {
                if (auto row = buildRow<Row>(*value, name_, key, budget_)) {
                    rows_.emplace_hint(rows_.end(), key, std::move(row));
                }
            }
        }
        finish();
    }

    const std::string& name() const { return name_; }
    // The shared row under the key, or null (silently) when there is none.
    Row* find(std::int64_t key) const {
        if (const auto found = rows_.find(key); found != rows_.end()) {
            return found->second.get();
        }
        return complete_ ? nullptr : buildOne(key);
    }
    Row* find(const TableId& id) const { return id.value() ? find(*id.value()) : nullptr; }
    const std::map<std::int64_t, RowPtr>& rows() const {
        buildAll();
        return rows_;
    }
    std::size_t size() const { return rows().size(); }
    // Rows 1, 2, 3 ... up to the first missing key.
    std::vector<Row*> sequence() const {
        std::vector<Row*> result;
        for (std::int64_t key = 1;; ++key) {
            Row* row = find(key);
            if (row == nullptr) {
                return result;
            }
            result.push_back(row);
        }
    }

    static constexpr int kErrorBudget = 20;

  private:
    TapeValue parsedValue(std::size_t index) const { return {file_->tape, file_->texts, index}; }

    Row* buildOne(std::int64_t key) const {
        const auto at =
            std::lower_bound(parsed_->begin(), parsed_->end(), key,
                             [](const auto& entry, std::int64_t wanted) { return entry.first < wanted; });
        if (at == parsed_->end() || at->first != key) {
            return nullptr;
        }
        const auto position = static_cast<std::size_t>(at - parsed_->begin());
        if (tried_[position]) {
            return nullptr;
        }
        tried_[position] = true;
        auto row = buildRow<Row>(parsedValue(at->second), name_, key, budget_);
        if (!row) {
            return nullptr;
        }
        Row* result = row.get();
        rows_.emplace(key, std::move(row));
        return result;
    }

    // The rest in one block, owned by the rows that point into it: a row each from the allocator made most
    // of the cost of a large table's load, besides the parse.
    void buildAll() const {
        if (complete_) {
            return;
        }
        const std::size_t count = parsed_->size();
        std::size_t left = 0;
        for (std::size_t i = 0; i < count; ++i) {
            left += tried_[i] ? 0 : 1;
        }
        if (left > 0) {
            const std::shared_ptr<Row[]> block = std::make_shared<Row[]>(left);
            std::size_t used = 0;
            // Each row goes in before the first row read earlier with a larger key.
            auto hint = rows_.begin();
            for (std::size_t i = 0; i < count; ++i) {
                const auto& [key, index] = (*parsed_)[i];
                if (tried_[i]) {
                    hint = rows_.upper_bound(key);
                    continue;
                }
                Row& row = block[used];
                if (fillRow(parsedValue(index), row, name_, key, budget_)) {
                    rows_.emplace_hint(hint, key, RowPtr(block, &row));
                    ++used;
                }
            }
        }
        finish();
    }

    void finish() const {
        complete_ = true;
        tried_ = {};
        parsed_ = nullptr;
        file_.reset();
        reportSuppressedErrors(name_, budget_);
    }

    std::string name_;
    mutable std::map<std::int64_t, RowPtr> rows_;
    // Until every row is built: the parsed rows of the table, kept alive by the file, and which of them
    // have been built or found no row.
    mutable std::shared_ptr<const ParsedFile> file_;
    mutable const ConfigTable::ParsedRows* parsed_ = nullptr;
    mutable std::vector<bool> tried_;
    mutable bool complete_ = false;
    mutable int budget_ = kErrorBudget;
};

enum class DevicePlatform { Desktop, Android, IOS };

class GameDataLoader {
  public:
    // A data file past this size is served without rows, unread: a table is held parsed for the whole run,
    // at some ten times its bytes, and the largest we ship is under 200 KB.
    static constexpr std::uintmax_t kMaxTableBytes = std::uintmax_t{8} << 20;

    static GameDataLoader& get();

    GameDataLoader(const GameDataLoader&) = delete;
    GameDataLoader& operator=(const GameDataLoader&) = delete;

    // Start-up hook; nothing is preloaded.
    void init() {}

    // The whole raw table, loading it on first use; null for an empty name. Throws ConfigError when the
    // table cannot be served.
    const ConfigTable* getTable(std::string_view name);
    // The raw row under the id, or null (silently) when there is none or the id is not numeric.
    const Json* getConfigByID(std::string_view name, const TableId& id);
    // Loads the table unless it is cached already or the name is empty.
    void loadData(std::string_view name);
    bool isLoaded(std::string_view name) const;
    // Drops the table and loads it again; for the monster table only the merged table is dropped.
    void reloadConfig(std::string_view name);

    // The shared typed view of a table, built on first use. The last table asked for with the row type is
    // remembered until a table is dropped: readers ask for the same one again and again.
    template <class Row>
    TableView<Row>& table(std::string_view name) {
        // kept across resets: config read once and kept, or checked against the loader's generation
        static std::uint64_t seen = 0;
        static std::string lastName;
        static TableView<Row>* last = nullptr;
        if (last != nullptr && seen == generation_ && lastName == name) {
            return *last;
        }
        Entry& cached = entry(name);
        auto& slot = cached.views[std::type_index(typeid(Row))];
        if (!slot) {
            noteSecondRowType(cached, name, typeid(Row));
            slot = std::make_unique<TableView<Row>>(*cached.raw);
        }
        last = static_cast<TableView<Row>*>(slot.get());
        lastName = name;
        seen = generation_;
        return *last;
    }
    // By the row type's own table. The view is remembered until a table is dropped: the formation runtime
    // and the windows look the same few tables up many times a recomputation or a frame, and a lookup by
    // name hashes the name and walks the views by type name.
    template <class Row>
    requires requires { Row::kTable; }
    TableView<Row>& table() {
        // kept across resets: config read once and kept, or checked against the loader's generation
        static std::uint64_t seen = 0;
        static TableView<Row>* view = nullptr;
        if (view == nullptr || seen != generation_) {
            view = &table<Row>(Row::kTable);
            seen = generation_;
        }
        return *view;
    }

    // The shared typed row, or null (silently) when the table has none under the id.
    template <class Row>
    Row* row(std::string_view name, const TableId& id) {
        if (name.empty()) {
            return nullptr;
        }
        return table<Row>(name).find(id);
    }
    template <class Row>
    requires requires { Row::kTable; }
    Row* row(const TableId& id) { return table<Row>().find(id); }

    // For readers that assume the row exists: a missing row is logged with the reader's name and the caller
    // skips its work instead of failing.
    template <class Row>
    Row* requireRow(std::string_view name, const TableId& id, std::string_view reader) {
        Row* found = row<Row>(name, id);
        if (found == nullptr) {
            reportMissingRow(name, id, reader);
        }
        return found;
    }
    template <class Row>
    requires requires { Row::kTable; }
    Row* requireRow(const TableId& id, std::string_view reader) {
        Row* found = row<Row>(id);
        if (found == nullptr) {
            reportMissingRow(Row::kTable, id, reader);
        }
        return found;
    }

    // A named section of a table (`Group` of `dup_daliy`), typed and shared like rows; null when absent.
    template <class T>
    T* section(std::string_view name, std::string_view sectionName) {
        return sectionOf<T>(entry(name), name, sectionName);
    }
    // By the type's own table, remembered as `table<Row>()` does: the lineup asks for a section per worn
    // piece.
    template <class T>
    requires requires { T::kTable; }
    T* section(std::string_view sectionName) {
        // kept across resets: config read once and kept, or checked against the loader's generation
        static std::uint64_t seen = 0;
        static Entry* cached = nullptr;
        if (cached == nullptr || seen != generation_) {
            cached = &entry(T::kTable);
            seen = generation_;
        }
        return sectionOf<T>(*cached, T::kTable, sectionName);
    }

    // Where tables are read from, relative to the search paths or absolute; "data/" by default.
    void setDataFolder(std::string folder);
    const std::string& dataFolder() const { return dataFolder_; }
    // The hot update's copy of the data folder (update root + "data/"), searched first: a table it holds
    // wins over the data folder's. "" (the default) for none.
    void setUpdateDataFolder(std::string folder);
    const std::string& updateDataFolder() const { return updateDataFolder_; }
    // The file a table is read from: the update folder's copy when there is one, else the data folder's.
    std::string tablePath(std::string_view name) const;
    // Review mode and platform as they stand when `level_limit` first loads decide its VIP override.
    void setReviewMode(bool on) { reviewMode_ = on; }
    void setPlatform(DevicePlatform platform) { platform_ = platform; }
    // The benchmarks' generated tables (100 000 rows, a bag of 50 000 kinds) are far past what we ship.
    void setMaxTableBytes(std::uintmax_t bytes) { maxTableBytes_ = bytes; }

    // Drops every cached table and view and restores the default settings (tests).
    void reset();

    // A name from data may not leave the data folder.
    static bool isAcceptedTableName(std::string_view name);

  private:
    GameDataLoader() = default;

    using SectionKey = std::pair<std::string, std::type_index>;
    using SectionKeyView = std::pair<std::string_view, std::type_index>;
    // Sections are found by a view of the name: a lookup builds no string.
    struct SectionLess {
        using is_transparent = void;
        static SectionKeyView view(const SectionKey& key) { return {key.first, key.second}; }
        static const SectionKeyView& view(const SectionKeyView& key) { return key; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return view(a) < view(b);
        }
    };
    struct Entry {
        std::shared_ptr<ConfigTable> raw;
        std::map<std::type_index, std::unique_ptr<TableViewBase>> views;
        std::map<SectionKey, std::shared_ptr<void>, SectionLess> sections;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    Entry& entry(std::string_view name);
    template <class T>
    T* sectionOf(Entry& cached, std::string_view name, std::string_view sectionName) {
        const SectionKeyView key{sectionName, std::type_index(typeid(T))};
        if (const auto found = cached.sections.find(key); found != cached.sections.end()) {
            return static_cast<T*>(found->second.get());
        }
        const Json* raw = cached.raw->section(sectionName);
        if (raw == nullptr) {
            return nullptr;
        }
        int budget = TableView<T>::kErrorBudget;
        std::shared_ptr<T> value = buildRow<T>(*raw, name, std::string(sectionName), budget);
        reportSuppressedErrors(name, budget);
        if (!value) {
            return nullptr;
        }
        T* result = value.get();
        cached.sections.emplace(SectionKey(std::string(sectionName), key.second), std::move(value));
        return result;
    }
    std::shared_ptr<ConfigTable> loadFile(std::string_view name);
    std::shared_ptr<ConfigTable> loadJson(std::string_view name, const std::string& path,
                                          const std::string& text);
    std::shared_ptr<ConfigTable> mergeMonsterParts();
    void applyReviewOverride(ConfigTable& table) const;
    void noteSecondRowType(const Entry& cached, std::string_view name, const std::type_info& type) const;
    static void reportMissingRow(std::string_view name, const TableId& id, std::string_view reader);

    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> cache_;
    std::string dataFolder_ = "data/";
    std::string updateDataFolder_;
    bool reviewMode_ = false;
    DevicePlatform platform_ = DevicePlatform::Desktop;
    std::uintmax_t maxTableBytes_ = kMaxTableBytes;
    // Counts the drops of cached tables; a remembered view is good while it stands.
    std::uint64_t generation_ = 1;
};

// Shorthands over the one loader.
inline GameDataLoader& loader() {
    return GameDataLoader::get();
}

// `split` of the runtime: pieces between literal matches of the separator (empty pieces kept); nothing for an
// empty separator.
std::optional<std::vector<std::string>> split(std::string_view text, std::string_view separator);

// `sjzdenc`: the old tower's group rewards by the group's last floor; `enclist` holds one reward list per
// star tier (tier t stands for 3t stars).
struct SjzdEncRow {
    static constexpr std::string_view kTable = "sjzdenc";
    std::int64_t defineid = 0;
    std::vector<std::vector<RewardRecord>> enclist;
};
HG_CONFIG_ROW(SjzdEncRow, defineid, enclist);

// `GetSjzdEncList`: the row of the group that holds the floor (floors 1-3 row 3, 4-6 row 6 ...); null for
// floor 0 or below and for a missing row.
SjzdEncRow* GetSjzdEncList(std::int64_t floor);

}  // namespace gamedata
