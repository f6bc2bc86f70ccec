#pragma once

#include "app/ui/LoginModule/LoginState.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// The message module of the login road: the login texts to the login server, the game-server login, role
// creation and random names, and the handler of every login-phase reply. Login texts, password digests and
// the login state are never written to the log.

// The account query (`login` 0) or the enter request (`login` 1, the default). In the own-account edition
// `user` is the user name and `token` the password digest; an empty user name sends nothing.
void CSSendLogin(const std::string& user, const std::string& token, std::optional<int> login = std::nullopt);
// Registration; an empty name asks the login server to make one up.
void CSSendReg(const std::string& name, const std::string& passwordDigest);
void CSSendEditPass(const std::string& name, const std::string& oldDigest, const std::string& newDigest);
// Both codes must be non-empty (the migration window checks them).
void CSConvertUser(const std::string& code, const std::string& key);
// Keeps a copy of the tickets (`gameServerPacekt`) and sends the game-server login.
void CSLoginGame(const GameTickets& tickets);
// Sex 1 male, 0 female.
void CSCreateRole(const std::string& name, int sex);
void CSCreateRandom(int sex);

namespace LoginMsg {

// The login texts as JSON, for the send functions and the tests.
nlohmann::json accountText(const std::string& user, const std::string& token, int login,
                           const std::string& sdkData = "");
nlohmann::json registrationText(const std::string& name, const std::string& passwordDigest);
nlohmann::json editPassText(const std::string& oldDigest, const std::string& newDigest);
nlohmann::json convertText(const std::string& code, const std::string& key);
// The device code of the login texts: 1 desktop and Android; iOS 3 for an App Store announcement address,
// else 2.
int deviceCode();
// The channel of the installed package: its text on phones, the number 0 elsewhere or when the call fails.
nlohmann::json channelId();
// The SDK's data string read as one table of named values (JSON object syntax); nothing for anything else.
std::optional<nlohmann::json> readSdkData(const std::string& text);

// `SearchPlayerLoginedList` of `LoginMgr`: the account query for the stored user, over a login-server
// connection (connecting first when none is open).
void SearchPlayerLoginedList();

// The reconnect box's game login: `CS_LoginGame` again with the saved tickets; nothing without them.
void resendGameLogin();

// Registers every login-phase handler (the module load).
void registerHandlers();

}  // namespace LoginMsg
