#pragma once

#include "app/global/GlobaVar.h"
#include "app/ui/LoginModule/LoginPack.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Local key of the login road; the server statuses and the other keys are in GlobaVar.h.
inline constexpr std::string_view Login_GameInit = "isGameInit";

// One entry of the server list (a JSON array over HTTP); members the client does not read are ignored.
struct ServerEntry {
    std::int64_t serverid = 0;
    std::string name;
    // The login server to use for this server.
    std::string ip;
    std::int64_t port = 0;
    int status = GameStatus_None;
    // 1: listed for every account; anything else only for white-listed ones.
    std::int64_t visible = 0;
    std::int64_t isTop = 0;
    std::int64_t firstopentime = 0;
    // 1: closed to ordinary accounts without a role on it.
    std::int64_t regStatus = 0;

    bool operator==(const ServerEntry&) const = default;
};

// A real list is some hundred servers of about 200 bytes each; these sit far above any of them and
// keep a hostile answer from costing the client its memory or its log.
inline constexpr std::size_t kMaxServerListBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMaxServerListEntries = 10'000;
// The last second of the year 9999: a server opening later is no date the opening tip can name.
inline constexpr std::int64_t kLatestOpeningTime = 253402300799;
// Bad entries named one by one before the rest are only counted.
inline constexpr int kLoggedBadEntries = 5;

// The server list body decoded; entries that lack `serverid`, `name`, `ip` or `port` are left out with a
// logged error (`errors` counts them; the first few are named). Nothing when the body is not a JSON array
// or is too large; entries past the limit are not read.
struct ServerListParse {
    std::vector<ServerEntry> entries;
    int errors = 0;
};
std::optional<ServerListParse> parseServerList(std::string_view body);

// The own-account name and password digest as the local store holds them, checked as they are read: a
// value that is not UTF-8, or longer than kMaxStoredAccountBytes, cannot go into a login text, so both are
// dropped from the store with a logged error and read as empty, as on a first start.
// Names the server hands out are a few dozen characters and a digest 32; far below what one login text
// may carry.
inline constexpr std::size_t kMaxStoredAccountBytes = 256;
struct StoredAccount {
    std::string user;
    std::string digest;
};
StoredAccount readStoredAccount();

// The tickets the enter request answer hands out for the game server.
struct GameTickets {
    std::uint32_t appid = 0;
    std::uint32_t userid = 0;
    std::string verifycode;
};

// The login state of the road (`LoginMgr`'s login-state fields): everything the login server hands out, the
// account's role list, the fetched server list, the chosen server and the game-server tickets. The connection
// layer's record (`LoginMgr` of app/network) keeps the connection fields; this record writes into it what
// the core reads (user name, chosen server's id and name, the user id of the tickets).
class LoginState {
  public:
    static LoginState& get();

    // ---- account ----
    // The own-account user name (also `LoginMgr.username`).
    const std::string& username() const;
    void setUsername(std::string name);
    // MD5 digest of the password (32 hexadecimal digits); never logged.
    std::string pwd;
    // The password typed in this run, for the own-account boxes to show again; memory only.
    std::string tmp;
    std::optional<std::uint32_t> userId;
    std::string verifycode;
    // Unset until the account query answers.
    std::optional<std::uint8_t> isWhiteAccoutnt;
    std::optional<std::vector<pkt::SC_LoginedList>> loginedList;
    std::optional<GameTickets> gameServerPacekt;
    std::optional<std::int64_t> PlayerCreateTime;
    // The client version the login window read from the file list (`config.ver`); the chooser shows it.
    std::string clientVersion;

    // ---- the game server's part of the road ----
    // Its messages are taken only where the road is: the game login's answers (result, queue, the no-role
    // notice) after a game login is sent, role creation's after the no-role notice, the entry into the main
    // scene after the login's acceptance or a created role (a main scene needs a role); a message out of its
    // place (a replayed login in the main scene, an entry before the login is answered) is dropped.
    enum class GameRoad : std::uint8_t { None, LoggingIn, LoggedIn, CreatingRole, RoleCreated };
    GameRoad gameRoad = GameRoad::None;
    // The create request made while the connection was down, sent once the server asks for a role again.
    std::optional<std::pair<std::string, int>> pendingRole;

    // ---- server list and choice ----
    struct ServerListPacket {
        std::optional<std::vector<ServerEntry>> serverlist;
        std::optional<GameTickets> tickets;
    } serverListPacket;
    const std::optional<ServerEntry>& curSelectArea() const { return curSelectArea_; }
    // Sets (or unsets) the chosen server, writes its id and name into `LoginMgr` and tells the login
    // window, whose server button then shows it.
    void selectArea(std::optional<ServerEntry> entry);
    // Points the login-server address of `LoginMgr` at the entry.
    static void useLoginAddress(const ServerEntry& entry);

    // A fresh fetch replaces the list and rebuilds the id map.
    void setServerList(std::vector<ServerEntry> entries);
    void setTickets(const GameTickets& tickets);
    // The login window's creation: no choice, no list, no tickets; user name and digest from the local keys.
    void onLoginWindowCreated();

    // ---- lookups the login window adds ----
    const ServerEntry* userFindServerAreaExist(std::int64_t serverid) const;
    const ServerEntry* readRecentAreaData() const;
    void writeAreaFile() const;
    // True while the white flag is unset or 1; the entry is not looked at.
    bool isShowWhiteName(const ServerEntry* entry = nullptr) const;
    // 1-based list position of the entry with that address, 0 when none.
    std::size_t userFindServerAreaExistIPAndPort(std::string_view ip, std::int64_t port) const;

    // ---- accounts ----
    // Clears everything bound to the previous account (ids, codes, white flag, role list, tickets, typed
    // password) and every pool kept for a reconnect; called when another account logs in, on an account
    // switch and on logout.
    void accountChanged();

    // Everything back to the start of a run (tests).
    void reset();

  private:
    LoginState() = default;

    std::optional<ServerEntry> curSelectArea_;
    std::map<std::int64_t, std::size_t> idMap_;
};

// The event the login window redraws its server button on; carries nothing.
inline constexpr const char* kSelectedAreaChanged = "LoginState.curSelectArea";
