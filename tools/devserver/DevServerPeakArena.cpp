// The peak arena: the devserver's answers. The state, the two formation views, the cheer, the past
// champions, the battle list and the replay of one battle of it.
//
// Sample rules: 64 players in 32 groups; player i has strength (i * 37) % 64 and the stronger wins every
// match. A round's results are known from its battle phase on; the semi-final losers meet for third place.
// A cheer costs 50 coupons, is taken only in a cheering phase (error code 2 in a battle phase, 3 outside the
// knockout), once per match (1), with enough coupons (4).

#include "devserver/DevServerPeakArena.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"

#include "app/public/ArenaPacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/PacketEnum.h"
#include "app/public/PeakArenaBetPacket.h"
#include "app/public/PeakArenaPacket.h"

#include "app/public/enum/RewardEnums.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace devserver {
namespace {

constexpr int kPlayers = 64;
// Zero-based, so this is the fifth player. Its strength is 4 * 37 % 64 = 20 against 57 for its
// neighbour in seat 5, so the role's own player goes out in the round of 64 and its win count
// stays 0.
constexpr std::size_t kRoleSeat = 4;
constexpr double kCheerPrice = 50;
constexpr std::uint32_t kBasePool = 10000;
// Entry r here and entry r of kBattleStates are the two phases of round r + 1, so the arrays must
// stay the same length and in step. The bet value also serves as the round's key in the stored
// bets and cheers.
constexpr std::array<std::uint32_t, 6> kBetStates{4, 6, 8, 10, 12, 16};
// Must stay in ascending order, because roundsKnown stops at the first entry above the current
// state.
constexpr std::array<std::uint32_t, 6> kBattleStates{5, 7, 9, 11, 13, 17};

// 37 shares no factor with 64, so the 64 seats get 64 different strengths and no match can tie.
// Seats 0 to 3 come out as 0, 37, 10 and 47. A change of either number has to keep this, since the
// bracket code compares with a plain greater-than.
int strength(std::size_t seat) {
    return static_cast<int>((seat * 37) % kPlayers);
}

// Rounds whose results are known in a phase: 1 from the round of 64's battle phase ... 6 from the final's.
int roundsKnown(std::uint32_t state) {
    // The index of the first battle phase still ahead equals the number of rounds already decided.
    // State 4 gives 0, states 5 and 6 give 1, states 13 to 16 give 5, and 17 or above falls
    // through to 6.
    for (std::size_t r = 0; r < kBattleStates.size(); ++r) {
        if (state < kBattleStates[r]) {
            return static_cast<int>(r);
        }
    }
    return 6;
}

// The knockout round a phase belongs to (1 the round of 64 ... 6 the final); 0 outside the knockout.
int roundOf(std::uint32_t state) {
    // Unlike roundsKnown this wants an exact match, so states 14, 15 and 19 yield 0 although
    // results are known by then.
    for (std::size_t r = 0; r < kBetStates.size(); ++r) {
        if (state == kBetStates[r] || state == kBattleStates[r]) {
            return static_cast<int>(r) + 1;
        }
    }
    return 0;
}

// One bracket place. The win field counts the matches won so far, the third-place match included;
// final is the end placing from 1 to 4, and 0 for everybody else or before the final is decided.
struct Seat {
    std::string pid;
    std::string name;
    std::uint32_t level = 60;
    std::uint8_t color = 2;
    int win = 0;
    int final = 0;
};

// Builds the bracket afresh from the phase alone on each call; nothing of it is stored, so a
// changed phase shows at once. Index order is bracket order: seats 2g and 2g + 1 meet first, and
// the callers depend on that. A null role leaves the sample player in its seat.
std::vector<Seat> seatsFor(const Character* role, std::uint32_t state) {
    std::vector<Seat> seats(kPlayers);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        seats[i].pid = "peak-" + std::to_string(i + 1);
        seats[i].name = "斗武者" + std::to_string(i + 1);
        seats[i].level = 60 + static_cast<std::uint32_t>(i % 30);
        seats[i].color = static_cast<std::uint8_t>(2 + i % 6);
    }
    if (role != nullptr) {
        seats[kRoleSeat].pid = role->guid;
        seats[kRoleSeat].name = role->name;
    }
    const int known = roundsKnown(state);
    std::vector<std::size_t> alive(kPlayers);
    for (std::size_t i = 0; i < alive.size(); ++i) {
        alive[i] = i;
    }
    std::vector<std::size_t> semiLosers;
    // Plays the first five rounds, as far as they are known, halving the field from 64 to 2.
    // Neighbours in alive meet, and winners are appended in order, which keeps the bracket's
    // pairing for the next round. The final is left out because it also has to settle the
    // placings.
    for (int round = 1; round <= std::min(known, 5); ++round) {
        std::vector<std::size_t> next;
        for (std::size_t m = 0; m + 1 < alive.size(); m += 2) {
            const std::size_t a = alive[m];
            const std::size_t b = alive[m + 1];
            const std::size_t winner = strength(a) > strength(b) ? a : b;
            seats[winner].win += 1;
            next.push_back(winner);
            // Round 5 is the semi-final; its two losers are remembered here because alive keeps
            // winners only.
            if (round == 5) {
                semiLosers.push_back(winner == a ? b : a);
            }
        }
        alive = next;
    }
    // Final and third-place match are decided together. Seat 19 (strength 63) beats seat 38 (62),
    // and semi-final loser 57 (61) beats seat 12 (60), for placings 1, 2, 3 and 4. The win counts
    // end at 6, 5, 5 and 4, so third place cannot be told from second by wins alone.
    if (known >= 6 && alive.size() == 2 && semiLosers.size() == 2) {
        const std::size_t champion = strength(alive[0]) > strength(alive[1]) ? alive[0] : alive[1];
        seats[champion].win += 1;
        seats[champion].final = 1;
        seats[champion == alive[0] ? alive[1] : alive[0]].final = 2;
        const std::size_t third =
            strength(semiLosers[0]) > strength(semiLosers[1]) ? semiLosers[0] : semiLosers[1];
        seats[third].win += 1;
        seats[third].final = 3;
        seats[third == semiLosers[0] ? semiLosers[1] : semiLosers[0]].final = 4;
    }
    return seats;
}

// Fills in the sample looks from the seat's index, so a player appears the same in every answer
// that passes the same index and server. The highest index, 63, still has 1000 - 441 = 559 points,
// so the unsigned subtraction does not wrap.
pkt::TopArenaPlayerData recordOf(const Seat& seat, std::size_t index, std::uint32_t gsid) {
    pkt::TopArenaPlayerData p;
    p.name = seat.name;
    p.color = seat.color;
    p.level = seat.level;
    p.icon = 21001 + static_cast<std::uint32_t>(index % 5);
    p.servername = gsid == 1 ? "测试一服" : "测试二服";
    p.point = 1000 - static_cast<std::uint32_t>(index) * 7;
    p.gsid = gsid;
    p.pid = seat.pid;
    p.win = seat.win;
    p.final = seat.final;
    p.betsnum = static_cast<std::int32_t>(index % 4);
    return p;
}

pkt::SC_LookPlayer peakLineup(const std::string& name, std::size_t heroes) {
    pkt::SC_LookPlayer look;
    look.name = name;
    look.job = 1;
    static constexpr std::array<std::int32_t, 6> kHeroes{21001, 21002, 21003, 21004, 21005, 21101};
    // Asking for more heroes than the table holds gives the whole table of six.
    for (std::size_t h = 0; h < heroes && h < kHeroes.size(); ++h) {
        pkt::OnePartner partner;
        partner.defineid = kHeroes[h];
        partner.tplevel = 1;
        look.partnerlist.push_back(partner);
    }
    return look;
}

}  // namespace

PeakArenaState& peakArenaState(DevServer& server) {
    return server.featureState<PeakArenaState>();
}

namespace {

class PeakArenaFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    pkt::SC_TopAreanGetMain stateFor(Session& session);
    void handleTopAreanGetMain(Session& s, const pkt::CS_TopAreanGetMain&);
    void handleTopAreanSeeFormation(Session& s, const pkt::CS_TopAreanSeeFormation& r);
    void handleTopAreanSeeOneFormation(Session& s, const pkt::CS_TopAreanSeeOneFormation& r);
    void handleTopAreanGoBet(Session& s, const pkt::CS_TopAreanGoBet& r);
    void handleTopAreanOldBattle(Session& s, const pkt::CS_TopAreanOldBattle&);
    void handleBattleList(Session& s, const pkt::CS_BattleList& r);
    void handleLookOneBattle(Session& s, const pkt::CS_LookOneBattle& r);
};

}  // namespace

// Puts the whole main view together from the replayed bracket and the stored cheers. The lists and
// sums are filled in even when the state carries an error code.
pkt::SC_TopAreanGetMain PeakArenaFeature::stateFor(Session& session) {
    PeakArenaState& st = peakArenaState(*this);
    const Character* role = roleOf(session);
    const std::vector<Seat> seats = seatsFor(role, st.nowState);
    pkt::SC_TopAreanGetMain reply;
    reply.errorcode = st.stateError;
    reply.NowState = st.nowState;
    // The clamp comes before the cast: a phase that has already ended gives a negative difference,
    // which would turn into a huge unsigned number.
    reply.LastTime =
        static_cast<std::uint32_t>(std::max<std::int64_t>(0, st.phaseEnds - engine::Clock::nowSeconds()));
    reply.SignCount = 128;
    reply.MySignState = 1;
    reply.MySeaSelectScore = 930;
    reply.SeaSelectWinScore = 900;
    const int round = roundOf(st.nowState);
    // A battle phase looks up the bet value of its own round, so cheers made in state 4 still show
    // in state 5. Outside the knockout the key is 0, under which handleTopAreanGoBet never stores
    // anything.
    const auto roundKey = round > 0 ? kBetStates[static_cast<std::size_t>(round - 1)] : 0;
    const std::set<std::string> mine =
        role != nullptr ? st.bets[role->guid][roundKey] : std::set<std::string>{};
    std::uint32_t cheersTotal = 0;
    for (const auto& [pid, count] : st.cheers[roundKey]) {
        cheersTotal += static_cast<std::uint32_t>(count);
    }
    for (std::size_t g = 0; g < seats.size() / 2; ++g) {
        pkt::TopOneGroup group;
        group.PlayerOne = recordOf(seats[2 * g], 2 * g, 1);
        group.PlayerTwo = recordOf(seats[2 * g + 1], 2 * g + 1, 2);
        // Both players of the group are finished alike: mybet marks the ones this role backed in
        // the round, and the stored cheers are added to the sample base count from recordOf. The
        // index operator may add zero entries to the map, which do not alter any sum.
        for (pkt::TopArenaPlayerData* p : {&group.PlayerOne, &group.PlayerTwo}) {
            p->mybet = mine.contains(p->pid) ? 1 : 0;
            p->betsnum += st.cheers[roundKey][p->pid];
        }
        reply.TopList.push_back(group);
    }
    for (std::size_t i = 0; i < 7; ++i) {
        reply.SeaSelectList.push_back(recordOf(seats[i], i, 1));
    }
    // Each cheer of any role in this round adds its price to the pool: three cheers show 10000 + 3
    // * 50 = 10150.
    reply.PoolCount = kBasePool + cheersTotal * static_cast<std::uint32_t>(kCheerPrice);
    reply.MyBetScore = static_cast<std::uint32_t>(mine.size()) * static_cast<std::uint32_t>(kCheerPrice);
    reply.TotalBetScore = cheersTotal * static_cast<std::uint32_t>(kCheerPrice);
    return reply;
}

void PeakArenaFeature::handleTopAreanGetMain(Session& s, const pkt::CS_TopAreanGetMain&) {
    send(s, packetId(PktType::SC_TopAreanGetMain), stateFor(s));
}

void PeakArenaFeature::handleTopAreanSeeFormation(Session& s, const pkt::CS_TopAreanSeeFormation& r) {
    const std::vector<Seat> seats = seatsFor(roleOf(s), peakArenaState(*this).nowState);
    // One request gets two replies, one for each id and in this order. An id that is not in the
    // bracket gets its own reply with error code 1 and does not hold back the other.
    for (const std::string& id : {r.PlayerId, r.TargetId}) {
        const auto seat =
            std::find_if(seats.begin(), seats.end(), [&id](const Seat& x) { return x.pid == id; });
        pkt::SC_TopAreanSeeFormation reply;
        reply.PlayerId = id;
        if (seat == seats.end()) {
            reply.errorcode = 1;
        } else {
            // The seat index varies the line-up between 4 and 6 heroes; the role's seat 4 gets 4 +
            // 4 % 3 = 5.
            reply.Formation = peakLineup(seat->name, 4 + static_cast<std::size_t>(seat - seats.begin()) % 3);
        }
        send(s, packetId(PktType::SC_TopAreanSeeFormation), reply);
    }
}

void PeakArenaFeature::handleTopAreanSeeOneFormation(Session& s, const pkt::CS_TopAreanSeeOneFormation& r) {
    pkt::SC_TopAreanSeeOneFormation reply;
    reply.LookType = r.LookType;
    reply.Formation = peakLineup(r.LookType == 0 ? "本届冠军" : "往届冠军", 6);
    send(s, packetId(PktType::SC_TopAreanSeeOneFormation), reply);
}

// Checks run from phase to target to earlier cheer, and payment comes last, so a refused cheer
// costs nothing. A missing role, a phase outside the knockout and a target not playing in this
// round all share error code 3. Each path ends in one reply.
void PeakArenaFeature::handleTopAreanGoBet(Session& s, const pkt::CS_TopAreanGoBet& r) {
    PeakArenaState& st = peakArenaState(*this);
    const Character* role = roleOf(s);
    RoleState* money = roleState(s);
    pkt::SC_TopAreanGoBet reply;
    reply.TargetId = r.TargetId;
    const bool betPhase = std::find(kBetStates.begin(), kBetStates.end(), st.nowState) != kBetStates.end();
    const bool battlePhase =
        std::find(kBattleStates.begin(), kBattleStates.end(), st.nowState) != kBattleStates.end();
    if (role == nullptr || money == nullptr) {
        reply.errorcode = 3;
    } else if (battlePhase) {
        reply.errorcode = 2;
    } else if (!betPhase) {
        reply.errorcode = 3;
    } else {
        // The match of the target: its neighbour among the round's players.
        std::set<std::string>& mine = st.bets[role->guid][st.nowState];
        const std::vector<Seat> seats = seatsFor(role, st.nowState);
        // In a cheering phase the round's own results are still unknown, so a player still in has
        // won exactly the rounds before it. In state 6 that is 1 win, in state 16 it is 5.
        const int need = roundOf(st.nowState) - 1;
        std::vector<std::string> inRound;
        for (std::size_t g = 0; g < seats.size(); g += 2) {
            // The round of 64 is the groups themselves; later rounds take each group's survivor.
            for (std::size_t k : {g, g + 1}) {
                if (seats[k].win == need) {
                    inRound.push_back(seats[k].pid);
                    // With need at 0 both seats of a group qualify and both must be listed, so the
                    // loop goes on. Later at most one of the two can have the wins.
                    if (need > 0) {
                        break;
                    }
                }
            }
        }
        const auto at = std::find(inRound.begin(), inRound.end(), r.TargetId);
        if (at == inRound.end()) {
            reply.errorcode = 3;
        } else {
            const std::size_t index = static_cast<std::size_t>(at - inRound.begin());
            // The list keeps bracket order, so opponents sit at an even index and the odd one
            // after it. In state 6 it starts with peak-2 and peak-4, the winners of the first two
            // groups, who meet next. An odd index is at least 1, so the subtraction cannot wrap.
            const std::size_t other = index % 2 == 0 ? index + 1 : index - 1;
            // A cheer for either side uses up the match, so a role cannot back both opponents.
            const bool already =
                mine.contains(r.TargetId) || (other < inRound.size() && mine.contains(inRound[other]));
            if (already) {
                reply.errorcode = 1;
            } else if (!charge::pay(*this, s, RewardType::unbind, kCheerPrice)) {
                reply.errorcode = 4;
            } else {
                // Both records are written only after payment: the set answers whether this role
                // has cheered, the counter feeds the totals in stateFor.
                mine.insert(r.TargetId);
                st.cheers[st.nowState][r.TargetId] += 1;
            }
        }
    }
    send(s, packetId(PktType::SC_TopAreanGoBet), reply);
}

void PeakArenaFeature::handleTopAreanOldBattle(Session& s, const pkt::CS_TopAreanOldBattle&) {
    pkt::SC_TopAreanOldBattle reply;
    // State 19 lies past the last battle phase, so all rounds are played, and the null role keeps
    // the asking player out. Every session therefore gets the same three records, from seats 0, 9
    // and 18.
    const std::vector<Seat> seats = seatsFor(nullptr, 19);
    for (std::size_t i = 0; i < 3; ++i) {
        reply.WinnerList.push_back(recordOf(seats[i * 9], i * 9, 1));
    }
    send(s, packetId(PktType::SC_TopAreanOldBattle), reply);
}

void PeakArenaFeature::handleBattleList(Session& s, const pkt::CS_BattleList& r) {
    PeakArenaState& st = peakArenaState(*this);
    pkt::SC_BattleList reply;
    const int round = roundOf(st.nowState);
    // The request has to name the phase the server is in, and that phase must be a battle phase or
    // 19. Anything else gets error code 1 and an empty list.
    const bool listed = static_cast<std::uint32_t>(r.ReqType) == st.nowState &&
                        (st.nowState == 19 || std::find(kBattleStates.begin(), kBattleStates.end(),
                                                        st.nowState) != kBattleStates.end());
    if (!listed) {
        reply.errorcode = 1;
    } else {
        // Every battle of the round, keyed by round and the first player's id.
        const std::vector<Seat> seats = seatsFor(roleOf(s), st.nowState);
        // State 19 belongs to no round and is treated as the final, giving need = 5 and keys that
        // start with r6.
        const int need = (round == 0 ? 6 : round) - 1;
        for (std::size_t g = 0; g < seats.size(); g += 2) {
            for (std::size_t k : {g, g + 1}) {
                // At least, not exactly: in a battle phase this round's results already count, so
                // its winners hold need + 1 wins and an equality test would drop them.
                if (seats[k].win >= need) {
                    reply.BattleList.push_back(
                        {"r" + std::to_string(need + 1) + "-" + seats[k].pid, seats[k].pid});
                    break;
                }
            }
        }
    }
    send(s, packetId(PktType::SC_BattleList), reply);
}

void PeakArenaFeature::handleLookOneBattle(Session& s, const pkt::CS_LookOneBattle& r) {
    const Character* role = roleOf(s);
    // The key only has to be present; the battle sent is built from the session's role and does
    // not depend on which key was asked for. A refusal is logged and the client gets no reply.
    if (role == nullptr || r.Key.empty()) {
        engine::log::error("devserver: no battle under the key \"{}\"", r.Key);
        return;
    }
    send(s, packetId(PktType::S2C_BattleQueue), battleFor(*role));
}

// Ties each request type to its handler, so a new handler needs a line here too.
void PeakArenaFeature::add() {
    answer(PktType::CS_TopAreanGetMain, &PeakArenaFeature::handleTopAreanGetMain);
    answer(PktType::CS_TopAreanSeeFormation, &PeakArenaFeature::handleTopAreanSeeFormation);
    answer(PktType::CS_TopAreanSeeOneFormation, &PeakArenaFeature::handleTopAreanSeeOneFormation);
    answer(PktType::CS_TopAreanGoBet, &PeakArenaFeature::handleTopAreanGoBet);
    answer(PktType::CS_TopAreanOldBattle, &PeakArenaFeature::handleTopAreanOldBattle);
    answer(PktType::CS_BattleList, &PeakArenaFeature::handleBattleList);
    answer(PktType::CS_LookOneBattle, &PeakArenaFeature::handleLookOneBattle);
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(PeakArena, devserver::PeakArenaFeature);
