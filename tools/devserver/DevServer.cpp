/*
 * Serves a game client from one process on the loopback address, with an HTTP side for the server
 * list and packaged files and two framed TCP sides, login and game. Frames come in through poll or
 * pollFor and reach onFrame, which offers them to a handler set with on, then to the features'
 * claims, then to the built-in route of their type. Answers sent while a message is handled are
 * held until saveState has written what the message changed. When the write is refused, the
 * touched state is rebuilt from the last written rows and the held answers are dropped. Handlers
 * therefore mark the accounts, roles and feature states they touch as reached, since saving and
 * undoing both work from those marks.
 */
#include "devserver/DevServer.h"

#include "devserver/DevServerFeature.h"
#include "devserver/DevServerFeatureFiles.h"
#include "devserver/DevServerRecycle.h"
#include "devserver/DevServerSoulWp.h"
#include "devserver/StateStore.h"
#include "devserver/ZeroMessage.h"

#include "app/public/BagPacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/GuidePacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PacketRoutes.h"
#include "app/public/SchemaCodecs.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/LogBudget.h"
#include "engine/platform/Utf8.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <utility>

namespace devserver {
namespace {

// The login phase's decoders: the protocol library registers the game phase's, the client library (which
// the devserver does not link) these.
[[maybe_unused]] const bool devServerLoginCodecsRegistered =
    pkt::registerSchemaCodecs<pkt::LoginPackSchemas>();

using engine::net::Frame;

// The listeners bind to this address, and clients are told the same one, as the default ip of a
// server list entry and as the game server's address in a login reply.
constexpr const char* kHost = "127.0.0.1";
// The common-data slot of the renames made (`PlayerChangeNameTime`).
constexpr std::uint32_t kRenamesSlot = 3;
// Longest role name the server takes, in characters.
constexpr std::size_t kMaxRoleName = 12;
// A connection that presents this many tickets the server did not issue is closed: a client that lost its
// ticket logs in again on the login side.
constexpr std::uint32_t kFailedGameLogins = 5;
// Accounts one connection may register; longest account name and password digest, in bytes (the client
// sends an MD5 digest, 32 characters).
constexpr std::uint32_t kRegistrationsPerConnection = 10;
// Counted in bytes of UTF-8, unlike the role name: at three bytes a character, 21 Chinese
// characters (63 bytes) fit and 22 do not.
constexpr std::size_t kMaxAccountName = 64;
constexpr std::size_t kMaxDigest = 128;
// The registration's refusals beside the taken name (1).
constexpr std::uint32_t kRegisterTooLong = 2;
constexpr std::uint32_t kRegisterTooMany = 3;
constexpr std::uint32_t kRegisterUnsaved = 4;

// The narrowing to 32 bits is done here once, so that the login and creation times of roles and
// the times in the packets below come from one clock and have one width.
std::uint32_t nowSeconds() {
    return static_cast<std::uint32_t>(engine::Clock::nowSeconds());
}

// Nothing is returned when the file cannot be opened, which the HTTP handlers turn into a 404; an
// empty file is a found file with an empty text.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream buffer;
    // With an empty file this insertion sets the fail bit of the buffer, which does no harm: str()
    // still returns the empty text.
    buffer << in.rdbuf();
    return buffer.str();
}

// Reads a field that clients may send as text or as a number. A missing key, a null, a list and an
// empty text give the same empty result, so callers cannot tell them apart.
std::string textOf(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return {};
    }
    if (found->is_string()) {
        return found->get<std::string>();
    }
    if (found->is_number()) {
        // The JSON form of the number serves as its text: 1001 becomes "1001" and then compares
        // equal to a name or digest sent in quotes.
        return found->dump();
    }
    return {};
}

// Both 1 and "1" read as 1. A fraction such as 1.5, a boolean or a null gives the fallback.
int intOf(const nlohmann::json& object, const char* key, int fallback) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    if (found->is_number_integer()) {
        return found->get<int>();
    }
    if (found->is_string()) {
        try {
            // stoi throws on "abc" (no number) and on "99999999999" (past the range of int), and
            // both end in the fallback; "12abc" is read as 12, since it stops at the first
            // character that is no digit.
            return std::stoi(found->get<std::string>());
        } catch (const std::exception&) {
            return fallback;
        }
    }
    return fallback;
}

// Filled while the feature files are initialised, so it must exist before the first of them.
std::vector<LinkedFeature>& linkedFeatureList() {
    // A static inside a function is built at the first call, whichever source file makes it, so
    // the order in which the files are initialised does not matter.
    static std::vector<LinkedFeature> list;
    return list;
}

const char* sideName(Side side) {
    return side == Side::Login ? "login" : "game";
}

// The message being handled on this thread, whose lines are collapsed per connection.
struct Handled {
    // Null outside of onFrame; logUndecodable then writes its line straight to the log, as there
    // is no connection to count it against.
    DevServer* server = nullptr;
    Side side = Side::Login;
    engine::net::TcpServer::ConnectionId connection = 0;
};
// Set and restored by onFrame. One per thread, so two servers polled on different threads do not
// log under each other's connections.
thread_local Handled t_handled;

// A window of a connection's repeated lines.
constexpr std::chrono::seconds kRepeatWindow{1};

}  // namespace

// Finds the connection through t_handled, so decoding helpers can report a bad payload without
// being handed the server or the session.
void logUndecodable(std::uint16_t typeId, const std::string& error) {
    std::string line = fmt::format("devserver: {} does not decode: {}", packetLabel(typeId), error);
    if (t_handled.server != nullptr) {
        // The type id is part of the kind, so a flood of one broken packet type does not hide the
        // first broken packet of another type on the same connection.
        t_handled.server->connectionLog(t_handled.side, t_handled.connection, engine::log::Level::Error,
                                        fmt::format("undecodable {}", typeId), std::move(line));
    } else {
        engine::log::error("{}", line);
    }
}

// Lines are grouped by side, connection and kind. The first few of a group within a window are
// written in full and the rest only counted; the count is written when the window ends, which is
// noticed either by the next line of the group here or by flushRepeats.
void DevServer::connectionLog(Side side, engine::net::TcpServer::ConnectionId connection,
                              engine::log::Level level, std::string_view kind, std::string line) {
    const auto now = std::chrono::steady_clock::now();
    auto key = std::make_tuple(static_cast<int>(side), connection, std::string(kind));
    auto found = repeats_.find(key);
    // An expired window is closed before the new line is looked at, so that this line opens a
    // fresh window and is written in full again.
    if (found != repeats_.end() && now - found->second.since >= kRepeatWindow) {
        if (found->second.more > 0) {
            // The summary repeats the window's first line with its own level, not the line that
            // has just come in, which may differ in its details.
            engine::log::logged(found->second.level, "{} ({} more like it)", found->second.first,
                                found->second.more);
        }
        repeats_.erase(found);
        found = repeats_.end();
    }
    if (found == repeats_.end()) {
        // The line is copied into the entry and not moved, because it is still written below. The
        // counts start at zero, so the first line of a window goes through the same test as the
        // later ones.
        found = repeats_.emplace(std::move(key), Repeat{0, 0, level, line, now}).first;
    }
    Repeat& repeat = found->second;
    if (repeat.written < engine::log::kWrittenInFull) {
        ++repeat.written;
        engine::log::logged(level, "{}", line);
    } else {
        ++repeat.more;
    }
}

// Called in two ways: with a connection it closes that connection's windows whatever their age, as
// no more lines will come; without one it closes the windows that have run out.
void DevServer::flushRepeats(std::optional<std::pair<int, int>> connection) {
    const auto now = std::chrono::steady_clock::now();
    // poll may run once a frame, so the walk over the map is limited to one per window. A closing
    // connection is not held back by this limit and does not move its clock.
    if (!connection && now - repeatsFlushed_ < kRepeatWindow) {
        return;
    }
    if (!connection) {
        repeatsFlushed_ = now;
    }
    for (auto it = repeats_.begin(); it != repeats_.end();) {
        const auto& [side, id, kind] = it->first;
        const bool ours =
            connection ? std::make_pair(side, id) == *connection : now - it->second.since >= kRepeatWindow;
        if (!ours) {
            ++it;
            continue;
        }
        // A window in which no line was held back ends silently, since what it had to say is in
        // the log already.
        if (it->second.more > 0) {
            engine::log::logged(it->second.level, "{} ({} more like it)", it->second.first, it->second.more);
        }
        // erase returns the next entry, so the loop must not step on after it; the branch above
        // steps on by itself.
        it = repeats_.erase(it);
    }
}

namespace {

// The file a listed name stands for, when it resolves (symbolic links followed) inside the package root.
std::optional<std::string> insidePackage(const std::string& root, const std::string& name) {
    std::error_code error;
    // canonical needs the root to exist and resolves its links, so that both paths compared below
    // are in the same form. A missing root serves nothing.
    const std::filesystem::path base = std::filesystem::canonical(root, error);
    if (error) {
        return std::nullopt;
    }
    // The weak form accepts a path whose last parts do not exist; such a file passes here and
    // fails later in readFile, which gives the same 404. An absolute name replaces the base in
    // this join and is then caught by the comparison.
    const std::filesystem::path file = std::filesystem::weakly_canonical(base / name, error);
    if (error) {
        return std::nullopt;
    }
    // The paths are compared part by part and not as text: with the root /srv/pkg, the file
    // /srv/pkg-old/a shares the text but not the part "pkg", and is refused.
    const auto ends = std::mismatch(base.begin(), base.end(), file.begin(), file.end()).first;
    // Stopping before the end of the root means that some part of it was not matched, so the file
    // lies elsewhere. The root itself is refused too, as it is a folder and not a file.
    if (ends != base.end() || file == base) {
        engine::log::error("devserver: the listed file \"{}\" resolves outside the package; not served",
                           name);
        return std::nullopt;
    }
    return file.string();
}

}  // namespace

// The HTTP library reads a request with a time-out per read only, so that a client sending a byte now and
// then held a worker for ever: this closes every HTTP connection that moved no answer for the deadline, so a
// request that does not arrive whole in time and a client that stops taking its answer are cut, and an
// answer that moves is not. The connections are the sockets of this process whose local port is the HTTP
// port and that do not listen.
class HttpDeadline {
  public:
    // The sweeping thread starts here, so the port must be the one really bound, not the 0 that
    // asks for a free one.
    HttpDeadline(std::uint16_t port, std::chrono::milliseconds deadline)
        : port_(port), deadline_(deadline), thread_([this] { run(); }) {}
    ~HttpDeadline() {
        {
            // The flag is set under the mutex so that the thread cannot test it, miss the change
            // and then sleep through the notification for another whole interval.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    HttpDeadline(const HttpDeadline&) = delete;
    HttpDeadline& operator=(const HttpDeadline&) = delete;

  private:
    // What one sweep remembers of a connection for the next: which socket the descriptor stood
    // for, how many bytes had been taken, and since when that count has stood still.
    struct Seen {
        // The system gives a closed descriptor's number to the next socket, so the number alone
        // would let a new connection inherit the waiting time of an old one.
        ino_t inode = 0;
        std::chrono::steady_clock::time_point since;
        std::uint64_t taken = 0;
    };

    // The socket's inode when it is a connected socket on the HTTP port, else 0.
    ino_t ours(int fd) const {
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode)) {
            return 0;
        }
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        // Only IPv4 sockets are looked at, which is enough because the HTTP side is bound to an
        // IPv4 address.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            address.ss_family != AF_INET ||
            ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port) != port_) {
            return 0;
        }
        int listening = 0;
        socklen_t size = sizeof listening;
        // The listening socket has the same local port as the connections it accepts. Without this
        // test it would look like a connection that moves nothing, and cutting it would end the
        // whole HTTP side.
        if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || listening != 0) {
            return 0;
        }
        return status.st_ino;
    }

    // The bytes of answers the client acknowledged, as the kernel counts them; 0 where it does not (before
    // Linux 4.1), and then the deadline runs from the connection's start.
    static std::uint64_t taken(int fd) {
        // The kernel's record goes on past the C library's: two pacing rates, then the bytes acknowledged.
        struct {
            tcp_info known;
            std::uint64_t pacingRate;
            std::uint64_t maxPacingRate;
            std::uint64_t bytesAcked;
        } info{};
        socklen_t size = sizeof info;
        // The kernel reports in size how much it filled in. A shorter record means that the last
        // field was not written, so the count is given as 0 and not taken from the zeroed memory
        // by chance.
        if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || size < sizeof info) {
            return 0;
        }
        return info.bytesAcked;
    }

    // Walks the process's open descriptors, cuts the HTTP connections whose count has stood still
    // for longer than the deadline and remembers the others. It runs without the mutex, since
    // nothing but the sweeping thread uses what it changes.
    void sweep() {
        const auto now = std::chrono::steady_clock::now();
        std::map<int, Seen> seen;
        std::error_code error;
        // If the folder cannot be opened, the loop has no turns; the remembered connections are
        // then forgotten and their deadlines start again at the next sweep.
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
            int fd = -1;
            try {
                // The entries are named by descriptor number. The list also holds files, pipes and
                // the descriptor of this very folder, which the test for a socket on the HTTP port
                // sorts out.
                fd = std::stoi(entry.path().filename().string());
            } catch (const std::exception&) {
                continue;
            }
            const ino_t inode = ours(fd);
            if (inode == 0) {
                continue;
            }
            const std::uint64_t bytes = taken(fd);
            const auto known = seen_.find(fd);
            const bool same = known != seen_.end() && known->second.inode == inode;
            // The time is carried on only if both the socket and the count are as before; a new
            // connection or one more acknowledged byte starts it at now. With a deadline of 1000
            // ms, a client that takes some bytes every 900 ms is thus kept however long the answer
            // is.
            const auto since = same && known->second.taken == bytes ? known->second.since : now;
            // The socket is looked up again right before the cut, as the HTTP library may have
            // closed the descriptor meanwhile and its number may stand for something else. The
            // shutdown ends the worker's blocked read or write but leaves the descriptor open,
            // because closing it is the library's part.
            if (now - since > deadline_ && ours(fd) == inode) {
                ::shutdown(fd, SHUT_RDWR);
                ++closed_;
                // The first cut and then every hundredth is logged, so that many stalled clients
                // do not fill the log.
                if (closed_ == 1 || closed_ % 100 == 0) {
                    engine::log::info(
                        "devserver: an HTTP connection that moved no answer for {} ms is closed ({} so far)",
                        deadline_.count(), closed_);
                }
                // A connection just cut is not remembered. If the library has not closed it by the
                // next sweep, it counts as new there and has the whole deadline again.
                continue;
            }
            seen[fd] = {inode, since, bytes};
        }
        // The map is replaced and not updated, so descriptors that are gone or belong to something
        // else by now drop out by themselves.
        seen_ = std::move(seen);
    }

    // Sweeps at a tenth of the deadline, kept between 20 and 250 ms: a deadline of 1000 ms gives
    // 100 ms, one of 100 ms gives 20 and one of 10 s gives 250. A connection is thus cut up to
    // about one interval after its deadline.
    void run() {
        // Often enough that a connection is timed from about its start.
        const auto every =
            std::clamp(deadline_ / 10, std::chrono::milliseconds(20), std::chrono::milliseconds(250));
        std::unique_lock lock(mutex_);
        // wait_for returns the flag's value, so the loop ends as soon as the destructor sets it
        // and goes on to a sweep when the interval ran out.
        while (!wake_.wait_for(lock, every, [this] { return stopping_; })) {
            // The mutex is free during the sweep, so that the destructor can set the flag at once
            // and has at most the running sweep to wait for.
            lock.unlock();
            sweep();
            lock.lock();
        }
    }

    std::uint16_t port_;
    std::chrono::milliseconds deadline_;
    // Each HTTP connection (by descriptor and inode) as the last sweep saw it: since when it moved no answer.
    std::map<int, Seen> seen_;
    // Touched by the sweeping thread alone, as is the map above, so neither needs the mutex.
    std::size_t closed_ = 0;
    // Guards the stop flag and goes with the condition variable below.
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    // Must stay the last member: members are initialised in the order they are declared, and the
    // thread uses the others from its first moment.
    std::thread thread_;
};

// The HTTP side. Its handlers run on the server's own thread, so what they serve sits behind the mutex.
struct DevServer::Http {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    nlohmann::json entries = nlohmann::json::array();
    // A fixed body and status that replaces the list for HTTP requests, broken answers included,
    // until setServerList clears it. The list that serverList() returns is not affected.
    std::optional<std::pair<std::string, int>> override;
    // Counts the requests for the list, with or without an override, on the HTTP threads; read it
    // under the mutex.
    int requests = 0;
    std::uint16_t loginPort = 0;
    // Set in start before the HTTP thread exists and left alone while it runs, which is why the
    // file handlers read it without the mutex.
    std::string packageRoot;
    std::unique_ptr<HttpDeadline> watchdog;

    // The caller must hold the mutex. The gaps are filled in a copy at each call, so the stored
    // entries stay as the fixture or a test gave them and a server started again on another port
    // gives out the new one.
    nlohmann::json list() const {
        nlohmann::json filled = entries;
        for (auto& entry : filled) {
            // An entry that is no object is passed on as it is, which lets a test hand the client
            // a malformed list.
            if (!entry.is_object()) {
                continue;
            }
            if (!entry.contains("ip")) {
                entry["ip"] = kHost;
            }
            // A port that is missing or 0 becomes the login side's real port; one such as 7001 is
            // kept. The zero lets a fixture be written before the port is known.
            if (!entry.contains("port") || (entry["port"].is_number() && entry["port"].get<int>() == 0)) {
                entry["port"] = loginPort;
            }
        }
        return filled;
    }
};

// Sets up the routes and callbacks but opens no port and reads no file; that is left to start. The
// core routes come first because the first owner of a packet type keeps it, so a feature cannot
// take one of them over.
DevServer::DevServer(Options options) : options_(std::move(options)), http_(std::make_unique<Http>()) {
    addCoreRoutes();
    // By name, so that the claims and main-scene pushes come in an order that does not hang on link order.
    std::vector<LinkedFeature> linked = linkedFeatures();
    std::sort(linked.begin(), linked.end(),
              [](const LinkedFeature& a, const LinkedFeature& b) { return a.name < b.name; });
    for (const LinkedFeature& feature : linked) {
        addFeature(feature.name, feature.make);
    }
    login_.onConnect([this](auto connection) { onConnect(Side::Login, connection); });
    login_.onFrame([this](auto connection, const Frame& frame) { onFrame(Side::Login, connection, frame); });
    login_.onDisconnect(
        [this](auto connection, const std::string&) { onDisconnect(Side::Login, connection); });
    game_.onConnect([this](auto connection) { onConnect(Side::Game, connection); });
    game_.onFrame([this](auto connection, const Frame& frame) { onFrame(Side::Game, connection, frame); });
    game_.onDisconnect([this](auto connection, const std::string&) { onDisconnect(Side::Game, connection); });
}

// Stopping here also stores the last changes and detaches from the director, whose poller holds a
// pointer to this object.
DevServer::~DevServer() {
    stop();
}

// Loads and checks what the server needs before it opens a port, so a client cannot connect to a
// half-loaded server. Calling it on a running server does nothing and succeeds.
bool DevServer::start() {
    if (running_) {
        return true;
    }
    if (!options_.logFile.empty() && !engine::log::logToFile(options_.logFile, options_.logFileBytes)) {
        return false;
    }
    if (options_.logLinesPerSecond > 0) {
        engine::log::setLineBudget(options_.logLinesPerSecond);
    }
    const std::string& fixtures = options_.fixtures;
    // The order matters: the fixture's accounts are loaded first and the store's are then restored
    // over them, and && leaves out the later steps once one fails.
    if (!accounts_.loadFixture(fixtures + "/accounts.json") || !openStore() ||
        !template_.load(fixtures + "/character.json")) {
        return false;
    }
    const auto servers = readJsonFile(fixtures + "/servers.json");
    const auto names = readJsonFile(fixtures + "/names.json");
    if (!servers || !servers->is_array() || !names || !names->is_object()) {
        engine::log::error("devserver: the fixtures need servers.json (an array) and names.json (an object)");
        return false;
    }
    const std::string data = dataFolder();
    std::optional<pkt::SC_BattleReply> battle = loadBattleFixture(fixtures + "/battle.json");
    // The features start after the store is open and the character template is loaded, so their
    // start may build on both.
    if (!lineupTables_.load(data) || !featuresReady()) {
        return false;
    }
    if (!dungeon_.load(data) || !battle) {
        engine::log::error("devserver: the dungeons need the tables of {} and the fixture battle.json", data);
        return false;
    }
    battle_ = std::move(*battle);
    names_ = *names;
    http_->entries = *servers;
    http_->packageRoot = options_.packageRoot;
    login_.setLimits(options_.limits);
    game_.setLimits(options_.limits);
    // If only the first side could listen, stop closes it again, so that a failed start leaves no
    // port taken.
    if (!login_.listen(options_.loginPort, kHost) || !game_.listen(options_.gamePort, kHost)) {
        stop();
        return false;
    }
    // The port is asked of the listener and not copied from the options, and this must happen
    // before HTTP starts, as the server list gives it out.
    http_->loginPort = login_.port();
    if (!startHttp()) {
        stop();
        return false;
    }
    // Set last, so that a start which failed on the way can be tried again instead of being taken
    // for a running server.
    running_ = true;
    engine::log::info("devserver: http {} login {} game {}", httpPort(), loginPort(), gamePort());
    return true;
}

// Ends in a fixed order: the state is written while the store is still open, polling stops, the
// HTTP threads are joined, and then the TCP sides close. It may be called on a server that never
// started or has stopped already, as start's failures and the destructor do.
void DevServer::stop() {
    saveState();
    // A stopped server owns its store no more: another may start on it.
    store_.close();
    storeLock_.release();
    detachFromDirector();
    // The sweeping thread ends before the HTTP server does, so that it does not look at
    // descriptors which the library is closing.
    http_->watchdog.reset();
    // A thread that was never started is not joinable, which is how a start that failed before
    // HTTP comes through here.
    if (http_->thread.joinable()) {
        http_->server.stop();
        http_->thread.join();
    }
    login_.stop();
    game_.stop();
    // The sessions are dropped in one go after the state was stored.
    sessions_.clear();
    order_.clear();
    running_ = false;
}

// Registers the handlers, binds the port, runs the accept loop on its own thread and then sets the
// deadline's watch. A false result can leave that thread running, so the caller must call stop, as
// start does.
bool DevServer::startHttp() {
    // The handlers keep this reference for as long as they run, which holds because stop joins the
    // thread before the object goes away.
    Http& http = *http_;
    auto& server = http.server;
    // One handler serves both addresses of the list, so the request count and the override cover
    // both.
    auto serveList = [&http](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(http.mutex);
        ++http.requests;
        if (http.override) {
            res.status = http.override->second;
            res.set_content(http.override->first, "application/json");
            return;
        }
        res.set_content(http.list().dump(), "application/json");
    };
    server.Get("/serverlist", serveList);
    server.Get(R"(/hrpg/serverlist/.*)", serveList);
    // Whatever follows in the address, the one packaged page is served.
    server.Get(R"(/hrpg/announcement/.*)", [&http](const httplib::Request&, httplib::Response& res) {
        const auto page = readFile(http.packageRoot + "/res/announcement/index.html");
        if (!page) {
            res.status = 404;
            return;
        }
        res.set_content(*page, "text/html; charset=utf-8");
    });
    // Must be registered before the broader pattern below: the library takes the first pattern
    // that matches, and the one below would match this address as well.
    server.Get(R"(/hrpg/client/[^/]+/flist)", [&http](const httplib::Request&, httplib::Response& res) {
        const auto list = readFile(http.packageRoot + "/res/flist");
        if (!list) {
            res.status = 404;
            return;
        }
        res.set_content(*list, "application/json");
    });
    // Only files the packaged list names are served, and only where they resolve inside the package.
    server.Get(R"(/hrpg/client/[^/]+/(.+))", [&http](const httplib::Request& req, httplib::Response& res) {
        // The captured part is what follows the version: /hrpg/client/1.0/res/a.png gives
        // "res/a.png", which must equal a listed name exactly.
        const std::string name = req.matches[1];
        // The list is read again for each file asked for, so a changed package is served without a
        // restart.
        const auto list = readJsonFile(http.packageRoot + "/res/flist");
        bool listed = false;
        if (list && list->contains("fileInfoList") && (*list)["fileInfoList"].is_array()) {
            for (const auto& info : (*list)["fileInfoList"]) {
                listed = listed || (info.is_object() && info.value("name", "") == name);
            }
        }
        // A name that is not listed is not even looked up on disk, and the three reasons for
        // having no body (not listed, outside the package, unreadable) end in the same 404.
        const auto file = listed ? insidePackage(http.packageRoot, name) : std::nullopt;
        const auto body = file ? readFile(*file) : std::nullopt;
        if (!body) {
            res.status = 404;
            return;
        }
        res.set_content(*body, "application/octet-stream");
    });
    // Statistics and ad attribution: accepted and forgotten.
    server.Get(R"(/(stat|ad)/.*)",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    // One request per connection: a kept-alive connection would hold stop() for its whole time-out.
    server.set_keep_alive_max_count(1);
    // Workers enough that a few slow clients leave the rest free; each request has a deadline.
    const int workers = std::max(2, options_.httpWorkers);
    // The library owns the pool returned here and deletes it when the accept loop ends. At least
    // two workers run, whatever the option says, so that one slow request does not block the rest.
    server.new_task_queue = [workers] { return new httplib::ThreadPool(static_cast<std::size_t>(workers)); };
    // The library's own time-outs are past the deadline, which alone decides.
    const auto past = std::chrono::duration_cast<std::chrono::seconds>(options_.httpDeadline).count() + 1;
    // Whole seconds are rounded down and one is added, which is past the deadline in every case:
    // 2500 ms gives 2 + 1 = 3 s, and 2000 ms gives 3 s too.
    server.set_read_timeout(past, 0);
    server.set_write_timeout(past, 0);
    if (options_.httpPort == 0) {
        http.port = server.bind_to_any_port(kHost);
    } else {
        // The -1 stands for a failed bind, so that both ways of binding are judged by the one test
        // below.
        http.port = server.bind_to_port(kHost, options_.httpPort) ? options_.httpPort : -1;
    }
    if (http.port <= 0) {
        engine::log::error("devserver: cannot listen for HTTP on port {}", options_.httpPort);
        return false;
    }
    http.thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop before the loop runs would be lost and the thread never end, so start waits for it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The wait is bounded: a loop that does not come up within five seconds makes the start fail
    // instead of hanging it.
    while (!server.is_running() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!server.is_running()) {
        return false;
    }
    // Started last, as it needs the port the system gave when the option was 0.
    http.watchdog =
        std::make_unique<HttpDeadline>(static_cast<std::uint16_t>(http.port), options_.httpDeadline);
    return true;
}

// Does the work of one frame without waiting: the frames that came in on both sides, then the
// repeated log lines whose window ran out. Handlers run inside this call, on the caller's thread.
void DevServer::poll() {
    login_.poll();
    game_.poll();
    // With nothing repeated, which is the usual case, not even the clock is read.
    if (!repeats_.empty()) {
        flushRepeats();
    }
    engine::log::flushLineBudget();
}

void DevServer::pollFor(std::chrono::milliseconds wait) {
    // One wait for both sides, and none while either has frames waiting.
    login_.pollFor(game_.hasWork() ? std::chrono::milliseconds(0) : wait);
    game_.poll();
    if (!repeats_.empty()) {
        flushRepeats();
    }
    engine::log::flushLineBudget();
}

// An id of 0 means that no poller is registered, so a second call adds none and messages are not
// polled twice a frame.
void DevServer::attachToDirector() {
    if (pollerId_ == 0) {
        pollerId_ = engine::Director::get().addFramePoller([this] { poll(); });
    }
}

// Must come before the object ends, as the registered poller calls it through a plain pointer;
// stop does this.
void DevServer::detachFromDirector() {
    if (pollerId_ != 0) {
        engine::Director::get().removeFramePoller(pollerId_);
        pollerId_ = 0;
    }
}

std::uint16_t DevServer::httpPort() const {
    return static_cast<std::uint16_t>(http_->port);
}
std::uint16_t DevServer::loginPort() const {
    return login_.port();
}
std::uint16_t DevServer::gamePort() const {
    return game_.port();
}

// The port is known only once start has bound it, so the address is of use only after that.
std::string DevServer::httpBase() const {
    return fmt::format("http://{}:{}", kHost, httpPort());
}

std::string DevServer::serverListUrl() const {
    return httpBase() + "/serverlist";
}

nlohmann::json DevServer::serverList() const {
    std::lock_guard lock(http_->mutex);
    return http_->list();
}

// Also ends an override set by setServerListBody. Entries may leave out ip and port, which are
// filled in when the list is given out.
void DevServer::setServerList(nlohmann::json entries) {
    std::lock_guard lock(http_->mutex);
    http_->entries = std::move(entries);
    http_->override.reset();
}

// The text goes out unchecked under the given status, so that a test can show the client an error
// page or a list that is no JSON.
void DevServer::setServerListBody(std::string body, int status) {
    std::lock_guard lock(http_->mutex);
    http_->override = std::make_pair(std::move(body), status);
}

int DevServer::serverListRequests() const {
    std::lock_guard lock(http_->mutex);
    return http_->requests;
}

// A second handler for the same type replaces the first. It is asked before the role check, the
// claims and the built-in route, and it takes the message whatever it does with it.
void DevServer::on(std::uint16_t typeId, Handler handler) {
    handlers_[typeId] = std::move(handler);
}

void DevServer::removeHandler(std::uint16_t typeId) {
    handlers_.erase(typeId);
}

// Builds an answer from its schema alone, with zero values in it. It fails when no schema travels
// to the client under the type, when the payload cannot be made or when the frame cannot be sent.
bool DevServer::pushZero(Session& session, std::uint16_t typeId) {
    const PacketRoute* route = findRoute(typeId, PacketDirection::ServerToClient);
    if (route == nullptr) {
        engine::log::error("devserver: no schema travels under {}", packetLabel(typeId));
        return false;
    }
    std::vector<std::uint8_t> payload;
    if (!zeroPayload(route->schema, payload)) {
        return false;
    }
    // Goes through sendFrame, so a push made while a message is handled waits for the save like
    // any other answer.
    return sendFrame(session, engine::net::encodeRawFrame(typeId, payload));
}

// The bytes go out just as they are, with no header put before them, so the caller supplies whole
// frames, or broken ones for a test.
bool DevServer::sendRaw(const Session& session, const std::vector<std::uint8_t>& bytes) {
    return sendFrame(session, engine::net::FrameBuffer(bytes.begin(), bytes.end()));
}

// Stores and sends what the session still has waiting before it cuts the connection. Since it
// removes the session from the map, a caller must not use a reference to that session afterwards.
void DevServer::close(const Session& session) {
    // What was answered before the close still goes out, after it is stored.
    if (saveState()) {
        releaseHeld();
    } else {
        // The change was refused, so answers that speak of it must not go out.
        held_.clear();
    }
    serverFor(session.side).closeConnection(session.connection);
    // Called directly so that the session is gone when this returns; a later callback for the same
    // connection finds no session and ends early.
    onDisconnect(session.side, session.connection);
}

void DevServer::closeSide(Side side) {
    for (Session* session : sessions(side)) {
        // Copied first, because close erases the very session the pointer leads to.
        const Session copy = *session;
        close(copy);
    }
}

// Throws instead of returning an empty list, as a test that forgot the option would otherwise read
// "nothing received" as a result.
const std::vector<Received>& DevServer::received() const {
    if (!options_.keepReceived) {
        throw std::logic_error("devserver: the frames received are kept only with Options::keepReceived");
    }
    return received_;
}

// Counts over both sides and all connections, closed ones included, and throws like received()
// without the option.
int DevServer::countReceived(std::uint16_t typeId) const {
    int count = 0;
    for (const Received& frame : received()) {
        count += frame.frame.typeId == typeId ? 1 : 0;
    }
    return count;
}

std::vector<Session*> DevServer::sessions(Side side) {
    std::vector<Session*> found;
    for (auto& [key, session] : sessions_) {
        if (session.side == side) {
            found.push_back(&session);
        }
    }
    return found;
}

// A game session is preferred even to a login session opened later; within a side the one opened
// last wins. Null when no session of the wanted side is open.
Session* DevServer::latestSession(std::optional<Side> side) {
    Session* best = nullptr;
    std::uint64_t bestOrder = 0;
    for (Side candidate : {Side::Game, Side::Login}) {
        if (side && *side != candidate) {
            continue;
        }
        for (auto& [key, session] : sessions_) {
            if (session.side == candidate && order_[key] >= bestOrder) {
                best = &session;
                bestOrder = order_[key];
            }
        }
        // Game is tried first, so one found there ends the search before the login side is looked
        // at.
        if (best != nullptr) {
            return best;
        }
    }
    return best;
}

void DevServer::onConnect(Side side, engine::net::TcpServer::ConnectionId connection) {
    const auto key = std::make_pair(static_cast<int>(side), connection);
    sessions_[key] = Session{side, connection, std::nullopt, 0, {}};
    // The running number gives the order of opening, by which latestSession finds the newest.
    order_[key] = ++connectionOrder_;
    engine::log::info("devserver: {} connection {} opened", sideName(side), connection);
}

// Takes a closed connection out of the books. It may be called twice for one connection, by close
// and by the TCP side, and then does nothing the second time.
void DevServer::onDisconnect(Side side, engine::net::TcpServer::ConnectionId connection) {
    const auto key = std::make_pair(static_cast<int>(side), connection);
    order_.erase(key);
    if (!repeats_.empty()) {
        // What was held back for this connection is written now, before the line that says it
        // closed.
        flushRepeats(key);
    }
    const auto found = sessions_.find(key);
    if (found == sessions_.end()) {
        return;
    }
    // The ticket is moved out before the session is erased, since it is needed for the question
    // below.
    const std::string ticket = std::move(found->second.ticket);
    sessions_.erase(found);
    engine::log::info("devserver: {} connection {} closed", sideName(side), connection);
    // A reconnect that came before the close was seen holds the ticket still.
    const bool held = std::any_of(sessions_.begin(), sessions_.end(),
                                  [&ticket](const auto& entry) { return entry.second.ticket == ticket; });
    // Releasing a ticket that another session still holds would let it lapse under that session,
    // so the last holder's end releases it. A login connection has no ticket and releases nothing.
    if (!ticket.empty() && !held) {
        accounts_.release(ticket);
    }
}

// Names the few packets a session may send before it has a role. The type called S2C_Ping is among
// them because it is the one clients send here; handlePing answers it under C2S_Ping.
bool DevServer::beforeRole(std::uint16_t typeId) {
    static const std::set<std::uint16_t> road{
        packetId(EScriptPacketType::EPacket_CS_Login),
        packetId(EScriptPacketType::EPacket_CS_LoginGame),
        packetId(EScriptPacketType::EPacket_CS_CreateRole),
        packetId(EScriptPacketType::EPacket_CS_RandomName),
        packetId(PktType::S2C_Ping),
    };
    return road.contains(typeId);
}

// Keeps one game session for each user and server: older ones are told of the new login and
// closed. The same user on another server is left alone.
void DevServer::endOtherSessions(const Session& kept, std::uint32_t userId, std::uint32_t gsid) {
    // The sessions are copied out first, because close erases from the map this loop walks.
    std::vector<Session> ended;
    for (const auto& [key, session] : sessions_) {
        if (&session != &kept && session.side == Side::Game && session.userId == userId &&
            session.gsid == gsid) {
            ended.push_back(session);
        }
    }
    for (const Session& session : ended) {
        engine::log::info("devserver: user {} logged in to server {} again; game connection {} is ended",
                          userId, gsid, session.connection);
        // The notice is held, as a message is being handled, and it is the close below that stores
        // and releases it before the connection is cut.
        send(session, packetId(PktType::SC_OtherClientLogin), pkt::SC_OtherClientLogin{});
        close(session);
    }
}

// Handles one message from beginning to end. The answers its handler sends are queued, and the
// guard below stores the changes and lets the answers out when the function is left in any way.
void DevServer::onFrame(Side side, engine::net::TcpServer::ConnectionId connection, const Frame& frame) {
    if (options_.keepReceived) {
        received_.push_back(Received{side, connection, frame});
    }
    const auto key = std::make_pair(static_cast<int>(side), connection);
    auto found = sessions_.find(key);
    // A frame may still be delivered for a connection that an earlier message ended; it is
    // recorded above but not handled.
    if (found == sessions_.end()) {
        return;
    }
    // The message's changes are stored before its answers leave, even when a handler throws: a client that
    // saw an answer finds its change after a restart.
    struct Handling {
        DevServer& server;
        Side side;
        engine::net::TcpServer::ConnectionId connection;
        Handling(DevServer& s, Side d, engine::net::TcpServer::ConnectionId c)
            : server(s), side(d), connection(c) {
            // Counts how deep handling is nested. While it is above zero, sendFrame queues instead
            // of sending.
            ++server.handling_;
        }
        ~Handling() {
            // A handler that brings about the handling of another message leaves the storing to
            // the outermost one, so that a half-done change is not written by the inner one.
            if (--server.handling_ == 0) {
                server.finishMessage(side, connection);
            }
        }
        Handling(const Handling&) = delete;
        Handling& operator=(const Handling&) = delete;
    } handling(*this, side, connection);
    struct Current {
        // Takes the previous value before it is set below. As this guard is declared after the
        // other, it is undone first, and finishMessage no longer logs under this message.
        Handled saved = t_handled;
        ~Current() { t_handled = saved; }
    } current;
    t_handled = Handled{this, side, connection};
    Session& session = found->second;
    // A test's handler stands in for the server's own, whatever the session.
    if (auto handler = handlers_.find(frame.typeId); handler != handlers_.end()) {
        // Copied before the call, since the handler may replace or remove itself with on or
        // removeHandler while it runs.
        const Handler copy = handler->second;
        copy(session, frame);
        return;
    }
    // Every feature's handler may take the role as given: a session without one reaches only the login road.
    if (!beforeRole(frame.typeId) && roleOf(session) == nullptr) {
        connectionLog(
            session, "before a role",
            fmt::format("devserver: {} on {} connection {} came before a role was logged in; dropped",
                        packetLabel(frame.typeId), sideName(side), connection));
        return;
    }
    // Features may share a packet type: they are asked in the order they were added, and the first
    // that returns true has taken the message. When none does, it goes on to the built-in route.
    if (auto claims = claims_.find(frame.typeId); claims != claims_.end()) {
        for (const auto& [feature, claim] : claims->second) {
            if (claim(session, frame)) {
                return;
            }
        }
    }
    if (auto builtIn = builtIns_.find(frame.typeId); builtIn != builtIns_.end()) {
        builtIn->second(session, frame);
        return;
    }
    // Nothing is sent, so the client waits; the log line is the sign that an answer is still to be
    // written for this type.
    connectionLog(side, connection, engine::log::Level::Info, "no handler",
                  fmt::format("devserver: {} from the {} side has no handler; left unanswered",
                              packetLabel(frame.typeId), sideName(side)));
}

// Outside of a message the frame goes out at once. Inside one it is queued, and true then means
// queued: it can still be dropped if the save fails.
bool DevServer::sendFrame(const Session& session, engine::net::FrameBuffer frame) {
    if (handling_ == 0) {
        return serverFor(session.side).send(session.connection, std::move(frame));
    }
    const auto key = std::make_pair(static_cast<int>(session.side), session.connection);
    // Refused now, because once a frame is queued there is nobody left to report a failure to.
    if (frame.empty() || sessions_.find(key) == sessions_.end()) {
        return false;
    }
    held_.push_back(HeldFrame{session.side, session.connection, std::move(frame)});
    return true;
}

void DevServer::releaseHeld() {
    // The queue is emptied before anything is sent, so a frame cannot go out twice even if sending
    // leads back here. The order of the answers is kept across both sides.
    std::vector<HeldFrame> held = std::exchange(held_, {});
    for (HeldFrame& frame : held) {
        serverFor(frame.side).send(frame.connection, std::move(frame.frame));
    }
}

namespace {

// The account counters; each account in a row of its own ("account/<user id>"). Servers before the split kept
// every account in the counters' row, which is still read.
constexpr const char* kAccountsRow = "accounts";
// The slash keeps the counters' row "accounts" from being taken for the row of an account, since
// "accounts" does not begin with "account/".
constexpr const char* kAccountPrefix = "account/";
constexpr const char* kRolePrefix = "role/";
// A feature has one main row, "feature/" and its key, and may have a row for each entry below it,
// with "/" and the entry's guid added.
constexpr const char* kFeaturePrefix = "feature/";
// The accounts file of servers before the store, taken over by a new store beside it.
constexpr const char* kLegacyAccounts = "devserver-accounts.json";
// The tip of a change refused because the store cannot keep it.
constexpr const char* kUnsavedTip = "服务器暂时无法保存，本次操作未生效";

// Invalid UTF-8 (a client's text) is replaced, never thrown on.
std::string rowText(const nlohmann::json& value) {
    // The text is compact, and object keys come in sorted order, so an unchanged value gives the
    // same text again. The comparison in noteRow rests on this.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// User 1001 has the row "account/1001".
std::string accountRow(std::uint32_t userId) {
    return kAccountPrefix + std::to_string(userId);
}

}  // namespace

// Takes the store's lock, reads its rows and fills accounts and roles from them. It also takes
// over an older accounts file and prepares the split of an older single row, so that later code
// sees one layout.
bool DevServer::openStore() {
    if (options_.statePath.empty()) {
        // Without a path the state lives in memory only: the store stays closed, and saveState
        // then has nothing to write and reports success.
        return true;
    }
    const std::filesystem::path path(options_.statePath);
    std::error_code error;
    // The lock comes before the file is read, or a second server on the same path could change it
    // between the reading and the first write.
    if (!storeLock_.take(options_.statePath)) {
        return false;
    }
    // Asked before opening, as opening may itself create the file and a new store could then not
    // be told from an old one.
    const bool existed = std::filesystem::exists(path, error);
    if (!store_.open(options_.statePath)) {
        storeLock_.release();
        return false;
    }
    const auto& rows = store_.rows();
    for (const auto& [key, value] : rows) {
        // written_ mirrors the store as text. Later saves compare against it to find what changed,
        // and a refused save is undone from it.
        written_[key] = rowText(value);
    }
    // The accounts' rows in one list, the old single row's first, so that a row of its own wins.
    nlohmann::json stored = {{"accounts", nlohmann::json::array()}};
    const auto counters = rows.find(kAccountsRow);
    if (counters != rows.end() && counters->second.is_object()) {
        stored = counters->second;
        if (!stored.contains("accounts")) {
            stored["accounts"] = nlohmann::json::array();
        }
    }
    // Must be asked before the separate rows are added to the same list below, or a store that is
    // split already would look unsplit and be written anew at each start.
    const bool unsplit = stored["accounts"].is_array() && !stored["accounts"].empty();
    // The rows are sorted by key, so those with the prefix stand together: the loop begins at the
    // first and ends at the first key without it.
    for (auto row = rows.lower_bound(kAccountPrefix);
         row != rows.end() && row->first.rfind(kAccountPrefix, 0) == 0; ++row) {
        if (stored["accounts"].is_array()) {
            stored["accounts"].push_back(row->second);
        }
    }
    // A store that has neither counters nor accounts is a new one and is not restored from, so the
    // accounts of the fixture stay. A store that cannot be understood stops the start and is left
    // unchanged.
    if ((counters != rows.end() || !stored["accounts"].empty()) && !accounts_.restore(stored)) {
        engine::log::error("devserver: store {} is left as it is; {}", options_.statePath,
                           storeAdvice(options_.statePath));
        store_.close();
        return false;
    }
    if (!store_.prepareWrites()) {
        return false;
    }
    if (const std::filesystem::path legacy = path.parent_path() / kLegacyAccounts;
        counters == rows.end() && stored["accounts"].empty() && !existed &&
        std::filesystem::exists(legacy, error)) {
        // Reached only when the store file did not exist before and an old accounts file lies
        // beside it, so an old file cannot overwrite accounts a store already holds.
        if (!accounts_.loadState(legacy.string())) {
            store_.close();
            return false;
        }
        // The counters and the accounts go in as one set of changes, so the import is a single
        // write.
        StateStore::Changes imported{{kAccountsRow, rowText(accounts_.storedCounters())}};
        for (const Account& account : accounts_.list()) {
            imported[accountRow(account.userId)] = rowText(account);
        }
        if (!store_.write(imported)) {
            engine::log::error("devserver: store {}: the accounts of {} cannot be written: {}",
                               options_.statePath, legacy.string(), store_.lastError());
            store_.close();
            return false;
        }
        for (auto& [key, text] : imported) {
            // Noted only after the write went through; the mirror must not claim rows the store
            // does not have.
            written_[key] = *text;
        }
        for (const Account& account : accounts_.list()) {
            storedAccounts_[account.userId] = account;
        }
        // The old file is renamed only once its accounts are stored. A failure to rename is passed
        // over, since the store exists from now on and the file is not imported a second time.
        std::filesystem::rename(legacy, legacy.string() + ".imported", error);
        engine::log::info("devserver: the accounts of {} are in the store {} now", legacy.string(),
                          options_.statePath);
    }
    // Every account is taken as stored from here; those not in a row of their own yet are written at the
    // first write.
    for (const Account& account : accounts_.list()) {
        // An account that the import noted above keeps its entry. From here on, noteAccounts
        // compares against these copies.
        storedAccounts_.try_emplace(account.userId, account);
        // Equal to its stored copy but without a row, such an account would look unchanged; this
        // set makes the next save write it all the same.
        if (unsplit || !written_.contains(accountRow(account.userId))) {
            unwrittenAccounts_.insert(account.userId);
        }
    }
    const std::string rolePrefix = kRolePrefix;
    for (const auto& [key, value] : rows) {
        if (key.rfind(rolePrefix, 0) != 0) {
            continue;
        }
        try {
            // The entry is made in the map before the row is converted, so the catch below has to
            // take it out again when the conversion throws.
            value.get_to(roles_[key.substr(rolePrefix.size())]);
        } catch (const std::exception& failure) {
            roles_.erase(key.substr(rolePrefix.size()));
            // noteRow skips the rows in this set, so a role that starts again does not overwrite
            // the data that could not be read.
            unreadable_.insert(key);
            engine::log::error(
                "devserver: store {}: the row {} cannot be read ({}); the role starts again and "
                "the row is kept as it is",
                options_.statePath, key, failure.what());
        }
    }
    engine::log::info("devserver: store {}: {} accounts, {} roles", options_.statePath, accounts_.size(),
                      roles_.size());
    return true;
}

// Hands a feature its last written row. Without a row fill is not called, and the feature keeps
// the state it began with. The text comes from written_, so after a refused save this gives the
// state before the change.
void DevServer::restoreState(const std::string& key, const std::function<void(const nlohmann::json&)>& fill) {
    const std::string row = kFeaturePrefix + key;
    const auto found = written_.find(row);
    if (found == written_.end() || unreadable_.contains(row)) {
        return;
    }
    try {
        // An error while filling counts the same as broken text: the row is marked unreadable, and
        // later saves leave it alone.
        fill(nlohmann::json::parse(found->second));
    } catch (const std::exception& failure) {
        unreadable_.insert(row);
        engine::log::error(
            "devserver: store {}: the row {} cannot be read ({}); the feature starts again and "
            "the row is kept as it is",
            options_.statePath, row, failure.what());
    }
}

// Lists the entries that have rows in the store, which may include some that the feature no longer
// has in memory; noteFeatureStates needs those to remove their rows.
std::vector<std::string> DevServer::storedEntryGuids(const std::string& key) const {
    // The slash at the end leaves out the feature's own main row and the rows of a feature whose
    // key merely begins the same way.
    const std::string prefix = kFeaturePrefix + key + "/";
    std::vector<std::string> guids;
    for (auto row = written_.lower_bound(prefix); row != written_.end() && row->first.rfind(prefix, 0) == 0;
         ++row) {
        guids.push_back(row->first.substr(prefix.size()));
    }
    return guids;
}

namespace {

// A row's new text (nothing: removed) when it differs from what was last written; rows no state could read
// stay as they are.
void noteRow(StateStore::Changes& changes, const std::map<std::string, std::string>& written,
             const std::set<std::string>& unreadable, const std::string& row,
             std::optional<std::string> text) {
    // Checked before anything else, so that neither a new text nor a removal touches a row that
    // could not be read.
    if (unreadable.contains(row)) {
        return;
    }
    const auto known = written.find(row);
    // With a text, the row is noted when it is new or differs; without one, only when it exists.
    // If "a" was last written, "a" again notes nothing, "b" notes a write, and no text notes a
    // removal.
    if (text ? known == written.end() || known->second != *text : known != written.end()) {
        changes[row] = std::move(text);
    }
}

}  // namespace

// Collects the rows of the features a message touched. A feature whose state is kept in entries
// has just the touched entries turned into text, so the cost follows the message and not the
// number of players.
void DevServer::noteFeatureStates(StateStore::Changes& changes) {
    for (auto& [key, slot] : featureStates_) {
        // A feature is passed over when neither its main state nor an entry was reached; one whose
        // old single row still has to be split is taken even if nothing was reached.
        if (!slot.reached &&
            !(slot.entries && (slot.unsplit || slot.entries->all || !slot.entries->guids.empty()))) {
            continue;
        }
        const std::string row = kFeaturePrefix + key;
        noteRow(changes, written_, unreadable_, row, rowText(slot.save()));
        if (!slot.entries) {
            continue;
        }
        // When every entry may have changed, the entries in memory are joined with those in the
        // store. One that is only in the store was removed, and saveEntry then gives nothing,
        // which notes the removal of its row.
        std::set<std::string> guids;
        if (slot.unsplit || slot.entries->all) {
            for (std::string& guid : slot.guids()) {
                guids.insert(std::move(guid));
            }
            for (std::string& guid : storedEntryGuids(key)) {
                guids.insert(std::move(guid));
            }
        } else {
            guids = slot.entries->guids;
        }
        for (const std::string& guid : guids) {
            const std::optional<nlohmann::json> entry = slot.saveEntry(guid);
            noteRow(changes, written_, unreadable_, row + "/" + guid,
                    entry ? std::optional<std::string>(rowText(*entry)) : std::nullopt);
        }
    }
}

// Notes the roles reached, or the whole map when a caller had access to all of them. A reached
// role that is no longer in the map has its row removed.
void DevServer::noteRoles(StateStore::Changes& changes) {
    const auto note = [&](const std::string& guid) {
        const auto state = roles_.find(guid);
        noteRow(changes, written_, unreadable_, kRolePrefix + guid,
                state != roles_.end() ? std::optional<std::string>(rowText(state->second)) : std::nullopt);
    };
    if (!everyRoleReached_) {
        for (const std::string& guid : reachedRoles_) {
            note(guid);
        }
        return;
    }
    for (const auto& [guid, state] : roles_) {
        note(guid);
    }
}

// The pointers lead into the account list, so they must not be kept past a change to it.
std::vector<const Account*> DevServer::reachedAccountList() {
    std::vector<const Account*> reached;
    if (everyAccountReached_) {
        for (const Account& account : accounts_.list()) {
            reached.push_back(&account);
        }
        return reached;
    }
    // The accounts still without a row are added to those reached, which is how fixture accounts
    // and those of an unsplit row come into the store at the first save.
    std::set<std::uint32_t> ids = reachedAccounts_;
    ids.insert(unwrittenAccounts_.begin(), unwrittenAccounts_.end());
    for (const std::uint32_t id : ids) {
        // An id may have been marked whose account does not exist any more; it is left out.
        if (const Account* account = accounts_.byId(id)) {
            reached.push_back(account);
        }
    }
    return reached;
}

void DevServer::noteAccounts(StateStore::Changes& changes) {
    // Only the accounts reached: a message's cost does not grow with the number of accounts.
    for (const Account* account : reachedAccountList()) {
        const bool unwritten = unwrittenAccounts_.contains(account->userId);
        const auto known = storedAccounts_.find(account->userId);
        // The accounts are compared as values first, which spares making the text of those that
        // were reached but not changed.
        if (unwritten || known == storedAccounts_.end() || !(known->second == *account)) {
            noteRow(changes, written_, unreadable_, accountRow(account->userId), rowText(*account));
        }
    }
    // Offered at each save, whichever accounts were reached; noteRow drops it when the counters
    // are as they were.
    noteRow(changes, written_, unreadable_, kAccountsRow, rowText(accounts_.storedCounters()));
}

// The marks belong to one message. They are cleared after a save as well as after an undo, or the
// next message would write or undo what it had not touched.
void DevServer::forgetReached() {
    for (auto& [key, slot] : featureStates_) {
        slot.reached = false;
        if (slot.entries) {
            *slot.entries = {};
        }
    }
    reachedRoles_.clear();
    everyRoleReached_ = false;
    reachedAccounts_.clear();
    everyAccountReached_ = false;
}

// Undoes a message whose changes could not be stored: whatever was marked as reached goes back to
// the last written form, so that memory and store agree again. A change made without a mark would
// survive this.
void DevServer::reloadReached() {
    for (auto& [key, slot] : featureStates_) {
        if (slot.entries) {
            if (slot.reached || slot.unsplit || slot.entries->all || !slot.entries->guids.empty()) {
                // Copied, so that the set handed to reload stays the same even if reloading
                // changes the marks.
                const std::set<std::string> guids = slot.entries->guids;
                // A null pointer asks for the whole state, while a set restores those entries
                // alone.
                slot.reload(slot.entries->all ? nullptr : &guids);
            }
        } else if (slot.reached) {
            slot.reload(nullptr);
        }
    }
    std::set<std::string> guids = reachedRoles_;
    if (everyRoleReached_) {
        for (const auto& [guid, state] : roles_) {
            guids.insert(guid);
        }
    }
    for (const std::string& guid : guids) {
        const auto row = written_.find(kRolePrefix + guid);
        try {
            // A role without a row was made by the refused message and is taken out again; one
            // with an unreadable row starts afresh, as it did when the store was opened.
            if (row == written_.end() || unreadable_.contains(row->first)) {
                roles_.erase(guid);
            } else {
                roles_[guid] = nlohmann::json::parse(row->second).get<RoleState>();
            }
        } catch (const std::exception& failure) {
            roles_.erase(guid);
            engine::log::error("devserver: store {}: the row {} cannot be read again ({})",
                               options_.statePath, row->first, failure.what());
        }
    }
    // Reached accounts are put back from their stored copies. One without a copy was registered by
    // the refused message and is removed, so its name is free for another try.
    std::vector<Account>& accounts = accounts_.all();
    for (auto account = accounts.begin(); account != accounts.end();) {
        if (!everyAccountReached_ && !reachedAccounts_.contains(account->userId)) {
            ++account;
        } else if (const auto stored = storedAccounts_.find(account->userId);
                   stored != storedAccounts_.end()) {
            *account = stored->second;
            ++account;
        } else {
            // erase moves the later accounts forward and returns the next one, so this branch must
            // not step on.
            account = accounts.erase(account);
        }
    }
    forgetReached();
}

// Writes what the message reached, as one set of changes, and returns whether memory and store now
// agree. On false the changes are already undone, and the caller must not let out answers that
// speak of them.
bool DevServer::saveState() {
    // With no store, nothing can fail to be kept; the marks are still cleared so that they do not
    // pile up.
    if (!store_.isOpen()) {
        forgetReached();
        return true;
    }
    StateStore::Changes changes;
    // Turning a state into rows may throw. Nothing has been written by then, so undoing the
    // message in memory is enough.
    try {
        noteAccounts(changes);
        noteRoles(changes);
        noteFeatureStates(changes);
    } catch (const std::exception& failure) {
        engine::log::error("devserver: the state cannot be written: {}", failure.what());
        reloadReached();
        return false;
    }
    // A message that changed nothing succeeds even while the store fails, so reading goes on and
    // only changes are refused.
    if (!changes.empty() && !store_.write(changes)) {
        ++refusedWrites_;
        // The failure is logged once and the refusals after it only counted, until a write goes
        // through again.
        if (!storeFailing_) {
            storeFailing_ = true;
            engine::log::error(
                "devserver: store {} cannot be written ({}); every change is refused until it can be",
                options_.statePath, store_.lastError());
        }
        reloadReached();
        return false;
    }
    // Only a real write proves that the store is back; an empty set of changes says nothing about
    // it.
    if (storeFailing_ && !changes.empty()) {
        storeFailing_ = false;
        engine::log::info("devserver: store {} is written again; {} changes were refused meanwhile",
                          options_.statePath, std::exchange(refusedWrites_, 0));
    }
    for (auto& [key, text] : changes) {
        if (text) {
            // An entry without a text was a removal, so the mirror drops the row in the other
            // branch.
            written_[key] = std::move(*text);
        } else {
            written_.erase(key);
        }
    }
    for (const Account* account : reachedAccountList()) {
        // Brings the copies used for comparing and undoing up to date. This must come before the
        // marks are cleared below, as the list is made from them.
        storedAccounts_[account->userId] = *account;
    }
    if (everyAccountReached_) {
        accounts_.forgetIndexes();
    }
    unwrittenAccounts_.clear();
    for (auto& [key, slot] : featureStates_) {
        // The split counts as done only after a write that succeeded; after a refused one it is
        // tried again with the next message.
        slot.unsplit = false;
    }
    forgetReached();
    return true;
}

// Ends the outermost message. If its changes were stored, the held answers go out; if not, the
// client gets a refusal in their place: the one the handler prepared, the general tip on the game
// side, or a closed connection.
void DevServer::finishMessage(Side side, engine::net::TcpServer::ConnectionId connection) {
    // Taken out whatever happens next, so that a refusal prepared for this message cannot answer a
    // later one.
    std::optional<HeldFrame> unsaved = std::exchange(unsavedAnswer_, std::nullopt);
    if (saveState()) {
        releaseHeld();
        return;
    }
    // These answers report success for changes that have just been undone.
    held_.clear();
    const auto found = sessions_.find(std::make_pair(static_cast<int>(side), connection));
    // The handler may have closed the connection itself, and then nobody is left to answer.
    if (found == sessions_.end()) {
        return;
    }
    // A prepared refusal counts only for the connection whose message failed.
    if (unsaved && unsaved->side == side && unsaved->connection == connection) {
        serverFor(side).send(connection, std::move(unsaved->frame));
        return;
    }
    if (side == Side::Game && found->second.userId) {
        refuse(found->second, kUnsavedTip);
        return;
    }
    // The login side's answers have no refusal of their own: without one, the client is not told a lie.
    serverFor(side).closeConnection(connection);
    onDisconnect(side, connection);
}

// Most of these handlers decode the payload themselves; the route added with builtIn is handed the
// decoded request.
void DevServer::addCoreRoutes() {
    addRoute(packetId(EScriptPacketType::EPacket_CS_Login),
             [this](Session& s, const Frame& f) { handleLoginText(s, f); });
    addRoute(packetId(EScriptPacketType::EPacket_CS_LoginGame),
             [this](Session& s, const Frame& f) { handleGameLogin(s, f); });
    addRoute(packetId(EScriptPacketType::EPacket_CS_CreateRole),
             [this](Session& s, const Frame& f) { handleCreateRole(s, f); });
    addRoute(packetId(EScriptPacketType::EPacket_CS_RandomName),
             [this](Session& s, const Frame& f) { handleRandomName(s, f); });
    addRoute(packetId(PktType::S2C_Ping), [this](Session& s, const Frame& f) { handlePing(s, f); });
    addRoute(packetId(PktType::CS_ChangeGuideData),
             [this](Session& s, const Frame& f) { handleGuideStep(s, f); });
    builtIn<pkt::CS_GetSortData>(
        packetId(PktType::CS_GetSortData),
        [this](Session& s, const pkt::CS_GetSortData& request) { handleGetSortData(s, request); });
}

// A packet type has one owner, and the first to add it keeps it. A second one does not replace it
// but is noted as a conflict, which later makes featuresReady fail and so the start.
void DevServer::addRoute(std::uint16_t typeId, Handler handler) {
    const auto [owner, added] = owners_.emplace(typeId, adding_);
    if (!added) {
        noteConflict(packetLabel(typeId), owner->second);
        return;
    }
    builtIns_[typeId] = std::move(handler);
}

// For messages that need no answer: the empty handler owns the type, so they are neither answered
// nor logged as having no handler.
void DevServer::takeQuietly(std::uint16_t typeId) {
    quiet_.insert(typeId);
    addRoute(typeId, [](Session&, const Frame&) {});
}

// adding_ is the one being refused here and owner the one that keeps the route. The conflict is
// kept besides being logged, because routes are added in the constructor, which cannot report
// failure.
void DevServer::noteConflict(const std::string& route, const std::string& owner) {
    engine::log::error("devserver: {} answers {}, which {} answers already; its answer is left out", adding_,
                       route, owner);
    conflicts_.push_back(RouteConflict{route, owner, adding_});
}

// Unlike a route, a type may have many claims; they are kept in the order added, with the
// feature's name.
void DevServer::addClaim(std::uint16_t typeId, Claim claim) {
    claims_[typeId].emplace_back(adding_, std::move(claim));
}

std::string DevServer::routeOwner(std::uint16_t typeId) const {
    const auto found = owners_.find(typeId);
    return found != owners_.end() ? found->second : std::string();
}

std::vector<std::string> DevServer::routeClaimants(std::uint16_t typeId) const {
    std::vector<std::string> names;
    if (const auto found = claims_.find(typeId); found != claims_.end()) {
        for (const auto& [feature, claim] : found->second) {
            names.push_back(feature);
        }
    }
    return names;
}

// adding_ carries the feature's name while it is made and adds its routes, so that addRoute,
// addClaim and the others can note the owner without being told.
void DevServer::addFeature(std::string_view name, FeatureMaker make) {
    adding_ = std::string(name);
    features_.push_back(FeatureSlot{adding_, make(*this)});
    features_.back().feature->add();
    // Whatever is added outside of a feature counts as the core's again.
    adding_ = "core";
}

std::vector<std::string> DevServer::featureNames() const {
    std::vector<std::string> names;
    for (const FeatureSlot& slot : features_) {
        names.push_back(slot.name);
    }
    return names;
}

// Decides whether the server may start: no route is answered twice, each listed feature file has
// added its feature, and each feature's own start succeeds.
bool DevServer::featuresReady() {
    const std::vector<std::string> added = featureNames();
    bool ready = conflicts_.empty();
    for (const RouteConflict& conflict : conflicts_) {
        engine::log::error("devserver: {} and {} both answer {}", conflict.first, conflict.second,
                           conflict.route);
    }
    // A feature registers itself when its file is initialised, so a file that was not linked would
    // leave no other trace than messages without an answer.
    for (const char* file : kFeatureFiles) {
        if (std::find(added.begin(), added.end(), file) == added.end()) {
            engine::log::error("devserver: DevServer{}.cpp added no feature {}; its answers are missing",
                               file, file);
            ready = false;
        }
    }
    for (const FeatureSlot& slot : features_) {
        // start() stands before &&, so each feature is started and can log its own problem even
        // after another has failed.
        ready = slot.feature->start() && ready;
    }
    return ready;
}

const std::vector<LinkedFeature>& linkedFeatures() {
    return linkedFeatureList();
}

// Returns a value so that a feature's file can call it in the initialiser of a constant, which
// runs before main. A server takes the list as it is when it is constructed.
bool linkFeature(std::string_view name, DevServer::FeatureMaker make) {
    linkedFeatureList().push_back(LinkedFeature{name, make});
    return true;
}

// The same rule as for routes, applied to the index of a ranking list: the first owner keeps it
// and a second is a conflict.
void DevServer::answerSortData(std::int32_t index, SortAnswer answer) {
    const auto [owner, added] = sortOwners_.emplace(index, adding_);
    if (!added) {
        noteConflict(fmt::format("ranking list {}", index), owner->second);
        return;
    }
    sortAnswers_[index] = std::move(answer);
}

void DevServer::answerLoginEvent(const std::string& event, LoginEvent answer) {
    // try_emplace leaves an existing entry as it is, so owner and answer of the first feature stay
    // together.
    const auto [owner, added] = loginEvents_.try_emplace(event, adding_, std::move(answer));
    if (!added) {
        noteConflict(fmt::format("login event \"{}\"", event), owner->second.first);
    }
}

std::string DevServer::sortDataOwner(std::int32_t index) const {
    const auto found = sortOwners_.find(index);
    return found != sortOwners_.end() ? found->second : std::string();
}

// The sort type in the request picks the feature that answers. An index nobody has taken gets an
// empty list under the same index, so the client does not wait for an answer.
void DevServer::handleGetSortData(Session& session, const pkt::CS_GetSortData& request) {
    if (const auto found = sortAnswers_.find(request.index); found != sortAnswers_.end()) {
        found->second(session, request);
        return;
    }
    connectionLog(session.side, session.connection, engine::log::Level::Info, "ranking list",
                  fmt::format("devserver: no ranking list of sort type {}; answered empty", request.index));
    pkt::SC_GetSortData empty;
    empty.index = request.index;
    send(session, packetId(PktType::SC_GetSortData), empty);
}

// The login side's one packet carries a JSON text whose "event" says what is wanted and whose
// "dataJson" holds the fields. The branches cover a password change, the refused conversion, the
// features' events, registration and the login proper.
void DevServer::handleLoginText(Session& session, const Frame& frame) {
    pkt::CS_LoginPacket packet;
    std::string error;
    if (!engine::net::decodePayload(frame.payload, packet, error)) {
        logUndecodable(frame.typeId, error);
        return;
    }
    // Parsing is told not to throw: broken text gives a value that is no object and so ends in the
    // same branch as a list or a number.
    const auto text = nlohmann::json::parse(packet.LoginStr, nullptr, false);
    if (!text.is_object()) {
        connectionLog(session, "login text",
                      "devserver: a login text that is not a JSON object; left unanswered");
        return;
    }
    const std::string event = textOf(text, "event");
    // With the data missing or malformed an empty object is used, so the fields below read as
    // empty or as their defaults and the request is refused in the normal way.
    const nlohmann::json data = text.contains("dataJson") && text["dataJson"].is_object()
                                    ? text["dataJson"]
                                    : nlohmann::json::object();
    const auto loginId = [](EScriptPacketType id) { return packetId(id); };

    if (event == "editPass") {
        Account* account = accounts_.byId(static_cast<std::uint32_t>(intOf(data, "uid", 0)));
        pkt::SC_ChangePwd reply;
        // An unknown user, a wrong old digest and an empty new one get the same answer, so the
        // reply does not tell which of them it was.
        if (account == nullptr || !AccountStore::admitsDigest(*account, textOf(data, "oldPassword")) ||
            textOf(data, "newPassword").empty()) {
            reply.errcode = 1;
            reply.errmsg = "原密码错误";
        } else {
            // Marked so that the new digest is stored, or put back if it cannot be.
            reachedAccounts_.insert(account->userId);
            accounts_.setDigest(*account, textOf(data, "newPassword"));
        }
        send(session, loginId(EScriptPacketType::ELoginPacket_ChangePwd), reply);
        return;
    }
    if (event == "convertuser") {
        // No conversion is offered, so this event is refused whatever it carries.
        pkt::SC_Convert reply;
        reply.err = 1;
        reply.msg = "秘纹无效";
        send(session, loginId(EScriptPacketType::ELoginPacket_Convert), reply);
        return;
    }
    // Looked up after the two events above and before the two below: a feature could take over
    // "login" or "createUser", but not "editPass" or "convertuser".
    if (const auto answer = loginEvents_.find(event); answer != loginEvents_.end()) {
        // A feature's login text may change any account.
        everyAccountReached_ = true;
        answer->second.second(session, text);
        return;
    }
    if (event != "login" && event != "createUser") {
        connectionLog(session.side, session.connection, engine::log::Level::Info, "login event",
                      fmt::format("devserver: login event \"{}\" is not served; left unanswered",
                                  engine::log::printable(event)));
        return;
    }

    // Registration and login come under the same events; this field in the data tells them apart,
    // and without it the text is a login.
    if (intOf(data, "isReg", 0) == 1) {
        const std::string name = textOf(data, "username");
        const std::string digest = textOf(data, "password");
        pkt::SC_RegResult reply;
        if (!name.empty() && accounts_.byName(name) != nullptr) {
            reply.errcode = 1;
            reply.errmsg = "账号已存在";
        } else if (name.size() > kMaxAccountName || digest.size() > kMaxDigest) {
            reply.errcode = kRegisterTooLong;
            reply.errmsg = "账号或密码过长";
        } else if (session.registrations >= kRegistrationsPerConnection) {
            // The count is tested before it is raised, so with a limit of ten the registrations at
            // counts 0 to 9 pass and the eleventh is refused.
            connectionLog(session, "registrations refused",
                          fmt::format("devserver: login connection {} registered {} accounts; no more on it",
                                      session.connection, session.registrations));
            reply.errcode = kRegisterTooMany;
            reply.errmsg = "注册过于频繁，请稍后再试";
        } else {
            // Raised before the account is stored and not taken back if that fails, so attempts on
            // a failing store use up the connection's share as well.
            ++session.registrations;
            const Account& account = accounts_.create(name, digest);
            // Can be marked only now, as the user id is given out by create.
            reachedAccounts_.insert(account.userId);
            reply.userid = account.userId;
            // An empty name passes the checks above, so the reply takes the name from the account
            // and not from the request.
            reply.username = account.username;
            reply.userpwd = digest;
            engine::log::info("devserver: registered {} ({})", engine::log::printable(account.username),
                              account.userId);
            pkt::SC_RegResult unsaved;
            unsaved.errcode = kRegisterUnsaved;
            unsaved.errmsg = kUnsavedTip;
            // Leaves the refusal with the server before the good answer is queued: if the save
            // fails, finishMessage sends this one, and otherwise it is dropped.
            answerIfUnsaved(session, loginId(EScriptPacketType::ELoginPacket_SC_RegResult), unsaved);
        }
        send(session, loginId(EScriptPacketType::ELoginPacket_SC_RegResult), reply);
        return;
    }

    // An own-account text carries the name and digest; an SDK-shaped text the user id and, as its token, the
    // same digest. A name the server does not know is refused on either: only registration makes accounts.
    const bool own = data.contains("password");
    const std::string name = textOf(data, own ? "username" : "userIdentity");
    Account* account = accounts_.byName(name);
    if (account != nullptr &&
        !AccountStore::admitsDigest(*account, textOf(data, own ? "password" : "token"))) {
        // A wrong digest is treated as an unknown name from here on, which gives both the same
        // reply and the same log line.
        account = nullptr;
    }
    if (account == nullptr) {
        connectionLog(session.side, session.connection, engine::log::Level::Info, "login refused",
                      fmt::format("devserver: login of \"{}\" refused: no such account or a wrong credential",
                                  engine::log::printable(name)));
        pkt::SC_LoginResultPacket refused;
        refused.errcode = 1;
        refused.errmsg = "用户名或密码错误";
        send(session, loginId(EScriptPacketType::EPacket_SC_LoginResult), refused);
        return;
    }
    // This field stands beside "dataJson" and not in it, and counts as 1 when missing. A 0 asks
    // for the account's roles on the servers and a code; otherwise a ticket for the game side is
    // issued.
    if (intOf(text, "login", 1) == 0) {
        pkt::SC_ReplyLoginServer reply;
        reply.isWhiteAccoutnt = account->white ? 1 : 0;
        reply.userId = account->userId;
        reply.verifycode = accounts_.issueCode();
        // Kept under the user id, so a newer code replaces the older one.
        accounts_.verifyCodes()[account->userId] = reply.verifycode;
        for (const Character& role : account->roles) {
            reply.loginedList.push_back({role.gsid, role.level, role.name, role.loginTime});
        }
        send(session, loginId(EScriptPacketType::EPacket_SC_ReplyLoginServer), reply);
        return;
    }
    // The client takes these values to the game side, where handleGameLogin checks the appid, the
    // user id and the verifycode against the ticket.
    const Ticket& ticket = accounts_.issueTicket(*account);
    pkt::SC_LoginReply reply;
    reply.appid = ticket.appid;
    reply.userid = ticket.userId;
    reply.username = account->username;
    reply.verifycode = ticket.verifycode;
    reply.port = gamePort();
    reply.gameserverip = kHost;
    send(session, loginId(EScriptPacketType::EPacket_CS_LoginReply), reply);
}

// Exchanges the ticket from the login side for a logged-in game session. A user with a role on the
// server is sent the whole entry at once; one without is told to create a role and gets the entry
// from handleCreateRole.
void DevServer::handleGameLogin(Session& session, const Frame& frame) {
    pkt::CS_LoginGame login;
    std::string error;
    if (!engine::net::decodePayload(frame.payload, login, error)) {
        logUndecodable(frame.typeId, error);
        return;
    }
    const auto resultId = packetId(EScriptPacketType::EPacket_SC_LoginGame);
    // A connection logs in once: a login sent again would have the whole entry sent again for a few bytes.
    if (session.userId) {
        connectionLog(
            session, "second game login",
            fmt::format("devserver: game connection {} is logged in already; another login on it is "
                        "refused",
                        session.connection));
        pkt::SC_LoginGame refused;
        refused.Result = static_cast<std::uint32_t>(Login_Error::EUserVerifyResult_OtherRoleIn);
        send(session, resultId, refused);
        return;
    }
    Account* account = accounts_.admits(login.appid, login.userid, login.verifycode, login.gsid)
                           ? accounts_.byId(login.userid)
                           : nullptr;
    if (account == nullptr) {
        connectionLog(session.side, session.connection, engine::log::Level::Info, "game login refused",
                      fmt::format("devserver: game login of user {} to server {} refused: the ticket is "
                                  "unknown, used elsewhere or lapsed",
                                  login.userid, login.gsid));
        pkt::SC_LoginGame refused;
        refused.Result = static_cast<std::uint32_t>(Login_Error::EUserVerifyResult_VerifyCodeError);
        send(session, resultId, refused);
        if (++session.failedLogins >= kFailedGameLogins) {
            engine::log::error("devserver: game connection {} presented {} unknown tickets; it is closed",
                               session.connection, session.failedLogins);
            // close erases the session this reference leads to, so a copy is passed and the
            // function returns right after. The refusal queued above still goes out, because close
            // releases the held answers.
            const Session copy = session;
            close(copy);
        }
        return;
    }
    // Must come before the ticket is redeemed: ending an older session releases the ticket it
    // held, which may be this same one after a reconnect.
    endOtherSessions(session, account->userId, login.gsid);
    if (!session.ticket.empty() && session.ticket != login.verifycode) {
        accounts_.release(session.ticket);
    }
    accounts_.redeem(login.verifycode, login.gsid);
    // From here on the connection counts as logged in, and a second login on it is refused above.
    session.userId = account->userId;
    session.gsid = login.gsid;
    session.ticket = login.verifycode;
    // Marks the account because the role's login time is changed below.
    reachedAccounts_.insert(account->userId);
    Character* role = account->roleOn(login.gsid);
    // The session stays logged in without a role, so onFrame lets through just the packets named
    // in beforeRole, role creation among them.
    if (role == nullptr) {
        send(session, packetId(EScriptPacketType::EPacket_CS_recvHaveRole), pkt::SC_EmptPacket{});
        return;
    }
    role->loginTime = nowSeconds();
    pkt::SC_LoginGame accepted;
    accepted.Result = static_cast<std::uint32_t>(Login_Error::EUserVerifyResult_OK);
    send(session, resultId, accepted);
    // The result comes first, then the role's data, and the entry to the main scene last.
    sendLoginBurst(session, *account, *role);
    sendEnterMain(session, *role);
}

void DevServer::handleCreateRole(Session& session, const Frame& frame) {
    pkt::CS_LoginCreateRole request;
    std::string error;
    if (!engine::net::decodePayload(frame.payload, request, error)) {
        logUndecodable(frame.typeId, error);
        return;
    }
    pkt::SC_LoginCreateRole reply;
    Account* account = session.userId ? accounts_.byId(*session.userId) : nullptr;
    // Counted in characters and not in bytes: twelve Chinese characters take 36 bytes and still
    // fit the limit of 12.
    const std::size_t length = engine::Utf8::length(request.PlayerName);
    if (account == nullptr) {
        // The first reason that applies is reported: not logged in, a role already on this server,
        // the length of the name, and then a name taken on this server. Names need to be unique
        // only within one server.
        reply.Result = static_cast<std::uint32_t>(ENewCharResult::ECreateRole_Ret_NoLogin);
    } else if (account->roleOn(session.gsid) != nullptr) {
        reply.Result = static_cast<std::uint32_t>(ENewCharResult::ECreateRole_Ret_HasChar);
    } else if (length == 0 || length > kMaxRoleName) {
        reply.Result = static_cast<std::uint32_t>(ENewCharResult::ECreateRole_Ret_NameLen);
    } else if (accounts_.nameTaken(session.gsid, request.PlayerName)) {
        reply.Result = static_cast<std::uint32_t>(ENewCharResult::ECreateRole_Ret_NameExists);
    } else {
        reachedAccounts_.insert(account->userId);
        // The sex is reduced to 0 or 1, so that any other number a client sends counts as 1.
        const Character& role = accounts_.createRole(*account, session.gsid, request.PlayerName,
                                                     request.Sex == 0 ? 0 : 1, nowSeconds());
        reply.Result = static_cast<std::uint32_t>(ENewCharResult::ECreateRole_Ret_Succ);
        reply.PlayerNameID = role.guid;
        reply.PlayerName = role.name;
        reply.PlayerCreateTime = static_cast<std::int32_t>(role.createTime);
        engine::log::info("devserver: {} created {} on server {}", engine::log::printable(account->username),
                          engine::log::printable(role.name), role.gsid);
    }
    send(session, packetId(EScriptPacketType::EPacket_SC_CreateRole), reply);
    // The success is answered before the entry follows, in the same order as for a login with an
    // existing role. The account cannot be null here, since that case has set another result.
    if (reply.Result == static_cast<std::uint32_t>(ENewCharResult::ECreateRole_Ret_Succ)) {
        const Character& role = *account->roleOn(session.gsid);
        sendLoginBurst(session, *account, role);
        sendEnterMain(session, role);
    }
}

// Offers a name from the fixture that is not taken on the session's server. The name is not
// reserved, so handleCreateRole checks it again.
void DevServer::handleRandomName(Session& session, const Frame& frame) {
    pkt::CS_RandNamePacket request;
    std::string error;
    if (!engine::net::decodePayload(frame.payload, request, error)) {
        logUndecodable(frame.typeId, error);
        return;
    }
    const char* key = request.sex == 0 ? "female" : "male";
    std::vector<std::string> free;
    if (names_.contains(key) && names_[key].is_array()) {
        for (const auto& name : names_[key]) {
            if (name.is_string() && !accounts_.nameTaken(session.gsid, name.get<std::string>())) {
                free.push_back(name.get<std::string>());
            }
        }
    }
    pkt::SC_RandNamePacket reply;
    if (free.empty()) {
        // With no free name left, the last four digits of the time make one up: at second
        // 1700000123 the number is 123.
        reply.name = fmt::format("无名{}", nowSeconds() % 10000);
    } else {
        // Seeded once and then kept from call to call, so the names do not repeat in the same
        // order at each start.
        static std::mt19937 random{std::random_device{}()};
        // Both ends of the range are included, hence the size less one; the list is not empty in
        // this branch, so that does not fall below zero.
        reply.name = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(random)];
    }
    send(session, packetId(EScriptPacketType::EPacket_SC_RandomName), reply);
}

// Records a finished guide step as one bit in the role's list of 32-bit words. A step sent twice
// sets the same bit again, and no bit is cleared here.
void DevServer::handleGuideStep(Session& session, const Frame& frame) {
    pkt::CS_ChangeGuideData step;
    std::string error;
    if (!engine::net::decodePayload(frame.payload, step, error)) {
        logUndecodable(frame.typeId, error);
        return;
    }
    Account* account = session.userId ? accounts_.byId(*session.userId) : nullptr;
    Character* role = account != nullptr ? account->roleOn(session.gsid) : nullptr;
    // Positions are counted from 1; far-off positions would grow the record without bound.
    constexpr std::uint32_t kMaxPosition = 32 * 1024;
    if (role == nullptr || step.pos == 0 || step.pos > kMaxPosition) {
        connectionLog(session, "guide position",
                      fmt::format("devserver: guide position {} ignored", step.pos));
        return;
    }
    // Position 1 is bit 0 of word 0, 32 is bit 31 of word 0 and 33 is bit 0 of word 1. The highest
    // position allowed, 32768, falls into word 1023, so the record has at most 1024 words.
    const std::size_t word = (step.pos - 1) / 32;
    if (role->guide.size() <= word) {
        // The new words are filled with zeros, so the steps skipped in between count as not done.
        role->guide.resize(word + 1, 0);
    }
    role->guide[word] |= 1u << ((step.pos - 1) % 32);
}

// Sends the decoded packet back unchanged, so the client finds its own values in the answer; a
// payload that does not decode is not echoed.
void DevServer::handlePing(Session& session, const Frame& frame) {
    pkt::C2S_Ping ping;
    std::string error;
    if (!engine::net::decodePayload(frame.payload, ping, error)) {
        logUndecodable(frame.typeId, error);
        return;
    }
    send(session, packetId(PktType::C2S_Ping), ping);
}

// Sends a role's whole state in one go: base data, money, counters and the inventories. Values the
// server keeps for the role come from its state and the rest from the template fixture; the
// template is copied before role values are put in, so that one role's values do not reach
// another.
void DevServer::sendLoginBurst(Session& session, const Account& account, const Character& role) {
    (void)account;
    const std::uint32_t now = nowSeconds();
    const RoleState& state = stateOf(role);
    pkt::S2C_InitData init;
    init.guid = role.guid;
    init.name = role.name;
    init.level = role.level;
    init.job = static_cast<std::uint8_t>(role.job);
    init.ostime = now;
    init.guide = template_.guide;
    init.avatarbox = state.avatarbox;
    init.specialavatar = state.specialavatar;
    // Three days before now (259200 seconds), reckoned anew at each login.
    init.starttime = now - 3 * 24 * 3600;
    send(session, packetId(PktType::S2C_InitData), init);
    pkt::SC_InitGuideData guide;
    guide.list = role.guide;
    send(session, packetId(PktType::SC_InitGuideData), guide);
    pkt::SC_PlayerMoney money;
    for (const auto& [type, balance] : state.money) {
        money.list.push_back({type, balance});
    }
    send(session, packetId(PktType::S2C_PlayerMoney), money);

    pkt::SC_PlayerAutoInc counters = template_.counters;
    // The two counters the server keeps for the role replace the template's counts; the others go
    // out as the fixture has them.
    for (auto& counter : counters.AutoIncList) {
        if (counter.oritype == CounterKind::stamina) {
            counter.curcount = state.stamina;
        } else if (counter.oritype == CounterKind::energy) {
            counter.curcount = state.energy;
        }
        // A counter that recovers but has no time set gets its next one from now: a recovertime of
        // 300 at second 1000 gives 1300. A time given in the fixture is kept.
        if (counter.recoverutc == 0 && counter.recovertime > 0) {
            counter.recoverutc = now + counter.recovertime;
        }
    }
    send(session, packetId(PktType::S2C_PlayerAutoInc), counters);
    send(session, packetId(PktType::SC_VipLevelAnsEnterGame), template_.vip);
    pkt::SC_PlayerComData comData = template_.comData;
    // Sent only once a rename was made; until then the slot is missing from the list and not zero.
    if (state.renames > 0) {
        comData.datalist.push_back({kRenamesSlot, "", state.renames});
    }
    send(session, packetId(PktType::SC_PlayerComData), comData);
    pkt::SC_InventoryList items;
    items.operate = "updateall";
    for (const auto& [defineid, count] : state.items) {
        items.items.push_back({defineid, count, 0});
    }
    send(session, packetId(PktType::S2C_InventoryList), items);

    pkt::SC_InventoryPartnerList heroes;
    heroes.operate = "updateall";
    heroes.items = heroesOf(role);
    send(session, packetId(PktType::S2C_InventoryPartnerList), heroes);
    pkt::SC_InventoryEquipmentList equipment;
    equipment.operate = "updateall";
    // Decomposed equipment is still in the list that equipmentOf gives, so it is filtered out here
    // by uuid; otherwise it would come back at the next login.
    const std::set<std::string>& decomposed = recycle::decomposed(*this, role);
    for (pkt::InventoryEquipment& piece : equipmentOf(role)) {
        if (!decomposed.contains(piece.uuid)) {
            equipment.items.push_back(std::move(piece));
        }
    }
    send(session, packetId(PktType::S2C_InventoryEquipmentList), equipment);
    // This list, the wings and the soul tools go out empty: the server keeps nothing for them, and
    // the client is still told the state of each.
    pkt::SC_InventoryFabaoList treasures;
    treasures.operate = "updateall";
    send(session, packetId(PktType::S2C_InventoryFabaoList), treasures);
    pkt::SC_InventoryWingList wings;
    wings.operate = "updateall";
    send(session, packetId(PktType::S2C_InventoryWingList), wings);
    pkt::SC_InventorySoulWpList soulWeapons;
    soulWeapons.operate = "updateall";
    for (const auto& [uuid, weapon] : soulwp::state(*this).roles[role.guid]) {
        soulWeapons.items.push_back(weapon);
    }
    send(session, packetId(PktType::SC_InventorySoulWpList), soulWeapons);
    pkt::SC_InventorySoulToolList soulTools;
    soulTools.operate = "updateall";
    send(session, packetId(PktType::SC_InventorySoulToolList), soulTools);

    sendLineupBurst(session, role);
    sendShopDataInit(session, role);
}

// Sends the features' pushes in the order they were registered and S2C_EnterMain after them, so
// their data is with the client before it enters the scene. Both callers send the login burst
// first.
void DevServer::sendEnterMain(Session& session, const Character& role) {
    for (const EnterMainPush& push : enterMainPushes_) {
        push(session, role);
    }
    pkt::S2C_EnterMain enter;
    enter.icon = template_.icon;
    enter.createtime = role.createTime;
    send(session, packetId(PktType::S2C_EnterMain), enter);
}

}  // namespace devserver
