/*
 * Keeps keyed JSON rows in one SQLite file and guards that file with a separate lock file. Opening
 * checks the database and reads its rows into memory; preparing then turns on the write-ahead log
 * and makes the table, which a write needs. A write goes to the file alone and does not change the
 * rows in memory, which stay as they were read until the store is closed. The lock is taken on the
 * path after links are followed, and the removal command shown in refusals names that same path.
 */
#include "devserver/StateStore.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace devserver {
namespace {

// NOT NULL is spelled out because SQLite otherwise lets a TEXT primary key hold NULL.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS state (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
// The write-ahead log outlives a killed process at every commit; synced at checkpoints only, so that only a
// power cut may take the last commits, never the file.
constexpr const char* kJournal = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";
// The store's layout; a newer one is refused rather than read wrong.
constexpr int kLayout = 1;
// One server owns a store: what every refusal of a second owner ends with.
constexpr const char* kOneOwner = "one server owns a store, so this one does not start";
// Links followed before a store is taken for a loop.
constexpr int kMostLinks = 40;

// The text as one word of a POSIX shell.
std::string shellWord(std::string_view text) {
    // Within single quotes the shell treats only the quote itself as special, so each one closes
    // the word, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    std::string word = "'";
    for (const char c : text) {
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return word + "'";
}

// Accounts hold password digests: the file is the owner's only.
void prepareOwnerOnlyFile(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, error);
    }
    // O_EXCL makes this create only: an existing file is left alone and keeps its mode. It runs
    // before SQLite opens the path, since a file SQLite made itself would get its wider default
    // mode. Failures are not reported here; the open that follows reports a path it cannot use.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    }
}

}  // namespace

std::string resolvedStorePath(const std::string& path) {
    std::filesystem::path file = std::filesystem::absolute(path);
    std::error_code error;
    // A link to a store not yet made resolves too, to the file it would make.
    for (int hops = 0; hops < kMostLinks && std::filesystem::is_symlink(file, error); ++hops) {
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error) {
            break;
        }
        // A relative target counts from the link's own directory, not the working one: /a/link
        // pointing to ../b/s gives /a/../b/s.
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    // Resolves links in the directories too, and accepts a tail that does not exist yet. On an
    // error, such as a loop of links, the path followed so far is used instead.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, error);
    return (error ? file : resolved).lexically_normal().string();
}

std::string storeAdvice(const std::string& path) {
    const std::string file = resolvedStorePath(path);
    // The resolved file is named because rm on a link would remove the link and leave the store.
    return "move it aside, or remove it and its side files, which forgets every account on it: rm -f -- " +
           shellWord(file) + " " + shellWord(file + "-wal") + " " + shellWord(file + "-shm");
}

StateStore::~StateStore() {
    close();
}

void StateStore::close() {
    // The null check and reset let this run repeatedly: before each open, after a failed one and
    // from the destructor.
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    rows_.clear();
}

bool StateStore::exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // SQLite allocates the message, so it is logged before it is freed; freeing null does
        // nothing.
        engine::log::error("devserver: store {}: {} failed: {}", path_, sql,
                           message != nullptr ? message : sqlite3_errmsg(db_));
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool StateStore::open(const std::string& path) {
    close();
    // Set before anything can fail, because exec and readRows name this path in their logs.
    path_ = path;
    // SQLite takes an empty file for a new store: a store emptied by accident would lose every player.
    // The server's own new file is never left empty (the open writes its header).
    struct stat found {};
    if (::stat(path.c_str(), &found) == 0 && S_ISREG(found.st_mode) && found.st_size == 0) {
        engine::log::error(
            "devserver: store {} is empty (0 bytes), which no store this server wrote is; it is "
            "left as it is: {}",
            path, storeAdvice(path));
        return false;
    }
    prepareOwnerOnlyFile(path);
    // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use this
    // object at once. A failed open usually still yields a handle, which carries the error text
    // and has to be closed.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        engine::log::error("devserver: store {} cannot be opened: {}", path,
                           db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory");
        close();
        return false;
    }
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    int layout = 0;
    sqlite3_stmt* statement = nullptr;
    // SQLite reads the file lazily, so a file that is no database is first noticed here, not at
    // the open above. A new file reports 0.
    bool ok = sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
              sqlite3_step(statement) == SQLITE_ROW;
    if (ok) {
        layout = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    if (!ok) {
        engine::log::error("devserver: store {} is not a store this server can read: {}; {}", path,
                           sqlite3_errmsg(db_), storeAdvice(path));
        close();
        return false;
    }
    // With kLayout at 1, layouts 0 and 1 go on and 2 is refused. No removal is advised here, as
    // the file may be sound.
    if (layout > kLayout) {
        engine::log::error(
            "devserver: store {} has layout {}, newer than this server's {}; it is left as it is", path,
            layout, kLayout);
        close();
        return false;
    }
    layout_ = layout;
    // Rows read before a bad one are dropped again by close().
    if (!readRows()) {
        engine::log::error("devserver: store {} cannot be used; it is left as it is: {}", path,
                           storeAdvice(path));
        close();
        return false;
    }
    return true;
}

bool StateStore::prepareWrites() {
    if (db_ == nullptr) {
        return false;
    }
    // The version is set last, so a file marked 1 already has its table; if stopped before that,
    // the next run repeats the steps harmlessly. The 1 in the text has to be kept equal to kLayout
    // by hand.
    const bool ok =
        exec(kJournal) && exec(kSchema) && (layout_ == kLayout || exec("PRAGMA user_version = 1"));
    if (!ok) {
        // With the handle gone, isOpen() turns false and later writes are refused.
        close();
    }
    return ok;
}

bool StateStore::readRows() {
    sqlite3_stmt* check = nullptr;
    std::string verdict;
    // Only the first row is read: it is "ok" for a sound file, otherwise the first problem found.
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    }
    sqlite3_finalize(check);
    if (verdict != "ok") {
        engine::log::error("devserver: store {} fails its check: {}", path_,
                           verdict.empty() ? sqlite3_errmsg(db_) : verdict);
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    bool made = false;
    if (sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'state'", -1,
                           &statement, nullptr) == SQLITE_OK) {
        made = sqlite3_step(statement) == SQLITE_ROW;
    }
    sqlite3_finalize(statement);
    statement = nullptr;
    // A new file has no table until prepareWrites() runs, so this counts as a good store with no
    // rows.
    if (!made) {
        return true;
    }
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM state", -1, &statement, nullptr) != SQLITE_OK) {
        engine::log::error("devserver: store {}: {}", path_, sqlite3_errmsg(db_));
        return false;
    }
    bool ok = true;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        // Asked after the text, so that it is the byte length of that same UTF-8 text.
        const int length = sqlite3_column_bytes(statement, 1);
        // The last argument turns exceptions off: bad JSON, the empty text included, comes back as
        // a discarded value.
        auto value = nlohmann::json::parse(
            std::string_view(text != nullptr ? text : "", static_cast<std::size_t>(length)), nullptr, false);
        if (key == nullptr || value.is_discarded()) {
            engine::log::error("devserver: store {}: the row {} is not JSON", path_,
                               key != nullptr ? key : "?");
            ok = false;
            // Goes on to the next row so that one run logs every bad row, though a single one
            // fails the store.
            continue;
        }
        rows_[key] = std::move(value);
    }
    // The loop also ends on a read error; only SQLITE_DONE means that every row was seen.
    if (step != SQLITE_DONE) {
        engine::log::error("devserver: store {}: {}", path_, sqlite3_errmsg(db_));
        ok = false;
    }
    sqlite3_finalize(statement);
    return ok;
}

bool StateStore::execQuietly(const char* sql) {
    char* message = nullptr;
    const bool ok = sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok) {
        lastError_ = message != nullptr ? message : sqlite3_errmsg(db_);
    }
    sqlite3_free(message);
    return ok;
}

bool StateStore::write(const Changes& rows) {
    lastError_.clear();
    if (db_ == nullptr) {
        lastError_ = "the store is closed";
        return false;
    }
    // IMMEDIATE takes the write lock at once, so any wait for another writer happens here and not
    // midway through the rows.
    if (!execQuietly("BEGIN IMMEDIATE")) {
        return false;
    }
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    bool ok = sqlite3_prepare_v2(db_,
                                 "INSERT INTO state (key, value) VALUES (?1, ?2) "
                                 "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                                 -1, &upsert, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db_, "DELETE FROM state WHERE key = ?1", -1, &remove, nullptr) == SQLITE_OK;
    for (auto row = rows.begin(); ok && row != rows.end(); ++row) {
        // An empty string is still a value and is stored; only an absent optional deletes.
        // Deleting a key that is not there succeeds.
        sqlite3_stmt* statement = row->second ? upsert : remove;
        // A statement has to be reset before it can be bound again for the next row.
        sqlite3_reset(statement);
        // SQLITE_STATIC means SQLite does not copy the text; the caller's map outlives both
        // statements, which are finalized before the return.
        sqlite3_bind_text(statement, 1, row->first.data(), static_cast<int>(row->first.size()),
                          SQLITE_STATIC);
        if (row->second) {
            sqlite3_bind_text(statement, 2, row->second->data(), static_cast<int>(row->second->size()),
                              SQLITE_STATIC);
        }
        ok = sqlite3_step(statement) == SQLITE_DONE;
    }
    if (!ok) {
        lastError_ = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    if (ok && !execQuietly("COMMIT")) {
        ok = false;
    }
    if (!ok) {
        // A rollback can fail too, for instance when SQLite has already rolled back on a full
        // disk, and would overwrite the first reason. It is still needed after a failed commit,
        // which may leave the transaction open and block the next BEGIN.
        const std::string reason = lastError_;
        execQuietly("ROLLBACK");
        lastError_ = reason;
    }
    return ok;
}

StoreLock::~StoreLock() {
    release();
}

void StoreLock::release() {
    // Closing the descriptor gives up the lock; the lock file itself stays on disk.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool StoreLock::take(const std::string& storePath) {
    release();
    // By the file the name resolves to, so that a link to the store meets the same lock.
    const std::string store = resolvedStorePath(storePath);
    const std::string path = store + ".lock";
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ignored);
    }
    // A second name of the file (a hard link) has a lock and side files of its own: a server on it would
    // see neither this one nor the commits in this one's write-ahead log.
    struct stat found {};
    if (::stat(store.c_str(), &found) == 0 && S_ISREG(found.st_mode) && found.st_nlink > 1) {
        engine::log::error(
            "devserver: store {} has {} names (hard links), and a server on another name would not meet "
            "this one's lock (lock {}); {}",
            storePath, found.st_nlink, path, kOneOwner);
        return false;
    }
    // No O_TRUNC, since the lock is not held yet and the present owner's process id must survive
    // to be logged. O_CLOEXEC keeps a program started by this process from inheriting the
    // descriptor, and the lock with it.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        engine::log::error("devserver: store {}: its lock {} cannot be opened: {}", storePath, path,
                           std::strerror(errno));
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because the read and the close below may change errno.
        const int failure = errno;
        char text[32] = {};
        const ssize_t read = ::pread(fd, text, sizeof text - 1, 0);
        ::close(fd);
        std::string holder = read > 0 ? std::string(text, static_cast<std::size_t>(read)) : std::string();
        // Keeps the leading digits only: "4321\n" gives 4321, and a file without them is logged as
        // unknown.
        holder = holder.substr(0, holder.find_first_not_of("0123456789"));
        if (failure == EWOULDBLOCK) {
            engine::log::error("devserver: store {} is in use by another server (process {}, lock {}); {}",
                               storePath, holder.empty() ? "unknown" : holder, path, kOneOwner);
        } else {
            engine::log::error("devserver: store {}: its lock {} cannot be taken: {}", storePath, path,
                               std::strerror(failure));
        }
        return false;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // The id only serves another server's message, so failing to write it is logged and the lock
    // is still kept.
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        engine::log::error("devserver: store {}: its lock {} cannot be written: {}", storePath, path,
                           std::strerror(errno));
    }
    fd_ = fd;
    return true;
}

}  // namespace devserver
