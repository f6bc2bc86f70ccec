#include "app/ui/LoginModule/LoginState.h"

#include "app/ui/LoginModule/LoginModule.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/LoginMgr.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/Utf8.h"

#include <charconv>

namespace {

// A whole number member; text digits are accepted, since list providers write ids both ways.
std::optional<std::int64_t> wholeNumber(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    if (found == entry.end()) {
        return std::nullopt;
    }
    if (found->is_number_integer()) {
        return found->get<std::int64_t>();
    }
    if (found->is_number_float()) {
        return static_cast<std::int64_t>(found->get<double>());
    }
    if (found->is_string()) {
        const std::string text = found->get<std::string>();
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size()) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<ServerListParse> parseServerList(std::string_view body) {
    if (body.size() > kMaxServerListBytes) {
        engine::log::error("server list: the answer is {} bytes, more than the {} a list may take",
                           body.size(), kMaxServerListBytes);
        return std::nullopt;
    }
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        engine::log::error("server list: the answer is not a JSON array ({} bytes)", body.size());
        return std::nullopt;
    }
    ServerListParse parsed;
    std::size_t count = json.size();
    if (count > kMaxServerListEntries) {
        engine::log::error("server list: {} entries; only the first {} are read", count,
                           kMaxServerListEntries);
        count = kMaxServerListEntries;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto& item = json[i];
        const auto serverid = item.is_object() ? wholeNumber(item, "serverid") : std::nullopt;
        const auto port = item.is_object() ? wholeNumber(item, "port") : std::nullopt;
        const bool hasName = item.is_object() && item.contains("name") && item["name"].is_string();
        const bool hasIp = item.is_object() && item.contains("ip") && item["ip"].is_string();
        if (!serverid || !port || !hasName || !hasIp) {
            if (parsed.errors < kLoggedBadEntries) {
                engine::log::error("server list: entry {} lacks serverid, name, ip or port; it is left out",
                                   i + 1);
            }
            ++parsed.errors;
            continue;
        }
        ServerEntry entry;
        entry.serverid = *serverid;
        entry.name = item["name"].get<std::string>();
        entry.ip = item["ip"].get<std::string>();
        entry.port = *port;
        entry.status = static_cast<int>(wholeNumber(item, "status").value_or(GameStatus_None));
        entry.visible = wholeNumber(item, "visible").value_or(0);
        entry.isTop = wholeNumber(item, "isTop").value_or(0);
        entry.firstopentime = wholeNumber(item, "firstopentime").value_or(0);
        entry.regStatus = wholeNumber(item, "regStatus").value_or(0);
        parsed.entries.push_back(std::move(entry));
    }
    if (parsed.errors > kLoggedBadEntries) {
        engine::log::error("server list: {} entries left out in all, {} more than named above", parsed.errors,
                           parsed.errors - kLoggedBadEntries);
    }
    return parsed;
}

StoredAccount readStoredAccount() {
    StoredAccount stored{GlobalFun::GetKey(Login_UserName), GlobalFun::GetKey(Login_Pwd)};
    for (const auto& [key, value] :
         {std::pair{Login_UserName, &stored.user}, std::pair{Login_Pwd, &stored.digest}}) {
        const char* fault = !engine::Utf8::isValid(*value)           ? "is not UTF-8"
                            : value->size() > kMaxStoredAccountBytes ? "is too long"
                                                                     : nullptr;
        if (fault == nullptr) {
            continue;
        }
        engine::log::error("login store: the stored \"{}\" {} ({} bytes); the stored account is dropped", key,
                           fault, value->size());
        engine::UserDefault::get().deleteValueForKey(Login_UserName);
        engine::UserDefault::get().deleteValueForKey(Login_Pwd);
        return {};
    }
    return stored;
}

LoginState& LoginState::get() {
    static LoginState instance;
    return instance;
}

const std::string& LoginState::username() const {
    return LoginMgr::get().username;
}

void LoginState::setUsername(std::string name) {
    LoginMgr::get().username = std::move(name);
}

void LoginState::selectArea(std::optional<ServerEntry> entry) {
    curSelectArea_ = std::move(entry);
    LoginMgr::ServerArea& area = LoginMgr::get().curSelectArea;
    area = curSelectArea_
               ? LoginMgr::ServerArea{static_cast<int>(curSelectArea_->serverid), curSelectArea_->name}
               : LoginMgr::ServerArea{};
    EventManager::sendEvent(kSelectedAreaChanged);
}

void LoginState::useLoginAddress(const ServerEntry& entry) {
    LoginMgr::get().LoginSeverIp = entry.ip;
    LoginMgr::get().LoginSeverPort = static_cast<int>(entry.port);
}

void LoginState::setServerList(std::vector<ServerEntry> entries) {
    serverListPacket.serverlist = std::move(entries);
    // Rebuilt at every fetch, so a list fetched later in the run (after a return to the login scene) is the
    // one the lookups answer from; a repeated id keeps the later entry.
    idMap_.clear();
    const auto& list = *serverListPacket.serverlist;
    for (std::size_t i = 0; i < list.size(); ++i) {
        idMap_[list[i].serverid] = i;
    }
}

void LoginState::setTickets(const GameTickets& tickets) {
    serverListPacket.tickets = tickets;
    LoginMgr::get().serverListPacket.userid = std::to_string(tickets.userid);
}

void LoginState::onLoginWindowCreated() {
    selectArea(std::nullopt);
    serverListPacket = ServerListPacket{};
    idMap_.clear();
    LoginMgr::get().serverListPacket.userid.clear();
    StoredAccount stored = readStoredAccount();
    setUsername(std::move(stored.user));
    pwd = std::move(stored.digest);
}

const ServerEntry* LoginState::userFindServerAreaExist(std::int64_t serverid) const {
    const auto found = idMap_.find(serverid);
    if (found == idMap_.end() || !serverListPacket.serverlist) {
        return nullptr;
    }
    return &(*serverListPacket.serverlist)[found->second];
}

const ServerEntry* LoginState::readRecentAreaData() const {
    const std::string text = GlobalFun::GetKey(Login_UserAreaData);
    std::int64_t serverid = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), serverid);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return nullptr;
    }
    return userFindServerAreaExist(serverid);
}

void LoginState::writeAreaFile() const {
    if (curSelectArea_) {
        GlobalFun::SaveKey(Login_UserAreaData, std::to_string(curSelectArea_->serverid));
    }
}

bool LoginState::isShowWhiteName(const ServerEntry*) const {
    return !isWhiteAccoutnt || *isWhiteAccoutnt == 1;
}

std::size_t LoginState::userFindServerAreaExistIPAndPort(std::string_view ip, std::int64_t port) const {
    if (!serverListPacket.serverlist) {
        return 0;
    }
    const auto& list = *serverListPacket.serverlist;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].ip == ip && list[i].port == port) {
            return i + 1;
        }
    }
    return 0;
}

void LoginState::accountChanged() {
    userId.reset();
    verifycode.clear();
    isWhiteAccoutnt.reset();
    loginedList.reset();
    gameServerPacekt.reset();
    PlayerCreateTime.reset();
    tmp.clear();
    serverListPacket.tickets.reset();
    gameRoad = GameRoad::None;
    pendingRole.reset();
    LoginMgr::get().serverListPacket.userid.clear();
    MainSceneExit::accountChanged();
}

void LoginState::reset() {
    *this = LoginState();
}

HG_REGISTER_POOL("LoginState", [] { LoginState::get().reset(); });

namespace login {

std::optional<ServerChoice> chosenServer() {
    const std::optional<ServerEntry>& area = LoginState::get().curSelectArea();
    if (!area) {
        return std::nullopt;
    }
    return ServerChoice{area->serverid, area->name};
}

std::optional<std::int64_t> playerCreateTime() {
    return LoginState::get().PlayerCreateTime;
}

}  // namespace login
