#include "engine/platform/UserDefault.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <limits>

namespace engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS data (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
// A write-ahead log synced at checkpoints only: a commit waited on two or three disk flushes, 5-20 ms of
// the frame thread whenever a window noted a key as it opened. A committed write still outlives the
// process; only a power cut may take the last ones, never the file.
constexpr const char* kJournal = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";
// A second client on the same store holds its lock for one write at a time: a few milliseconds. A write
// refused past that is kept and tried again each frame, without waiting, so a lock held for long never
// holds a frame; at close the kept writes get a last second.
constexpr int kBusyMilliseconds = 10;
constexpr int kClosingBusyMilliseconds = 1000;
// The kept-aside marker holds the name of a file (PATH_MAX).
constexpr std::size_t kMaxMarkerBytes = 4096;

// Only these prove the file is no store; a full disk, a lock or an I/O error pass.
bool provesCorrupt(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool refusedByLock(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A file with nothing in it holds no value that could be missed.
bool holdsData(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > 0 && !ec;
}

// link() never replaces an existing file, as rename() would: an earlier copy kept aside stays.
std::optional<std::string> moveAsideUnique(const std::string& path, const std::string& stem) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string aside = attempt == 0 ? stem : stem + "-" + std::to_string(attempt);
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) {
        return value;
    }
    return std::nullopt;
}

// Integers may come back as decimal text ("5.0") when another writer stored them as numbers.
template <class Integer>
std::optional<Integer> parseInteger(std::string_view text) {
    if (auto whole = parseWhole<Integer>(text)) {
        return whole;
    }
    const auto decimal = parseWhole<double>(text);
    if (decimal && std::isfinite(*decimal) && std::trunc(*decimal) == *decimal &&
        *decimal >= static_cast<double>(std::numeric_limits<Integer>::min()) &&
        *decimal <= static_cast<double>(std::numeric_limits<Integer>::max())) {
        return static_cast<Integer>(*decimal);
    }
    return std::nullopt;
}

std::string doubleText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// SQLite creates a new database file with the process umask; create it owner-only first.
void prepareOwnerOnlyFile(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        FileUtils::get().createDirectory(parent.string());
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    }
    ::chmod(path.c_str(), 0600);
}

}  // namespace

UserDefault& UserDefault::get() {
    static UserDefault* instance = new UserDefault();
    return *instance;
}

UserDefault::~UserDefault() {
    close();
}

std::string UserDefault::filePath() const {
    if (!customPath_.empty()) {
        return customPath_;
    }
    return FileUtils::get().writablePath() + kFileName;
}

void UserDefault::setFilePath(const std::string& path) {
    close();
    customPath_ = path;
    keptAside_.reset();
    markerRead_ = false;
    unreadable_ = false;
    damagedInPlace_ = false;
}

const std::optional<std::string>& UserDefault::keptAside() {
    readKeptAsideMarker();
    return keptAside_;
}

void UserDefault::forgetKeptAside() {
    readKeptAsideMarker();
    keptAside_.reset();
    std::error_code ec;
    std::filesystem::remove(filePath() + kKeptAsideSuffix, ec);
    if (ec) {
        log::error("local store: the marker '{}' cannot be removed: {}", filePath() + kKeptAsideSuffix,
                   ec.message());
    }
}

// A run ended while the player was being asked leaves the marker: the next start asks again.
void UserDefault::readKeptAsideMarker() {
    if (markerRead_) {
        return;
    }
    markerRead_ = true;
    const std::string marker = filePath() + kKeptAsideSuffix;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(marker, ec)) {
        return;
    }
    // A bigger one is no marker of ours: read whole, it went into the log whole.
    std::optional<std::string> named = FileUtils::get().getStringFromFile(marker, 0, kMaxMarkerBytes);
    if (!named || named->empty()) {
        // Still a damaged store the player was not told of; its copy is not known by name.
        log::error("local store: the marker '{}' names no kept copy", marker);
        keptAside_ = marker;
        return;
    }
    keptAside_ = std::move(*named);
}

void UserDefault::close() {
    if (db_ && !pending_.empty()) {
        writePending(kClosingBusyMilliseconds);
    }
    if (!pending_.empty()) {
        if (saveUnwritten()) {
            log::error("local store '{}' stayed locked; {} writes are kept in '{}' for the next start",
                       filePath(), pending_.size(), filePath() + kUnwrittenSuffix);
        } else {
            log::error("local store '{}': {} writes lost, the file stayed locked", filePath(),
                       pending_.size());
        }
        pending_.clear();
    }
    if (pendingPoller_ != 0) {
        Director::get().removeFramePoller(pendingPoller_);
        pendingPoller_ = 0;
    }
    closeConnection();
}

void UserDefault::closeConnection() {
    finalizeStatements();
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    inMemory_ = false;
}

bool UserDefault::reopen() {
    close();
    return ensureOpen() && !inMemory_;
}

UserDefault::OpenResult UserDefault::openFile(const std::string& path) {
    prepareOwnerOnlyFile(path);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const auto fail = [&](const char* what, int code, const char* message) {
        log::error("local store '{}' {}: {}", path, what, message);
        closeConnection();
        return provesCorrupt(code) ? OpenResult::Corrupt : OpenResult::Unavailable;
    };
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        return fail("cannot be opened", db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM,
                    db_ ? sqlite3_errmsg(db_) : "out of memory");
    }
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    char* message = nullptr;
    if (sqlite3_exec(db_, kJournal, nullptr, nullptr, &message) != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(db_);
        const std::string text = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        message = nullptr;
        if (provesCorrupt(code)) {
            return fail("is no store", code, text.c_str());
        }
        // The rollback journal still works, with a flush per commit.
        log::info("local store '{}': no write-ahead log: {}", path, text);
    }
    if (sqlite3_exec(db_, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(db_);
        const std::string text = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        return fail("cannot be used", code, text.c_str());
    }
    if (!prepareStatements()) {
        return fail("cannot be used", sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
    }
    return OpenResult::Open;
}

bool UserDefault::ensureOpen() {
    if (db_) {
        return true;
    }
    readKeptAsideMarker();
    const std::string path = filePath();
    // A damaged store that stays in place is not opened again: a write into it could spoil what may still
    // be recovered from it.
    const OpenResult result = damagedInPlace_ ? OpenResult::Corrupt : openFile(path);
    if (result == OpenResult::Open) {
        loadUnwritten();
        return true;
    }
    // One that fails for a reason that passes (a full disk, a lock, an I/O error) stays where it is, for the
    // next start to read.
    if (result == OpenResult::Corrupt && !damagedInPlace_) {
        if (!moveCorruptAside(path)) {
            damagedInPlace_ = true;
        } else if (openFile(path) == OpenResult::Open) {
            loadUnwritten();
            return true;
        }
    }
    log::error("local store '{}' unusable; values of this run are kept in memory only", path);
    const int memoryFlags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(":memory:", &db_, memoryFlags, nullptr) == SQLITE_OK &&
        sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK && prepareStatements()) {
        inMemory_ = true;
        if (result == OpenResult::Unavailable && !copyIntoMemory(path) && holdsData(path) &&
            !damagedInPlace_) {
            unreadable_ = true;
        }
        return true;
    }
    closeConnection();
    return false;
}

// A store proven corrupt is kept aside, never deleted or overwritten: the player's data may still be
// recovered from it.
bool UserDefault::moveCorruptAside(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return false;
    }
    const std::string stem = path + ".broken-" + std::to_string(Clock::nowSeconds());
    const std::optional<std::string> aside = moveAsideUnique(path, stem);
    if (!aside) {
        log::error("local store '{}' could not be moved aside", path);
        return false;
    }
    // Its log belongs to it, not to the new store.
    for (const char* suffix : {"-wal", "-journal"}) {
        if (std::filesystem::exists(path + suffix, ec)) {
            moveAsideUnique(path + suffix, *aside + suffix);
        }
    }
    std::filesystem::remove(path + "-shm", ec);
    log::error("local store '{}' moved aside to '{}'; starting with an empty store", path, *aside);
    // The first copy the player was not yet told of is the one that may hold the account.
    if (!keptAside_) {
        keptAside_ = *aside;
        if (!FileUtils::get().writeStringToFile(*aside, path + kKeptAsideSuffix)) {
            log::error("local store: the marker '{}' cannot be written; a next start will not ask again",
                       path + kKeptAsideSuffix);
        }
    }
    return true;
}

namespace {

constexpr const char* kUnwrittenSchema =
    "CREATE TABLE IF NOT EXISTS data (key TEXT PRIMARY KEY NOT NULL, value TEXT)";

}  // namespace

// A deletion is kept as a key without a value.
bool UserDefault::saveUnwritten() {
    const std::string side = filePath() + kUnwrittenSuffix;
    prepareOwnerOnlyFile(side);
    sqlite3* db = nullptr;
    bool saved =
        sqlite3_open_v2(side.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) == SQLITE_OK &&
        sqlite3_exec(db, kUnwrittenSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    saved = saved && sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO data (key, value) VALUES (?1, ?2)", -1,
                                        &insert, nullptr) == SQLITE_OK;
    for (auto entry = pending_.begin(); saved && entry != pending_.end(); ++entry) {
        sqlite3_reset(insert);
        sqlite3_bind_text(insert, 1, entry->first.data(), static_cast<int>(entry->first.size()),
                          SQLITE_TRANSIENT);
        if (entry->second) {
            sqlite3_bind_text(insert, 2, entry->second->data(), static_cast<int>(entry->second->size()),
                              SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_null(insert, 2);
        }
        saved = sqlite3_step(insert) == SQLITE_DONE;
    }
    sqlite3_finalize(insert);
    saved = saved && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!saved) {
        log::error("local store: '{}' cannot be written: {}", side,
                   db ? sqlite3_errmsg(db) : "out of memory");
    }
    sqlite3_close_v2(db);
    return saved;
}

// What an earlier run could not write goes in before anything of this run; the writes of this run win.
void UserDefault::loadUnwritten() {
    const std::string side = filePath() + kUnwrittenSuffix;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(side, ec)) {
        return;
    }
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    bool read = sqlite3_open_v2(side.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) ==
                    SQLITE_OK &&
                sqlite3_prepare_v2(db, "SELECT key, value FROM data", -1, &select, nullptr) == SQLITE_OK;
    std::map<std::string, std::optional<std::string>, std::less<>> kept;
    int step = SQLITE_DONE;
    while (read && (step = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        if (key == nullptr) {
            continue;
        }
        kept[std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)))] =
            value ? std::optional<std::string>(
                        std::string(value, static_cast<std::size_t>(sqlite3_column_bytes(select, 1))))
                  : std::nullopt;
    }
    read = read && step == SQLITE_DONE;
    if (!read) {
        log::error("local store: the writes kept in '{}' cannot be read: {}", side,
                   db ? sqlite3_errmsg(db) : "out of memory");
    }
    sqlite3_finalize(select);
    sqlite3_close_v2(db);
    if (!read) {
        moveAsideUnique(side, side + ".broken-" + std::to_string(Clock::nowSeconds()));
        return;
    }
    std::filesystem::remove(side, ec);
    std::filesystem::remove(side + "-journal", ec);
    if (kept.empty()) {
        return;
    }
    log::info("local store '{}': {} writes kept by an earlier run are written now", filePath(), kept.size());
    for (auto& [key, value] : kept) {
        pending_.try_emplace(key, std::move(value));
    }
    if (pendingPoller_ == 0) {
        pendingPoller_ = Director::get().addFramePoller([this] { writePending(0); });
    }
    writePending(0);
}

// A store that is there but cannot be opened for writing (a full disk has no room for its -shm) can still be
// read as it stands on the disk: the account stays known for this run. In exclusive locking mode SQLite keeps
// the log's index in memory instead of the -shm, so commits still in a -wal are read too, even with no -shm
// beside it (a copy that left it out). Where that lock cannot be had (another process holds the file), the
// file is read as it is, without its log. False when the values read may lack some the file holds.
bool UserDefault::copyIntoMemory(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    // Reading leaves the files as they are: no checkpoint into a file on a full disk.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Why the last copy failed, taken before the statements after it clear it.
    int failedCode = SQLITE_OK;
    std::string failure;
    const auto copy = [&](const std::string& source) {
        const auto failed = [&] {
            failedCode = sqlite3_extended_errcode(db_);
            failure = sqlite3_errmsg(db_);
            return false;
        };
        sqlite3_stmt* attach = nullptr;
        if (sqlite3_prepare_v2(db_, "ATTACH ?1 AS disk", -1, &attach, nullptr) != SQLITE_OK) {
            return failed();
        }
        sqlite3_bind_text(attach, 1, source.c_str(), -1, SQLITE_TRANSIENT);
        const bool attached = sqlite3_step(attach) == SQLITE_DONE;
        if (!attached) {
            failed();
        }
        sqlite3_finalize(attach);
        if (!attached) {
            return false;
        }
        const bool copied =
            sqlite3_exec(db_, "INSERT OR REPLACE INTO main.data SELECT key, value FROM disk.data", nullptr,
                         nullptr, nullptr) == SQLITE_OK;
        if (!copied) {
            failed();
        }
        sqlite3_exec(db_, "DETACH disk", nullptr, nullptr, nullptr);
        return copied;
    };
    sqlite3_exec(db_, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    const bool withLog = copy(uri + "?mode=rw");
    sqlite3_exec(db_, "PRAGMA locking_mode = NORMAL", nullptr, nullptr, nullptr);
    if (withLog) {
        log::info("local store '{}': its values are read into memory for this run", path);
        return true;
    }
    const std::string withoutLogError = failure;
    if (!copy(uri + "?mode=ro&immutable=1")) {
        log::error("local store '{}' cannot be read either: {}", path, failure);
        // Read as it stands and proven no store: a damaged one that could not be opened to be moved aside.
        damagedInPlace_ = provesCorrupt(failedCode);
        if (damagedInPlace_) {
            log::error("local store '{}' is no store and cannot be moved aside; it stays as it is", path);
        }
        return false;
    }
    if (holdsData(path + "-wal")) {
        log::error("local store '{}': read without its -wal ({}); values committed there are not seen", path,
                   withoutLogError);
        return false;
    }
    log::info("local store '{}': its values are read into memory for this run", path);
    return true;
}

bool UserDefault::prepareStatements() {
    const auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
        if (sqlite3_prepare_v2(db_, sql, -1, statement, nullptr) != SQLITE_OK) {
            log::error("local store: cannot prepare '{}': {}", sql, sqlite3_errmsg(db_));
            return false;
        }
        return true;
    };
    return prepare("SELECT value FROM data WHERE key = ?1", &selectStatement_) &&
           prepare(
               "INSERT INTO data (key, value) VALUES (?1, ?2) "
               "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
               &upsertStatement_) &&
           prepare("DELETE FROM data WHERE key = ?1", &deleteStatement_);
}

void UserDefault::finalizeStatements() {
    for (sqlite3_stmt** statement : {&selectStatement_, &upsertStatement_, &deleteStatement_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
}

std::optional<std::string> UserDefault::lookup(std::string_view key) {
    if (const auto kept = pending_.find(key); kept != pending_.end()) {
        return kept->second;
    }
    if (!ensureOpen()) {
        return std::nullopt;
    }
    sqlite3_stmt* statement = selectStatement_;
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<std::string> found;
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const int bytes = sqlite3_column_bytes(statement, 0);
        found = text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
    } else if (step != SQLITE_DONE) {
        log::error("local store: reading key '{}' failed: {}", key, sqlite3_errmsg(db_));
        const bool corrupt = provesCorrupt(sqlite3_extended_errcode(db_));
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        // A file torn inside opens well and fails at its first read of the torn page.
        if (corrupt && !inMemory_) {
            closeConnection();
            damagedInPlace_ = !moveCorruptAside(filePath());
            return ensureOpen() ? lookup(key) : std::nullopt;
        }
        unreadable_ = true;
        return std::nullopt;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return found;
}

void UserDefault::write(std::string_view key, std::optional<std::string_view> value) {
    if (!pending_.empty()) {
        keepPending(key, value);
        return;
    }
    if (writeNow(key, value) == WriteResult::Refused) {
        log::error(
            "local store '{}' is locked by another program; key '{}' and the writes after it are kept "
            "and written once the lock goes",
            filePath(), key);
        keepPending(key, value);
    }
}

UserDefault::WriteResult UserDefault::writeNow(std::string_view key, std::optional<std::string_view> value) {
    if (!ensureOpen()) {
        log::error("local store: key '{}' not written, no store is open", key);
        return WriteResult::Failed;
    }
    sqlite3_stmt* statement = value ? upsertStatement_ : deleteStatement_;
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
        sqlite3_bind_text(statement, 2, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
    }
    WriteResult result = WriteResult::Done;
    if (sqlite3_step(statement) != SQLITE_DONE) {
        if (refusedByLock(sqlite3_extended_errcode(db_))) {
            result = WriteResult::Refused;
        } else {
            log::error("local store: {} key '{}' failed: {}", value ? "writing" : "deleting", key,
                       sqlite3_errmsg(db_));
            result = WriteResult::Failed;
        }
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

void UserDefault::keepPending(std::string_view key, std::optional<std::string_view> value) {
    auto [entry, added] = pending_.try_emplace(std::string(key));
    entry->second = value ? std::optional<std::string>(std::string(*value)) : std::nullopt;
    if (pendingPoller_ == 0) {
        pendingPoller_ = Director::get().addFramePoller([this] { writePending(0); });
    }
}

void UserDefault::writePending(int waitMilliseconds) {
    if (pending_.empty() || !ensureOpen()) {
        return;
    }
    const std::size_t kept = pending_.size();
    sqlite3_busy_timeout(db_, waitMilliseconds);
    for (auto entry = pending_.begin(); entry != pending_.end();) {
        const std::optional<std::string_view> value =
            entry->second ? std::optional<std::string_view>(*entry->second) : std::nullopt;
        if (writeNow(entry->first, value) == WriteResult::Refused) {
            break;
        }
        entry = pending_.erase(entry);
    }
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    if (pending_.empty()) {
        log::info("local store '{}': the lock is gone; {} kept writes are written", filePath(), kept);
        if (pendingPoller_ != 0) {
            Director::get().removeFramePoller(pendingPoller_);
            pendingPoller_ = 0;
        }
    }
}

std::string UserDefault::getStringForKey(std::string_view key, std::string_view defaultValue) {
    auto found = lookup(key);
    return found ? std::move(*found) : std::string(defaultValue);
}

void UserDefault::setStringForKey(std::string_view key, std::string_view value) {
    write(key, value);
}

int UserDefault::getIntegerForKey(std::string_view key, int defaultValue) {
    const auto text = lookup(key);
    if (!text) {
        return defaultValue;
    }
    if (const auto value = parseInteger<int>(*text)) {
        return *value;
    }
    log::error("local store: key '{}' holds '{}', not an integer", key, *text);
    return defaultValue;
}

void UserDefault::setIntegerForKey(std::string_view key, int value) {
    write(key, std::to_string(value));
}

std::int64_t UserDefault::getInt64ForKey(std::string_view key, std::int64_t defaultValue) {
    const auto text = lookup(key);
    if (!text) {
        return defaultValue;
    }
    if (const auto value = parseInteger<std::int64_t>(*text)) {
        return *value;
    }
    log::error("local store: key '{}' holds '{}', not an integer", key, *text);
    return defaultValue;
}

void UserDefault::setInt64ForKey(std::string_view key, std::int64_t value) {
    write(key, std::to_string(value));
}

bool UserDefault::getBoolForKey(std::string_view key, bool defaultValue) {
    const auto text = lookup(key);
    if (!text) {
        return defaultValue;
    }
    if (*text == "true" || *text == "1") {
        return true;
    }
    if (*text == "false" || *text == "0") {
        return false;
    }
    log::error("local store: key '{}' holds '{}', not a boolean", key, *text);
    return defaultValue;
}

void UserDefault::setBoolForKey(std::string_view key, bool value) {
    write(key, value ? "true" : "false");
}

double UserDefault::getDoubleForKey(std::string_view key, double defaultValue) {
    const auto text = lookup(key);
    if (!text) {
        return defaultValue;
    }
    if (const auto value = parseWhole<double>(*text)) {
        return *value;
    }
    log::error("local store: key '{}' holds '{}', not a number", key, *text);
    return defaultValue;
}

void UserDefault::setDoubleForKey(std::string_view key, double value) {
    write(key, doubleText(value));
}

bool UserDefault::hasKey(std::string_view key) {
    return lookup(key).has_value();
}

void UserDefault::deleteValueForKey(std::string_view key) {
    write(key, std::nullopt);
}

}  // namespace engine
