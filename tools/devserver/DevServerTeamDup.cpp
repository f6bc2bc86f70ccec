// The devserver's team dungeon: base info, rooms shared between roles (creation, closing, going out,
// removal, invitations and their acceptance, a robot room for a seek), the shared formation, the fight and
// reward-time purchases.

#include "devserver/DevServerTeamDup.h"
#include "devserver/DevServer.h"
#include "devserver/DevServerArena.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"

#include "devserver/DevServerShared.h"
#include "devserver/Dungeon.h"

#include "app/public/PacketEnum.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GroupDup/GroupDupWinRewards.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <string>

namespace devserver {
namespace {

// Answers the client's team dungeon packets out of one shared server state, in which a role's
// record names its room and the room holds the seats and the formation. The two sides must agree:
// entering a room writes both, and `leave` and `dissolve` undo them. A request is checked first
// for a role, then for the room and the role's place in it, and a change is then told to the other
// player's session if there is one. The tables read at start decide which dungeons exist, what a
// win pays and how many reward times may be bought. Beginning a team fight uses the room up, then
// settles each fighter on their own record.
constexpr std::uint8_t kTeamDupRefused = 1;
// Coupons of the first to the ninth reward time bought in a day (the client's price list).
constexpr std::array<double, 9> kTimePrices{100, 250, 400, 600, 700, 800, 900, 1000, 1000};
// Begin battle and acceptance: the room is gone; acceptance: the room is full.
constexpr std::uint8_t kRoomGone = 2;
constexpr std::uint8_t kAgreeGone = 1;
constexpr std::uint8_t kAgreeFull = 2;
// Six heroes and one hidden weapon: the length of a seat's `fighters` as well as of a room's
// `choose`.
constexpr std::size_t kFormation = 7;
constexpr std::size_t kHeroes = 6;
// Serves both as the code of the captain's weapon and as the offset of the second member's codes:
// 1-6 are the captain's heroes, 7 the captain's weapon, 8-13 the member's heroes and 14 the
// member's weapon. A 0 is an empty slot.
constexpr std::uint32_t kMemberCode = 7;
constexpr std::uint32_t kRoomCountdown = 300;
constexpr std::uint32_t kInviterColour = 3;
constexpr std::uint8_t kSingleChallenge = 0;

TeamDupServerState& teamState(DevServer& server) {
    return server.featureState<TeamDupServerState>();
}

// Takes a snapshot of the role, so later changes to its heroes do not reach a room it already sits
// in. The result has seven entries however many heroes there are: missing ones become empty cells
// and those past the sixth are left out. Other functions index the entries without checking the
// size.
TeamDupSeat seatOf(DevServer& server, const Character& role) {
    TeamDupSeat seat;
    seat.guid = role.guid;
    seat.name = role.name;
    seat.level = role.level;
    const std::vector<pkt::InventoryPartner> heroes = server.heroesOf(role);
    for (std::size_t i = 0; i < kHeroes; ++i) {
        pkt::OneSoul soul{};
        if (i < heroes.size()) {
            soul.inmain = i == 0 ? 1 : 0;
            soul.defineid = heroes[i].defineid;
            soul.tplevel = heroes[i].tplevel;
        }
        seat.fighters.push_back(soul);
    }
    // Must follow exactly six heroes, since index 6 is what code 7 points at and what
    // `defaultChoice` reads as the last entry.
    seat.fighters.push_back(pkt::OneSoul{0, teamdup::kHiddenWeapon, 0, 0, 0});
    return seat;
}

// A robot still gets all seven cells, because `memberInfo` and `defaultChoice` read them by
// position. They are empty, so it adds nothing to a formation.
TeamDupSeat robotSeat(const std::string& guid) {
    TeamDupSeat seat;
    seat.guid = guid;
    seat.name = "机器人";
    seat.robot = true;
    seat.fighters.assign(kFormation, pkt::OneSoul{});
    return seat;
}

// The captain's filled heroes, then the member's, up to six; the captain's hidden weapon.
std::vector<std::uint32_t> defaultChoice(const TeamDupRoom& room) {
    // With four captain heroes and five member heroes the result is 1, 2, 3, 4, 8, 9 and then 7:
    // the member only fills what the captain leaves open.
    std::vector<std::uint32_t> choose;
    for (std::size_t i = 0; i < kHeroes; ++i) {
        if (room.captain.fighters[i].defineid != 0) {
            choose.push_back(static_cast<std::uint32_t>(i + 1));
        }
    }
    if (room.member) {
        for (std::size_t i = 0; i < kHeroes && choose.size() < kHeroes; ++i) {
            if (room.member->fighters[i].defineid != 0) {
                choose.push_back(static_cast<std::uint32_t>(i + 1 + kMemberCode));
            }
        }
    }
    // Padding to six keeps the weapon in the seventh slot when heroes are few: two heroes beside a
    // robot give 1, 2, 0, 0, 0, 0, 7.
    choose.resize(kHeroes, 0);
    choose.push_back(room.captain.fighters.back().defineid != 0 ? kMemberCode : 0);
    return choose;
}

// The role of that guid on any account; null for a robot or a guid nobody has.
const Character* characterOf(DevServer& server, const std::string& guid) {
    for (const Account& account : server.accounts().all()) {
        for (const Character& role : account.roles) {
            if (role.guid == guid) {
                return &role;
            }
        }
    }
    return nullptr;
}

// Mixes two moments: name, level and fighters are those of the time the seat was taken, while
// power and score are looked up now.
pkt::TeamDupMemberInfo memberInfo(DevServer& server, const TeamDupSeat& seat) {
    pkt::TeamDupMemberInfo info;
    info.isrobot = seat.robot ? 1 : 0;
    info.playerId = seat.guid;
    info.name = seat.name;
    info.level = static_cast<std::uint8_t>(seat.level);
    const Character* role = seat.robot ? nullptr : characterOf(server, seat.guid);
    info.zdl = role != nullptr ? lineupPower(server, *role) : 0;
    // The hero in the first position stands for the whole member, as icon and as model; an empty
    // first cell gives 0 for both.
    info.icon = seat.fighters.front().defineid;
    info.model = seat.fighters.front().defineid;
    // Looking up a score makes a record where there is none, so a robot must be kept away from the
    // map or its invented guid would gain an entry.
    info.score = seat.robot ? 0 : teamState(server).roles[seat.guid].score;
    info.fighterlist = seat.fighters;
    return info;
}

pkt::SC_TeamDupMain baseInfoOf(DevServer& server, const Character& role) {
    TeamDupServerState& state = teamState(server);
    const TeamDupRole& held = state.roles[role.guid];
    pkt::SC_TeamDupMain info;
    info.score = held.score;
    info.day = state.day;
    info.dupid = held.dupid;
    info.rwtimes = held.rwtimes;
    info.buytimes = held.buytimes;
    // The room part is filled only when the record names a room that still exists; otherwise the
    // team and the formation stay empty and the role's own counts are sent alone.
    if (const auto room = state.rooms.find(held.room); !held.room.empty() && room != state.rooms.end()) {
        info.endtime = room->second.endtime;
        // The captain goes first because the formation's codes depend on that order: 1-7 mean the
        // first team entry, 8-14 the second.
        info.team.push_back(memberInfo(server, room->second.captain));
        if (room->second.member) {
            info.team.push_back(memberInfo(server, *room->second.member));
        }
        info.choose = room->second.choose;
    }
    return info;
}

// The loop does not stop at a match, so when several sessions play the same role the last one in
// the server's list is returned. Null means the role is not connected.
Session* sessionOfRole(DevServer& server, const std::string& guid) {
    Session* found = nullptr;
    for (Session* session : server.sessions(Side::Game)) {
        const Character* role = server.roleOf(*session);
        if (role != nullptr && role->guid == guid) {
            found = session;
        }
    }
    return found;
}

// The room's other (human) member, to be told of a change the role made.
Session* otherMember(DevServer& server, const TeamDupRoom& room, const std::string& guid) {
    // Call this while both seats are still filled: after the member is reset or the room dissolved
    // there is nobody left to find. The guid must belong to someone in the room, since any guid
    // other than the captain's yields the captain's session. Null covers a robot, an empty seat
    // and a player who is offline.
    if (room.captain.guid != guid) {
        return sessionOfRole(server, room.captain.guid);
    }
    if (room.member && !room.member->robot) {
        return sessionOfRole(server, room.member->guid);
    }
    return nullptr;
}

// Takes null so that the result of `otherMember` can be passed straight in. The message is built
// for the receiving session's own role, so each player sees their own score and counts beside the
// shared room.
void pushBaseInfo(DevServer& server, Session* session) {
    if (session == nullptr) {
        return;
    }
    if (const Character* role = server.roleOf(*session)) {
        server.send(*session, packetId(PktType::SC_TeamDupMain), baseInfoOf(server, *role));
    }
}

// Clears the role's side only; emptying the seat or erasing the room is up to the caller. Score,
// progress and reward times stay.
void leave(DevServer& server, const std::string& guid) {
    TeamDupRole& held = teamState(server).roles[guid];
    held.room.clear();
    held.roomDupid = 0;
}

// Frees the records before erasing, because the guids are read out of the room itself. Afterwards
// every pointer or reference to this room is dead, so callers must fetch what they still need
// beforehand. An unknown id does nothing.
void dissolve(DevServer& server, const std::string& roomId) {
    TeamDupServerState& state = teamState(server);
    const auto room = state.rooms.find(roomId);
    if (room == state.rooms.end()) {
        return;
    }
    leave(server, room->second.captain.guid);
    if (room->second.member && !room->second.member->robot) {
        leave(server, room->second.member->guid);
    }
    state.rooms.erase(room);
}

// Seven codes, each naming a filled cell of a present member, at most six heroes and one hidden weapon.
bool validChoice(const TeamDupRoom& room, const std::vector<std::uint8_t>& codes) {
    if (codes.size() != kFormation) {
        return false;
    }
    // Translates a code into a cell: 3 is the captain's `fighters[2]`, 10 the member's
    // `fighters[2]`, 14 the member's weapon. Codes above 7 fail while there is no second member,
    // and codes above 14 fail outright, which keeps the index in range.
    const auto filled = [&room](std::uint32_t code) {
        if (code >= 1 && code <= kMemberCode) {
            return room.captain.fighters[code - 1].defineid != 0;
        }
        return code > kMemberCode && code <= 2 * kMemberCode && room.member &&
               room.member->fighters[code - kMemberCode - 1].defineid != 0;
    };
    for (std::size_t i = 0; i < kFormation; ++i) {
        const std::uint32_t code = codes[i];
        const bool weapon = code == kMemberCode || code == 2 * kMemberCode;
        // An empty slot passes anywhere. Otherwise being a weapon and being in the last slot must
        // go together: 7 or 14 is refused in slots 1-6, and a hero such as 3 is refused in slot 7.
        if (code != 0 && (!filled(code) || weapon != (i + 1 == kFormation))) {
            return false;
        }
    }
    return true;
}

}  // namespace

namespace teamdup {

TeamDupRole& roleState(DevServer& server, const std::string& guid) {
    return teamState(server).roles[guid];
}

bool pushInvitation(DevServer& server, const pkt::SC_TeamDupInviteSys& invitation) {
    return server.push(packetId(PktType::SC_TeamDupInviteSys), invitation);
}

// The key is the room id, which the packets carry in a field called `guid`, not a role's guid. The
// pointer leads into a map node, so it survives other rooms coming and going but not the removal
// of this one.
TeamDupRoom* roomOf(DevServer& server, const std::string& guid) {
    TeamDupServerState& state = teamState(server);
    const auto room = state.rooms.find(guid);
    return room != state.rooms.end() ? &room->second : nullptr;
}

bool seatRobot(DevServer& server, const std::string& guid) {
    TeamDupRoom* room = roomOf(server, guid);
    if (room == nullptr || room->member) {
        return false;
    }
    // The formation can stay as it is: the robot's cells are empty, so it brings no hero or weapon
    // that could be chosen.
    room->member = robotSeat(guid + "-robot");
    return true;
}

}  // namespace teamdup

namespace {

// Binds the packets to their handlers and keeps only what `start` loads from the data files.
// Everything that changes during play lives in the shared server state, which is why the free
// functions above can work on rooms without this object.
class TeamDupFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    bool start() override;

  private:
    // Reward times a role may buy a day, by VIP level (`gongzhan` of `viptimes`).
    std::map<std::uint32_t, std::uint32_t> allowances_;
    // What a difficulty's win pays, as its pages and win window show it.
    struct Pay {
        std::int64_t integral = 0;
        std::int64_t currency = 0;
        // The `item` entries that are items (the soul-crystal entry repeats `currency`).
        std::vector<DungeonReward> items;
    };
    // The dungeons there are (`defineid` of `gongzhanshenjie`): any other id names nothing to clear or seek.
    std::map<std::uint32_t, Pay> dungeons_;

    // Guards creation, seeking and fighting; the fight relies on it when it later looks the pay up
    // with `at`.
    bool isDungeon(std::uint32_t dupid) const { return dungeons_.contains(dupid); }
    // The win's score to the role's record, its soul crystals and items through the one grant.
    void payWin(Session& s, const Character& role, TeamDupRole& held, const Pay& pay, bool group);

    void handleTeamDupMain(Session& s, const pkt::CS_TeamDupMain&);
    void handleTeamDupCreateTeam(Session& s, const pkt::CS_TeamDupCreateTeam& request);
    void handleTeamDupCloseTeam(Session& s, const pkt::CS_TeamDupCloseTeam& request);
    void handleTeamDupGoOut(Session& s, const pkt::CS_TeamDupGoOut& request);
    void handleTeamDupKickOther(Session& s, const pkt::CS_TeamDupKickOther& request);
    void handleTeamDupOnlineFriendList(Session& s, const pkt::CS_TeamDupOnlineFriendList&);
    void handleTeamDupInvite(Session& s, const pkt::CS_TeamDupInvite& request);
    void handleTeamDupInviteAgree(Session& s, const pkt::CS_TeamDupInviteAgree& request);
    void handleTeamDupChooseHero(Session& s, const pkt::CS_TeamDupChooseHero& request);
    void handleTeamDupChooseOrder(Session& s, const pkt::CS_TeamDupChooseOrder& request);
    void handleTeamDupSeek(Session& s, const pkt::CS_TeamDupSeek& request);
    void handleTeamDupCancelSeek(Session& s, const pkt::CS_TeamDupCancelSeek&);
    void handleTeamDupBeginBattle(Session& s, const pkt::CS_TeamDupBeginBattle& request);
    void handleTeamDupBuyTimes(Session& s, const pkt::CS_TeamDupBuyTimes& request);
};

}  // namespace

// Loads both tables and returns false when either is missing or has the wrong outer shape: the VIP
// table must be an object, the dungeon table an array.
bool TeamDupFeature::start() {
    const auto rows = readJsonFile(dataFolder() + "/viptimes.json");
    if (!rows || !rows->is_object()) {
        engine::log::error("devserver: the team dungeon's purchases need {}/viptimes.json", dataFolder());
        return false;
    }
    for (const auto& [vip, row] : rows->items()) {
        // The key is the row's own `defineid`; the name the row has in the file is not used.
        allowances_[numberAt<std::uint32_t>(row, "defineid")] = numberAt<std::uint32_t>(row, "gongzhan");
    }
    const auto dungeons = readJsonFile(dataFolder() + "/gongzhanshenjie.json");
    if (!dungeons || !dungeons->is_array()) {
        engine::log::error("devserver: the team dungeon needs {}/gongzhanshenjie.json", dataFolder());
        return false;
    }
    for (const auto& row : *dungeons) {
        if (!row.is_object()) {
            engine::log::error("devserver: a row of gongzhanshenjie.json is not an object");
            // One malformed row is logged and skipped, and the remaining dungeons still load.
            continue;
        }
        Pay& pay = dungeons_[numberAt<std::uint32_t>(row, "defineid")];
        pay.integral = numberAt<std::int64_t>(row, "integral");
        pay.currency = numberAt<std::int64_t>(row, "currency");
        // A row without `item` counts as having an empty list, so such a dungeon pays only score
        // and soul crystals.
        for (const auto& entry : row.value("item", nlohmann::json::array())) {
            // Other kinds of entry are dropped here because `payWin` adds the soul crystals itself
            // from `currency`; keeping that entry too would pay them twice.
            if (entry.is_object() && numberAt<std::uint32_t>(entry, "RewardType") == RewardType::commodity) {
                pay.items.push_back({RewardType::commodity, numberAt<std::uint32_t>(entry, "DefineID"),
                                     numberAt<std::uint32_t>(entry, "Count")});
            }
        }
    }
    return true;
}

void TeamDupFeature::payWin(Session& s, const Character& role, TeamDupRole& held, const Pay& pay,
                            bool group) {
    // This server has no time-limited double.
    const GroupDupWinRewards won = groupDupWinRewards(pay.integral, pay.currency, false, group);
    // The cap is applied before the cast, since a larger total would wrap round to a small score
    // in the 32-bit field.
    held.score = static_cast<std::uint32_t>(std::min<std::int64_t>(
        held.score + won.score + won.scoreBonus, std::numeric_limits<std::uint32_t>::max()));
    // Works on a copy because `pay` is the loaded table entry shared by all wins of that dungeon,
    // while the crystal amount is worked out for this win.
    std::vector<DungeonReward> paid = pay.items;
    paid.push_back({RewardType::soulcrystal, 0, static_cast<std::uint32_t>(won.crystals + won.crystalBonus)});
    grant(s, stateOf(role), 0, paid, 0);
}

void TeamDupFeature::handleTeamDupMain(Session& s, const pkt::CS_TeamDupMain&) {
    const Character* role = roleOf(s);
    // A session without a role still gets an answer, with an empty message.
    send(s, packetId(PktType::SC_TeamDupMain),
         role != nullptr ? baseInfoOf(*this, *role) : pkt::SC_TeamDupMain{});
}

void TeamDupFeature::handleTeamDupCreateTeam(Session& s, const pkt::CS_TeamDupCreateTeam& request) {
    const Character* role = roleOf(s);
    pkt::SC_TeamDupCreateTeam reply;
    if (role == nullptr || !isDungeon(request.dupid)) {
        reply.errorcode = kTeamDupRefused;
        send(s, packetId(PktType::SC_TeamDupCreateTeam), reply);
        return;
    }
    TeamDupServerState& state = teamState(*this);
    TeamDupRole* held = &state.roles[role->guid];
    // A role can be in one room at a time, as captain or as second member, because its record has
    // space for a single room id.
    if (!held->room.empty()) {
        reply.errorcode = kTeamDupRefused;
    } else if (held->createWait > 0) {
        reply.errorcode = kTeamDupRefused;
        // Only this refusal fills `endtime`, which lets it be told apart from the others that
        // share the same error code.
        reply.endtime = held->createWait;
    } else {
        // Creation and seeking draw on the same counter, so their ids cannot clash: with
        // `nextRoom` at 4 this room is "room-4" and the next one of either kind "room-5".
        held->room = "room-" + std::to_string(state.nextRoom++);
        held->roomDupid = request.dupid;
        TeamDupRoom& room = state.rooms[held->room];
        room.dupid = request.dupid;
        room.captain = seatOf(*this, *role);
        // Must come after the captain is seated, as `defaultChoice` reads the captain's seven
        // cells and a fresh seat has none.
        room.choose = defaultChoice(room);
        room.endtime = kRoomCountdown;
        reply.guid = held->room;
    }
    send(s, packetId(PktType::SC_TeamDupCreateTeam), reply);
}

void TeamDupFeature::handleTeamDupCloseTeam(Session& s, const pkt::CS_TeamDupCloseTeam& request) {
    const Character* role = roleOf(s);
    TeamDupRoom* room = teamdup::roomOf(*this, request.guid);
    if (role == nullptr || room == nullptr || room->captain.guid != role->guid) {
        send(s, packetId(PktType::SC_TeamDupCloseTeam), pkt::SC_TeamDupCloseTeam{kTeamDupRefused});
        return;
    }
    // The other player's session is looked up before the room goes; it stays usable after
    // `dissolve` because it does not belong to the room.
    Session* other = otherMember(*this, *room, role->guid);
    dissolve(*this, request.guid);
    send(s, packetId(PktType::SC_TeamDupCloseTeam), pkt::SC_TeamDupCloseTeam{0});
    if (other != nullptr) {
        send(*other, packetId(PktType::SC_TeamDupCloseTeam), pkt::SC_TeamDupCloseTeam{0});
    }
}

void TeamDupFeature::handleTeamDupGoOut(Session& s, const pkt::CS_TeamDupGoOut& request) {
    const Character* role = roleOf(s);
    TeamDupRoom* room = teamdup::roomOf(*this, request.guid);
    // The captain closes a room; only a second member goes out of one.
    if (role == nullptr || room == nullptr || !room->member || room->member->guid != role->guid) {
        send(s, packetId(PktType::SC_TeamDupGoOut), pkt::SC_TeamDupGoOut{kTeamDupRefused});
        return;
    }
    // Given the leaver's guid, `otherMember` returns the captain's session.
    Session* captain = otherMember(*this, *room, role->guid);
    room->member.reset();
    // The old codes may point at cells of the member who has just left, so the formation is
    // rebuilt from the captain alone. An order the captain had set by hand is replaced as well.
    room->choose = defaultChoice(*room);
    leave(*this, role->guid);
    send(s, packetId(PktType::SC_TeamDupGoOut), pkt::SC_TeamDupGoOut{0});
    if (captain != nullptr) {
        send(*captain, packetId(PktType::SC_TeamDupGoOut), pkt::SC_TeamDupGoOut{0});
    }
}

void TeamDupFeature::handleTeamDupKickOther(Session& s, const pkt::CS_TeamDupKickOther& request) {
    const Character* role = roleOf(s);
    TeamDupRoom* room = teamdup::roomOf(*this, request.guid);
    // `kickpid` must name whoever sits there now, so a request about a member who has since been
    // replaced is refused. A robot can be removed too, under its own guid.
    if (role == nullptr || room == nullptr || room->captain.guid != role->guid || !room->member ||
        room->member->guid != request.kickpid) {
        send(s, packetId(PktType::SC_TeamDupKickOther), pkt::SC_TeamDupKickOther{kTeamDupRefused});
        return;
    }
    Session* removed = otherMember(*this, *room, role->guid);
    // A robot has no record, and calling `leave` for it would make one.
    if (!room->member->robot) {
        leave(*this, room->member->guid);
    }
    room->member.reset();
    room->choose = defaultChoice(*room);
    send(s, packetId(PktType::SC_TeamDupKickOther), pkt::SC_TeamDupKickOther{0});
    if (removed != nullptr) {
        send(*removed, packetId(PktType::SC_TeamDupKickOther), pkt::SC_TeamDupKickOther{0});
    }
}

void TeamDupFeature::handleTeamDupOnlineFriendList(Session& s, const pkt::CS_TeamDupOnlineFriendList&) {
    const Character* role = roleOf(s);
    pkt::SC_TeamDupOnlineFriendList reply;
    reply.errorcode = role != nullptr ? 0 : kTeamDupRefused;
    for (Session* session : sessions(Side::Game)) {
        const Character* other = roleOf(*session);
        // Without a role each session is skipped, so the refusal goes out with an empty list.
        // Otherwise every other role in play is a candidate; friendship is not looked at.
        if (role == nullptr || other == nullptr || other->guid == role->guid) {
            continue;
        }
        // A role connected through two sessions would otherwise appear twice.
        const bool listed =
            std::any_of(reply.onlinelist.begin(), reply.onlinelist.end(),
                        [other](const pkt::OneOther& o) { return o.playerid == other->guid; });
        if (!listed) {
            reply.onlinelist.push_back(pkt::OneOther{other->guid, other->name, "", lineupPower(*this, *other),
                                                     other->level, 0, kInviterColour});
        }
    }
    send(s, packetId(PktType::SC_TeamDupOnlineFriendList), reply);
}

void TeamDupFeature::handleTeamDupInvite(Session& s, const pkt::CS_TeamDupInvite& request) {
    const Character* role = roleOf(s);
    const TeamDupRoom* room = teamdup::roomOf(*this, request.guid);
    Session* invited = sessionOfRole(*this, request.recvpid);
    // A failed check ends without a reply, and success sends the captain nothing either; only the
    // invited player gets a packet. Whether the seat is still free is settled on acceptance.
    if (role == nullptr || room == nullptr || room->captain.guid != role->guid || invited == nullptr) {
        return;
    }
    pkt::SC_TeamDupInviteSys invitation;
    invitation.guid = request.guid;
    invitation.sendpid = role->guid;
    invitation.sendpname = role->name;
    invitation.dupid = room->dupid;
    invitation.level = role->level;
    invitation.color = kInviterColour;
    send(*invited, packetId(PktType::SC_TeamDupInviteSys), invitation);
}

void TeamDupFeature::handleTeamDupInviteAgree(Session& s, const pkt::CS_TeamDupInviteAgree& request) {
    const Character* role = roleOf(s);
    TeamDupRoom* room = teamdup::roomOf(*this, request.guid);
    pkt::SC_TeamDupInviteAgree reply;
    if (role == nullptr || room == nullptr || room->captain.guid != request.sendpid) {
        reply.errorcode = kAgreeGone;
    } else if (room->member || !teamState(*this).roles[role->guid].room.empty()) {
        // Also the answer when the accepting role is already in some room. That covers a captain
        // accepting an invitation to their own room, who would otherwise take both seats.
        reply.errorcode = kAgreeFull;
    } else {
        room->member = seatOf(*this, *role);
        // Needs the new member seated first, so that the member's heroes can fill the slots the
        // captain leaves empty.
        room->choose = defaultChoice(*room);
        TeamDupRole& held = teamState(*this).roles[role->guid];
        held.room = request.guid;
        held.roomDupid = room->dupid;
        reply.dupid = room->dupid;
        reply.guid = request.guid;
    }
    send(s, packetId(PktType::SC_TeamDupInviteAgree), reply);
    // Success implies that role and room were both found, which makes the dereference below valid.
    // The captain gets fresh base info because the team and the formation have changed.
    if (reply.errorcode == 0) {
        pushBaseInfo(*this, otherMember(*this, *room, role->guid));
    }
}

void TeamDupFeature::handleTeamDupChooseHero(Session& s, const pkt::CS_TeamDupChooseHero& request) {
    const Character* role = roleOf(s);
    TeamDupRoom* room = teamdup::roomOf(*this, request.guid);
    // The formation check comes last because it dereferences the room; the tests before it have
    // ruled out null.
    if (role == nullptr || room == nullptr || room->captain.guid != role->guid ||
        !validChoice(*room, request.herolist)) {
        send(s, packetId(PktType::SC_TeamDupChooseHero), pkt::SC_TeamDupChooseHero{kTeamDupRefused});
        return;
    }
    // Widens the packet's one-byte codes to the room's 32-bit ones.
    room->choose.assign(request.herolist.begin(), request.herolist.end());
    send(s, packetId(PktType::SC_TeamDupChooseHero), pkt::SC_TeamDupChooseHero{0});
    pushBaseInfo(*this, otherMember(*this, *room, role->guid));
}

void TeamDupFeature::handleTeamDupChooseOrder(Session& s, const pkt::CS_TeamDupChooseOrder& request) {
    const Character* role = roleOf(s);
    TeamDupRoom* room = teamdup::roomOf(*this, request.guid);
    // Starts out as a refusal that repeats the asked positions; only a completed swap clears the
    // error.
    pkt::SC_TeamDupChooseOrder reply{kTeamDupRefused, request.posone, request.postwo};
    // Positions count from 1 and end at 6, so the weapon in slot 7 can never trade places with a
    // hero, and 0 cannot reach the subtraction below.
    const auto position = [](std::uint8_t p) { return p >= 1 && p <= kHeroes; };
    if (role != nullptr && room != nullptr && room->captain.guid == role->guid && position(request.posone) &&
        position(request.postwo)) {
        // Positions 1 and 3 turn 1, 2, 3 into 3, 2, 1. Empty slots may be swapped too, which moves
        // a hero to a free place.
        std::swap(room->choose[request.posone - 1], room->choose[request.postwo - 1]);
        reply.errorcode = 0;
    }
    send(s, packetId(PktType::SC_TeamDupChooseOrder), reply);
    if (reply.errorcode == 0) {
        pushBaseInfo(*this, otherMember(*this, *room, role->guid));
    }
}

// A search ends at once: the same request builds a full room and returns its id, so a seeker can
// go straight on to the fight.
void TeamDupFeature::handleTeamDupSeek(Session& s, const pkt::CS_TeamDupSeek& request) {
    const Character* role = roleOf(s);
    pkt::SC_TeamDupSeek reply;
    if (role == nullptr || !isDungeon(request.dupid) || !teamState(*this).roles[role->guid].room.empty()) {
        reply.errorcode = kTeamDupRefused;
        send(s, packetId(PktType::SC_TeamDupSeek), reply);
        return;
    }
    // The match puts the seeker first, beside a robot.
    TeamDupServerState& state = teamState(*this);
    TeamDupRole& held = state.roles[role->guid];
    held.room = "room-" + std::to_string(state.nextRoom++);
    held.roomDupid = request.dupid;
    TeamDupRoom& room = state.rooms[held.room];
    room.dupid = request.dupid;
    room.captain = seatOf(*this, *role);
    // The guid is made from the room id, for example "room-4-robot", and is therefore as unique as
    // the room.
    room.member = robotSeat(held.room + "-robot");
    room.choose = defaultChoice(room);
    room.endtime = kRoomCountdown;
    reply.roomdupid = request.dupid;
    reply.guid = held.room;
    send(s, packetId(PktType::SC_TeamDupSeek), reply);
}

// There is nothing to undo, since a seek never stays pending. A room made by an earlier seek is
// left alone. The cast is needed because the conditional yields an int, which braces will not
// narrow to a byte.
void TeamDupFeature::handleTeamDupCancelSeek(Session& s, const pkt::CS_TeamDupCancelSeek&) {
    send(s, packetId(PktType::SC_TeamDupCancelSeek),
         pkt::SC_TeamDupCancelSeek{static_cast<std::uint8_t>(roleOf(s) != nullptr ? 0 : kTeamDupRefused)});
}

void TeamDupFeature::handleTeamDupBeginBattle(Session& s, const pkt::CS_TeamDupBeginBattle& request) {
    const Character* role = roleOf(s);
    if (role == nullptr || !isDungeon(request.dupid)) {
        send(s, packetId(PktType::SC_TeamDupBeginBattle), pkt::SC_TeamDupBeginBattle{kTeamDupRefused});
        return;
    }
    std::vector<Session*> fighters{&s};
    // A single challenge skips all of this: it needs no room, and a room the role is in stays
    // open.
    if (request.type != kSingleChallenge) {
        TeamDupRoom* room = teamdup::roomOf(*this, request.guid);
        if (room == nullptr) {
            send(s, packetId(PktType::SC_TeamDupBeginBattle), pkt::SC_TeamDupBeginBattle{kRoomGone});
            return;
        }
        if (room->captain.guid != role->guid || !room->member) {
            send(s, packetId(PktType::SC_TeamDupBeginBattle), pkt::SC_TeamDupBeginBattle{kTeamDupRefused});
            return;
        }
        // Null for a robot or a member who is offline; the captain then fights alone, and only
        // connected players get a result and pay.
        if (Session* other = otherMember(*this, *room, role->guid)) {
            fighters.push_back(other);
        }
        // Each team fight uses its room up, so both players are free to enter another. The list
        // keeps sessions, not parts of the room, and so outlives it.
        dissolve(*this, request.guid);
    }
    send(s, packetId(PktType::SC_TeamDupBeginBattle), pkt::SC_TeamDupBeginBattle{0});
    for (Session* fighter : fighters) {
        // Cannot be null: the caller's role was checked at the top, and the other session was
        // found through its role.
        const Character* player = roleOf(*fighter);
        TeamDupRole& held = teamState(*this).roles[player->guid];
        pkt::SC_TeamDupResult result{};
        result.winflag = true;
        result.isgroup = request.type != kSingleChallenge ? 1 : 0;
        // Compared before the record is raised in the next statement. With 3 as the highest win,
        // beating 5 counts as first and stores 5; beating 5 again, or 4 after it, does not. The
        // two fighters of one room may differ here.
        result.isfirst = held.dupid < request.dupid ? 1 : 0;
        held.dupid = std::max(held.dupid, request.dupid);
        // A win pays while a reward time is left; without one its result names no difficulty, and the win
        // window shows no reward.
        if (held.rwtimes > 0) {
            --held.rwtimes;
            result.dupid = request.dupid;
            payWin(*fighter, *player, held, dungeons_.at(request.dupid), result.isgroup == 1);
        }
        // The win window's tip for a first success promises one reward time.
        if (result.isfirst == 1) {
            // Added after the pay check, so it cannot pay for this same win: with 0 times left a
            // first win brings no reward but leaves 1 for the next fight, and with 3 left the role
            // ends at 3 again.
            ++held.rwtimes;
        }
        send(*fighter, packetId(PktType::SC_TeamDupResult), result);
        send(*fighter, packetId(PktType::S2C_BattleQueue), battleFor(*player));
    }
}

void TeamDupFeature::handleTeamDupBuyTimes(Session& s, const pkt::CS_TeamDupBuyTimes& request) {
    const Character* role = roleOf(s);
    pkt::SC_TeamDupBuyTimes reply;
    TeamDupRole* held = role != nullptr ? &teamState(*this).roles[role->guid] : nullptr;
    // The VIP level comes from the server's character template, not from the role.
    const auto allowance = allowances_.find(characterTemplate().vip.level);
    // Compares before subtracting, because the unsigned difference would wrap if more had been
    // bought than allowed. An allowance of 5 with 2 bought leaves 3. A missing role or an unlisted
    // VIP level leaves 0, so the check below turns it away before `held` is dereferenced.
    const std::uint32_t left =
        held == nullptr || allowance == allowances_.end() || held->buytimes >= allowance->second
            ? 0
            : allowance->second - held->buytimes;
    // The count is bounded by what is left of the day's allowance before it is priced.
    if (request.buytimes == 0 || request.buytimes > left) {
        engine::log::info("devserver: {} team dungeon times asked, {} left to buy today", request.buytimes,
                          left);
        reply.errorcode = kTeamDupRefused;
        send(s, packetId(PktType::SC_TeamDupBuyTimes), reply);
        return;
    }
    // The k-th time of the day costs the k-th price, in coupons.
    double price = 0;
    for (std::uint32_t k = 1; k <= request.buytimes; ++k) {
        // With 2 already bought, asking for 2 more adds the third and fourth prices, 400 + 600 =
        // 1000. Past the ninth purchase the index stays on the last price.
        price += kTimePrices[std::min<std::size_t>(held->buytimes + k, kTimePrices.size()) - 1];
    }
    // The counters move only once payment has gone through, so a failed one leaves the record
    // unchanged.
    if (!charge::pay(*this, s, charge::kCoupons, price)) {
        reply.errorcode = kTeamDupRefused;
    } else {
        // `buytimes` only grows here and measures the allowance used, while `rwtimes` is the
        // balance that wins spend.
        held->buytimes += request.buytimes;
        held->rwtimes += request.buytimes;
    }
    send(s, packetId(PktType::SC_TeamDupBuyTimes), reply);
}

// A new packet needs a line here besides its handler, as this is where types and handlers are tied
// together.
void TeamDupFeature::add() {
    answer(PktType::CS_TeamDupMain, &TeamDupFeature::handleTeamDupMain);
    answer(PktType::CS_TeamDupCreateTeam, &TeamDupFeature::handleTeamDupCreateTeam);
    answer(PktType::CS_TeamDupCloseTeam, &TeamDupFeature::handleTeamDupCloseTeam);
    answer(PktType::CS_TeamDupGoOut, &TeamDupFeature::handleTeamDupGoOut);
    answer(PktType::CS_TeamDupKickOther, &TeamDupFeature::handleTeamDupKickOther);
    answer(PktType::CS_TeamDupOnlineFriendList, &TeamDupFeature::handleTeamDupOnlineFriendList);
    answer(PktType::CS_TeamDupInvite, &TeamDupFeature::handleTeamDupInvite);
    answer(PktType::CS_TeamDupInviteAgree, &TeamDupFeature::handleTeamDupInviteAgree);
    answer(PktType::CS_TeamDupChooseHero, &TeamDupFeature::handleTeamDupChooseHero);
    answer(PktType::CS_TeamDupChooseOrder, &TeamDupFeature::handleTeamDupChooseOrder);
    answer(PktType::CS_TeamDupSeek, &TeamDupFeature::handleTeamDupSeek);
    answer(PktType::CS_TeamDupCancelSeek, &TeamDupFeature::handleTeamDupCancelSeek);
    answer(PktType::CS_TeamDupBeginBattle, &TeamDupFeature::handleTeamDupBeginBattle);
    answer(PktType::CS_TeamDupBuyTimes, &TeamDupFeature::handleTeamDupBuyTimes);
}

}  // namespace devserver

// Stands outside the namespace, hence the qualified class name.
HG_DEVSERVER_FEATURE(TeamDup, devserver::TeamDupFeature);
