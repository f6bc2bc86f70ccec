// A devserver in a process of its own, attacked as a hostile local process would attack it, with raw
// clients on its login, game and HTTP ports: tickets predicted from the codes it answered, a second server
// on its store, and connections that would starve it or fill its memory (too many, out of files, slow HTTP,
// answers never read, idle, a frame never finished).

#include "devserver/ChildServer.h"
#include "devserver/DevServerFriends.h"
#include "devserver/WireClient.h"
#include "support/TempStore.h"

#include "app/public/FriendListPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/base/Log.h"
#include "engine/net/Codec.h"
#include "engine/platform/Crypto.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace hostile_process_test {

using Clock = std::chrono::steady_clock;

std::string logPathFor(const char* name) {
    return (std::filesystem::temp_directory_path() /
            (std::string("hg_hostile_") + name + "_" + std::to_string(::getpid()) + ".log"))
        .string();
}

pkt::CS_LoginPacket loginText(const nlohmann::json& data, int login = 1) {
    pkt::CS_LoginPacket packet;
    packet.LoginStr = nlohmann::json{{"event", "login"}, {"login", login}, {"dataJson", data}}.dump();
    return packet;
}

// A bare socket: frames sent whole or in part, and whether the server ended the connection.
class Raw {
  public:
    explicit Raw(std::uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ =
            fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~Raw() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;

    bool connected() const { return connected_; }

    bool sendBytes(const std::uint8_t* data, std::size_t size) {
        std::size_t sent = 0;
        while (sent < size) {
            const ssize_t n = ::send(fd_, data + sent, size - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                return false;
            }
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }
    // Sends what the socket takes within `wait`, without waiting on a server that stops reading; the bytes
    // sent.
    std::size_t sendFor(const std::uint8_t* data, std::size_t size, std::chrono::milliseconds wait) {
        std::size_t sent = 0;
        const auto until = Clock::now() + wait;
        while (sent < size && Clock::now() < until) {
            pollfd ready{fd_, POLLOUT, 0};
            if (::poll(&ready, 1, 10) <= 0) {
                continue;
            }
            const ssize_t n = ::send(fd_, data + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(n);
        }
        return sent;
    }
    bool sendFrame(const engine::net::FrameBuffer& frame) { return sendBytes(frame.data(), frame.size()); }
    template <engine::net::Schema S>
    bool send(PacketId id, const S& msg) {
        return sendFrame(engine::net::encodeFrame(packetId(id), msg));
    }
    template <engine::net::Schema S>
    bool send(std::uint16_t id, const S& msg) {
        return sendFrame(engine::net::encodeFrame(id, msg));
    }

    // Reads what is there (up to `wait`); false once the server ended the connection.
    bool readFor(std::chrono::milliseconds wait) {
        std::vector<std::uint8_t> chunk(64 * 1024);
        const auto until = Clock::now() + wait;
        do {
            pollfd ready{fd_, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (::poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(0, left.count()))) <= 0) {
                return true;
            }
            const ssize_t n = ::recv(fd_, chunk.data(), chunk.size(), 0);
            if (n <= 0) {
                return false;
            }
            parser_.append(std::span(chunk.data(), static_cast<std::size_t>(n)));
            engine::net::Frame frame;
            std::string error;
            while (parser_.next(frame, error) == engine::net::FrameParser::Result::Frame) {
                frames_.push_back(std::move(frame));
            }
        } while (Clock::now() < until);
        return true;
    }
    // Reads until the server ends the connection (true) or `wait` passes (false).
    bool endsWithin(std::chrono::milliseconds wait) {
        const auto until = Clock::now() + wait;
        while (Clock::now() < until) {
            if (!readFor(std::chrono::milliseconds(20))) {
                return true;
            }
        }
        return false;
    }
    int count(std::uint16_t typeId) const {
        int n = 0;
        for (const auto& frame : frames_) {
            n += frame.typeId == typeId ? 1 : 0;
        }
        return n;
    }
    std::size_t largest(std::uint16_t typeId) const {
        std::size_t most = 0;
        for (const auto& frame : frames_) {
            most = frame.typeId == typeId ? std::max(most, frame.payload.size()) : most;
        }
        return most;
    }
    template <engine::net::Schema S>
    std::optional<S> last(std::uint16_t typeId) const {
        for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) {
            if (it->typeId == typeId) {
                S msg;
                std::string error;
                if (engine::net::decodePayload(it->payload, msg, error)) {
                    return msg;
                }
            }
        }
        return std::nullopt;
    }

  private:
    int fd_ = -1;
    bool connected_ = false;
    engine::net::FrameParser parser_;
    std::vector<engine::net::Frame> frames_;
};

// Waits until the child's log holds the fragment (the server's own word that it got there).
bool logShows(const std::string& path, const std::string& fragment,
              std::chrono::milliseconds wait = std::chrono::milliseconds(10000)) {
    const auto until = Clock::now() + wait;
    while (Clock::now() < until) {
        if (fileText(path).find(fragment) != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The largest number that follows the fragment in the log's lines, as the server reported it; -1 for none.
long long largestAfter(const std::string& log, const std::string& fragment) {
    long long most = -1;
    for (std::size_t at = log.find(fragment); at != std::string::npos; at = log.find(fragment, at + 1)) {
        most = std::max(most, std::atoll(log.c_str() + at + fragment.size()));
    }
    return most;
}

// A game connection that entered the account's role; null (with a failure) when it could not.
std::unique_ptr<Raw> enterGame(const Child& child, const std::string& name, const std::string& digest) {
    WireClient login;
    if (!login.connect(child.login)) {
        ADD_FAILURE() << "no login connection";
        return nullptr;
    }
    login.send(packetId(EScriptPacketType::EPacket_CS_Login),
               loginText({{"username", name}, {"password", digest}}));
    const auto reply = packetId(EScriptPacketType::EPacket_CS_LoginReply);
    if (!login.waitFor(reply)) {
        ADD_FAILURE() << "no ticket for " << name;
        return nullptr;
    }
    const pkt::SC_LoginReply ticket = *login.last<pkt::SC_LoginReply>(reply);
    auto game = std::make_unique<Raw>(child.game);
    pkt::CS_LoginGame enter;
    enter.appid = ticket.appid;
    enter.userid = ticket.userid;
    enter.verifycode = ticket.verifycode;
    enter.gsid = 1;
    enter.mainversion = kLoginGameVersion;
    enter.partnerversion = kLoginGameVersion;
    game->send(packetId(EScriptPacketType::EPacket_CS_LoginGame), enter);
    const auto until = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < until && game->count(packetId(PktType::S2C_EnterMain)) == 0) {
        if (!game->readFor(std::chrono::milliseconds(50))) {
            break;
        }
    }
    if (game->count(packetId(PktType::S2C_EnterMain)) != 1) {
        ADD_FAILURE() << name << " did not enter its role";
        return nullptr;
    }
    return game;
}

// Reads until the answer of a ping sent now comes: what was sent before it is handled by then.
bool pingedThrough(Raw& game, std::uint32_t mark) {
    const int before = game.count(packetId(PktType::C2S_Ping));
    game.send(PktType::S2C_Ping, pkt::C2S_Ping{mark});
    const auto until = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < until && game.count(packetId(PktType::C2S_Ping)) == before) {
        if (!game.readFor(std::chrono::milliseconds(50))) {
            return false;
        }
    }
    return game.count(packetId(PktType::C2S_Ping)) > before;
}

// Two thousand players of the world with long names: each suggestion answer is about half a megabyte (a
// tenth of it with two hundred).
std::function<void(devserver::DevServer&)> worldOf(int players) {
    return [players](devserver::DevServer& server) {
        for (int n = 0; n < players; ++n) {
            pkt::SuggistOne card{};
            card.playerid = fmt::format("world-{}", n);
            card.name = std::string(200, 'x') + std::to_string(n);
            devserver::friends::addPlayer(server, card);
        }
    };
}

const std::string kHeroDigest = engine::Crypto::md5Hex("246810");

// ---- the prediction attack ----

// What std::mt19937 did to a word of its state before giving it out, undone.
std::uint32_t untemper(std::uint32_t y) {
    y ^= y >> 18;
    y ^= (y << 15) & 0xefc60000u;
    std::uint32_t r = y;
    for (int i = 0; i < 5; ++i) {
        r = y ^ ((r << 7) & 0x9d2c5680u);
    }
    y = r;
    r = y;
    for (int i = 0; i < 3; ++i) {
        r = y ^ (r >> 11);
    }
    return r;
}

// The 32-bit words a code is written in, eight hexadecimal digits each.
std::vector<std::uint32_t> wordsOf(const std::string& code) {
    std::vector<std::uint32_t> words;
    for (std::size_t at = 0; at + 8 <= code.size(); at += 8) {
        words.push_back(static_cast<std::uint32_t>(std::stoul(code.substr(at, 8), nullptr, 16)));
    }
    return words;
}

TEST(HostileProcess, TicketsPredictedFromTheCodesOfRealRepliesAdmitNobody) {
    Child child = startChild(devserver::Options{});
    ASSERT_NE(child.login, 0);
    // The attacker's own account, and the codes of its account queries until 624 words are known.
    WireClient attacker;
    ASSERT_TRUE(attacker.connect(child.login));
    const std::string digest = engine::Crypto::md5Hex("attack");
    attacker.send(packetId(EScriptPacketType::EPacket_CS_Login),
                  loginText({{"username", "attacker"}, {"password", digest}, {"isReg", 1}}));
    ASSERT_TRUE(attacker.waitFor(packetId(EScriptPacketType::ELoginPacket_SC_RegResult)));
    const auto query = packetId(EScriptPacketType::EPacket_SC_ReplyLoginServer);
    std::vector<std::uint32_t> words;
    std::size_t codeWords = 0;
    std::set<std::string> codes;
    std::size_t shortest = 1000;
    while (words.size() < 624) {
        attacker.clear();
        attacker.send(packetId(EScriptPacketType::EPacket_CS_Login),
                      loginText({{"username", "attacker"}, {"password", digest}}, 0));
        ASSERT_TRUE(attacker.waitFor(query));
        const std::string code = attacker.last<pkt::SC_ReplyLoginServer>(query)->verifycode;
        ASSERT_TRUE(codes.insert(code).second) << "no code comes twice";
        shortest = std::min(shortest, code.size());
        const std::vector<std::uint32_t> more = wordsOf(code);
        codeWords = more.size();
        words.insert(words.end(), more.begin(), more.end());
    }
    EXPECT_GE(shortest, 32u) << "every code holds at least 128 bits";
    words.resize(624);
    // The generator's state, if the codes were its outputs; then the victim logs in.
    std::stringstream state;
    for (const std::uint32_t word : words) {
        state << untemper(word) << ' ';
    }
    std::mt19937 clone;
    state >> clone;
    WireClient victim;
    ASSERT_TRUE(victim.connect(child.login));
    victim.send(packetId(EScriptPacketType::EPacket_CS_Login),
                loginText({{"username", "hero001"}, {"password", engine::Crypto::md5Hex("246810")}}));
    const auto reply = packetId(EScriptPacketType::EPacket_CS_LoginReply);
    ASSERT_TRUE(victim.waitFor(reply));
    const pkt::SC_LoginReply ticket = *victim.last<pkt::SC_LoginReply>(reply);

    // The next codes the clone foretells, each tried on a game connection of its own.
    int admitted = 0;
    for (int guess = 0; guess < 8; ++guess) {
        std::string predicted;
        for (std::size_t w = 0; w < codeWords; ++w) {
            predicted += fmt::format("{:08x}", clone());
        }
        WireClient game;
        ASSERT_TRUE(game.connect(child.game));
        pkt::CS_LoginGame enter;
        enter.appid = ticket.appid;
        enter.userid = ticket.userid;
        enter.verifycode = predicted;
        enter.gsid = 1;
        enter.mainversion = kLoginGameVersion;
        enter.partnerversion = kLoginGameVersion;
        game.send(packetId(EScriptPacketType::EPacket_CS_LoginGame), enter);
        const auto result = packetId(EScriptPacketType::EPacket_SC_LoginGame);
        ASSERT_TRUE(game.pump(
            [&] { return game.count(result) > 0 || game.count(packetId(PktType::S2C_EnterMain)) > 0; }));
        EXPECT_NE(predicted, ticket.verifycode) << "guess " << guess << " foretold the victim's ticket";
        admitted += game.count(packetId(PktType::S2C_EnterMain));
    }
    EXPECT_EQ(admitted, 0) << "a predicted ticket entered the victim's account";
    EXPECT_TRUE(killChild(child));
}

TEST(HostileProcess, AGameConnectionThatKeepsPresentingUnknownTicketsIsClosed) {
    Child child = startChild(devserver::Options{});
    ASSERT_NE(child.game, 0);
    WireClient game;
    ASSERT_TRUE(game.connect(child.game));
    const auto result = packetId(EScriptPacketType::EPacket_SC_LoginGame);
    for (int attempt = 0; attempt < 8 && !game.closed(); ++attempt) {
        pkt::CS_LoginGame enter;
        enter.appid = 1;
        enter.userid = 10001;
        enter.verifycode = fmt::format("{:032x}", attempt);
        enter.gsid = 1;
        game.send(packetId(EScriptPacketType::EPacket_CS_LoginGame), enter);
        game.pump([&] { return game.count(result) > attempt || game.closed(); });
    }
    game.pump([&] { return game.closed(); }, std::chrono::milliseconds(1000));
    EXPECT_TRUE(game.closed()) << "the connection is closed after its fifth unknown ticket";
    EXPECT_EQ(game.count(result), 5) << "each refusal answered until then";
    EXPECT_TRUE(killChild(child));
}

TEST(HostileProcess, AccountNamesWithControlCharactersCannotForgeLogLines) {
    const std::string logPath = logPathFor("names");
    Child child = startChild(devserver::Options{}, logPath);
    ASSERT_NE(child.login, 0);
    const struct {
        int isReg;
        std::string name;
        const char* written;
    } cases[] = {
        {1, "a\n[error] devserver: forged by a name", "a\\n[error] devserver: forged by a name"},
        {1, std::string("nul\0hidden", 10), "nul\\x00hidden"},
        {1, "back\rspace\x1b[2K", "back\\rspace\\x1b[2K"},
        {0, "nobody\n[info] devserver: forged by a login", "nobody\\n[info] devserver: forged by a login"},
    };
    WireClient login;
    ASSERT_TRUE(login.connect(child.login));
    for (const auto& c : cases) {
        login.clear();
        login.send(
            packetId(EScriptPacketType::EPacket_CS_Login),
            loginText({{"username", c.name}, {"password", engine::Crypto::md5Hex("p")}, {"isReg", c.isReg}}));
        EXPECT_TRUE(login.waitFor(packetId(c.isReg == 1 ? EScriptPacketType::ELoginPacket_SC_RegResult
                                                        : EScriptPacketType::EPacket_SC_LoginResult)))
            << c.written;
    }
    EXPECT_TRUE(killChild(child));
    const std::string log = fileText(logPath);
    std::filesystem::remove(logPath);
    for (const auto& c : cases) {
        EXPECT_EQ(linesWith(log, c.written), 1) << c.written << ": the name is written escaped, on its line";
    }
    EXPECT_EQ(linesWith(log, "forged by"), 2) << "no line begins inside a name";
    EXPECT_EQ(log.find('\0'), std::string::npos);
    EXPECT_EQ(log.find('\r'), std::string::npos);
}

// ---- one server per store ----

TEST(HostileProcess, ASecondServerOnAStoreRefusesToStartNamingTheStoreAndTheProcessThatHoldsIt) {
    TempStore store;
    Child child = startChild(store.path());
    ASSERT_NE(child.login, 0);
    const pid_t holder = child.pid;
    {
        engine::LogCapture log;
        devserver::DevServer second(store.options());
        EXPECT_FALSE(second.start());
        EXPECT_TRUE(log.containsError(store.path())) << "the refusal names the store";
        EXPECT_TRUE(log.containsError("process " + std::to_string(holder))) << "and the process holding it";
    }
    // The lock goes with its process, however it ends.
    EXPECT_TRUE(killChild(child));
    devserver::DevServer after(store.options());
    EXPECT_TRUE(after.start()) << "the store is free once its server is gone";
}

TEST(HostileProcess, AStoreReachedByAnotherNameIsStillOwnedByOneServer) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        // The names of one store the first and the second server are given, made in the folder.
        std::function<std::pair<fs::path, fs::path>(const fs::path& folder)> names;
        // Made once the first server runs.
        std::function<void(const fs::path& folder)> after;
        const char* refusal;
    };
    const Case cases[] = {
        {"a symbolic link to the store",
         [](const fs::path& folder) {
             return std::pair(folder / "devserver.sqlite", folder / "alias.sqlite");
         },
         [](const fs::path& folder) { fs::create_symlink("devserver.sqlite", folder / "alias.sqlite"); },
         "is in use by another server (process "},
        {"a symbolic link to its folder",
         [](const fs::path& folder) {
             return std::pair(folder / "devserver.sqlite", folder / "linked" / "devserver.sqlite");
         },
         [](const fs::path& folder) { fs::create_directory_symlink(folder, folder / "linked"); },
         "is in use by another server (process "},
        {"a symbolic link made before the store",
         [](const fs::path& folder) {
             fs::create_symlink(folder / "devserver.sqlite", folder / "early.sqlite");
             return std::pair(folder / "early.sqlite", folder / "devserver.sqlite");
         },
         {},
         "is in use by another server (process "},
        {"a hard link",
         [](const fs::path& folder) {
             return std::pair(folder / "devserver.sqlite", folder / "second.sqlite");
         },
         [](const fs::path& folder) {
             fs::create_hard_link(folder / "devserver.sqlite", folder / "second.sqlite");
         },
         "has 2 names (hard links)"},
    };
    for (const Case& c : cases) {
        TempStore store;
        const auto [first, second] = c.names(store.folder());
        Child child = startChild(first.string());
        ASSERT_NE(child.login, 0) << c.name;
        if (c.after) {
            c.after(store.folder());
        }
        engine::LogCapture log;
        {
            devserver::Options options;
            options.statePath = second.string();
            devserver::DevServer other(options);
            EXPECT_FALSE(other.start()) << c.name << ": two servers would hand out the same user ids";
        }
        EXPECT_TRUE(log.containsError(c.refusal)) << c.name;
        EXPECT_TRUE(log.containsError("so this one does not start")) << c.name;
        EXPECT_TRUE(killChild(child)) << c.name;
    }
}

// ---- connections that would starve the server or fill its memory ----

TEST(HostileProcess, ConnectionsPastTheLimitAreRefusedAndTheRefusalsLoggedOnce) {
    devserver::Options options;
    options.limits.maxConnections = 8;
    options.limits.maxPerPeer = 8;
    const std::string logPath = logPathFor("limit");
    Child child = startChild(options, logPath);
    ASSERT_NE(child.game, 0);
    std::vector<std::unique_ptr<Raw>> held;
    for (int n = 0; n < 8; ++n) {
        held.push_back(std::make_unique<Raw>(child.game));
        ASSERT_TRUE(held.back()->connected());
    }
    held.front()->send(PktType::S2C_Ping, pkt::C2S_Ping{1});
    ASSERT_TRUE(held.front()->readFor(std::chrono::milliseconds(300)));
    std::vector<std::unique_ptr<Raw>> refused;
    for (int n = 0; n < 5; ++n) {
        refused.push_back(std::make_unique<Raw>(child.game));
        EXPECT_TRUE(refused.back()->endsWithin(std::chrono::milliseconds(2000))) << "connection " << 9 + n;
    }
    held.pop_back();
    held.pop_back();
    // Once the server has seen both go, whatever the machine's load.
    ASSERT_TRUE(logShows(logPath, "game connection 7 closed") &&
                logShows(logPath, "game connection 8 closed"))
        << "the server saw the last two connections close";
    Raw again(child.game);
    EXPECT_TRUE(pingedThrough(again, 7)) << "a connection is taken again below the limit";
    EXPECT_TRUE(killChild(child));
    const std::string log = fileText(logPath);
    std::filesystem::remove(logPath);
    EXPECT_EQ(linesWith(log, "refused:"), 1) << "five refusals, one line";
    EXPECT_EQ(linesWith(log, "connections taken again after 5 were refused"), 1);
}

TEST(HostileProcess, OutOfFilesTheAcceptPausesLogsOnceAndTakesLoginsAgainOnceFilesAreFree) {
    devserver::Options options;
    options.limits.maxConnections = 1000;
    options.limits.maxPerPeer = 1000;
    const std::string logPath = logPathFor("files");
    Child child = startChild(options, logPath, {}, [] {
        const rlimit files{96, 96};
        ::setrlimit(RLIMIT_NOFILE, &files);
    });
    ASSERT_NE(child.login, 0);
    std::vector<std::unique_ptr<Raw>> flood;
    for (int n = 0; n < 150; ++n) {
        flood.push_back(std::make_unique<Raw>(child.login));
    }
    EXPECT_TRUE(logShows(logPath, "accept failed")) << "the server ran out of files";
    flood.clear();
    WireClient login;
    ASSERT_TRUE(login.connect(child.login));
    login.send(packetId(EScriptPacketType::EPacket_CS_Login),
               loginText({{"username", "afterflood"}, {"password", "d"}, {"isReg", 1}}));
    EXPECT_TRUE(login.waitFor(packetId(EScriptPacketType::ELoginPacket_SC_RegResult)))
        << "a registration is answered once files are free";
    EXPECT_TRUE(killChild(child));
    const std::string log = fileText(logPath);
    std::filesystem::remove(logPath);
    EXPECT_EQ(linesWith(log, "accept failed"), 1) << "one line for the whole episode";
    EXPECT_EQ(linesWith(log, "accepting again after"), 1);
}

TEST(HostileProcess, SlowHttpClientsCannotHoldEveryWorkerAndTheServerListIsAnswered) {
    devserver::Options options;
    options.httpDeadline = std::chrono::milliseconds(1500);
    options.httpWorkers = 4;
    Child child = startChild(options);
    ASSERT_NE(child.http, 0);
    // Twenty clients each send a header byte every 100 ms, for as long as the server lets them.
    std::atomic<bool> stop{false};
    std::atomic<int> cut{0};
    std::vector<std::thread> slow;
    for (int n = 0; n < 20; ++n) {
        slow.emplace_back([&] {
            Raw client(child.http);
            const std::string request = "GET /serverlist HTTP/1.1\r\nX-Slow: " + std::string(4000, 'a');
            for (const char byte : request) {
                if (stop) {
                    return;
                }
                if (!client.sendBytes(reinterpret_cast<const std::uint8_t*>(&byte), 1) ||
                    !client.readFor(std::chrono::milliseconds(100))) {
                    ++cut;
                    return;
                }
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    httplib::Client http("127.0.0.1", child.http);
    http.set_connection_timeout(5, 0);
    http.set_read_timeout(5, 0);
    const auto response = http.Get("/serverlist");
    const bool answered = response && response->status == 200;
    stop = true;
    for (std::thread& thread : slow) {
        thread.join();
    }
    EXPECT_TRUE(answered) << "the server list is answered while slow clients send";
    EXPECT_GT(cut.load(), 0) << "the slow requests are cut at their deadline";
    EXPECT_TRUE(killChild(child));
}

TEST(HostileProcess, AnHttpAnswerThatMovesOutlivesTheDeadlineAndOneNotTakenIsCut) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("hg_http_slow_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "res");
    constexpr std::size_t kSize = 12u << 20;
    std::ofstream(root / "big.bin", std::ios::binary) << std::string(kSize, 'b');
    std::ofstream(root / "res" / "flist") << nlohmann::json{{"fileInfoList", {{{"name", "big.bin"}}}}}.dump();
    devserver::Options options;
    options.packageRoot = root.string();
    options.dataFolder = std::string(HG_SOURCE_ROOT) + "/data";
    options.httpDeadline = std::chrono::milliseconds(1500);
    Child child = startChild(options);
    ASSERT_NE(child.http, 0);

    // The body bytes a client takes, at most `rate` bytes a second after `pause`, until the server ends.
    const auto fetch = [&](std::size_t rate, std::chrono::milliseconds pause) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // A small window, so that the kernel does not take the answer in the client's stead.
        const int window = 64 * 1024;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(child.http);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        std::string taken;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            const std::string request = "GET /hrpg/client/1/big.bin HTTP/1.1\r\nHost: x\r\n\r\n";
            ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
            std::this_thread::sleep_for(pause);
            const auto start = Clock::now();
            std::vector<char> chunk(16 * 1024);
            for (;;) {
                pollfd ready{fd, POLLIN, 0};
                if (::poll(&ready, 1, 10000) <= 0) {
                    break;
                }
                const ssize_t n = ::recv(fd, chunk.data(), chunk.size(), 0);
                if (n <= 0) {
                    break;
                }
                taken.append(chunk.data(), static_cast<std::size_t>(n));
                const auto due = start + std::chrono::microseconds(taken.size() * 1000000 / rate);
                std::this_thread::sleep_until(due);
            }
        }
        ::close(fd);
        const std::size_t head = taken.find("\r\n\r\n");
        return head == std::string::npos ? std::size_t{0} : taken.size() - head - 4;
    };
    std::size_t stalled = 0;
    std::thread reader([&] { stalled = fetch(64u << 20, std::chrono::milliseconds(4000)); });
    // 12 MiB at 3 MiB a second: four seconds, past the deadline, with bytes moving all along.
    const std::size_t moving = fetch(3u << 20, std::chrono::milliseconds(0));
    reader.join();
    EXPECT_EQ(moving, kSize) << "an answer that moves is sent whole";
    EXPECT_LT(stalled, kSize) << "an answer the client takes nothing of for longer than the deadline is cut";
    EXPECT_TRUE(killChild(child));
    std::filesystem::remove_all(root);
}

TEST(HostileProcess, AClientThatReadsNoAnswerMakesItsConnectionWaitNotTheServersMemoryGrow) {
    devserver::Options options;
    options.limits.maxQueuedBytes = std::size_t{1} << 20;
    const std::string logPath = logPathFor("unread");
    Child child = startChild(options, logPath, worldOf(2000));
    ASSERT_NE(child.game, 0);
    std::unique_ptr<Raw> game = enterGame(child, "hero001", kHeroDigest);
    ASSERT_NE(game, nullptr);
    // Two hundred requests of 6 bytes, about 90 MB of answers, none read until the server says it waits.
    for (int n = 0; n < 200; ++n) {
        game->send(PktType::CS_SuggistRequest, pkt::CS_SuggistRequest{});
    }
    EXPECT_TRUE(logShows(logPath, "bytes of answers are not taken")) << "the connection waits";
    // Once the client reads, the answers come and the server goes on.
    ASSERT_TRUE(pingedThrough(*game, 42)) << "the connection was closed or not answered";
    EXPECT_EQ(game->count(packetId(PktType::SC_SuggistRequest)), 200) << "every answer, once read";
    ASSERT_TRUE(logShows(logPath, "took its answers"));
    EXPECT_TRUE(killChild(child));
    const std::string log = fileText(logPath);
    std::filesystem::remove(logPath);
    // What it held by the server's own count: its bound, the one answer that passed it, a read of requests.
    const long long held = largestAfter(log, "took its answers; it held at most ");
    const std::size_t answer = game->largest(packetId(PktType::SC_SuggistRequest));
    EXPECT_GT(held, 0);
    EXPECT_LE(held, static_cast<long long>(options.limits.maxQueuedBytes + answer + 64 * 1024))
        << "one answer is " << answer << " bytes";
}

TEST(HostileProcess, ClientsThatReadNoAnswerShareOneBoundForTheWholeServerAndEachIsAnsweredOnceItReads) {
    devserver::Options options;
    options.limits.maxQueuedBytes = std::size_t{1} << 20;
    options.limits.maxTotalBytes = std::size_t{2} << 20;
    const std::string logPath = logPathFor("shared");
    constexpr int kClients = 8;
    const std::string digest = engine::Crypto::md5Hex("unread");
    Child child = startChild(options, logPath, [&](devserver::DevServer& server) {
        worldOf(200)(server);
        for (int n = 0; n < kClients; ++n) {
            devserver::Account& account = server.accounts().create(fmt::format("unread{}", n), digest);
            server.accounts().createRole(account, 1, fmt::format("不读者{}", n), 1, 0);
        }
    });
    ASSERT_NE(child.game, 0);
    std::vector<std::unique_ptr<Raw>> clients;
    for (int n = 0; n < kClients; ++n) {
        clients.push_back(enterGame(child, fmt::format("unread{}", n), digest));
        ASSERT_NE(clients.back(), nullptr);
    }
    // Each asks for about 2 MB of answers, past its own bound of 1 MiB; together eight times the server's.
    constexpr int kAsked = 40;
    for (auto& client : clients) {
        for (int n = 0; n < kAsked; ++n) {
            client->send(PktType::CS_SuggistRequest, pkt::CS_SuggistRequest{});
        }
    }
    EXPECT_TRUE(logShows(logPath, "the bound;")) << "the server's bound is reached";
    for (int n = 0; n < kClients; ++n) {
        ASSERT_TRUE(pingedThrough(*clients[n], 7)) << "client " << n << " was closed or not answered";
        EXPECT_EQ(clients[n]->count(packetId(PktType::SC_SuggistRequest)), kAsked) << "client " << n;
    }
    ASSERT_TRUE(logShows(logPath, "below half the bound again"));
    EXPECT_TRUE(killChild(child));
    const std::string log = fileText(logPath);
    std::filesystem::remove(logPath);
    // By the server's own count: the bound, the shares of those that were within theirs as it was reached,
    // and an answer and a read past them on each connection.
    const long long held = largestAfter(log, "below half the bound again; at most ");
    const std::size_t answer = clients.front()->largest(packetId(PktType::SC_SuggistRequest));
    EXPECT_LE(held,
              static_cast<long long>(2 * options.limits.maxTotalBytes + kClients * (answer + 64 * 1024)))
        << "one answer is " << answer << " bytes";
    EXPECT_EQ(linesWith(log, "dropped"), 0) << "no one who waited within the bound is cut";
}

TEST(HostileProcess, UnfinishedFramesOfManyConnectionsShareOneBoundAndThosePastTheirShareAreClosed) {
    devserver::Options options;
    options.limits.maxTotalBytes = std::size_t{4} << 20;
    const std::string logPath = logPathFor("frames");
    Child child = startChild(options, logPath);
    ASSERT_NE(child.game, 0);
    // Twelve connections each send the first mebibyte of a frame of 4 MiB, and never the rest.
    constexpr int kSenders = 12;
    const engine::net::FrameBuffer big = engine::net::encodeRawFrame(
        packetId(PktType::S2C_Ping), std::vector<std::uint8_t>(4 * 1024 * 1024 - 16));
    std::vector<std::unique_ptr<Raw>> senders;
    for (int n = 0; n < kSenders; ++n) {
        senders.push_back(std::make_unique<Raw>(child.game));
        ASSERT_TRUE(senders.back()->connected());
    }
    constexpr std::size_t kPart = 1024 * 1024;
    std::vector<std::size_t> sent(kSenders, 0);
    std::vector<bool> ended(kSenders, false);
    const auto until = Clock::now() + std::chrono::seconds(10);
    int endedCount = 0;
    while (Clock::now() < until && endedCount < kSenders / 2) {
        for (int n = 0; n < kSenders; ++n) {
            if (ended[n]) {
                continue;
            }
            if (sent[n] < kPart) {
                sent[n] += senders[n]->sendFor(big.data() + sent[n],
                                               std::min<std::size_t>(64 * 1024, kPart - sent[n]),
                                               std::chrono::milliseconds(5));
            }
            if (!senders[n]->readFor(std::chrono::milliseconds(1))) {
                ended[n] = true;
                ++endedCount;
            }
        }
    }
    EXPECT_GE(endedCount, kSenders / 2)
        << "the connections past their share are closed, long before the frame "
           "deadline";
    Raw fresh(child.game);
    EXPECT_TRUE(pingedThrough(fresh, 9)) << "a new connection is answered";
    senders.clear();
    ASSERT_TRUE(logShows(logPath, "below half the bound again"));
    EXPECT_TRUE(killChild(child));
    const std::string log = fileText(logPath);
    std::filesystem::remove(logPath);
    EXPECT_GE(linesWith(log, "a frame not finished holds"), 1);
    const long long held = largestAfter(log, "below half the bound again; at most ");
    // Connections within their shares still take them at the bound, so the total stays within twice it
    // (without the bound the twelve held 12.6 MB).
    EXPECT_LE(held, static_cast<long long>(2 * options.limits.maxTotalBytes))
        << "twice the bound at most: the bound, and what the connections within their shares read past it";
}

TEST(HostileProcess, AGameLoginSentAgainOnAConnectionThatEnteredIsRefusedWithoutTheEntry) {
    const std::string logPath = logPathFor("again");
    Child child = startChild(devserver::Options{}, logPath);
    ASSERT_NE(child.game, 0);
    std::unique_ptr<Raw> game = enterGame(child, "hero001", kHeroDigest);
    ASSERT_NE(game, nullptr);
    const auto result = packetId(EScriptPacketType::EPacket_SC_LoginGame);
    // The same ticket again, then another one of the same account.
    WireClient login;
    ASSERT_TRUE(login.connect(child.login));
    login.send(packetId(EScriptPacketType::EPacket_CS_Login),
               loginText({{"username", "hero001"}, {"password", kHeroDigest}}));
    const auto reply = packetId(EScriptPacketType::EPacket_CS_LoginReply);
    ASSERT_TRUE(login.waitFor(reply));
    const pkt::SC_LoginReply ticket = *login.last<pkt::SC_LoginReply>(reply);
    for (int n = 0; n < 3; ++n) {
        pkt::CS_LoginGame enter;
        enter.appid = ticket.appid;
        enter.userid = ticket.userid;
        enter.verifycode = ticket.verifycode;
        enter.gsid = 1;
        enter.mainversion = kLoginGameVersion;
        enter.partnerversion = kLoginGameVersion;
        game->send(packetId(EScriptPacketType::EPacket_CS_LoginGame), enter);
    }
    ASSERT_TRUE(pingedThrough(*game, 3)) << "the connection stays";
    EXPECT_EQ(game->count(packetId(PktType::S2C_EnterMain)), 1) << "the entry is sent once";
    EXPECT_EQ(game->count(packetId(PktType::S2C_InitData)), 1);
    EXPECT_EQ(game->count(result), 4) << "each login answered";
    EXPECT_EQ(game->last<pkt::SC_LoginGame>(result)->Result,
              static_cast<std::uint32_t>(Login_Error::EUserVerifyResult_OtherRoleIn));
    EXPECT_TRUE(killChild(child));
    std::filesystem::remove(logPath);
}

// ---- the log ----

// Ticket guessing for `span`: connection after connection presents unknown tickets, each of its refusals,
// its opening and its closing a line.
void guessTickets(const Child& child, std::chrono::milliseconds span) {
    std::mt19937 random(7);
    for (const auto until = Clock::now() + span; Clock::now() < until;) {
        Raw guess(child.game);
        for (int n = 0; n < 5; ++n) {
            pkt::CS_LoginGame enter;
            enter.appid = 1;
            enter.userid = 10001;
            enter.verifycode = fmt::format("{:08x}{:08x}", random(), random());
            enter.gsid = 1;
            guess.send(packetId(EScriptPacketType::EPacket_CS_LoginGame), enter);
        }
        guess.readFor(std::chrono::milliseconds(1));
    }
}

TEST(HostileProcess, UnderATicketGuessingFloodTheLogKeepsToItsLinesASecondAndItsTwoFiles) {
    struct Case {
        const char* name;
        std::size_t fileBytes;
    };
    // A file that takes the whole flood, to count its lines; a small one, to see it kept to its size.
    for (const Case c : {Case{"budget", std::size_t{8} << 20}, Case{"rotated", 4096}}) {
        SCOPED_TRACE(c.name);
        devserver::Options options;
        options.logLinesPerSecond = 50;
        options.logFile = logPathFor(c.name);
        options.logFileBytes = c.fileBytes;
        const std::string older = options.logFile + ".1";
        std::filesystem::remove(older);
        const auto start = Clock::now();
        Child child = startChild(options);
        ASSERT_NE(child.game, 0);
        guessTickets(child, std::chrono::milliseconds(2500));
        EXPECT_TRUE(logShows(options.logFile, "lines left out")) << "what was left out is counted";
        EXPECT_TRUE(killChild(child));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const std::string log = fileText(options.logFile);
        const auto lines = std::count(log.begin(), log.end(), '\n');
        if (c.fileBytes > 4096) {
            // At most the budget in each second begun, and one count line after each.
            EXPECT_LE(lines, static_cast<long>(51 * (seconds + 1))) << "in " << seconds << " s";
            EXPECT_FALSE(std::filesystem::exists(older));
        } else {
            EXPECT_LE(std::filesystem::file_size(options.logFile), c.fileBytes);
            ASSERT_TRUE(std::filesystem::exists(older)) << "the full file is kept as the older one";
            EXPECT_LE(std::filesystem::file_size(older), c.fileBytes);
        }
        std::filesystem::remove(options.logFile);
        std::filesystem::remove(older);
    }
}

TEST(HostileProcess, IdleConnectionsAndUnfinishedFramesAreClosedAtTheirDeadlinesAndPingsKeepOneOpen) {
    devserver::Options options;
    options.limits.idleTimeout = std::chrono::milliseconds(1500);
    options.limits.frameTimeout = std::chrono::milliseconds(300);
    Child child = startChild(options);
    ASSERT_NE(child.game, 0);
    Raw idle(child.game);
    Raw halfSent(child.game);
    Raw pinging(child.game);
    // A frame of 4 MiB less one byte, of which only the start comes.
    const engine::net::FrameBuffer big = engine::net::encodeRawFrame(
        packetId(PktType::S2C_Ping), std::vector<std::uint8_t>(4 * 1024 * 1024 - 16));
    ASSERT_TRUE(halfSent.sendBytes(big.data(), 64 * 1024));
    const auto start = Clock::now();
    std::optional<Clock::duration> halfSentEnded;
    std::optional<Clock::duration> idleEnded;
    bool pingingOpen = true;
    std::uint32_t mark = 0;
    while (Clock::now() - start < std::chrono::milliseconds(3500)) {
        if (!halfSentEnded && !halfSent.readFor(std::chrono::milliseconds(10))) {
            halfSentEnded = Clock::now() - start;
        }
        if (!idleEnded && !idle.readFor(std::chrono::milliseconds(10))) {
            idleEnded = Clock::now() - start;
        }
        pinging.send(PktType::S2C_Ping, pkt::C2S_Ping{++mark});
        pingingOpen = pingingOpen && pinging.readFor(std::chrono::milliseconds(150));
    }
    ASSERT_TRUE(halfSentEnded) << "the unfinished frame's connection is closed";
    ASSERT_TRUE(idleEnded) << "the idle connection is closed";
    EXPECT_LT(*halfSentEnded, *idleEnded) << "the unfinished frame at its own, shorter deadline";
    EXPECT_TRUE(pingingOpen) << "a connection that pings stays";
    EXPECT_GE(pinging.count(packetId(PktType::C2S_Ping)), 10);
    EXPECT_TRUE(killChild(child));
}

}  // namespace hostile_process_test
