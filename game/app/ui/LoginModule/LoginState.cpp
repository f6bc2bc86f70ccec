/*
 * Decodes the server list into entries, reads the stored account and holds the one login state
 * that the login windows share. A fetched body passes through parseServerList() and then
 * setServerList(), which rebuilds the id map used by the lookups. A choice passes through
 * selectArea(), which copies id and name into LoginMgr before it sends the change event. The user
 * name is kept in LoginMgr alone, so both sides read the same text. Lookups return pointers into
 * the current list, which hold only until the list is replaced.
 */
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

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// A member read as a whole number: absent (or null), a whole number within the member's range, or neither.
struct Member {
    // True for a key with a non-null value, even when that value is unusable; present without a
    // value is what marks an entry as wrong.
    bool present = false;
    std::optional<std::int64_t> value;
};

// Text digits are accepted, since list providers write ids both ways. A fraction (1.5), a number past the
// range (1e300, a port of 70000) or a negative one where none can be is no value: casting it would pick
// another server, or be undefined.
Member wholeNumber(const nlohmann::json& entry, const char* key, std::int64_t low, std::int64_t high) {
    // The callers pass objects only; any other JSON type is turned into an absent member before it
    // gets here.
    const auto found = entry.find(key);
    if (found == entry.end() || found->is_null()) {
        return {};
    }
    std::optional<std::int64_t> value;
    // Unsigned has to be tested first: is_number_integer() is also true for unsigned numbers, and
    // reading one above 2^63 - 1 as signed would wrap to a negative id.
    if (found->is_number_unsigned()) {
        const std::uint64_t whole = found->get<std::uint64_t>();
        if (whole <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            value = static_cast<std::int64_t>(whole);
        }
    } else if (found->is_number_integer()) {
        value = found->get<std::int64_t>();
    } else if (found->is_number_float()) {
        // A float with a whole value counts, so 80.0 reads as 80. The bounds are tested before the
        // cast because casting a double outside the int64 range is undefined.
        const double number = found->get<double>();
        // 2^63 is exactly representable; every double below it converts without loss of its whole part.
        if (std::isfinite(number) && std::trunc(number) == number && number >= -9223372036854775808.0 &&
            number < 9223372036854775808.0) {
            value = static_cast<std::int64_t>(number);
        }
    } else if (found->is_string()) {
        const std::string text = found->get<std::string>();
        std::int64_t whole = 0;
        // The digits must fill the whole text: "12" gives 12, while "12a" stops early, and "", "
        // 12" and "+12" fail, so these have no value.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
        if (error == std::errc() && end == text.data() + text.size()) {
            value = whole;
        }
    }
    // One range check serves every spelling. A port of "70000" stays present but loses its value,
    // so the entry is reported as wrong and not as lacking a port.
    if (value && (*value < low || *value > high)) {
        value.reset();
    }
    return {true, value};
}

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
// The status ends up in an int; with these bounds the later cast cannot change the number.
constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
// The game login sends the id as UINT32.
constexpr std::int64_t kServerIdMax = std::numeric_limits<std::uint32_t>::max();

}  // namespace

std::optional<ServerListParse> parseServerList(std::string_view body) {
    // Checked before parsing, because the parsed tree takes more memory than the text it is built
    // from.
    if (body.size() > kMaxServerListBytes) {
        engine::log::error("server list: the answer is {} bytes, more than the {} a list may take",
                           body.size(), kMaxServerListBytes);
        return std::nullopt;
    }
    // With exceptions switched off, a syntax error yields a discarded value instead of a throw.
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
        // Every rejected entry goes through here, so the count stays complete while the log stays
        // short: seven bad entries give five lines and one closing line saying 7 in all, 2 more.
        const auto leaveOut = [&](const std::string& why) {
            if (parsed.errors < kLoggedBadEntries) {
                engine::log::error("server list: entry {} {}; it is left out", i + 1, why);
            }
            ++parsed.errors;
        };
        // An array element that is no object reads as having no members at all, and so falls into
        // the "lacks" case below.
        const auto member = [&](const char* key, std::int64_t low, std::int64_t high) {
            return item.is_object() ? wholeNumber(item, key, low, high) : Member{};
        };
        const Member serverid = member("serverid", 0, kServerIdMax);
        const Member port = member("port", 1, 65535);
        // The object and key tests must come first: the const operator[] used here throws on a
        // non-object and has no defined result for a missing key.
        const bool hasName = item.is_object() && item.contains("name") && item["name"].is_string();
        const bool hasIp = item.is_object() && item.contains("ip") && item["ip"].is_string();
        if (!serverid.present || !port.present || !hasName || !hasIp) {
            leaveOut("lacks serverid, name, ip or port");
            continue;
        }
        struct Read {
            const char* key;
            Member member;
        };
        // The order matters: the optional members are read back below by position, 2 for status up
        // to 6 for regStatus.
        const Read numbers[] = {
            {"serverid", serverid},
            {"port", port},
            {"status", member("status", kIntMin, kIntMax)},
            {"visible", member("visible", 0, kInt64Max)},
            {"isTop", member("isTop", 0, kInt64Max)},
            {"firstopentime", member("firstopentime", 0, kLatestOpeningTime)},
            {"regStatus", member("regStatus", 0, kInt64Max)},
        };
        // A missing optional member is fine and gets its default; one that is there but unusable
        // rejects the whole entry. No status gives GameStatus_None, a status of "abc" leaves the
        // server out.
        const auto wrong = std::find_if(std::begin(numbers), std::end(numbers), [](const Read& read) {
            return read.member.present && !read.member.value;
        });
        if (wrong != std::end(numbers)) {
            leaveOut(fmt::format("has a {} that is no whole number in its range ({})", wrong->key,
                                 item[wrong->key].dump().substr(0, 40)));
            continue;
        }
        ServerEntry entry;
        // Both dereferences hold: the two members are present, and a present member without a
        // value has been turned away just above.
        entry.serverid = *serverid.value;
        entry.name = item["name"].get<std::string>();
        entry.ip = item["ip"].get<std::string>();
        entry.port = *port.value;
        entry.status = static_cast<int>(numbers[2].member.value.value_or(GameStatus_None));
        entry.visible = numbers[3].member.value.value_or(0);
        entry.isTop = numbers[4].member.value.value_or(0);
        entry.firstopentime = numbers[5].member.value.value_or(0);
        entry.regStatus = numbers[6].member.value.value_or(0);
        parsed.entries.push_back(std::move(entry));
    }
    if (parsed.errors > kLoggedBadEntries) {
        engine::log::error("server list: {} entries left out in all, {} more than named above", parsed.errors,
                           parsed.errors - kLoggedBadEntries);
    }
    // An array without one usable entry still returns a result, with an empty list, so the caller
    // can tell it from a body that is no list.
    return parsed;
}

StoredAccount readStoredAccount() {
    StoredAccount stored{GlobalFun::GetKey(Login_UserName), GlobalFun::GetKey(Login_Pwd)};
    // A fault in either value drops both, since a name without its digest, or the reverse, cannot
    // log in.
    for (const auto& [key, value] :
         {std::pair{Login_UserName, &stored.user}, std::pair{Login_Pwd, &stored.digest}}) {
        const char* fault = !engine::Utf8::isValid(*value)           ? "is not UTF-8"
                            : value->size() > kMaxStoredAccountBytes ? "is too long"
                                                                     : nullptr;
        if (fault == nullptr) {
            continue;
        }
        // Names the key and the length only; the value itself, which may be the password digest,
        // stays out of the log.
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

// The entry is taken by value, so the choice outlives the list it came from. LoginMgr is written
// before the event goes out, so a listener that reads it there finds the new server.
void LoginState::selectArea(std::optional<ServerEntry> entry) {
    curSelectArea_ = std::move(entry);
    LoginMgr::ServerArea& area = LoginMgr::get().curSelectArea;
    area = curSelectArea_
               ? LoginMgr::ServerArea{static_cast<int>(curSelectArea_->serverid), curSelectArea_->name}
               : LoginMgr::ServerArea{};
    EventManager::sendEvent(kSelectedAreaChanged);
}

// Separate from selectArea(): choosing a server does not move the login address, so a caller that
// connects next has to call this first.
void LoginState::useLoginAddress(const ServerEntry& entry) {
    LoginMgr::get().LoginSeverIp = entry.ip;
    LoginMgr::get().LoginSeverPort = static_cast<int>(entry.port);
}

// Replacing the list invalidates every pointer an earlier lookup returned. The list has to be
// changed through here, or the positions in the id map no longer fit it.
void LoginState::setServerList(std::vector<ServerEntry> entries) {
    serverListPacket.serverlist = std::move(entries);
    // Rebuilt at every fetch, so a list fetched later in the run (after a return to the login scene) is the
    // one the lookups answer from; a repeated id keeps the later entry.
    idMap_.clear();
    const auto& list = *serverListPacket.serverlist;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Positions are stored, not pointers: ids 7, 9, 7 give 7 -> 2 and 9 -> 1.
        idMap_[list[i].serverid] = i;
    }
}

void LoginState::setTickets(const GameTickets& tickets) {
    serverListPacket.tickets = tickets;
    LoginMgr::get().serverListPacket.userid = std::to_string(tickets.userid);
}

// Name and digest in memory are overwritten by what the store holds, even when that is empty. The
// chosen server is unset through selectArea(), so LoginMgr and the listeners follow.
void LoginState::onLoginWindowCreated() {
    selectArea(std::nullopt);
    serverListPacket = ServerListPacket{};
    idMap_.clear();
    LoginMgr::get().serverListPacket.userid.clear();
    StoredAccount stored = readStoredAccount();
    setUsername(std::move(stored.user));
    pwd = std::move(stored.digest);
}

// Null for an unknown id or before a list is there. The result points into the list and must not
// be kept across a fetch.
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
    // A stored id counts only when the whole text is a number. Nothing stored, a damaged text and
    // an id no longer in the list all give null, and the caller then picks another server.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return nullptr;
    }
    return userFindServerAreaExist(serverid);
}

void LoginState::writeAreaFile() const {
    // Without a choice nothing is written, so the id stored earlier stays.
    if (curSelectArea_) {
        GlobalFun::SaveKey(Login_UserAreaData, std::to_string(curSelectArea_->serverid));
    }
}

// Unset counts as white-listed: until the account query answers, opening time and maintenance hold
// nobody back. Unset and 1 give true, 0 gives false.
bool LoginState::isShowWhiteName(const ServerEntry*) const {
    return !isWhiteAccoutnt || *isWhiteAccoutnt == 1;
}

// Positions start at 1 so that 0 can mean none; when several servers share an address, the first
// one is returned.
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

// User name, password digest, server list and chosen server stay, so the next account can log in
// without a new fetch.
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

// The reset replaces this object only; what was written into LoginMgr, such as the user name, is
// not touched by it.
HG_REGISTER_POOL("LoginState", [] { LoginState::get().reset(); });

namespace login {

// No choice gives nothing, which keeps it apart from a server with id 0, an id that
// parseServerList() accepts.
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
