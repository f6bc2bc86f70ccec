#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>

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

TEST_F(UserDefaultTest, DefaultFileLivesInTheWritablePath) {
    ASSERT_TRUE(engine::FileUtils::get().setWritablePath(temp / "data"));
    store.setFilePath("");
    EXPECT_EQ(store.filePath(), temp / "data/UserDefault.sqlite");
    store.setStringForKey("isfirst", "0");
    EXPECT_TRUE(std::filesystem::exists(temp / "data/UserDefault.sqlite"));
}

}  // namespace
