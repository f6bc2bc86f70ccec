#pragma once

// The guilds as the devserver keeps them: the fixture's guilds (fixtures/legion.json) and those the roles
// found, their members and applicants, log, skills, the guild war (sign-up, matched guilds, towers and their
// defenders, attack goals, scores) and the war's message board. One instance per server
// (`featureState<LegionServerState>()`), loaded when the guild answers are registered.

#include "devserver/StateJson.h"

#include "app/public/LegionPacket.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace devserver {

class DevServer;
struct Character;
struct Session;

// A member's `memposition` (3 is a plain member).
inline constexpr std::uint8_t kLegionOwner = 1;
inline constexpr std::uint8_t kLegionDeputy = 2;
inline constexpr std::uint8_t kLegionApplicant = 4;
// Tower types 1 to 4 of a guild's city.
inline constexpr std::uint8_t kLegionTowerTypes = 4;

// One tower of a guild's city: its defence left, destroyed or not, and the four defender slots ("0" empty).
struct LegionWarTower {
    std::uint32_t def = 0;
    std::uint8_t state = 0;
    std::vector<std::string> defenders;
};
HG_DEVSERVER_FIELDS(LegionWarTower, def, state, defenders);

struct LegionGuild {
    // The record a member's base-info request gets (`pvpactivitystate` is the guild's war state).
    pkt::SC_FactionBaseInfo base;
    std::uint32_t gsid = 1;
    // Formal members and applicants (`memposition` 4).
    std::vector<pkt::OneFactionMember> members;
    // Newest first.
    std::vector<pkt::OneFactionLog> log;
    std::vector<pkt::ItemSkill> skills;
    // The war: signed up this week, the guild's war score, its towers by type 1-4, its attack goals and the
    // towers it destroyed by type.
    bool signedUp = false;
    std::uint32_t warScore = 0;
    std::map<std::uint8_t, LegionWarTower> towers;
    std::vector<pkt::FactionAttackInfo> goals;
    std::map<std::uint8_t, std::uint8_t> destroyed;
    // The war's message board, in the order written (oldest first).
    std::vector<pkt::OneMsgBoard> board;
};
HG_DEVSERVER_FIELDS(LegionGuild, base, gsid, members, log, skills, signedUp, warScore, towers, goals,
                    destroyed, board);

// A role's own part of the war: attacks left and bought today, scores.
struct LegionRoleWar {
    std::uint8_t attacksLeft = 5;
    std::uint8_t bought = 0;
    std::uint32_t dailyScore = 0;
    std::uint32_t totalScore = 0;
};
HG_DEVSERVER_FIELDS(LegionRoleWar, attacksLeft, bought, dailyScore, totalScore);

struct LegionServerState {
    bool loaded = false;
    nlohmann::json fixture = nlohmann::json::object();
    // By `facid`, in founding order.
    std::map<std::uint32_t, LegionGuild> guilds;
    // Formal members' guild by member guid.
    std::map<std::string, std::uint32_t> guildOf;
    // The guilds a role applied to, oldest first.
    std::map<std::string, std::vector<std::uint32_t>> applied;
    std::uint32_t nextGuildId = 1000;
    std::uint32_t nextMessageId = 1;
    // The guilds matched against each other in this war, in the war info's order (guild index from 1).
    std::vector<std::uint32_t> matched;
    std::map<std::string, LegionRoleWar> roleWar;
    // The roles that made their guild sacrifice (the base record's `hadpray` is the role's own).
    std::set<std::string> prayed;
};
HG_DEVSERVER_STATE(LegionServerState, "LegionServerState", guilds, guildOf, applied, nextGuildId,
                   nextMessageId, matched, roleWar, prayed);

// The guild answers' helpers, for the guild files of the devserver and for tests.
namespace legion {

LegionServerState& state(DevServer& server);
// Characters of a UTF-8 text, as the name and message limits count them (continuation bytes not counted).
std::size_t characterCount(const std::string& text);
// The role's guild (formal member), or null.
LegionGuild* guildOf(DevServer& server, const std::string& roleGuid);
LegionGuild* guildById(DevServer& server, std::uint32_t facid);
// The member record of a role in its guild, or null.
pkt::OneFactionMember* memberOf(LegionGuild& guild, const std::string& memid);
// The guild's formal members (applicants not counted).
std::size_t formalCount(const LegionGuild& guild);
// A member record made from a role (position as given, online).
pkt::OneFactionMember memberFor(const Character& role, std::uint8_t position);
// The guild as the list, search and creation replies show it.
pkt::OneFaction listEntry(const LegionGuild& guild);
// The base record the role gets: its guild's, with `examcount` the applicants, or an empty one.
pkt::SC_FactionBaseInfo baseInfoFor(DevServer& server, const std::string& roleGuid);
// A new guild of level 1 with the role as leader; its towers at full defence.
LegionGuild& found(DevServer& server, const Character& role, const std::string& name, std::uint32_t icon);
// The role joins the guild at the position (3 member, 1 leader ...), leaving its applications.
void join(DevServer& server, LegionGuild& guild, const pkt::OneFactionMember& member);
// Adds `count` fixture recruits (members at the level given) to the guild: a test's way to a guild big
// enough for the war.
void addRecruits(DevServer& server, LegionGuild& guild, std::size_t count, std::uint32_t level);
// A log line (`p1` its kind, `p2`... its texts), newest first.
void addLog(LegionGuild& guild, pkt::OneFactionLog entry);

// ---- test hooks: each goes to the newest game connection; false without one ----
// Every signed-up guild takes the war state, and its members get the state push.
bool pushWarState(DevServer& server, std::uint8_t warState);
bool pushBaseSync(DevServer& server, const std::string& key, std::uint32_t ivalue, const std::string& svalue);
bool pushMemberPosition(DevServer& server, const std::string& memid, std::uint32_t position);

}  // namespace legion
}  // namespace devserver
