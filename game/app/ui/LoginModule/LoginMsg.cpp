/*
 * Carries the login road's network traffic: account requests leave as JSON text in one packet
 * type, game server requests as typed packets, and the answers move LoginState along. A login of
 * kind 0 brings the account's role list and EVT::CONNECT; the enter reply brings the tickets and
 * the address with which the game server is joined through CSLoginGame. From there `gameRoad` says
 * which answers are accepted: LoggingIn, then LoggedIn for an account with a role, or CreatingRole
 * and RoleCreated for one without. registerHandlers connects the answers to their handlers, so it
 * has to run before the first request.
 */
#include "app/ui/LoginModule/LoginMsg.h"

#include "app/ResLoadMgr.h"
#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/network/LoginMgr.h"
#include "app/network/NetInit.h"
#include "app/public/LoginPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneEvents.h"
#include "app/scene/SceneServices.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/LoginModule/LoginEvents.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LoginModule/LoginModuleWindowIds.h"
#include "app/ui/LoginModule/LoginServerEvents.h"
#include "app/ui/LoginModule/LoginSettings.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/SystemSettings.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"
#include "launcher/Launcher.h"

#include "engine/base/Log.h"
#include "engine/platform/Crypto.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

namespace {

using pkt::CS_LoginPacket;

std::uint16_t id(EScriptPacketType type) {
    return packetId(type);
}

// Login, registration, password change and migration share this one packet id; the `event` field
// inside the text tells them apart. `awaitedId` is therefore the one thing here that differs by
// request: the packet id the sender waits for.
void sendText(const nlohmann::json& text, int awaitedId) {
    SendGamePacket(id(EScriptPacketType::EPacket_CS_Login), pkt::CS_LoginPacket{text.dump()}, awaitedId);
}

// Returns a reference, so the empty name for "no area chosen" is a static that outlives the call.
const std::string& chosenServerName() {
    static const std::string none;
    const auto& area = LoginState::get().curSelectArea();
    return area ? area->name : none;
}

// The own-account edition's ad-attribution reports to the native app shell; no answer is used.
void tellAdvertiser(const std::string& method,
                    const std::vector<std::pair<std::string, nlohmann::json>>& values) {
    // The order of `values` is part of the call. iOS receives a record with names, but Android
    // receives a bare list: Account "a", ServerName "s", Level 5 arrive as ["a","s",5]. Moving or
    // inserting a pair changes what the Android method finds at each position.
    const Config& config = Config::get();
    if (!config.USEOFFICIAL) {
        return;
    }
    if (isIos(config.platform)) {
        if (config.IOS_JAILBREAK) {
            return;
        }
        nlohmann::json record = nlohmann::json::object();
        for (const auto& [key, value] : values) {
            record[key] = value;
        }
        Launcher::callIos(Launcher::ocClassName, method, record);
    } else if (isAndroid(config.platform)) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& entry : values) {
            list.push_back(entry.second);
        }
        Launcher::callAndroid(Launcher::mainActivity, method, list);
    }
}

// The send step of CSSendLogin, once the module list is loaded.
void sendAccountText(const std::string& user, const std::string& token, int login) {
    // Kind 0 asks the login server alone, so its own reply ends the wait. Any other kind is an
    // entry, and the wait lasts until S2C_EnterMain, across the game server connection and login
    // in between.
    const int awaited =
        login == 0 ? id(EScriptPacketType::EPacket_SC_ReplyLoginServer) : packetId(PktType::S2C_EnterMain);
    if (!runsOnPhone()) {
        sendText(LoginMsg::accountText(user, token, login), awaited);
        return;
    }
    // The lambda holds copies of the account, kind and awaited id, so it does not depend on this
    // function's arguments still being alive when the SDK answers.
    SdkMgr::LoginSdk([user, token, login, awaited](const std::string& sdkUser, const std::string& sdkToken,
                                                   const std::string& data, const std::string&) {
        const bool own = Config::get().USEOFFICIAL;
        // In the own-account edition the SDK supplies nothing: the arguments are the account.
        const nlohmann::json text = own ? LoginMsg::accountText(user, token, login)
                                        : LoginMsg::accountText(sdkUser, sdkToken, login, data);
        sendText(text, awaited);
    });
}

using GameRoad = LoginState::GameRoad;

// The game server's part of the road is taken only where the road is (LoginState::gameRoad).
bool onTheRoad(std::string_view what, std::initializer_list<GameRoad> places) {
    // `places` lists the states in which the packet is expected. A late or repeated packet is
    // logged and dropped before it can move `gameRoad` or open a window: a second no-role notice
    // finds CreatingRole instead of LoggingIn and ends here.
    const GameRoad at = LoginState::get().gameRoad;
    if (std::find(places.begin(), places.end(), at) != places.end()) {
        return true;
    }
    engine::log::error("login road: {} came with no game login waiting for it; dropped", what);
    return false;
}

void onLoginResult(const pkt::SC_LoginResultPacket& msg) {
    if (msg.errcode != 0) {
        LoginWindows::closeWaitingLayer();
        engine::log::error("login server refused the login (code {})", msg.errcode);
        // The own-account edition has a login window to go back to, so it shows a fixed text and
        // opens that window again. The other editions show the server's own message.
        if (Config::get().USEOFFICIAL) {
            LoginWindows::showTip("用户名或密码错误");
            openWindow(eUI::UI_Login_Box);
        } else {
            LoginWindows::showMessage(msg.errmsg);
        }
        return;
    }
    // Success only records the id. Later account texts send it, and SCReplyLoginServer compares it
    // with the id in its answer to notice a change of account.
    LoginState::get().userId = msg.userid;
}

// Answer to a login of kind 0. The id comparison needs the previous `userId`, so it comes before
// the assignments; with no id held yet, the first answer counts as no change.
void SCReplyLoginServer(const pkt::SC_ReplyLoginServer& msg) {
    LoginState& state = LoginState::get();
    // An answer for another account than the one the state holds: nothing of the earlier one may stay.
    if (state.userId && *state.userId != msg.userId) {
        state.accountChanged();
    }
    state.isWhiteAccoutnt = msg.isWhiteAccoutnt;
    std::vector<pkt::SC_LoginedList> roles = msg.loginedList;
    // Latest login first; the stable sort keeps the server's order among equal times. Login times
    // 100, 300, 300 become 300, 300, 100, with the two 300s in the order they came. onEnterReply's
    // search for a role relies on this order.
    std::stable_sort(roles.begin(), roles.end(),
                     [](const auto& a, const auto& b) { return a.logintime > b.logintime; });
    state.loginedList = std::move(roles);
    state.userId = msg.userId;
    // Goes back to the login server as `verifycode` in every later account text.
    state.verifycode = msg.verifycode;
    engine::log::info("login road: the account has {} roles", state.loginedList->size());
    if (state.loginedList->empty()) {
        GlobalFun::SaveKey(Login_UserAreaData, "0");
    }
    // Sent last, so that listeners find the sorted roles, the id and the verify code already in
    // the state.
    EventManager::sendEvent(EVT::CONNECT);
}

// The login server let the account in: what is needed for the game server is stored first, then
// the connection is opened. ConnectGameServer is given no address here, so LoginMgr must hold ip
// and port before the call.
void onEnterReply(const pkt::SC_LoginReply& msg) {
    LoginState& state = LoginState::get();
    GlobalFun::SaveKey(Login_UserName, state.username());
    GlobalFun::SaveKey(Login_Pwd, state.pwd);
    state.setTickets(GameTickets{msg.appid, msg.userid, msg.verifycode});
    state.writeAreaFile();
    LoginMgr::get().gameserverip = msg.gameserverip;
    LoginMgr::get().gameserverport = msg.port;
    engine::log::info("login road: entering through game server {}:{}",
                      engine::log::printable(msg.gameserverip), msg.port);
    // The tickets are read from the state when the connection is up, not captured, so the login
    // uses whatever tickets the state holds at that moment; without any, no login is sent.
    ConnectGameServer([] {
        if (const auto& tickets = LoginState::get().serverListPacket.tickets) {
            CSLoginGame(*tickets);
        }
    });
    // Level for the report: 1 unless the account has a role on the chosen server. With server 7
    // chosen and roles on 3 (level 40) and 7 (level 12), 12 is reported. The list is sorted by
    // login time, so the first match is the latest played.
    std::int64_t level = 1;
    const auto& area = state.curSelectArea();
    if (area && state.loginedList) {
        for (const auto& role : *state.loginedList) {
            if (role.Gsid == area->serverid) {
                level = role.level;
                break;
            }
        }
    }
    tellAdvertiser("tellGuangGaoOnLogin",
                   {{"Account", state.username()}, {"ServerName", chosenServerName()}, {"Level", level}});
}

void onRegResult(const pkt::SC_RegResult& msg) {
    if (msg.errcode != 0) {
        LoginWindows::closeWaitingLayer();
        // A name already taken is an ordinary answer, told to the player; nothing failed.
        engine::log::info("login road: the login server refused the registration (code {}): {}", msg.errcode,
                          msg.errmsg);
        LoginWindows::showTip(msg.errmsg);
        return;
    }
    LoginWindows::showTip("注册成功");
    engine::log::info("login road: account {} registered", engine::log::printable(msg.username));
    LoginState& state = LoginState::get();
    // The earlier account's state is dropped before the new name, digest and id are written; in
    // the reverse order the comparison would find equal names and skip it.
    if (state.username() != msg.username) {
        state.accountChanged();
    }
    state.setUsername(msg.username);
    state.pwd = msg.userpwd;
    state.userId = msg.userid;
    GlobalFun::SaveKey(Login_UserName, state.username());
    GlobalFun::SaveKey(Login_Pwd, state.pwd);
    const std::string& defaultPassword = LoginSettings::get().defaultPassword;
    // The reply carries a digest, so the plain password can only be recognised by hashing the
    // configured default and comparing. An empty default is ruled out first and never matches.
    if (!defaultPassword.empty() && msg.userpwd == engine::Crypto::md5Hex(defaultPassword)) {
        state.tmp = defaultPassword;
    }
    // A new account is logged in at once with kind 0, which fetches its role list. The text takes
    // the user id from the state, so this must stay below the assignments above.
    CSSendLogin(state.username(), state.pwd, 0);
    LoginWindows::close(eUI::UI_Login_Reg);
    EventManager::sendEvent(EVT::NOTIFY_REGACCOUNT);
    tellAdvertiser("tellGuangGaoRegister",
                   {{"Account", state.username()}, {"ServerName", chosenServerName()}});
}

void onChangePwd(const pkt::SC_ChangePwd& msg) {
    if (msg.errcode != 0) {
        LoginWindows::closeWaitingLayer();
        engine::log::error("login server refused the password change (code {})", msg.errcode);
        LoginWindows::showTip(msg.errmsg);
        return;
    }
    LoginWindows::showTip("修改密码成功");
    EventManager::sendEvent(EVT::NOTIFY_CHANGEPWD);
}

// The result is not examined here: the whole reply, good or bad, goes to the event's listeners.
void onConvert(const pkt::SC_Convert& msg) {
    LoginWindows::closeWaitingLayer();
    EventManager::sendEvent(evt::RECV_NEWWORLDSUMMONING_WELCOME{msg});
}

void onLoginGame(const pkt::SC_LoginGame& msg) {
    if (!onTheRoad("the game login's answer", {GameRoad::LoggingIn})) {
        return;
    }
    // Moving to LoggedIn also closes the way for queue places and no-role notices, which are
    // accepted in LoggingIn alone.
    if (msg.Result == static_cast<std::uint32_t>(Login_Error::EUserVerifyResult_OK)) {
        // The account has its role here: the entry into the main scene follows.
        LoginState::get().gameRoad = GameRoad::LoggedIn;
        return;
    }
    // The road is left before anything is shown, so answers still under way for this login are
    // dropped.
    LoginState::get().gameRoad = GameRoad::None;
    LoginWindows::closeWaitingLayer();
    engine::log::error("game server refused the login (result {})", msg.Result);
    // This refusal leads back to the login scene without a message; any other shows its number in
    // a box.
    if (msg.Result == static_cast<std::uint32_t>(Login_Error::EUserVerifyResult_NoUserCache)) {
        CoreHooks::get().enterLoginScene();
        return;
    }
    LoginWindows::showMessage("登陆返回错误ID:" + std::to_string(msg.Result));
}

// `gameRoad` stays at LoggingIn, so further queue places and the final login answer are still
// accepted. The waiting layer gives way to the tip with the place in the queue.
void onLoginQueue(const pkt::SC_LoginQueue& msg) {
    if (!onTheRoad("the login queue's place", {GameRoad::LoggingIn})) {
        return;
    }
    LoginWindows::closeWaitingLayer();
    EventManager::sendEvent(evt::SHOW_WAITTING_TIPS{GlobalFun::getConsStr(110408, msg.pos)});
}

void RecvSC_CS_recvHaveRole(const pkt::SC_EmptPacket&) {
    if (!onTheRoad("the no-role notice", {GameRoad::LoggingIn})) {
        return;
    }
    LoginState& state = LoginState::get();
    // Set before the pending request goes out, because the creation's answer is accepted only in
    // CreatingRole.
    state.gameRoad = GameRoad::CreatingRole;
    // The request the player made while the connection was down goes now, on the new one.
    if (const auto pending = std::exchange(state.pendingRole, std::nullopt)) {
        engine::log::info("login road: logged in again; the role is asked for");
        CSCreateRole(pending->first, pending->second);
        return;
    }
    LoginWindows::closeWaitingLayer();
    engine::log::info("login road: no role on this server yet");
    SetSystemState(ScEnum::ChatBubble, 0);
    const TargetPlatform platform = Config::get().platform;
    // Desktop and iOS go straight to the creation window; the other platforms go through the
    // opening film.
    if (isDesktop(platform) || isIos(platform)) {
        openWindow(eUI::UI_Login_CreateRole);
    } else {
        openWindow(eUI::UI_OpeningVideo);
    }
}

void RecvSC_LoginCreateRole(const pkt::SC_LoginCreateRole& msg) {
    if (!onTheRoad("the role creation's answer", {GameRoad::CreatingRole})) {
        return;
    }
    // A refusal leaves `gameRoad` at CreatingRole, so the player can try another name on the same
    // connection and the next answer is accepted.
    if (msg.Result != static_cast<std::uint32_t>(ENewCharResult::ECreateRole_Ret_Succ)) {
        LoginWindows::closeWaitingLayer();
        engine::log::error("game server refused the role (result {})", msg.Result);
        // Stays empty for a result the switch does not know: the waiting layer is closed and the
        // code logged, but no box appears.
        std::optional<std::string> text;
        switch (static_cast<ENewCharResult>(msg.Result)) {
            case ENewCharResult::ECreateRole_Ret_HasChar:
                text = GlobalFun::getConsStr(110014);
                break;
            case ENewCharResult::ECreateRole_Ret_NameExists:
                text = GlobalFun::getConsStr(110015);
                break;
            case ENewCharResult::ECreateRole_Ret_NameError:
                text = GlobalFun::getConsStr(110016);
                break;
            case ENewCharResult::ECreateRole_Ret_DataError:
                text = "ENewCharResult.ECreateRole_Ret_DataError";
                break;
            case ENewCharResult::ECreateRole_Ret_NoLogin:
                text = "ENewCharResult.ECreateRole_Ret_NoLogin";
                break;
            case ENewCharResult::ECreateRole_Ret_SystemError:
                text = "ENewCharResult.ECreateRole_Ret_SystemError";
                break;
            case ENewCharResult::ECreateRole_Ret_NameLen:
                text = GlobalFun::getConsStr(110194);
                break;
            default:
                break;
        }
        if (text) {
            LoginWindows::showMessage(*text);
        }
        return;
    }
    engine::log::info("login road: role {} created", msg.PlayerName);
    // From here a second creation answer or a late random name is dropped, as both need
    // CreatingRole.
    LoginState::get().gameRoad = GameRoad::RoleCreated;
    BattleManager::setFirstBattle(true);
    LoginState::get().PlayerCreateTime = msg.PlayerCreateTime;
    tellAdvertiser("tellGuangGaoOnCreateRole", {{"Account", LoginState::get().username()},
                                                {"RoleName", msg.PlayerName},
                                                {"ServerName", chosenServerName()}});
}

void RecvSC_RandNamePacket(const pkt::SC_RandNamePacket& msg) {
    if (!onTheRoad("a random name", {GameRoad::CreatingRole})) {
        return;
    }
    EventManager::sendEvent(evt::LOGIN_RANDOM_NAME{msg.name});
}

}  // namespace

void CSSendLogin(const std::string& user, const std::string& token, std::optional<int> login) {
    // A call without a kind is an entry (1); callers that want just the role list pass 0.
    const int kind = login.value_or(1);
    if (Config::get().USEOFFICIAL && user.empty()) {
        return;
    }
    // Holds copies of the arguments, because the loader may run the step after this call has
    // returned.
    auto step = [user, token, kind] { sendAccountText(user, token, kind); };
    // A text needs the module list loaded; the loader keeps one pending request, so the last one wins.
    if (ResLoadMgr::isLoaded(step)) {
        step();
    }
}

// Expects the digest, not the plain password: nothing is hashed on the way to the packet.
void CSSendReg(const std::string& name, const std::string& passwordDigest) {
    sendText(LoginMsg::registrationText(name, passwordDigest),
             id(EScriptPacketType::ELoginPacket_SC_RegResult));
}

// The account name is accepted but not sent; the server gets the user id from LoginState instead.
void CSSendEditPass(const std::string&, const std::string& oldDigest, const std::string& newDigest) {
    sendText(LoginMsg::editPassText(oldDigest, newDigest), id(EScriptPacketType::ELoginPacket_ChangePwd));
}

void CSConvertUser(const std::string& code, const std::string& key) {
    if (code.empty() || key.empty()) {
        engine::log::error("account migration: both codes are needed");
        return;
    }
    sendText(LoginMsg::convertText(code, key), id(EScriptPacketType::ELoginPacket_Convert));
}

void CSLoginGame(const GameTickets& tickets) {
    LoginState& state = LoginState::get();
    // Kept for resendGameLogin, which logs in again with the same tickets after a reconnect. On
    // that path `tickets` refers to this very field and the assignment copies it onto itself.
    state.gameServerPacekt = tickets;
    pkt::CS_LoginGame msg;
    msg.appid = tickets.appid;
    msg.userid = tickets.userid;
    msg.verifycode = tickets.verifycode;
    const auto& area = state.curSelectArea();
    msg.gsid = area ? static_cast<std::uint32_t>(area->serverid) : 0;
    msg.mainversion = kLoginGameVersion;
    msg.partnerversion = kLoginGameVersion;
    // Set before sending, since the login's answer, the queue place and the no-role notice are
    // dropped in any other state. On a repeated login this also takes the road back from
    // CreatingRole.
    state.gameRoad = GameRoad::LoggingIn;
    SendGamePacket(id(EScriptPacketType::EPacket_CS_LoginGame), msg, packetId(PktType::S2C_EnterMain));
}

void CSCreateRole(const std::string& name, int sex) {
    // With the connection down the request takes a detour: kept in `pendingRole`, new connection,
    // resendGameLogin, CSLoginGame (back to LoggingIn), no-role notice, then this function again
    // with the connection open. Asking again meanwhile overwrites the kept name and sex.
    if (GetServerSatate() != NetStateOpen) {
        // The connection was given up under the window (an answer that never came whole): log in again
        // on a fresh one; the server's no-role notice sends the request.
        LoginState::get().pendingRole = std::pair(name, sex);
        engine::log::info("login road: the game connection is down; logging in again for the role");
        LoginMgr::get().isLoginServer = true;
        ConnectGameServer([] { LoginMsg::resendGameLogin(); });
        return;
    }
    // Any sex but 0 is sent as 1, so 2 becomes 1. The wait lasts until S2C_EnterMain, not just
    // until the creation's answer.
    SendGamePacket(
        id(EScriptPacketType::EPacket_CS_CreateRole),
        pkt::CS_LoginCreateRole{.PlayerName = name, .Sex = static_cast<std::uint32_t>(sex == 0 ? 0 : 1)},
        packetId(PktType::S2C_EnterMain));
}

void CSCreateRandom(int sex) {
    SendGamePacket(id(EScriptPacketType::EPacket_CS_RandomName),
                   pkt::CS_RandNamePacket{static_cast<std::uint32_t>(sex == 0 ? 0 : 1)},
                   id(EScriptPacketType::EPacket_SC_RandomName));
}

namespace LoginMsg {

// 1 on every platform but iOS, where the announcement address decides through isAppStore.
int deviceCode() {
    if (!isIos(Config::get().platform)) {
        return 1;
    }
    return GlobalFun::isAppStore(Config::get().GONGGAOURL);
}

// The JSON type varies: the number 0 when there is no phone or no channel, otherwise the SDK's
// channel as a string. On a phone, "0" becomes the number 0 while "12" stays the string "12".
nlohmann::json channelId() {
    const std::string channel = SdkMgr::getChannelId();
    if (!runsOnPhone() || channel.empty() || channel == "0") {
        return 0;
    }
    return channel;
}

std::optional<nlohmann::json> readSdkData(const std::string& text) {
    // Only data: a JSON object of named values and nested objects; anything else is refused, never run.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    // Parsing runs with exceptions off, so malformed text comes back as a discarded value instead
    // of throwing. The second test is needed as well: [1,2] is valid JSON but has no named values.
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::log::error("login: the SDK's data string is not a table of named values; it is not used");
        return std::nullopt;
    }
    return parsed;
}

nlohmann::json accountText(const std::string& user, const std::string& token, int login,
                           const std::string& sdkData) {
    const Config& config = Config::get();
    const LoginState& state = LoginState::get();
    nlohmann::json channel = channelId();
    // Fixed channel numbers replace the SDK's channel in these editions; when both flags are set,
    // USENORVAK_SDK wins and 20 is sent.
    if (!config.USEOFFICIAL) {
        if (config.USENORVAK_SDK) {
            channel = 20;
        } else if (config.ISPL_PACKAGE) {
            channel = 250;
        }
    }
    nlohmann::json data = nlohmann::json::object();
    // The own-account edition on a phone leaves these two out and names the account only by `sid`,
    // `username` and `password`. On a desktop it sends both sets.
    if (!(config.USEOFFICIAL && runsOnPhone())) {
        data["userIdentity"] = user;
        data["token"] = token;
    }
    data["sdk"] = channel;
    if (config.USEOFFICIAL) {
        data["sid"] = user;
        data["username"] = user;
        data["password"] = token;
    } else if (runsOnPhone() && (config.ISKVR_PACKAGE || config.ISPL_PACKAGE)) {
        // A readable table replaces the whole object, including the `userIdentity`, `token` and
        // `sdk` set above. A refused one leaves those in place.
        if (auto table = readSdkData(sdkData)) {
            data = std::move(*table);
        }
    }
    nlohmann::json text{{"imei", SdkMgr::getIMEI()},
                        {"idfa", SdkMgr::getIDFA()},
                        {"device", deviceCode()},
                        {"clientIp", ""},
                        {"event", config.USEOFFICIAL ? "login" : "createUser"},
                        {"login", login},
                        {"channel", channel},
                        {"dataJson", data}};
    // An empty string until an answer has given the account an id.
    text["userid"] = state.userId ? nlohmann::json(*state.userId) : nlohmann::json("");
    text["verifycode"] = state.verifycode;
    return text;
}

nlohmann::json registrationText(const std::string& name, const std::string& passwordDigest) {
    // nlohmann::json turns a braced list of pairs into an object only while every pair starts with
    // a string; one entry of another shape would make the whole list an array. The SDK editions'
    // logins also send `createUser`, but only this text adds `isReg`.
    return {{"imei", SdkMgr::getIMEI()},
            {"idfa", SdkMgr::getIDFA()},
            {"device", deviceCode()},
            {"clientIp", ""},
            {"event", "createUser"},
            {"login", 0},
            {"channel", channelId()},
            {"dataJson",
             {{"sid", name},
              {"token", passwordDigest},
              {"username", name},
              {"password", passwordDigest},
              {"sdk", 0},
              {"isReg", 1}}}};
}

// The account is named by its id alone, so `uid` is an empty string until a login or registration
// answer has stored one.
nlohmann::json editPassText(const std::string& oldDigest, const std::string& newDigest) {
    const auto& userId = LoginState::get().userId;
    return {{"imei", SdkMgr::getIMEI()},
            {"idfa", SdkMgr::getIDFA()},
            {"device", deviceCode()},
            {"event", "editPass"},
            {"channel", channelId()},
            {"dataJson",
             {{"uid", userId ? nlohmann::json(*userId) : nlohmann::json("")},
              {"oldPassword", oldDigest},
              {"newPassword", newDigest}}}};
}

// Shaped unlike the other texts: the fields lie at the top level without `dataJson`, and the
// channel is called `channelid`.
nlohmann::json convertText(const std::string& code, const std::string& key) {
    const auto& userId = LoginState::get().userId;
    return {{"event", "convertuser"},
            {"userid", userId ? nlohmann::json(*userId) : nlohmann::json("")},
            {"code", code},
            {"key", key},
            {"channelid", channelId()}};
}

void SearchPlayerLoginedList() {
    // The name and digest are read when the callback runs, so the query is for the account the
    // state holds at that time.
    GlobalFun::LoginSendMsg([] {
        const LoginState& state = LoginState::get();
        CSSendLogin(state.username(), state.pwd, 0);
    });
}

void resendGameLogin() {
    // Needs tickets kept by an earlier CSLoginGame; without them nothing is sent and the failure
    // is only logged.
    if (const auto& tickets = LoginState::get().gameServerPacekt) {
        CSLoginGame(*tickets);
        return;
    }
    engine::log::error("reconnect: no game-server tickets to log in with");
}

void registerHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket<pkt::SC_LoginResultPacket>(id(EScriptPacketType::EPacket_SC_LoginResult),
                                                  onLoginResult);
    RegistScriptPacket<pkt::SC_ReplyLoginServer>(id(EScriptPacketType::EPacket_SC_ReplyLoginServer),
                                                 SCReplyLoginServer);
    RegistScriptPacket<pkt::SC_LoginReply>(id(EScriptPacketType::EPacket_CS_LoginReply), onEnterReply);
    RegistScriptPacket<pkt::SC_RegResult>(id(EScriptPacketType::ELoginPacket_SC_RegResult), onRegResult);
    RegistScriptPacket<pkt::SC_ChangePwd>(id(EScriptPacketType::ELoginPacket_ChangePwd), onChangePwd);
    RegistScriptPacket<pkt::SC_Convert>(id(EScriptPacketType::ELoginPacket_Convert), onConvert);
    // The server list and the walk-through message have handlers that do nothing: their arrival
    // changes no state.
    RegistScriptPacket<pkt::SC_ServerList>(id(EScriptPacketType::EPacket_SC_ServerList),
                                           [](const pkt::SC_ServerList&) {});
    RegistScriptPacket<pkt::SC_WalkThroughMsgPacket>(id(EScriptPacketType::EPacket_SC_WalkThrough),
                                                     [](const pkt::SC_WalkThroughMsgPacket&) {});
    RegistScriptPacket<pkt::SC_LoginGame>(id(EScriptPacketType::EPacket_SC_LoginGame), onLoginGame);
    RegistScriptPacket<pkt::SC_LoginQueue>(id(EScriptPacketType::EPacket_SC_LoginQueue), onLoginQueue);
    RegistScriptPacket<pkt::SC_EmptPacket>(id(EScriptPacketType::EPacket_CS_recvHaveRole),
                                           RecvSC_CS_recvHaveRole);
    RegistScriptPacket<pkt::SC_LoginCreateRole>(id(EScriptPacketType::EPacket_SC_CreateRole),
                                                RecvSC_LoginCreateRole);
    RegistScriptPacket<pkt::SC_RandNamePacket>(id(EScriptPacketType::EPacket_SC_RandomName),
                                               RecvSC_RandNamePacket);
    // Every hero upgrade reply makes the same report as the login answer.
    BagServices::featureRefresh().reportUpgrade = [](std::int64_t level) {
        // Keeps the order Account, ServerName, Level of onEnterReply's report, as Android reads
        // the values by position. Account and server are looked up at each report, while the level
        // comes from the upgrade.
        tellAdvertiser("tellGuangGaoOnLogin", {{"Account", LoginState::get().username()},
                                               {"ServerName", chosenServerName()},
                                               {"Level", level}});
    };
}

}  // namespace LoginMsg
