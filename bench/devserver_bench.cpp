// The devserver with its store, on its own thread as the standalone server runs, driven over loopback by 1,
// 10 and 100 connections: state-changing requests (a swap in the battle order, committed before its answer
// leaves) answered per second; the round trip of one connection; and the server's own CPU per message with
// 3 and with 300 roles stored.

#include "devserver/DevServer.h"
#include "devserver/StateStore.h"

#include "app/public/LineupPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/base/Log.h"
#include "engine/net/Codec.h"
#include "engine/platform/Crypto.h"

#include "BenchCheck.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A blocking loopback client of the server's frames.
class Wire {
  public:
    Wire() = default;
    ~Wire() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    bool connect(std::uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int on = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    template <engine::net::Schema S>
    bool send(std::uint16_t typeId, const S& msg) {
        const engine::net::FrameBuffer bytes = engine::net::encodeFrame(typeId, msg);
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                return false;
            }
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    // Reads until a frame of the type arrives (the frames before it are dropped); false when the connection
    // ends or nothing comes for five seconds.
    bool await(std::uint16_t typeId, engine::net::Frame* found = nullptr) {
        std::vector<std::uint8_t> chunk(64 * 1024);
        for (;;) {
            engine::net::Frame frame;
            std::string error;
            for (;;) {
                const auto result = parser_.next(frame, error);
                if (result == engine::net::FrameParser::Result::Frame) {
                    if (frame.typeId == typeId) {
                        if (found != nullptr) {
                            *found = std::move(frame);
                        }
                        return true;
                    }
                    continue;
                }
                if (result != engine::net::FrameParser::Result::NeedMore) {
                    return false;
                }
                break;
            }
            pollfd ready{fd_, POLLIN, 0};
            if (::poll(&ready, 1, 5000) <= 0) {
                return false;
            }
            const ssize_t n = ::recv(fd_, chunk.data(), chunk.size(), 0);
            if (n <= 0) {
                return false;
            }
            parser_.append(std::span(chunk.data(), static_cast<std::size_t>(n)));
        }
    }

  private:
    int fd_ = -1;
    engine::net::FrameParser parser_;
};

std::string digestOf(int role) {
    return engine::Crypto::md5Hex("bench" + std::to_string(role));
}

std::string nameOf(int role) {
    return "bench" + std::to_string(role);
}

// The server on a store of its own, with `roles` accounts of one role each, every one of them logged in
// once (so that its role state and the feature states the login makes are stored); polled on its own thread
// until the object goes.
class LoadedServer {
  public:
    // Every role logs in once, or only the first `loggedIn` of them.
    explicit LoadedServer(int roles, int loggedIn = -1)
        : folder_(std::filesystem::temp_directory_path() /
                  ("hg_devserver_bench_" + std::to_string(::getpid()) + "_" + std::to_string(roles))) {
        engine::log::setDebugLevel(0);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        devserver::Options options;
        options.statePath = (folder_ / "devserver.sqlite").string();
        server_ = std::make_unique<devserver::DevServer>(options);
        if (!server_->start()) {
            return;
        }
        for (int role = 0; role < roles; ++role) {
            devserver::Account& account = server_->accounts().create(nameOf(role), digestOf(role));
            server_->accounts().createRole(account, 1, "压测" + std::to_string(role), 1, 0);
        }
        server_->saveState();
        thread_ = std::thread([this] {
            while (!stopping_) {
                server_->pollFor(std::chrono::milliseconds(20));
            }
        });
        started_ = true;
        for (int role = 0; role < (loggedIn < 0 ? roles : loggedIn) && started_; ++role) {
            Wire game;
            started_ = enter(role, game);
        }
    }
    ~LoadedServer() {
        stopping_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
        server_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    LoadedServer(const LoadedServer&) = delete;
    LoadedServer& operator=(const LoadedServer&) = delete;

    bool started() const { return started_; }

    // The role logged in and entered on `game`; true once its S2C_EnterMain arrived.
    bool enter(int role, Wire& game) {
        Wire login;
        if (!login.connect(server_->loginPort())) {
            return false;
        }
        pkt::CS_LoginPacket text;
        text.LoginStr =
            nlohmann::json{{"event", "login"},
                           {"login", 1},
                           {"dataJson", {{"username", nameOf(role)}, {"password", digestOf(role)}}}}
                .dump();
        login.send(packetId(EScriptPacketType::EPacket_CS_Login), text);
        engine::net::Frame reply;
        pkt::SC_LoginReply tickets;
        std::string error;
        if (!login.await(packetId(EScriptPacketType::EPacket_CS_LoginReply), &reply) ||
            !engine::net::decodePayload(reply.payload, tickets, error) ||
            !game.connect(server_->gamePort())) {
            return false;
        }
        pkt::CS_LoginGame enter;
        enter.appid = tickets.appid;
        enter.userid = tickets.userid;
        enter.verifycode = tickets.verifycode;
        enter.gsid = 1;
        enter.mainversion = kLoginGameVersion;
        enter.partnerversion = kLoginGameVersion;
        return game.send(packetId(EScriptPacketType::EPacket_CS_LoginGame), enter) &&
               game.await(packetId(PktType::S2C_EnterMain));
    }

    std::uint16_t loginPort() const { return server_->loginPort(); }

    // The server thread's CPU time so far.
    double serverCpuSeconds() {
        clockid_t clock{};
        timespec now{};
        if (pthread_getcpuclockid(thread_.native_handle(), &clock) != 0 || clock_gettime(clock, &now) != 0) {
            return 0;
        }
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    // The store's size, its write-ahead log included.
    double storeKilobytes() const {
        std::error_code ignored;
        const std::filesystem::path path = folder_ / "devserver.sqlite";
        const auto size = [&](const std::filesystem::path& file) {
            const auto bytes = std::filesystem::file_size(file, ignored);
            return ignored ? 0.0 : static_cast<double>(bytes);
        };
        return (size(path) + size(path.string() + "-wal")) / 1024;
    }

    // Stops the thread and reads the role's battle order from the store.
    std::vector<std::uint32_t> storedOrder(int role) {
        stopping_ = true;
        thread_.join();
        const devserver::Account* account = server_->accounts().byName(nameOf(role));
        devserver::StateStore reader;
        if (account == nullptr || account->roles.empty() || !reader.open(server_->storePath())) {
            return {};
        }
        const auto row = reader.rows().find("role/" + account->roles.front().guid);
        if (row == reader.rows().end()) {
            return {};
        }
        return row->second.at("lineup").at("buzhen").get<std::vector<std::uint32_t>>();
    }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<devserver::DevServer> server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    bool started_ = false;
};

// A connection's role and the battle order its answered swaps made.
struct Player {
    Wire game;
    std::vector<std::uint32_t> order{1, 2, 3, 4, 5, 6};
    int swaps = 0;

    bool sendSwap() {
        const auto a = static_cast<std::uint8_t>(swaps % 6 + 1);
        const auto b = static_cast<std::uint8_t>((swaps + 1) % 6 + 1);
        return game.send(packetId(PktType::CS_FormationAskBuzhen), pkt::CS_FormationAskBuzhen{a, b});
    }
    bool awaitSwap() {
        if (!game.await(packetId(PktType::SC_FormationAskBuzhenRet))) {
            return false;
        }
        const auto a = static_cast<std::size_t>(swaps % 6);
        std::swap(order[a], order[(a + 1) % 6]);
        ++swaps;
        return true;
    }
};

std::vector<std::unique_ptr<Player>> enterAll(LoadedServer& server, int count) {
    std::vector<std::unique_ptr<Player>> players;
    for (int n = 0; n < count; ++n) {
        auto player = std::make_unique<Player>();
        if (!server.enter(n, player->game)) {
            return {};
        }
        players.push_back(std::move(player));
    }
    return players;
}

// Every connection sends a swap, then every answer is awaited: the changes answered a second, each
// committed before its answer left (the store holds the last answered order at the end).
void BM_DevServerChangesAnswered(benchmark::State& state) {
    const int connections = static_cast<int>(state.range(0));
    LoadedServer server(connections);
    std::vector<std::unique_ptr<Player>> players =
        server.started() ? enterAll(server, connections) : std::vector<std::unique_ptr<Player>>{};
    bool answered = static_cast<int>(players.size()) == connections;
    std::int64_t changes = 0;
    for (auto _ : state) {
        for (auto& player : players) {
            answered = player->sendSwap() && answered;
        }
        for (auto& player : players) {
            answered = player->awaitSwap() && answered;
        }
        changes += connections;
        if (!answered) {
            break;
        }
    }
    state.SetItemsProcessed(changes);
    state.counters["changes_per_s"] =
        benchmark::Counter(static_cast<double>(changes), benchmark::Counter::kIsRate);
    const std::vector<std::uint32_t> expected =
        players.empty() ? std::vector<std::uint32_t>{} : players.front()->order;
    benchcheck::measured(state, answered && changes > 0, "every swap was answered") &&
        benchcheck::measured(state, server.storedOrder(0) == expected,
                             "the store holds the order the last answer told");
}
// Iterations are fixed: each run logs its roles in first, which should not be repeated while the library
// looks for an iteration count.
BENCHMARK(BM_DevServerChangesAnswered)
    ->Arg(1)
    ->Iterations(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DevServerChangesAnswered)
    ->Arg(10)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DevServerChangesAnswered)
    ->Arg(100)
    ->Iterations(30)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// One connection's swap, sent and answered, one at a time: the round trip's median and 99th percentile.
void BM_DevServerRoundTrip(benchmark::State& state) {
    LoadedServer server(1);
    std::vector<std::unique_ptr<Player>> players =
        server.started() ? enterAll(server, 1) : std::vector<std::unique_ptr<Player>>{};
    bool answered = players.size() == 1;
    std::vector<double> trips;
    for (auto _ : state) {
        if (!answered) {
            break;
        }
        const auto start = Clock::now();
        answered = players.front()->sendSwap() && players.front()->awaitSwap();
        trips.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(trips.begin(), trips.end());
    if (!trips.empty()) {
        state.counters["p50_us"] = trips[trips.size() / 2];
        state.counters["p99_us"] = trips[trips.size() * 99 / 100];
    }
    benchcheck::measured(state, answered && !trips.empty(), "every swap was answered");
}
BENCHMARK(BM_DevServerRoundTrip)->Iterations(1000)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The server thread's CPU per message (a swap, its commit and its answer) with this many roles stored, each
// logged in once; one connection asks.
void BM_DevServerCostWithRoles(benchmark::State& state) {
    const int roles = static_cast<int>(state.range(0));
    LoadedServer server(roles);
    std::vector<std::unique_ptr<Player>> players =
        server.started() ? enterAll(server, 1) : std::vector<std::unique_ptr<Player>>{};
    bool answered = players.size() == 1;
    std::int64_t messages = 0;
    const double cpuBefore = server.serverCpuSeconds();
    for (auto _ : state) {
        if (!answered) {
            break;
        }
        answered = players.front()->sendSwap() && players.front()->awaitSwap();
        ++messages;
    }
    const double cpu = server.serverCpuSeconds() - cpuBefore;
    if (messages > 0) {
        state.counters["server_cpu_us_per_msg"] = cpu * 1e6 / static_cast<double>(messages);
    }
    state.counters["store_kb"] = server.storeKilobytes();
    benchcheck::measured(state, answered && messages > 0 && cpu > 0,
                         "every swap was answered on the server's CPU");
}
BENCHMARK(BM_DevServerCostWithRoles)
    ->Arg(3)
    ->Arg(300)
    ->Iterations(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The server thread's CPU per registration (over the login side, a connection for every ten, as one takes
// no more) and per message of a role (a swap), with this many accounts of one role each stored; only one of
// them logs in. A message reaches only its own account, so neither grows with the number of accounts.
void BM_DevServerCostWithAccounts(benchmark::State& state) {
    const int accounts = static_cast<int>(state.range(0));
    LoadedServer server(accounts, 1);
    std::vector<std::unique_ptr<Player>> players =
        server.started() ? enterAll(server, 1) : std::vector<std::unique_ptr<Player>>{};
    bool answered = players.size() == 1;
    std::int64_t messages = 0;
    double registrationCpu = 0;
    double messageCpu = 0;
    std::unique_ptr<Wire> login;
    for (auto _ : state) {
        if (!answered) {
            break;
        }
        double before = server.serverCpuSeconds();
        if (messages % 10 == 0) {
            login = std::make_unique<Wire>();
            answered = login->connect(server.loginPort());
        }
        pkt::CS_LoginPacket text;
        text.LoginStr = nlohmann::json{
            {"event", "login"},
            {"login", 1},
            {"dataJson",
             {{"username", "joiner" + std::to_string(messages)},
              {"password", digestOf(static_cast<int>(messages))},
              {"isReg",
               1}}}}.dump();
        answered = answered && login->send(packetId(EScriptPacketType::EPacket_CS_Login), text) &&
                   login->await(packetId(EScriptPacketType::ELoginPacket_SC_RegResult));
        double after = server.serverCpuSeconds();
        registrationCpu += after - before;
        before = after;
        answered = answered && players.front()->sendSwap() && players.front()->awaitSwap();
        messageCpu += server.serverCpuSeconds() - before;
        ++messages;
    }
    if (messages > 0) {
        state.counters["server_cpu_us_per_registration"] =
            registrationCpu * 1e6 / static_cast<double>(messages);
        state.counters["server_cpu_us_per_msg"] = messageCpu * 1e6 / static_cast<double>(messages);
    }
    state.counters["store_kb"] = server.storeKilobytes();
    benchcheck::measured(state, answered && messages > 0 && registrationCpu > 0 && messageCpu > 0,
                         "every registration and swap was answered on the server's CPU");
}
BENCHMARK(BM_DevServerCostWithAccounts)
    ->Arg(300)
    ->Arg(30000)
    ->Iterations(500)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
