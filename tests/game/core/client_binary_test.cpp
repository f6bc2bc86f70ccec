// The client program itself, started as a player's device starts it: what only its own run does.

#include "engine/base/SourceRoot.h"
#include "engine/platform/Crypto.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A path that cannot be opened yields an empty string rather than an exception, so a missing log
// or download shows up as a failed comparison in the test.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ClientRun {
    int status = -1;  // the exit code; -1 when it did not end within the time given
    std::string output;
};

// Runs the client with the arguments and one more environment variable, its output into a file.
ClientRun runClient(const std::vector<std::string>& args, const std::string& variable,
                    const fs::path& outputPath, std::chrono::seconds within) {
    const pid_t pid = ::fork();
    // The child leaves this block only through execv or _exit, so it cannot return into the test
    // program and run the remaining tests a second time.
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Both output streams are pointed at this one open file, so they share a write position
        // and their lines do not overwrite each other.
        std::FILE* out = std::fopen(outputPath.c_str(), "w");
        // The exit codes keep two early failures apart: 126 when the output file cannot be opened,
        // 127 when execv returns because the program did not start.
        if (out == nullptr) {
            ::_exit(126);
        }
        ::dup2(::fileno(out), STDOUT_FILENO);
        ::dup2(::fileno(out), STDERR_FILENO);
        ::putenv(const_cast<char*>(variable.c_str()));
        // execv takes pointers to non-const char. The strings behind them only have to live until
        // the new program replaces this process.
        std::vector<char*> argv{const_cast<char*>(HG_CLIENT_BINARY)};
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        ::execv(HG_CLIENT_BINARY, argv.data());
        ::_exit(127);
    }
    ClientRun run;
    const auto deadline = std::chrono::steady_clock::now() + within;
    int status = 0;
    // With WNOHANG waitpid returns 0 while the child still runs, so the loop looks every 50 ms and
    // leaves as soon as the child has ended.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // The killed child has been reaped by now. status keeps its -1, and the output written
            // so far still helps to explain the hang.
            run.output = readAll(outputPath);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // A client ended by a signal gets 128 plus the signal number, for example 139 for SIGSEGV
    // (11), which stays distinct from the -1 of a timeout.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.output = readAll(outputPath);
    return run;
}

// An update whose one file arrives over some eight seconds, a kilobyte at a time, while the boot may stand
// still for three: the watchdog ended the client 120 s after its start however the update moved, so no
// update longer than that could finish.
TEST(ClientProgram, AnUpdateThatMovesIsNotCutByTheBootWatchdog) {
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("hg_client_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // 80 KB sent as 1 KB per 100 ms makes 80 writes, about 8 seconds in all.
    const std::string slow(80 * 1024, 's');
    httplib::Server server;
    server.set_keep_alive_max_count(1);
    server.Get(R"(/upd/(.*))", [&](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        if (name == "flist") {
            // The code and size are computed from the very text served below, so the file list
            // matches the download.
            const Json list{{"version", "1.0.1"},
                            {"appVersion", 1},
                            {"dirPaths", Json::array({{{"name", "res"}}})},
                            {"fileInfoList", Json::array({{{"name", "res/slow.txt"},
                                                           {"code", engine::Crypto::md5Hex(slow)},
                                                           {"size", slow.size()}}})}};
            response.set_content(list.dump(), "application/json");
        } else if (name == "res/slow.txt") {
            // httplib calls the provider again with a growing offset until slow.size() bytes are
            // sent. Returning false would cancel the transfer.
            response.set_content_provider(slow.size(), "application/octet-stream",
                                          [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                              sink.write(slow.data() + offset,
                                                         std::min<std::size_t>(1024, slow.size() - offset));
                                              return true;
                                          });
        } else {
            response.status = 404;
        }
    });
    // The system picks a free port. Binding before the thread starts makes the number known in
    // time for the configuration below.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    Json config = Json::parse(readAll(fs::path(HG_SOURCE_ROOT) / "data/config.json"));
    config["deployment"]["testUpdateAddresses"] =
        Json::array({"http://127.0.0.1:" + std::to_string(port) + "/upd/"});
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the client reads it.
    std::ofstream(folder / "config.json") << config.dump();

    const auto started = std::chrono::steady_clock::now();
    const ClientRun run = runClient(
        {"--config", (folder / "config.json").string(), "--data-dir", (folder / "data").string(), "--update"},
        "HG_BOOT_STANDSTILL_SECONDS=3", folder / "client.log", std::chrono::seconds(90));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Stopping the server makes listen_after_bind return. The join must follow before the thread
    // object is destroyed, or the program would terminate.
    server.stop();
    serving.join();
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("client: entered the app"), std::string::npos) << run.output;
    // Six seconds is twice the allowed standstill and still below the roughly eight that the
    // throttled transfer needs.
    EXPECT_GT(seconds, 6) << "the update took longer than the boot may stand still";
    EXPECT_EQ(readAll(folder / "data/upd/res/slow.txt"), slow);
    fs::remove_all(folder);
}

}  // namespace
