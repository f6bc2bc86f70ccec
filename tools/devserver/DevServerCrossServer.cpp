// The devserver's cross-server contest: targets drawn in turn from the fixture's pool, fights won unless the
// target is one of the fixture's strong ones, purchases priced by the client's `kfbuyprice`, win-count
// rewards by its `jifenwinenc`, and a championship ladder around the role's own rank.

#include "devserver/DevServerCrossServer.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"

#include "app/public/CrossServerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/crossserver/ContestPoints.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/net/Json.h"

#include <algorithm>
#include <cmath>

namespace devserver {
namespace {

std::uint32_t crossServerNow() {
    return static_cast<std::uint32_t>(engine::Clock::nowSeconds());
}

// Reads a named array of the fixture into packet structs. A missing name or a value that is not an
// array gives an empty list, and an entry that does not convert is logged and left out while the
// rest are kept.
template <class S>
std::vector<S> crossServerListOf(const nlohmann::json& fixture, const char* name) {
    std::vector<S> list;
    const auto found = fixture.find(name);
    if (found == fixture.end() || !found->is_array()) {
        return list;
    }
    for (const nlohmann::json& item : *found) {
        S entry{};
        std::string error;
        if (engine::net::fromJson(item, entry, error)) {
            list.push_back(std::move(entry));
        } else {
            engine::log::error("devserver: crossserver.json {}: {}", name, error);
        }
    }
    return list;
}

// The fallback also stands in for a value of the wrong kind: a negative number, a fraction or a
// string is not an unsigned number in the JSON.
std::uint32_t crossServerNumber(const nlohmann::json& fixture, const char* name, std::uint32_t fallback) {
    const auto found = fixture.find(name);
    return found != fixture.end() && found->is_number_unsigned() ? found->get<std::uint32_t>() : fallback;
}

// What a won points-match fight pays: the figure the target's card offers for it, so that the card, the
// result window and the wallet agree. A loss pays the fixture's consolation.
std::uint32_t crossServerWinPoints(double power) {
    // Clamped while still signed, because -5 cast straight to 32 unsigned bits would pay
    // 4294967291 points instead of 0.
    return static_cast<std::uint32_t>(std::max<std::int64_t>(0, calcZhengbadian(power)));
}

// The countdowns as the server's clock has lowered them; -1 stays.
std::array<std::int32_t, 4> countdownsNow(const CrossServerServerState& state) {
    const auto elapsed = static_cast<std::int64_t>(crossServerNow()) - state.phaseSetAt;
    std::array<std::int32_t, 4> now = state.countdowns;
    for (std::int32_t& value : now) {
        // 0 and -1 pass through untouched, so a countdown that has run out stays at 0 and never
        // turns into -1, which the callers tell apart from 0.
        if (value > 0) {
            // A countdown of 100 set 30 seconds ago reads 70, and after 150 seconds it reads 0.
            // The stored value is not changed, so elapsed is always taken from the same starting
            // figure.
            value = static_cast<std::int32_t>(std::max<std::int64_t>(0, value - elapsed));
        }
    }
    return now;
}

// Makes the phase current and restarts its countdowns from this moment. Naming the same phase
// again therefore also winds its countdowns back to the fixture's figures.
void applyPhase(CrossServerServerState& state, const std::string& phase) {
    state.phase = phase;
    state.phaseSetAt = crossServerNow();
    // Zeroed first, so a phase that the fixture lacks, or gives with other than four values,
    // leaves all four at 0. dialog and the rank rewards read that as a contest that is over.
    state.countdowns = {0, 0, 0, 0};
    if (!state.fixture.is_object()) {
        return;
    }
    const nlohmann::json phases = state.fixture.value("phases", nlohmann::json::object());
    const auto found = phases.find(phase);
    if (found == phases.end() || !found->is_array() || found->size() != 4) {
        engine::log::error("devserver: crossserver.json has no phase {}", phase);
        return;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        state.countdowns[i] = (*found)[i].get<std::int32_t>();
    }
}

}  // namespace

void setCrossServerPhase(DevServer& server, const std::string& phase) {
    CrossServerServerState& state = server.featureState<CrossServerServerState>();
    // Before the fixture is read the phase waits for it.
    if (state.loaded) {
        applyPhase(state, phase);
    } else {
        state.phase = phase;
    }
}

namespace {

// Answers the contest's requests. The handlers reach the shared state through stateFor, which
// loads the fixture on demand, and a role's own progress through roleFor, which fills it on first
// use. Most requests that break a rule are dropped without a reply, while choosing a camp and
// refreshing targets send the dialog again even when nothing changed.
class CrossServerFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    CrossServerServerState& stateFor();
    std::vector<pkt::KFPlayerItem> pool();
    // The next three targets of the pool, leaving out the strong ones until the pool runs short.
    void drawTargets(CrossServerRole& mine);
    CrossServerRole* roleFor(Session& s);
    void money(Session& s, std::uint32_t type, double gained);
    void dialog(Session& s, const CrossServerRole& mine);
    double priceOf(std::uint32_t bought, std::uint32_t count, bool championship);
    // The role's own entry stands in the ladder at its rank; the fixture's entries keep theirs.
    std::vector<pkt::KFArenaItem> ladderFor(Session& s, const CrossServerRole& mine);
    void handleOpenKFDlg(Session& s, const pkt::CS_OpenKFDlg&);
    void handleChooseCamp(Session& s, const pkt::CS_ChooseCamp& request);
    void handleKFRefreshTarget(Session& s, const pkt::CS_KFRefreshTarget&);
    void handleKFBattle(Session& s, const pkt::CS_KFBattle& request);
    void handleGetKFSort(Session& s, const pkt::CS_GetKFSort& request);
    void handleKFBuyTimes(Session& s, const pkt::CS_KFBuyTimes& request);
    void handleOpenWinTimesEnc(Session& s, const pkt::CS_OpenWinTimesEnc&);
    void handleKFGetEnc(Session& s, const pkt::CS_KFGetEnc& request);
    void handleKFArenaSelectPlayer(Session& s, const pkt::CS_KFArenaSelectPlayer&);
    void handleKFArenaBattle(Session& s, const pkt::CS_KFArenaBattle& request);
    void handleKFArenaBuyTimes(Session& s, const pkt::CS_KFArenaBuyTimes& request);
    void handleGetArenaSort(Session& s, const pkt::CS_GetArenaSort&);
    void handleOpenArenaSortEnc(Session& s, const pkt::CS_OpenArenaSortEnc&);
    void handleGetArenaSortEnc(Session& s, const pkt::CS_GetArenaSortEnc& request);
    void handleKFArenaInvite(Session& s, const pkt::CS_KFArenaInvite&);
};

}  // namespace

CrossServerServerState& CrossServerFeature::stateFor() {
    const std::string fixtures = options().fixtures;
    CrossServerServerState& state = featureState<CrossServerServerState>();
    if (!state.loaded) {
        // Set before the read, so a fixture that cannot be used is reported once and not looked
        // for again at each request.
        state.loaded = true;
        if (auto fixture = readJsonFile(fixtures + "/crossserver.json"); fixture && fixture->is_object()) {
            state.fixture = std::move(*fixture);
        } else {
            engine::log::error("devserver: the cross-server contest needs the fixture crossserver.json");
        }
        // value() throws on JSON that is not an object, and the fixture is still null when the
        // read failed, hence the check and the fixed phase name.
        const std::string fixturePhase =
            state.fixture.is_object() ? state.fixture.value("phase", std::string("running")) : "running";
        // A phase named through setCrossServerPhase before the load wins over the fixture's own.
        // Its countdowns start here, at the first use of the state, not when it was named.
        applyPhase(state, state.phase.empty() ? fixturePhase : state.phase);
    }
    return state;
}

std::vector<pkt::KFPlayerItem> CrossServerFeature::pool() {
    return crossServerListOf<pkt::KFPlayerItem>(stateFor().fixture, "targets");
}

// Replaces the role's targets with the next ones of the pool. The old list goes completely, and
// with it the marks of those already beaten.
void CrossServerFeature::drawTargets(CrossServerRole& mine) {
    const std::vector<pkt::KFPlayerItem> all = pool();
    mine.targets.clear();
    // Bounded by the pool's size as well as by three, so a pool of two gives two targets rather
    // than the same one twice.
    for (std::size_t i = 0; i < all.size() && mine.targets.size() < 3; ++i) {
        // Each draw starts three entries further on and wraps around. With a pool of seven the
        // first draw takes entries 0, 1, 2, the second 3, 4, 5 and the third 6, 0, 1.
        mine.targets.push_back({all[(mine.refreshes * 3 + i) % all.size()], 0});
    }
    // Counts every draw, the first one in roleFor included, and is raised after its use so that
    // the first draw starts at entry 0.
    ++mine.refreshes;
}

// Returns null when the session has no role, which every caller must check. Otherwise it returns
// the entry kept under the role's guid, so progress belongs to the role and not to the session.
CrossServerRole* CrossServerFeature::roleFor(Session& s) {
    const Character* role = roleOf(s);
    if (role == nullptr) {
        return nullptr;
    }
    CrossServerServerState& state = stateFor();
    CrossServerRole& mine = state.roles[role->guid];
    // The flag keeps the fixture's allowances from being handed out again at each request, which
    // would undo the battles and refreshes already spent.
    if (!mine.started) {
        mine.started = true;
        mine.battletimes = crossServerNumber(state.fixture, "dailyBattles", 5);
        mine.refreshtimes = crossServerNumber(state.fixture, "freeRefreshes", 1);
        mine.arenaRank = crossServerNumber(state.fixture, "arenaRank", 0);
        mine.arenatimes = crossServerNumber(state.fixture, "arenaTimes", 0);
        drawTargets(mine);
    }
    return &mine;
}

void CrossServerFeature::money(Session& s, std::uint32_t type, double gained) {
    if (RoleState* state = roleState(s)) {
        // The cast drops any fraction, so 12.9 is granted as 12. Callers pass sums that are not
        // negative.
        grant(s, *state, 0, {DungeonReward{type, 0, static_cast<std::uint32_t>(gained)}}, 0);
    }
}

// Sends the whole standing of the role rather than a change, so it can follow any request, also a
// refused one, and leave the client with the current figures.
void CrossServerFeature::dialog(Session& s, const CrossServerRole& mine) {
    const CrossServerServerState& state = stateFor();
    const std::array<std::int32_t, 4> now = countdownsNow(state);
    pkt::SC_OpenKFDlg reply;
    reply.begintime = now[0];
    reply.endtime = now[1];
    reply.arenabegintime = now[2];
    reply.arenaendtime = now[3];
    reply.camp = mine.camp;
    reply.battletimes = mine.battletimes;
    reply.arenatimes = mine.arenatimes;
    reply.refreshtimes = mine.refreshtimes;
    reply.jifen = mine.jifen;
    reply.buytimes = mine.buytimes;
    reply.buyarenatimes = mine.buyarenatimes;
    // The packet's field is one byte. Without the cap 300 wins would wrap to 44, with it they are
    // shown as 255.
    reply.wintimes = static_cast<std::uint8_t>(std::min<std::uint32_t>(mine.wintimes, 255));
    // An end countdown of exactly 0 means the match is over, and the reply carries the results.
    // Targets are sent only while it is not over, has begun (now[0] is 0) and the role has a camp.
    // In the remaining cases neither is filled in.
    if (now[1] == 0) {
        reply.sortno = mine.camp == 0 ? 0 : crossServerNumber(state.fixture, "sortno", 0);
        reply.sortfirst = crossServerListOf<pkt::SortFirstItem>(state.fixture, "sortfirst");
    } else if (mine.camp != 0 && now[0] == 0) {
        reply.playerlist = mine.targets;
    }
    send(s, packetId(PktType::SC_OpenKFDlg), reply);
}

// Sums the prices of the next count purchases for a role that has already made bought of them,
// each purchase having its own row.
double CrossServerFeature::priceOf(std::uint32_t bought, std::uint32_t count, bool championship) {
    const std::string folder = dataFolder();
    const auto table = readJsonFile(folder + "/kfbuyprice.json");
    double sum = 0;
    // An unusable table prices everything at 0. The check for an empty one also keeps the row
    // index below from being computed as 0 - 1.
    if (!table || !table->is_array() || table->empty()) {
        return sum;
    }
    for (std::uint32_t nth = bought + 1; nth <= bought + count; ++nth) {
        // Purchases are counted from 1 and rows from 0, and purchases past the table's end cost
        // what its last row says. With prices 10, 20, 30, one purchase made and three wanted, the
        // rows are 2, 3, 3 and the sum is 80.
        const nlohmann::json& row = (*table)[std::min<std::size_t>(nth, table->size()) - 1];
        sum += row.value(championship ? "arenaprice" : "price", 0.0);
    }
    return sum;
}

std::vector<pkt::KFArenaItem> CrossServerFeature::ladderFor(Session& s, const CrossServerRole& mine) {
    // A fresh copy for each call. The moves a role has won are laid over it below, so each role
    // sees its own ladder and the fixture stays as it was read.
    std::vector<pkt::KFArenaItem> ladder = crossServerListOf<pkt::KFArenaItem>(stateFor().fixture, "ladder");
    const Character* role = roleOf(s);
    // Rank 0 means that the role has no place in the championship, so no entry is added for it.
    if (role != nullptr && mine.arenaRank != 0) {
        ladder.push_back({role->guid, role->name, 1, "1", 1, mine.arenaRank, 100000, 1, 10011, 3});
    }
    for (pkt::KFArenaItem& entry : ladder) {
        if (const auto moved = mine.ladderRanks.find(entry.playerId); moved != mine.ladderRanks.end()) {
            entry.rank = moved->second;
        }
    }
    // Must follow the rank changes above. Among equal ranks the fixture's order is kept, and the
    // role's own entry comes last because it was appended last.
    std::stable_sort(ladder.begin(), ladder.end(),
                     [](const pkt::KFArenaItem& a, const pkt::KFArenaItem& b) { return a.rank < b.rank; });
    return ladder;
}

void CrossServerFeature::handleOpenKFDlg(Session& s, const pkt::CS_OpenKFDlg&) {
    if (CrossServerRole* mine = roleFor(s)) {
        dialog(s, *mine);
    }
}

void CrossServerFeature::handleChooseCamp(Session& s, const pkt::CS_ChooseCamp& request) {
    CrossServerRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    // The choice is made once: camp 0 means not chosen yet, and only 1 to 4 are taken. A second
    // choice or another number changes nothing, and the dialog below shows the camp that holds.
    if (mine->camp == 0 && request.camp >= 1 && request.camp <= 4) {
        mine->camp = request.camp;
    }
    dialog(s, *mine);
}

void CrossServerFeature::handleKFRefreshTarget(Session& s, const pkt::CS_KFRefreshTarget&) {
    CrossServerRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    const double price = crossServerNumber(stateFor().fixture, "refreshPrice", 10);
    // Free refreshes are used up first, and payment is tried only when none is left. If it fails
    // the targets stay as they are.
    if (mine->refreshtimes > 0) {
        --mine->refreshtimes;
        drawTargets(*mine);
    } else if (charge::pay(*this, s, RewardType::unbind, price)) {
        drawTargets(*mine);
    }
    dialog(s, *mine);
}

void CrossServerFeature::handleKFBattle(Session& s, const pkt::CS_KFBattle& request) {
    CrossServerRole* mine = roleFor(s);
    if (mine == nullptr || mine->battletimes == 0) {
        return;
    }
    const auto target =
        std::find_if(mine->targets.begin(), mine->targets.end(),
                     [&](const pkt::KFTargetItem& item) { return item.target.playerId == request.targetId; });
    // Only a target of the current draw that has not been beaten can be fought, so the points of
    // one target cannot be collected twice from the same draw.
    if (target == mine->targets.end() || target->dead != 0) {
        return;
    }
    const nlohmann::json& fixture = stateFor().fixture;
    const std::vector<std::string> strong = fixture.value("strongTargets", std::vector<std::string>{});
    // The fixture decides the outcome, not the battle sent below: every target wins for the role
    // unless its id is listed as strong.
    const bool win = std::find(strong.begin(), strong.end(), request.targetId) == strong.end();
    const std::uint32_t points =
        win ? crossServerWinPoints(target->target.zdl) : crossServerNumber(fixture, "lossPoints", 0);
    // A fight costs an attempt whether won or lost. After a loss the target stays unmarked and can
    // be challenged again.
    --mine->battletimes;
    mine->jifen += points;
    if (win) {
        ++mine->wintimes;
        target->dead = 1;
    }
    // The same points go to two places, the match score in jifen above and the role's currency
    // here.
    money(s, RewardType::xz, points);
    send(s, packetId(PktType::SC_KFBattle),
         pkt::SC_KFBattle{request.targetId, win ? std::uint8_t{1} : std::uint8_t{0}, points});
    // The result goes out before the battle itself. roleFor has returned an entry, so roleOf finds
    // a role for this session.
    send(s, packetId(PktType::S2C_BattleQueue), battleFor(*roleOf(s)));
}

void CrossServerFeature::handleGetKFSort(Session& s, const pkt::CS_GetKFSort& request) {
    pkt::SC_GetKFSort reply{request.camp, {}};
    for (const pkt::SortItem& item : crossServerListOf<pkt::SortItem>(stateFor().fixture, "ranking")) {
        if (item.camp == request.camp) {
            reply.sortlist.push_back(item);
        }
    }
    // Sent even when no entry has the requested camp, with an empty list. No role is needed for
    // this answer.
    send(s, packetId(PktType::SC_GetKFSort), reply);
}

void CrossServerFeature::handleKFBuyTimes(Session& s, const pkt::CS_KFBuyTimes& request) {
    CrossServerRole* mine = roleFor(s);
    if (mine == nullptr || request.times == 0) {
        return;
    }
    // The price depends on how many were bought before, so it must be taken before buytimes is
    // raised.
    const double price = priceOf(mine->buytimes, request.times, false);
    if (!charge::pay(*this, s, RewardType::unbind, price)) {
        return;
    }
    // The two counters part ways after this: buytimes keeps growing and sets the next price, while
    // battletimes is spent by fights.
    mine->buytimes += request.times;
    mine->battletimes += request.times;
    send(s, packetId(PktType::SC_KFBuyTimes), pkt::SC_KFBuyTimes{request.times});
}

void CrossServerFeature::handleOpenWinTimesEnc(Session& s, const pkt::CS_OpenWinTimesEnc&) {
    if (CrossServerRole* mine = roleFor(s)) {
        // The set hands its values over in ascending order, whatever the order in which they were
        // claimed.
        send(s, packetId(PktType::SC_OpenWinTimesEnc),
             pkt::SC_OpenWinTimesEnc{{mine->claimedWins.begin(), mine->claimedWins.end()}});
    }
}

void CrossServerFeature::handleKFGetEnc(Session& s, const pkt::CS_KFGetEnc& request) {
    const std::string folder = dataFolder();
    CrossServerRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    const auto table = readJsonFile(folder + "/jifenwinenc.json");
    pkt::SC_KFGetEnc reply{request.onekey, {}};
    double points = 0;
    for (const std::uint8_t wins : request.id) {
        const std::string key = std::to_string(wins);
        // Each requested reward is judged on its own, and one that is unknown, not reached or
        // already claimed does not stop the others. With 7 wins a request for 5 and 10 can yield 5
        // while 10 is skipped.
        if (!table || !table->contains(key) || wins > mine->wintimes || mine->claimedWins.contains(wins)) {
            continue;
        }
        // Recorded inside the loop, so an id repeated in one request is paid once.
        mine->claimedWins.insert(wins);
        reply.id.push_back(wins);
        // Only the amounts are read, and all of them are added into one sum that is paid as a
        // single currency after the loop.
        for (const nlohmann::json& entry : (*table)[key].value("enclist", nlohmann::json::array())) {
            points += entry.value("num", 0.0);
        }
    }
    if (reply.id.empty()) {
        return;
    }
    money(s, RewardType::xz, points);
    send(s, packetId(PktType::SC_KFGetEnc), reply);
}

void CrossServerFeature::handleKFArenaSelectPlayer(Session& s, const pkt::CS_KFArenaSelectPlayer&) {
    if (CrossServerRole* mine = roleFor(s)) {
        send(s, packetId(PktType::SC_KFArenaSelectPlayer),
             pkt::SC_KFArenaSelectPlayer{mine->arenaRank, ladderFor(s, *mine)});
    }
}

void CrossServerFeature::handleKFArenaBattle(Session& s, const pkt::CS_KFArenaBattle& request) {
    CrossServerRole* mine = roleFor(s);
    const Character* role = roleOf(s);
    if (mine == nullptr || role == nullptr || mine->arenaRank == 0 || mine->arenatimes == 0) {
        return;
    }
    // The ladder as this role sees it, with its earlier wins applied, so that the target's rank
    // below is the current one.
    const std::vector<pkt::KFArenaItem> ladder = ladderFor(s, *mine);
    const auto target = std::find_if(ladder.begin(), ladder.end(), [&](const pkt::KFArenaItem& entry) {
        return entry.playerId == request.targetId;
    });
    if (target == ladder.end()) {
        return;
    }
    const std::vector<std::string> strong =
        stateFor().fixture.value("strongTargets", std::vector<std::string>{});
    const bool win = std::find(strong.begin(), strong.end(), request.targetId) == strong.end();
    --mine->arenatimes;
    // Filled with the ranks as they stand, which is the right answer for a loss and for a win over
    // someone placed lower.
    pkt::SC_KFArenaUpdateRank reply{win ? std::int8_t{1} : std::int8_t{0}, role->guid, mine->arenaRank,
                                    target->playerId, target->rank};
    // Ranks are exchanged only when the beaten target stood higher, that is, had the smaller
    // number. A role at 8 that beats 5 takes 5 and the target gets 8, while beating 10 moves
    // nobody.
    if (win && target->rank < mine->arenaRank) {
        reply.playerrank = target->rank;
        reply.targetrank = mine->arenaRank;
        // Must come before the role's own rank is overwritten, since the target inherits the old
        // one. ladderFor applies it from the next call on.
        mine->ladderRanks[target->playerId] = mine->arenaRank;
        mine->arenaRank = target->rank;
    }
    send(s, packetId(PktType::SC_KFArenaUpdateRank), reply);
    send(s, packetId(PktType::S2C_BattleQueue), battleFor(*role));
}

void CrossServerFeature::handleKFArenaBuyTimes(Session& s, const pkt::CS_KFArenaBuyTimes& request) {
    CrossServerRole* mine = roleFor(s);
    if (mine == nullptr || request.times == 0) {
        return;
    }
    // Championship attempts have their own counter and price column, so purchases for the points
    // match do not make them dearer.
    const double price = priceOf(mine->buyarenatimes, request.times, true);
    if (!charge::pay(*this, s, RewardType::unbind, price)) {
        return;
    }
    mine->buyarenatimes += request.times;
    mine->arenatimes += request.times;
    send(s, packetId(PktType::SC_KFArenaBuyTimes), pkt::SC_KFArenaBuyTimes{request.times});
}

void CrossServerFeature::handleGetArenaSort(Session& s, const pkt::CS_GetArenaSort&) {
    // The list is the fixture's, the same for every session, and does not reflect ranks won by
    // challenges.
    send(s, packetId(PktType::SC_GetArenaSort),
         pkt::SC_GetArenaSort{crossServerListOf<pkt::ArenaSortItem>(stateFor().fixture, "arenaRanking")});
}

void CrossServerFeature::handleOpenArenaSortEnc(Session& s, const pkt::CS_OpenArenaSortEnc&) {
    CrossServerRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    const nlohmann::json& fixture = stateFor().fixture;
    // Only 0 counts as over. A countdown of -1 is never lowered, so in such a phase no rank is
    // offered here and none can be claimed in handleGetArenaSortEnc.
    const bool over = countdownsNow(stateFor())[3] == 0;
    pkt::SC_OpenArenaSortEnc reply;
    if (over) {
        reply.cangetlist = fixture.value("cangetlist", std::vector<std::uint32_t>{});
    }
    reply.getenclist = mine->claimedRanks;
    reply.arenasortlist = crossServerListOf<pkt::ArenaSortItem>(fixture, "arenaRanking");
    send(s, packetId(PktType::SC_OpenArenaSortEnc), reply);
}

void CrossServerFeature::handleGetArenaSortEnc(Session& s, const pkt::CS_GetArenaSortEnc& request) {
    CrossServerRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    const std::vector<std::uint32_t> canGet =
        stateFor().fixture.value("cangetlist", std::vector<std::uint32_t>{});
    const bool claimable = std::find(canGet.begin(), canGet.end(), request.rank) != canGet.end() &&
                           std::find(mine->claimedRanks.begin(), mine->claimedRanks.end(), request.rank) ==
                               mine->claimedRanks.end();
    // Checked again here rather than relying on the list sent earlier: the rank must be offered,
    // not yet claimed, and the championship must be over.
    if (!claimable || countdownsNow(stateFor())[3] != 0) {
        return;
    }
    // Recorded before the reply, so a repeated request for the same rank fails the check above and
    // gets no answer.
    mine->claimedRanks.push_back(request.rank);
    send(s, packetId(PktType::SC_GetArenaSortEnc), pkt::SC_GetArenaSortEnc{request.rank});
}

void CrossServerFeature::handleKFArenaInvite(Session& s, const pkt::CS_KFArenaInvite&) {
    // A fixture without an invite still gives an answer, with rank 0 and an empty server name.
    const nlohmann::json invite = stateFor().fixture.value("invite", nlohmann::json::object());
    send(s, packetId(PktType::SC_KFArenaInvite),
         pkt::SC_KFArenaInvite{invite.value("inviterank", 0u), invite.value("servername", std::string())});
}

void CrossServerFeature::add() {
    // Ties each request type to its handler. A new handler needs its own line here besides its
    // declaration in the class.
    answer(PktType::CS_OpenKFDlg, &CrossServerFeature::handleOpenKFDlg);
    answer(PktType::CS_ChooseCamp, &CrossServerFeature::handleChooseCamp);
    answer(PktType::CS_KFRefreshTarget, &CrossServerFeature::handleKFRefreshTarget);
    answer(PktType::CS_KFBattle, &CrossServerFeature::handleKFBattle);
    answer(PktType::CS_GetKFSort, &CrossServerFeature::handleGetKFSort);
    answer(PktType::CS_KFBuyTimes, &CrossServerFeature::handleKFBuyTimes);
    answer(PktType::CS_OpenWinTimesEnc, &CrossServerFeature::handleOpenWinTimesEnc);
    answer(PktType::CS_KFGetEnc, &CrossServerFeature::handleKFGetEnc);
    answer(PktType::CS_KFArenaSelectPlayer, &CrossServerFeature::handleKFArenaSelectPlayer);
    answer(PktType::CS_KFArenaBattle, &CrossServerFeature::handleKFArenaBattle);
    answer(PktType::CS_KFArenaBuyTimes, &CrossServerFeature::handleKFArenaBuyTimes);
    answer(PktType::CS_GetArenaSort, &CrossServerFeature::handleGetArenaSort);
    answer(PktType::CS_OpenArenaSortEnc, &CrossServerFeature::handleOpenArenaSortEnc);
    answer(PktType::CS_GetArenaSortEnc, &CrossServerFeature::handleGetArenaSortEnc);
    answer(PktType::CS_KFArenaInvite, &CrossServerFeature::handleKFArenaInvite);
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(CrossServer, devserver::CrossServerFeature);
