// Every message the server may send, at the edges of its values, on the running client with its time passing:
// each integer field at 0, -1, the signed maximum and the signed minimum (one field at a time, every list
// with one element so the fields of its records are reached too), then each list at the largest count one
// frame holds. After each message some seconds of frames run, so that what it set going (a window's
// heartbeat, a timer, an action) runs too. A frame over its budget, memory growth past a bound or an
// exception at the crash boundary fails, naming the message, the field and the value.

#include "support/EdgePayloads.h"
#include "support/TestClient.h"

#include "app/ModuleRegistry.h"
#include "app/public/PacketCatalogue.h"
#include "app/public/PacketEnum.h"
#include "app/public/PacketRouteTable.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/net/Codec.h"
#include "engine/net/NetManager.h"
#include "engine/net/Schema.h"

#include <gtest/gtest.h>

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

// Budgets. A frame of the main scene takes well under a millisecond in the optimised build, and a window
// filled with a list of 65 535 rows some 0.3 s; a second is a freeze. The sanitizer build runs some ten
// times slower.
#ifdef HG_SWEEP_SANITIZED
constexpr std::chrono::milliseconds kFrameBudget{10000};
#else
constexpr std::chrono::milliseconds kFrameBudget{1000};
#endif
// What one message may leave the process holding more than before it (a list at its largest frame is some
// megabytes decoded, and the rows of a window that shows it).
constexpr std::size_t kGrowthBoundMegabytes = 256;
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
    for (const PacketRoute& route : packetRouteTable::kPacketRoutes) {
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

class BoundarySweep : public ::testing::TestWithParam<int> {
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
        const std::size_t before = TestClient::residentMegabytes();
        const auto frame = engine::net::encodeRawFrame(id, payload);
        const auto start = std::chrono::steady_clock::now();
        client_.peer().pushBytes(std::vector<std::uint8_t>(frame.begin(), frame.end()));
        engine::net::NetManager::GetShareNetManager().poll();
        within(start, "its handler");
        for (int i = 0; i < kFirstFrames + kLaterFrames; ++i) {
            const auto at = std::chrono::steady_clock::now();
            client_.step(i < kFirstFrames ? 1.0 / 30 : kLaterFrameSeconds);
            within(at, "frame " + std::to_string(i + 1));
        }
        const std::size_t after = TestClient::residentMegabytes();
        if (after > before && after - before > largestGrowth_) {
            largestGrowth_ = after - before;
            largestGrowthCase_ = current_;
        }
        if (after > before + kGrowthBoundMegabytes) {
            ADD_FAILURE() << current_ << ": the client grew from " << before << " MB to " << after << " MB";
        }
        settle();
    }

    void within(std::chrono::steady_clock::time_point start, const std::string& what) {
        const auto took = std::chrono::steady_clock::now() - start;
        if (took > longest_) {
            longest_ = took;
            longestCase_ = current_;
        }
        if (took > kFrameBudget) {
            ADD_FAILURE() << current_ << ": " << what << " took "
                          << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
        }
    }

    // Back on an open game connection in the main scene with the windows it starts with.
    void settle() {
        client_.returnToMainScene();
        client_.dropSentAndLog();
    }

    TestClient client_;
    Watchdog watchdog_;
    std::string current_;
    std::size_t sent_ = 0;
    std::chrono::steady_clock::duration longest_{};
    std::string longestCase_;
    std::size_t largestGrowth_ = 0;
    std::string largestGrowthCase_;
};

TEST_P(BoundarySweep, EveryMessageAtItsEdgesKeepsTheFramesGoing) {
    const std::vector<Route> routes = handledRoutes();
    ASSERT_GT(routes.size(), 400u) << "the route table's server messages";
    const auto started = std::chrono::steady_clock::now();
    std::size_t swept = 0;
    for (std::size_t r = static_cast<std::size_t>(GetParam()); r < routes.size(); r += kParts) {
        const Route& route = routes[r];
        ++swept;
        PayloadWriter shape({});
        shape.write(*route.schema);
        for (std::size_t field = 0; field < shape.integers.size(); ++field) {
            for (const auto& edge : kEdges) {
                current_ = std::string(route.name) + "." + shape.integers[field] + " = " + edge.name;
                PayloadWriter writer({.integer = static_cast<int>(field), .edge = edge.edge});
                send(route.id, writer.write(*route.schema));
            }
        }
        for (std::size_t list = 0; list < shape.lists.size(); ++list) {
            current_ = std::string(route.name) + "." + shape.lists[list] + " at its largest frame";
            PayloadWriter writer({.list = static_cast<int>(list)});
            send(route.id, writer.write(*route.schema));
        }
        if (shape.integers.empty() && shape.lists.empty()) {
            current_ = std::string(route.name);
            send(route.id, PayloadWriter({}).write(*route.schema));
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "boundary sweep part %d: %zu routes, %zu messages, %.1f s; longest frame %lld ms (%s); largest "
        "growth "
        "%zu MB (%s)\n",
        GetParam(), swept, sent_, seconds,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(longest_).count()),
        longestCase_.c_str(), largestGrowth_, largestGrowthCase_.c_str());
}

INSTANTIATE_TEST_SUITE_P(Parts, BoundarySweep, ::testing::Range(0, kParts));

}  // namespace
