/*
 * Answers the academy pass: its season clock, tasks, levels, reward marks, badges and rotating
 * shop. add() stores the folders and registers the handlers; the first packet or test hook that
 * needs the tables makes vlkLoad read them, and vlkRoleOf creates a role's record when a handler
 * first asks for it. The handlers check the request, change that record and send a reply, also
 * when they refuse. The hooks in namespace velkaris work on the same VlkState: openSeason and
 * endSeason open the season and place its start, and payBadge completes the offer that
 * handleBuySenior made.
 */
#include "devserver/DevServerVelkaris.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/PacketEnum.h"
#include "app/public/VelkarPacket.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace devserver {
namespace {

constexpr std::uint32_t kVlkDay = 86400;
// The errorcode of a refusal whatever its reason; 0 means done.
constexpr std::uint8_t kVlkRefused = 1;
constexpr std::uint32_t kVlkBadgeChoiceSeconds = 3600;
constexpr double kVlkRefreshCost = 50;

// Parsing runs without exceptions, so a missing file, broken JSON or a top level that is no object
// all end in the same branch. The empty object returned there lets callers go on using value()
// with defaults, which would throw on any other JSON type.
nlohmann::json vlkReadJson(const std::string& path) {
    std::ifstream file(path);
    nlohmann::json parsed = nlohmann::json::parse(file, nullptr, false);
    if (!parsed.is_object()) {
        engine::log::error("devserver: {} cannot be read; the academy pass uses none of it", path);
        return nlohmann::json::object();
    }
    return parsed;
}

struct VlkRole {
    // Set by the first accepted CS_VelkarMain; until then handleVelkarOpen reports the pass as not
    // open for this role.
    bool activated = false;
    // A running total that levelling up doesn't reduce; the level table's thresholds are compared
    // with it directly.
    std::uint32_t exp = 0;
    std::uint8_t lv = 0;
    // 0 without a badge, else the id of the paid offer, 1 or 2. Group 2 task rewards and level
    // purchases need it above 0.
    std::uint8_t senior = 0;
    // The level up to which the free track has been claimed; badgeMark is the same for the badge
    // track and stays 0 without a badge.
    std::uint16_t freeMark = 0;
    std::uint16_t badgeMark = 0;
    std::vector<pkt::VelkarTask> tasks;
    // Holds one offer at most, since a new one replaces the list. State 0 waits for payment, 1 is
    // paid.
    std::vector<pkt::seniorlist> offers;
    std::vector<pkt::velkargoodslist> shop;
    std::uint8_t refreshes = 0;
    // Draws so far, used as the starting offset of the next one.
    std::uint32_t shopDraw = 0;
};
HG_DEVSERVER_FIELDS(VlkRole, activated, exp, lv, senior, freeMark, badgeMark, tasks, offers, shop, refreshes,
                    shopDraw);

// The folders must be set before the first vlkLoad; the tables read from them then stay as they
// are, while `open`, `start` and `roles` change during play.
struct VlkState {
    std::string fixturesFolder;
    std::string dataFolder;
    bool loaded = false;
    nlohmann::json fixture;
    nlohmann::json season;    // the `vlk` row
    nlohmann::json levels;    // `vlklv`
    nlohmann::json rewards;   // the season's `vlkjiangli` row
    nlohmann::json missions;  // `vlkmission`
    nlohmann::json goods;     // `vlkshop`
    nlohmann::json offers;    // `vlkbuy`
    bool open = false;
    std::uint32_t start = 0;
    RoleEntries<VlkRole> roles;
};
HG_DEVSERVER_STATE(VlkState, "VlkState", start, roles);

std::uint32_t vlkNow() {
    return static_cast<std::uint32_t>(engine::Clock::nowSeconds());
}

// The end of active play, after which tasks, purchases and claims are refused. If `time` were 30,
// it would lie 2592000 seconds after the start.
std::uint32_t vlkEncEnd(const VlkState& state) {
    return state.start + state.season.value("time", 0U) * kVlkDay;
}

// The end of the closing period that follows, in which the main page is still served. With `time`
// 30 and `enctime` 5 it is 35 days after the start.
std::uint32_t vlkEnd(const VlkState& state) {
    return vlkEncEnd(state) + state.season.value("enctime", 0U) * kVlkDay;
}

bool vlkRunning(const VlkState& state) {
    return state.open && vlkNow() < vlkEncEnd(state);
}

// Counts the keys "1", "2" and on until one is missing, so a gap ends the table: keys 1, 2 and 4
// give 2. An empty table gives 0, and nobody levels up.
int vlkMaxLevel(const VlkState& state) {
    int count = 0;
    while (state.levels.contains(std::to_string(count + 1))) {
        ++count;
    }
    return count;
}

std::uint32_t vlkLevelExp(const VlkState& state, int lv) {
    const std::string key = std::to_string(lv);
    // The key is checked first because operator[] on a const object must not be given a missing
    // one. Level 0 and unknown levels cost 0.
    return lv > 0 && state.levels.contains(key) ? state.levels[key].value("exp", 0U) : 0U;
}

void vlkLevelUp(const VlkState& state, VlkRole& role) {
    // The level bound has to stay: past the table vlkLevelExp returns 0, which any exp satisfies,
    // and the loop would not stop. With thresholds 100, 250 and 450, a role at level 0 with 260
    // exp rises to level 2.
    while (role.lv < vlkMaxLevel(state) && role.exp >= vlkLevelExp(state, role.lv + 1)) {
        ++role.lv;
    }
}

// The level cap of a purchase: the free track's levels.
int vlkLevelCap(const VlkState& state) {
    // Without tracks the cap is 0, which refuses any level purchase.
    const nlohmann::json tracks = state.rewards.value("tracks", nlohmann::json::array());
    return tracks.empty() ? 0 : static_cast<int>(tracks[0].value("levels", nlohmann::json::array()).size());
}

// Fills the shop with a window over the sorted ids that wraps round and moves on by one at each
// draw. With ids 1 to 10, six goods wanted and shopDraw at 7, the shop gets 8, 9, 10, 1, 2 and 3.
// The new entries start unsold, whatever was bought before.
void vlkDrawShop(const VlkState& state, VlkRole& role) {
    std::vector<std::uint8_t> ids;
    for (const auto& [key, row] : state.goods.items()) {
        ids.push_back(static_cast<std::uint8_t>(row.value("defineid", 0U)));
    }
    // The table is walked in the order of its text keys, where "10" comes before "2"; sorting
    // makes the window follow the numbers.
    std::sort(ids.begin(), ids.end());
    role.shop.clear();
    const std::size_t wanted = state.fixture.value("shopGoods", 6U);
    // Stopping at the number of ids keeps a good from appearing twice when the table has fewer
    // than wanted.
    for (std::size_t i = 0; i < wanted && !ids.empty() && i < ids.size(); ++i) {
        role.shop.push_back({0, ids[(role.shopDraw + i) % ids.size()]});
    }
    ++role.shopDraw;
}

VlkState& vlkLoad(DevServer& server) {
    VlkState& state = server.featureState<VlkState>();
    if (state.loaded) {
        return state;
    }
    // Set before reading, so a failed file is reported once and its empty object kept.
    state.loaded = true;
    const std::string& fixtures = state.fixturesFolder;
    const std::string& data = state.dataFolder;
    state.fixture = vlkReadJson(fixtures + "/velkaris.json");
    // The order of reads matters: the fixture names the season, and the season row's groupid picks
    // the rewards row.
    const std::string number = std::to_string(state.fixture.value("season", 1U));
    state.season = vlkReadJson(data + "vlk.json").value(number, nlohmann::json::object());
    state.levels = vlkReadJson(data + "vlklv.json");
    state.rewards = vlkReadJson(data + "vlkjiangli.json")
                        .value(std::to_string(state.season.value("groupid", 0U)), nlohmann::json::object());
    state.missions = vlkReadJson(data + "vlkmission.json");
    state.goods = vlkReadJson(data + "vlkshop.json");
    state.offers = vlkReadJson(data + "vlkbuy.json");
    return state;
}

// A new record copies its tasks and refresh count from the fixture and draws its first shop, so
// `state` must have come from vlkLoad. Later calls return the record as play has left it.
VlkRole& vlkRoleOf(VlkState& state, const Character& character) {
    auto found = state.roles.find(character.guid);
    if (found == state.roles.end()) {
        VlkRole role;
        for (const nlohmann::json& task : state.fixture.value("tasks", nlohmann::json::array())) {
            role.tasks.push_back({task.value("taskid", 0U), task.value("taskindex", 0U),
                                  static_cast<std::uint8_t>(task.value("taskstate", 0U))});
        }
        role.refreshes = static_cast<std::uint8_t>(state.fixture.value("shopRefreshes", 0U));
        vlkDrawShop(state, role);
        found = state.roles.emplace(character.guid, std::move(role)).first;
    }
    return found->second;
}

pkt::SC_VelkarMain vlkMain(const VlkState& state, const VlkRole& role) {
    pkt::SC_VelkarMain main;
    main.starttime = state.start;
    main.encendtime = vlkEncEnd(state);
    main.endtime = vlkEnd(state);
    main.collegeindex = static_cast<std::uint8_t>(state.fixture.value("season", 1U));
    main.exp = role.exp;
    main.senior = role.senior;
    main.lv = role.lv;
    main.ptreward = {role.freeMark};
    main.seniorreward = {role.badgeMark};
    return main;
}

pkt::SC_VelkarTask vlkTasks(const VlkState& state, const VlkRole& role) {
    pkt::SC_VelkarTask reply;
    for (const pkt::VelkarTask& task : role.tasks) {
        const nlohmann::json row =
            state.missions.value(std::to_string(task.taskid), nlohmann::json::object());
        // A task without a mission row counts as group 1 and is listed among the day tasks, as is
        // any group other than 2 and 3.
        const std::uint32_t group = row.value("group", 1U);
        (group == 2 ? reply.weektask : group == 3 ? reply.montask : reply.daytask).push_back(task);
    }
    return reply;
}

pkt::SC_VelkarShop vlkShop(const VlkRole& role, std::uint8_t errorcode = 0) {
    return pkt::SC_VelkarShop{role.shop, role.refreshes, errorcode};
}

class VelkarisFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    VlkRole* roleOfVlk(Session& session);
    VlkState& stateOfVlk();
    void handleVelkarMain(Session& s, const pkt::CS_VelkarMain&);
    void handleVelkarTask(Session& s, const pkt::CS_VelkarTask&);
    void handleVelkarTaskReward(Session& s, const pkt::CS_VelkarTaskReward& request);
    void handleVelkarBuyLv(Session& s, const pkt::CS_VelkarBuyLv& request);
    void handleVelkarLvReward(Session& s, const pkt::CS_VelkarLvReward&);
    void handleBuySenior(Session& s, const pkt::CS_BuySenior& request);
    void handleVelkarShop(Session& s, const pkt::CS_VelkarShop&);
    void handleVelkarShopUp(Session& s, const pkt::CS_VelkarShopUp&);
    void handleVelkarShopBuy(Session& s, const pkt::CS_VelkarShopBuy& request);

    void handleVelkarOpen(Session& s, const pkt::CS_VelkarOpen&);
};

}  // namespace

// Null when the session has no character, so callers must test it. Otherwise this loads the tables
// and creates the record if needed.
VlkRole* VelkarisFeature::roleOfVlk(Session& session) {
    const Character* character = roleOf(session);
    if (character == nullptr) {
        return nullptr;
    }
    return &vlkRoleOf(vlkLoad(*this), *character);
}

VlkState& VelkarisFeature::stateOfVlk() {
    return vlkLoad(*this);
}

void VelkarisFeature::handleVelkarMain(Session& s, const pkt::CS_VelkarMain&) {
    VlkState& state = stateOfVlk();
    VlkRole* role = roleOfVlk(s);
    // The test is on vlkEnd, not vlkRunning, so the page still opens in the closing period when
    // claims are already refused.
    if (role == nullptr || !state.open || vlkNow() > vlkEnd(state)) {
        pkt::SC_VelkarMain refused;
        refused.errorcode = kVlkRefused;
        send(s, packetId(PktType::SC_VelkarMain), refused);
        return;
    }
    role->activated = true;
    send(s, packetId(PktType::SC_VelkarMain), vlkMain(state, *role));
}

void VelkarisFeature::handleVelkarTask(Session& s, const pkt::CS_VelkarTask&) {
    VlkRole* role = roleOfVlk(s);
    send(s, packetId(PktType::SC_VelkarTask),
         role != nullptr ? vlkTasks(stateOfVlk(), *role) : pkt::SC_VelkarTask{});
}

void VelkarisFeature::handleVelkarTaskReward(Session& s, const pkt::CS_VelkarTaskReward& request) {
    VlkState& state = stateOfVlk();
    VlkRole* role = roleOfVlk(s);
    pkt::SC_VelkarTaskReward reply{kVlkRefused, 0, 0, request.taskid, request.tasktype};
    const nlohmann::json row = state.missions.value(std::to_string(request.taskid), nlohmann::json::object());
    // Without a role the iterator is only a placeholder; the condition below tests the role before
    // it touches it.
    auto task = role == nullptr
                    ? std::vector<pkt::VelkarTask>::iterator()
                    : std::find_if(role->tasks.begin(), role->tasks.end(),
                                   [&](const pkt::VelkarTask& t) { return t.taskid == request.taskid; });
    // Group 2 tasks pay out only to holders of a badge.
    const bool trialLocked = row.value("group", 1U) == 2 && role != nullptr && role->senior == 0;
    // Task state 1 is finished and unclaimed. The client's tasktype must also match the mission's
    // group, or the claim is refused.
    if (role != nullptr && task != role->tasks.end() && task->taskstate == 1 && vlkRunning(state) &&
        !trialLocked && row.value("group", 0U) == request.tasktype) {
        // State 2 marks the reward as taken, so repeating the request is refused.
        task->taskstate = 2;
        role->exp += row.value("exp", 0U);
        vlkLevelUp(state, *role);
        // Built after vlkLevelUp, so the client gets the new level together with the new exp.
        reply = {0, role->exp, role->lv, request.taskid, request.tasktype};
    }
    send(s, packetId(PktType::SC_VelkarTaskReward), reply);
}

void VelkarisFeature::handleVelkarBuyLv(Session& s, const pkt::CS_VelkarBuyLv& request) {
    VlkState& state = stateOfVlk();
    VlkRole* role = roleOfVlk(s);
    pkt::SC_VelkarBuyLv reply{kVlkRefused, role != nullptr ? role->lv : std::uint8_t{0}};
    // Priced by the server: a bundle row for 10 and 30 levels, else the single-level row.
    const std::string rowKey =
        request.buylv == 10 || request.buylv == 30 ? std::to_string(request.buylv) : "1";
    const nlohmann::json row = state.offers.value(rowKey, nlohmann::json::object());
    // Buytype 1 is priced per level, others as a whole: a spend of 100 costs 500 for five levels
    // with buytype 1, and 100 for a bundle of ten with another type.
    const double price = row.value("spend", 0.0) * (row.value("buytype", 0U) == 1 ? request.buylv : 1);
    // Payment is the last test, so a request without a badge, outside active play, with the wrong
    // buytype or over the cap is refused before it is tried.
    if (role != nullptr && role->senior > 0 && vlkRunning(state) && request.buylv > 0 && !row.empty() &&
        row.value("buytype", 0U) == request.buytype && role->lv + request.buylv <= vlkLevelCap(state) &&
        charge::pay(*this, s, charge::kCoupons, price)) {
        role->lv = static_cast<std::uint8_t>(role->lv + request.buylv);
        // Exp moves to the threshold of the new level and progress within the old one is not
        // added. With thresholds 250 and 450 for levels 2 and 3, a role at level 2 with 260 exp
        // ends at 450 after buying one level.
        role->exp = vlkLevelExp(state, role->lv);
        reply = {0, role->lv};
    }
    send(s, packetId(PktType::SC_VelkarBuyLv), reply);
}

void VelkarisFeature::handleVelkarLvReward(Session& s, const pkt::CS_VelkarLvReward&) {
    VlkRole* role = roleOfVlk(s);
    // One claim covers the open levels of both tracks. A role at level 12 with freeMark 12 can
    // claim again after getting a badge, because its badgeMark is still 0.
    const bool claimable =
        role != nullptr && (role->freeMark < role->lv || (role->senior > 0 && role->badgeMark < role->lv));
    if (!claimable || !vlkRunning(stateOfVlk())) {
        send(s, packetId(PktType::SC_VelkarLvReward), pkt::SC_VelkarLvReward{kVlkRefused});
        return;
    }
    role->freeMark = role->lv;
    // Staying at 0 without a badge keeps the earlier levels claimable on the badge track once one
    // is paid.
    role->badgeMark = role->senior > 0 ? role->lv : 0;
    send(s, packetId(PktType::SC_VelkarLvReward), pkt::SC_VelkarLvReward{0});
}

void VelkarisFeature::handleBuySenior(Session& s, const pkt::CS_BuySenior& request) {
    VlkRole* role = roleOfVlk(s);
    // Only a paid offer blocks a new one; an unpaid one is replaced below.
    const bool held = role != nullptr && std::any_of(role->offers.begin(), role->offers.end(),
                                                     [](const pkt::seniorlist& o) { return o.state == 1; });
    if (role == nullptr || held || (request.id != 1 && request.id != 2) || !vlkRunning(stateOfVlk())) {
        send(s, packetId(PktType::SC_BuySeniorOK), pkt::SC_BuySeniorOK{kVlkRefused, request.id});
        return;
    }
    // The offer starts unpaid and carries the end of its hour. `senior` doesn't change here but in
    // payBadge.
    role->offers = {{request.id, 0, vlkNow() + kVlkBadgeChoiceSeconds}};
    send(s, packetId(PktType::SC_BuySeniorOK), pkt::SC_BuySeniorOK{0, request.id});
    send(s, packetId(PktType::SC_BuySenior), pkt::SC_BuySenior{0, role->offers});
}

void VelkarisFeature::handleVelkarShop(Session& s, const pkt::CS_VelkarShop&) {
    VlkRole* role = roleOfVlk(s);
    send(s, packetId(PktType::SC_VelkarShop),
         role != nullptr ? vlkShop(*role) : pkt::SC_VelkarShop{{}, 0, kVlkRefused});
}

void VelkarisFeature::handleVelkarShopUp(Session& s, const pkt::CS_VelkarShopUp&) {
    VlkRole* role = roleOfVlk(s);
    // The remaining refreshes are checked before paying, so a role with none left isn't charged.
    // This also keeps the unsigned counter from wrapping below 0.
    if (role == nullptr || role->refreshes == 0 ||
        !charge::pay(*this, s, charge::kCoupons, kVlkRefreshCost)) {
        send(s, packetId(PktType::SC_VelkarShop), pkt::SC_VelkarShop{{}, 0, kVlkRefused});
        return;
    }
    --role->refreshes;
    vlkDrawShop(stateOfVlk(), *role);
    send(s, packetId(PktType::SC_VelkarShop), vlkShop(*role));
}

void VelkarisFeature::handleVelkarShopBuy(Session& s, const pkt::CS_VelkarShopBuy& request) {
    VlkRole* role = roleOfVlk(s);
    const nlohmann::json row =
        stateOfVlk().goods.value(std::to_string(request.defineid), nlohmann::json::object());
    const nlohmann::json item = row.value("item", nlohmann::json::object());
    const nlohmann::json price = row.value("price", nlohmann::json::object());
    // Finds the good in the role's current shop and only while unsold, so a good from an earlier
    // draw or one already bought is refused.
    auto goods = role == nullptr
                     ? std::vector<pkt::velkargoodslist>::iterator()
                     : std::find_if(role->shop.begin(), role->shop.end(), [&](const pkt::velkargoodslist& g) {
                           return g.defineid == request.defineid && g.isbuy == 0;
                       });
    // The item id sent by the client must match the table's row, while currency and amount are
    // read from that row. Payment again comes last.
    if (role == nullptr || goods == role->shop.end() || item.value("id", 0U) != request.id ||
        !charge::pay(*this, s, price.value("enctype", 0U), price.value("num", 0.0))) {
        send(s, packetId(PktType::SC_VelkarShopBuy), pkt::SC_VelkarShopBuy{kVlkRefused, request.defineid});
        return;
    }
    // The good stays listed as sold until the next draw rebuilds the shop.
    goods->isbuy = 1;
    send(s, packetId(PktType::SC_VelkarShopBuy), pkt::SC_VelkarShopBuy{0, request.defineid});
}

void VelkarisFeature::handleVelkarOpen(Session& s, const pkt::CS_VelkarOpen&) {
    VlkState& state = stateOfVlk();
    VlkRole* role = roleOfVlk(s);
    pkt::SC_VelkarOpen reply;
    reply.collegeindex = static_cast<std::uint8_t>(state.fixture.value("season", 1U));
    // A closed season is announced for a month ahead.
    reply.opentime = state.open ? state.start : vlkNow() + 30 * kVlkDay;
    // Needs an earlier accepted CS_VelkarMain as well as an open season that hasn't passed vlkEnd.
    reply.isopen = state.open && role != nullptr && role->activated && vlkNow() <= vlkEnd(state) ? 1 : 0;
    send(s, packetId(PktType::SC_VelkarOpen), reply);
}

void VelkarisFeature::add() {
    // Takes the bare state and not vlkLoad, which would read the tables with the folders still
    // empty and then never again.
    VlkState& folders = featureState<VlkState>();
    folders.fixturesFolder = options().fixtures;
    // vlkLoad appends file names directly to this folder, so the slash belongs here; the fixtures
    // folder gets its slash there.
    folders.dataFolder = dataFolder() + "/";

    // The badges' recharge goods, paid through the recharge road.
    for (const auto& [mark, money, name] :
         {std::tuple{35, 30U, "内院徽章"}, std::tuple{36, 50U, "高级内院徽章"}}) {
        pkt::ChargeGoods badge;
        // Marks 35 and 36 become badge1 and badge2, the same numbers handleBuySenior accepts as
        // offer ids.
        badge.goods = "dev.velkaris.badge" + std::to_string(mark - 34);
        badge.worth_money = money;
        badge.worth_game = money * 10;
        badge.cl_name = name;
        badge.service = "charge";
        badge.idmark = static_cast<std::uint8_t>(mark);
        chargeGoods().push_back(badge);
    }

    answer(PktType::CS_VelkarOpen, &VelkarisFeature::handleVelkarOpen);
    answer(PktType::CS_VelkarMain, &VelkarisFeature::handleVelkarMain);
    answer(PktType::CS_VelkarTask, &VelkarisFeature::handleVelkarTask);
    answer(PktType::CS_VelkarTaskReward, &VelkarisFeature::handleVelkarTaskReward);
    answer(PktType::CS_VelkarBuyLv, &VelkarisFeature::handleVelkarBuyLv);
    answer(PktType::CS_VelkarLvReward, &VelkarisFeature::handleVelkarLvReward);
    answer(PktType::CS_BuySenior, &VelkarisFeature::handleBuySenior);
    answer(PktType::CS_VelkarShop, &VelkarisFeature::handleVelkarShop);
    answer(PktType::CS_VelkarShopUp, &VelkarisFeature::handleVelkarShopUp);
    answer(PktType::CS_VelkarShopBuy, &VelkarisFeature::handleVelkarShopBuy);
}

namespace velkaris {

// Places the start `daysIn` days before now, so 0 starts the season this second. Role records are
// left as they are.
void openSeason(DevServer& server, std::int64_t daysIn) {
    VlkState& state = vlkLoad(server);
    state.open = true;
    state.start = static_cast<std::uint32_t>(static_cast<std::int64_t>(vlkNow()) - daysIn * kVlkDay);
}

// Sets the start so that active play ended `daysAgo` days and one second ago. The season stays
// open, so the main page is still served while `daysAgo` is below the season's `enctime`.
void endSeason(DevServer& server, std::int64_t daysAgo) {
    VlkState& state = vlkLoad(server);
    state.open = true;
    const std::int64_t active = static_cast<std::int64_t>(state.season.value("time", 0U)) * kVlkDay;
    state.start =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(vlkNow()) - daysAgo * kVlkDay - active - 1);
}

// Pays the waiting offer of the newest game session's role and pushes the updated list. The role
// is looked up without being created, so its client must have sent a pass request and asked for a
// badge first; otherwise this returns false.
bool payBadge(DevServer& server) {
    Session* session = server.latestSession(Side::Game);
    const Character* character = session != nullptr ? server.roleOf(*session) : nullptr;
    VlkState& state = vlkLoad(server);
    const auto found = character != nullptr ? state.roles.find(character->guid) : state.roles.end();
    if (found == state.roles.end()) {
        return false;
    }
    VlkRole& role = found->second;
    for (pkt::seniorlist& offer : role.offers) {
        if (offer.state == 0) {
            offer.state = 1;
            role.senior = static_cast<std::uint8_t>(offer.id);
            // A role was found, so the session can't be null here. The badge is already set at
            // this point, even if the send returns false.
            return server.send(*session, packetId(PktType::SC_BuySenior), pkt::SC_BuySenior{0, role.offers});
        }
    }
    return false;
}

// Changes the task without a push, so the client sees it at its next CS_VelkarTask. State 1 makes
// it claimable, also after an earlier claim. False means there is no role record or no task with
// this id in it.
bool setTask(DevServer& server, std::uint32_t taskid, std::uint8_t state, std::uint32_t progress) {
    Session* session = server.latestSession(Side::Game);
    const Character* character = session != nullptr ? server.roleOf(*session) : nullptr;
    VlkState& vlk = vlkLoad(server);
    const auto found = character != nullptr ? vlk.roles.find(character->guid) : vlk.roles.end();
    if (found == vlk.roles.end()) {
        return false;
    }
    for (pkt::VelkarTask& task : found->second.tasks) {
        if (task.taskid == taskid) {
            task.taskstate = state;
            task.taskindex = progress;
            return true;
        }
    }
    return false;
}

}  // namespace velkaris
}  // namespace devserver

HG_DEVSERVER_FEATURE(Velkaris, devserver::VelkarisFeature);
