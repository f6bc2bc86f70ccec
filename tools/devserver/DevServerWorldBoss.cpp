/*
 * Answers the world boss and the demon invasion from state kept in memory, without a real battle
 * behind either. The boss handlers share `WorldBossState`: an attack is checked, credited to the
 * role, taken off the boss and then announced, and a killing blow revives the boss at the next
 * level. Rankings are not stored but worked out from the role entries on request. Demons live in
 * `DemonState` under their owner's guid; `raiseDemon` puts them there, and the handlers then list,
 * hit or share them. The functions in `worldboss` at the end change the same state from outside
 * and push to the newest game connection.
 */
#include "devserver/DevServerWorldBoss.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/DevServerTables.h"
#include "devserver/StateJson.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/PacketEnum.h"
#include "app/public/WorldBossPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/shouzuruqing/WorldBossPrices.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devserver {
namespace {

constexpr std::uint8_t kBossOk = 0;
constexpr std::uint8_t kBossReviving = 2;
constexpr std::uint8_t kBossNoCamp = 3;
constexpr std::uint8_t kBossNoAttempts = 6;
// Together with the granted hours this gives 10 + 8 = 18 attacks, and each bought attempt adds
// one.
constexpr std::uint32_t kBaseAttempts = 10;
// The local server does not follow the hours: it allows the attempts of the whole day at once.
constexpr std::uint32_t kGrantedHours = 8;

// Whole seconds in 32 bits, the form in which the revival time and a demon's rise are kept.
std::uint32_t bossNow() {
    return static_cast<std::uint32_t>(engine::Clock::nowSeconds());
}

// What one role has done in the event. `selectzy` is the chosen camp, with 0 for none; `honour`
// and `damage` grow with each accepted attack and feed the two rankings.
struct BossRole {
    std::string name;
    std::uint8_t atktimes = 0;
    std::uint8_t selectzy = 0;
    std::uint8_t buytimes = 0;
    std::uint32_t honour = 0;
    std::uint32_t damage = 0;
};
HG_DEVSERVER_FIELDS(BossRole, name, atktimes, selectzy, buytimes, honour, damage);

struct WorldBossState {
    // Hit points travel as decimal text in the packet, so they are kept that way and parsed for
    // each hit. The boss starts with its full hit points.
    pkt::The_MBossInfo boss{0, std::to_string(worldboss::kBossHp), std::to_string(worldboss::kBossHp), 1, 0,
                            ""};
    RoleEntries<BossRole> roles;
    std::vector<pkt::The_MBossLogOne> logs;
    // The key is the role guid, a slash and the reward type, for example `r1/1`, so the two kinds
    // of milestones are tracked apart.
    std::map<std::string, std::vector<std::uint32_t>> claimed;

    // Creates the entry on first use and refreshes the name each time, so a renamed role appears
    // correctly in the rankings. Because of this, merely asking for the boss info already puts a
    // role on the lists, with values of 0.
    BossRole& role(const Character& character) {
        BossRole& entry = roles[character.guid];
        entry.name = character.name;
        return entry;
    }
    // Kind 2 ranks by damage, other kinds by honour. Camp 0 takes in the roles of all camps.
    std::vector<pkt::The_MBossRankOne> ranking(std::uint8_t kind, std::uint8_t camp) const {
        std::vector<pkt::The_MBossRankOne> list;
        for (const auto& [guid, entry] : roles) {
            if (camp != 0 && entry.selectzy != camp) {
                continue;
            }
            const std::uint32_t value = kind == 2 ? entry.damage : entry.honour;
            list.push_back({entry.name, 4, 10001, 1000.0, value, "暮光之城"});
        }
        // Stable, so roles with equal values keep the order of `roles` and do not swap places
        // between two requests.
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a.value > b.value; });
        return list;
    }
    // A role without an entry gets zeros throughout. Unlike `role`, this lookup creates nothing.
    pkt::The_MBossMyInfoEx rankOf(const std::string& guid) const {
        pkt::The_MBossMyInfoEx mine{};
        const auto found = roles.find(guid);
        if (found == roles.end()) {
            return mine;
        }
        mine.ryvalue = found->second.honour;
        mine.shvalue = found->second.damage;
        const auto place = [&](std::uint8_t kind) -> std::uint32_t {
            // The place counts within the role's own camp. While no camp is chosen, the 0 makes it
            // a place among all roles.
            const auto list = ranking(kind, found->second.selectzy);
            for (std::size_t i = 0; i < list.size(); ++i) {
                // The ranking rows carry no guid, so the role is found by its name. This is why
                // `role` must have set the name in the entry.
                if (list[i].name == found->second.name) {
                    return static_cast<std::uint32_t>(i + 1);
                }
            }
            return 0;
        };
        mine.ryrank = place(1);
        mine.shrank = place(2);
        return mine;
    }
    // Brings the boss back with full hit points one level higher. `maxhp` does not change, so each
    // level takes the same damage. Until `canatktime` has passed, attacks are refused as reviving.
    void revive(const std::string& lastBlow) {
        boss.level += 1;
        boss.curhp = boss.maxhp;
        boss.lastatk = lastBlow;
        boss.canatktime = bossNow() + worldboss::kReviveSeconds;
    }
};
HG_DEVSERVER_STATE(WorldBossState, "WorldBossState", boss, roles, logs, claimed);

// The demons risen for the roles, by owner id, and the merit rewards each role claimed.
struct DemonState {
    // The key is the owner's guid, so a role has at most one demon at a time.
    std::map<std::string, pkt::SC_MonsterUpCome> demons;
    std::map<std::string, std::vector<std::uint32_t>> claimed;
};
HG_DEVSERVER_STATE(DemonState, "DemonState", demons, claimed);

constexpr std::uint32_t kDemonOk = 0;
constexpr std::uint32_t kDemonMissing = 2;
constexpr std::uint32_t kDemonDead = 4;
// The same number as `kDemonMissing`, but the two go out in different answers: one for an attack,
// the other for the merit rewards.
constexpr std::uint32_t kDemonClaimedAlready = 2;
// The money of the war-merit shop.
constexpr std::uint32_t kWarMerit = RewardType::zg;

class WorldBossFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    void registerDemonInvasionAnswers();
};

}  // namespace

void WorldBossFeature::add() {
    registerDemonInvasionAnswers();
    builtIn<pkt::CS_MBossGetInfo>(
        packetId(PktType::CS_MBossGetInfo), [this](Session& s, const pkt::CS_MBossGetInfo&) {
            const Character* character = roleOf(s);
            pkt::SC_MBossGetInfoRet reply;
            // Without a role the answer is error 1 with its lists empty.
            reply.err = character == nullptr ? 1 : kBossOk;
            if (character != nullptr) {
                WorldBossState& state = featureState<WorldBossState>();
                const BossRole& role = state.role(*character);
                reply.upinfo.push_back(state.boss);
                reply.myinfo.push_back({role.atktimes, role.selectzy, role.buytimes});
                reply.myinfoex.push_back(state.rankOf(character->guid));
            }
            send(s, packetId(PktType::SC_MBossGetInfoRet), reply);
        });
    builtIn<pkt::CS_MBossSelectZy>(
        packetId(PktType::CS_MBossSelectZy), [this](Session& s, const pkt::CS_MBossSelectZy& request) {
            if (const Character* character = roleOf(s)) {
                // The choice is stored as sent and may be changed later. Honour and damage stay
                // with the role, so its whole record moves to the new camp's ranking.
                featureState<WorldBossState>().role(*character).selectzy = request.zy;
            }
            send(s, packetId(PktType::SC_MBossSelectZyRet), pkt::SC_MBossSelectZyRet{request.zy});
        });
    builtIn<pkt::CS_MBossQuestPk>(
        packetId(PktType::CS_MBossQuestPk), [this](Session& s, const pkt::CS_MBossQuestPk&) {
            const Character* character = roleOf(s);
            pkt::SC_MBossQuestPkRet reply{};
            if (character == nullptr) {
                reply.err = 1;
                send(s, packetId(PktType::SC_MBossQuestPkRet), reply);
                return;
            }
            WorldBossState& state = featureState<WorldBossState>();
            BossRole& role = state.role(*character);
            // The first reason that applies is the one reported: no camp, then a boss still
            // reviving, then no attempts left. A refused attack changes neither the counters nor
            // the boss.
            if (role.selectzy == 0) {
                reply.err = kBossNoCamp;
            } else if (state.boss.canatktime > bossNow()) {
                reply.err = kBossReviving;
            } else if (role.atktimes >= kBaseAttempts + role.buytimes + kGrantedHours) {
                // Without purchases the limit is 10 + 0 + 8 = 18: a role with 17 attacks may
                // strike once more, one with 18 may not. Five bought attempts move the limit to
                // 23.
                reply.err = kBossNoAttempts;
            }
            if (reply.err != kBossOk) {
                send(s, packetId(PktType::SC_MBossQuestPkRet), reply);
                return;
            }
            role.atktimes = static_cast<std::uint8_t>(role.atktimes + 1);
            role.honour += worldboss::kHitHonour;
            role.damage += worldboss::kHitDamage;
            reply.givezg = worldboss::kHitMerit;
            reply.giverongyu = worldboss::kHitHonour;
            send(s, packetId(PktType::SC_MBossQuestPkRet), reply);
            // `left` may go below zero on purpose; only the stored text is clamped. With 300 left
            // and a hit of 500, `left` is -200, the text becomes `0`, and the test below sees the
            // kill.
            const double left = std::stod(state.boss.curhp) - worldboss::kHitDamage;
            state.boss.curhp = std::to_string(static_cast<std::int64_t>(std::max(0.0, left)));
            // Sent before the revival, so the client learns of the blow before the boss it killed
            // comes back.
            send(s, packetId(PktType::SC_MBossBroadcast),
                 pkt::SC_MBossBroadcast{character->name, worldboss::kHitDamage});
            if (left <= 0) {
                // Replaces the 0 just stored by full hit points, and names the attacker as the
                // last to strike.
                state.revive(character->name);
                send(s, packetId(PktType::SC_MBossRelive), pkt::SC_MBossRelive{{state.boss}});
            }
            // Comes after a possible revival, so the level sent is already the new one.
            send(s, packetId(PktType::SC_MBossRedPointer),
                 pkt::SC_MBossRedPointer{1, role.honour, state.boss.level});
        });
    builtIn<pkt::CS_MBossBuyTimes>(
        packetId(PktType::CS_MBossBuyTimes), [this](Session& s, const pkt::CS_MBossBuyTimes& request) {
            const Character* character = roleOf(s);
            std::uint32_t bought = 0;
            BossRole* role =
                character != nullptr ? &featureState<WorldBossState>().role(*character) : nullptr;
            // The day's purchases are counted in a byte: a count past what it holds would wrap them back to
            // none, and price each of four billion attempts first.
            constexpr std::uint32_t kMostBought = std::numeric_limits<std::uint8_t>::max();
            // Written as a subtraction so that a huge count cannot overflow a sum and slip
            // through. With 250 bought, 255 - 250 allows at most 5 more.
            if (role != nullptr && request.buycount > 0 && request.buycount <= kMostBought - role->buytimes) {
                // The server prices the purchase itself; the client's total is only checked against it.
                const std::int64_t price = WorldBossPrices::totalPrice(role->buytimes, request.buycount);
                // A total that differs from the server's price ends the purchase before `pay` is
                // called, so a wrong total costs nothing.
                if (price == request.useunbind &&
                    charge::pay(*this, s, charge::kCoupons, static_cast<double>(price))) {
                    role->buytimes = static_cast<std::uint8_t>(role->buytimes + request.buycount);
                    bought = request.buycount;
                }
            }
            // `bought` is set only after payment, so the client reads 0 as a refusal, whatever the
            // reason was.
            send(s, packetId(PktType::SC_MBossBuyTimesRet), pkt::SC_MBossBuyTimesRet{bought});
        });
    builtIn<pkt::CS_MBossGetRank>(
        packetId(PktType::CS_MBossGetRank), [this](Session& s, const pkt::CS_MBossGetRank& request) {
            send(s, packetId(PktType::SC_MBossGetRankRet),
                 pkt::SC_MBossGetRankRet{
                     request.ranktype, request.zy,
                     featureState<WorldBossState>().ranking(request.ranktype, request.zy)});
        });
    builtIn<pkt::CS_MBossGetTop4>(
        packetId(PktType::CS_MBossGetTop4), [this](Session& s, const pkt::CS_MBossGetTop4&) {
            // Kind 1 and camp 0: the leaders by honour across all camps.
            std::vector<pkt::The_MBossRankOne> list = featureState<WorldBossState>().ranking(1, 0);
            // Cuts the list to four but never lengthens it; a plain resize to 4 would add blank
            // rows when fewer roles are known.
            list.resize(std::min<std::size_t>(list.size(), 4));
            send(s, packetId(PktType::SC_MBossGetTop4Ret), pkt::SC_MBossGetTop4Ret{list});
        });
    builtIn<pkt::CS_MBossGetLogs>(packetId(PktType::CS_MBossGetLogs),
                                  [this](Session& s, const pkt::CS_MBossGetLogs&) {
                                      send(s, packetId(PktType::SC_MBossGetLogsRet),
                                           pkt::SC_MBossGetLogsRet{featureState<WorldBossState>().logs});
                                  });
    // A milestone gives its `MBossRewardEx` row's reward: `rygive` of an honour one (type 1), `jsgive` of a
    // kill one; an id without a row or reward is not claimed.
    const auto milestones =
        std::make_shared<std::optional<nlohmann::json>>(readJsonFile(dataFolder() + "/MBossRewardEx.json"));
    if (!*milestones || !(*milestones)->is_object()) {
        engine::log::error("devserver: the world boss milestones need {}/MBossRewardEx.json", dataFolder());
        *milestones = nlohmann::json::object();
    }
    builtIn<pkt::CS_MBossGetRewards>(packetId(PktType::CS_MBossGetRewards), [this, milestones](
                                                                                Session& s,
                                                                                const pkt::CS_MBossGetRewards&
                                                                                    request) {
        const Character* character = roleOf(s);
        RoleState* wallet = roleState(s);
        pkt::SC_MBossGetRewardsRet reply{request.type, {}, request.onekey};
        std::vector<pkt::OneReward> given;
        if (character != nullptr && wallet != nullptr) {
            // The list for this role and this type; an id claimed as an honour milestone can still
            // be claimed as a kill one.
            std::vector<std::uint32_t>& claimed =
                featureState<WorldBossState>().claimed[character->guid + "/" + std::to_string(request.type)];
            for (const std::uint32_t id : request.defineid) {
                const nlohmann::json row = (*milestones)->value(std::to_string(id), nlohmann::json::object());
                // `rewardRows` is given a list, so the single reward is wrapped in an array. A
                // missing row or field goes in as null.
                const std::vector<pkt::OneReward> reward = rewardRows(nlohmann::json::array(
                    {row.is_object() ? row.value(request.type == 1 ? "rygive" : "jsgive", nlohmann::json())
                                     : nlohmann::json()}));
                // Ids that do not qualify are skipped one by one and the rest still count. As
                // `claimed` grows inside the loop, an id listed twice in one request is paid once.
                if (!reward.empty() && std::find(claimed.begin(), claimed.end(), id) == claimed.end()) {
                    claimed.push_back(id);
                    reply.defineid.push_back(id);
                    given.insert(given.end(), reward.begin(), reward.end());
                }
            }
            // All rewards of the request are granted together after the loop, in one call.
            grantShown(server(), s, *wallet, given);
        }
        // Lists only the ids claimed by this request. Without a role the list is empty.
        send(s, packetId(PktType::SC_MBossGetRewardsRet), reply);
    });
    // Leaving changes no state and gets no answer.
    builtIn<pkt::CS_MBossLeave>(packetId(PktType::CS_MBossLeave), [](Session&, const pkt::CS_MBossLeave&) {});
}

// Keeps the demon invasion apart from the boss: these handlers use `DemonState` and
// `MonsterReward` only, and share nothing but the clock and helpers with those in `add`.
void WorldBossFeature::registerDemonInvasionAnswers() {
    // Merit rewards are the rows of `MonsterReward`: a request lists each at most once.
    const auto meritRows = std::make_shared<const nlohmann::json>(
        readTable(dataFolder(), "MonsterReward", "the demon invasion's"));
    builtIn<pkt::CS_MonsterUpRequestList>(
        packetId(PktType::CS_MonsterUpRequestList),
        [&server = *this](Session& s, const pkt::CS_MonsterUpRequestList&) {
            pkt::SC_MonsterUpRequestListRet reply{kDemonOk, {}};
            // Sends the demons of all owners, not just the caller's. Dead ones are included, with
            // hit points of 0.
            for (const auto& [owner, demon] : server.featureState<DemonState>().demons) {
                reply.uplist.push_back(demon);
            }
            server.send(s, packetId(PktType::SC_MonsterUpRequestListRet), reply);
        });
    builtIn<pkt::CS_MonsterUpRequestPk>(
        packetId(PktType::CS_MonsterUpRequestPk),
        [&server = *this](Session& s, const pkt::CS_MonsterUpRequestPk& request) {
            const Character* character = server.roleOf(s);
            DemonState& state = server.featureState<DemonState>();
            // Looked up with `find`, so an attack on an unknown owner does not create an empty
            // demon.
            const auto found = state.demons.find(request.ownerid);
            pkt::SC_MonsterUpRequestPkRet reply{kDemonOk, request.ownerid, "0", 0, 0, 0};
            // A missing demon is tested before its hit points are read, because `found` may only
            // be followed when it is not the end. Both refusals go out with zero gains.
            if (character == nullptr || found == state.demons.end()) {
                reply.errorcode = kDemonMissing;
            } else if (found->second.curhp == "0") {
                reply.errorcode = kDemonDead;
            }
            if (reply.errorcode != kDemonOk) {
                server.send(s, packetId(PktType::SC_MonsterUpRequestPkRet), reply);
                return;
            }
            // Attack type 2 hits three times as hard as the others, and below it also earns 30
            // `getgx` instead of 10.
            const std::uint32_t damage =
                request.pvmtype == 2 ? worldboss::kDemonHit * 3 : worldboss::kDemonHit;
            const double left = std::max(0.0, std::stod(found->second.curhp) - damage);
            // The cast to a whole number matters beyond looks: death is recognised by the exact
            // text `0`, and a double would be written as `0.000000`, leaving the demon open to
            // attack.
            found->second.curhp = std::to_string(static_cast<std::int64_t>(left));
            reply.hurthp = std::to_string(damage);
            reply.getgx = request.pvmtype == 2 ? 30 : 10;
            reply.getzg = 5;
            // The war merit shown is the role's money for the war-merit shop.
            if (RoleState* wallet = server.roleState(s)) {
                grantShown(server.server(), s, *wallet, {{kWarMerit, 0, reply.getzg}});
            }
            server.send(s, packetId(PktType::SC_MonsterUpRequestPkRet), reply);
            server.send(s, packetId(PktType::SC_MonsterUpPkReport),
                        pkt::SC_MonsterUpPkReport{request.ownerid, character->name, reply.hurthp});
            // The death notice follows the answer and the report of the blow. It goes out once per
            // demon, since the next attack is refused as dead.
            if (left <= 0) {
                server.send(s, packetId(PktType::SC_MonsterUpDead), pkt::SC_MonsterUpDead{request.ownerid});
            }
        });
    builtIn<pkt::CS_MonsterUpShare>(
        packetId(PktType::CS_MonsterUpShare), [&server = *this](Session& s, const pkt::CS_MonsterUpShare&) {
            if (const Character* character = server.roleOf(s)) {
                auto& demons = server.featureState<DemonState>().demons;
                // A role can share only its own demon. The answer below is the same whether or not
                // there was one to mark.
                if (const auto found = demons.find(character->guid); found != demons.end()) {
                    found->second.shared = 1;
                }
            }
            server.send(s, packetId(PktType::SC_MonsterUpShareRet), pkt::SC_MonsterUpShareRet{1});
        });
    builtIn<pkt::CS_MonsterUpGetSortList>(
        packetId(PktType::CS_MonsterUpGetSortList),
        [&server = *this](Session& s, const pkt::CS_MonsterUpGetSortList&) {
            pkt::SC_MonsterUpGetSortListRet reply{kDemonOk, {}, {}, 0, 0};
            // Fixed sample rows, independent of the demons and attacks kept in the state.
            reply.sortlist_gx = {{"暮光", "3200", 52000, "role-dawn", 70, 10001, 2, 10001},
                                 {"星河", "2100", 41000, "role-star", 66, 10002, 0, 10002}};
            reply.sortlist_sh = {{"星河", "880000", 41000, "role-star", 66, 10002, 0, 10002}};
            server.send(s, packetId(PktType::SC_MonsterUpGetSortListRet), reply);
        });
    builtIn<pkt::CS_MonsterUpGetGxRewards>(
        packetId(PktType::CS_MonsterUpGetGxRewards),
        [&server = *this, meritRows](Session& s, const pkt::CS_MonsterUpGetGxRewards& request) {
            const Character* character = server.roleOf(s);
            pkt::SC_MonsterUpGetGxRewardsRet reply{kDemonOk, {}, request.onekey};
            // Each row may be listed at most once, so a request longer than the table cannot be
            // valid and is dropped before its ids are looked up.
            if (character != nullptr && request.defineid.size() <= meritRows->size()) {
                const auto known = [&meritRows](std::uint32_t id) {
                    return tableRow(*meritRows, id) != nullptr;
                };
                // One unknown id turns down the whole request and nothing is marked, unlike the
                // boss milestones, where such an id is merely skipped.
                if (!request.defineid.empty() &&
                    std::all_of(request.defineid.begin(), request.defineid.end(), known)) {
                    std::vector<std::uint32_t>& claimed =
                        server.featureState<DemonState>().claimed[character->guid];
                    for (const std::uint32_t id : request.defineid) {
                        // Ids claimed earlier, or repeated within the request, are left out. If 1
                        // was claimed before and the request lists 1 and 2, the answer holds 2
                        // alone and counts as a success.
                        if (std::find(claimed.begin(), claimed.end(), id) == claimed.end()) {
                            claimed.push_back(id);
                            reply.defineid.push_back(id);
                        }
                    }
                }
            }
            // Nothing newly claimed is reported with this one code, whether the role is missing,
            // an id is unknown or all were claimed before.
            if (reply.defineid.empty()) {
                reply.errorcode = kDemonClaimedAlready;
            }
            server.send(s, packetId(PktType::SC_MonsterUpGetGxRewardsRet), reply);
        });
}

namespace worldboss {

// Shows a blow by any named player. It lowers the boss's hit points but credits no role, and it
// does not revive the boss at 0: that takes `pushRevival` or the next accepted attack. False means
// that there is no game connection or the send failed.
bool pushHit(DevServer& server, const std::string& playerName, std::uint32_t damage) {
    Session* session = server.latestSession(Side::Game);
    if (session == nullptr) {
        return false;
    }
    WorldBossState& state = server.featureState<WorldBossState>();
    // Clamped at once, as this function does not need to tell a kill from a hit.
    const double left = std::max(0.0, std::stod(state.boss.curhp) - damage);
    state.boss.curhp = std::to_string(static_cast<std::int64_t>(left));
    return server.send(*session, packetId(PktType::SC_MBossBroadcast),
                       pkt::SC_MBossBroadcast{playerName, damage});
}

// Revives the boss whatever hit points it has left, so its level rises even without a killing
// blow.
bool pushRevival(DevServer& server, const std::string& lastBlow) {
    Session* session = server.latestSession(Side::Game);
    if (session == nullptr) {
        return false;
    }
    WorldBossState& state = server.featureState<WorldBossState>();
    state.revive(lastBlow);
    return server.send(*session, packetId(PktType::SC_MBossRelive), pkt::SC_MBossRelive{{state.boss}});
}

bool raiseDemon(DevServer& server, std::uint32_t upid, std::uint32_t level) {
    Session* session = server.latestSession(Side::Game);
    const Character* character = session != nullptr ? server.roleOf(*session) : nullptr;
    if (character == nullptr) {
        return false;
    }
    const std::string hp = std::to_string(kDemonHp);
    // The same text serves as current and full hit points, so the demon starts unhurt. It belongs
    // to the role of the newest game connection.
    pkt::SC_MonsterUpCome demon{upid, character->guid, 0, hp, hp, character->name, bossNow(), level, 0};
    // Replaces a demon the role already had, dead or alive, along with its shared mark. It is
    // stored before the push, so the client can attack it as soon as it hears of it.
    server.featureState<DemonState>().demons[character->guid] = demon;
    return server.send(*session, packetId(PktType::SC_MonsterUpCome), demon);
}

}  // namespace worldboss
}  // namespace devserver

HG_DEVSERVER_FEATURE(WorldBoss, devserver::WorldBossFeature);
