#include "game/login/LoginRoadFixture.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModuleWindowIds.h"
#include "app/ui/LoginModule/LoginUI.h"

#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

// The login road over a local store it cannot read as it was: the player is told, and no account is
// registered over the one the store held until the player says so.
namespace {

constexpr const char* kKeptAccount = "hero001";
constexpr const char* kKeptPassword = "246810";

std::string storeBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LocalStoreLoginTest : public LoginRoadFixture {
  protected:
    // The client's store file, closed and forgotten, replaced by `content`.
    void replaceStore(const std::string& content) {
        engine::UserDefault& store = engine::UserDefault::get();
        const std::string path = store.filePath();
        store.setFilePath(path);
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(path + suffix);
        }
        std::ofstream(path, std::ios::binary) << content;
    }

    // A store whose first page is sound and whose data page is torn: it opens, and its first read fails.
    std::string tornStore() {
        storeAccount(kKeptAccount, kKeptPassword);
        engine::UserDefault& store = engine::UserDefault::get();
        store.close();
        std::string bytes = storeBytes(store.filePath());
        for (std::size_t at = 4096; at < bytes.size(); ++at) {
            bytes[at] = static_cast<char>(0xA5);
        }
        return bytes;
    }

    bool registered() { return server.accounts().size() > accountsAtStart; }

    std::size_t accountsAtStart = server.accounts().size();
};

struct Damage {
    const char* what;
    std::string (*content)(LocalStoreLoginTest&);
};

class BrokenStoreTest : public LocalStoreLoginTest, public ::testing::WithParamInterface<Damage> {
  public:
    using LocalStoreLoginTest::tornStore;
};

TEST_P(BrokenStoreTest, TellsThePlayerBeforeAnythingIsRegisteredAndStartsAnewOnlyWhenAsked) {
    replaceStore(GetParam().content(*this));
    engine::LogCapture log;
    openLogin();
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_CommonYesOrNo); })) << "a box tells the player";
    EXPECT_TRUE(log.containsError("the player is asked"));
    EXPECT_FALSE(registered());
    EXPECT_TRUE(GlobalFun::GetKey(Login_UserName).empty());
    const std::optional<std::string> kept = engine::UserDefault::get().keptAside();
    ASSERT_TRUE(kept);
    EXPECT_TRUE(std::filesystem::exists(*kept));
    EXPECT_NE(client.text("//Text_desc").find(*kept), std::string::npos) << "the box names the kept copy";
    EXPECT_EQ(client.text("//Button_1"), LoginUI::kByHandText);
    EXPECT_EQ(client.text("//Button_2"), LoginUI::kStartAnewText);
    engine::Director::get().runFor(2);
    EXPECT_FALSE(registered()) << "the road waits for the player";

    ASSERT_TRUE(client.tap("//Button_2"));
    ASSERT_TRUE(accountQueried());
    EXPECT_TRUE(registered());
    EXPECT_TRUE(tipShown("注册成功"));
    EXPECT_FALSE(GlobalFun::GetKey(Login_UserName).empty());
    EXPECT_FALSE(engine::UserDefault::get().keptAside()) << "told once";
}

INSTANTIATE_TEST_SUITE_P(
    Damages, BrokenStoreTest,
    ::testing::Values(
        Damage{"Text", [](LocalStoreLoginTest&) { return std::string("not a store, but someone's data"); }},
        Damage{"HeaderThenNoise",
               [](LocalStoreLoginTest&) {
                   return std::string("SQLite format 3\0", 16) + std::string(4080, 'x');
               }},
        Damage{"TornDataPage",
               [](LocalStoreLoginTest& test) { return static_cast<BrokenStoreTest&>(test).tornStore(); }}),
    [](const ::testing::TestParamInfo<Damage>& param) { return std::string(param.param.what); });

// A folder that takes no new name, not even from root, for whom a folder's mode stops nothing: a small tmpfs
// mounted read-only once the store is in it; for another user, the folder's mode.
class SealedFolder {
  public:
    explicit SealedFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
        if (::geteuid() == 0) {
            mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=1m") == 0;
        }
    }
    ~SealedFolder() {
        if (mounted_) {
            ::umount2(folder_.c_str(), MNT_DETACH);
        } else {
            ::chmod(folder_.c_str(), 0700);
        }
    }
    SealedFolder(const SealedFolder&) = delete;
    SealedFolder& operator=(const SealedFolder&) = delete;

    // Whether a folder can be sealed here (root without the right to mount cannot).
    bool usable() const { return mounted_ || ::geteuid() != 0; }
    bool seal() const {
        if (mounted_) {
            return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        }
        return ::chmod(folder_.c_str(), 0500) == 0;
    }
    const std::filesystem::path& path() const { return folder_; }

  private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

// The damaged store lies in a folder the client cannot rename in: it stays where it is, and every start
// asks, as for one moved aside. A new account could be kept nowhere, so starting anew registers nothing
// either; the file is left as it was.
TEST_P(BrokenStoreTest, OneThatCannotBeMovedAsideIsAskedAboutAtEveryStartAndRegistersNothing) {
    const std::string bytes = GetParam().content(*this);
    SealedFolder folder(client.tempDir() / "sealed");
    if (!folder.usable()) {
        GTEST_SKIP() << "root here may not mount a tmpfs, and a folder's mode does not stop root";
    }
    const std::string path = (folder.path() / engine::UserDefault::kFileName).string();
    std::ofstream(path, std::ios::binary) << bytes;
    ASSERT_TRUE(folder.seal());
    engine::UserDefault& store = engine::UserDefault::get();

    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        store.setFilePath(path);
        engine::LogCapture log;
        openLogin();
        ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_CommonYesOrNo); }))
            << "a box tells the player";
        EXPECT_TRUE(log.containsError("the player is asked"));
        EXPECT_NE(client.text("//Text_desc").find(path), std::string::npos) << "the box names the store";
        EXPECT_EQ(client.text("//Button_2"), LoginUI::kStartAnewText);
        engine::Director::get().runFor(1);
        EXPECT_FALSE(registered());
        ASSERT_TRUE(client.tap("//Button_2"));
        ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_CommonUIMsgBox); }));
        EXPECT_EQ(client.text("//Label_content"), LoginUI::kStoreStuckText);
        EXPECT_TRUE(log.containsError("no account is registered"));
        engine::Director::get().runFor(1);
        EXPECT_FALSE(registered()) << "a new account would live this run only";
        ASSERT_TRUE(client.tap("//Button_ok"));
        EXPECT_TRUE(waitFor([&] { return client.isShown(eUI::UI_Login_Box); }))
            << "the player may log in by hand";
        EXPECT_EQ(storeBytes(path), bytes) << "the damaged store is left as it was";
    }
}

// The game closed at the question (or the phone ended it): the next start asks again and registers nothing,
// until the player answers.
TEST_F(LocalStoreLoginTest, AQuestionLeftUnansweredIsAskedAgainAtTheNextStart) {
    replaceStore("not a store, but someone's data");
    openLogin();
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_CommonYesOrNo); }));
    const std::optional<std::string> kept = engine::UserDefault::get().keptAside();
    ASSERT_TRUE(kept);
    for (int start = 1; start <= 2; ++start) {
        engine::UserDefault& store = engine::UserDefault::get();
        store.setFilePath(store.filePath());
        engine::LogCapture log;
        openLogin();
        ASSERT_TRUE(waitFor([&] { return log.containsError("the player is asked"); })) << "start " << start;
        EXPECT_TRUE(client.isShown(eUI::UI_CommonYesOrNo)) << "start " << start;
        EXPECT_NE(client.text("//Text_desc").find(*kept), std::string::npos) << "start " << start;
        engine::Director::get().runFor(1);
        EXPECT_FALSE(registered()) << "start " << start;
    }
    ASSERT_TRUE(client.tap("//Button_2"));
    ASSERT_TRUE(accountQueried());
    EXPECT_TRUE(registered());
    engine::UserDefault& store = engine::UserDefault::get();
    store.setFilePath(store.filePath());
    EXPECT_FALSE(store.keptAside()) << "answered";
}

TEST_F(LocalStoreLoginTest, LoggingInByHandAfterABrokenStoreRegistersNothing) {
    replaceStore("not a store, but someone's data");
    openLogin();
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_CommonYesOrNo); }));
    ASSERT_TRUE(client.tap("//Button_1"));
    ASSERT_TRUE(
        waitFor([&] { return client.isShown(eUI::UI_Login_Box) && !client.isOpen(eUI::UI_CommonYesOrNo); }));
    ASSERT_TRUE(retype("//TextField_1", kKeptAccount));
    ASSERT_TRUE(retype("//TextField_1_0", kKeptPassword));
    ASSERT_TRUE(client.tap("//Button_1_1"));
    ASSERT_TRUE(waitFor([&] { return !client.isOpen(eUI::UI_Login_Box); }));
    EXPECT_FALSE(registered());
    EXPECT_EQ(GlobalFun::GetKey(Login_UserName), kKeptAccount);
    ASSERT_TRUE(LoginState::get().loginedList);
}

// Another program holds the store in exclusive mode with the account in its log: the file is there but
// cannot be read whole. "No value" is then no "no account": the road registers nothing and says why.
TEST_F(LocalStoreLoginTest, AStoreThatCannotBeReadRegistersNothing) {
    engine::UserDefault& store = engine::UserDefault::get();
    GlobalFun::SaveKey("note", "written before");
    const std::string path = store.filePath();
    store.setFilePath(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    const std::string write = "PRAGMA locking_mode = EXCLUSIVE; INSERT OR REPLACE INTO data VALUES ('" +
                              std::string(Login_UserName) + "', '" + kKeptAccount + "')";
    ASSERT_EQ(sqlite3_exec(other, write.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);

    engine::LogCapture log;
    openLogin();
    ASSERT_TRUE(waitFor([&] { return client.isShown(eUI::UI_CommonUIMsgBox); }));
    EXPECT_EQ(client.text("//Label_content"), LoginUI::kStoreUnreadableText);
    EXPECT_TRUE(log.containsError("no account is registered"));
    engine::Director::get().runFor(2);
    EXPECT_FALSE(registered());
    ASSERT_TRUE(client.tap("//Button_ok"));
    EXPECT_TRUE(waitFor([&] { return client.isShown(eUI::UI_Login_Box); }))
        << "the player may log in by hand";
    sqlite3_close(other);
}

}  // namespace
