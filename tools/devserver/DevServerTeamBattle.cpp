// The devserver's five-player team battle, from fixtures/teambattle.json: a team of the role's own that the
// automatic queue fills with the fixture's four mates (each pushed as it enters), ready marks that the mates
// follow at once, and one full 5-against-5 battle sent with the role's team on the upper side, as a server
// that does not know which side the client shows below would. Also the room switch, the quick invitation
// (answered with its time), kicks, invitations of the fixture's friends (an offline one is refused), the
// answers to accepting the fixture's inviting leaders (their codes) and the honour ranking.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/PacketEnum.h"
#include "app/public/TeamBattlePacket.h"
#include "app/public/TeamPacket.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/net/Json.h"

#include <algorithm>
#include <array>

namespace devserver {
namespace {

// Price of each extra attempt by its place in the buying order: index 0 is the first one bought,
// and handleBuyTeamTimes charges the last entry again for everything past the tenth.
constexpr std::array<double, 10> kTeamBattlePrices{100, 250, 400, 600, 700, 800, 900, 1000, 1000, 1200};

// One role's team and its leftovers, kept between requests. The member list inside team is what
// every handler edits and what pushMembers sends, so a change to it reaches the client only
// through a push or a reply made at the same time.
struct TeamBattleRole {
    // Set once the fixture's starting values have been copied into team, so that later changes,
    // such as lwry won in a battle, are not overwritten by the next request.
    bool started = false;
    pkt::SC_GetTeam team;
    // Means something only while inTeam is true: leaving clears the flag and the member list but
    // lets the old id stand.
    std::string leaderId;
    bool inTeam = false;
    // The newest battle as it was sent. It is the single source of the battle log, both the list
    // and the detail, and it outlives the team.
    std::optional<pkt::SC_TeamBattleInfo> lastBattle;
};
HG_DEVSERVER_FIELDS(TeamBattleRole, started, team, leaderId, inTeam, lastBattle);

// State shared by every session of this feature: the parsed fixture is common to all, while the
// roles map keeps one entry per role guid.
struct TeamBattleServerState {
    bool loaded = false;
    nlohmann::json fixture;
    RoleEntries<TeamBattleRole> roles;
};
// Only the roles are listed here. The fixture and its loaded flag are left out, since stateFor
// fills them from the file.
HG_DEVSERVER_STATE(TeamBattleServerState, "TeamBattleServerState", roles);

// Reads the fixture's array called name into packet structs. A missing array gives an empty list;
// an item that doesn't parse is logged and dropped while the others are kept, so the result can be
// shorter than the array.
template <class S>
std::vector<S> teamBattleListOf(const nlohmann::json& fixture, const char* name) {
    std::vector<S> list;
    for (const nlohmann::json& item : fixture.value(name, nlohmann::json::array())) {
        S entry{};
        std::string error;
        if (engine::net::fromJson(item, entry, error)) {
            list.push_back(std::move(entry));
        } else {
            engine::log::error("devserver: teambattle.json {}: {}", name, error);
        }
    }
    return list;
}

class TeamBattleFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    // Directory of the fixture files. add() sets it before it registers any handler, because
    // stateFor builds the file's path from it.
    std::string fixtures_;

    TeamBattleServerState& stateFor();
    TeamBattleRole* roleFor(Session& s);
    pkt::TeamMemberInfo self(Session& s, std::uint8_t pos);
    void pushMembers(Session& s, const TeamBattleRole& mine);
    void handleGetTeam(Session& s, const pkt::CS_GetTeam&);
    void handleGetTeamInviteList(Session& s, const pkt::CS_GetTeamInviteList&);
    void handleCreateTeam(Session& s, const pkt::CS_CreateTeam&);
    // The queue fills the role's team with the fixture's mates, one push per member.
    void handleRequestAutoTeam(Session& s, const pkt::CS_RequestAutoTeam& request);
    void handleChangePos(Session& s, const pkt::CS_ChangePos& request);
    // The mates are ready as soon as the role is.
    void handleTeamBattleReady(Session& s, const pkt::CS_TeamBattleReady& request);
    void handleTeamBattleBegin(Session& s, const pkt::CS_TeamBattleBegin& request);
    void handleTeamBattleBack(Session& s, const pkt::CS_TeamBattleBack&);
    void handleBuyTeamTimes(Session& s, const pkt::CS_BuyTeamTimes& request);
    void handleLeaveTeam(Session& s, const pkt::CS_LeaveTeam&);
    void handleSetTeamData(Session& s, const pkt::CS_SetTeamData& request);
    void handleQuickInvite(Session& s, const pkt::CS_QuickInvite&);
    // Only the leader kicks; a player no longer in the team answers 4.
    void handleRequestKick(Session& s, const pkt::CS_RequestKick& request);
    // The fixture's "friends" map an id to whether the friend is online.
    void handleTeamInviteOne(Session& s, const pkt::CS_TeamInviteOne& request);
    // The fixture's "inviters" map a leader to the code an accept is answered with.
    void handleRequestTeam(Session& s, const pkt::CS_RequestTeam& request);
    void handleTeamDisagreeOne(Session&, const pkt::CS_TeamDisagreeOne&);
    void handleTeamSortSelect(Session& s, const pkt::CS_TeamSortSelect& request);
    void handleGetTeamLogList(Session& s, const pkt::CS_GetTeamLogList&);
    void handleGetTeamOneLogInfo(Session& s, const pkt::CS_GetTeamOneLogInfo& request);
};

}  // namespace

// Reads the fixture on first use instead of at registration. The flag goes up before the read, so
// a missing or malformed file is reported once and isn't tried again on each request.
TeamBattleServerState& TeamBattleFeature::stateFor() {
    TeamBattleServerState& state = featureState<TeamBattleServerState>();
    if (!state.loaded) {
        state.loaded = true;
        if (auto fixture = readJsonFile(fixtures_ + "/teambattle.json"); fixture && fixture->is_object()) {
            state.fixture = std::move(*fixture);
        } else {
            engine::log::error("devserver: the team battle needs the fixture teambattle.json");
        }
    }
    return state;
}

// Finds, and on first use creates, the entry of the session's role. Null means the session has no
// role, and handlers must check for that before they use the entry or call self().
TeamBattleRole* TeamBattleFeature::roleFor(Session& s) {
    const Character* role = roleOf(s);
    if (role == nullptr) {
        return nullptr;
    }
    TeamBattleServerState& state = stateFor();
    TeamBattleRole& mine = state.roles[role->guid];
    // Runs once per role: the fixture gives only the starting lwry and sort, and from then on the
    // entry keeps its own.
    if (!mine.started) {
        mine.started = true;
        mine.team.teamtype = 1;
        mine.team.lwry = state.fixture.value("lwry", 0u);
        mine.team.sort = state.fixture.value("sort", std::uint16_t{0});
    }
    return &mine;
}

// Builds the role's own member entry at the given position. It dereferences the role without a
// check, so callers must have had a non-null answer from roleFor first. Apart from id, name and
// position the values are fixed, and ready keeps its default.
pkt::TeamMemberInfo TeamBattleFeature::self(Session& s, std::uint8_t pos) {
    const Character* role = roleOf(s);
    pkt::TeamMemberInfo member;
    member.playerId = role->guid;
    member.name = role->name;
    member.gsid = 1;
    member.servername = "1";
    member.pos = pos;
    member.maxhp = 100000;
    member.model = 10011;
    member.level = 70;
    member.active = 1;
    member.expbuff = 10;
    return member;
}

// Sends the whole member list with its leader. It is used where the list is set up afresh; single
// changes go out as their own enter, leave, ready or position packets.
void TeamBattleFeature::pushMembers(Session& s, const TeamBattleRole& mine) {
    send(s, packetId(PktType::SC_MemberMemberList),
         pkt::SC_MemberMemberList{1, mine.leaderId, mine.team.memberlist});
}

void TeamBattleFeature::handleGetTeam(Session& s, const pkt::CS_GetTeam&) {
    if (TeamBattleRole* mine = roleFor(s)) {
        send(s, packetId(PktType::SC_GetTeam), mine->team);
    }
}

void TeamBattleFeature::handleGetTeamInviteList(Session& s, const pkt::CS_GetTeamInviteList&) {
    send(s, packetId(PktType::SC_GetTeamInviteList), pkt::SC_GetTeamInviteList{1, {}, {}, {}});
}

// Creating is harmless to repeat: a role already in a team keeps its leader and members, gets code
// 1 instead of 0, and is still sent the current list.
void TeamBattleFeature::handleCreateTeam(Session& s, const pkt::CS_CreateTeam&) {
    TeamBattleRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    const bool fresh = !mine->inTeam;
    if (fresh) {
        mine->inTeam = true;
        mine->leaderId = roleOf(s)->guid;
        mine->team.memberlist = {self(s, 1)};
    }
    send(s, packetId(PktType::SC_CreateTeam),
         pkt::SC_CreateTeam{1, fresh ? std::uint8_t{0} : std::uint8_t{1}});
    pushMembers(s, *mine);
}

// The request is acknowledged whatever its flag is, but only flag 1 goes on to fill the team.
void TeamBattleFeature::handleRequestAutoTeam(Session& s, const pkt::CS_RequestAutoTeam& request) {
    TeamBattleRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    send(s, packetId(PktType::SC_RequestAutoTeam), pkt::SC_RequestAutoTeam{1, request.flag, 0});
    if (request.flag != 1) {
        return;
    }
    // A role without a team gets one of its own first, with itself as leader at position 1. Its
    // list is pushed before any mate enters, so that the enter packets add to a list the client
    // already has.
    if (!mine->inTeam) {
        mine->inTeam = true;
        mine->leaderId = roleOf(s)->guid;
        mine->team.memberlist = {self(s, 1)};
        pushMembers(s, *mine);
    }
    // Mates not in the team yet take the free positions, lowest first.
    for (pkt::TeamMemberInfo mate : teamBattleListOf<pkt::TeamMemberInfo>(stateFor().fixture, "mates")) {
        auto& members = mine->team.memberlist;
        // Five is the full team. A role that joined an inviter's team already has two members, so
        // only three of four mates fit, at positions 3, 4 and 5.
        if (members.size() >= 5) {
            break;
        }
        const auto has = [&](auto&& match) { return std::any_of(members.begin(), members.end(), match); };
        // Makes a repeated request harmless: after a kick, for example, the mates still present
        // are passed over and only the missing ones enter again.
        if (has([&](const pkt::TeamMemberInfo& member) { return member.playerId == mate.playerId; })) {
            continue;
        }
        // The search ends by position 5 at the latest when positions are distinct and within 1 to
        // 5, as fewer than five members are present here. With 1, 2 and 4 taken, the mate gets 3.
        std::uint8_t pos = 1;
        while (has([pos](const pkt::TeamMemberInfo& member) { return member.pos == pos; })) {
            ++pos;
        }
        mate.pos = pos;
        members.push_back(mate);
        send(s, packetId(PktType::SC_OnMemberEnter), pkt::SC_OnMemberEnter{1, mate});
    }
}

// Exchanges two positions in a single pass. The else matters: a member just moved from source to
// target must not be matched again and moved back. If nobody stands at the target, the member
// simply moves there.
void TeamBattleFeature::handleChangePos(Session& s, const pkt::CS_ChangePos& request) {
    TeamBattleRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    for (pkt::TeamMemberInfo& member : mine->team.memberlist) {
        if (member.pos == request.srcpos) {
            member.pos = request.targetpos;
        } else if (member.pos == request.targetpos) {
            member.pos = request.srcpos;
        }
    }
    send(s, packetId(PktType::SC_ChangePos), pkt::SC_ChangePos{1, request.srcpos, request.targetpos, 0});
}

// Sends one packet for each mark that is set, the role's own with the value it asked for and the
// mates' with 1. A mate already marked is skipped, so when the role takes its mark back, no
// packets are repeated for marked mates.
void TeamBattleFeature::handleTeamBattleReady(Session& s, const pkt::CS_TeamBattleReady& request) {
    TeamBattleRole* mine = roleFor(s);
    if (mine == nullptr || !mine->inTeam) {
        return;
    }
    for (pkt::TeamMemberInfo& member : mine->team.memberlist) {
        const bool own = member.playerId == roleOf(s)->guid;
        if (!own && member.ready != 0) {
            continue;
        }
        member.ready = own ? request.ready : std::uint8_t{1};
        send(s, packetId(PktType::SC_TeamBattleReady),
             pkt::SC_TeamBattleReady{1, member.playerId, member.ready, 0});
    }
}

// The order counts: the start is refused or acknowledged first, then the battle is put together
// from the team and the fixture, the role's totals are updated, and the battle is stored and sent
// last.
void TeamBattleFeature::handleTeamBattleBegin(Session& s, const pkt::CS_TeamBattleBegin& request) {
    TeamBattleRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    // A start needs exactly five members, all marked ready. The size test comes first because
    // all_of alone would also accept an empty or partly filled team.
    const bool allReady = mine->team.memberlist.size() == 5 &&
                          std::all_of(mine->team.memberlist.begin(), mine->team.memberlist.end(),
                                      [](const pkt::TeamMemberInfo& member) { return member.ready == 1; });
    if (request.begin == 1 && !allReady) {
        send(s, packetId(PktType::SC_TeamBattleBegin), pkt::SC_TeamBattleBegin{1, 1, 1, {}});
        return;
    }
    // Attempts left before this battle: three free ones plus those bought, less those used. With 2
    // bought and 1 used that is 4, and the reply carries 4 for each of the five places. The clamp
    // to 0 keeps a negative count from turning into a huge unsigned one.
    const std::int64_t left = 3 + mine->team.buytimes - mine->team.atktimes;
    std::vector<std::uint32_t> leftlist(5, static_cast<std::uint32_t>(std::max<std::int64_t>(0, left)));
    send(s, packetId(PktType::SC_TeamBattleBegin), pkt::SC_TeamBattleBegin{1, request.begin, 0, leftlist});
    if (request.begin != 1) {
        return;
    }
    const nlohmann::json& fixture = stateFor().fixture;
    pkt::SC_TeamBattleInfo battle;
    // A copy, taken while the ready marks are still set; clearing them further down doesn't alter
    // the battle that is sent and logged.
    battle.upinfo = mine->team.memberlist;
    battle.downinfo = teamBattleListOf<pkt::TeamMemberInfo>(fixture, "enemies");
    // The fixture's rounds are told from the role's side as the lower one: turned for the upper.
    for (pkt::TeamPvpOneRound round : teamBattleListOf<pkt::TeamPvpOneRound>(fixture, "rounds")) {
        std::swap(round.uppos, round.downpos);
        std::swap(round.uphpleft, round.downhpleft);
        // Subtracting from 3 exchanges the two sides: 1 becomes 2 and 2 becomes 1. It has to go
        // along with the swaps above, or the winner would no longer match the positions and
        // remaining health of its round.
        round.win = static_cast<std::uint8_t>(3 - round.win);
        battle.round.push_back(round);
    }
    battle.mvps = fixture.value("mvps", std::vector<std::string>{});
    const nlohmann::json reward = fixture.value("reward", nlohmann::json::object());
    battle.baselwry = reward.value("baselwry", std::uint16_t{0});
    battle.baselwjf = reward.value("baselwjf", std::uint16_t{0});
    battle.alllwry = reward.value("alllwry", std::uint16_t{0});
    battle.alllwjf = reward.value("alllwjf", std::uint16_t{0});
    battle.expbuff = reward.value("expbuff", std::uint8_t{0});
    // The count of used attempts stops at the allowance, so with none left it stays where it is,
    // and one bought later is a whole new attempt.
    if (left > 0) {
        ++mine->team.atktimes;
    }
    mine->team.lwry += battle.alllwry;
    // The marks are spent by the battle, so the next start needs a new ready request.
    for (pkt::TeamMemberInfo& member : mine->team.memberlist) {
        member.ready = 0;
    }
    mine->lastBattle = battle;
    send(s, packetId(PktType::SC_TeamBattleInfo), battle);
}

void TeamBattleFeature::handleTeamBattleBack(Session& s, const pkt::CS_TeamBattleBack&) {
    send(s, packetId(PktType::SC_TeamBattleBack), pkt::SC_TeamBattleBack{});
}

// Prices the whole order first, pays once, and raises the count only after the payment went
// through. A refused payment answers 1 with the count unchanged; a successful one answers 0 with
// the new count.
void TeamBattleFeature::handleBuyTeamTimes(Session& s, const pkt::CS_BuyTeamTimes& request) {
    TeamBattleRole* mine = roleFor(s);
    if (mine == nullptr || request.buycount == 0) {
        return;
    }
    double price = 0;
    // Each attempt costs by its own place in the order. With 2 bought already and 3 more asked
    // for, places 3, 4 and 5 cost 400 + 600 + 700 = 1700. From 8 bought, 3 more cost 1000 + 1200 +
    // 1200 = 3400, the eleventh being charged like the tenth.
    for (int nth = mine->team.buytimes + 1; nth <= mine->team.buytimes + request.buycount; ++nth) {
        price += kTeamBattlePrices[static_cast<std::size_t>(std::min(nth, 10) - 1)];
    }
    if (!charge::pay(*this, s, RewardType::unbind, price)) {
        send(s, packetId(PktType::SC_BuyTeamTimes),
             pkt::SC_BuyTeamTimes{1, 1, request.buycount, mine->team.buytimes});
        return;
    }
    mine->team.buytimes = static_cast<std::uint8_t>(mine->team.buytimes + request.buycount);
    send(s, packetId(PktType::SC_BuyTeamTimes),
         pkt::SC_BuyTeamTimes{0, 1, request.buycount, mine->team.buytimes});
}

// Clears only the membership. Attempts, lwry and the last battle belong to the role and stay for
// its next team.
void TeamBattleFeature::handleLeaveTeam(Session& s, const pkt::CS_LeaveTeam&) {
    TeamBattleRole* mine = roleFor(s);
    if (mine == nullptr || !mine->inTeam) {
        return;
    }
    mine->inTeam = false;
    mine->team.memberlist.clear();
    send(s, packetId(PktType::SC_LeaveTeam), pkt::SC_LeaveTeam{1, 0});
    send(s, packetId(PktType::SC_OnMemberLeave), pkt::SC_OnMemberLeave{1, roleOf(s)->guid, ""});
}

// Handles the "close" key alone and leaves other keys without an answer. Any value but "1" stores
// 0, while the reply repeats the value as it was received.
void TeamBattleFeature::handleSetTeamData(Session& s, const pkt::CS_SetTeamData& request) {
    TeamBattleRole* mine = roleFor(s);
    if (mine == nullptr || request.key != "close") {
        return;
    }
    mine->team.close = request.value == "1" ? 1 : 0;
    send(s, packetId(PktType::SC_SetTeamData), pkt::SC_SetTeamData{1, "close", request.value, 0});
}

// Stores the current time in seconds and answers through the team data packet under the key
// "quick", where the value travels as text.
void TeamBattleFeature::handleQuickInvite(Session& s, const pkt::CS_QuickInvite&) {
    TeamBattleRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    mine->team.quick = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
    send(s, packetId(PktType::SC_SetTeamData),
         pkt::SC_SetTeamData{1, "quick", std::to_string(mine->team.quick), 0});
}

// The checks run from the general to the particular, and each has its own code: 1 without a team,
// 2 when the role isn't the leader, 4 when the target isn't a member, 0 when it was removed. Only
// the last is followed by a leave packet, marked "kick".
void TeamBattleFeature::handleRequestKick(Session& s, const pkt::CS_RequestKick& request) {
    TeamBattleRole* mine = roleFor(s);
    if (mine == nullptr || !mine->inTeam) {
        send(s, packetId(PktType::SC_RequestKick), pkt::SC_RequestKick{1, request.targetid, 1});
        return;
    }
    if (mine->leaderId != roleOf(s)->guid) {
        send(s, packetId(PktType::SC_RequestKick), pkt::SC_RequestKick{1, request.targetid, 2});
        return;
    }
    auto& members = mine->team.memberlist;
    const auto found = std::find_if(members.begin(), members.end(), [&](const pkt::TeamMemberInfo& member) {
        return member.playerId == request.targetid;
    });
    if (found == members.end()) {
        send(s, packetId(PktType::SC_RequestKick), pkt::SC_RequestKick{1, request.targetid, 4});
        return;
    }
    members.erase(found);
    send(s, packetId(PktType::SC_RequestKick), pkt::SC_RequestKick{1, request.targetid, 0});
    send(s, packetId(PktType::SC_OnMemberLeave), pkt::SC_OnMemberLeave{1, request.targetid, "kick"});
}

// An id the fixture doesn't list counts as offline and gets code 2, the same as a friend listed as
// false.
void TeamBattleFeature::handleTeamInviteOne(Session& s, const pkt::CS_TeamInviteOne& request) {
    const nlohmann::json friends = stateFor().fixture.value("friends", nlohmann::json::object());
    const bool online = friends.value(request.targetId, false);
    send(s, packetId(PktType::SC_TeamInviteOne),
         pkt::SC_TeamInviteOne{1, request.targetId, online ? std::uint8_t{0} : std::uint8_t{2},
                               roleOf(s)->guid});
}

// Accepting an invitation: a leader the fixture doesn't list answers 2, and any code but 0 leaves
// the role's present team as it was.
void TeamBattleFeature::handleRequestTeam(Session& s, const pkt::CS_RequestTeam& request) {
    TeamBattleRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    const nlohmann::json inviters = stateFor().fixture.value("inviters", nlohmann::json::object());
    const auto err = inviters.value(request.leaderId, std::uint8_t{2});
    send(s, packetId(PktType::SC_RequestTeam), pkt::SC_RequestTeam{1, request.leaderId, err});
    if (err != 0) {
        return;
    }
    // Joining replaces whatever team the role had. The leader stands at position 1 and the role at
    // 2, and since leaderId is now the inviter's, a kick requested by the role is refused with 2.
    mine->inTeam = true;
    mine->leaderId = request.leaderId;
    pkt::TeamMemberInfo leader;
    leader.playerId = request.leaderId;
    leader.name = request.leaderId;
    leader.pos = 1;
    mine->team.memberlist = {leader, self(s, 2)};
    pushMembers(s, *mine);
}

// Registered like the others but answers nothing: turning an invitation down changes no state
// here.
void TeamBattleFeature::handleTeamDisagreeOne(Session&, const pkt::CS_TeamDisagreeOne&) {}

// Every request gets the fixture's same ranking, whatever type it asks for; the type is only
// repeated in the reply. Without a role the own rank is 0.
void TeamBattleFeature::handleTeamSortSelect(Session& s, const pkt::CS_TeamSortSelect& request) {
    TeamBattleRole* mine = roleFor(s);
    pkt::SC_TeamSortSelect reply;
    reply.teamtype = request.teamtype;
    reply.mysort = mine != nullptr ? mine->team.sort : 0;
    reply.playerlist = teamBattleListOf<pkt::KFSortPlayerData>(stateFor().fixture, "ranking");
    send(s, packetId(PktType::SC_TeamSortSelect), reply);
}

// The log holds at most one entry, rebuilt from the last battle on each request. Before the first
// battle the list is sent empty.
void TeamBattleFeature::handleGetTeamLogList(Session& s, const pkt::CS_GetTeamLogList&) {
    TeamBattleRole* mine = roleFor(s);
    pkt::SC_GetTeamLogList reply;
    if (mine != nullptr && mine->lastBattle) {
        pkt::OneTeamLog log;
        // Fixed to 1, the upper side, which is where handleTeamBattleBegin puts the role's team.
        log.wincamp = 1;
        for (const pkt::TeamMemberInfo& member : mine->lastBattle->upinfo) {
            log.upnames.push_back(member.name);
        }
        for (const pkt::TeamMemberInfo& member : mine->lastBattle->downinfo) {
            log.downnames.push_back(member.name);
        }
        reply.loglist.push_back(log);
    }
    send(s, packetId(PktType::SC_GetTeamLogList), reply);
}

// Log positions count from 1, and as the list has one entry at most, only position 1 can be found.
// Any other, or a role without a battle, answers 1 with an empty battle.
void TeamBattleFeature::handleGetTeamOneLogInfo(Session& s, const pkt::CS_GetTeamOneLogInfo& request) {
    TeamBattleRole* mine = roleFor(s);
    // The order of these tests guards the reply below: lastBattle is dereferenced there only when
    // known is true, so both the entry and its battle exist.
    const bool known = mine != nullptr && mine->lastBattle && request.pos == 1;
    send(s, packetId(PktType::SC_GetTeamOneLogInfo),
         pkt::SC_GetTeamOneLogInfo{known ? std::uint8_t{0} : std::uint8_t{1}, request.pos,
                                   known ? *mine->lastBattle : pkt::SC_TeamBattleInfo{}});
}

// Ties each request type to its handler. A new handler has to be added here as well, since
// declaring it in the class doesn't make it answer anything.
void TeamBattleFeature::add() {
    fixtures_ = options().fixtures;

    answer(PktType::CS_GetTeam, &TeamBattleFeature::handleGetTeam);
    answer(PktType::CS_GetTeamInviteList, &TeamBattleFeature::handleGetTeamInviteList);
    answer(PktType::CS_CreateTeam, &TeamBattleFeature::handleCreateTeam);
    answer(PktType::CS_RequestAutoTeam, &TeamBattleFeature::handleRequestAutoTeam);
    answer(PktType::CS_ChangePos, &TeamBattleFeature::handleChangePos);
    answer(PktType::CS_TeamBattleReady, &TeamBattleFeature::handleTeamBattleReady);
    answer(PktType::CS_TeamBattleBegin, &TeamBattleFeature::handleTeamBattleBegin);
    answer(PktType::CS_TeamBattleBack, &TeamBattleFeature::handleTeamBattleBack);
    answer(PktType::CS_BuyTeamTimes, &TeamBattleFeature::handleBuyTeamTimes);
    answer(PktType::CS_LeaveTeam, &TeamBattleFeature::handleLeaveTeam);
    answer(PktType::CS_SetTeamData, &TeamBattleFeature::handleSetTeamData);
    answer(PktType::CS_QuickInvite, &TeamBattleFeature::handleQuickInvite);
    answer(PktType::CS_RequestKick, &TeamBattleFeature::handleRequestKick);
    answer(PktType::CS_TeamInviteOne, &TeamBattleFeature::handleTeamInviteOne);
    answer(PktType::CS_RequestTeam, &TeamBattleFeature::handleRequestTeam);
    answer(PktType::CS_TeamDisagreeOne, &TeamBattleFeature::handleTeamDisagreeOne);
    answer(PktType::CS_TeamSortSelect, &TeamBattleFeature::handleTeamSortSelect);
    answer(PktType::CS_GetTeamLogList, &TeamBattleFeature::handleGetTeamLogList);
    answer(PktType::CS_GetTeamOneLogInfo, &TeamBattleFeature::handleGetTeamOneLogInfo);
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(TeamBattle, devserver::TeamBattleFeature);
