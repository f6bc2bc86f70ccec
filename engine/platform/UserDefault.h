#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The local key-value store: text keys to text values in an SQLite file that only its owner may read.
// Every write is committed before it returns, unless another process holds the write lock: it outlives the
// process, and a second connection reads it. It is not flushed to the disk at once (a write-ahead log synced
// at checkpoints): a power cut may take the last writes, never the file. A lock is waited on for a few
// milliseconds; a write it still refuses is kept (reads see it) and written again at each frame until the
// lock goes, so a frame never waits on it for long. A store that cannot be opened is left as it is unless
// SQLite proves it corrupt; this run then keeps its values in memory only, starting from what the file (with
// its -wal) holds where it can still be read. A corrupt one, found at the opening or at a read, is moved
// aside under a new name, and a marker beside the store names that copy until the player has been told of it,
// so that a run ended before the telling asks again at the next start; one that cannot be moved stays as it
// is, and this run keeps its values in memory only. Writes the lock still refused at the
// close are kept in a file beside the store and written at the next start. Typed values are stored as their
// text ("5", "true", "0.5"), so a value written as a number reads back as the same text. Used from the frame
// thread only.
class UserDefault {
  public:
    static constexpr const char* kFileName = "UserDefault.sqlite";

    static UserDefault& get();

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // "" (or the given default) for a key never written.
    std::string getStringForKey(std::string_view key, std::string_view defaultValue = "");
    void setStringForKey(std::string_view key, std::string_view value);

    // A stored text that is not of the asked type gives the default, with a logged error.
    int getIntegerForKey(std::string_view key, int defaultValue = 0);
    void setIntegerForKey(std::string_view key, int value);
    std::int64_t getInt64ForKey(std::string_view key, std::int64_t defaultValue = 0);
    void setInt64ForKey(std::string_view key, std::int64_t value);
    bool getBoolForKey(std::string_view key, bool defaultValue = false);
    void setBoolForKey(std::string_view key, bool value);
    double getDoubleForKey(std::string_view key, double defaultValue = 0.0);
    void setDoubleForKey(std::string_view key, double value);

    bool hasKey(std::string_view key);
    void deleteValueForKey(std::string_view key);

    // The file in use: "UserDefault.sqlite" in the writable path unless pointed elsewhere.
    std::string filePath() const;
    // Points the store at another file (closing the current one); "" goes back to the default file.
    void setFilePath(const std::string& path);
    // The file is opened on first use; these let a test see what survives a restart.
    void close();
    bool reopen();
    bool isOpen() const { return db_ != nullptr; }

    // The copy of a corrupt store kept aside, by this run or an earlier one, until the player has been told
    // of it: it outlives the process until forgotten.
    static constexpr const char* kKeptAsideSuffix = ".kept-aside";
    // Writes still refused by the lock at the close, for the next start to write.
    static constexpr const char* kUnwrittenSuffix = ".unwritten";
    const std::optional<std::string>& keptAside();
    void forgetKeptAside();
    // The file holds values this run could not read (locked, a full disk, an I/O error): a missing value may
    // be one that is there.
    bool unreadable() const { return unreadable_; }
    // The file is proven corrupt and could not be moved aside (its folder takes no new name): it stays where
    // it is, unread and untouched, and this run keeps its values in memory only. Every start finds it so
    // again.
    bool damagedInPlace() const { return damagedInPlace_; }
    // Writes the lock refused, still to be written.
    std::size_t pendingWrites() const { return pending_.size(); }

  private:
    UserDefault() = default;
    ~UserDefault();

    enum class OpenResult { Open, Corrupt, Unavailable };

    bool ensureOpen();
    OpenResult openFile(const std::string& path);
    bool prepareStatements();
    bool moveCorruptAside(const std::string& path);
    bool copyIntoMemory(const std::string& path);
    void readKeptAsideMarker();
    bool saveUnwritten();
    void loadUnwritten();
    void closeConnection();
    void finalizeStatements();
    std::optional<std::string> lookup(std::string_view key);
    // A value, or a deletion when none.
    void write(std::string_view key, std::optional<std::string_view> value);
    enum class WriteResult { Done, Refused, Failed };
    WriteResult writeNow(std::string_view key, std::optional<std::string_view> value);
    void keepPending(std::string_view key, std::optional<std::string_view> value);
    // Each frame tries without waiting (the lock may be held for a long time); the close waits a little.
    void writePending(int waitMilliseconds);

    std::string customPath_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* selectStatement_ = nullptr;
    sqlite3_stmt* upsertStatement_ = nullptr;
    sqlite3_stmt* deleteStatement_ = nullptr;
    bool inMemory_ = false;
    std::optional<std::string> keptAside_;
    bool markerRead_ = false;
    bool unreadable_ = false;
    bool damagedInPlace_ = false;
    std::map<std::string, std::optional<std::string>, std::less<>> pending_;
    int pendingPoller_ = 0;
};

}  // namespace engine
