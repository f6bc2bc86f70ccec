/*
 * Exercises the key-value store UserDefault on real SQLite files: typed reads and defaults,
 * commits, file modes, damaged files, locks held by a second connection, and a full disk. The
 * store is one object for the whole process, so the fixtures turn it to a file in a temporary
 * folder and away from it again afterwards. What reached the disk is checked through a separate
 * connection or by listing the folder, because the store's own getters also return writes that
 * still wait. The lock tests begin a transaction on another connection, write through the store,
 * then let a frame, a close or a new start write the rest.
 */
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/temp_dir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>
#include <thread>

namespace {

using engine::UserDefault;
using platform_test::readFile;
using platform_test::TempDir;
using platform_test::writeFile;

class UserDefaultTest : public ::testing::Test {
  protected:
    void SetUp() override { store.setFilePath(path); }
    void TearDown() override {
        store.setFilePath("");
        engine::FileUtils::get().reset();
    }

    // What another process would read from the file right now.
    std::optional<std::string> readWithSecondConnection(const std::string& key) const {
        sqlite3* db = nullptr;
        // Stays nullopt when the file does not open or the step gives no row, as well as when the
        // key is missing.
        std::optional<std::string> value;
        // Opened read-only, so the check itself can neither create the file nor change it.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, "SELECT value FROM data WHERE key = ?1", -1, &statement, nullptr);
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                // The text belongs to the statement and ends with it, so it is copied into value
                // before the finalize below.
                value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
            sqlite3_finalize(statement);
        }
        // Stands outside the if because a failed open can still hand back a handle to release;
        // closing a null handle does nothing.
        sqlite3_close(db);
        return value;
    }

    // Declared before path, which is built from it. TearDown runs before the members are
    // destroyed, so the store has been turned away from the file by the time this folder is
    // deleted.
    TempDir temp;
    const std::string path = temp / "UserDefault.sqlite";
    UserDefault& store = UserDefault::get();
};

TEST_F(UserDefaultTest, NeverWrittenKeysGiveTheEmptyTextOrTheDefault) {
    EXPECT_EQ(store.getStringForKey("lastServer"), "");
    EXPECT_EQ(store.getStringForKey("lastServer", "fallback"), "fallback");
    EXPECT_EQ(store.getIntegerForKey("level", 7), 7);
    EXPECT_TRUE(store.getBoolForKey("music", true));
    // The reads above, one of them with a default, have not created the key: a default is only
    // returned, not stored.
    EXPECT_FALSE(store.hasKey("lastServer"));
    store.setStringForKey("empty", "");
    EXPECT_TRUE(store.hasKey("empty"));
    EXPECT_EQ(store.getStringForKey("empty", "fallback"), "") << "a stored empty text is not a missing key";
}

TEST_F(UserDefaultTest, ValuesAreStoredAsTextAndSurviveAReopen) {
    store.setStringForKey("account", "玩家一号");
    store.setIntegerForKey("count", 5);
    // 5000000000 is above the 32-bit limit of 2147483647, so a value squeezed through an int on
    // the way would come back changed.
    store.setInt64ForKey("big", 5000000000LL);
    store.setBoolForKey("music", true);
    // 0.25 is a power of two and exact in binary, so both the stored text and the number read back
    // can be compared without rounding.
    store.setDoubleForKey("volume", 0.25);
    // Writes a key that already has a value; the read after the reopen must give the later one.
    store.setStringForKey("account", "玩家二号");

    // The reopen comes before the checks so that they speak of what was stored, not of what this
    // run just set.
    ASSERT_TRUE(store.reopen());
    EXPECT_EQ(store.getStringForKey("account"), "玩家二号");
    EXPECT_EQ(store.getStringForKey("count"), "5");
    EXPECT_EQ(store.getIntegerForKey("count"), 5);
    EXPECT_EQ(store.getInt64ForKey("big"), 5000000000LL);
    EXPECT_EQ(store.getStringForKey("music"), "true");
    EXPECT_TRUE(store.getBoolForKey("music"));
    EXPECT_EQ(store.getStringForKey("volume"), "0.25");
    EXPECT_DOUBLE_EQ(store.getDoubleForKey("volume"), 0.25);

    store.deleteValueForKey("account");
    store.close();
    EXPECT_EQ(store.getStringForKey("account"), "") << "the store opens again on use";
}

TEST_F(UserDefaultTest, EachWriteIsCommittedAtOnce) {
    store.setStringForKey("chargeUserID", "10086");
    // No close or reopen stands between the write and this read, so the value shows up here only
    // if the setter has committed it.
    EXPECT_EQ(readWithSecondConnection("chargeUserID"), "10086");
    store.deleteValueForKey("chargeUserID");
    EXPECT_EQ(readWithSecondConnection("chargeUserID"), std::nullopt);
}

TEST_F(UserDefaultTest, TheFileIsReadableByItsOwnerOnly) {
    store.setStringForKey("password", "digest");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask keeps the nine permission bits and drops the file type that st_mode also carries;
    // 0600 is read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Commits go to a write-ahead log beside the file, which must be as private as the file itself.
TEST_F(UserDefaultTest, TheWriteAheadLogIsReadableByItsOwnerOnly) {
    store.setStringForKey("password", "digest");
    // Checked while the store is open, since SQLite removes both side files when the last
    // connection closes cleanly.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string side = path + suffix;
        struct stat info {};
        ASSERT_EQ(::stat(side.c_str(), &info), 0) << side;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << side;
    }
    store.close();
    EXPECT_FALSE(std::filesystem::exists(path + "-wal")) << "closing folds the log into the file";
    EXPECT_EQ(readWithSecondConnection("password"), "digest");
}

TEST_F(UserDefaultTest, KeysAndValuesAreDataNeverSql) {
    // Holds both kinds of quote, a statement end and a comment start. Pasted into the text of a
    // statement it would break it or run the DROP, and the row "other" would be lost with the
    // table.
    const std::string tricky = "it's a \"key\"; DROP TABLE data; --";
    store.setStringForKey("other", "kept");
    store.setStringForKey(tricky, "value with 'quotes' and \"more\"");
    // The lengths 7 and 3 carry the bytes behind the NUL; without them the literals would end at
    // "nul" and "a".
    store.setStringForKey(std::string("nul\0key", 7), std::string("a\0b", 3));
    ASSERT_TRUE(store.reopen());
    EXPECT_EQ(store.getStringForKey(tricky), "value with 'quotes' and \"more\"");
    EXPECT_EQ(store.getStringForKey(std::string("nul\0key", 7)), std::string("a\0b", 3));
    // A key cut at its NUL would have been stored under "nul" and would be found here.
    EXPECT_EQ(store.getStringForKey("nul"), "");
    EXPECT_EQ(store.getStringForKey("other"), "kept");
}

TEST_F(UserDefaultTest, TextOfTheWrongTypeGivesTheDefaultWithALoggedError) {
    store.setStringForKey("level", "abc");
    store.setStringForKey("decimal", "5.0");
    // Starts after the two writes, so the error looked for below comes from a read.
    engine::LogCapture capture;
    EXPECT_EQ(store.getIntegerForKey("level", -1), -1);
    EXPECT_TRUE(capture.containsError("level"));
    EXPECT_FALSE(store.getBoolForKey("level", false));
    EXPECT_DOUBLE_EQ(store.getDoubleForKey("level", 1.5), 1.5);
    // "5.0" is a whole number written as a decimal and reads as 5, while "abc" is no number and
    // falls back to the default.
    EXPECT_EQ(store.getIntegerForKey("decimal"), 5);
}

TEST_F(UserDefaultTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The damaged file is in place before the first read, and that read is what meets it.
    writeFile(path, "this is not a database, but it may be someone's data");
    engine::LogCapture capture;
    EXPECT_EQ(store.getStringForKey("account"), "");
    EXPECT_TRUE(capture.containsError("moved aside"));
    ASSERT_TRUE(store.keptAside()) << "for the player to be told";
    EXPECT_EQ(readFile(*store.keptAside()), "this is not a database, but it may be someone's data");
    EXPECT_FALSE(store.unreadable());
    // The damage costs the old contents but not the store: a new value is taken at the same path
    // and survives a reopen.
    store.setStringForKey("account", "new");
    ASSERT_TRUE(store.reopen());
    EXPECT_EQ(store.getStringForKey("account"), "new");

    // Counts the copies in the folder after the write and the reopen, so a second copy made by
    // either of them would show.
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
        if (entry.path().filename().string().starts_with("UserDefault.sqlite.broken-")) {
            EXPECT_EQ(readFile(entry.path()), "this is not a database, but it may be someone's data");
            ++kept;
        }
    }
    EXPECT_EQ(kept, 1);
}

// A file torn inside opens well; its first read proves it corrupt, and it is kept aside then.
TEST_F(UserDefaultTest, AStoreTornInsideIsKeptAsideAtItsFirstRead) {
    store.setStringForKey("account", "dev10001");
    store.close();
    std::string bytes = readFile(path);
    // Makes sure there is something behind the first 4096 bytes to damage.
    ASSERT_GT(bytes.size(), 4096u);
    // The first 4096 bytes stay as they were, SQLite's 100-byte header among them, so the file
    // still passes for a database; everything behind them is overwritten.
    std::fill(bytes.begin() + 4096, bytes.end(), static_cast<char>(0xA5));
    writeFile(path, bytes);
    engine::LogCapture capture;
    EXPECT_EQ(store.getStringForKey("account"), "");
    ASSERT_TRUE(store.keptAside());
    // Compared with the damaged bytes, not the original ones: the copy must be the file exactly as
    // it was found.
    EXPECT_EQ(readFile(*store.keptAside()), bytes);
    store.setStringForKey("account", "new");
    ASSERT_TRUE(store.reopen());
    EXPECT_EQ(store.getStringForKey("account"), "new");
}

// Collects what the kept copies hold rather than their names, which the tests cannot foretell.
// Being a set, it merges equal contents, so tests that expect two copies give them different
// texts. A name ending in -wal is a log kept beside its store and is left out.
std::set<std::string> keptAside(const std::string& folder) {
    std::set<std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("UserDefault.sqlite.broken-") && !name.ends_with("-wal")) {
            contents.insert(readFile(entry.path()));
        }
    }
    return contents;
}

// A run ended before the player was told (the phone ended it at the question) tells at every next start,
// until the copy is forgotten; a second damage meanwhile keeps the first copy as the one to tell of.
TEST_F(UserDefaultTest, AKeptAsideCopyIsToldOfAtEveryStartUntilForgotten) {
    writeFile(path, "first unreadable store");
    EXPECT_EQ(store.getStringForKey("account"), "");
    ASSERT_TRUE(store.keptAside());
    // Copied out, since the later starts are compared with the path reported at this first one.
    const std::string first = *store.keptAside();
    // Setting the same path again stands for a new start of the program. Two rounds show that
    // telling of the copy once does not clear it.
    for (int start = 0; start < 2; ++start) {
        store.setFilePath(path);
        ASSERT_TRUE(store.keptAside()) << "start " << start;
        EXPECT_EQ(*store.keptAside(), first) << "start " << start;
    }
    // The store is closed before its file is swapped, so the next read opens the second damaged
    // file and not the old connection.
    store.close();
    std::filesystem::remove(path);
    writeFile(path, "second unreadable store");
    EXPECT_EQ(store.getStringForKey("account"), "");
    ASSERT_TRUE(store.keptAside());
    // Two copies exist by now, yet the store still names the earlier one.
    EXPECT_EQ(readFile(*store.keptAside()), "first unreadable store");

    // Forgetting ends only the telling. The set compared at the end shows both copies still in the
    // folder.
    store.forgetKeptAside();
    EXPECT_FALSE(store.keptAside());
    store.setFilePath(path);
    EXPECT_FALSE(store.keptAside()) << "told once";
    EXPECT_EQ(keptAside(temp.path()),
              (std::set<std::string>{"first unreadable store", "second unreadable store"}));
}

// The marker names a file; one far longer than any path is no marker of ours and is not read: it went whole
// into the log (a 200 MB marker made a 210 MB log).
TEST_F(UserDefaultTest, AMarkerLongerThanAPathIsNotRead) {
    // Placed before the store is first used in this test, as if an earlier run had left it there.
    const std::string marker = path + UserDefault::kKeptAsideSuffix;
    // 1 << 20 is 1048576 bytes.
    writeFile(marker, std::string(1 << 20, 'M'));
    engine::LogCapture log;
    ASSERT_TRUE(store.keptAside()) << "still a damaged store the player is told of";
    EXPECT_EQ(*store.keptAside(), marker) << "known by its marker, not by what the marker holds";
    EXPECT_TRUE(log.containsError("names no kept copy"));
    // Adds up all captured lines, so the marker's text would be noticed in whichever message it
    // appeared: 1048576 bytes of it could not stay below 4096.
    std::size_t logged = 0;
    for (const auto& line : log.lines()) {
        logged += line.text.size();
    }
    EXPECT_LT(logged, 4096u);
}

// Two corrupt stores within one second: the second copy gets a name of its own.
TEST_F(UserDefaultTest, EachCorruptStoreIsKeptAsideUnderItsOwnName) {
    for (const char* content : {"first unreadable store", "second unreadable store"}) {
        store.close();
        std::filesystem::remove(path);
        writeFile(path, content);
        EXPECT_EQ(store.getStringForKey("account"), "");
        // Leaves a working store behind, which the next round closes and removes before it plants
        // the second damaged file.
        store.setStringForKey("account", "new");
    }
    // Comparing the contents shows that neither copy overwrote the other; under one shared name
    // only the second text would be left.
    EXPECT_EQ(keptAside(temp.path()),
              (std::set<std::string>{"first unreadable store", "second unreadable store"}));
}

// Another process holding the write lock delays a write a few milliseconds at most: a write it refuses is
// kept, read back as written, and written at the first frame after the lock goes. The store is never moved
// aside for a lock.
TEST_F(UserDefaultTest, WritesALockRefusesAreKeptAndWrittenOnceTheLockGoes) {
    // These two are committed before the lock is taken, so the file already holds an account to
    // keep and a key to delete.
    store.setStringForKey("account", "dev10001");
    store.setStringForKey("stale", "old");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without having to write anything. With a
    // write-ahead log readers still get through, which lets the second connection look into the
    // file meanwhile.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    engine::LogCapture capture;
    // The clock covers three refused writes and one frame together, so a long wait in any of them
    // breaks the limit.
    const auto started = std::chrono::steady_clock::now();
    store.setStringForKey("role", "second");
    store.setIntegerForKey("count", 3);
    store.deleteValueForKey("stale");
    engine::Director::get().mainLoop(1.0 / 30);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_LT(took, std::chrono::milliseconds(500)) << "no frame waits on the lock for a second";
    EXPECT_TRUE(capture.containsError("is locked by another program; key 'role'"));
    // Two values and one deletion: a deletion waits in the same way as a write.
    EXPECT_EQ(store.pendingWrites(), 3u);
    EXPECT_EQ(store.getStringForKey("role"), "second") << "a kept write reads back";
    EXPECT_EQ(store.getIntegerForKey("count"), 3);
    EXPECT_FALSE(store.hasKey("stale")) << "a kept deletion too";
    // The store answers "second" while the file has no such row yet, which is how a waiting write
    // differs from a committed one.
    EXPECT_EQ(readWithSecondConnection("role"), std::nullopt);

    // The transaction changed nothing, so the commit only releases the lock.
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // This frame is what writes the waiting entries; no setter is called after the lock goes.
    engine::Director::get().mainLoop(1.0 / 30);
    EXPECT_EQ(store.pendingWrites(), 0u);
    EXPECT_EQ(readWithSecondConnection("role"), "second");
    EXPECT_EQ(readWithSecondConnection("count"), "3");
    EXPECT_EQ(readWithSecondConnection("stale"), std::nullopt);
    EXPECT_TRUE(keptAside(temp.path()).empty());
    ASSERT_TRUE(store.reopen());
    EXPECT_EQ(store.getStringForKey("account"), "dev10001");
    EXPECT_EQ(store.getStringForKey("role"), "second");
}

// A lock still held when the store closes: the kept writes are given a last second there.
TEST_F(UserDefaultTest, KeptWritesAreWrittenAtCloseWhenTheLockGoesThen) {
    // Creates the file and its table before the other connection takes the lock.
    store.setStringForKey("account", "dev10001");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.setStringForKey("role", "kept");
    // The last ASSERT stands before the thread starts: a failing one returns from the test, and
    // destroying a thread that was not joined ends the process.
    ASSERT_EQ(store.pendingWrites(), 1u);
    // The thread releases the lock after 200 ms, well inside the second the close allows, so the
    // close begins while the lock is held and ends after it is gone. The handle is captured by
    // value and closed by the thread.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    store.close();
    release.join();
    EXPECT_EQ(readWithSecondConnection("role"), "kept");
}

// A lock held past the close (a fresh account just registered): the kept writes outlive the run and are
// written at the next start, deletions too.
TEST_F(UserDefaultTest, WritesTheLockRefusedAtTheCloseAreWrittenAtTheNextStart) {
    store.setStringForKey("stale", "old");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.setStringForKey("account", "dev10002");
    store.deleteValueForKey("stale");
    // One value and one deletion, the same two that the message at the close counts.
    ASSERT_EQ(store.pendingWrites(), 2u);
    {
        // The capture covers the close alone, so the message must come from there.
        engine::LogCapture capture;
        store.close();
        EXPECT_TRUE(capture.containsError("2 writes are kept in"));
    }
    // The close has not reached the database: the account exists only among the kept writes.
    EXPECT_EQ(readWithSecondConnection("account"), std::nullopt);
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // Setting the path again stands for the next start; the kept writes are in the file by the
    // time the reads below are done.
    store.setFilePath(path);
    EXPECT_EQ(store.getStringForKey("account"), "dev10002");
    EXPECT_FALSE(store.hasKey("stale"));
    EXPECT_EQ(store.pendingWrites(), 0u);
    EXPECT_EQ(readWithSecondConnection("account"), "dev10002");
    EXPECT_EQ(readWithSecondConnection("stale"), std::nullopt);
    // The kept writes are gone from the disk once applied, so a later start cannot apply them
    // again over newer values.
    EXPECT_FALSE(std::filesystem::exists(path + UserDefault::kUnwrittenSuffix));
}

// Another program holding the file in exclusive mode, with the account in its log: the file cannot be
// opened or read whole, and the store says so instead of passing for empty.
TEST_F(UserDefaultTest, AStoreThatCannotBeReadWholeSaysSo) {
    // Creates the table that the other connection inserts into, and a first account that differs
    // from the one it writes.
    store.setStringForKey("account", "dev10001");
    store.close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // In exclusive mode SQLite keeps its lock after the insert's own transaction has ended, so the
    // store is shut out although no transaction is open.
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode = EXCLUSIVE; "
                           "INSERT OR REPLACE INTO data VALUES ('account', 'dev20002')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    engine::LogCapture capture;
    // The value is not checked, only shown on failure; what counts is that the store reports it
    // could not read the file.
    const std::string account = store.getStringForKey("account");
    EXPECT_TRUE(store.unreadable()) << "read as '" << account << "'";
    EXPECT_FALSE(store.keptAside()) << "a lock proves nothing corrupt";
    // Closing the other connection releases the lock, and the path is then set again to begin a
    // new start.
    sqlite3_close(other);
    store.setFilePath(path);
    EXPECT_FALSE(store.unreadable()) << "once free, the file reads whole";
    EXPECT_EQ(store.getStringForKey("account"), "dev20002");
    EXPECT_FALSE(store.unreadable());
}

// A small tmpfs filled to the brim: the store must come out of every start with its account.
class FullDiskTrial : public ::testing::Test {
  protected:
    void SetUp() override {
        disk = temp / "disk";
        std::filesystem::create_directories(disk);
        // The mount is tried only as root; elsewhere the trial is skipped and mounted stays false.
        if (::geteuid() != 0 || ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): the full-disk trial is skipped";
        }
        mounted = true;
    }
    void TearDown() override {
        // The store leaves the small disk before it is detached, and the disk is detached before
        // temp deletes the folder it was mounted on.
        UserDefault::get().setFilePath("");
        if (mounted) {
            ::umount2(disk.c_str(), MNT_DETACH);
        }
    }

    // The player's store as the last run left it: closed cleanly (no -wal or -shm), killed with its commits
    // still in the -wal, or a copy of such a store that left the -shm out.
    enum class Left { Closed, Killed, CopiedWithoutShm };
    // The writing is done in a forked child, so the parent's store has no part in it. Except in
    // the Closed case the child ends by _exit with its store open: no destructor runs, so nothing
    // folds the -wal into the file. The same _exit keeps the child from running the test program's
    // own exit work.
    void leaveStore(const std::string& path, Left left) const {
        const bool killed = left != Left::Closed;
        const pid_t child = ::fork();
        if (child == 0) {
            UserDefault& store = UserDefault::get();
            store.setFilePath(path);
            store.setStringForKey("account", "dev10001");
            store.setStringForKey("role", "role of dev10001");
            // Forty notes of 200 bytes are 8000 bytes of text, so the store and its log do not fit
            // into a single 4096-byte block.
            for (int i = 0; i < 40; ++i) {
                store.setStringForKey("note" + std::to_string(i), std::string(200, 'x'));
            }
            if (!killed) {
                store.close();
            }
            ::_exit(0);
        }
        // Waiting for the child makes sure its files are final before one is removed or the disk
        // is filled.
        int status = 0;
        ::waitpid(child, &status, 0);
        if (left == Left::CopiedWithoutShm) {
            // The -shm is only an index into the -wal, which SQLite can build anew; the commits
            // themselves are in the -wal and stay.
            std::filesystem::remove(path + "-shm");
        }
    }

    // Fills the disk, then frees `slack` bytes.
    void fillDisk(const std::string& filler, std::size_t slack) const {
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const std::string block(4096, 'f');
        // Adds up what was really written, a short last write included. The ftruncate below takes
        // slack off this sum and stops at zero; trial 3 asks for 3 * 4096 = 12288 bytes.
        off_t written = 0;
        while (true) {
            const ssize_t n = ::write(fd, block.data(), block.size());
            if (n <= 0) {
                break;
            }
            written += n;
        }
        ::ftruncate(fd, std::max<off_t>(0, written - static_cast<off_t>(slack)));
        ::close(fd);
    }

    TempDir temp;
    std::string disk;
    bool mounted = false;
};

// Runs 3 * 12 = 36 starts: each way of leaving the store is tried with 0 to 11 * 4096 = 45056
// bytes given back. The checks inside the loop name the failing case, and the totals are judged at
// the end.
TEST_F(FullDiskTrial, AFullDiskAtStartUpLosesNoAccount) {
    int trials = 0;
    int lost = 0;
    int startedWithout = 0;
    for (const Left left : {Left::Closed, Left::Killed, Left::CopiedWithoutShm}) {
        const bool killed = left != Left::Closed;
        for (int trial = 0; trial < 12; ++trial) {
            // Empties the disk of the last trial's store and side files, so that no trial inherits
            // anything.
            for (const auto& entry : std::filesystem::directory_iterator(disk)) {
                std::filesystem::remove_all(entry.path());
            }
            const std::string path = disk + "/UserDefault.sqlite";
            leaveStore(path, left);
            // Checks the set-up itself: only a clean close leaves no -wal, and the two other cases
            // would prove nothing without one.
            ASSERT_EQ(std::filesystem::exists(path + "-wal"), killed);
            fillDisk(disk + "/filler", static_cast<std::size_t>(trial) * 4096);

            // Start-up: read the account; the client registers a new one when it finds none, then writes.
            UserDefault& store = UserDefault::get();
            // Comes after the disk is filled, so the store meets its file for the first time with
            // no more room than the trial allows.
            store.setFilePath(path);
            engine::LogCapture capture;
            // An account that cannot be read now would be replaced by a new one, as a client would
            // do it; the comparison after the disk is freed then counts it as lost.
            if (store.getStringForKey("account").empty()) {
                ++startedWithout;
                store.setStringForKey("account", "dev-registered-again");
            }
            // This write may find no room. Its own fate is not checked, only that trying it does
            // not harm the account.
            store.setStringForKey("lastLogin", std::to_string(trial));
            store.close();

            // Room is made before the check, so that it judges what is left in the store and not
            // the full disk.
            std::filesystem::remove(disk + "/filler");
            ++trials;
            const bool kept = store.reopen() && store.getStringForKey("account") == "dev10001" &&
                              store.getStringForKey("role") == "role of dev10001";
            lost += kept ? 0 : 1;
            EXPECT_TRUE(kept) << (killed ? "with" : "without") << " its -wal"
                              << (left == Left::CopiedWithoutShm ? " and no -shm, " : ", ") << trial * 4096
                              << " bytes free";
            EXPECT_FALSE(store.unreadable());
            EXPECT_TRUE(keptAside(disk).empty()) << "a full disk proves no store corrupt";
            store.close();
        }
    }
    std::cout << "full-disk trial: " << trials << " trials, " << startedWithout
              << " starts found no account while the disk was full, " << lost << " accounts lost\n";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(startedWithout, 0) << "the file is still read while the disk is full";
}

TEST_F(UserDefaultTest, DefaultFileLivesInTheWritablePath) {
    // Set before the store is asked for its default file, whose place follows from this folder.
    ASSERT_TRUE(engine::FileUtils::get().setWritablePath(temp / "data"));
    store.setFilePath("");
    EXPECT_EQ(store.filePath(), temp / "data/UserDefault.sqlite");
    store.setStringForKey("isfirst", "0");
    EXPECT_TRUE(std::filesystem::exists(temp / "data/UserDefault.sqlite"));
}

}  // namespace
