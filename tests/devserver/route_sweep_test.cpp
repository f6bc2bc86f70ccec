// Every request a client may send the server, at the edges of its values, on a game connection that never
// logged in and on one of a role: each integer field at 0, -1, the signed maximum and the signed minimum (one
// field at a time, every list with one element so the fields of its records are reached too), then each list
// at the largest count one frame holds. A ping after each request shows that the server goes on. A crash, an
// answer slower than its budget, a row written for the connection without a role, or the role's holdings
// rising with no grant fails, naming the request, the field and the value.

#include "devserver/HostileChecks.h"
#include "devserver/WireClient.h"
#include "support/EdgePayloads.h"
#include "support/TempStore.h"

#include "app/public/PacketEnum.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HG_ROUTE_SWEEP_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HG_ROUTE_SWEEP_SANITIZED 1
#endif

namespace {

using edges::kEdges;
using edges::PayloadWriter;

#ifdef HG_ROUTE_SWEEP_SANITIZED
constexpr std::chrono::milliseconds kAnswerBudget{10000};
#else
constexpr std::chrono::milliseconds kAnswerBudget{1000};
#endif
// A request still unanswered after this long froze the server: the run ends, naming it.
constexpr std::chrono::seconds kFrozen{30};

using hostile::Route;

// The case being sent, for the crash signal and the watchdog; a fixed buffer, since a signal handler may
// only write it out.
char gCase[512] = "";
std::atomic<std::int64_t> gSentAt{0};

std::int64_t steadyMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void nameTheCaseAndDie(int signal) {
    constexpr char kPrefix[] = "route sweep: the server died on ";
    [[maybe_unused]] auto a = ::write(2, kPrefix, sizeof kPrefix - 1);
    [[maybe_unused]] auto b = ::write(2, gCase, std::strlen(gCase));
    [[maybe_unused]] auto c = ::write(2, "\n", 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Ends the run, naming the case, once one has gone unanswered for far longer than any may take.
class Watchdog {
  public:
    Watchdog()
        : thread_([this] {
              while (!stop_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  const std::int64_t at = gSentAt;
                  if (at != 0 && steadyMillis() - at > std::chrono::milliseconds(kFrozen).count()) {
                      std::fprintf(stderr, "route sweep: %s froze the server; the sweep ends here\n", gCase);
                      std::fflush(stderr);
                      std::abort();
                  }
              }
          }) {}
    ~Watchdog() {
        stop_ = true;
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The sweep's share: the routes are dealt to this many parts, which the test batches run side by side.
constexpr int kParts = 6;

class RouteSweep : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        engine::log::setDebugLevel(0);
        for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
            std::signal(signal, nameTheCaseAndDie);
        }
        engine::setCrashHandler([](const std::string& message, const std::string&) {
            ADD_FAILURE() << gCase << ": an exception left a handler: " << message;
        });
        ASSERT_TRUE(server.start());
        connectAnonymous();
        enterRole();
    }
    void TearDown() override {
        engine::setCrashHandler(nullptr);
        for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
            std::signal(signal, SIG_DFL);
        }
    }

    void connectAnonymous() {
        anonymous = std::make_unique<WireClient>(server);
        ASSERT_TRUE(anonymous->connect(server.gamePort()));
    }
    void enterRole() {
        player = std::make_unique<WireClient>(server);
        ASSERT_TRUE(enterFixtureAccount(server, *player));
        player->clear();
    }

    hostile::Holdings holdings() const { return hostile::holdingsOf(server, "role-1-1001"); }

    // The request, then a ping, whose answer shows the request was handled.
    void send(bool withRole, const Route& route, const std::vector<std::uint8_t>& payload,
              const std::string& name) {
        std::snprintf(gCase, sizeof gCase, "%s (%s)", name.c_str(), withRole ? "a role's" : "before login");
        const std::string label = gCase;
        std::unique_ptr<WireClient>& client = withRole ? player : anonymous;
        const hostile::StoreStamp rowsBefore = hostile::storeStamp(store.path());
        const hostile::Holdings before = holdings();
        const std::uint32_t mark = ++pings_;
        const auto start = std::chrono::steady_clock::now();
        gSentAt = steadyMillis();
        client->sendRaw(route.id, payload);
        client->send(packetId(PktType::S2C_Ping), pkt::C2S_Ping{mark});
        // Polled without a pause: the server takes one network event a poll.
        bool answered = false;
        const auto until = start + kFrozen * 2;
        while (!answered && std::chrono::steady_clock::now() < until) {
            client->pump([] { return true; });
            const auto pong = client->last<pkt::C2S_Ping>(packetId(PktType::C2S_Ping));
            answered = client->closed() || (pong && pong->Ping == mark);
            std::this_thread::yield();
        }
        gSentAt = 0;
        const auto took = std::chrono::steady_clock::now() - start;
        ++sent_;
        if (took > longest_) {
            longest_ = took;
            longestCase_ = label;
        }
        EXPECT_TRUE(answered) << label << ": the ping after it was not answered";
        EXPECT_LE(took, kAnswerBudget)
            << label << ": took " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
            << " ms";
        if (!withRole) {
            EXPECT_EQ(hostile::storeStamp(store.path()), rowsBefore)
                << label << ": a row was written without a role";
        } else if (!hostile::kKnownRisesWithoutGrant.contains(route.name)) {
            const std::string rises = hostile::risesWithoutGrant(before, holdings());
            EXPECT_EQ(rises, "") << label << ": with no grant";
        }
        // A connection the server ended (it may, on a request it refuses) starts again.
        if (client->closed()) {
            ++closed_;
            if (withRole) {
                enterRole();
            } else {
                connectAnonymous();
            }
        }
        client->clear();
    }

    void sweep(bool withRole, const Route& route) {
        PayloadWriter shape({});
        shape.write(*route.schema);
        const std::string name(route.name);
        for (std::size_t field = 0; field < shape.integers.size(); ++field) {
            for (const auto& edge : kEdges) {
                PayloadWriter writer({.integer = static_cast<int>(field), .edge = edge.edge});
                send(withRole, route, writer.write(*route.schema),
                     name + "." + shape.integers[field] + " = " + edge.name);
            }
        }
        for (std::size_t list = 0; list < shape.lists.size(); ++list) {
            PayloadWriter writer({.list = static_cast<int>(list)});
            send(withRole, route, writer.write(*route.schema),
                 name + "." + shape.lists[list] + " at its largest frame");
        }
        if (shape.integers.empty() && shape.lists.empty()) {
            send(withRole, route, PayloadWriter({}).write(*route.schema), name);
        }
    }

    TempStore store;
    devserver::DevServer server{store.options()};
    std::unique_ptr<WireClient> anonymous;
    std::unique_ptr<WireClient> player;
    Watchdog watchdog_;
    std::uint32_t pings_ = 0;
    std::size_t sent_ = 0;
    std::size_t closed_ = 0;
    std::chrono::steady_clock::duration longest_{};
    std::string longestCase_;
};

TEST_P(RouteSweep, EveryRequestAtItsEdgesBeforeAndAfterLoginIsAnsweredOrRefused) {
    std::vector<std::string_view> missing;
    const std::vector<Route> routes = hostile::requestRoutes(&missing);
    EXPECT_TRUE(missing.empty()) << "requests without a schema: "
                                 << fmt::format("{}", fmt::join(missing, ", "));
    ASSERT_GT(routes.size(), 500u) << "the route table's requests";
    std::vector<const Route*> mine;
    for (std::size_t r = static_cast<std::size_t>(GetParam()); r < routes.size(); r += kParts) {
        if (!hostile::kKnownFaultsNotSent.contains(routes[r].name)) {
            mine.push_back(&routes[r]);
        }
    }
    const auto started = std::chrono::steady_clock::now();
    for (const bool withRole : {false, true}) {
        for (const Route* route : mine) {
            sweep(withRole, *route);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "route sweep part %d: %zu requests, %zu messages, %zu connections ended, %.1f s; longest "
        "%lld ms (%s)\n",
        GetParam(), mine.size(), sent_, closed_, seconds,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(longest_).count()),
        longestCase_.c_str());
}

INSTANTIATE_TEST_SUITE_P(Parts, RouteSweep, ::testing::Range(0, kParts));

}  // namespace
