// The devserver's guild war road: sign-up, cities, war info, tower defenders of enemy towers, fights and
// attack purchases, the daily result. Sample rules: the leader or a deputy signs the guild up, which matches
// it with the fixture's three strongest other guilds; an enemy tower's defenders are four of that guild's
// members (by strength, four more for each tower type); every fight is won, beats its defender, takes the
// tower's `windef` and costs one attack; attacks are bought at the client's price list.

#include "devserver/DevServerLegionWar.h"
#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerLegion.h"

#include "app/public/LegionPacket.h"
#include "app/public/PacketEnum.h"

#include "app/public/enum/RewardEnums.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace devserver {
namespace {

// Value of `pvpactivitystate` once a guild is signed up; matched guilds get it too.
constexpr std::uint8_t kJoin = 1;
constexpr std::size_t kMatched = 3;
constexpr std::size_t kDefenders = 4;
// This tower can be attacked only after another tower of the same guild has been destroyed.
constexpr std::uint8_t kCentralTower = 4;
// Fight results the client knows: 1 fought, 3 tower destroyed, 4 defender beaten, 5 no attacks left; 2 is
// any other refusal.
constexpr std::uint8_t kFought = 1;
// Every fight reply starts with this value, so each early return is a refusal unless a later
// branch replaces it.
constexpr std::uint8_t kFightRefused = 2;
constexpr std::uint8_t kTowerDown = 3;
constexpr std::uint8_t kDefenderDown = 4;
constexpr std::uint8_t kNoAttacks = 5;

// Of tower types 1 to 4, as the client's `faction_pvp` table has them.
struct TowerGain {
    // Defence taken from the tower by one won fight. The other three are the rewards of that
    // fight: `gx` is only reported in the reply, `gexp` also goes into the guild's daily
    // experience, and `winscore` into the scores of both the player and the guild.
    std::uint32_t windef;
    std::uint32_t gx;
    std::uint32_t gexp;
    std::uint32_t winscore;
};
constexpr std::array<TowerGain, kLegionTowerTypes> kGains{
    {{1250, 350, 400, 10}, {1500, 550, 500, 15}, {1750, 650, 600, 20}, {3250, 800, 800, 80}}};

// The client's price list of bought attacks: 100, 200, 300, 500, then 800 each, 32 in all.
constexpr std::size_t kPrices = 32;
// Sums the prices of the next `count` attacks after `bought` earlier ones. With 2 bought and 3
// wanted, positions 2, 3 and 4 cost 300 + 500 + 800 = 1600. It applies no limit of its own; the
// caller compares with kPrices.
double priceOf(std::size_t bought, std::size_t count) {
    static constexpr std::array<double, 4> kFirst{100, 200, 300, 500};
    double total = 0;
    for (std::size_t k = bought; k < bought + count; ++k) {
        total += k < kFirst.size() ? kFirst[k] : 800;
    }
    return total;
}

// The scores and attack counts that the war info and both city replies carry.
template <class Reply>
void fillScores(Reply& reply, const LegionGuild& guild, const LegionRoleWar& war) {
    reply.factionscore = guild.warScore;
    reply.selftotalscore = war.totalScore;
    reply.selfdailyscore = war.dailyScore;
    // `battletimes` is the number of attacks still available, not the number already fought.
    reply.battletimes = war.attacksLeft;
    reply.buybattletimes = war.bought;
}

std::vector<pkt::FactionPvpCityDefenseInfo> cityOf(const LegionGuild& guild) {
    std::vector<pkt::FactionPvpCityDefenseInfo> info;
    for (const auto& entry : guild.towers) {
        // A slot holding "0" is empty, so only the other ids count as placed defenders. An enemy
        // tower with none placed reports 0 here although defendersOf still finds it a line-up.
        const auto placed = std::count_if(entry.second.defenders.begin(), entry.second.defenders.end(),
                                          [](const std::string& id) { return id != "0"; });
        info.push_back(
            {entry.first, entry.second.def, static_cast<std::uint8_t>(placed), entry.second.state});
    }
    return info;
}

// Formal members, strongest first.
std::vector<const pkt::OneFactionMember*> strongest(const LegionGuild& guild) {
    // The pointers refer to entries of guild.members, so the result must not outlive a change to
    // that list.
    std::vector<const pkt::OneFactionMember*> members;
    for (const pkt::OneFactionMember& member : guild.members) {
        if (member.memposition != 4) {
            members.push_back(&member);
        }
    }
    // Stable, so members of equal strength keep their list order and repeated calls give the same
    // line-up. The fight relies on this, as it finds a defender by place in a newly built list.
    std::stable_sort(members.begin(), members.end(),
                     [](const auto* a, const auto* b) { return a->zdl > b->zdl; });
    return members;
}

// The enemy tower's defenders: those placed, else four members picked for the tower type.
std::vector<const pkt::OneFactionMember*> defendersOf(LegionGuild& guild, std::uint8_t type) {
    std::vector<const pkt::OneFactionMember*> chosen;
    const auto tower = guild.towers.find(type);
    if (tower != guild.towers.end()) {
        for (const std::string& id : tower->second.defenders) {
            // Ids that match no member are skipped, so a defender who has left the guild drops out
            // and those after move up one place.
            if (const pkt::OneFactionMember* member = legion::memberOf(guild, id)) {
                chosen.push_back(member);
            }
        }
    }
    if (!chosen.empty()) {
        return chosen;
    }
    const auto members = strongest(guild);
    // Each tower type takes its own block of the ranking: type 1 gets places 0 to 3, type 2 gets 4
    // to 7. A guild of six members therefore has two defenders at type 2 and none at types 3 and
    // 4.
    for (std::size_t k = (type - 1u) * kDefenders; k < type * kDefenders && k < members.size(); ++k) {
        chosen.push_back(members[k]);
    }
    return chosen;
}

}  // namespace

// Stands between the two unnamed namespaces because it is declared in the header and must be
// reachable from other source files.
LegionWarRoadState& legionwar::state(DevServer& server) {
    return server.featureState<LegionWarRoadState>();
}

namespace {

class LegionWarFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    LegionWarRoadState& road();
    // The player's own war record, kept in the shared legion state under the role's guid. The
    // first access creates it, so even a handler that only reads may add an entry.
    LegionRoleWar& warOf(const Character& role);
    // The guild in the war info's place (from 1), or null.
    LegionGuild* enemyAt(std::uint8_t index);
    void handleFactionPvp_SignUp(Session& s, const pkt::CS_FactionPvp_SignUp&);
    void handleFactionPvp_GetCityDefenseInfo(Session& s, const pkt::CS_FactionPvp_GetCityDefenseInfo&);
    void handleFactionPvp_GetBattleInfo(Session& s, const pkt::CS_FactionPvp_GetBattleInfo&);
    void handleFactionPvp_GetBattleCityDefenseInfo(Session& s,
                                                   const pkt::CS_FactionPvp_GetBattleCityDefenseInfo& r);
    void handleFactionPvp_GetBattleFormationInfo(Session& s,
                                                 const pkt::CS_FactionPvp_GetBattleFormationInfo& r);
    void handleFactionPvp_Battle(Session& s, const pkt::CS_FactionPvp_Battle& r);
    // Refused (too many, coupons short) with the counts unchanged.
    void handleFactionPvp_BuyAttackCount(Session& s, const pkt::CS_FactionPvp_BuyAttackCount& r);
    void handleFactionPvp_GetFactionDailyBattleInfo(Session& s,
                                                    const pkt::CS_FactionPvp_GetFactionDailyBattleInfo&);
};

}  // namespace

LegionWarRoadState& LegionWarFeature::road() {
    return legionwar::state(*this);
}

LegionRoleWar& LegionWarFeature::warOf(const Character& role) {
    return legion::state(*this).roleWar[role.guid];
}

LegionGuild* LegionWarFeature::enemyAt(std::uint8_t index) {
    const auto& matched = legion::state(*this).matched;
    // `index` is sent by the client and starts at 1. The check keeps `index - 1` within the list,
    // and 0 would wrap around without it.
    if (index < 1 || index > matched.size()) {
        engine::log::info("devserver: no matched guild at war place {}", index);
        return nullptr;
    }
    return legion::guildById(*this, matched[index - 1u]);
}

void LegionWarFeature::handleFactionPvp_SignUp(Session& s, const pkt::CS_FactionPvp_SignUp&) {
    const Character* role = roleOf(s);
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    const pkt::OneFactionMember* member = guild != nullptr ? legion::memberOf(*guild, role->guid) : nullptr;
    pkt::SC_FactionPvp_ActivityStateSyn reply;
    // Positions 1 and 2 are the leader and the deputy. Everyone else is answered with the guild's
    // present state, or 0 without a guild.
    if (member == nullptr || (member->memposition != 1 && member->memposition != 2)) {
        // Refused: the state stays as it was.
        reply.state = guild != nullptr ? guild->base.pvpactivitystate : 0;
        send(s, packetId(PktType::SC_FactionPvp_ActivityStateSyn), reply);
        return;
    }
    // Signing up again is accepted: the flags are set once more and the matches chosen anew, while
    // scores, towers and beaten defenders stay as they are.
    guild->signedUp = true;
    guild->base.pvpactivitystate = kJoin;
    LegionServerState& st = legion::state(*this);
    std::vector<LegionGuild*> others;
    // Takes pointers, so the flags set below land in the stored guilds and not in copies.
    for (auto& entry : st.guilds) {
        if (entry.first != guild->base.facid) {
            others.push_back(&entry.second);
        }
    }
    // Strength here means `faclevel`. Guilds of equal level keep the order in which the state
    // holds them.
    std::stable_sort(others.begin(), others.end(), [](const LegionGuild* a, const LegionGuild* b) {
        return a->base.faclevel > b->base.faclevel;
    });
    // There is one list of matches for the whole server state, and each accepted sign-up replaces
    // it. Places 1 to 3 in later requests refer to this order.
    st.matched.clear();
    for (std::size_t k = 0; k < others.size() && k < kMatched; ++k) {
        // The matched guilds count as signed up too. With fewer than three other guilds, all of
        // them are matched and the list is shorter.
        others[k]->signedUp = true;
        others[k]->base.pvpactivitystate = kJoin;
        st.matched.push_back(others[k]->base.facid);
    }
    reply.state = kJoin;
    send(s, packetId(PktType::SC_FactionPvp_ActivityStateSyn), reply);
}

void LegionWarFeature::handleFactionPvp_GetCityDefenseInfo(Session& s,
                                                           const pkt::CS_FactionPvp_GetCityDefenseInfo&) {
    const Character* role = roleOf(s);
    const LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    pkt::SC_FactionPvp_GetCityDefenseInfo reply{};
    if (guild != nullptr) {
        const LegionRoleWar& war = warOf(*role);
        reply.info = cityOf(*guild);
        fillScores(reply, *guild, war);
    }
    send(s, packetId(PktType::SC_FactionPvp_GetCityDefenseInfo), reply);
}

void LegionWarFeature::handleFactionPvp_GetBattleInfo(Session& s, const pkt::CS_FactionPvp_GetBattleInfo&) {
    const Character* role = roleOf(s);
    const LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    pkt::SC_FactionPvp_GetBattleInfo reply{};
    // A guild that has not signed up gets the empty reply, without its scores.
    if (guild != nullptr && guild->signedUp) {
        for (const std::uint32_t facid : legion::state(*this).matched) {
            // An id in the list may no longer lead to a guild, for instance after a disbanding, so
            // each one is looked up and left out if nothing is found.
            if (const LegionGuild* enemy = legion::guildById(*this, facid)) {
                reply.info.push_back(
                    {facid, enemy->gsid, enemy->base.facname, enemy->base.faclevel, enemy->base.faciconid});
            }
        }
        const LegionRoleWar& war = warOf(*role);
        fillScores(reply, *guild, war);
    }
    send(s, packetId(PktType::SC_FactionPvp_GetBattleInfo), reply);
}

void LegionWarFeature::handleFactionPvp_GetBattleCityDefenseInfo(
    Session& s, const pkt::CS_FactionPvp_GetBattleCityDefenseInfo& r) {
    const Character* role = roleOf(s);
    const LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    pkt::SC_FactionPvp_GetBattleCityDefenseInfo reply{};
    if (guild != nullptr) {
        if (const LegionGuild* enemy = enemyAt(r.index)) {
            reply.info = cityOf(*enemy);
        }
        // The towers shown are the enemy's, but scores and attack counts are those of the
        // requester and the requester's guild. They are filled in even if the place leads to no
        // enemy.
        const LegionRoleWar& war = warOf(*role);
        fillScores(reply, *guild, war);
    }
    send(s, packetId(PktType::SC_FactionPvp_GetBattleCityDefenseInfo), reply);
}

void LegionWarFeature::handleFactionPvp_GetBattleFormationInfo(
    Session& s, const pkt::CS_FactionPvp_GetBattleFormationInfo& r) {
    pkt::SC_FactionPvp_GetBattleFormationInfo reply{};
    reply.bulidingtype = r.bulidingtype;
    LegionGuild* enemy = enemyAt(r.index);
    // Checked with `count` first, because `operator[]` on the next line would add a tower the
    // guild does not have.
    if (enemy != nullptr && enemy->towers.count(r.bulidingtype) != 0) {
        reply.def = enemy->towers[r.bulidingtype].def;
        // Beaten defenders are recorded per enemy guild and tower type, so someone beaten at one
        // tower is not marked at another.
        const auto& beaten = road().beaten[{enemy->base.facid, r.bulidingtype}];
        for (const pkt::OneFactionMember* member : defendersOf(*enemy, r.bulidingtype)) {
            // Beaten defenders stay in the formation with a flag of 0 instead of being left out.
            // That keeps the places steady, so the `playerindex` the client sends back still names
            // the same defender.
            const bool down = std::find(beaten.begin(), beaten.end(), member->memid) != beaten.end();
            reply.formation.push_back({member->memid, enemy->gsid, member->color, member->memname,
                                       member->zdl, static_cast<std::uint8_t>(down ? 0 : 1), member->defineId,
                                       member->memlevel, member->avatar});
        }
    }
    send(s, packetId(PktType::SC_FactionPvp_GetBattleFormationInfo), reply);
}

void LegionWarFeature::handleFactionPvp_Battle(Session& s, const pkt::CS_FactionPvp_Battle& r) {
    const Character* role = roleOf(s);
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    LegionGuild* enemy = guild != nullptr ? enemyAt(r.index) : nullptr;
    pkt::SC_FactionPvp_Battle reply{};
    reply.result = kFightRefused;
    // The range check guards the later lookup in kGains, and the `count` keeps `operator[]` from
    // adding a tower to the enemy.
    if (enemy == nullptr || r.bulidingtype < 1 || r.bulidingtype > kLegionTowerTypes ||
        enemy->towers.count(r.bulidingtype) == 0) {
        send(s, packetId(PktType::SC_FactionPvp_Battle), reply);
        return;
    }
    LegionRoleWar& war = warOf(*role);
    LegionWarTower& tower = enemy->towers[r.bulidingtype];
    // Built the same way as for the formation reply, so `playerindex` counts along the list the
    // client was shown as long as the guild's members and placements have not changed.
    const auto defenders = defendersOf(*enemy, r.bulidingtype);
    auto& beaten = road().beaten[{enemy->base.facid, r.bulidingtype}];
    // One destroyed tower of any type but the central one is enough to open the central tower.
    const bool otherDown = std::any_of(enemy->towers.begin(), enemy->towers.end(), [](const auto& t) {
        return t.first != kCentralTower && t.second.state == 1;
    });
    // The order decides which reason the client sees: a player without attacks is told so even at
    // a destroyed tower, and a destroyed tower is reported before the defender is looked at. No
    // refusal costs an attack.
    if (war.attacksLeft == 0) {
        reply.result = kNoAttacks;
    } else if (tower.state == 1) {
        reply.result = kTowerDown;
    } else if (r.playerindex < 1 || r.playerindex > defenders.size() ||
               (r.bulidingtype == kCentralTower && !otherDown)) {
        // Must come before the next test, which indexes `defenders` with `playerindex - 1`. It
        // also covers a tower without defenders, where every index is too high.
        reply.result = kFightRefused;
    } else if (std::find(beaten.begin(), beaten.end(), defenders[r.playerindex - 1u]->memid) !=
               beaten.end()) {
        reply.result = kDefenderDown;
    } else {
        const TowerGain& gain = kGains[r.bulidingtype - 1u];
        beaten.push_back(defenders[r.playerindex - 1u]->memid);
        const std::uint32_t before = tower.def;
        // Stops at 0 instead of wrapping. At type 2, a tower with 2000 is left with 500 after the
        // first win and falls at the second, which reports a `hurt` of 500 and not 1500.
        tower.def = tower.def > gain.windef ? tower.def - gain.windef : 0;
        reply.broken = tower.def == 0;
        // The fight that destroys the tower still answers kFought, with `broken` set; kTowerDown
        // is only for attacks on a tower that had already fallen.
        if (reply.broken) {
            tower.state = 1;
            // Counted on the attacker's guild by tower type, once per tower, since a fallen tower
            // is refused above.
            ++guild->destroyed[r.bulidingtype];
        }
        // Cannot wrap, because a count of 0 was refused at the start of the chain.
        --war.attacksLeft;
        // The same score is booked four times: the player's day and total, the guild's total here,
        // and the guild's day in the road state under its id. The daily result reads all four, so
        // they have to grow together.
        war.dailyScore += gain.winscore;
        war.totalScore += gain.winscore;
        guild->warScore += gain.winscore;
        road().dailyScore[guild->base.facid] += gain.winscore;
        road().dailyExp[guild->base.facid] += gain.gexp;
        reply.result = kFought;
        reply.hurt = before - tower.def;
        reply.gx = gain.gx;
        reply.score = gain.winscore;
        reply.factionexp = gain.gexp;
    }
    send(s, packetId(PktType::SC_FactionPvp_Battle), reply);
    // The battle itself is sent only for an accepted fight and after the reply, which already
    // carries the outcome.
    if (reply.result == kFought) {
        send(s, packetId(PktType::S2C_BattleQueue), battleFor(*role));
    }
}

void LegionWarFeature::handleFactionPvp_BuyAttackCount(Session& s,
                                                       const pkt::CS_FactionPvp_BuyAttackCount& r) {
    const Character* role = roleOf(s);
    RoleState* money = roleState(s);
    pkt::SC_FactionPvp_BuyAttackCount reply{};
    if (role == nullptr || money == nullptr) {
        send(s, packetId(PktType::SC_FactionPvp_BuyAttackCount), reply);
        return;
    }
    LegionRoleWar& war = warOf(*role);
    const double price = priceOf(war.bought, r.count);
    // Payment is tested last, so a count of 0 or one beyond the 32 in all is never charged. With
    // 30 bought, 2 more pass and 3 are refused as a whole instead of being cut down to 2.
    if (r.count > 0 && war.bought + r.count <= kPrices && charge::pay(*this, s, RewardType::unbind, price)) {
        // The narrowing keeps the value, as the sum was just limited to 32. `bought` also sets the
        // starting price of the next purchase.
        war.bought = static_cast<std::uint8_t>(war.bought + r.count);
        war.attacksLeft = static_cast<std::uint8_t>(war.attacksLeft + r.count);
    }
    // Filled from the record in both cases, so after a refusal the client gets the unchanged
    // counts.
    reply.battletimes = war.attacksLeft;
    reply.buybattletimes = war.bought;
    send(s, packetId(PktType::SC_FactionPvp_BuyAttackCount), reply);
}

void LegionWarFeature::handleFactionPvp_GetFactionDailyBattleInfo(
    Session& s, const pkt::CS_FactionPvp_GetFactionDailyBattleInfo&) {
    const Character* role = roleOf(s);
    const LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    pkt::SC_FactionPvp_GetFactionDailyBattleInfo reply{};
    if (guild != nullptr) {
        const LegionRoleWar& war = warOf(*role);
        // Guild figures come from two places: the running total lies on the guild, the day's score
        // and experience in the road state by guild id. Reading those through `operator[]` gives 0
        // for a guild that has not fought yet.
        reply.factiontotalscore = guild->warScore;
        reply.factiondailyscore = road().dailyScore[guild->base.facid];
        reply.factiondailyexp = road().dailyExp[guild->base.facid];
        reply.memdailyscore = war.dailyScore;
        reply.memtotalscore = war.totalScore;
    }
    send(s, packetId(PktType::SC_FactionPvp_GetFactionDailyBattleInfo), reply);
}

// Ties each request packet to its handler; a new handler needs a line here as well as its
// declaration.
void LegionWarFeature::add() {
    answer(PktType::CS_FactionPvp_SignUp, &LegionWarFeature::handleFactionPvp_SignUp);
    answer(PktType::CS_FactionPvp_GetCityDefenseInfo, &LegionWarFeature::handleFactionPvp_GetCityDefenseInfo);
    answer(PktType::CS_FactionPvp_GetBattleInfo, &LegionWarFeature::handleFactionPvp_GetBattleInfo);
    answer(PktType::CS_FactionPvp_GetBattleCityDefenseInfo,
           &LegionWarFeature::handleFactionPvp_GetBattleCityDefenseInfo);
    answer(PktType::CS_FactionPvp_GetBattleFormationInfo,
           &LegionWarFeature::handleFactionPvp_GetBattleFormationInfo);
    answer(PktType::CS_FactionPvp_Battle, &LegionWarFeature::handleFactionPvp_Battle);
    answer(PktType::CS_FactionPvp_BuyAttackCount, &LegionWarFeature::handleFactionPvp_BuyAttackCount);
    answer(PktType::CS_FactionPvp_GetFactionDailyBattleInfo,
           &LegionWarFeature::handleFactionPvp_GetFactionDailyBattleInfo);
}

}  // namespace devserver

// Placed outside the namespaces, hence the qualified class name.
HG_DEVSERVER_FEATURE(LegionWar, devserver::LegionWarFeature);
