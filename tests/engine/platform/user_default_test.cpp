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
        std::optional<std::string> value;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, "SELECT value FROM data WHERE key = ?1", -1, &statement, nullptr);
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return value;
    }

    TempDir temp;
    const std::string path = temp / "UserDefault.sqlite";
    UserDefault& store = UserDefault::get();
};

TEST_F(UserDefaultTest, NeverWrittenKeysGiveTheEmptyTextOrTheDefault) {
    EXPECT_EQ(store.getStringForKey("lastServer"), "");
    EXPECT_EQ(store.getStringForKey("lastServer", "fallback"), "fallback");
    EXPECT_EQ(store.getIntegerForKey("level", 7), 7);
    EXPECT_TRUE(store.getBoolForKey("music", true));
    EXPECT_FALSE(store.hasKey("lastServer"));
    store.setStringForKey("empty", "");
    EXPECT_TRUE(store.hasKey("empty"));
    EXPECT_EQ(store.getStringForKey("empty", "fallback"), "") << "a stored empty text is not a missing key";
}

TEST_F(UserDefaultTest, ValuesAreStoredAsTextAndSurviveAReopen) {
    store.setStringForKey("account", "玩家一号");
    store.setIntegerForKey("count", 5);
    store.setInt64ForKey("big", 5000000000LL);
    store.setBoolForKey("music", true);
    store.setDoubleForKey("volume", 0.25);
    store.setStringForKey("account", "玩家二号");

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
    EXPECT_EQ(readWithSecondConnection("chargeUserID"), "10086");
    store.deleteValueForKey("chargeUserID");
    EXPECT_EQ(readWithSecondConnection("chargeUserID"), std::nullopt);
}

TEST_F(UserDefaultTest, TheFileIsReadableByItsOwnerOnly) {
    store.setStringForKey("password", "digest");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Commits go to a write-ahead log beside the file, which must be as private as the file itself.
TEST_F(UserDefaultTest, TheWriteAheadLogIsReadableByItsOwnerOnly) {
    store.setStringForKey("password", "digest");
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
    const std::string tricky = "it's a \"key\"; DROP TABLE data; --";
    store.setStringForKey("other", "kept");
    store.setStringForKey(tricky, "value with 'quotes' and \"more\"");
    store.setStringForKey(std::string("nul\0key", 7), std::string("a\0b", 3));
    ASSERT_TRUE(store.reopen());
    EXPECT_EQ(store.getStringForKey(tricky), "value with 'quotes' and \"more\"");
    EXPECT_EQ(store.getStringForKey(std::string("nul\0key", 7)), std::string("a\0b", 3));
    EXPECT_EQ(store.getStringForKey("nul"), "");
    EXPECT_EQ(store.getStringForKey("other"), "kept");
}

TEST_F(UserDefaultTest, TextOfTheWrongTypeGivesTheDefaultWithALoggedError) {
    store.setStringForKey("level", "abc");
    store.setStringForKey("decimal", "5.0");
    engine::LogCapture capture;
    EXPECT_EQ(store.getIntegerForKey("level", -1), -1);
    EXPECT_TRUE(capture.containsError("level"));
    EXPECT_FALSE(store.getBoolForKey("level", false));
    EXPECT_DOUBLE_EQ(store.getDoubleForKey("level", 1.5), 1.5);
    EXPECT_EQ(store.getIntegerForKey("decimal"), 5);
}

TEST_F(UserDefaultTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    writeFile(path, "this is not a database, but it may be someone's data");
    engine::LogCapture capture;
    EXPECT_EQ(store.getStringForKey("account"), "");
    EXPECT_TRUE(capture.containsError("moved aside"));
    store.setStringForKey("account", "new");
    ASSERT_TRUE(store.reopen());
    EXPECT_EQ(store.getStringForKey("account"), "new");

    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
        if (entry.path().filename().string().starts_with("UserDefault.sqlite.broken-")) {
            EXPECT_EQ(readFile(entry.path()), "this is not a database, but it may be someone's data");
            ++kept;
        }
    }
    EXPECT_EQ(kept, 1);
}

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

// Two corrupt stores within one second: the second copy gets a name of its own.
TEST_F(UserDefaultTest, EachCorruptStoreIsKeptAsideUnderItsOwnName) {
    for (const char* content : {"first unreadable store", "second unreadable store"}) {
        store.close();
        std::filesystem::remove(path);
        writeFile(path, content);
        EXPECT_EQ(store.getStringForKey("account"), "");
        store.setStringForKey("account", "new");
    }
    EXPECT_EQ(keptAside(temp.path()),
              (std::set<std::string>{"first unreadable store", "second unreadable store"}));
}

// Another process holding the write lock for a moment delays a write; for longer, the write fails and the
// store is left as it is.
TEST_F(UserDefaultTest, AStoreLockedByAnotherWriterIsWaitedOnAndNeverMovedAside) {
    store.setStringForKey("account", "dev10001");
    const auto holdLock = [&](std::chrono::milliseconds hold) {
        sqlite3* other = nullptr;
        sqlite3_open(path.c_str(), &other);
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        return std::thread([other, hold] {
            std::this_thread::sleep_for(hold);
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        });
    };

    std::thread brief = holdLock(std::chrono::milliseconds(200));
    store.setStringForKey("role", "first");
    brief.join();
    EXPECT_EQ(readWithSecondConnection("role"), "first") << "the write waited for the lock";

    store.close();
    std::thread longer = holdLock(std::chrono::milliseconds(2500));
    engine::LogCapture capture;
    store.setStringForKey("role", "second");
    longer.join();
    EXPECT_TRUE(capture.containsError("writing key 'role' failed"));
    EXPECT_TRUE(keptAside(temp.path()).empty());
    ASSERT_TRUE(store.reopen());
    EXPECT_EQ(store.getStringForKey("account"), "dev10001");
}

// A small tmpfs filled to the brim: the store must come out of every start with its account.
class FullDiskTrial : public ::testing::Test {
  protected:
    void SetUp() override {
        disk = temp / "disk";
        std::filesystem::create_directories(disk);
        if (::geteuid() != 0 || ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): the full-disk trial is skipped";
        }
        mounted = true;
    }
    void TearDown() override {
        UserDefault::get().setFilePath("");
        if (mounted) {
            ::umount2(disk.c_str(), MNT_DETACH);
        }
    }

    // The player's store as the last run left it: closed cleanly (no -wal or -shm), or killed with its
    // commits still in the -wal.
    void leaveStore(const std::string& path, bool killed) const {
        const pid_t child = ::fork();
        if (child == 0) {
            UserDefault& store = UserDefault::get();
            store.setFilePath(path);
            store.setStringForKey("account", "dev10001");
            store.setStringForKey("role", "role of dev10001");
            for (int i = 0; i < 40; ++i) {
                store.setStringForKey("note" + std::to_string(i), std::string(200, 'x'));
            }
            if (!killed) {
                store.close();
            }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
    }

    // Fills the disk, then frees `slack` bytes.
    void fillDisk(const std::string& filler, std::size_t slack) const {
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const std::string block(4096, 'f');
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

TEST_F(FullDiskTrial, AFullDiskAtStartUpLosesNoAccount) {
    int trials = 0;
    int lost = 0;
    int startedWithout = 0;
    for (const bool killed : {false, true}) {
        for (int trial = 0; trial < 12; ++trial) {
            for (const auto& entry : std::filesystem::directory_iterator(disk)) {
                std::filesystem::remove_all(entry.path());
            }
            const std::string path = disk + "/UserDefault.sqlite";
            leaveStore(path, killed);
            ASSERT_EQ(std::filesystem::exists(path + "-wal"), killed);
            fillDisk(disk + "/filler", static_cast<std::size_t>(trial) * 4096);

            // Start-up: read the account; the client registers a new one when it finds none, then writes.
            UserDefault& store = UserDefault::get();
            store.setFilePath(path);
            engine::LogCapture capture;
            if (store.getStringForKey("account").empty()) {
                ++startedWithout;
                store.setStringForKey("account", "dev-registered-again");
            }
            store.setStringForKey("lastLogin", std::to_string(trial));
            store.close();

            std::filesystem::remove(disk + "/filler");
            ++trials;
            const bool kept = store.reopen() && store.getStringForKey("account") == "dev10001" &&
                              store.getStringForKey("role") == "role of dev10001";
            lost += kept ? 0 : 1;
            EXPECT_TRUE(kept) << (killed ? "with" : "without") << " its -wal, " << trial * 4096
                              << " bytes free";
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
    ASSERT_TRUE(engine::FileUtils::get().setWritablePath(temp / "data"));
    store.setFilePath("");
    EXPECT_EQ(store.filePath(), temp / "data/UserDefault.sqlite");
    store.setStringForKey("isfirst", "0");
    EXPECT_TRUE(std::filesystem::exists(temp / "data/UserDefault.sqlite"));
}

}  // namespace
