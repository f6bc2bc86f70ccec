// Every message the server may send, at the edges of its values, on the running client with its time passing:
// each integer field at 0, -1, the signed maximum and the signed minimum (one field at a time, every list
// with one element so the fields of its records are reached too), then each list at the largest count one
// frame holds, of zeros and of ones. Then the client holds every list of its routes at once, and every
// message goes once more, small, onto what it holds. One client takes every list of every route, and what it
// keeps of them all has its bound. After each message some seconds of frames run, so that
// what it set going (a window's heartbeat, a timer, an action) runs too. A frame over its budget, memory
// that one message or the whole sweep grows past a bound, a message that floods the log or an exception at
// the crash boundary fails, naming the message, the field and the value. HG_SWEEP_REPORT=1 prints each
// message's time, lines and memory.

#include "support/EdgePayloads.h"
#include "support/TestClient.h"

#include "app/ModuleRegistry.h"
#include "app/public/PacketCatalogue.h"
#include "app/public/PacketEnum.h"
#include "app/public/PacketRoutes.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/net/Codec.h"
#include "engine/net/NetManager.h"
#include "engine/net/Schema.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HG_SWEEP_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HG_SWEEP_SANITIZED 1
#endif

namespace {

using edges::kEdges;
using edges::PayloadWriter;
using engine::net::SchemaInfo;

// Budgets. A frame of the main scene takes well under a millisecond of the frame thread in the optimised
// build, and a window filled with a list of 65 535 rows some 0.3 s; a second is a freeze. The sanitizer build
// runs some ten times slower.
#ifdef HG_SWEEP_SANITIZED
constexpr std::chrono::milliseconds kFrameBudget{10000};
#else
constexpr std::chrono::milliseconds kFrameBudget{1000};
#endif
// What a frame costs is the frame thread's own CPU time, which the machine's other work does not stretch.
struct FrameThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<FrameThreadClock>;
    static constexpr bool is_steady = true;
    static time_point now() {
        timespec spent{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        return time_point(std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec));
    }
};
// What one message may leave the process holding more than before it, its windows open (a list at its
// largest frame is some megabytes decoded, and the rows of a window that shows it).
constexpr std::size_t kGrowthBoundMegabytes = 256;
// What every list at its largest frame may leave the client holding: the client at the main scene takes
// some 48 MB, and all of it stays under 256 MB.
constexpr std::size_t kSweepBoundMegabytes = 256 - 48;
// The lines one message may write (the log collapses a line repeated within a frame).
constexpr std::size_t kMostLines = 100;
// After each message: three frames as the screen draws them, then four seconds in quarter seconds.
constexpr int kFirstFrames = 3;
constexpr int kLaterFrames = 16;
constexpr double kLaterFrameSeconds = 0.25;

struct Route {
    std::uint16_t id = 0;
    const SchemaInfo* schema = nullptr;
    std::string_view name;
};

// The routes from the server to the client, each with its handler's schema.
std::vector<Route> handledRoutes() {
    std::vector<Route> routes;
    const auto& registry = engine::net::NetManager::GetShareNetManager().registry();
    for (const PacketRoute& route : packetRoutes()) {
        if (route.direction != PacketDirection::ServerToClient) {
            continue;
        }
        // A route no module handles goes too, with its own schema: the client drops what it does not take.
        const SchemaInfo* schema = registry.schemaOf(route.id);
        if (schema == nullptr) {
            schema = findSchema(route.schema);
        }
        if (schema == nullptr) {
            ADD_FAILURE() << route.schema << " (" << route.id << ") has no schema";
            continue;
        }
        routes.push_back({route.id, schema, route.schema});
    }
    return routes;
}

// The sweep's share: the routes are dealt to this many parts, which the test batches run side by side.
constexpr int kParts = 8;

// A message that freezes the frame thread never returns for the budget to be checked: this thread names it
// and ends the run once a message has taken far longer than its frames may, or memory has grown past what
// any message may leave (a roll of two billion steps grew the client by gigabytes a second).
class Watchdog {
  public:
    static constexpr std::chrono::seconds kFrozen{60};
    static constexpr std::size_t kMostMegabytes = 4096;

    Watchdog()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              while (!stop_) {
                  wake_.wait_for(lock, std::chrono::milliseconds(200));
                  if (name_ == nullptr) {
                      continue;
                  }
                  const bool frozen = std::chrono::steady_clock::now() - started_ > kFrozen;
                  const std::size_t resident = TestClient::residentMegabytes();
                  if (frozen || resident > kMostMegabytes) {
                      std::fprintf(stderr, "boundary sweep: %s %s; the sweep ends here\n", name_,
                                   frozen ? "froze the frame thread" : "grew the client past its bound");
                      std::fflush(stderr);
                      std::abort();
                  }
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The case now running (its name must outlive the call to `idle`), or none.
    void watch(const char* name) {
        std::lock_guard lock(mutex_);
        name_ = name;
        started_ = std::chrono::steady_clock::now();
    }
    void idle() { watch(nullptr); }

  private:
    std::mutex mutex_;
    std::condition_variable wake_;
    const char* name_ = nullptr;
    std::chrono::steady_clock::time_point started_;
    bool stop_ = false;
    std::thread thread_;
};

class SweepClient : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const std::string& path : ModuleRegistry::paths()) {
            engine::guardedCall("module " + path, [&] { ModuleRegistry::require(path); });
        }
        settle();
        engine::setCrashHandler([this](const std::string& message, const std::string&) {
            ADD_FAILURE() << current_ << ": an exception reached the crash boundary: " << message;
        });
        engine::log::setDebugLevel(0);
        reporting_ = std::getenv("HG_SWEEP_REPORT") != nullptr;
        start_ = heldMegabytes();
    }
    void TearDown() override { engine::setCrashHandler(nullptr); }

    // The message, then its frames.
    void send(std::uint16_t id, const std::vector<std::uint8_t>& payload) {
        ++sent_;
        watchdog_.watch(current_.c_str());
        sendWatched(id, payload);
        watchdog_.idle();
    }

    void sendWatched(std::uint16_t id, const std::vector<std::uint8_t>& payload) {
        const std::size_t before = residentMegabytes();
        const auto frame = engine::net::encodeRawFrame(id, payload);
        const auto start = std::chrono::steady_clock::now();
        const auto handled = FrameThreadClock::now();
        client_.peer().pushBytes(std::vector<std::uint8_t>(frame.begin(), frame.end()));
        engine::net::NetManager::GetShareNetManager().poll();
        within(handled, "its handler");
        for (int i = 0; i < kFirstFrames + kLaterFrames; ++i) {
            const auto at = FrameThreadClock::now();
            client_.step(i < kFirstFrames ? 1.0 / 30 : kLaterFrameSeconds);
            within(at, "frame " + std::to_string(i + 1));
        }
        const auto took = std::chrono::steady_clock::now() - start;
        const std::vector<engine::LogCapture::Line> lines = client_.log().lines();
        if (lines.size() > kMostLines) {
            ADD_FAILURE() << current_ << ": wrote " << lines.size()
                          << " log lines; the first: " << lines[0].text;
        }
        const std::size_t after = residentMegabytes();
        if (after > before && after - before > largestGrowth_) {
            largestGrowth_ = after - before;
            largestGrowthCase_ = current_;
        }
        if (after > before + kGrowthBoundMegabytes) {
            ADD_FAILURE() << current_ << ": the client grew from " << before << " MB to " << after << " MB";
        }
        settle();
        const std::size_t held = residentMegabytes();
        mostHeld_ = std::max(mostHeld_, held);
        if (heldBound_ && held > start_ + *heldBound_) {
            ADD_FAILURE() << current_ << ": the client holds " << held << " MB, " << held - start_
                          << " MB more than before the sweep, past the bound of " << *heldBound_ << " MB";
        }
        if (reporting_) {
            std::printf(
                "sweep report: %s: %lld ms, %zu lines, %zu MB, %zu MB with its windows, %zu MB held\n",
                current_.c_str(),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()),
                lines.size(), before, after, held);
        }
    }

    // The resident size with what the allocator keeps free given back.
    static std::size_t heldMegabytes() {
        malloc_trim(0);
        return TestClient::residentMegabytes();
    }
    // The same where what is held is measured (giving back takes the time of some frames), the plain
    // resident size elsewhere.
    std::size_t residentMegabytes() const {
        return heldBound_ || reporting_ ? heldMegabytes() : TestClient::residentMegabytes();
    }

    void within(FrameThreadClock::time_point start, const std::string& what) {
        const auto took = FrameThreadClock::now() - start;
        if (took > longest_) {
            longest_ = took;
            longestCase_ = current_;
        }
        if (took > kFrameBudget) {
            ADD_FAILURE() << current_ << ": " << what << " took "
                          << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
        }
    }

    // Back on an open game connection in the main scene with the windows it starts with (a closed window
    // goes with the next frame).
    void settle() {
        client_.returnToMainScene();
        client_.step();
        client_.dropSentAndLog();
    }

    TestClient client_;
    Watchdog watchdog_;
    std::string current_;
    std::size_t sent_ = 0;
    std::size_t start_ = 0;
    std::size_t mostHeld_ = 0;
    // What the client may hold more than at its start, after each message and its windows.
    std::optional<std::size_t> heldBound_;
    bool reporting_ = false;
    FrameThreadClock::duration longest_{};
    std::string longestCase_;
    std::size_t largestGrowth_ = 0;
    std::string largestGrowthCase_;
};

class BoundarySweep : public SweepClient, public ::testing::WithParamInterface<int> {};

TEST_P(BoundarySweep, EveryMessageAtItsEdgesKeepsTheFramesGoing) {
    const std::vector<Route> routes = handledRoutes();
    ASSERT_GT(routes.size(), 400u) << "the route table's server messages";
    const auto started = std::chrono::steady_clock::now();
    std::vector<const Route*> part;
    for (std::size_t r = static_cast<std::size_t>(GetParam()); r < routes.size(); r += kParts) {
        part.push_back(&routes[r]);
    }
    for (const Route* route : part) {
        PayloadWriter shape({});
        shape.write(*route->schema);
        for (std::size_t field = 0; field < shape.integers.size(); ++field) {
            for (const auto& edge : kEdges) {
                current_ = std::string(route->name) + "." + shape.integers[field] + " = " + edge.name;
                PayloadWriter writer({.integer = static_cast<int>(field), .edge = edge.edge});
                send(route->id, writer.write(*route->schema));
            }
        }
        for (std::size_t list = 0; list < shape.lists.size(); ++list) {
            for (const auto fill : {PayloadWriter::Fill::Zeros, PayloadWriter::Fill::Ones}) {
                current_ = std::string(route->name) + "." + shape.lists[list] +
                           (fill == PayloadWriter::Fill::Ones ? " of ones" : "") + " at its largest frame";
                PayloadWriter writer({.list = static_cast<int>(list), .fill = fill});
                send(route->id, writer.write(*route->schema));
            }
        }
        if (shape.integers.empty() && shape.lists.empty()) {
            current_ = std::string(route->name);
            send(route->id, PayloadWriter({}).write(*route->schema));
        }
    }
    // What a large list leaves behind must not stop the frames of a small message after it: every route of
    // the part holds its lists at once, and every message of the table goes onto that once, of ones; in the
    // table's order and, the lists held again, in the reverse order, so that each message meets each list
    // still held (a message replaces what its own route held).
    const auto holdLists = [&] {
        for (const Route* route : part) {
            PayloadWriter shape({});
            shape.write(*route->schema);
            if (shape.lists.empty()) {
                continue;
            }
            current_ = std::string(route->name) + ", every list counting up, sharing its largest frame";
            send(route->id, PayloadWriter({.list = PayloadWriter::kEveryList,
                                           .shares = shape.lists.size(),
                                           .fill = PayloadWriter::Fill::Counting})
                                .write(*route->schema));
        }
    };
    const auto everyMessageOnce = [&](const Route& route) {
        current_ = std::string(route.name) + " of ones after the largest lists of part " +
                   std::to_string(GetParam());
        send(route.id, PayloadWriter({.fill = PayloadWriter::Fill::Ones}).write(*route.schema));
    };
    holdLists();
    std::for_each(routes.begin(), routes.end(), everyMessageOnce);
#ifndef HG_SWEEP_SANITIZED
    // The sanitizer build, some ten times slower, takes the one order (the optimised build covers both).
    holdLists();
    std::for_each(routes.rbegin(), routes.rend(), everyMessageOnce);
#endif

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "boundary sweep part %d: %zu routes, %zu messages, %.1f s; longest frame %lld ms (%s); largest "
        "growth %zu MB (%s)\n",
        GetParam(), part.size(), sent_, seconds,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(longest_).count()),
        longestCase_.c_str(), largestGrowth_, largestGrowthCase_.c_str());
}

INSTANTIATE_TEST_SUITE_P(Parts, BoundarySweep, ::testing::Range(0, kParts));

// The whole sweep's lists on one client: each list of every route at its largest frame, and then all of a
// route's lists at once, their elements counting up; what the pools keep of them all stays under the bound.
using EveryListOnOneClient = SweepClient;

TEST_F(EveryListOnOneClient, StaysUnderTheBound) {
#ifdef HG_SWEEP_SANITIZED
    GTEST_SKIP()
        << "the sanitizer's allocator keeps what is freed for a while: its resident size is no measure";
#endif
    heldBound_ = kSweepBoundMegabytes;
    for (const Route& route : handledRoutes()) {
        PayloadWriter shape({});
        shape.write(*route.schema);
        for (std::size_t list = 0; list < shape.lists.size(); ++list) {
            current_ = std::string(route.name) + "." + shape.lists[list] + " of ones at its largest frame";
            send(route.id, PayloadWriter({.list = static_cast<int>(list), .fill = PayloadWriter::Fill::Ones})
                               .write(*route.schema));
        }
        if (!shape.lists.empty()) {
            current_ = std::string(route.name) + ", every list counting up, sharing its largest frame";
            send(route.id, PayloadWriter({.list = PayloadWriter::kEveryList,
                                          .shares = shape.lists.size(),
                                          .fill = PayloadWriter::Fill::Counting})
                               .write(*route.schema));
        }
    }
    std::printf("every list on one client: %zu messages; held %zu MB at most, %zu MB at the start\n", sent_,
                mostHeld_, start_);
}

}  // namespace
