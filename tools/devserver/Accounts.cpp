/*
 * Keeps the dev server's accounts, roles and login tickets in memory, and reads the JSON they
 * start from. Accounts sit in one vector; the look-ups go through indexes of positions, built at
 * the first look-up and dropped when the list may have changed behind them. Loading seals plain
 * digests before an account is stored. A login runs through `issueTicket`, `admits`, `redeem` and,
 * once the connection closes, `release`. `AccountStore` takes no lock of its own; only the cache
 * of parsed files has one.
 */
#include "devserver/Accounts.h"

#include "app/public/PacketEnum.h"
#include "devserver/DevServerShared.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/net/Json.h"
#include "engine/platform/Crypto.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace devserver {
namespace {

// A value of another type counts as absent: "5" in quotes gives the fallback. A number is
// converted to T, so 2.7 read as an integer becomes 2.
template <class T>
T numberOr(const nlohmann::json& object, const char* key, T fallback) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number()) {
        return fallback;
    }
    return found->get<T>();
}

Character characterFrom(const nlohmann::json& entry) {
    Character role;
    role.gsid = numberOr<std::uint32_t>(entry, "gsid", 0);
    role.guid = textAt(entry, "guid");
    role.name = textAt(entry, "name");
    role.job = numberOr<std::uint32_t>(entry, "job", 1);
    role.level = numberOr<std::uint32_t>(entry, "level", 1);
    role.createTime = numberOr<std::uint32_t>(entry, "createtime", 0);
    role.loginTime = numberOr<std::uint32_t>(entry, "logintime", 0);
    if (const auto guide = entry.find("guide"); guide != entry.end() && guide->is_array()) {
        for (const auto& word : *guide) {
            // A word that is not an unsigned number is kept as 0 instead of being skipped, since
            // progress is addressed by word index: position 33 is bit 0 of word 1, and dropping
            // word 0 would shift it to position 1.
            role.guide.push_back(word.is_number_unsigned() ? word.get<std::uint32_t>() : 0);
        }
    }
    return role;
}

Account accountFrom(const nlohmann::json& entry) {
    Account account;
    account.userId = numberOr<std::uint32_t>(entry, "userid", 0);
    account.username = textAt(entry, "username");
    account.password = textAt(entry, "password");
    account.white = entry.value("white", false);
    if (const auto roles = entry.find("roles"); roles != entry.end() && roles->is_array()) {
        for (const auto& role : *roles) {
            if (role.is_object()) {
                account.roles.push_back(characterFrom(role));
            }
        }
    }
    return account;
}

// Reads one typed message from a section of the template; a missing section keeps the default.
template <engine::net::Schema S>
bool section(const nlohmann::json& root, const char* key, S& out, const std::string& path) {
    // Absence is success, so a template needs to hold only the sections that differ from the
    // defaults; a section that is there but does not decode fails the load.
    const auto found = root.find(key);
    if (found == root.end()) {
        return true;
    }
    std::string error;
    if (!engine::net::fromJson(*found, out, error)) {
        engine::log::error("devserver: {}: section {}: {}", path, key, error);
        return false;
    }
    return true;
}

}  // namespace

// The file is read from disk on each call; only the parse is saved. The whole text is compared,
// not a time stamp, so a rewrite within the same second is noticed too.
std::optional<nlohmann::json> readJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log::error("devserver: cannot read {}", path);
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = std::move(buffer).str();
    // Every server started and every login parses the same tables again; under the sanitizers the parse was
    // a third of a road test's time. An entry serves only the same text, so a file written since is parsed
    // again, and the caller gets its own copy to change.
    static std::mutex mutex;
    static std::unordered_map<std::string, std::pair<std::string, nlohmann::json>> parsed;
    static std::size_t heldBytes = 0;
    // 64 MiB of source text over all paths; the parsed values held beside the text are not
    // counted.
    constexpr std::size_t kMaxHeldBytes = std::size_t{64} << 20;
    {
        // The lock covers the look-up and the copy but not the parse below. Two threads may
        // therefore parse the same file at once, and the later one replaces the entry of the
        // earlier.
        const std::lock_guard<std::mutex> lock(mutex);
        if (const auto found = parsed.find(path); found != parsed.end() && found->second.first == text) {
            return found->second.second;
        }
    }
    // With the last argument false a syntax error gives a discarded value instead of an exception.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        engine::log::error("devserver: {} is not JSON", path);
        return std::nullopt;
    }
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = parsed.find(path);
    if (found != parsed.end()) {
        // The old text leaves the count before the new one is measured, so a changed file is not
        // charged twice. When the new text does not fit, the path is simply no longer cached;
        // entries of other paths are not pushed out for it.
        heldBytes -= found->second.first.size();
        parsed.erase(found);
    }
    if (heldBytes + text.size() <= kMaxHeldBytes) {
        // The size has to be added before the next line moves the text away.
        heldBytes += text.size();
        parsed.emplace(path, std::make_pair(std::move(text), json));
    }
    return json;
}

// The first role on that server wins. The pointer goes into `roles`, so it is good only until a
// role is added to the account.
Character* Account::roleOn(std::uint32_t gsid) {
    for (Character& role : roles) {
        if (role.gsid == gsid) {
            return &role;
        }
    }
    return nullptr;
}

// Casting const away is sound because the other overload only reads; the result is const again for
// the caller.
const Character* Account::roleOn(std::uint32_t gsid) const {
    return const_cast<Account*>(this)->roleOn(gsid);
}

bool AccountStore::loadFixture(const std::string& path) {
    const auto root = readJsonFile(path);
    // `contains` has to come before the subscript: on a const JSON object, `[]` with a missing key
    // is undefined.
    if (!root || !root->is_object() || !root->contains("accounts") || !(*root)["accounts"].is_array()) {
        engine::log::error("devserver: {} holds no account list", path);
        return false;
    }
    for (const auto& entry : (*root)["accounts"]) {
        if (!entry.is_object()) {
            continue;
        }
        Account account = accountFrom(entry);
        if (account.userId == 0 || account.username.empty()) {
            engine::log::error("devserver: {}: an account without userid or username is left out", path);
            continue;
        }
        // Made-up ids must stay above every loaded one: id 10500 raises the counter to 10501,
        // while id 7 leaves it at 10001.
        nextUserId_ = std::max(nextUserId_, account.userId + 1);
        seal(account);
        append(std::move(account));
    }
    return true;
}

// An empty path or a missing file is success with nothing added; a file that is there but is no
// JSON object is a failure.
bool AccountStore::loadState(const std::string& path) {
    if (path.empty() || !std::filesystem::exists(path)) {
        return true;
    }
    const auto root = readJsonFile(path);
    if (!root || !root->is_object()) {
        return false;
    }
    if (const auto list = root->find("accounts"); list != root->end() && list->is_array()) {
        for (const auto& entry : *list) {
            Account account = accountFrom(entry);
            // An account already known by name keeps its place and the file's entry is dropped,
            // the reverse of `restore`. `append` keeps the index current, so a name repeated
            // within the file is caught as well.
            if (account.userId == 0 || byName(account.username) != nullptr) {
                continue;
            }
            nextUserId_ = std::max(nextUserId_, account.userId + 1);
            seal(account);
            append(std::move(account));
        }
    }
    nextRole_ = std::max(nextRole_, numberOr<std::uint32_t>(*root, "nextRole", 1));
    return true;
}

// Const because the look-ups call it; the maps are mutable. Positions are stored rather than
// pointers, since growth of the vector moves the accounts. `try_emplace` keeps the first entry, so
// of two accounts with one name the earlier is found.
void AccountStore::index() const {
    byName_.clear();
    byId_.clear();
    roleNames_.clear();
    roleGuids_.clear();
    for (std::size_t i = 0; i < accounts_.size(); ++i) {
        byName_.try_emplace(accounts_[i].username, i);
        byId_.try_emplace(accounts_[i].userId, i);
        for (std::size_t r = 0; r < accounts_[i].roles.size(); ++r) {
            const Character& role = accounts_[i].roles[r];
            roleNames_.emplace(role.gsid, role.name);
            roleGuids_.try_emplace(role.guid, i, r);
        }
    }
    indexed_ = true;
}

// The pointer goes into `accounts_` and is void once an account is appended.
Account* AccountStore::byName(std::string_view name) {
    if (!indexed_) {
        index();
    }
    const auto found = byName_.find(std::string(name));
    return found != byName_.end() ? &accounts_[found->second] : nullptr;
}

Account* AccountStore::byId(std::uint32_t userId) {
    if (!indexed_) {
        index();
    }
    const auto found = byId_.find(userId);
    return found != byId_.end() ? &accounts_[found->second] : nullptr;
}

Account& AccountStore::create(std::string name, std::string_view digest) {
    Account account;
    account.userId = nextUserId_++;
    // The id is taken first because the made-up name contains it: the first account of an empty
    // store becomes "dev10001".
    account.username = name.empty() ? fmt::format("dev{}", account.userId) : std::move(name);
    setDigest(account, digest);
    return append(std::move(account));
}

// Adds to the indexes only if they are built; otherwise the next look-up covers the new account
// anyway. The returned reference holds until the next append.
Account& AccountStore::append(Account account) {
    accounts_.push_back(std::move(account));
    const Account& added = accounts_.back();
    if (indexed_) {
        byName_.try_emplace(added.username, accounts_.size() - 1);
        byId_.try_emplace(added.userId, accounts_.size() - 1);
        for (std::size_t r = 0; r < added.roles.size(); ++r) {
            roleNames_.emplace(added.roles[r].gsid, added.roles[r].name);
            roleGuids_.try_emplace(added.roles[r].guid, accounts_.size() - 1, r);
        }
    }
    return accounts_.back();
}

namespace {

constexpr std::string_view kSealed = "sha256:";

// Salt "ab" and digest "cd" give "sha256:ab:" followed by the hash of "abcd". The salt must hold
// no colon, because `admitsDigest` cuts at the first one; the hexadecimal of `issueCode` meets
// that.
std::string sealed(std::string_view salt, std::string_view digest) {
    return fmt::format("{}{}:{}", kSealed, salt,
                       engine::Crypto::sha256Hex(fmt::format("{}{}", salt, digest)));
}

}  // namespace

// Takes the salt out of the stored text, seals the offered digest with it and compares the whole
// strings. An account with an empty password lacks the prefix and so admits nobody.
bool AccountStore::admitsDigest(const Account& account, std::string_view digest) {
    const std::string_view held = account.password;
    if (digest.empty() || !held.starts_with(kSealed)) {
        return false;
    }
    const std::string_view rest = held.substr(kSealed.size());
    const std::size_t colon = rest.find(':');
    return colon != std::string_view::npos && sealed(rest.substr(0, colon), digest) == held;
}

void AccountStore::setDigest(Account& account, std::string_view digest) {
    // A fresh salt each time, so two accounts with the same digest hold different texts.
    account.password = digest.empty() ? std::string() : sealed(issueCode(), digest);
}

// Text that already has the prefix is left alone; sealing it again would hash the check itself,
// and the client's digest would no longer match.
void AccountStore::seal(Account& account) {
    if (!account.password.empty() && !std::string_view(account.password).starts_with(kSealed)) {
        const std::string digest = std::move(account.password);
        setDigest(account, digest);
    }
}

Character& AccountStore::createRole(Account& account, std::uint32_t gsid, std::string name, std::uint32_t job,
                                    std::uint32_t now) {
    Character role;
    role.gsid = gsid;
    // The number runs on over all game servers, so guids differ in their last part too: "role-1-7"
    // may be followed by "role-2-8".
    role.guid = fmt::format("role-{}-{}", gsid, nextRole_++);
    role.name = std::move(name);
    role.job = job;
    role.level = 1;
    role.createTime = now;
    role.loginTime = now;
    // Only an account inside the vector has a position to index. For one held elsewhere, the
    // indexes are dropped instead.
    const bool listed = &account >= accounts_.data() && &account < accounts_.data() + accounts_.size();
    if (indexed_ && listed) {
        roleNames_.emplace(role.gsid, role.name);
        // The role count is read before the role is pushed, so it is the new role's position.
        roleGuids_.try_emplace(role.guid, static_cast<std::size_t>(&account - accounts_.data()),
                               account.roles.size());
    } else {
        indexed_ = false;
    }
    account.roles.push_back(std::move(role));
    return account.roles.back();
}

bool AccountStore::nameTaken(std::uint32_t gsid, std::string_view name) const {
    if (!indexed_) {
        index();
    }
    return roleNames_.contains(std::make_pair(gsid, std::string(name)));
}

bool AccountStore::hasRole(std::string_view guid) const {
    if (!indexed_) {
        index();
    }
    return roleGuids_.contains(guid);
}

const Character* AccountStore::roleByGuid(std::string_view guid) const {
    if (!indexed_) {
        index();
    }
    const auto found = roleGuids_.find(guid);
    return found != roleGuids_.end() ? &accounts_[found->second.first].roles[found->second.second] : nullptr;
}

// Gives 32 characters, two for each byte; the padding keeps a byte of 10 as "0a". `setDigest` uses
// such a code as its salt.
std::string AccountStore::issueCode() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        // No code at all rather than one that could be guessed.
        throw std::runtime_error("devserver: the system's random source gave no bytes");
    }
    std::string code;
    for (const unsigned char byte : bytes) {
        code += fmt::format("{:02x}", byte);
    }
    return code;
}

namespace {

std::uint32_t clockSeconds() {
    return static_cast<std::uint32_t>(engine::Clock::nowSeconds());
}

// The last second still counts: a ticket issued at 1000 expires at 1300, is admitted at 1300 and
// has lapsed at 1301. An `expires` of 0 marks a ticket in use, which does not lapse.
bool lapsed(const Ticket& ticket, std::uint32_t now) {
    return ticket.expires != 0 && now > ticket.expires;
}

}  // namespace

const Ticket& AccountStore::issueTicket(const Account& account) {
    const std::uint32_t now = clockSeconds();
    std::erase_if(tickets_, [now](const Ticket& ticket) { return lapsed(ticket, now); });
    // The oldest unused ticket of the account goes first, so that repeated enter requests hold no more.
    std::size_t unused = 0;
    // Walks from the newest ticket back. The eighth unused one it meets is erased, which leaves
    // seven, and the new ticket makes eight again.
    for (auto it = tickets_.rbegin(); it != tickets_.rend(); ++it) {
        if (it->userId == account.userId && !it->gsid && ++unused >= kUnusedTicketsPerAccount) {
            // `std::next(it).base()` is the forward iterator to the element `it` refers to. The
            // erase invalidates the iterators, so the loop has to end here.
            tickets_.erase(std::next(it).base());
            break;
        }
    }
    tickets_.push_back(Ticket{1, account.userId, issueCode(), now + kTicketLife, std::nullopt});
    return tickets_.back();
}

// Changes no ticket beyond clearing out lapsed ones, so asking twice gives the same answer while
// time allows; `redeem` is what binds the ticket to a server.
bool AccountStore::admits(std::uint32_t appid, std::uint32_t userId, std::string_view verifycode,
                          std::uint32_t gsid) {
    const std::uint32_t now = clockSeconds();
    std::erase_if(tickets_, [now](const Ticket& ticket) { return lapsed(ticket, now); });
    return std::any_of(tickets_.begin(), tickets_.end(), [&](const Ticket& ticket) {
        return !verifycode.empty() && ticket.appid == appid && ticket.userId == userId &&
               ticket.verifycode == verifycode && (!ticket.gsid || *ticket.gsid == gsid);
    });
}

// Checks neither expiry nor account, so `admits` has to come first. An unknown code changes
// nothing.
void AccountStore::redeem(std::string_view verifycode, std::uint32_t gsid) {
    const auto found = std::find_if(tickets_.begin(), tickets_.end(),
                                    [&](const Ticket& ticket) { return ticket.verifycode == verifycode; });
    if (found == tickets_.end()) {
        return;
    }
    // Copied because `erase_if` moves tickets about while it runs, after which `found` may refer
    // to another one.
    const std::uint32_t userId = found->userId;
    found->gsid = gsid;
    found->expires = 0;
    // Unused tickets of the account and those used on other servers stay.
    std::erase_if(tickets_, [&](const Ticket& ticket) {
        return ticket.userId == userId && ticket.gsid == gsid && ticket.verifycode != verifycode;
    });
}

void AccountStore::release(std::string_view verifycode) {
    for (Ticket& ticket : tickets_) {
        // Only a ticket in use starts the countdown, so a second release does not extend it.
        if (ticket.verifycode == verifycode && ticket.gsid && ticket.expires == 0) {
            ticket.expires = clockSeconds() + kReconnectLife;
        }
    }
}

nlohmann::json AccountStore::storedCounters() const {
    return {{"nextUserId", nextUserId_}, {"nextRole", nextRole_}};
}

bool AccountStore::restore(const nlohmann::json& stored) {
    try {
        // The whole list is converted before anything is changed; a missing or malformed list
        // throws here and leaves the accounts as they were.
        auto list = stored.at("accounts").get<std::vector<Account>>();
        for (Account& account : list) {
            if (account.userId == 0 || account.username.empty()) {
                continue;
            }
            nextUserId_ = std::max(nextUserId_, account.userId + 1);
            seal(account);
            if (Account* known = byName(account.username)) {
                *known = std::move(account);
                // The position stays the same, but id and roles may differ from the replaced
                // account's, so the indexes must be built again.
                indexed_ = false;
            } else {
                append(std::move(account));
            }
        }
        // Counters only go up; an absent one falls back to the present value, which already lies
        // above the ids just read.
        nextUserId_ = std::max(nextUserId_, stored.value("nextUserId", nextUserId_));
        nextRole_ = std::max(nextRole_, stored.value("nextRole", nextRole_));
    } catch (const std::exception& error) {
        engine::log::error("devserver: the stored accounts cannot be read: {}", error.what());
        return false;
    }
    return true;
}

bool CharacterTemplate::load(const std::string& path) {
    const auto root = readJsonFile(path);
    if (!root || !root->is_object()) {
        return false;
    }
    // Stops at the first section that fails, so the ones after it keep their defaults; the two
    // lists below are then skipped as well.
    bool ok = section(*root, "money", money, path) && section(*root, "counters", counters, path) &&
              section(*root, "vip", vip, path) && section(*root, "comData", comData, path) &&
              section(*root, "items", items, path) && section(*root, "mainHero", mainHero, path) &&
              section(*root, "lineup", lineup, path);
    if (const auto list = root->find("partners"); ok && list != root->end() && list->is_array()) {
        for (const auto& entry : *list) {
            pkt::InventoryPartner partner;
            std::string error;
            if (!engine::net::fromJson(entry, partner, error)) {
                engine::log::error("devserver: {}: partners: {}", path, error);
                ok = false;
                break;
            }
            partners.push_back(std::move(partner));
        }
    }
    if (const auto list = root->find("equipment"); ok && list != root->end() && list->is_array()) {
        for (const auto& entry : *list) {
            pkt::InventoryEquipment piece;
            std::string error;
            if (!engine::net::fromJson(entry, piece, error)) {
                engine::log::error("devserver: {}: equipment: {}", path, error);
                ok = false;
                break;
            }
            equipment.push_back(std::move(piece));
        }
    }
    if (const auto byJob = root->find("mainHeroByJob"); byJob != root->end() && byJob->is_object()) {
        for (const auto& [job, defineid] : byJob->items()) {
            if (defineid.is_number_unsigned()) {
                // JSON keys are text, so "1" is turned into the number 1 to match
                // `Character::job`.
                mainHeroByJob[static_cast<std::uint32_t>(std::stoul(job))] = defineid.get<std::uint32_t>();
            }
        }
    }
    // The present value is the fallback, so a template without the key keeps the member's default.
    guide = numberOr<std::uint8_t>(*root, "guide", guide);
    avatarbox = numberOr<std::uint32_t>(*root, "avatarbox", avatarbox);
    icon = numberOr<std::uint32_t>(*root, "icon", icon);
    return ok;
}

}  // namespace devserver
