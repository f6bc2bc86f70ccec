#pragma once

#include "devserver/Accounts.h"
#include "devserver/Dungeon.h"
#include "devserver/HeartMethod.h"
#include "devserver/Lineup.h"
#include "engine/base/SourceRoot.h"

#include "app/public/CrossFunctionPacket.h"
#include "app/public/HandBookPacket.h"
#include "app/public/ShopPacket.h"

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
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

namespace httplib {
class Server;
}

// The local test server: an HTTP side (server list, announcement page, hot-update file list and files) and
// two TCP sides on loopback, the login server and the game server, speaking the client's wire format from
// fixture data. It answers the own-account road (registration, account query, enter request, game login,
// role creation with a random name, the login burst, enter-main, the awaited replies of the enter-main
// burst, pings, a reconnect with the same tickets) and the chapter dungeons (chapters, checkpoints,
// fights with the fixture battle and its replay, sweeps, attempt purchases, boxes, the star ranking, the
// sweep settings and those of the extended sweep, the day change) and the lineup and atlas (lineup changes,
// the battle order, god blessings, atlas records and reward claims, a pushed level-up), hero growth
// (level-up with material heroes, breakthrough, destiny attempts, star training, soul refining and soul wash,
// a pushed kit of materials; talents, deification, awakening, cultivation and soul spirit), the heart method
// (levels, breakthroughs, refines, switches, its privileges and a pushed payment) and the dungeon privileges
// (the list, a choice and its payment, the auto-sweep plans and the privileged sweep). Unknown requests are
// logged and left unanswered.
//
// A test runs it in-process on port 0 and polls it from the frame loop (attachToDirector); it can replace the
// handler of any message type, push any message and read what the client sent. The HTTP side runs on its own
// thread; everything else runs on the thread that polls.
namespace pkt {
struct CS_ActivityGetEnc;
struct CS_ActivityDataList;
}  // namespace pkt

namespace devserver {

enum class Side { Login, Game };

// One client connection and what the server learnt on it.
struct Session {
    Side side = Side::Login;
    engine::net::TcpServer::ConnectionId connection = 0;
    // Game side: the account and server after an accepted game login.
    std::optional<std::uint32_t> userId;
    std::uint32_t gsid = 0;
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
    // Where accounts made at run time are kept across restarts; "" keeps them in memory only.
    std::string statePath;
    // The client's config tables the dungeon rules read; "" is "<packageRoot>/data".
    std::string dataFolder;
};

// What a role owns and has done, as far as the server keeps it: made from the character template when the
// role first logs in or fights, kept in memory for the server's run.
struct RoleState {
    // Money type -> balance.
    std::map<std::uint32_t, double> money;
    // Stackable item -> count.
    std::map<std::uint32_t, std::uint32_t> items;
    // The stamina counter (`oritype` 11).
    std::uint32_t stamina = 0;
    DungeonProgress dungeon;
    // The sweep settings (`SC_UpClearnFlagInit`).
    std::uint8_t sweepCheck = 0;
    std::uint8_t sweepAutoSell = 0;
    // The extended sweep's settings: auto-sell of the item run (`SC_UpSetMainClearnFlag`), and the demon
    // attack's stamina item use and strong attack by demon level (`S2C_GetCleanUpSetting`).
    std::uint8_t mainSweepAutoSell = 0;
    pkt::MonsterUprisingCleanUpSetting demonSweep{0, {0, 0, 0}};
    std::optional<pkt::SC_BattleReply> lastBattle;
    // Lineup, battle order, god blessings and claimed atlas rewards.
    LineupState lineup;
    // The heroes as hero growth left them, by uuid: made from the login burst's list at the first growth
    // request.
    std::map<std::string, pkt::InventoryPartner> heroes;
    // Privileges by id as `SC_TeQuanActiveData` lists them, except that a bought one keeps its absolute end
    // in `remaintime`; and the saved auto-sweep plans by dungeon type.
    std::map<std::uint32_t, pkt::TeQuanActiveItem> privileges;
    std::map<std::uint32_t, pkt::TequanPlan> sweepPlans;
    // Items made by fragment compose so far (their uuids count on from it).
    std::uint32_t composed = 0;
    // Currency shop purchases today by shop type and goods id.
    std::map<std::uint8_t, std::map<std::uint32_t, std::uint32_t>> shopBought;
    // Equipment the role no longer owns (decomposed), by uuid.
    std::set<std::string> equipmentGone;
    // The equipment as development left it, by uuid (made from the template at the first request), and the
    // strengthens done so far, which decide the critical ones.
    std::map<std::string, pkt::InventoryEquipment> equipment;
    std::uint32_t strengthens = 0;
};

// What recycling reads of the client's tables: colours by definition and wing-gem levels.
struct RecycleTables {
    std::map<std::uint32_t, std::uint32_t> heroColour;
    std::map<std::uint32_t, std::uint32_t> equipmentColour;
    std::map<std::uint32_t, std::uint32_t> gemLevel;

    bool load(const std::string& dataFolder);
};

// A `tequanjihuo` row as the server reads it.
struct PrivilegeRow {
    std::uint32_t id = 0;
    // 4 auto-sweep, 5 speed-up, 6 time-shortening.
    std::uint32_t type = 0;
    std::uint32_t durationHours = 0;
};

// The arenas' server state, each defined and kept in its own file (DevServerArena.cpp,
// DevServerPeakArena.cpp, DevServerSeasonArena.cpp, DevServerBountyArena.cpp).
struct ArenaState;
struct PeakArenaState;
struct SeasonArenaState;
struct BountyArenaState;

// A prepaid card order (way 3) needs a known card code and all three card fields; other orders pass.
bool cardOrderAccepted(const nlohmann::json& request);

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
    AccountStore& accounts() { return accounts_; }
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
        return serverFor(session.side).sendMessage(session.connection, typeId, msg);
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

    // Every frame the client sent, oldest first.
    const std::vector<Received>& received() const { return received_; }
    void clearReceived() { received_.clear(); }
    int countReceived(std::uint16_t typeId) const;
    template <engine::net::Schema S>
    std::optional<S> lastReceived(std::uint16_t typeId) const;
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
    // The next `count` checkpoint sweeps are answered with `RetCode` 10 (the client repeats them); a count
    // below 0 answers every sweep so.
    void setSweepRetries(int count) { sweepRetries_ = count; }
    // The server's day change: today's attempts and purchases of every role back to 0, and
    // `S2C_DupDataNeedUpdate` to every game connection.
    void pushDayChange();

    // ---- lineup and atlas ----
    const LineupTables& lineupTables() const { return lineupTables_; }
    // `SC_LevelUp` to the newest game connection; a level above the role's also raises the role and sends the
    // main hero's upgrade after it. False without a role there.
    bool pushLevelUp(std::uint32_t level);
    // The atlas reward of a camp and quality needs this many heroes instead of the table's threshold.
    void setAtlasNeed(std::uint32_t camp, std::uint32_t color, std::uint32_t need);

    // ---- privileges ----
    // The payment of the newest game connection's chosen privilege arrives: it becomes bought and the list is
    // pushed. False when no role there has that privilege chosen and awaiting payment.
    bool payPrivilege(std::uint32_t id);

    // ---- hero growth ----
    // Gives the newest game connection's role growth materials (two experience heroes, breakthrough, destiny
    // and star stones, soul coins) and pushes them; false without a role there.
    bool pushGrowthKit();
    // ---- recycling ----
    // Gives the newest game connection's role five green heroes outside the lineup and pushes them; false
    // without a role there.
    bool pushRecycleKit();
    // ---- equipment development ----
    // Gives the newest game connection's role these stacks (refining stones ...) and soul coins and pushes
    // them; false without a role there.
    bool pushEquipDevKit(const std::map<std::uint32_t, std::uint32_t>& stacks, double coins);
    // ---- soul tools ----
    // Gives the newest game connection's role these soul tools and pushes them; false without a role there.
    bool pushSoulTools(const std::vector<pkt::InventorySoulTool>& tools);
    // ---- heart method ----
    // The recharge that pays a privilege awaiting payment, as the recharge window's payment would: the
    // privilege turns bought and `SC_ChargeOkHeartSys` goes to the newest game connection. False without a
    // role there or when that privilege awaits no payment.
    bool pushChargeOkHeartSys(std::uint8_t type);
    HeartMethodRole& heartMethodOf(const Character& role) { return heartMethod_[role.guid]; }

    // ---- equipment star-up, jewel temper and forging ----
    // Gives the newest game connection's role two red weapons (one at 5 stars, forging level 24, stage-1
    // jewel) and the materials, soul coins and coupons of the three pages, and pushes them; false without a
    // role there.
    bool pushEquipPagesKit();

    // The heroes and equipment a role owns, as the login burst lists them.
    std::vector<pkt::InventoryPartner> heroesOf(const Character& role) const;
    std::vector<pkt::InventoryEquipment> equipmentOf(const Character& role) const;

    // ---- item stores ----
    // Adds the stacks to the newest game connection's role and pushes them (operate "updateone"); false
    // without a role there.
    bool pushItems(const std::map<std::uint32_t, std::uint32_t>& added);

    // ---- store and recharge ----
    // The order the server created for the last order request: its `order` (the request's nonce) and the
    // product; nothing before the first request.
    struct CreatedOrder {
        std::string order;
        std::string goods;
        std::string serial;
    };
    std::optional<CreatedOrder> lastOrder() const { return lastOrder_; }
    // The charge hooks: the payment of a product is done (`SC_ChargeOk` with its record, first-recharge bonus
    // used), and an App Store receipt's validation answer. False without a game connection or goods.
    bool pushChargeOk(const std::string& product);
    bool pushChargeAns(const std::string& orderId, std::uint8_t ok);
    const std::vector<pkt::ChargeGoods>& chargeGoods() const { return chargeGoods_; }

    // ---- arenas ----
    // Made on first use.
    ArenaState& arenaState();
    PeakArenaState& peakArenaState();
    SeasonArenaState& seasonArenaState();
    BountyArenaState& bountyArenaState();
    // `CS_GetSortData` of this list index is answered by `answer`; a list nobody answers gets an empty
    // `SC_GetSortData` of its index, which ends the client's wait.
    using SortAnswer = std::function<void(Session&, const pkt::CS_GetSortData&)>;
    void answerSortData(std::int32_t index, SortAnswer answer);

    // ---- activity centre and welfare pages ----
    // A feature's server state: each feature file defines its own struct and reaches its one instance here
    // (made on first use).
    template <class S>
    S& featureState() {
        std::shared_ptr<void>& slot = featureStates_[std::type_index(typeid(S))];
        if (!slot) {
            slot = std::make_shared<S>();
        }
        return *static_cast<S*>(slot.get());
    }
    // Pushes sent at every entry to the main scene, in the order they were added: after the login burst,
    // before S2C_EnterMain.
    using EnterMainPush = std::function<void(Session&, const Character&)>;
    void pushAtEnterMain(EnterMainPush push) { enterMainPushes_.push_back(std::move(push)); }

    // ---- the built-in road, for handlers that replace a step and go on with the rest ----
    void sendLoginBurst(Session& session, const Account& account, const Character& role);
    void sendEnterMain(Session& session, const Character& role);

  private:
    struct Http;

    engine::net::TcpServer& serverFor(Side side) { return side == Side::Login ? login_ : game_; }
    void onConnect(Side side, engine::net::TcpServer::ConnectionId connection);
    void onFrame(Side side, engine::net::TcpServer::ConnectionId connection, const engine::net::Frame& frame);
    void onDisconnect(Side side, engine::net::TcpServer::ConnectionId connection);
    void registerBuiltIns();
    void handleLoginText(Session& session, const engine::net::Frame& frame);
    void handleGameLogin(Session& session, const engine::net::Frame& frame);
    void handleCreateRole(Session& session, const engine::net::Frame& frame);
    void handleRandomName(Session& session, const engine::net::Frame& frame);
    void handlePing(Session& session, const engine::net::Frame& frame);
    void handleGuideStep(Session& session, const engine::net::Frame& frame);
    void registerDungeonBuiltIns();
    void handleGetChapters(Session& session, const pkt::C2S_GetChapters& request);
    void handleGetCheckPoints(Session& session, const pkt::C2S_GetCheckPoints& request);
    void handleEnterDup(Session& session, const pkt::C2S_EnterDup& request);
    void handleCleanUp(Session& session, const pkt::C2S_CleanUp& request);
    void handleBuyTimes(Session& session, const pkt::C2S_DupBuyTimes& request);
    void handleCheckpointBox(Session& session, const pkt::C2S_GetCheckPointBox& request);
    void handleStarBox(Session& session, const pkt::C2S_DupStarEnc& request);
    void handleStarRank(Session& session, const pkt::C2S_DupStarRank& request);
    // Stamina, money and items of a grant, pushed to the client as the player's updates.
    void grant(Session& session, RoleState& state, std::uint32_t staminaSpent,
               const std::vector<DungeonReward>& rewards, double coins);
    // A refusal the client shows as a tip; it also ends the client's wait for the reply.
    void refuse(Session& session, const std::string& text);
    DungeonRules rulesFor(const Character& role, RoleState& state) const;
    void registerLineupBuiltIns();
    void handleFormationOperate(Session& session, const pkt::C2S_FormationOperatePacket& request);
    void handleAskBuzhen(Session& session, const pkt::CS_FormationAskBuzhen& request);
    void handleGodLevelUp(Session& session, const pkt::CS_GodLevelUp& request);
    void handleHandBookData(Session& session, const pkt::C2S_GetHandBookData& request);
    void handleHandBookReward(Session& session, const pkt::C2S_GetHandBookPartnerReward& request);
    void registerGrowthBuiltIns();
    // Equipment strengthen and refine (DevServerEquipDev.cpp).
    void registerEquipDevBuiltIns();
    void registerTeQuanBuiltIns();
    void registerRecycleBuiltIns();
    void handleRecycle(Session& session, const pkt::CS_Recycle& request);
    void handleRecycleConfirm(Session& session, const pkt::CS_RecycleConfirm& request);
    void handleWingGemFenJie(Session& session, const pkt::CS_WingGemFenJie& request);
    bool loadPrivileges(const std::string& dataFolder);
    pkt::SC_TeQuanActiveData privilegeList(RoleState& state) const;
    void handleTeQuanOperate(Session& session, const pkt::CS_TeQuanActiveOperate& request);
    void handleTeQuanSavePlan(Session& session, const pkt::CS_TeQuanSavePlan& request);
    void handleTeQuanCleanOut(Session& session, const pkt::CS_TeQuanCleanOut& request);
    // The role's heroes as growth keeps them.
    std::map<std::string, pkt::InventoryPartner>& growthHeroesOf(const Character& role);
    void registerHeartMethodBuiltIns();
    void handleHeartSystemMain(Session& session, const pkt::CS_HeartSystemMain& request);
    void handleHeartSystemUp(Session& session, const pkt::CS_HeartSystemUp& request);
    void handleHeartSystemClear(Session& session, const pkt::CS_HeartSystemClear& request);
    void handleHeartSystemChange(Session& session, const pkt::CS_HeartSystemChange& request);
    void handleHeartSystemActOpen(Session& session, const pkt::CS_HeartSystemActOpen& request);
    void handleHeartSystemActivation(Session& session, const pkt::CS_HeartSystemActivation& request);
    void registerHeroGrowthBuiltIns();
    void registerEquipPagesBuiltIns();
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
    RoleState& stateOf(const Character& role);
    pkt::SC_BattleReply battleFor(const Character& role) const;
    bool startHttp();
    void registerStoreBuiltIns();
    // Fragment compose and wing-gem compose: the inventory updates first, then the reply.
    void registerItemStoreBuiltIns();
    // The currency shops: their purchase counts at entry, the open and the purchase.
    void registerCurrencyShopBuiltIns();
    void sendShopDataInit(Session& session, RoleState& state);
    void handleCreateOrder(Session& session, const nlohmann::json& request);
    void sendPools(Session& session);
    void handleGetSortData(Session& session, const pkt::CS_GetSortData& request);
    // The built-in answer to a message of schema S (undecodable frames are logged and dropped).
    template <engine::net::Schema S>
    void builtIn(std::uint16_t typeId, std::function<void(Session&, const S&)> handler);
    void registerArenaBuiltIns();
    void registerPeakArenaBuiltIns();
    void registerSeasonArenaBuiltIns();
    void registerBountyArenaBuiltIns();
    // The activity centre's common activities (DevServerActivity.cpp), the sign-in family and the online
    // gift (DevServerSignIn.cpp), the welfare pages (DevServerWelfare.cpp), the seven-day return
    // (DevServerActivityExtras.cpp).
    void registerActivityBuiltIns();
    void registerSignInBuiltIns();
    void registerWelfareBuiltIns();
    void registerActivityExtrasBuiltIns();
    // The recharge promotions (DevServerRecharge.cpp).
    void registerRechargeBuiltIns();
    // The server-wide red packets (DevServerRedPackets.cpp).
    void registerRedPacketsBuiltIns();
    // The mystery realm's pub, well, rankings and claim (DevServerMystery.cpp): fixtures/mystery.json.
    void registerMysteryBuiltIns();
    // The world boss (DevServerWorldBoss.cpp).
    void registerWorldBossBuiltIns();
    void registerDemonInvasionAnswers();
    // The group recharge and the vouchers (DevServerGroupRecharge.cpp, DevServerVouchers.cpp).
    void registerGroupRechargeBuiltIns();
    void registerVoucherBuiltIns();
    // The explore and match games of the mystery realm (DevServerMysteryGames.cpp).
    void registerMysteryGamesBuiltIns();
    // The training lands (DevServerJinDi.cpp): fixtures/jindi.json.
    void registerJinDiBuiltIns();
    // The mysterious mine and its glaze cave (DevServerMine.cpp): fixtures/mine.json.
    void registerMineBuiltIns();
    void registerCaveBuiltIns();
    // The gold touch (DevServerMidas.cpp): fixtures/midas.json.
    void registerMidasBuiltIns();
    // The night fair and its food buffs (DevServerNightFair.cpp): fixtures/nightfair.json.
    void registerNightFairBuiltIns();
    // The horse race and its chat log (DevServerHorse.cpp): fixtures/horse.json.
    void registerHorseBuiltIns();
    // The glaze-ball lottery (DevServerGlazeBall.cpp): fixtures/glazeball.json.
    void registerGlazeBallBuiltIns();
    // The month-end draw and its pushed state (DevServerMonthEnd.cpp): fixtures/monthend.json.
    void registerMonthEndDrawBuiltIns();
    // The quiz (DevServerQuiz.cpp): fixtures/quiz.json; the sea ship (DevServerSeaShip.cpp):
    // fixtures/seaship.json; the returning-player gift (DevServerComeback.cpp): fixtures/comeback.json.
    void registerQuizBuiltIns();
    void registerSeaShipBuiltIns();
    void registerComebackBuiltIns();
    // The lucky draws and the lucky carnival (DevServerLucky.cpp): fixtures/luckydraw.json, luckyhappy.json.
    void registerLuckyBuiltIns();
    bool answerLuckyDrawClaim(Session& session, const pkt::CS_ActivityGetEnc& request);
    bool answerLuckyDrawActivity(Session& session, const pkt::CS_ActivityDataList& request);
    // The line-draw tower (DevServerDrawLine.cpp), the group buy over the client's GroupBuy tables
    // (DevServerGroupBuy.cpp) and the match cheering (DevServerWorld.cpp).
    void registerDrawLineBuiltIns();
    void registerGroupBuyBuiltIns();
    void registerWorldBuiltIns();
    // The guilds (DevServerLegion*.cpp): the core registers the four others after its own answers.
    void registerLegionBuiltIns();
    void registerLegionCoreBuiltIns();
    void registerLegionMembersBuiltIns();
    void registerLegionWarBuiltIns();
    void registerLegionWarInfoBuiltIns();
    // The social features, one file each: chat and the console (DevServerChat.cpp), friends, mail, the sex
    // change and the reward centre (DevServerFriends.cpp), titles and badges (DevServerTitles.cpp), the
    // barrage, the online check and the hall of fame (DevServerFame.cpp).
    void registerChatBuiltIns();
    void registerFriendsBuiltIns();
    void registerTitlesBuiltIns();
    void registerFameBuiltIns();
    // The team dungeon (DevServerTeamDup.cpp).
    void registerTeamDupBuiltIns();
    // The layered forbidden-land tower (DevServerTower.cpp).
    void registerTowerBuiltIns();
    // The old tower (DevServerOldTower.cpp).
    void registerOldTowerBuiltIns();
    // The ancient ruins (DevServerRuins.cpp).
    void registerRuinsBuiltIns();
    // The sea trials (DevServerTrials.cpp).
    void registerTrialsBuiltIns();
    void registerTowerOffersBuiltIns();
    void registerChallengeRanksBuiltIns();
    // Treasure snatching and smelting (DevServerTreasure.cpp).
    void registerTreasureBuiltIns();
    // The hidden weapons (DevServerBoxEquip.cpp).
    void registerBoxEquipBuiltIns();
    // The forging pavilion (DevServerForging.cpp).
    void registerForgingBuiltIns();
    // The wings (DevServerWing.cpp).
    void registerWingBuiltIns();
    // Soul-master cards (DevServerShenHe.cpp): start state in fixtures/shenhe.json.
    void registerShenHeBuiltIns();
    // Soul tools (DevServerSoulTool.cpp): the refusal of wearing one into a lineup slot, "" to wear it.
    void registerSoulToolBuiltIns();
    std::string soulToolWearRefusal(const Character& role, int position, std::uint32_t slot,
                                    const std::string& uuid);
    void registerDressBuiltIns();
    void registerMirrorBuiltIns();
    // The soul weapons (DevServerSoulWp.cpp).
    void registerSoulWpBuiltIns();
    // The guild dungeon, boss and pray draw (DevServerGuildActivities.cpp): start state in
    // fixtures/guild_activities.json.
    void registerGuildActivitiesBuiltIns();
    // The cross-server contest (DevServerCrossServer.cpp): fixtures/crossserver.json.
    void registerCrossServerBuiltIns();
    // The five-player team battle (DevServerTeamBattle.cpp): fixtures/teambattle.json.
    void registerTeamBattleBuiltIns();
    // The activity pages of funds, investments, lotteries and gifts (DevServerActivityPages.cpp).
    void registerActivityPagesBuiltIns();
    // The recharge welfare and the recharge and power rankings (DevServerActivityRanks.cpp).
    void registerActivityRanksBuiltIns();
    void registerPromotionBuiltIns();
    // The money tree, the share and the rating pages (DevServerActivityPagesMore.cpp).
    void registerActivityPagesMoreBuiltIns();
    // The shared recharge and the level gift packs (DevServerShareCharge.cpp).
    void registerShareChargeBuiltIns();
    // The opening event, daily tasks and weekend roulette (DevServerDayEvents.cpp): fixtures/dayevents.json.
    void registerDayEventsBuiltIns();
    // The academy pass (DevServerVelkaris.cpp): fixtures/velkaris.json and the pass tables.
    void registerVelkarisBuiltIns();
    // A festival row's claim (flag 2), answered from the festival sample; false for any other flag.
    bool answerFestivalClaim(Session& session, const pkt::CS_ActivityGetEnc& request);

    Options options_;
    bool running_ = false;
    engine::net::TcpServer login_;
    engine::net::TcpServer game_;
    std::unique_ptr<Http> http_;
    std::map<std::pair<int, int>, Session> sessions_;
    std::map<std::uint16_t, Handler> handlers_;
    std::map<std::uint16_t, Handler> builtIns_;
    std::vector<Received> received_;
    AccountStore accounts_;
    CharacterTemplate template_;
    nlohmann::json names_;
    DungeonTables dungeon_;
    LineupTables lineupTables_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> atlasNeeds_;
    std::map<std::uint32_t, PrivilegeRow> privilegeRows_;
    RecycleTables recycleTables_;
    pkt::SC_BattleReply battle_;
    // By role guid.
    std::map<std::string, RoleState> roles_;
    // By role guid.
    std::map<std::string, HeartMethodRole> heartMethod_;
    int sweepRetries_ = 0;
    std::vector<pkt::ChargeGoods> chargeGoods_;
    std::vector<pkt::StoreItem> storeGoods_;
    std::optional<CreatedOrder> lastOrder_;
    int orderSerial_ = 0;
    int pollerId_ = 0;
    std::map<std::int32_t, SortAnswer> sortAnswers_;
    std::shared_ptr<ArenaState> arena_;
    std::shared_ptr<PeakArenaState> peakArena_;
    std::shared_ptr<SeasonArenaState> seasonArena_;
    std::shared_ptr<BountyArenaState> bountyArena_;
    std::map<std::type_index, std::shared_ptr<void>> featureStates_;
    std::vector<EnterMainPush> enterMainPushes_;
    std::uint64_t connectionOrder_ = 0;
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
    builtIns_[typeId] = [handler = std::move(handler)](Session& session, const engine::net::Frame& frame) {
        if (const std::optional<S> msg = decodeFrame<S>(frame)) {
            handler(session, *msg);
        }
    };
}

template <engine::net::Schema S>
std::optional<S> DevServer::lastReceived(std::uint16_t typeId) const {
    for (auto it = received_.rbegin(); it != received_.rend(); ++it) {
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
