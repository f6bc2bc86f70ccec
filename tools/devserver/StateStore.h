#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

struct sqlite3;

namespace devserver {

// The devserver's own store: one SQLite file of rows, a key and the JSON text of what it names (the
// accounts, a role's state, a feature's state). A write is one transaction, so a killed server leaves every
// committed write and none half done.
class StateStore {
  public:
    StateStore() = default;
    ~StateStore();
    StateStore(const StateStore&) = delete;
    StateStore& operator=(const StateStore&) = delete;

    // Opens the file (made when missing) and reads every row, writing nothing yet. A file that is no store,
    // fails its check or holds a row that is not JSON is a logged error: false, and the file is left as it
    // is.
    bool open(const std::string& path);
    // Sets the store up for writes (the write-ahead log, the table), once its rows were found good.
    bool prepareWrites();
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }

    // The rows read at open.
    const std::map<std::string, nlohmann::json>& rows() const { return rows_; }
    // A row's new text, or nothing to remove the row.
    using Changes = std::map<std::string, std::optional<std::string>>;
    // Writes the rows in one transaction; false when it fails, with nothing written and the reason in
    // lastError(). Not logged: a full disk fails every write, and the server logs it once.
    bool write(const Changes& rows);
    const std::string& lastError() const { return lastError_; }

  private:
    bool exec(const char* sql);
    bool execQuietly(const char* sql);
    bool readRows();

    sqlite3* db_ = nullptr;
    std::string path_;
    int layout_ = 0;
    std::map<std::string, nlohmann::json> rows_;
    std::string lastError_;
};

// The store's file, symbolic links followed (also a last one that points at no file yet), made absolute.
std::string resolvedStorePath(const std::string& path);
// What a refusal of a store advises: moving it aside, or the command that removes it (the resolved file and
// SQLite's side files).
std::string storeAdvice(const std::string& path);

// One server owns a store: a lock (flock) on "<store>.lock" beside the resolved file, which holds the
// owner's process id. The lock goes with the process, killed or not, so a store is never left locked. A
// store with a second name (a hard link) is refused: the lock and the side files go by name.
class StoreLock {
  public:
    StoreLock() = default;
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // False (logged, naming the store and the process that holds it) when another server has it.
    bool take(const std::string& storePath);
    void release();

  private:
    int fd_ = -1;
};

}  // namespace devserver
