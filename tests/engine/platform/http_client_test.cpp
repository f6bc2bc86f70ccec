/*
 * Drives the HTTP client against a real server on the loopback address, covering answers,
 * failures, time-outs, progress, downloads to files, size limits and cancelling. The server works
 * on its own threads, while the client's callbacks arrive as the Director runs frames, so a test
 * starts a request and then calls waitUntil, which runs frames until a callback has set a local
 * variable. Callbacks write to those locals by reference, so no frame may run for a pending
 * request once they are gone; the fixture cancels whatever is left when a test ends.
 */
#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/temp_dir.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using engine::HttpClient;
using engine::HttpResponse;
using platform_test::readFile;
using platform_test::TempDir;
using platform_test::writeFile;

// Sent by the server and compared by the tests, 307200 bytes in all. That is enough for a transfer
// to be stopped partway.
const std::string kBigBody(300 * 1024, 'x');
const std::string kTrickleBody(16 * 4096, 't');

// A loopback server in its own thread; the client runs on the test's thread as on the frame thread.
class LoopbackServer {
  public:
    // The routes are registered before the thread starts, and the constructor returns only when
    // the server is running, so a test can send its first request at once.
    LoopbackServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello 世界", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kBigBody, "application/octet-stream");
        });
        // No announced length: only the bytes themselves can show the body is too long.
        server_.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            // httplib calls the provider repeatedly with the offset reached so far. 75 calls send
            // 4096 bytes each (75 * 4096 = 307200), and the next one, at offset 307200, ends the
            // body. Returning false would abort the transfer.
            res.set_chunked_content_provider(
                "application/octet-stream", [](std::size_t offset, httplib::DataSink& sink) {
                    if (offset < kBigBody.size()) {
                        sink.write(kBigBody.data() + offset,
                                   std::min<std::size_t>(4096, kBigBody.size() - offset));
                    } else {
                        sink.done();
                    }
                    return true;
                });
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the answer back for up to 500 * 10 ms = 5 s, far beyond the 0.3 s time-out
            // used against it, but gives up within about one step once the destructor sets
            // released_.
            for (int i = 0; i < 500 && !released_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            res.set_content("late", "text/plain");
        });
        // A slow link that keeps moving: 4 KB every 150 ms, some 2.4 s in all.
        server_.Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [](std::size_t offset, httplib::DataSink& sink) {
                                                 if (offset >= kTrickleBody.size()) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(150));
                                                 // No clamp is needed here because the body is a
                                                 // whole number of blocks: the last write starts at
                                                 // 61440 and ends exactly at 65536.
                                                 sink.write(kTrickleBody.data() + offset, 4096);
                                                 return true;
                                             });
        });
        // A link that stops moving after its first bytes.
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "application/octet-stream", [this](std::size_t offset, httplib::DataSink& sink) {
                    // The first call sends one block, so the client has an answer under way; the
                    // second call then sends nothing for up to 5 s.
                    if (offset == 0) {
                        sink.write(kTrickleBody.data(), 4096);
                        return true;
                    }
                    for (int i = 0; i < 500 && !released_; ++i) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    }
                    sink.done();
                    return true;
                });
        });
        // Kept-alive connections would hold the server's stop until they time out.
        server_.set_keep_alive_max_count(1);
        // Bound here and not in the thread, so that port_ is known before url() can be called. The
        // system picks a free port, so no fixed number can clash.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is ignored until the loop runs, so the destructor could wait forever without this.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~LoopbackServer() {
        // Set before stop() and join(), because a handler still sleeping in /slow or /stall would
        // otherwise keep join() waiting for the rest of its 5 s.
        released_ = true;
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    // Atomic because the test's thread sets it while the server's threads read it.
    std::atomic<bool> released_{false};
    std::thread thread_;
};

// A port that is bound but never listened on, so a connection to it is refused.
class RefusingPort {
  public:
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, which makes bind() choose a free one. getsockname() then reads the
        // choice back in network byte order, hence the ntohs().
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    // The socket stays open for the object's whole life, which holds the port so that no other
    // program can start listening on it.
    ~RefusingPort() { ::close(fd_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/flist"; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// Each test gets its own server but shares the one client. TearDown runs before the members are
// destroyed, so requests are cancelled while the server is still up.
class HttpClientTest : public ::testing::Test {
  protected:
    void TearDown() override {
        http.cancelAll();
        // A test's handler captures a local string by reference, so it must not stay installed
        // after the test.
        engine::setCrashHandler({});
    }

    // Starts a GET and runs frames until it completes.
    std::optional<HttpResponse> fetch(const std::string& url, double timeoutSeconds = 5) {
        std::optional<HttpResponse> result;
        http.get(url, timeoutSeconds, [&](const HttpResponse& response) { result = response; });
        // If waitUntil gives up first, the result stays empty, which lets callers tell "no answer
        // at all" from an answer whose ok is false.
        engine::Director::get().waitUntil([&] { return result.has_value(); }, 10);
        return result;
    }

    LoopbackServer server;
    HttpClient& http = HttpClient::get();
};

TEST_F(HttpClientTest, AnswersCarryStatusAndBody) {
    // For a plain GET, ok means that an answer arrived, whatever its status: the 404 counts as ok
    // and keeps its body.
    const struct {
        std::string path;
        long status;
        std::string body;
    } cases[] = {{"/hello", 200, "hello 世界"}, {"/missing", 404, "nope"}, {"/big", 200, kBigBody}};
    for (const auto& c : cases) {
        const auto response = fetch(server.url(c.path));
        ASSERT_TRUE(response) << c.path << ": no answer";
        EXPECT_TRUE(response->ok) << c.path << ": " << response->error;
        EXPECT_EQ(response->status, c.status) << c.path;
        EXPECT_EQ(response->body, c.body) << c.path;
        EXPECT_EQ(response->error, "") << c.path;
    }
    EXPECT_EQ(http.pendingCount(), 0u);
}

TEST_F(HttpClientTest, FailuresSayWhy) {
    RefusingPort refusing;
    // The cases are a server that answers too late, a port where nothing listens, and a scheme
    // other than HTTP, which must not let the client read local files.
    const struct {
        std::string url;
        double timeout;
        std::string error;
    } cases[] = {
        {server.url("/slow"), 0.3, "timed out"},
        {refusing.url(), 5, "connection refused"},
        {"file:///etc/hostname", 5, "not supported"},
    };
    for (const auto& c : cases) {
        engine::LogCapture capture;
        const auto response = fetch(c.url, c.timeout);
        // Stops the test here, since the checks below dereference the optional.
        ASSERT_TRUE(response) << c.url << ": no answer";
        EXPECT_FALSE(response->ok) << c.url;
        EXPECT_NE(response->error.find(c.error), std::string::npos) << c.url << ": " << response->error;
        EXPECT_TRUE(capture.containsError(c.url)) << c.url;
    }
}

// The time-out is for a link that stops moving, not for one that is slow: a body that takes more than twice
// the time-out to arrive, a little at a time, arrives whole; one whose bytes stop fails as timed out.
TEST_F(HttpClientTest, TheTimeOutEndsAStoppedLinkNotASlowOne) {
    // The body needs 16 * 150 ms = 2.4 s against a time-out of 1 s, but no gap between blocks
    // comes near 1 s.
    const auto slow = fetch(server.url("/trickle"), 1);
    ASSERT_TRUE(slow);
    EXPECT_TRUE(slow->ok) << slow->error;
    EXPECT_EQ(slow->body, kTrickleBody);

    const platform_test::TempDir temp;
    const std::string target = temp / "slow.bin";
    std::optional<HttpResponse> file;
    // The same slow body sent to a file. The limit equals the body's size, 65536, and a body of
    // exactly that size still has to pass.
    http.getToFile(
        server.url("/trickle"), target, 1, [&](const HttpResponse& response) { file = response; }, nullptr,
        static_cast<std::int64_t>(kTrickleBody.size()));
    engine::Director::get().waitUntil([&] { return file.has_value(); }, 10);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->ok) << file->error;
    EXPECT_EQ(readFile(target), kTrickleBody);

    const auto stopped = fetch(server.url("/stall"), 1);
    ASSERT_TRUE(stopped);
    EXPECT_FALSE(stopped->ok);
    EXPECT_NE(stopped->error.find("timed out"), std::string::npos) << stopped->error;
}

TEST_F(HttpClientTest, ProgressRisesToTheTotalBeforeCompletion) {
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    bool done = false;
    bool progressAfterDone = false;
    http.get(
        server.url("/big"), 5, [&](const HttpResponse&) { done = true; },
        [&](std::int64_t downloaded, std::int64_t total) {
            // Once set, the flag stays set, so a single report after completion is enough to fail
            // the check.
            progressAfterDone = progressAfterDone || done;
            progress.emplace_back(downloaded, total);
        });
    ASSERT_TRUE(engine::Director::get().waitUntil([&] { return done; }, 10));
    ASSERT_FALSE(progress.empty());
    EXPECT_FALSE(progressAfterDone);
    // Compares each report with the one before it, hence the start at 1. Equal values are allowed;
    // falling ones are not.
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i].first, progress[i - 1].first) << "progress went back at report " << i;
    }
    const auto size = static_cast<std::int64_t>(kBigBody.size());
    // /big announces its length, so the last report has to be 307200 of 307200.
    EXPECT_EQ(progress.back(), std::make_pair(size, size));
}

TEST_F(HttpClientTest, DownloadToFileReplacesTheFileOnlyOnSuccess) {
    TempDir temp;
    const std::string target = temp / "res/big.png.upd";
    writeFile(target, "old");

    std::optional<HttpResponse> result;
    http.getToFile(server.url("/big"), target, 5, [&](const HttpResponse& response) { result = response; });
    ASSERT_TRUE(engine::Director::get().waitUntil([&] { return result.has_value(); }, 10));
    EXPECT_TRUE(result->ok) << result->error;
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(readFile(target), kBigBody);

    RefusingPort refusing;
    // Unlike a plain GET, a download to a file treats the 404 as a failure, so that an error page
    // never replaces the file, yet it still reports the status. A refused connection has no status
    // and reports 0.
    const struct {
        std::string url;
        long status;
    } failures[] = {{server.url("/missing"), 404}, {refusing.url(), 0}};
    for (const auto& failure : failures) {
        // Without this, waitUntil would see the previous answer and return at once.
        result.reset();
        http.getToFile(failure.url, target, 5, [&](const HttpResponse& response) { result = response; });
        ASSERT_TRUE(engine::Director::get().waitUntil([&] { return result.has_value(); }, 10)) << failure.url;
        EXPECT_FALSE(result->ok) << failure.url;
        EXPECT_EQ(result->status, failure.status) << failure.url;
        EXPECT_EQ(readFile(target), kBigBody) << failure.url << ": the previous download must stay";
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp / "res"), {}), 1)
        << "no temporary file may be left";
}

TEST_F(HttpClientTest, ADownloadPastItsLimitStopsAndLeavesNoFile) {
    TempDir temp;
    const std::int64_t size = static_cast<std::int64_t>(kBigBody.size());
    // /big exceeds its limit by its announced length, /chunked only by the bytes that arrive. A
    // limit of 0 is a real limit and refuses the body, and a limit equal to the size lets it
    // through.
    const struct {
        const char* path;
        std::int64_t limit;
        bool ok;
    } cases[] = {
        {"/big", size - 1, false}, {"/chunked", size - 1, false}, {"/chunked", 1000, false},
        {"/big", 0, false},        {"/big", size, true},          {"/chunked", size, true},
    };
    // The folder has to exist beforehand, since a download into a missing folder fails.
    std::filesystem::create_directories(temp / "res");
    for (const auto& c : cases) {
        const std::string target = temp / "res/file.upd";
        // Clears the file a successful case leaves behind, so each case starts from an empty
        // folder and the checks for "no file" mean something.
        std::filesystem::remove(target);
        std::optional<HttpResponse> result;
        std::int64_t mostSeen = 0;
        http.getToFile(
            server.url(c.path), target, 5, [&](const HttpResponse& response) { result = response; },
            [&](std::int64_t downloaded, std::int64_t) { mostSeen = std::max(mostSeen, downloaded); },
            c.limit);
        ASSERT_TRUE(engine::Director::get().waitUntil([&] { return result.has_value(); }, 10)) << c.path;
        EXPECT_EQ(result->ok, c.ok) << c.path << " " << c.limit << ": " << result->error;
        if (c.ok) {
            EXPECT_EQ(readFile(target), kBigBody) << c.path;
            continue;
        }
        EXPECT_NE(result->error.find("larger than the expected"), std::string::npos) << result->error;
        EXPECT_FALSE(std::filesystem::exists(target)) << c.path << " " << c.limit;
        EXPECT_TRUE(std::filesystem::is_empty(temp / "res")) << "no temporary file may be left";
        // Holds for the limits 0 and 1000, which are below 153600. With a limit of size - 1 the
        // whole body may already have been received when the excess is noticed, so nothing is
        // claimed about it.
        if (c.limit < size / 2) {
            EXPECT_LT(mostSeen, size) << c.path << " " << c.limit << ": the transfer stops early";
        }
    }
}

TEST_F(HttpClientTest, ARequestThatCannotStartFailsOnALaterFrameNotInsideTheCall) {
    TempDir temp;
    bool called = false;
    HttpResponse seen;
    http.getToFile(server.url("/hello"), temp / "missing_folder/file", 5, [&](const HttpResponse& response) {
        called = true;
        seen = response;
    });
    // The folder is missing, so the failure may be known at once, but a callback run inside
    // getToFile would already have set the flag here.
    EXPECT_FALSE(called);
    ASSERT_TRUE(engine::Director::get().waitUntil([&] { return called; }, 5));
    EXPECT_FALSE(seen.ok);
    EXPECT_NE(seen.error.find("cannot write"), std::string::npos) << seen.error;
}

TEST_F(HttpClientTest, CancelledRequestsCallNothingMore) {
    bool cancelled = false;
    int callsAfterCancel = 0;
    // Adding the bool counts 0 for a call before the cancel and 1 for a call after it, so early
    // progress reports do no harm.
    const auto slow = http.get(
        server.url("/slow"), 5, [&](const HttpResponse&) { callsAfterCancel += cancelled; },
        [&](std::int64_t, std::int64_t) { callsAfterCancel += cancelled; });
    std::optional<HttpResponse> other;
    // Cancelling from inside another request's callback is allowed.
    const auto first = http.get(server.url("/hello"), 5, [&](const HttpResponse& response) {
        other = response;
        cancelled = http.cancel(slow);
    });
    EXPECT_NE(first, slow);
    ASSERT_TRUE(engine::Director::get().waitUntil([&] { return other.has_value(); }, 10));
    EXPECT_TRUE(cancelled);
    // The second cancel finds nothing and returns false, where the first, made while the request
    // was pending, returned true.
    EXPECT_FALSE(http.cancel(slow));
    EXPECT_EQ(http.pendingCount(), 0u);
    // Runs more frames so that a callback wrongly left in place would have a chance to fire.
    engine::Director::get().runFor(0.2);
    EXPECT_EQ(callsAfterCancel, 0);
}

TEST_F(HttpClientTest, AThrowingCallbackGoesToTheCrashHandlerAndOthersStillComplete) {
    std::string crash;
    engine::setCrashHandler([&](const std::string& message, const std::string&) { crash = message; });
    bool secondDone = false;
    http.get(server.url("/hello"), 5, [](const HttpResponse&) { throw std::runtime_error("bad answer"); });
    http.get(server.url("/hello"), 5, [&](const HttpResponse&) { secondDone = true; });
    // Waits for both effects, because the two requests may finish in either order.
    ASSERT_TRUE(engine::Director::get().waitUntil([&] { return secondDone && !crash.empty(); }, 10));
    EXPECT_NE(crash.find("bad answer"), std::string::npos) << crash;
}

TEST_F(HttpClientTest, KeepsWorkingAfterTheDirectorIsReset) {
    // The first fetch makes the client start its work in the Director's frames. The reset drops
    // that, so the next request has to set it up again, or its callback would never come.
    ASSERT_TRUE(fetch(server.url("/hello")));
    engine::Director::get().reset();
    const auto response = fetch(server.url("/hello"));
    ASSERT_TRUE(response) << "no frame poller after the reset";
    EXPECT_EQ(response->status, 200);
}

}  // namespace
