#pragma once

#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "devserver/StateJson.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace devserver {

// A character of an account on one game server.
struct Character {
    std::uint32_t gsid = 0;
    std::string guid;
    std::string name;
    // 1 male, 0 female.
    std::uint32_t job = 1;
    std::uint32_t level = 1;
    std::uint32_t createTime = 0;
    std::uint32_t loginTime = 0;
    // Guide progress: bit (p - 1) % 32 of word (p - 1) / 32 is set once position p is finished.
    std::vector<std::uint32_t> guide;

    bool operator==(const Character&) const = default;
};
HG_DEVSERVER_FIELDS(Character, gsid, guid, name, job, level, createTime, loginTime, guide);

// An own-account login. `password` holds what checks the MD5 digest the client sends: "sha256:<salt>:<the
// SHA-256 of salt and digest>", or "" for an account nobody may enter. The digest itself is neither logged
// nor kept.
struct Account {
    std::uint32_t userId = 0;
    std::string username;
    std::string password;
    bool white = false;
    std::vector<Character> roles;

    Character* roleOn(std::uint32_t gsid);
    const Character* roleOn(std::uint32_t gsid) const;

    bool operator==(const Account&) const = default;
};
HG_DEVSERVER_FIELDS(Account, userId, username, password, white, roles);

// A game-server ticket of the enter request. It opens one session: unused, it lapses `kTicketLife` seconds
// after it was issued; used, it is that session's, which a reconnect with it resumes until
// `kReconnectLife` seconds after its connection closed, and a newer login to the same role voids.
struct Ticket {
    std::uint32_t appid = 0;
    std::uint32_t userId = 0;
    std::string verifycode;
    // Unix seconds after which it admits nobody; 0 while a session holds it.
    std::uint32_t expires = 0;
    // The game server of its session, once used.
    std::optional<std::uint32_t> gsid;
};

// The accounts: the fixture's, plus those registered at run time (kept in the server's store when it has
// one).
class AccountStore {
  public:
    // The fixture file: {"accounts": [{userid, username, password, white, roles: [...]}]}.
    bool loadFixture(const std::string& path);
    // The accounts file of servers before the store; a missing file holds none.
    bool loadState(const std::string& path);
    // The stored accounts ({"accounts": [...]}, counters optional): a stored account replaces the fixture's
    // of that name.
    bool restore(const nlohmann::json& stored);
    // The numbers the next account and role take, as the store keeps them beside the accounts' rows.
    nlohmann::json storedCounters() const;

    // By index: a message costs the same whatever the number of accounts.
    Account* byName(std::string_view name);
    Account* byId(std::uint32_t userId);
    // Whoever may change the list through it makes the indexes be built again at the next look-up.
    std::vector<Account>& all() {
        indexed_ = false;
        return accounts_;
    }
    const std::vector<Account>& list() const { return accounts_; }
    // The accounts may have changed through pointers the look-ups gave (a role renamed).
    void forgetIndexes() { indexed_ = false; }
    // A new account; an empty name is made up ("dev" followed by the id).
    Account& create(std::string name, std::string_view digest);
    // Whether the digest is the account's (never for an account without one).
    static bool admitsDigest(const Account& account, std::string_view digest);
    void setDigest(Account& account, std::string_view digest);
    Character& createRole(Account& account, std::uint32_t gsid, std::string name, std::uint32_t job,
                          std::uint32_t now);
    bool nameTaken(std::uint32_t gsid, std::string_view name) const;
    // Whether a role of that guid exists on any account.
    bool hasRole(std::string_view guid) const;
    // The role of that guid on any account, by index; null when none.
    const Character* roleByGuid(std::string_view guid) const;

    // A fresh verification code: 128 bits of the system's cryptographic source, in hexadecimal, so that no
    // code seen tells anything of the next.
    static std::string issueCode();
    static constexpr std::uint32_t kTicketLife = 300;
    static constexpr std::uint32_t kReconnectLife = 600;
    // Unused tickets an account holds at most; an older one lapses for a newer.
    static constexpr std::size_t kUnusedTicketsPerAccount = 8;
    const Ticket& issueTicket(const Account& account);
    // Whether the ticket admits a game login to server `gsid` now: known, not lapsed, and unused or used on
    // that server.
    bool admits(std::uint32_t appid, std::uint32_t userId, std::string_view verifycode, std::uint32_t gsid);
    // Takes the admitted ticket for a session on `gsid`: it is that session's now, and every other used
    // ticket of the account on that server is void.
    void redeem(std::string_view verifycode, std::uint32_t gsid);
    // No session holds the ticket any more: a reconnect with it is admitted for `kReconnectLife` seconds.
    void release(std::string_view verifycode);
    std::size_t ticketCount() const { return tickets_.size(); }
    // The query's code for an account (the login texts send it back).
    std::map<std::uint32_t, std::string>& verifyCodes() { return verifyCodes_; }

    std::size_t size() const { return accounts_.size(); }

  private:
    // A digest read as it is (the fixture's, a store's of before) is kept only as its check.
    void seal(Account& account);
    void index() const;
    Account& append(Account account);

    std::vector<Account> accounts_;
    // Positions in accounts_ by name and by user id, and the role names taken on each game server; built
    // again when the list may have changed behind them.
    mutable bool indexed_ = false;
    mutable std::unordered_map<std::string, std::size_t> byName_;
    mutable std::unordered_map<std::uint32_t, std::size_t> byId_;
    mutable std::set<std::pair<std::uint32_t, std::string>> roleNames_;
    // Role guid -> the positions of its account and of the role in it.
    mutable std::map<std::string, std::pair<std::size_t, std::size_t>, std::less<>> roleGuids_;
    std::vector<Ticket> tickets_;
    std::map<std::uint32_t, std::string> verifyCodes_;
    std::uint32_t nextUserId_ = 10001;
    std::uint32_t nextRole_ = 1;
};

// What a character brings into the game: the login burst of the fixture "character.json", with the
// character's own identity filled in when it is sent.
struct CharacterTemplate {
    pkt::SC_PlayerMoney money;
    pkt::SC_PlayerAutoInc counters;
    pkt::SC_VipLevelAnsEnterGame vip;
    pkt::SC_PlayerComData comData;
    pkt::SC_InventoryList items;
    // The main hero; its `defineid` follows the character's sex (`mainHeroByJob`).
    pkt::InventoryPartner mainHero;
    std::map<std::uint32_t, std::uint32_t> mainHeroByJob;
    std::vector<pkt::InventoryPartner> partners;
    // Unworn equipment the character starts with ("equipment", optional).
    std::vector<pkt::InventoryEquipment> equipment;
    pkt::FormationPartnerPacket lineup;
    std::uint8_t guide = 1;
    std::uint32_t avatarbox = 0;
    std::uint32_t icon = 0;

    bool load(const std::string& path);
};

// The file as JSON; nothing (logged) when it is missing or malformed.
std::optional<nlohmann::json> readJsonFile(const std::string& path);

// Collapsed per connection while a message is handled (DevServer::connectionLog).
void logUndecodable(std::uint16_t typeId, const std::string& error);

}  // namespace devserver
