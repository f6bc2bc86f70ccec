// The season arena: the devserver's answers. The opponents and the two rankings come from the fixture
// season_arena.json, the grades and daily benefits from the client's tables. A match takes one of the day's
// matches, answers the next fixture opponent and plays the fixture battle, which the role wins: the win adds
// the fixture's points and may raise the grade. The server's own answers stay simple: matches bought cost a
// flat price in coupons, within a daily number.

#include "devserver/DevServerSeasonArena.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"

#include "devserver/DevServerShared.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/net/Json.h"

#include <algorithm>
#include <memory>

namespace devserver {
namespace {

// Bought matches are paid in this currency, while the daily benefit is granted in the one below.
constexpr std::uint8_t kCoupons = RewardType::unbind;
constexpr std::uint8_t kArenaCoupons = RewardType::jingji;
// Taken off `closetime` in fightsOpen, which both matches and purchases ask.
constexpr std::uint32_t kSettlementSeconds = 7200;
// With the next constant this puts the first use on day three of a seven-day season, so fights are
// open by default.
constexpr std::uint32_t kDefaultSeasonStart = 3 * 86'400;
constexpr std::uint32_t kDefaultSeasonLeft = 4 * 86'400;

// Falls back for a missing name and also for a negative number, a fraction or a string, so a
// mistyped fixture value leaves the default in place. An `object` that is no JSON object finds
// nothing and gives the fallback as well.
std::uint32_t unsignedOf(const nlohmann::json& object, const char* name, std::uint32_t fallback) {
    const auto found = object.find(name);
    return found != object.end() && found->is_number_unsigned() ? found->get<std::uint32_t>() : fallback;
}

// Reads a named array into packet records. A missing name or a value that is no array gives an
// empty list; an entry that does not parse is logged and left out, and the others keep their
// order.
template <class S>
std::vector<S> listOf(const nlohmann::json& fixture, const char* name) {
    std::vector<S> list;
    const auto found = fixture.find(name);
    if (found == fixture.end() || !found->is_array()) {
        return list;
    }
    for (const nlohmann::json& entry : *found) {
        // Made anew for each entry, so fields of one record cannot carry over into the next.
        S record;
        std::string error;
        if (engine::net::fromJson(entry, record, error)) {
            list.push_back(std::move(record));
        } else {
            engine::log::error("devserver: season_arena.json {}: {}", name, error);
        }
    }
    return list;
}

// Appends the grade thresholds and fills the benefits by grade. It must run once per state, since
// a second run would append the grades again. A table that cannot be read leaves its list empty
// without a log line.
void loadTables(SeasonArenaState& state, const std::string& dataFolder) {
    if (const auto grades = readJsonFile(dataFolder + "/RTGGradinfo.json"); grades && grades->is_array()) {
        for (const nlohmann::json& row : *grades) {
            state.grades.push_back(
                {static_cast<std::uint8_t>(unsignedOf(row, "gradid", 0)), unsignedOf(row, "minpoints", 0)});
        }
    }
    if (const auto benefits = readJsonFile(dataFolder + "/RTGDailybenefits.json");
        benefits && benefits->is_array()) {
        for (const nlohmann::json& row : *benefits) {
            const auto reward = row.find("reward");
            // The front element is read below, so an empty reward list has to be passed over. Only
            // that first reward counts; a grade without one gets no entry, which the claim treats
            // as an amount of 0.
            if (reward != row.end() && reward->is_array() && !reward->empty()) {
                state.benefits[static_cast<std::uint8_t>(unsignedOf(row, "gradid", 0))] =
                    unsignedOf(reward->front(), "num", 0);
            }
        }
    }
}

// Takes the highest grade id whose threshold is reached, whatever the order of the rows. With
// thresholds 0, 100 and 200 for grades 0, 1 and 2, 150 points give grade 1. No rows, or none
// reached, give grade 0.
std::uint8_t gradeOf(const SeasonArenaState& state, std::uint32_t points) {
    std::uint8_t grade = 0;
    for (const SeasonArenaGrade& row : state.grades) {
        if (points >= row.minpoints) {
            grade = std::max(grade, row.gradid);
        }
    }
    return grade;
}

}  // namespace

SeasonArenaState& seasonArenaState(DevServer& server) {
    SeasonArenaState& state = server.featureState<SeasonArenaState>();
    if (!state.loaded) {
        // Set before the reading, so a missing fixture is reported once and not tried again on
        // each request.
        state.loaded = true;
        const std::string data = server.dataFolder();
        loadTables(state, data);
        if (const auto fixture = readJsonFile(server.options().fixtures + "/season_arena.json");
            fixture && fixture->is_object()) {
            // The current value is passed as the fallback, so a name the fixture lacks keeps the
            // default written in the struct.
            state.dailyMatches = unsignedOf(*fixture, "dailyMatches", state.dailyMatches);
            state.purchasesPerDay = unsignedOf(*fixture, "purchasesPerDay", state.purchasesPerDay);
            state.pricePerMatch = unsignedOf(*fixture, "pricePerMatch", state.pricePerMatch);
            state.winPoints = unsignedOf(*fixture, "winPoints", state.winPoints);
            state.opponents = listOf<pkt::SC_KFArenaMatch>(*fixture, "opponents");
            state.ranklist = listOf<pkt::KFArenaRankData>(*fixture, "ranklist");
            state.lastranklist = listOf<pkt::KFArenaRankData>(*fixture, "lastranklist");
        } else {
            engine::log::error("devserver: the season arena needs the fixture season_arena.json");
        }
        // The season is placed around the moment of the first use and then stays fixed, also when
        // the fixture is missing.
        const std::uint32_t start = serverSeconds();
        state.opentime = start - kDefaultSeasonStart;
        state.closetime = start + kDefaultSeasonLeft;
    }
    return state;
}

namespace {

class SeasonArenaFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void SeasonArenaFeature::add() {
    // Gives the session's arena entry, or null when the session has no role. The helpers here are
    // locals of add(), so the handlers capture them by value; a reference would dangle once add()
    // returns.
    const auto roleFor = [this](Session& session) -> SeasonArenaRole* {
        const Character* role = roleOf(session);
        if (role == nullptr) {
            return nullptr;
        }
        SeasonArenaState& state = seasonArenaState(*this);
        auto [found, made] = state.roles.try_emplace(role->guid);
        // Only a new entry is given the daily matches. Raising `dailyMatches` later does not reach
        // roles that already have one.
        if (made) {
            found->second.matchcount = state.dailyMatches;
        }
        return &found->second;
    };
    // Builds the whole record from the role and the season, for the window's request as well as
    // for the push after a match.
    const auto mainInfo = [this](const SeasonArenaRole& role) {
        const SeasonArenaState& state = seasonArenaState(*this);
        pkt::SC_KFArenaGetMain reply;
        reply.errorcode = state.closed;
        reply.gradid = role.gradid;
        reply.arenapoint = role.arenapoint;
        reply.partakecount = role.partakecount;
        reply.wincount = role.wincount;
        // The packet holds these two counts in 8 bits. The clamp makes 300 show as 255, where a
        // bare cast would show 44.
        reply.matchcount = static_cast<std::uint8_t>(std::min<std::uint32_t>(role.matchcount, 255));
        reply.buycount = static_cast<std::uint8_t>(std::min<std::uint32_t>(role.buycount, 255));
        reply.opentime = state.opentime;
        reply.closetime = state.closetime;
        reply.rewardstate = role.rewardstate;
        reply.rewardgradid = role.rewardgradid;
        return reply;
    };
    // Refuses from the first second of the settlement period: with a `closetime` of 1,000,000 the
    // last open second is 992,799. `opentime` plays no part in it.
    const auto fightsOpen = [this] {
        const SeasonArenaState& state = seasonArenaState(*this);
        return state.closed == 0 && serverSeconds() < state.closetime - kSettlementSeconds;
    };

    builtIn<pkt::CS_KFArenaGetMain>(packetId(PktType::CS_KFArenaGetMain),
                                    [this, roleFor, mainInfo](Session& s, const pkt::CS_KFArenaGetMain&) {
                                        if (SeasonArenaRole* role = roleFor(s)) {
                                            send(s, packetId(PktType::SC_KFArenaGetMain), mainInfo(*role));
                                        }
                                    });

    builtIn<pkt::CS_KFArenaMatch>(
        packetId(PktType::CS_KFArenaMatch),
        [this, roleFor, mainInfo, fightsOpen](Session& s, const pkt::CS_KFArenaMatch&) {
            SeasonArenaRole* role = roleFor(s);
            const Character* character = roleOf(s);
            SeasonArenaState& state = seasonArenaState(*this);
            // With `answerMatch` off the request is dropped without any packet and without using
            // up a match.
            if (role == nullptr || character == nullptr || !state.answerMatch) {
                return;
            }
            pkt::SC_KFArenaMatch reply;
            // The first condition that holds decides, so a closed season hides a set `matchError`,
            // and that hides an empty match count. The check for opponents also keeps the modulo
            // below from dividing by zero.
            reply.errorcode = !fightsOpen()             ? 1
                              : state.matchError != 0   ? state.matchError
                              : role->matchcount == 0   ? 3
                              : state.opponents.empty() ? 4
                                                        : 0;
            // A refusal leaves before the counters move, so it costs the role nothing.
            if (reply.errorcode != 0) {
                send(s, packetId(PktType::SC_KFArenaMatch), reply);
                return;
            }
            // The counter only grows and the modulo wraps it: with three opponents a value of 4
            // picks index 1. The remainder also stays in range if the list is changed to a shorter
            // one.
            reply = state.opponents[role->nextOpponent % state.opponents.size()];
            // The copy above replaced the whole reply, including whatever error code the fixture
            // entry carries.
            reply.errorcode = 0;
            ++role->nextOpponent;
            // Cannot wrap below zero, as a count of 0 was refused above. The match is used up
            // whether it is won or lost.
            --role->matchcount;
            ++role->partakecount;
            pkt::SC_BattleReply battle = battleFor(*character);
            // Only a win moves points and grade. The grade is worked out again from the new total,
            // so the points must be added first: with 30 for a win, 90 becomes 120 and passes a
            // threshold of 100.
            if (battle.win != 0) {
                ++role->wincount;
                role->arenapoint += state.winPoints;
                role->gradid = gradeOf(state, role->arenapoint);
            }
            if (state.battleFirst) {
                send(s, packetId(PktType::S2C_BattleQueue), battle);
                send(s, packetId(PktType::SC_KFArenaMatch), reply);
            } else {
                send(s, packetId(PktType::SC_KFArenaMatch), reply);
                send(s, packetId(PktType::S2C_BattleQueue), battle);
            }
            // The match moved the counts and the points: the window asks for them
            // only at its next season phase, so the server tells it now.
            send(s, packetId(PktType::SC_KFArenaGetMain), mainInfo(*role));
        });

    builtIn<pkt::CS_BuyMatchCount>(
        packetId(PktType::CS_BuyMatchCount),
        [this, roleFor, fightsOpen](Session& s, const pkt::CS_BuyMatchCount& request) {
            SeasonArenaRole* role = roleFor(s);
            RoleState* wallet = roleState(s);
            if (role == nullptr || wallet == nullptr) {
                return;
            }
            const SeasonArenaState& state = seasonArenaState(*this);
            // Multiplied as a double, so a large count cannot wrap to a small price in 32 bits.
            // Two matches at 50 cost 100.
            const double price = static_cast<double>(state.pricePerMatch) * request.buycount;
            // Starts with the present counts, so a refusal still tells the client the unchanged
            // numbers.
            pkt::SC_BuyMatchCount reply{0, role->matchcount, role->buycount};
            // The order matters: payment comes last and is attempted only once the count, the
            // season and the daily limit have passed. With a limit of 2 and 1 already bought,
            // asking for 2 more gives code 1 before any payment.
            reply.errorcode = request.buycount == 0                                       ? 2
                              : !fightsOpen()                                             ? 4
                              : role->buycount + request.buycount > state.purchasesPerDay ? 1
                              : !charge::pay(*this, s, kCoupons, price)                   ? 3
                                                                                          : 0;
            if (reply.errorcode == 0) {
                // Bought matches join the same count that the daily ones started, and `buycount`
                // grows by the same number to hold the limit.
                role->matchcount += request.buycount;
                role->buycount += request.buycount;
                reply.matchcount = role->matchcount;
                reply.buycount = role->buycount;
            }
            send(s, packetId(PktType::SC_BuyMatchCount), reply);
        });

    builtIn<pkt::CS_GetArenaRankData>(packetId(PktType::CS_GetArenaRankData),
                                      [this, roleFor](Session& s, const pkt::CS_GetArenaRankData& request) {
                                          SeasonArenaRole* role = roleFor(s);
                                          if (role == nullptr) {
                                              return;
                                          }
                                          const SeasonArenaState& state = seasonArenaState(*this);
                                          pkt::SC_GetArenaRankData reply;
                                          // The requested type is only echoed; both lists go out
                                          // whichever one was asked for.
                                          reply.ranktype = request.ranktype;
                                          reply.gradid = role->gradid;
                                          reply.arenapoint = role->arenapoint;
                                          reply.ranklist = state.ranklist;
                                          reply.lastranklist = state.lastranklist;
                                          send(s, packetId(PktType::SC_GetArenaRankData), reply);
                                      });

    builtIn<
        pkt::
            CS_GetArenaEverReward>(packetId(PktType::CS_GetArenaEverReward), [this, roleFor](
                                                                                 Session& s,
                                                                                 const pkt::
                                                                                     CS_GetArenaEverReward&) {
        SeasonArenaRole* role = roleFor(s);
        RoleState* wallet = roleState(s);
        if (role == nullptr || wallet == nullptr) {
            return;
        }
        const SeasonArenaState& state = seasonArenaState(*this);
        // Refuses both "nothing to claim" and "claimed today", so a repeated request cannot grant
        // twice.
        if (role->rewardstate != 1) {
            send(s, packetId(PktType::SC_GetArenaEverReward), pkt::SC_GetArenaEverReward{1, role->gradid});
            return;
        }
        role->rewardstate = 2;
        // The amount follows `rewardgradid`, which is kept apart from the current `gradid`, so a
        // grade won since does not change the benefit. A grade without a benefit grants 0 and
        // still uses up the claim.
        const auto benefit = state.benefits.find(role->rewardgradid);
        const std::uint32_t amount = benefit != state.benefits.end() ? benefit->second : 0;
        grantShown(server(), s, *wallet, {{kArenaCoupons, 0, amount}});
        send(s, packetId(PktType::SC_GetArenaEverReward), pkt::SC_GetArenaEverReward{0, role->rewardgradid});
    });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(SeasonArena, devserver::SeasonArenaFeature);
