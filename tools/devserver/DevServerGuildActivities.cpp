// The devserver's guild activities: the guild dungeon (day record per guild, attempts and purchases per
// role, attacks with the hit-point push, eggs, clear rewards), the guild boss and the pray card draw, started
// from fixtures/guild_activities.json and the client's faction_dup, faction_pray, faction_prayreward and
// TimesAndCostCtrl tables. State is kept per guild and per role guid.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerLegion.h"
#include "devserver/DevServerPushes.h"
#include "devserver/StateJson.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/FactionPacket.h"
#include "app/public/LegionBossFightPacket.h"
#include "app/public/LegionPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/legionBossPacket.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devserver {
namespace {

// The currency of the three charge::pay purchases here: dungeon attempts, boss fights and pray
// boxes. Card exchanges take their cost lists from a table instead.
constexpr std::uint32_t kGuildActUnbind = RewardType::unbind;
// Eight hours in seconds, added to the clock before the hour is cut out, so the opening hours
// below are read in UTC+8.
constexpr std::int64_t kGuildActZone = 8 * 3600;
// Price of the n-th attempt a role buys, at index n - 1: the first costs 10, the third 30.
// Purchases past the 40th keep the last price, 240.
constexpr std::array<std::uint32_t, 40> kGuildActPrices{
    10,  20,  30,  30,  40,  40,  50,  50,  60,  60,  70,  70,  80,  80,  90,  90,  100, 100, 120, 120,
    140, 140, 160, 160, 180, 180, 200, 200, 200, 200, 220, 220, 220, 220, 220, 240, 240, 240, 240, 240};
constexpr std::uint32_t kGuildActBossPrice = 50;
// Highest egg number a client may name within one group; numbers start at 1.
constexpr int kGuildActEggs = 48;

// One of a chapter's four enemy groups, shared by the whole guild, with hit points for six
// positions. An empty lastatk means the group still stands. The killer's name fills it, and from
// then on attacks are refused and eggs can be opened.
struct GuildActGroup {
    std::array<std::uint32_t, 6> hp{};
    std::array<std::uint32_t, 6> maxhp{};
    std::string lastatk;
    // Eggs still unopened per treasure entry, in table order: {0, 2, 5} means entry 1 is used up,
    // entry 2 has two left and entry 3 five.
    std::vector<std::uint32_t> left;
    // One record per opened egg. It serves both as the list shown to clients and as the check that
    // neither an egg nor a role is used twice in the group.
    std::vector<pkt::OneOpenBoxInfo> opened;
};
HG_DEVSERVER_FIELDS(GuildActGroup, hp, maxhp, lastatk, left, opened);

struct GuildActChapter {
    bool finished = false;
    // Packets number the groups 1 to 4 in duppos, so duppos - 1 is the index here and must be
    // range checked first.
    std::array<GuildActGroup, 4> groups;
};
HG_DEVSERVER_FIELDS(GuildActChapter, finished, groups);

// Progress shared by the members of one guild. The started flag tells a fresh entry, which
// guildDay must fill from the fixture, from one already in play.
struct GuildActGuild {
    bool started = false;
    // Highest chapter number finished so far; clear rewards are paid up to this number.
    std::uint8_t findupid = 0;
    std::uint8_t setdupid = 0;
    std::map<std::uint8_t, GuildActChapter> day;
    // Deals made by the guild's members together. Pray boxes unlock when this total reaches their
    // integral.
    std::uint32_t prayTotal = 0;
};
HG_DEVSERVER_FIELDS(GuildActGuild, started, findupid, setdupid, day, prayTotal);

// Progress of one role, kept under its guid and not under its guild. The started flag lets roleFor
// apply the fixture's starting values once.
struct GuildActRole {
    bool started = false;
    std::uint32_t hadatk = 0;
    // Purchased attempts. They raise the allowance in guildActAttempts and also set where the next
    // purchase starts in the price list.
    std::uint32_t bought = 0;
    std::set<std::uint32_t> collected;
    std::uint8_t bossFights = 0;
    std::uint8_t bossCanBuy = 0;
    std::uint32_t prayCount = 0;
    std::uint32_t changeCount = 0;
    // True from a deal until its reward is taken. A new deal needs it false; exchanging cards and
    // taking the reward need it true.
    bool handWaiting = false;
    std::vector<pkt::DealCard> hand;
    // Positions in the fixture's scripted hands and changes, advanced by one per use, so a test
    // meets the hands in the order they are written.
    std::size_t deals = 0;
    std::size_t changes = 0;
    std::set<std::uint32_t> boxesOpened;
};
HG_DEVSERVER_FIELDS(GuildActRole, started, hadatk, bought, collected, bossFights, bossCanBuy, prayCount,
                    changeCount, handWaiting, hand, deals, changes, boxesOpened);

// The parts of a faction_dup row kept for play. In atkgetgx, index 0 is earned by each attack and
// index 2 is added for a kill; windup holds the clear reward as number triples.
struct GuildActChapterCfg {
    std::uint32_t faclevel = 0;
    std::vector<std::uint32_t> atkgetgx;
    std::vector<std::vector<std::uint32_t>> windup;
    std::array<std::vector<std::uint32_t>, 4> eggs;  // per group: eggs holding each treasure entry
};

// Holds two kinds of data: tables that world() reads from files, and the progress under guilds and
// roles.
struct GuildActState {
    bool loaded = false;
    nlohmann::json fixture = nlohmann::json::object();
    std::map<std::uint32_t, GuildActChapterCfg> chapters;
    // A vector and not a map, so the box states go to the client in the order of the table's rows.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> prayBoxes;  // defineid, integral
    std::map<std::uint32_t, std::uint32_t> prayDiamond;
    std::map<std::uint32_t, std::vector<pkt::OneReward>> prayBoxRewards;
    // By guild level: the reward lists by lucky cards, and the guild experience of a deal.
    std::map<std::uint32_t, std::vector<std::vector<pkt::OneReward>>> prayPools;
    std::map<std::uint32_t, std::uint32_t> prayExp;
    // The price of the n-th card exchange of a day, from row n.
    std::vector<std::vector<pkt::OneReward>> prayChangeCosts;
    std::map<std::uint32_t, GuildActGuild> guilds;
    RoleEntries<GuildActRole> roles;
};
// Names just the progress. The tables and the loaded flag are left out, since world() fills them
// from the files.
HG_DEVSERVER_STATE(GuildActState, "GuildActState", guilds, roles);

// Picks one scripted hand, wrapping round at the end of the list: with three hands, index 4 gives
// the second. An entry that is not a boolean counts as an unlucky card.
std::vector<pkt::DealCard> guildActHand(const nlohmann::json& hands, std::size_t index) {
    std::vector<pkt::DealCard> hand;
    if (hands.is_array() && !hands.empty()) {
        const nlohmann::json& chosen = hands[index % hands.size()];
        for (const nlohmann::json& card : chosen) {
            hand.push_back({card.is_boolean() && card.get<bool>()});
        }
    }
    // Callers index six cards without checking, so a short or absent hand is filled up with
    // unlucky cards and a longer one is cut.
    hand.resize(6, pkt::DealCard{false});
    return hand;
}

// Reward entries written as {RewardType, DefineID, Count}; another shape is left out.
std::vector<pkt::OneReward> guildActRewards(const nlohmann::json& entries) {
    // Something other than an array yields an empty list, and a key absent from an entry reads as
    // 0.
    std::vector<pkt::OneReward> rewards;
    for (const nlohmann::json& one : entries.is_array() ? entries : nlohmann::json::array()) {
        if (one.is_object()) {
            rewards.push_back(
                {one.value("RewardType", 0u), one.value("DefineID", 0u), one.value("Count", 0u)});
        }
    }
    return rewards;
}

// The row of a level-keyed table for the guild's level: its own, else the highest one below it.
template <class T>
const T* guildActForLevel(const std::map<std::uint32_t, T>& rows, std::uint32_t level) {
    // upper_bound finds the first row above the level, so the row before it is the wanted one.
    // With rows 1, 3 and 5, level 4 stops at 5 and returns row 3. A level below the first row, or
    // an empty table, gives null, which callers must test.
    auto found = rows.upper_bound(level);
    return found == rows.begin() ? nullptr : &std::prev(found)->second;
}

// Hour of the day from 0 to 23 in UTC+8. A clock at 0 seconds becomes 28800 and gives hour 8.
int guildActHour() {
    const std::int64_t local = static_cast<std::int64_t>(engine::Clock::nowSeconds()) + kGuildActZone;
    return static_cast<int>((local % 86400) / 3600);
}

// Attempts the role may have used by now: a base that grows with the hour, plus the bought ones.
// The result is a running allowance to compare with hadatk, not the number left.
std::uint32_t guildActAttempts(const GuildActRole& role) {
    const int hour = guildActHour();
    // One step per two hours around 10 o'clock, rounded up before it and down after it. At 10 the
    // base is 3, at 13 it is 4 and at 21 it is 8; at 9 it is 2, at 7 it is 1, and at 5 or earlier
    // it is 0. The max keeps a negative sum out of the unsigned cast.
    const int steps = hour >= 10 ? (hour - 10) / 2 : -((10 - hour + 1) / 2);
    return static_cast<std::uint32_t>(std::max(0, 3 + steps)) + role.bought;
}

// Adds up the prices of the next count purchases. With one already bought and two wanted, it takes
// the second and third, 20 + 30 = 50. The loop runs once per purchase, so the caller must bound
// count beforehand.
std::uint32_t guildActPrice(std::uint32_t bought, std::uint32_t count) {
    std::uint32_t total = 0;
    for (std::uint32_t n = bought + 1; n <= bought + count; ++n) {
        total += n <= kGuildActPrices.size() ? kGuildActPrices[n - 1] : kGuildActPrices.back();
    }
    return total;
}

// Hit points left over the six positions; 0 means the group is beaten.
std::uint32_t guildActGroupHp(const GuildActGroup& group) {
    std::uint32_t sum = 0;
    for (std::uint32_t hp : group.hp) {
        sum += hp;
    }
    return sum;
}

std::uint32_t guildActGroupMax(const GuildActGroup& group) {
    std::uint32_t sum = 0;
    for (std::uint32_t hp : group.maxhp) {
        sum += hp;
    }
    return sum;
}

// Handlers look up their state again on each request through guildDay and roleFor, which create
// and fill it on first use. Replies carry refusals as codes, and a handler tests its conditions
// before it charges or changes anything.
class GuildActivitiesFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    GuildActState& world();
    // The guild's dungeon day, started from the fixture's chapters on first use; null outside a guild.
    GuildActGuild* guildDay(const Character& role);
    GuildActRole& roleFor(const Character& role);
    pkt::SC_FactionGetDupBaseInfoRet record(const Character& role);
    void handleFactionGetDupBaseInfo(Session& s, const pkt::CS_FactionGetDupBaseInfo&);
    void handleFactionDayLimit(Session& s, const pkt::CS_FactionDayLimit&);
    // Codes: 1 not in a guild or no such group, 2 no attempts left, 3 outside the attack hours, 4 the group
    // is defeated already, 5 the chapter is not in the day.
    void handleFactionDupStartAtk(Session& s, const pkt::CS_FactionDupStartAtk& r);
    // The server prices the purchase itself: a total that differs from its own is refused (code 3).
    void handleFactionDupBuyAtkCount(Session& s, const pkt::CS_FactionDupBuyAtkCount& r);
    // Codes: 1 no such egg or group, 3 the group stands, 4 the egg is open already, 5 the role opened one.
    void handleFactionDupOpenBox(Session& s, const pkt::CS_FactionDupOpenBox& r);
    void handleFactionDupGetOpenBoxInfo(Session& s, const pkt::CS_FactionDupGetOpenBoxInfo& r);
    void handleFactionDupSetDupId(Session& s, const pkt::CS_FactionDupSetDupId& r);
    // Only a finished, uncollected chapter is paid; the reply has no code, so a refusal is not answered.
    void handleFactionDupGetTGJL(Session& s, const pkt::CS_FactionDupGetTGJL& r);
    // --- Guild boss ---
    pkt::SC_LegionBoss_Main bossMain(const Character& role);
    void handleLegionBoss_Main(Session& s, const pkt::CS_LegionBoss_Main&);
    // Codes as the client tips them: 1 failed, 2 nothing left to buy, 3 coupons short.
    void handleLegionBoss_BuyFightTime(Session& s, const pkt::CS_LegionBoss_BuyFightTime& r);
    // Code 2 is a fight; 0 no attempts left, 1 outside the boss's hours.
    void handleLegionBoss_Fight(Session& s, const pkt::CS_LegionBoss_Fight&);
    void handleLegionBossSort(Session& s, const pkt::CS_LegionBossSort&);
    // --- Pray draw ---
    pkt::SC_FactionGetPrayBaseInfoRet prayInfo(const Character& role);
    void handleFactionGetPrayBaseInfo(Session& s, const pkt::CS_FactionGetPrayBaseInfo&);
    void handleFactionPrayDealCards(Session& s, const pkt::CS_FactionPrayDealCards&);
    void handleFactionPrayChangeCards(Session& s, const pkt::CS_FactionPrayChangeCards&);
    void handleFactionPrayGetRewards(Session& s, const pkt::CS_FactionPrayGetRewards&);
    void handleFactionPrayRankList(Session& s, const pkt::CS_FactionPrayRankList&);
    void handleFactionOpenBox(Session& s, const pkt::CS_FactionOpenBox& r);
};

}  // namespace

// Ties each request type to its handler; a new request needs a line here as well as its method.
void GuildActivitiesFeature::add() {
    answer(PktType::CS_FactionGetDupBaseInfo, &GuildActivitiesFeature::handleFactionGetDupBaseInfo);
    answer(PktType::CS_FactionDayLimit, &GuildActivitiesFeature::handleFactionDayLimit);
    answer(PktType::CS_FactionDupStartAtk, &GuildActivitiesFeature::handleFactionDupStartAtk);
    answer(PktType::CS_FactionDupBuyAtkCount, &GuildActivitiesFeature::handleFactionDupBuyAtkCount);
    answer(PktType::CS_FactionDupOpenBox, &GuildActivitiesFeature::handleFactionDupOpenBox);
    answer(PktType::CS_FactionDupGetOpenBoxInfo, &GuildActivitiesFeature::handleFactionDupGetOpenBoxInfo);
    answer(PktType::CS_FactionDupSetDupId, &GuildActivitiesFeature::handleFactionDupSetDupId);
    answer(PktType::CS_FactionDupGetTGJL, &GuildActivitiesFeature::handleFactionDupGetTGJL);
    answer(PktType::CS_LegionBoss_Main, &GuildActivitiesFeature::handleLegionBoss_Main);
    answer(PktType::CS_LegionBoss_BuyFightTime, &GuildActivitiesFeature::handleLegionBoss_BuyFightTime);
    answer(PktType::CS_LegionBoss_Fight, &GuildActivitiesFeature::handleLegionBoss_Fight);
    answer(PktType::CS_LegionBossSort, &GuildActivitiesFeature::handleLegionBossSort);
    answer(PktType::CS_FactionGetPrayBaseInfo, &GuildActivitiesFeature::handleFactionGetPrayBaseInfo);
    answer(PktType::CS_FactionPrayDealCards, &GuildActivitiesFeature::handleFactionPrayDealCards);
    answer(PktType::CS_FactionPrayChangeCards, &GuildActivitiesFeature::handleFactionPrayChangeCards);
    answer(PktType::CS_FactionPrayGetRewards, &GuildActivitiesFeature::handleFactionPrayGetRewards);
    answer(PktType::CS_FactionPrayRankList, &GuildActivitiesFeature::handleFactionPrayRankList);
    answer(PktType::CS_FactionOpenBox, &GuildActivitiesFeature::handleFactionOpenBox);
}

// Returns the state with its tables read. Handlers reach the tables through this call or through
// guildDay and roleFor, which make it themselves.
GuildActState& GuildActivitiesFeature::world() {
    GuildActState& state = featureState<GuildActState>();
    if (state.loaded) {
        return state;
    }
    // Set before the files are read, so a missing file is not tried again on each request; its
    // table stays empty and lookups fall back to their defaults.
    state.loaded = true;
    const std::string folder = dataFolder();
    const std::string fixtures = options().fixtures;
    if (auto start = readJsonFile(fixtures + "/guild_activities.json"); start && start->is_object()) {
        state.fixture = std::move(*start);
    } else {
        engine::log::error("devserver: fixtures/guild_activities.json is missing or not an object");
    }
    if (const auto dup = readJsonFile(folder + "/faction_dup.json"); dup && dup->is_array()) {
        for (const nlohmann::json& row : *dup) {
            GuildActChapterCfg cfg;
            cfg.faclevel = row.value("faclevel", 0u);
            cfg.atkgetgx = row.value("atkgetgx", std::vector<std::uint32_t>{});
            cfg.windup = row.value("windup", std::vector<std::vector<std::uint32_t>>{});
            for (std::size_t g = 0; g < 4; ++g) {
                for (const auto& entry :
                     row.value("item" + std::to_string(g + 1), std::vector<std::vector<std::uint32_t>>{})) {
                    // The fourth number of a treasure entry is its egg count. A shorter entry is
                    // stored as 0 and not skipped, because an entry's position is later sent to
                    // the client as boxgetid.
                    cfg.eggs[g].push_back(entry.size() >= 4 ? entry[3] : 0);
                }
            }
            state.chapters[row.value("defineid", 0u)] = std::move(cfg);
        }
    }
    if (const auto boxes = readJsonFile(folder + "/faction_prayreward.json"); boxes && boxes->is_array()) {
        for (const nlohmann::json& row : *boxes) {
            state.prayBoxes.emplace_back(row.value("defineid", 0u), row.value("integral", 0u));
            state.prayDiamond[row.value("defineid", 0u)] = row.value("diamond", 0u);
            for (const nlohmann::json& one : row.value("reward", nlohmann::json::array())) {
                // These rows spell the reward keys enctype, id and num, so guildActRewards, which
                // looks for other names, cannot read them.
                state.prayBoxRewards[row.value("defineid", 0u)].push_back(
                    {one.value("enctype", 0u), one.value("id", 0u), one.value("num", 0u)});
            }
        }
    }
    if (const auto levels = readJsonFile(folder + "/faction_pray.json"); levels && levels->is_array()) {
        for (const nlohmann::json& row : *levels) {
            const auto level = row.value("FactionLevel", 0u);
            state.prayExp[level] = row.value("FactionExp", 0u);
            for (const nlohmann::json& pool : row.value("RewardPool", nlohmann::json::array())) {
                // The position in the list is the number of lucky cards it pays for, starting at
                // 0. An unreadable pool still adds an empty list, which keeps the later ones in
                // place.
                state.prayPools[level].push_back(guildActRewards(pool));
            }
        }
    }
    if (const auto costs = readJsonFile(folder + "/TimesAndCostCtrl.json"); costs && costs->is_object()) {
        for (const nlohmann::json& row : costs->value("FactionPrayChange", nlohmann::json::array())) {
            // Row order matters here: the first row prices the first exchange, the second row the
            // second.
            state.prayChangeCosts.push_back(guildActRewards(row.value("Cost", nlohmann::json::array())));
        }
    }
    return state;
}

GuildActGuild* GuildActivitiesFeature::guildDay(const Character& role) {
    LegionGuild* guild = legion::guildOf(*this, role.guid);
    if (guild == nullptr) {
        return nullptr;
    }
    GuildActState& state = world();
    // The brackets create an empty entry for a guild seen for the first time. Map entries keep
    // their address when others are added, so the returned pointer stays valid while a handler
    // touches other guilds.
    GuildActGuild& day = state.guilds[guild->base.facid];
    if (!day.started) {
        day.started = true;
        const nlohmann::json& dungeon = state.fixture.value("dungeon", nlohmann::json::object());
        day.findupid = dungeon.value("findupid", std::uint8_t{0});
        const auto hp = dungeon.value("hp", std::vector<std::vector<std::uint32_t>>{});
        // Without a chapters list in the fixture, the day holds chapter 1 alone.
        for (std::uint8_t chapter : dungeon.value("chapters", std::vector<std::uint8_t>{1})) {
            GuildActChapter& held = day.day[chapter];
            for (std::size_t g = 0; g < 4; ++g) {
                for (std::size_t p = 0; p < 6; ++p) {
                    // The fixture gives hit points per group and position, the same for each
                    // chapter. A group or position it leaves out gets 1000, so a fixture without
                    // the list starts with groups of 6000.
                    const std::uint32_t value = g < hp.size() && p < hp[g].size() ? hp[g][p] : 1000;
                    held.groups[g].hp[p] = value;
                    held.groups[g].maxhp[p] = value;
                }
                // A copy, since opening eggs counts it down while the table must stay whole for
                // the next guild. A chapter absent from the table gets an empty list, and opening
                // its eggs then ends in code 5.
                held.groups[g].left = state.chapters[chapter].eggs[g];
            }
        }
    }
    return &day;
}

// Returns the role's progress, filled from the fixture the first time. It works without a guild,
// so callers that need one must check guildDay themselves.
GuildActRole& GuildActivitiesFeature::roleFor(const Character& role) {
    GuildActState& state = world();
    GuildActRole& mine = state.roles[role.guid];
    if (!mine.started) {
        mine.started = true;
        const nlohmann::json& start = state.fixture;
        mine.bought = start.value("dungeon", nlohmann::json::object()).value("bought", 0u);
        mine.hadatk = start.value("dungeon", nlohmann::json::object()).value("hadatk", 0u);
        const nlohmann::json& boss = start.value("boss", nlohmann::json::object());
        // Without a boss section in the fixture, a role starts with 3 fights and may buy 5 more.
        mine.bossFights = boss.value("FightTime", std::uint8_t{3});
        mine.bossCanBuy = boss.value("CanBuyTime", std::uint8_t{5});
    }
    return mine;
}

// Builds the full dungeon picture for one role: the guild's chapters, then the role's own attack
// counts. A role without a guild gets code 1 and empty lists.
pkt::SC_FactionGetDupBaseInfoRet GuildActivitiesFeature::record(const Character& role) {
    pkt::SC_FactionGetDupBaseInfoRet reply{};
    GuildActGuild* day = guildDay(role);
    if (day == nullptr) {
        reply.errorcode = 1;
        return reply;
    }
    reply.findupid = day->findupid;
    reply.setdupid = day->setdupid;
    for (const auto& [id, chapter] : day->day) {
        pkt::OneFactionDupInfo info{};
        info.dupid = id;
        info.finished = chapter.finished;
        for (const GuildActGroup& group : chapter.groups) {
            const auto& h = group.hp;
            const auto& m = group.maxhp;
            // Filled by position: six current hit points, six maximum ones, then the killer. The
            // three lists grow together, so entry n of each describes group n + 1.
            info.duplist.push_back(
                {h[0], h[1], h[2], h[3], h[4], h[5], m[0], m[1], m[2], m[3], m[4], m[5], group.lastatk});
            info.boxlist.push_back({group.left});
            info.openboxlist.push_back({group.opened});
        }
        reply.duplist.push_back(std::move(info));
    }
    const GuildActRole& mine = roleFor(role);
    // Just the asking role is listed, not the other members of the guild.
    reply.playerlist.push_back({role.guid, role.name, mine.hadatk, mine.bought});
    return reply;
}

void GuildActivitiesFeature::handleFactionGetDupBaseInfo(Session& s, const pkt::CS_FactionGetDupBaseInfo&) {
    const Character* role = roleOf(s);
    pkt::SC_FactionGetDupBaseInfoRet reply{};
    reply.errorcode = 1;
    send(s, packetId(PktType::SC_FactionGetDupBaseInfoRet), role != nullptr ? record(*role) : reply);
}

void GuildActivitiesFeature::handleFactionDayLimit(Session& s, const pkt::CS_FactionDayLimit&) {
    pkt::SC_FactionDayLimit reply{};
    // The fixture's dayLimit travels in the errorcode field; 0 is sent when the fixture has none.
    reply.errorcode = world().fixture.value("dungeon", nlohmann::json::object()).value("dayLimit", 0u);
    send(s, packetId(PktType::SC_FactionDayLimit), reply);
}

void GuildActivitiesFeature::handleFactionDupStartAtk(Session& s, const pkt::CS_FactionDupStartAtk& r) {
    const Character* role = roleOf(s);
    GuildActGuild* day = role != nullptr ? guildDay(*role) : nullptr;
    pkt::SC_FactionDupStartAtkRet reply{};
    // With no guild day the iterator is a bare placeholder that must not be compared with a real
    // map's end. The test for a null day therefore has to stay first in the chain below.
    const auto chapter = day != nullptr ? day->day.find(r.dupid) : decltype(day->day.end()){};
    const int hour = guildActHour();
    if (day == nullptr || r.duppos < 1 || r.duppos > 4) {
        reply.errorcode = 1;
    } else if (chapter == day->day.end()) {
        reply.errorcode = 5;
    } else if (hour < 10 || hour > 21) {
        reply.errorcode = 3;
    } else if (roleFor(*role).hadatk >= guildActAttempts(roleFor(*role))) {
        reply.errorcode = 2;
    } else if (!chapter->second.groups[r.duppos - 1].lastatk.empty()) {
        reply.errorcode = 4;
    }
    if (reply.errorcode != 0) {
        send(s, packetId(PktType::SC_FactionDupStartAtkRet), reply);
        return;
    }
    GuildActState& state = world();
    GuildActGroup& group = chapter->second.groups[r.duppos - 1];
    std::uint32_t damage = state.fixture.value("dungeon", nlohmann::json::object()).value("hurt", 52000u);
    // Taken before the loop, which uses up both the damage and the hit points. The reported hurt
    // is thus capped at what the group had left: 52000 against 6000 is reported as 6000.
    const std::uint32_t dealt = std::min(damage, guildActGroupHp(group));
    for (std::uint32_t& hp : group.hp) {
        // Damage runs through the positions in order, and what one cannot absorb passes to the
        // next. With 1000 each and 2500 damage, the first two fall to 0, the third to 500, and the
        // rest stay untouched.
        const std::uint32_t cut = std::min(hp, damage);
        hp -= cut;
        damage -= cut;
    }
    const GuildActChapterCfg& cfg = state.chapters[r.dupid];
    const bool kill = guildActGroupHp(group) == 0;
    reply.thehurt = dealt;
    // An attack earns the first number and a kill adds the third. The size checks let a chapter
    // with a short or absent list pay 0 for the part it lacks.
    reply.getjtgx = (cfg.atkgetgx.empty() ? 0 : cfg.atkgetgx[0]) +
                    (kill && cfg.atkgetgx.size() >= 3 ? cfg.atkgetgx[2] : 0);
    reply.islastatk = kill ? 1 : 0;
    roleFor(*role).hadatk += 1;
    if (kill) {
        // Marks the group as beaten, so it must come before the check for a cleared chapter and
        // before the sync that sends the killer's name.
        group.lastatk = role->name;
    }
    send(s, packetId(PktType::SC_FactionDupStartAtkRet), reply);
    send(s, packetId(PktType::S2C_BattleQueue), battleFor(*role));
    const bool cleared = std::all_of(chapter->second.groups.begin(), chapter->second.groups.end(),
                                     [](const GuildActGroup& g) { return !g.lastatk.empty(); });
    // The finished flag lets the chapter announcement go out once. The max keeps findupid from
    // falling when a lower chapter is finished after a higher one.
    if (cleared && !chapter->second.finished) {
        chapter->second.finished = true;
        day->findupid = std::max(day->findupid, r.dupid);
        send(s, packetId(PktType::SC_FactionBaseInfoSync),
             pkt::SC_FactionBaseInfoSync{"dupfinished", r.dupid, ""});
    }
    // Sent after each attack, kill or not, with the hit points left and the maximum as text.
    send(s, packetId(PktType::SC_FactionDupSync),
         pkt::SC_FactionDupSync{r.dupid, r.duppos, group.lastatk, std::to_string(guildActGroupHp(group)),
                                std::to_string(guildActGroupMax(group))});
}

void GuildActivitiesFeature::handleFactionDupBuyAtkCount(Session& s, const pkt::CS_FactionDupBuyAtkCount& r) {
    const Character* role = roleOf(s);
    RoleState* wallet = roleState(s);
    pkt::SC_FactionDupBuyAtkCountRet reply{};
    if (role == nullptr || wallet == nullptr || r.count == 0) {
        reply.errorcode = 1;
        send(s, packetId(PktType::SC_FactionDupBuyAtkCountRet), reply);
        return;
    }
    GuildActRole& mine = roleFor(*role);
    // Most attempts a role may buy in total, 45 unless the fixture says otherwise.
    const std::uint32_t limit =
        world().fixture.value("dungeon", nlohmann::json::object()).value("buyLimit", 45u);
    // Bounded before it is priced, in a width the sum cannot wrap in: a wrapped count would pass the limit
    // for free, and a huge one would be priced one step at a time.
    const std::uint32_t price =
        std::uint64_t{mine.bought} + r.count > limit ? 0 : guildActPrice(mine.bought, r.count);
    if (std::uint64_t{mine.bought} + r.count > limit) {
        // This code is chosen before the price comparison, because the price was left at 0 for a
        // count over the limit and means nothing there.
        reply.errorcode = 2;
    } else if (r.unbind != price) {
        engine::log::info("devserver: guild dungeon purchase of {} priced {} by the client, {} here; refused",
                          r.count, r.unbind, price);
        reply.errorcode = 3;
    } else if (!charge::pay(*this, s, kGuildActUnbind, price)) {
        reply.errorcode = 4;
    } else {
        // Reached only once the payment went through. The higher count raises the allowance and
        // moves the next purchase up the price list.
        mine.bought += r.count;
        reply.buyatkcount = r.count;
    }
    send(s, packetId(PktType::SC_FactionDupBuyAtkCountRet), reply);
}

void GuildActivitiesFeature::handleFactionDupOpenBox(Session& s, const pkt::CS_FactionDupOpenBox& r) {
    const Character* role = roleOf(s);
    GuildActGuild* day = role != nullptr ? guildDay(*role) : nullptr;
    pkt::SC_FactionDupOpenBoxRet reply{};
    reply.boxid = r.boxid;
    reply.duppos = r.duppos;
    reply.dupid = r.dupid;
    // A placeholder when there is no guild day, so the null test has to come before the comparison
    // with the map's end.
    const auto chapter = day != nullptr ? day->day.find(r.dupid) : decltype(day->day.end()){};
    if (day == nullptr || chapter == day->day.end() || r.duppos < 1 || r.duppos > 4 || r.boxid < 1 ||
        r.boxid > kGuildActEggs) {
        reply.errorcode = 1;
        send(s, packetId(PktType::SC_FactionDupOpenBoxRet), reply);
        return;
    }
    GuildActGroup& group = chapter->second.groups[r.duppos - 1];
    const auto isEgg = [&](const pkt::OneOpenBoxInfo& o) { return o.boxid == r.boxid; };
    const auto isMine = [&](const pkt::OneOpenBoxInfo& o) { return o.playerId == role->guid; };
    // Finds the first treasure entry with eggs left, so treasures come out in table order
    // whichever egg number was picked. The egg number itself decides nothing about the content.
    const auto slot =
        std::find_if(group.left.begin(), group.left.end(), [](std::uint32_t n) { return n > 0; });
    if (group.lastatk.empty()) {
        reply.errorcode = 3;
    } else if (std::any_of(group.opened.begin(), group.opened.end(), isEgg)) {
        reply.errorcode = 4;
    } else if (std::any_of(group.opened.begin(), group.opened.end(), isMine) || slot == group.left.end()) {
        // Also the answer when the group has no treasure left, even if the role has not opened an
        // egg there.
        reply.errorcode = 5;
    } else {
        *slot -= 1;
        // Entries are numbered from 1 for the client. With {0, 2, 5} left, the second entry drops
        // to 1 and boxgetid is 2.
        reply.boxgetid = static_cast<std::uint8_t>(slot - group.left.begin() + 1);
        // The guid stored here is what holds the role to one egg per group, and the egg number is
        // what closes that egg for others.
        group.opened.push_back({role->name, r.boxid, reply.boxgetid, role->guid});
    }
    send(s, packetId(PktType::SC_FactionDupOpenBoxRet), reply);
}

void GuildActivitiesFeature::handleFactionDupGetOpenBoxInfo(Session& s,
                                                            const pkt::CS_FactionDupGetOpenBoxInfo& r) {
    const Character* role = roleOf(s);
    GuildActGuild* day = role != nullptr ? guildDay(*role) : nullptr;
    pkt::SC_FactionDupGetOpenBoxInfoRet reply{};
    reply.dupid = r.dupid;
    reply.duppos = r.duppos;
    const auto chapter = day != nullptr ? day->day.find(r.dupid) : decltype(day->day.end()){};
    if (day == nullptr || chapter == day->day.end() || r.duppos < 1 || r.duppos > 4) {
        reply.err = 1;
    } else {
        // The whole list for the group goes out, in the order the eggs were opened.
        reply.list = chapter->second.groups[r.duppos - 1].opened;
    }
    send(s, packetId(PktType::SC_FactionDupGetOpenBoxInfoRet), reply);
}

void GuildActivitiesFeature::handleFactionDupSetDupId(Session& s, const pkt::CS_FactionDupSetDupId& r) {
    const Character* role = roleOf(s);
    GuildActGuild* day = role != nullptr ? guildDay(*role) : nullptr;
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    // The change is made only for the role whose guid is the guild's facmasguid, and only to 0 or
    // 1.
    if (day != nullptr && guild != nullptr && guild->base.facmasguid == role->guid && r.setdupid <= 1) {
        day->setdupid = r.setdupid;
    }
    // The reply carries the value now in force, so a refused request shows the old setting, or 0
    // without a guild.
    send(s, packetId(PktType::SC_FactionDupSetDupIdRet),
         pkt::SC_FactionDupSetDupIdRet{day != nullptr ? day->setdupid : std::uint8_t{0}});
}

void GuildActivitiesFeature::handleFactionDupGetTGJL(Session& s, const pkt::CS_FactionDupGetTGJL& r) {
    const Character* role = roleOf(s);
    GuildActGuild* day = role != nullptr ? guildDay(*role) : nullptr;
    // The highest finished chapter is the bound: with findupid at 3, a request for chapter 4 is
    // refused, and so is chapter 0.
    if (day == nullptr || r.dupid == 0 || r.dupid > day->findupid ||
        roleFor(*role).collected.contains(r.dupid)) {
        engine::log::info("devserver: guild dungeon clear reward of chapter {} refused", r.dupid);
        return;
    }
    // Recorded per role, so each member of the guild can collect the same chapter once.
    roleFor(*role).collected.insert(r.dupid);
    std::vector<pkt::OneReward> rewards;
    for (const auto& reward : world().chapters[r.dupid].windup) {
        // A reward needs its three numbers, in the order the reward packet takes them; a shorter
        // entry is skipped.
        if (reward.size() >= 3) {
            rewards.push_back({reward[0], reward[1], reward[2]});
        }
    }
    if (RoleState* wallet = roleState(s)) {
        grantShown(server(), s, *wallet, rewards);
    }
    send(s, packetId(PktType::SC_FactionDupGetTGJLRet), pkt::SC_FactionDupGetTGJLRet{r.dupid});
}

// The monster and the code come from the fixture, the two counters from the role's own progress.
pkt::SC_LegionBoss_Main GuildActivitiesFeature::bossMain(const Character& role) {
    const nlohmann::json& boss = world().fixture.value("boss", nlohmann::json::object());
    const GuildActRole& mine = roleFor(role);
    return pkt::SC_LegionBoss_Main{boss.value("monsterid", 1000001u), mine.bossFights, mine.bossCanBuy,
                                   boss.value("errorcode", std::uint8_t{1})};
}

void GuildActivitiesFeature::handleLegionBoss_Main(Session& s, const pkt::CS_LegionBoss_Main&) {
    const Character* role = roleOf(s);
    pkt::SC_LegionBoss_Main none{};
    send(s, packetId(PktType::SC_LegionBoss_Main), role != nullptr ? bossMain(*role) : none);
}

void GuildActivitiesFeature::handleLegionBoss_BuyFightTime(Session& s,
                                                           const pkt::CS_LegionBoss_BuyFightTime& r) {
    const Character* role = roleOf(s);
    RoleState* wallet = roleState(s);
    pkt::SC_LegionBoss_BuyFightTime reply{};
    reply.buytimes = r.buytimes;
    if (role == nullptr || wallet == nullptr || r.buytimes == 0) {
        reply.errorcode = 1;
    } else if (roleFor(*role).bossCanBuy < r.buytimes) {
        reply.errorcode = 2;
    } else if (!charge::pay(*this, s, kGuildActUnbind, kGuildActBossPrice * r.buytimes)) {
        reply.errorcode = 3;
    } else {
        // What leaves the purchasable count joins the fights. From 5 purchasable and 3 fights,
        // buying 2 costs 100 and leaves 3 and 5.
        roleFor(*role).bossCanBuy -= r.buytimes;
        roleFor(*role).bossFights += r.buytimes;
    }
    send(s, packetId(PktType::SC_LegionBoss_BuyFightTime), reply);
}

void GuildActivitiesFeature::handleLegionBoss_Fight(Session& s, const pkt::CS_LegionBoss_Fight&) {
    const Character* role = roleOf(s);
    pkt::SC_LegionBoss_Fight reply{};
    const int hour = guildActHour();
    if (role == nullptr || roleFor(*role).bossFights == 0) {
        reply.errorcode = 0;
    } else if (hour < 6 || hour >= 22) {
        reply.errorcode = 1;
    } else {
        roleFor(*role).bossFights -= 1;
        reply.errorcode = 2;
        reply.dechp = world().fixture.value("boss", nlohmann::json::object()).value("dechp", 12345.2);
    }
    send(s, packetId(PktType::SC_LegionBoss_Fight), reply);
    // The battle follows its reply and is sent for a fight alone. Code 2 is set only past the null
    // check on role, which makes the dereference below valid.
    if (reply.errorcode == 2) {
        send(s, packetId(PktType::S2C_BattleQueue), battleFor(*role));
    }
}

void GuildActivitiesFeature::handleLegionBossSort(Session& s, const pkt::CS_LegionBossSort&) {
    pkt::SC_LegionBossSort reply;
    // The ranking is the fixture's list in its written order; fights on this server do not change
    // it.
    for (const nlohmann::json& entry :
         world().fixture.value("boss", nlohmann::json::object()).value("ranklist", nlohmann::json::array())) {
        reply.ranklist.push_back({entry.value("name", std::string()), entry.value("playerid", std::string()),
                                  entry.value("icon", 0u), entry.value("color", 1u), entry.value("zdl", 0.0),
                                  entry.value("hurt", 0.0), 0, entry.value("level", 1u)});
    }
    send(s, packetId(PktType::SC_LegionBossSort), reply);
}

pkt::SC_FactionGetPrayBaseInfoRet GuildActivitiesFeature::prayInfo(const Character& role) {
    pkt::SC_FactionGetPrayBaseInfoRet reply{};
    GuildActGuild* day = guildDay(role);
    if (day == nullptr) {
        reply.errorcode = 1;
        return reply;
    }
    const GuildActRole& mine = roleFor(role);
    reply.pray_count = mine.prayCount;
    reply.change_count = mine.changeCount;
    reply.flag = mine.handWaiting;
    // Outside a waiting hand the client gets six unlucky cards, so a hand already paid out is not
    // shown again.
    reply.cards = mine.handWaiting ? mine.hand : std::vector<pkt::DealCard>(6, pkt::DealCard{false});
    reply.total_count = day->prayTotal;
    for (const auto& [id, integral] : world().prayBoxes) {
        // Box states: 2 opened by this role, 1 reached but unopened, 0 not reached. With a guild
        // total of 30, a box at 25 shows 1 until the role opens it.
        const std::uint8_t got = mine.boxesOpened.contains(id) ? 2 : day->prayTotal >= integral ? 1 : 0;
        reply.box_state.push_back({id, got});
    }
    return reply;
}

void GuildActivitiesFeature::handleFactionGetPrayBaseInfo(Session& s, const pkt::CS_FactionGetPrayBaseInfo&) {
    const Character* role = roleOf(s);
    pkt::SC_FactionGetPrayBaseInfoRet none{};
    none.errorcode = 1;
    send(s, packetId(PktType::SC_FactionGetPrayBaseInfoRet), role != nullptr ? prayInfo(*role) : none);
}

void GuildActivitiesFeature::handleFactionPrayDealCards(Session& s, const pkt::CS_FactionPrayDealCards&) {
    const Character* role = roleOf(s);
    GuildActGuild* day = role != nullptr ? guildDay(*role) : nullptr;
    pkt::SC_FactionPrayDealCardsRet reply{};
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    const nlohmann::json& pray = world().fixture.value("pray", nlohmann::json::object());
    const auto free = pray.value("freeDeal", std::vector<std::uint32_t>{1, 2});
    const std::uint32_t level = guild != nullptr ? guild->base.faclevel : 1;
    // Deals allowed at the guild's level, where levels above the list use its last number: with
    // {1, 2}, level 1 may deal once and level 5 twice.
    const std::uint32_t allowed = level >= 1 && level <= free.size() ? free[level - 1] : free.back();
    if (day == nullptr) {
        reply.errorcode = 1;
    } else if (roleFor(*role).handWaiting) {
        reply.errorcode = 2;
    } else if (roleFor(*role).prayCount >= allowed) {
        reply.errorcode = 3;
    } else {
        GuildActRole& mine = roleFor(*role);
        // The counter's old value picks the hand, so the first deal of a role uses the first hand
        // in the fixture.
        mine.hand = guildActHand(pray.value("hands", nlohmann::json::array()), mine.deals++);
        mine.handWaiting = true;
        mine.prayCount += 1;
        // Counted for the guild as well as for the role: one member's deal brings the boxes closer
        // for the others too.
        day->prayTotal += 1;
        // The deal's tip names the guild experience of the level's row: the guild gains it.
        if (const std::uint32_t* exp = guildActForLevel(world().prayExp, level); exp && guild) {
            guild->base.facexp += *exp;
        }
        // Read after the counters are raised, so a box that this deal unlocks already shows as
        // reached in the reply.
        const auto info = prayInfo(*role);
        reply.cards = mine.hand;
        reply.total_count = info.total_count;
        reply.box_state = info.box_state;
    }
    send(s, packetId(PktType::SC_FactionPrayDealCardsRet), reply);
}

void GuildActivitiesFeature::handleFactionPrayChangeCards(Session& s, const pkt::CS_FactionPrayChangeCards&) {
    const Character* role = roleOf(s);
    pkt::SC_FactionPrayChangeCardsRet reply{};
    const auto& prices = world().prayChangeCosts;
    // Exchanges already made double as the index of the next price, because the rows start at 0
    // and the exchanges at 1.
    const std::size_t next = role != nullptr ? roleFor(*role).changeCount : 0;
    const std::vector<pkt::OneReward> price =
        prices.empty() ? std::vector<pkt::OneReward>{} : prices[std::min(next, prices.size() - 1)];
    if (role == nullptr || !roleFor(*role).handWaiting) {
        // Tested before the payment, so a role without a waiting hand is not charged.
        reply.errorcode = 1;
    } else if (!charge::payAll(*this, s, price)) {
        reply.errorcode = 2;
    } else {
        GuildActRole& mine = roleFor(*role);
        const auto changed = guildActHand(
            world().fixture.value("pray", nlohmann::json::object()).value("changes", nlohmann::json::array()),
            mine.changes++);
        // Only the unlucky cards are dealt again.
        for (std::size_t n = 0; n < 6; ++n) {
            // Cards change by position: a lucky card stays where it is, and an unlucky one takes
            // the card at the same place in the scripted change. An exchange therefore never
            // lowers the number of lucky cards.
            if (!mine.hand[n].is_reward) {
                mine.hand[n] = changed[n];
            }
        }
        mine.changeCount += 1;
        reply.cards = mine.hand;
    }
    send(s, packetId(PktType::SC_FactionPrayChangeCardsRet), reply);
}

void GuildActivitiesFeature::handleFactionPrayGetRewards(Session& s, const pkt::CS_FactionPrayGetRewards&) {
    const Character* role = roleOf(s);
    RoleState* wallet = roleState(s);
    pkt::SC_FactionPrayGetRewardsRet reply{};
    if (role == nullptr || wallet == nullptr || !roleFor(*role).handWaiting) {
        reply.errorcode = 1;
    } else {
        GuildActRole& mine = roleFor(*role);
        reply.card_num = static_cast<std::uint32_t>(std::count_if(
            mine.hand.begin(), mine.hand.end(), [](const pkt::DealCard& c) { return c.is_reward; }));
        // Closes the hand, which keeps a second request from being paid for the same cards and
        // lets the role deal again.
        mine.handWaiting = false;
        // The client shows the pool of that many lucky cards of the guild level's row: it is paid.
        const LegionGuild* guild = legion::guildOf(*this, role->guid);
        const auto* pools = guildActForLevel(world().prayPools, guild != nullptr ? guild->base.faclevel : 1);
        // The count of lucky cards is the index, so two lucky cards pay the third list. Without a
        // list for that count nothing is granted, yet the hand is closed and the reply still
        // carries the count.
        if (pools != nullptr && reply.card_num < pools->size()) {
            grantShown(server(), s, *wallet, (*pools)[reply.card_num]);
        }
    }
    send(s, packetId(PktType::SC_FactionPrayGetRewardsRet), reply);
}

// The list holds the asking role alone, with its own deals and exchanges, and is empty without a
// role.
void GuildActivitiesFeature::handleFactionPrayRankList(Session& s, const pkt::CS_FactionPrayRankList&) {
    const Character* role = roleOf(s);
    pkt::SC_FactionPrayRankListRet reply{};
    if (role != nullptr) {
        reply.players.push_back({role->name, roleFor(*role).prayCount, roleFor(*role).changeCount, 0});
    }
    send(s, packetId(PktType::SC_FactionPrayRankListRet), reply);
}

void GuildActivitiesFeature::handleFactionOpenBox(Session& s, const pkt::CS_FactionOpenBox& r) {
    const Character* role = roleOf(s);
    GuildActGuild* day = role != nullptr ? guildDay(*role) : nullptr;
    RoleState* wallet = roleState(s);
    pkt::SC_FactionOpenBox reply{};
    reply.defineid = r.defineid;
    const auto& boxes = world().prayBoxes;
    const auto box =
        std::find_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b.first == r.defineid; });
    // An unknown box reads as price 0 here, but the search above has found nothing for it, so it
    // is refused before any payment.
    const double price = world().prayDiamond[r.defineid];
    // The box must exist, be reached by the guild's total and be unopened by this role; code 1
    // covers each of these.
    if (day == nullptr || wallet == nullptr || box == boxes.end() || day->prayTotal < box->second ||
        roleFor(*role).boxesOpened.contains(r.defineid)) {
        reply.errorcode = 1;
    } else if (!charge::pay(*this, s, kGuildActUnbind, price)) {
        reply.errorcode = 2;
    } else {
        // Entered before prayInfo is called below, so the reply already shows this box as opened.
        // The mark belongs to the role, and other members can still open theirs.
        roleFor(*role).boxesOpened.insert(r.defineid);
        grantShown(server(), s, *wallet, world().prayBoxRewards[r.defineid]);
        const auto info = prayInfo(*role);
        reply.total_count = info.total_count;
        reply.box_state = info.box_state;
    }
    send(s, packetId(PktType::SC_FactionOpenBox), reply);
}

}  // namespace devserver

// Stands outside the namespace, which is why the class name is written in full.
HG_DEVSERVER_FEATURE(GuildActivities, devserver::GuildActivitiesFeature);
