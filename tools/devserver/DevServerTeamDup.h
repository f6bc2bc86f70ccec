#pragma once

// The devserver's team dungeon: each role's base info (score, progress, reward times, purchases) and the
// rooms shared between roles (a captain, a second member or a robot, the shared formation). One instance per
// server (`featureState<TeamDupServerState>()`), roles keyed by guid, rooms by room id.

#include "devserver/StateJson.h"

#include "app/public/TeamDupPacket.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class DevServer;

struct TeamDupRole {
    std::uint32_t score = 0;
    std::uint32_t dupid = 0;
    std::uint32_t rwtimes = 3;
    std::uint32_t buytimes = 0;
    // The room the role is in (as captain or second member); empty outside one.
    std::string room;
    std::uint32_t roomDupid = 0;
    // A creation is refused with this wait (seconds) while it is above 0.
    std::uint32_t createWait = 0;
};
HG_DEVSERVER_FIELDS(TeamDupRole, score, dupid, rwtimes, buytimes, room, roomDupid);

// A member as the room shows it: made from the role when it enters.
struct TeamDupSeat {
    std::string guid;
    std::string name;
    std::uint32_t level = 1;
    bool robot = false;
    // Seven entries: heroes by position 1-6, the hidden weapon in 7.
    std::vector<pkt::OneSoul> fighters;
};
HG_DEVSERVER_FIELDS(TeamDupSeat, guid, name, level, robot, fighters);

struct TeamDupRoom {
    std::uint32_t dupid = 0;
    TeamDupSeat captain;
    std::optional<TeamDupSeat> member;
    // Seven slot codes.
    std::vector<std::uint32_t> choose;
    std::uint32_t endtime = 0;
};
HG_DEVSERVER_FIELDS(TeamDupRoom, dupid, captain, member, choose, endtime);

struct TeamDupServerState {
    std::uint8_t day = 1;
    std::uint32_t nextRoom = 1;
    RoleEntries<TeamDupRole> roles;
    std::map<std::string, TeamDupRoom> rooms;
};
HG_DEVSERVER_STATE(TeamDupServerState, "TeamDupServerState", day, nextRoom, roles, rooms);

namespace teamdup {

// The hidden weapon every devserver member carries in entry 7.
inline constexpr std::uint32_t kHiddenWeapon = 70001;

// The role's record (made on first use).
TeamDupRole& roleState(DevServer& server, const std::string& guid);
// Pushes an invitation to the newest game connection; false without one.
bool pushInvitation(DevServer& server, const pkt::SC_TeamDupInviteSys& invitation);
// The room with that id; null when there is none.
TeamDupRoom* roomOf(DevServer& server, const std::string& guid);
// Seats a robot as second member (a full room for a later acceptance); false without the room or when the
// place is taken.
bool seatRobot(DevServer& server, const std::string& guid);

}  // namespace teamdup
}  // namespace devserver
