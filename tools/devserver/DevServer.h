#pragma once

#include "devserver/Accounts.h"
#include "devserver/Dungeon.h"
#include "devserver/Lineup.h"
#include "devserver/StateJson.h"
#include "devserver/StateStore.h"
#include "engine/base/Log.h"
#include "engine/base/SourceRoot.h"

#include "app/public/CommonPacketRecharge.h"
#include "app/public/LineupPacket.h"

#include "engine/net/Codec.h"
#include "engine/net/ErasedCodec.h"
#include "engine/net/TcpServer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace httplib {
class Server;
}

// The local test server: an HTTP side (server list, announcement page, hot-update file list and files) and
// two TCP sides on loopback, the login server and the game server, speaking the client's wire format from
// fixture data. The server itself answers the own-account road (registration, account query, enter request,
// game login, role creation with a random name, the login burst, enter-main, pings, a reconnect with the same
// tickets) and the ranking lists; each feature's answers are in its own DevServer<Name>.cpp, which adds them
// to the route table (DevServerFeature.h). Unknown requests are logged and left unanswered.
//
// A test runs it in-process on port 0 and polls it from the frame loop (attachToDirector); it can replace the
// handler of any message type, push any message and read what the client sent. The HTTP side runs on its own
// thread; everything else runs on the thread that polls.
namespace devserver {

enum class Side { Login, Game };

// One client connection and what the server learnt on it.
struct Session {
    Side side = Side::Login;
    engine::net::TcpServer::ConnectionId connection = 0;
    // Game side: the account and server after an accepted game login.
    std::optional<std::uint32_t> userId;
    std::uint32_t gsid = 0;
    // The ticket the game login used; a reconnect presents it again.
    std::string ticket;
    // Refused game logins and accounts registered on this connection, each bounded.
    std::uint32_t failedLogins = 0;
    std::uint32_t registrations = 0;
};

// A frame the client sent.
struct Received {
    Side side = Side::Login;
    engine::net::TcpServer::ConnectionId connection = 0;
    engine::net::Frame frame;
};

struct Options {
    // 0 picks a free port.
    std::uint16_t httpPort = 0;
    std::uint16_t loginPort = 0;
    std::uint16_t gamePort = 0;
    // servers.json, accounts.json, character.json, names.json.
    std::string fixtures = std::string(HG_SOURCE_ROOT) + "/tools/devserver/fixtures";
    // The package root: "res/flist" and the files it lists, "res/announcement/index.html".
    std::string packageRoot = HG_SOURCE_ROOT;
    // The store (SQLite) that keeps accounts and every role's state across restarts; "" keeps them in memory
    // only. A store file that is missing takes over the accounts file "devserver-accounts.json" beside it.
    std::string statePath;
    // The client's config tables the dungeon rules read; "" is "<packageRoot>/data".
    std::string dataFolder;
    // Keeps every frame the clients sent, for a test to read (`received`); a running server keeps none.
    bool keepReceived = false;
    // What the login and game sides hold (connections, answers waiting, deadlines); the default is below the
    // open-file limit, with deadlines longer than the client's heartbeat.
    engine::net::TcpServer::Limits limits = engine::net::TcpServer::defaultLimits();
    // The longest an HTTP request may take to arrive whole, and the HTTP workers.
    std::chrono::milliseconds httpDeadline{10000};
    int httpWorkers = 32;
    // The process's log, which every client's messages reach: lines a second across all connections (0
    // leaves the log unbounded), and a file of at most logFileBytes, kept with one older file beside it,
    // instead of standard error ("": standard error).
    std::size_t logLinesPerSecond = 0;
    std::string logFile;
    std::size_t logFileBytes = std::size_t{32} << 20;
};

// What a role owns and has done, as far as the server keeps it: made from the character template when the
// role first logs in or fights, kept in the server's store.
struct RoleState {
    // Money type -> balance.
    std::map<std::uint32_t, double> money;
    // Stackable item -> count.
    std::map<std::uint32_t, std::uint32_t> items;
    // The stamina and energy counters (`oritype` 5 and 8).
    std::uint32_t stamina = 0;
    std::uint32_t energy = 0;
    // Experience towards the next player level (the main hero's `curexp`).
    std::uint32_t exp = 0;
    // Renames made so far (common-data slot 3), the avatar frame and the picture shown instead of the face
    // (0 for the face).
    std::uint32_t renames = 0;
    std::uint32_t avatarbox = 0;
    std::uint32_t specialavatar = 0;
    DungeonProgress dungeon;
    std::optional<pkt::SC_BattleReply> lastBattle;
    // Lineup, battle order, god blessings and claimed atlas rewards.
    LineupState lineup;
    // The heroes as hero growth left them, by uuid: made from the login burst's list at the first growth
    // request.
    std::map<std::string, pkt::InventoryPartner> heroes;
    // Items made by fragment compose so far (their uuids count on from it).
    std::uint32_t composed = 0;
    // The equipment as development left it, by uuid (made from the template at the first request).
    std::map<std::string, pkt::InventoryEquipment> equipment;
};
// The last battle is only its replay, which falls back to the fixture's.
HG_DEVSERVER_FIELDS(RoleState, money, items, stamina, energy, exp, renames, avatarbox, specialavatar, dungeon,
                    lineup, heroes, composed, equipment);

// A prepaid card order (way 3) needs a known card code and all three card fields; other orders pass.
bool cardOrderAccepted(const nlohmann::json& request);

class Feature;

class DevServer {
  public:
    using Handler = std::function<void(Session& session, const engine::net::Frame& frame)>;

    explicit DevServer(Options options = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Loads the fixtures and listens on the three ports; false (logged) when anything fails.
    bool start();
    void stop();
    bool isRunning() const { return running_; }

    // Runs the ready TCP I/O and the handlers.
    void poll();
    void pollFor(std::chrono::milliseconds wait);
    // Polls from every director frame, beside the client's transport.
    void attachToDirector();
    void detachFromDirector();

    std::uint16_t httpPort() const;
    std::uint16_t loginPort() const;
    std::uint16_t gamePort() const;
    // "http://127.0.0.1:<port>/serverlist"
    std::string serverListUrl() const;
    std::string httpBase() const;

    // ---- HTTP content ----
    // The served list: the fixture's entries with this server's login address filled in.
    nlohmann::json serverList() const;
    // Replaces the entries (ip and port left out are filled in with this server's login address).
    void setServerList(nlohmann::json entries);
    // Serves this body and status instead of the list (bad-input tests).
    void setServerListBody(std::string body, int status = 200);
    int serverListRequests() const;

    // ---- accounts ----
    // Every account may change through it, so each is compared with its row at the next write.
    AccountStore& accounts() {
        everyAccountReached_ = true;
        return accounts_;
    }
    // Whether a role of that guid exists (a look-up that changes no account and costs the same for any
    // number).
    bool roleExists(std::string_view guid) const { return accounts_.hasRole(guid); }
    const CharacterTemplate& characterTemplate() const { return template_; }
    // What new logins are told of their character (a test may switch the guide off).
    CharacterTemplate& characterTemplate() { return template_; }

    // ---- test hooks ----
    // Replaces the built-in handling of a message type on either side.
    void on(std::uint16_t typeId, Handler handler);
    template <engine::net::Schema S>
    void on(std::uint16_t typeId, std::function<void(Session&, const S&)> handler);
    void removeHandler(std::uint16_t typeId);

    template <engine::net::Schema S>
    bool send(const Session& session, std::uint16_t typeId, const S& msg) {
        return sendFrame(session, engine::net::encodeFrame(typeId, msg));
    }
    // To the newest game-side (else login-side) connection; false when there is none.
    template <engine::net::Schema S>
    bool push(std::uint16_t typeId, const S& msg) {
        Session* session = latestSession();
        return session != nullptr && send(*session, typeId, msg);
    }
    // A message of the schema that travels under `typeId`, with every field zero (awaited replies).
    bool pushZero(Session& session, std::uint16_t typeId);
    // Bytes as they are, framed or not (bad-input tests: half a frame, then silence).
    bool sendRaw(const Session& session, const std::vector<std::uint8_t>& bytes);
    void close(const Session& session);
    // Closes every connection of a side (a lost connection in a test).
    void closeSide(Side side);

    // Whether a session without a role may send the type: only the login road's requests.
    static bool beforeRole(std::uint16_t typeId);
    // Handles the frame as if it had come on the session's connection (the fuzz target's way in, without the
    // sockets' time).
    void deliver(const Session& session, const engine::net::Frame& frame) {
        onFrame(session.side, session.connection, frame);
    }
    // Every frame the client sent, oldest first; only with `Options::keepReceived` (else a logic_error).
    const std::vector<Received>& received() const;
    void clearReceived() { received_.clear(); }
    int countReceived(std::uint16_t typeId) const;
    template <engine::net::Schema S>
    std::optional<S> lastReceived(std::uint16_t typeId) const;
    // A line of a connection's message, collapsed as the client's log collapses a frame's: the first few of a
    // kind each second are written, the rest counted in one line.
    void connectionLog(Side side, engine::net::TcpServer::ConnectionId connection, engine::log::Level level,
                       std::string_view kind, std::string line);
    void connectionLog(const Session& session, std::string_view kind, std::string line) {
        connectionLog(session.side, session.connection, engine::log::Level::Error, kind, std::move(line));
    }
    std::vector<Session*> sessions(Side side);
    Session* latestSession(std::optional<Side> side = std::nullopt);

    // ---- dungeons ----
    const DungeonTables& dungeonTables() const { return dungeon_; }
    // The role logged in on the session, and its state (made on first use); null without a role.
    Character* roleOf(const Session& session);
    const std::string& fixturesFolder() const { return options_.fixtures; }
    // The client's config tables: the option's folder, or the package's data/.
    std::string dataFolder() const {
        return options_.dataFolder.empty() ? options_.packageRoot + "/data" : options_.dataFolder;
    }
    RoleState* roleState(const Session& session);
    // The battle every checkpoint fight is answered with, in the server's numbering; the role's own main
    // hero takes the place of the fixture's.
    const pkt::SC_BattleReply& battleFixture() const { return battle_; }
    void setBattleFixture(pkt::SC_BattleReply battle) { battle_ = std::move(battle); }
    // The server's day change: today's attempts and purchases of every role back to 0, and
    // `S2C_DupDataNeedUpdate` to every game connection.
    void pushDayChange();

    // ---- lineup and atlas ----
    const LineupTables& lineupTables() const { return lineupTables_; }
    // `SC_LevelUp` to the newest game connection; a level above the role's also raises the role and sends the
    // main hero's upgrade after it. False without a role there.
    bool pushLevelUp(std::uint32_t level);
    // Experience the role gained: the levels it reaches by `partnershengji` are taken one by one, each with
    // the stamina and energy of its `levelup` row, and pushed as the client's level-up road awaits them
    // (the counters, `SC_LevelUp` per level, then the main hero's record with its level and experience).
    void gainExperience(Session& session, Character& role, std::uint32_t exp);
    // The atlas reward of a camp and quality needs this many heroes instead of the table's threshold.
    void setAtlasNeed(std::uint32_t camp, std::uint32_t color, std::uint32_t need);

    // The heroes and equipment a role owns, as the login burst lists them.
    std::vector<pkt::InventoryPartner> heroesOf(const Character& role) const;
    std::vector<pkt::InventoryEquipment> equipmentOf(const Character& role) const;

    // ---- item stores ----
    // Adds the stacks to the newest game connection's role and pushes them (operate "updateone"); false
    // without a role there.
    bool pushItems(const std::map<std::uint32_t, std::uint32_t>& added);

    // ---- recharge ----
    // The goods of the recharge window, which the store sets up and the recharge pages read.
    const std::vector<pkt::ChargeGoods>& chargeGoods() const { return chargeGoods_; }

    // ---- login texts ----
    // A login-side text of this "event" (beside the account's own) is answered by `answer`; owned like a
    // route by the feature being added.
    using LoginEvent = std::function<void(Session& session, const nlohmann::json& text)>;
    void answerLoginEvent(const std::string& event, LoginEvent answer);

    // ---- ranking lists ----
    // `CS_GetSortData` of this list index is answered by `answer`; a list nobody answers gets an empty
    // `SC_GetSortData` of its index, which ends the client's wait. Owned like a route by the feature being
    // added.
    using SortAnswer = std::function<void(Session&, const pkt::CS_GetSortData&)>;
    void answerSortData(std::int32_t index, SortAnswer answer);

    // ---- feature state and main-scene pushes ----
    // A feature's server state: each feature file defines its own struct and reaches its one instance here
    // (made on first use, from the store's row when there is one). The struct is declared beside its
    // definition with HG_DEVSERVER_STATE (StateJson.h), which makes it stored, or HG_DEVSERVER_CACHE.
    template <class S>
    S& featureState() {
        static_assert(StoredState<S> || CachedState<S>,
                      "devserver: a feature state must be stored: declare it beside its struct with "
                      "HG_DEVSERVER_STATE(Type, \"key\", stored members...) and its member types with "
                      "HG_DEVSERVER_FIELDS(Type, members...) (StateJson.h); a mere cache of tables with "
                      "HG_DEVSERVER_CACHE(Type)");
        if constexpr (CachedState<S>) {
            std::shared_ptr<void>& slot = caches_[std::type_index(typeid(S))];
            if (!slot) {
                slot = std::make_shared<S>();
            }
            return *static_cast<S*>(slot.get());
        } else {
            return storedState<S>(std::string(stateKey<S>()));
        }
    }
    // A feature's state of one role, likewise (made on first use).
    template <class S>
    S& roleFeatureState(const Character& role) {
        static_assert(StoredState<S>,
                      "devserver: a role's feature state must be stored: declare it beside its struct with "
                      "HG_DEVSERVER_STATE(Type, \"key\", stored members...) (StateJson.h)");
        return storedState<RoleRows<S>>("role." + std::string(stateKey<S>())).roles[role.guid];
    }
    // Writes what changed since the last write to the store in one transaction (the server does so after
    // every message it handled, before its answers leave; a test that changes state itself may call it).
    // Only what was reached for change is looked at: the accounts, roles and feature states reached and,
    // of a state's RoleEntries, the entries reached. False when the store cannot be written: then what was
    // reached is made again from its rows, so that nothing unstored stays in memory either.
    bool saveState();
    // The store's path when one is open, else "".
    std::string storePath() const { return store_.isOpen() ? store_.path() : std::string(); }
    // Pushes sent at every entry to the main scene, in the order they were added: after the login burst,
    // before S2C_EnterMain.
    using EnterMainPush = std::function<void(Session&, const Character&)>;
    void pushAtEnterMain(EnterMainPush push) { enterMainPushes_.push_back(std::move(push)); }

    // ---- the built-in road, for handlers that replace a step and go on with the rest ----
    void sendLoginBurst(Session& session, const Account& account, const Character& role);
    void sendEnterMain(Session& session, const Character& role);

    // ---- what several features' handlers share ----
    RoleState& stateOf(const Character& role);
    // The role's state when it has one (null before its first login or fight).
    const RoleState* knownStateOf(const std::string& guid) const;
    // What a request spends and gains, kept in the role's state and pushed to the client as the player's
    // updates: the stamina spent, then money, items, stamina, energy and experience (with its level-ups).
    // Every answer that announces a gain goes through it, so that the answer shows what the state holds.
    void grant(Session& session, RoleState& state, std::uint32_t staminaSpent,
               const std::vector<DungeonReward>& rewards, double coins);
    // The grants made so far (the checks that holdings rise only by a grant count them).
    std::uint64_t grantsMade() const { return grantsMade_; }
    // A refusal the client shows as a tip; it also ends the client's wait for the reply.
    void refuse(Session& session, const std::string& text);
    DungeonRules rulesFor(const Character& role, RoleState& state) const;
    // The chapters the role's level opened since `levelBefore` (those that also wait for a level) are pushed,
    // as a cleared chapter's are: the client learns of an open chapter only so.
    void pushChaptersOpenedByLevel(Session& session, const Character& role, std::uint32_t levelBefore);
    pkt::SC_BattleReply battleFor(const Character& role) const;
    // The role's heroes as growth keeps them.
    std::map<std::string, pkt::InventoryPartner>& growthHeroesOf(const Character& role);
    // The role's equipment as every development request (strengthen to forging) left it, by uuid; made from
    // the login burst's list at the first use, so that each page's answer carries the others' changes.
    std::map<std::string, pkt::InventoryEquipment>& developedEquipmentOf(const Character& role);
    // The role's hero of that uuid as the growth requests left it; null for a hero the role does not own.
    pkt::InventoryPartner* grownHero(const Character& role, const std::string& uuid);
    // The hero's record (operate "updateone" or the awakening operates), then the reply.
    void sendHeroUpdate(Session& session, const pkt::InventoryPartner& hero, const std::string& operate);
    // The role's lineup, made from the character template (the main hero in position 1) at first use.
    LineupState& lineupOf(const Character& role);
    pkt::FormationPartnerPacket formationOf(const Character& role);
    // The lineup, the hero record of the atlas and its reward list, as the login burst sends them.
    void sendLineupBurst(Session& session, const Character& role);
    std::uint32_t atlasNeed(std::uint32_t camp, std::uint32_t color) const;
    void sendShopDataInit(Session& session, const Character& role);
    const Options& options() const { return options_; }
    std::vector<pkt::ChargeGoods>& chargeGoodsList() { return chargeGoods_; }

    // ---- the route table ----
    // The built-in answer to a message type, owned by the feature being added. A type that an answer already
    // owns is a conflict: logged, the first answer kept, and start fails.
    void addRoute(std::uint16_t typeId, Handler handler);
    // A request the client sends without awaiting anything: taken without an answer, owned like a route.
    void takeQuietly(std::uint16_t typeId);
    // The types taken so; every other owned request is answered.
    const std::set<std::uint16_t>& quietRequests() const { return quiet_; }
    // Frames of schema S (undecodable ones are logged and dropped).
    template <engine::net::Schema S>
    void builtIn(std::uint16_t typeId, std::function<void(Session&, const S&)> handler);
    // A feature's take on some messages of a type another feature answers: true when it answered them, else
    // the owner answers. Claims are asked in the order their features were added, before the owner.
    using Claim = std::function<bool(Session& session, const engine::net::Frame& frame)>;
    void addClaim(std::uint16_t typeId, Claim claim);
    // Frames of schema S; an undecodable one is left to the owner, which logs it.
    template <engine::net::Schema S>
    void claim(std::uint16_t typeId, std::function<bool(Session&, const S&)> claim);
    // The feature that answers a type: "" for none, "core" for the login road.
    std::string routeOwner(std::uint16_t typeId) const;
    // The features that claim some messages of a type, in the order they are asked.
    std::vector<std::string> routeClaimants(std::uint16_t typeId) const;
    // The feature that answers the ranking list: "" for none.
    std::string sortDataOwner(std::int32_t index) const;
    // A message type (by its label) or a ranking list ("ranking list <index>") two features answer.
    struct RouteConflict {
        std::string route;
        std::string first;
        std::string second;
    };
    const std::vector<RouteConflict>& routeConflicts() const { return conflicts_; }
    // Makes the feature for this server and lets it add its routes (the server does so for every linked
    // feature when it is made, in name order; a test may add one of its own).
    using FeatureMaker = std::unique_ptr<Feature> (*)(DevServer& server);
    void addFeature(std::string_view name, FeatureMaker make);
    // The features added, in order.
    std::vector<std::string> featureNames() const;
    // The feature object of that type; null when none was added.
    template <class F>
    F* feature() {
        for (const FeatureSlot& slot : features_) {
            if (F* found = dynamic_cast<F*>(slot.feature.get())) {
                return found;
            }
        }
        return nullptr;
    }

  private:
    struct Http;
    // The role entries of roleFeatureState<S>: no shared part, each role's entry in its own row. Servers
    // before the split kept them all in the one row, as a bare map, which reads the same.
    template <class S>
    struct RoleRows {
        RoleEntries<S> roles;
        friend void to_json(nlohmann::json& out, const RoleRows& rows) { out = {{"roles", rows.roles}}; }
        friend void from_json(const nlohmann::json& in, RoleRows& rows) {
            rows.roles =
                in.contains("roles") ? in.at("roles").get<RoleEntries<S>>() : in.get<RoleEntries<S>>();
        }
    };
    struct StateSlot {
        const std::type_info* type = nullptr;
        std::shared_ptr<void> state;
        // Reached since it was last written; its entries reached, when it keeps RoleEntries.
        bool reached = false;
        std::unique_ptr<RoleEntriesTouch> entries;
        // Read from a row that still held every role's entry: all of them go to rows of their own at the
        // next write.
        bool unsplit = false;
        // The state's row (without the entries).
        std::function<nlohmann::json()> save;
        // A role's entry; nothing when the role has none.
        std::function<std::optional<nlohmann::json>(const std::string& guid)> saveEntry;
        std::function<std::vector<std::string>()> guids;
        // Made again from the rows as last written: the whole, or the state's row and the entries named.
        std::function<void(const std::set<std::string>* guids)> reload;
    };
    template <class T>
    T& storedState(const std::string& key) {
        static_assert(
            !requires(T & state) { typename std::remove_cvref_t<decltype(state.roles)>::mapped_type; } ||
                requires(T & state) { state.roles.watch(nullptr); },
            "devserver: a state's `roles` by guid is a RoleEntries<Entry> (StateJson.h), so that each "
            "role's entry has a row of its own and a message writes only the entries it reached");
        StateSlot& slot = featureStates_[key];
        if (slot.type == nullptr) {
            auto made = std::make_shared<T>();
            T* raw = made.get();
            slot.type = &typeid(T);
            slot.state = std::move(made);
            if constexpr (requires(T & state) { state.roles.watch(nullptr); }) {
                slot.entries = std::make_unique<RoleEntriesTouch>();
                slot.save = [raw] { return sharedPart(*raw); };
                slot.saveEntry = [raw](const std::string& guid) -> std::optional<nlohmann::json> {
                    const auto& entries = std::as_const(raw->roles);
                    const auto found = entries.find(guid);
                    return found != entries.end() ? std::optional<nlohmann::json>(found->second)
                                                  : std::nullopt;
                };
                slot.guids = [raw] {
                    std::vector<std::string> guids;
                    for (const auto& [guid, entry] : std::as_const(raw->roles)) {
                        guids.push_back(guid);
                    }
                    return guids;
                };
                slot.reload = [this, raw, key](const std::set<std::string>* guids) {
                    reloadSplit(*raw, key, guids);
                };
                reloadSplit(*raw, key, nullptr);
            } else {
                slot.save = [raw] { return nlohmann::json(*raw); };
                slot.reload = [this, raw, key](const std::set<std::string>*) {
                    T fresh;
                    restoreState(key, [&fresh](const nlohmann::json& stored) { fresh = stored.get<T>(); });
                    *raw = std::move(fresh);
                };
                slot.reload(nullptr);
            }
        } else if (*slot.type != typeid(T)) {
            throw std::logic_error("devserver: two state types share the store key " + key);
        }
        slot.reached = true;
        return *static_cast<T*>(slot.state.get());
    }
    // The state's JSON without its entries.
    template <class T>
    static nlohmann::json sharedPart(T& state) {
        using Entries =
            std::map<std::string, typename std::remove_cvref_t<decltype(state.roles)>::mapped_type>;
        Entries aside;
        std::swap(aside, state.roles.untracked());
        struct PutBack {
            Entries& from;
            Entries& to;
            ~PutBack() { std::swap(from, to); }
        } putBack{aside, state.roles.untracked()};
        nlohmann::json shared = state;
        shared.erase("roles");
        return shared;
    }
    // Makes a split state from its rows as last written: the whole (guids null) or, once it was split, the
    // state's row and only the entries named, the others kept as they are.
    template <class T>
    void reloadSplit(T& state, const std::string& key, const std::set<std::string>* guids) {
        using Entry = typename std::remove_cvref_t<decltype(state.roles)>::mapped_type;
        StateSlot& slot = featureStates_[key];
        const bool whole = guids == nullptr || slot.unsplit;
        T fresh;
        restoreState(key, [&fresh](const nlohmann::json& stored) { fresh = stored.get<T>(); });
        slot.unsplit = slot.unsplit || !fresh.roles.empty();
        if (!whole) {
            std::swap(fresh.roles.untracked(), state.roles.untracked());
        }
        for (const std::string& guid :
             whole ? storedEntryGuids(key) : std::vector<std::string>(guids->begin(), guids->end())) {
            std::optional<Entry> entry;
            restoreState(key + "/" + guid,
                         [&entry](const nlohmann::json& stored) { entry = stored.get<Entry>(); });
            if (entry) {
                fresh.roles.untracked()[guid] = std::move(*entry);
            } else {
                fresh.roles.untracked().erase(guid);
            }
        }
        state.roles.watch(nullptr);
        state = std::move(fresh);
        state.roles.watch(slot.entries.get());
        *slot.entries = {};
    }
    // Fills a state from its row as last written ("feature/<key>"), if any; a row that does not fit is
    // logged and kept as it is in the store.
    void restoreState(const std::string& key, const std::function<void(const nlohmann::json&)>& fill);
    // The guids of the entry rows ("feature/<key>/<guid>") as last written.
    std::vector<std::string> storedEntryGuids(const std::string& key) const;
    void noteFeatureStates(StateStore::Changes& changes);
    void noteRoles(StateStore::Changes& changes);
    void noteAccounts(StateStore::Changes& changes);
    // The accounts reached since the last write and those whose rows are still to be written.
    std::vector<const Account*> reachedAccountList();
    // Back to the rows as last written, for everything reached since.
    void reloadReached();
    void forgetReached();
    bool openStore();
    // Writes the counts of the windows that ended (all of a connection's when it is given).
    void flushRepeats(std::optional<std::pair<int, int>> connection = std::nullopt);
    // The answer the session gets instead of the message's own when its changes cannot be stored.
    template <engine::net::Schema S>
    void answerIfUnsaved(const Session& session, std::uint16_t typeId, const S& msg) {
        unsavedAnswer_ = HeldFrame{session.side, session.connection, engine::net::encodeFrame(typeId, msg)};
    }
    // After a message: its answers leave once its changes are stored; when they cannot be, it is refused
    // (a tip on a role's connection, else the connection closes) and its changes are gone.
    void finishMessage(Side side, engine::net::TcpServer::ConnectionId connection);
    // Answers wait while a message is handled, so that they leave after its changes are stored.
    bool sendFrame(const Session& session, engine::net::FrameBuffer frame);
    void releaseHeld();
    struct FeatureSlot {
        std::string name;
        std::unique_ptr<Feature> feature;
    };

    engine::net::TcpServer& serverFor(Side side) { return side == Side::Login ? login_ : game_; }
    void onConnect(Side side, engine::net::TcpServer::ConnectionId connection);
    void onFrame(Side side, engine::net::TcpServer::ConnectionId connection, const engine::net::Frame& frame);
    void onDisconnect(Side side, engine::net::TcpServer::ConnectionId connection);
    void addCoreRoutes();
    void noteConflict(const std::string& route, const std::string& owner);
    // Every linked feature file added its feature, no two answers claim one type, and every feature's start
    // succeeded; logged when not.
    bool featuresReady();
    // Ends the game sessions of the role other than `kept`, telling their clients of the login elsewhere.
    void endOtherSessions(const Session& kept, std::uint32_t userId, std::uint32_t gsid);
    void handleLoginText(Session& session, const engine::net::Frame& frame);
    void handleGameLogin(Session& session, const engine::net::Frame& frame);
    void handleCreateRole(Session& session, const engine::net::Frame& frame);
    void handleRandomName(Session& session, const engine::net::Frame& frame);
    void handlePing(Session& session, const engine::net::Frame& frame);
    void handleGuideStep(Session& session, const engine::net::Frame& frame);
    bool startHttp();
    void handleGetSortData(Session& session, const pkt::CS_GetSortData& request);

    Options options_;
    bool running_ = false;
    engine::net::TcpServer login_;
    // On the login side's I/O, so that one wait covers both sides.
    engine::net::TcpServer game_{login_};
    std::unique_ptr<Http> http_;
    std::map<std::pair<int, int>, Session> sessions_;
    std::map<std::uint16_t, Handler> handlers_;
    std::map<std::uint16_t, Handler> builtIns_;
    std::map<std::uint16_t, std::string> owners_;
    std::set<std::uint16_t> quiet_;
    std::map<std::uint16_t, std::vector<std::pair<std::string, Claim>>> claims_;
    std::vector<RouteConflict> conflicts_;
    std::vector<FeatureSlot> features_;
    // The feature whose routes are being added.
    std::string adding_ = "core";
    std::vector<Received> received_;
    AccountStore accounts_;
    CharacterTemplate template_;
    nlohmann::json names_;
    DungeonTables dungeon_;
    LineupTables lineupTables_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> atlasNeeds_;
    pkt::SC_BattleReply battle_;
    // By role guid.
    std::map<std::string, RoleState> roles_;
    std::vector<pkt::ChargeGoods> chargeGoods_;
    int pollerId_ = 0;
    std::map<std::int32_t, SortAnswer> sortAnswers_;
    std::map<std::int32_t, std::string> sortOwners_;
    std::map<std::string, std::pair<std::string, LoginEvent>> loginEvents_;
    // Stored states by key, caches by type.
    std::map<std::string, StateSlot> featureStates_;
    std::map<std::type_index, std::shared_ptr<void>> caches_;
    // Taken before the store is opened, given up after it is closed.
    StoreLock storeLock_;
    StateStore store_;
    // The text of each row as last written or read, and the rows no state of this server could read.
    std::map<std::string, std::string> written_;
    std::set<std::string> unreadable_;
    // Roles (by guid) and accounts (by user id) reached since the last write; every account, through
    // accounts().
    std::set<std::string> reachedRoles_;
    bool everyRoleReached_ = false;
    std::set<std::uint32_t> reachedAccounts_;
    bool everyAccountReached_ = false;
    // The accounts as their rows hold them (the fixture's too, which are written at the first write), and
    // those whose rows are still to be written.
    std::map<std::uint32_t, Account> storedAccounts_;
    std::set<std::uint32_t> unwrittenAccounts_;
    // Since the first write that failed, until one succeeds: logged once, not per write.
    bool storeFailing_ = false;
    int refusedWrites_ = 0;
    struct HeldFrame {
        Side side = Side::Login;
        engine::net::TcpServer::ConnectionId connection = 0;
        engine::net::FrameBuffer frame;
    };
    int handling_ = 0;
    std::vector<HeldFrame> held_;
    std::optional<HeldFrame> unsavedAnswer_;
    struct Repeat {
        std::size_t written = 0;
        std::size_t more = 0;
        engine::log::Level level = engine::log::Level::Error;
        std::string first;
        std::chrono::steady_clock::time_point since;
    };
    // By side, connection and kind.
    std::map<std::tuple<int, int, std::string>, Repeat, std::less<>> repeats_;
    std::chrono::steady_clock::time_point repeatsFlushed_;
    std::vector<EnterMainPush> enterMainPushes_;
    std::uint64_t connectionOrder_ = 0;
    std::uint64_t grantsMade_ = 0;
    std::map<std::pair<int, int>, std::uint64_t> order_;
};

// The frame's message, or nothing (logged) when it does not decode.
template <engine::net::Schema S>
std::optional<S> decodeFrame(const engine::net::Frame& frame) {
    S msg;
    std::string error;
    if (!engine::net::decodeRegistered(frame.payload, msg, error)) {
        logUndecodable(frame.typeId, error);
        return std::nullopt;
    }
    return msg;
}

template <engine::net::Schema S>
void DevServer::on(std::uint16_t typeId, std::function<void(Session&, const S&)> handler) {
    on(typeId, [typeId, handler = std::move(handler)](Session& session, const engine::net::Frame& frame) {
        S msg;
        std::string error;
        if (!engine::net::decodeRegistered(frame.payload, msg, error)) {
            logUndecodable(typeId, error);
            return;
        }
        handler(session, msg);
    });
}

template <engine::net::Schema S>
void DevServer::builtIn(std::uint16_t typeId, std::function<void(Session&, const S&)> handler) {
    addRoute(typeId, [handler = std::move(handler)](Session& session, const engine::net::Frame& frame) {
        if (const std::optional<S> msg = decodeFrame<S>(frame)) {
            handler(session, *msg);
        }
    });
}

template <engine::net::Schema S>
void DevServer::claim(std::uint16_t typeId, std::function<bool(Session&, const S&)> claim) {
    addClaim(typeId, [claim = std::move(claim)](Session& session, const engine::net::Frame& frame) {
        S msg;
        std::string error;
        return engine::net::decodeRegistered(frame.payload, msg, error) && claim(session, msg);
    });
}

template <engine::net::Schema S>
std::optional<S> DevServer::lastReceived(std::uint16_t typeId) const {
    for (auto it = received().rbegin(); it != received().rend(); ++it) {
        if (it->frame.typeId != typeId) {
            continue;
        }
        S msg;
        std::string error;
        if (!engine::net::decodeRegistered(it->frame.payload, msg, error)) {
            logUndecodable(typeId, error);
            return std::nullopt;
        }
        return msg;
    }
    return std::nullopt;
}

}  // namespace devserver
