#pragma once

#include <string>

// The login record (`LoginMgr`): the connection layer creates it with the connection flags; the login road
// fills the addresses, the account data and the chosen server.
class LoginMgr {
  public:
    struct ServerListPacket {
        std::string userid;
    };
    struct ServerArea {
        int serverid = 0;
        std::string name;
    };

    static LoginMgr& get();

    // True from reaching the login server until the game server is reached or the connection is lost; it
    // also picks the next address: false the login server, true the game server.
    bool isLoginServer = false;
    bool isGameServer = false;
    std::string LoginSeverIp;
    int LoginSeverPort = 0;
    std::string gameserverip;
    int gameserverport = 0;
    ServerListPacket serverListPacket;
    std::string username;
    // The server chosen on the login road; kept while the main scene runs.
    ServerArea curSelectArea;
    // Set by the reconnect road; the enter-main reply reads and clears it.
    bool reConnect = false;

    const std::string& getUserId() const { return serverListPacket.userid; }
    const std::string& getUserName() const { return username; }

    // Everything back to the start (no connection, no account).
    void reset() { *this = LoginMgr(); }

  private:
    LoginMgr() = default;
};
