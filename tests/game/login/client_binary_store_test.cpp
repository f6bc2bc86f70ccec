#include "ClientBinary.h"
#include "devserver/ChildServer.h"
#include "support/TempStore.h"

#include "app/global/GlobaVar.h"

#include "engine/base/SourceRoot.h"
#include "engine/platform/UserDefault.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// The shipped client binary, started as a player starts it, against a devserver of its own: what the process
// keeps when it ends is what the next start finds.
namespace {

// The client binary, its output in a file.
class ClientProcess {
  public:
    ClientProcess(const std::vector<std::string>& args, const std::string& logPath) : logPath_(logPath) {
        std::vector<std::string> all = {kClientBinary};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        // The autopilot would walk on past the login road.
        std::vector<std::string> kept;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (std::string(*entry).rfind("HG_AUTOPILOT=", 0) != 0) {
                kept.emplace_back(*entry);
            }
        }
        std::vector<char*> env;
        for (std::string& entry : kept) {
            env.push_back(entry.data());
        }
        env.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, logPath_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), env.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&files);
    }
    ~ClientProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    bool started() const { return pid_ > 0; }
    std::string log() const { return fileText(logPath_); }

    // Waits until the log holds the fragment; false once the process ended without it or the time is out.
    bool waitForLine(const std::string& fragment, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (log().find(fragment) != std::string::npos) {
                return true;
            }
            if (pid_ <= 0 || ::waitpid(pid_, &status_, WNOHANG) == pid_) {
                pid_ = -1;
                return log().find(fragment) != std::string::npos;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Its exit code once it ended by itself (after the signal, when one is given); nothing when it was
    // killed or did not end in time.
    std::optional<int> end(int signal = 0, std::chrono::seconds limit = std::chrono::seconds(30)) {
        if (pid_ > 0 && signal != 0) {
            ::kill(pid_, signal);
        }
        const auto until = std::chrono::steady_clock::now() + limit;
        while (pid_ > 0 && std::chrono::steady_clock::now() < until) {
            if (::waitpid(pid_, &status_, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (pid_ > 0 || !WIFEXITED(status_)) {
            return std::nullopt;
        }
        return WEXITSTATUS(status_);
    }

  private:
    std::string logPath_;
    pid_t pid_ = -1;
    int status_ = 0;
};

// Another program holds the store's write lock: every write the client makes is refused.
class StoreLock {
  public:
    explicit StoreLock(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        const std::string hold = std::string("PRAGMA journal_mode = WAL; ") +
                                 "CREATE TABLE IF NOT EXISTS data (key TEXT PRIMARY KEY NOT NULL, value TEXT "
                                 "NOT NULL); BEGIN IMMEDIATE";
        held_ = sqlite3_exec(db_, hold.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreLock() { release(); }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool held() const { return held_; }
    void release() {
        if (db_ != nullptr) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }

  private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

std::string storedValue(const std::string& path, std::string_view key) {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    std::string value;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM data WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(select) == SQLITE_ROW) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return value;
}

class ClientBinaryStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kClientBinary));
        server = startChild(store.options(), (folder() / "devserver.log").string());
        ASSERT_GT(server.http, 0) << "the devserver starts";
        // The packaged configuration, pointed at this test's devserver; the second local address at a port
        // nobody serves.
        std::string config = fileText(std::string(HG_SOURCE_ROOT) + "/data/config.json");
        const std::string served = "127.0.0.1:" + std::to_string(server.http);
        config = std::regex_replace(config, std::regex(R"((127\.0\.0\.1|localhost):18080)"), served);
        config = std::regex_replace(config, std::regex(R"(127\.0\.0\.1:18081)"), "127.0.0.1:1");
        std::ofstream(configPath()) << config;
        std::filesystem::create_directories(dataDir());
    }
    void TearDown() override { killChild(server); }

    std::filesystem::path folder() const { return store.folder(); }
    std::string configPath() const { return (folder() / "config.json").string(); }
    std::string dataDir() const { return (folder() / "client-data").string(); }
    std::string storePath() const { return dataDir() + "/" + engine::UserDefault::kFileName; }
    std::string logPath(int start) const {
        return (folder() / ("client-" + std::to_string(start) + ".log")).string();
    }

    std::vector<std::string> arguments(bool keepRunning) const {
        std::vector<std::string> args = {"--config", configPath(), "--data-dir", dataDir()};
        if (keepRunning) {
            args.emplace_back("--keep-running");
        }
        return args;
    }

    TempStore store;
    Child server;
};

// How the first start ends: by itself once the login scene opens (without --keep-running), or by a signal
// after the road registered an account.
struct WayOut {
    const char* name;
    int signal;
};

class WaysOut : public ClientBinaryStoreTest, public ::testing::WithParamInterface<WayOut> {};

// The store is locked by another program from before the start: every write is refused by the lock, the
// registration's account among them. However the client ends, it keeps the refused writes beside the store,
// and the next start, the lock gone, writes them; one that registered logs in with that account and
// registers none.
TEST_P(WaysOut, WritesTheLockRefusedAreKeptForTheNextStart) {
    const bool registers = GetParam().signal != 0;
    StoreLock lock(storePath());
    ASSERT_TRUE(lock.held());
    const std::string unwritten = storePath() + engine::UserDefault::kUnwrittenSuffix;
    std::string account;
    {
        ClientProcess client(arguments(registers), logPath(1));
        ASSERT_TRUE(client.started());
        ASSERT_TRUE(client.waitForLine("is locked by another program")) << client.log();
        if (registers) {
            ASSERT_TRUE(client.waitForLine("login road: account ")) << client.log();
            std::smatch registered;
            const std::string log = client.log();
            ASSERT_TRUE(
                std::regex_search(log, registered, std::regex("login road: account (\\S+) registered")));
            account = registered[1].str();
        }
        EXPECT_EQ(client.end(GetParam().signal), 0) << client.log();
        EXPECT_NE(client.log().find("writes are kept in"), std::string::npos) << client.log();
    }
    EXPECT_TRUE(std::filesystem::exists(unwritten)) << "the refused writes outlive the process";
    lock.release();

    ClientProcess next(arguments(true), logPath(2));
    ASSERT_TRUE(next.started());
    ASSERT_TRUE(next.waitForLine("login road: ")) << next.log();
    EXPECT_NE(next.log().find("writes kept by an earlier run are written now"), std::string::npos)
        << next.log();
    if (registers) {
        ASSERT_TRUE(next.waitForLine("login road: querying the stored account")) << next.log();
        EXPECT_EQ(next.log().find("registering one"), std::string::npos) << next.log();
    }
    EXPECT_EQ(next.end(SIGTERM), 0);
    EXPECT_FALSE(std::filesystem::exists(unwritten)) << "written, and no longer kept aside";
    if (registers) {
        EXPECT_EQ(storedValue(storePath(), Login_UserName), account) << "the first start's account is stored";
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, WaysOut,
                         ::testing::Values(WayOut{"ReturnFromMain", 0}, WayOut{"Term", SIGTERM},
                                           WayOut{"Interrupt", SIGINT}),
                         [](const ::testing::TestParamInfo<WayOut>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
