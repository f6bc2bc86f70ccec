// The devserver's guild war side windows: own tower defence and its editing, war information, rankings,
// attack-goal awards and the message board.

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerLegion.h"

#include "app/public/LegionPacket.h"
#include "app/public/PacketEnum.h"

#include "devserver/DevServerShared.h"
#include "devserver/StateJson.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

// Both the stored defence list and the reply are brought to this length, with "0" standing for a
// free slot. A change request may be shorter, but one longer than this is refused whole.
constexpr std::size_t kTowerSlots = 4;
// The limit is inclusive: a text counting 40 is accepted, one counting 41 gets code 1. The count
// comes from `legion::characterCount`, not from the string's own size.
constexpr std::size_t kMessageCharacters = 40;
// The board keeps this many messages; the oldest unpinned one makes room for a new one.
constexpr std::size_t kBoardSize = 20;
// A role may write again this many seconds after its last message.
constexpr std::uint32_t kWriteInterval = 5;
// Rows are cut only after sorting. The cap also keeps `i + 1` within the one byte the ranking
// handlers cast the rank to; a cap above 255 would make the 256th row's rank wrap to 0.
constexpr std::size_t kRankRows = 100;

// The board's last write of each role (server seconds).
struct LegionBoardWrites {
    // Keyed by role guid and not by guild, so the wait follows the role. Only an accepted message
    // writes an entry; a refused one does not restart the wait.
    std::map<std::string, std::uint32_t> lastWrite;
};
HG_DEVSERVER_STATE(LegionBoardWrites, "LegionBoardWrites", lastWrite);

// Applicants stand in the same `members` list as the real members, so code that places, lists or
// ranks members has to filter with this.
bool isFormal(const pkt::OneFactionMember& member) {
    return member.memposition != kLegionApplicant;
}

// A guid that is not among the guild's members gives false. This one test guards both the tower
// changes and the pinning of messages.
bool leads(LegionGuild& guild, const std::string& guid) {
    const pkt::OneFactionMember* member = legion::memberOf(guild, guid);
    return member != nullptr && (member->memposition == kLegionOwner || member->memposition == kLegionDeputy);
}

// Adds up `def` over the towers present in the map, so a guild without towers has 0; two towers of
// 300 and 200 give 500.
std::uint32_t cityDefence(const LegionGuild& guild) {
    std::uint32_t sum = 0;
    for (const auto& entry : guild.towers) {
        sum += entry.second.def;
    }
    return sum;
}

// An empty string and "0" both mean a free slot, so the size of the list says nothing about how
// many defend: {"a", "0", "", "b"} counts as 2.
std::uint8_t defenderCount(const LegionWarTower& tower) {
    return static_cast<std::uint8_t>(
        std::count_if(tower.defenders.begin(), tower.defenders.end(),
                      [](const std::string& id) { return !id.empty() && id != "0"; }));
}

// The matched guilds but the role's own, in the war info's order: the rows of the attack tab.
std::vector<LegionGuild*> enemies(DevServer& server, const LegionGuild& own) {
    std::vector<LegionGuild*> out;
    for (const std::uint32_t facid : legion::state(server).matched) {
        LegionGuild* guild = legion::guildById(server, facid);
        // A matched id without a guild is skipped and leaves no gap. With 7, 3 and 9 matched and 3
        // the role's own, the rows are 7 and 9. The attack detail request picks a guild by its
        // place in this list, so a change to this filter has to serve both requests.
        if (guild != nullptr && facid != own.base.facid) {
            out.push_back(guild);
        }
    }
    return out;
}

// Builds the reply for one tower: four entries in slot order, then the list of who is placed
// anywhere in the guild. It only reads the guild, and a tower without an entry yet comes out as
// four free slots.
pkt::SC_FactionPvp_GetFormation towerLineup(LegionGuild& guild, std::uint8_t type) {
    pkt::SC_FactionPvp_GetFormation reply;
    reply.bulidingtype = type;
    // Looked up with `find`, since `[]` would create the tower merely because somebody asked for
    // it.
    auto tower = guild.towers.find(type);
    std::vector<std::string> slots =
        tower != guild.towers.end() ? tower->second.defenders : std::vector<std::string>{};
    slots.resize(kTowerSlots, "0");
    for (const std::string& id : slots) {
        pkt::FactionPvpFormationInfo entry{};
        // A free slot is still sent, with "0" as its player and the other fields at their initial
        // values, so that an entry's place in the list remains its slot number.
        entry.playerid = "0";
        // The defender's details are read from the member record at the time of the request and
        // are not kept with the tower. An id that no longer finds a member is shown as a free
        // slot.
        if (const pkt::OneFactionMember* member = id != "0" ? legion::memberOf(guild, id) : nullptr) {
            entry.playerid = member->memid;
            entry.gsid = guild.gsid;
            entry.color = member->color;
            entry.name = member->memname;
            entry.zdl = member->zdl;
            entry.playerDefineId = member->defineId;
            entry.level = member->memlevel;
            entry.avatar = member->avatar;
        }
        reply.formation.push_back(entry);
    }
    // Goes through all towers, the requested one included, and pairs each placed id with its tower
    // type. That tells which members already stand somewhere and where.
    for (const auto& entry : guild.towers) {
        for (const std::string& id : entry.second.defenders) {
            if (!id.empty() && id != "0") {
                reply.alreadyexitformation.push_back({id, entry.first});
            }
        }
    }
    return reply;
}

// Answers the requests of the guild war side windows. The class keeps no data of its own: each
// handler finds the role from the session, then its guild, and works on the server's legion state.
// Each handler also sends one reply on every path, so a role without a guild gets an empty or
// refusing answer instead of none.
class LegionWarInfoFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    // ---- own towers ----
    void handleFactionPvp_GetFormation(Session& s, const pkt::CS_FactionPvp_GetFormation& r);
    // The leader and deputies set a tower's four slots with their own members; a member placed here leaves
    // the guild's other towers (one tower per member).
    void handleFactionPvp_SwitchFormation(Session& s, const pkt::CS_FactionPvp_SwitchFormation& r);
    // ---- war information ----
    void handleFactionPvp_GetBattleAttackInfo(Session& s, const pkt::CS_FactionPvp_GetBattleAttackInfo&);
    void handleFactionPvp_GetBattleAttackDetailInfo(Session& s,
                                                    const pkt::CS_FactionPvp_GetBattleAttackDetailInfo& r);
    void handleFactionPvp_GetBattleDefenseInfo(Session& s, const pkt::CS_FactionPvp_GetBattleDefenseInfo&);
    void handleFactionPvp_GetFactionMemScore(Session& s, const pkt::CS_FactionPvp_GetFactionMemScore&);
    // ---- rankings: the best hundred by war score ----
    void handleFactionPvp_GetFactionSort(Session& s, const pkt::CS_FactionPvp_GetFactionSort& r);
    void handleFactionPvp_GetMemSort(Session& s, const pkt::CS_FactionPvp_GetMemSort&);
    // ---- attack goals: only a met goal (state 1) is claimed; any other claim gets the goal's state back
    // ----
    void handleFactionPvp_GetFactionAttackAward(Session& s,
                                                const pkt::CS_FactionPvp_GetFactionAttackAward& r);
    // ---- message board ----
    void handleFactionMessageBoardOpen(Session& s, const pkt::CS_FactionMessageBoardOpen&);
    // Code 1: an empty text or one past 40 characters; code 2: written again too soon.
    void handleFactionAddNewMessage(Session& s, const pkt::CS_FactionAddNewMessage& r);
    // Type 1 pins (ret 1, the former pin dropped), type 0 unpins (ret 2); leader and deputies only (code 1);
    // an unknown message is code 2.
    void handleFactionStickTopOneMsg(Session& s, const pkt::CS_FactionStickTopOneMsg& r);
};

}  // namespace

void LegionWarInfoFeature::handleFactionPvp_GetFormation(Session& s,
                                                         const pkt::CS_FactionPvp_GetFormation& r) {
    const Character* role = roleOf(s);
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    // The type is checked before it reaches `towerLineup`, which does no range check itself. Tower
    // types count from 1.
    if (guild == nullptr || r.bulidingtype < 1 || r.bulidingtype > kLegionTowerTypes) {
        engine::log::info("devserver: tower defence of type {} asked without a guild or tower",
                          r.bulidingtype);
        pushZero(s, packetId(PktType::SC_FactionPvp_GetFormation));
        return;
    }
    send(s, packetId(PktType::SC_FactionPvp_GetFormation), towerLineup(*guild, r.bulidingtype));
}

// Accepted and refused changes get the same empty reply, so the result shows only when the
// formation is asked for again. The refusal is told apart in the log alone.
void LegionWarInfoFeature::handleFactionPvp_SwitchFormation(Session& s,
                                                            const pkt::CS_FactionPvp_SwitchFormation& r) {
    const Character* role = roleOf(s);
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    // `guild` is set only when `role` is, so testing it first is what allows `role->guid` in the
    // next condition; keep this order.
    if (guild != nullptr && leads(*guild, role->guid) && r.bulidingtype >= 1 &&
        r.bulidingtype <= kLegionTowerTypes && r.formation.size() <= kTowerSlots) {
        std::vector<std::string> slots;
        for (const std::string& id : r.formation) {
            const pkt::OneFactionMember* member = id != "0" ? legion::memberOf(*guild, id) : nullptr;
            // Compared with the slots filled so far, so the first mention of a member wins and
            // later ones become free slots.
            const bool taken = std::find(slots.begin(), slots.end(), id) != slots.end();
            // A bad entry becomes "0" in its place instead of being dropped, so the others keep
            // their slots. With x an applicant, {"a", "x", "a", "b"} is stored as {"a", "0", "0",
            // "b"}.
            slots.push_back(member != nullptr && isFormal(*member) && !taken ? id : "0");
        }
        slots.resize(kTowerSlots, "0");
        // Uses the filtered `slots`, not the raw request, so an id that was turned down does not
        // lose its present tower. If "a" stood in tower 1 and is now put into tower 3, its slot in
        // tower 1 becomes "0" and its neighbours there do not move up.
        for (auto& entry : guild->towers) {
            if (entry.first == r.bulidingtype) {
                continue;
            }
            for (std::string& id : entry.second.defenders) {
                if (id != "0" && std::find(slots.begin(), slots.end(), id) != slots.end()) {
                    id = "0";
                }
            }
        }
        // Replaces the whole list, so a former defender of this tower who is not named again is
        // left without one. `[]` creates the tower if it had no entry; the other fields of an
        // existing tower stay as they are.
        guild->towers[r.bulidingtype].defenders = slots;
    } else {
        engine::log::info("devserver: defence change refused (not a leader, or a bad tower or list)");
    }
    send(s, packetId(PktType::SC_FactionPvp_SwitchFormation), pkt::SC_FactionPvp_SwitchFormation{});
}

void LegionWarInfoFeature::handleFactionPvp_GetBattleAttackInfo(
    Session& s, const pkt::CS_FactionPvp_GetBattleAttackInfo&) {
    const Character* role = roleOf(s);
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    pkt::SC_FactionPvp_GetBattleAttackInfo reply;
    if (guild != nullptr) {
        // The rows go out in the order of `enemies`, which is the order the detail request counts
        // in.
        for (const LegionGuild* enemy : enemies(*this, *guild)) {
            reply.info.push_back({enemy->base.facid, enemy->gsid, enemy->base.facname, enemy->base.faciconid,
                                  cityDefence(*enemy)});
        }
        // `[]` adds an entry for a role that has none yet, so even this read can change the state.
        reply.dailyscore = legion::state(*this).roleWar[role->guid].dailyScore;
    }
    send(s, packetId(PktType::SC_FactionPvp_GetBattleAttackInfo), reply);
}

void LegionWarInfoFeature::handleFactionPvp_GetBattleAttackDetailInfo(
    Session& s, const pkt::CS_FactionPvp_GetBattleAttackDetailInfo& r) {
    const Character* role = roleOf(s);
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    pkt::SC_FactionPvp_GetBattleAttackDetailInfo reply;
    if (guild != nullptr) {
        // The list is built anew for each request and not remembered from the overview, so an
        // index means the same guild only as long as the matched guilds stay the same.
        const std::vector<LegionGuild*> rows = enemies(*this, *guild);
        // The index counts from 1: index 1 is `rows[0]`. Index 0 or one past the last row is
        // logged and answered with an empty list.
        if (r.index >= 1 && r.index <= rows.size()) {
            for (const auto& entry : rows[r.index - 1u]->towers) {
                // Gives the tower's type, its defence and the number of filled slots, but not who
                // stands there.
                reply.info.push_back({entry.first, entry.second.def, defenderCount(entry.second)});
            }
        } else {
            engine::log::info("devserver: attack detail of guild row {} of {}", r.index, rows.size());
        }
    }
    send(s, packetId(PktType::SC_FactionPvp_GetBattleAttackDetailInfo), reply);
}

void LegionWarInfoFeature::handleFactionPvp_GetBattleDefenseInfo(
    Session& s, const pkt::CS_FactionPvp_GetBattleDefenseInfo&) {
    const Character* role = roleOf(s);
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    pkt::SC_FactionPvp_GetBattleDefenseInfo reply;
    if (guild != nullptr) {
        // The own guild comes first here, unlike in the attack list, so row 1 of the attack list
        // is the second row of this one.
        std::vector<LegionGuild*> rows{guild};
        for (LegionGuild* enemy : enemies(*this, *guild)) {
            rows.push_back(enemy);
        }
        for (const LegionGuild* row : rows) {
            pkt::FactionPvpBattleDefenseInfo entry;
            entry.facid = row->base.facid;
            entry.gsid = row->gsid;
            entry.facname = row->base.facname;
            for (const auto& tower : row->towers) {
                // The defence view carries the tower's state where the attack detail carries its
                // defence value.
                entry.info.push_back({tower.first, defenderCount(tower.second), tower.second.state});
            }
            reply.info.push_back(entry);
        }
        reply.dailyscore = legion::state(*this).roleWar[role->guid].dailyScore;
    }
    send(s, packetId(PktType::SC_FactionPvp_GetBattleDefenseInfo), reply);
}

void LegionWarInfoFeature::handleFactionPvp_GetFactionMemScore(Session& s,
                                                               const pkt::CS_FactionPvp_GetFactionMemScore&) {
    const Character* role = roleOf(s);
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    pkt::SC_FactionPvp_GetFactionMemScore reply;
    if (guild != nullptr) {
        LegionServerState& st = legion::state(*this);
        for (const pkt::OneFactionMember& member : guild->members) {
            if (!isFormal(member)) {
                continue;
            }
            // Members who have not scored are listed too; `[]` gives them a fresh entry. The
            // member ranking looks up with `find` instead and leaves such members out.
            const LegionRoleWar& war = st.roleWar[member.memid];
            reply.info.push_back({member.memid, member.color, member.memname, member.avatar,
                                  member.memposition, war.dailyScore, war.totalScore});
        }
        // The asking role's own scores are sent apart from the rows, so they do not depend on
        // finding it in the list.
        reply.mydailyscore = st.roleWar[role->guid].dailyScore;
        reply.mytotalscore = st.roleWar[role->guid].totalScore;
    }
    send(s, packetId(PktType::SC_FactionPvp_GetFactionMemScore), reply);
}

void LegionWarInfoFeature::handleFactionPvp_GetFactionSort(Session& s,
                                                           const pkt::CS_FactionPvp_GetFactionSort& r) {
    const Character* role = roleOf(s);
    const LegionGuild* own = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    std::vector<const LegionGuild*> guilds;
    for (const auto& entry : legion::state(*this).guilds) {
        // A guild that signed up is ranked even with a score of 0, and one that has a score stays
        // ranked without being signed up.
        if (entry.second.warScore > 0 || entry.second.signedUp) {
            guilds.push_back(&entry.second);
        }
    }
    // The stable sort keeps guilds of equal score in the order they were collected. Scores 50, 80,
    // 50 become 80, then the first 50, then the second.
    std::stable_sort(guilds.begin(), guilds.end(),
                     [](const LegionGuild* a, const LegionGuild* b) { return a->warScore > b->warScore; });
    pkt::SC_FactionPvp_GetFactionSort reply;
    // The type is only echoed; it changes neither which guilds are listed nor their order.
    reply.type = r.type;
    for (std::size_t i = 0; i < guilds.size() && i < kRankRows; ++i) {
        const LegionGuild& g = *guilds[i];
        reply.info.push_back(
            {g.base.facid, g.gsid, g.base.facname, g.base.faclevel, g.base.faciconid, g.warScore});
        // Compared by address, so `own` has to point at the stored guild itself; a copy would
        // never match.
        if (&g == own) {
            // Ranks count from 1. A guild outside the rows sent keeps the reply's default rank,
            // though its score is still filled in below.
            reply.rank = static_cast<std::uint8_t>(i + 1);
        }
    }
    reply.score = own != nullptr ? own->warScore : 0;
    send(s, packetId(PktType::SC_FactionPvp_GetFactionSort), reply);
}

void LegionWarInfoFeature::handleFactionPvp_GetMemSort(Session& s, const pkt::CS_FactionPvp_GetMemSort&) {
    const Character* role = roleOf(s);
    LegionServerState& st = legion::state(*this);
    std::vector<pkt::FactionMemPvpBattleSortInfo> rows;
    for (const auto& entry : st.guilds) {
        for (const pkt::OneFactionMember& member : entry.second.members) {
            // `find` keeps the ranking from creating a score entry for each member of each guild
            // on the server.
            auto war = st.roleWar.find(member.memid);
            if (!isFormal(member) || war == st.roleWar.end() || war->second.totalScore == 0) {
                continue;
            }
            // Filled by position, so the values have to follow the field order of the packet
            // struct.
            rows.push_back({member.memid, member.memname, entry.second.gsid, member.color,
                            entry.second.base.facname, member.memlevel, member.avatar,
                            war->second.totalScore});
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const pkt::FactionMemPvpBattleSortInfo& a,
                        const pkt::FactionMemPvpBattleSortInfo& b) { return a.score > b.score; });
    pkt::SC_FactionPvp_GetMemSort reply;
    for (std::size_t i = 0; i < rows.size() && i < kRankRows; ++i) {
        reply.info.push_back(rows[i]);
        // The role's rank is found while copying, so it is set only when the role is among the
        // rows sent.
        if (role != nullptr && rows[i].playerid == role->guid) {
            reply.rank = static_cast<std::uint8_t>(i + 1);
        }
    }
    reply.score = role != nullptr ? st.roleWar[role->guid].totalScore : 0;
    send(s, packetId(PktType::SC_FactionPvp_GetMemSort), reply);
}

void LegionWarInfoFeature::handleFactionPvp_GetFactionAttackAward(
    Session& s, const pkt::CS_FactionPvp_GetFactionAttackAward& r) {
    const Character* role = roleOf(s);
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    // State 0 is what goes back when there is no guild or the id matches none of its goals.
    pkt::SC_FactionPvp_GetFactionAttackAward reply{r.id, 0};
    if (guild != nullptr) {
        for (pkt::FactionAttackInfo& goal : guild->goals) {
            if (goal.id != r.id) {
                continue;
            }
            // The claim moves the goal from 1 to 2, so a second claim changes nothing and gets 2
            // back. The goal belongs to the guild: once one member has claimed it, the others find
            // it at 2 as well. Only the state moves here; no items are granted.
            if (goal.state == 1) {
                goal.state = 2;
            }
            reply.state = goal.state;
        }
    }
    send(s, packetId(PktType::SC_FactionPvp_GetFactionAttackAward), reply);
}

void LegionWarInfoFeature::handleFactionMessageBoardOpen(Session& s, const pkt::CS_FactionMessageBoardOpen&) {
    const Character* role = roleOf(s);
    const LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    pkt::SC_FactionMessageBoardOpen reply;
    if (guild != nullptr) {
        // The whole board goes out in the order it was written. A pinned message keeps its place
        // and is marked by `btop` alone.
        reply.msgboardlist = guild->board;
    }
    send(s, packetId(PktType::SC_FactionMessageBoardOpen), reply);
}

void LegionWarInfoFeature::handleFactionAddNewMessage(Session& s, const pkt::CS_FactionAddNewMessage& r) {
    const Character* role = roleOf(s);
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    pkt::SC_FactionAddNewMessageRet reply{};
    const std::size_t characters = legion::characterCount(r.msgcontent);
    auto& writes = featureState<LegionBoardWrites>().lastWrite;
    // The text is checked before the waiting time, so an overlong message sent too soon gets code
    // 1, not 2.
    if (guild == nullptr || characters == 0 || characters > kMessageCharacters) {
        reply.errorcode = 1;
    } else if (auto last = writes.find(role->guid);
               last != writes.end() && serverSeconds() < last->second + kWriteInterval) {
        // With the last message at second 100, a new one is refused up to 104 and accepted from
        // 105 on.
        reply.errorcode = 2;
    } else {
        if (guild->board.size() >= kBoardSize) {
            // New messages are appended, so the first unpinned one from the front is the oldest.
            // With the pinned message at the front of a full board, the second one is removed.
            auto oldest = std::find_if(guild->board.begin(), guild->board.end(),
                                       [](const pkt::OneMsgBoard& message) { return !message.btop; });
            if (oldest != guild->board.end()) {
                // The id has to be copied before the erase, which invalidates the iterator. It
                // travels in the same reply as the new message.
                reply.delmsgid = oldest->msgid;
                guild->board.erase(oldest);
            }
        }
        // Ids come from one counter for the whole server, so messages on different guilds' boards
        // do not share one. The writer's name is stored as it is now.
        pkt::OneMsgBoard message{std::to_string(legion::state(*this).nextMessageId++), role->name,
                                 r.msgcontent, serverSeconds(), false};
        guild->board.push_back(message);
        writes[role->guid] = serverSeconds();
        reply.addmsgboard = message;
    }
    send(s, packetId(PktType::SC_FactionAddNewMessageRet), reply);
}

void LegionWarInfoFeature::handleFactionStickTopOneMsg(Session& s, const pkt::CS_FactionStickTopOneMsg& r) {
    const Character* role = roleOf(s);
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    pkt::SC_FactionStickTopOneMsgRet reply{};
    reply.msgid = r.msgid;
    // Without a guild there is no board to search, so the iterator is only a placeholder. The
    // guild test below has to come first, before the iterator is compared or used.
    auto message = guild != nullptr
                       ? std::find_if(guild->board.begin(), guild->board.end(),
                                      [&r](const pkt::OneMsgBoard& m) { return m.msgid == r.msgid; })
                       : std::vector<pkt::OneMsgBoard>::iterator{};
    if (guild == nullptr || !leads(*guild, role->guid)) {
        reply.errorcode = 1;
    } else if (message == guild->board.end() || r.type > 1) {
        // Covers an unknown message and any type other than 0 and 1.
        reply.errorcode = 2;
    } else if (r.type == 1) {
        // All pins are cleared before the new one is set, which keeps at most one message pinned.
        // The other order would also clear the new pin. Nothing is added or removed, so `message`
        // stays valid.
        for (pkt::OneMsgBoard& m : guild->board) {
            m.btop = false;
        }
        message->btop = true;
        reply.ret = 1;
    } else {
        // Unpinning a message that was not pinned also succeeds with ret 2.
        message->btop = false;
        reply.ret = 2;
    }
    send(s, packetId(PktType::SC_FactionStickTopOneMsgRet), reply);
}

// Ties each request type to its handler. A new handler has to be added here as well as to the
// class.
void LegionWarInfoFeature::add() {
    answer(PktType::CS_FactionPvp_GetFormation, &LegionWarInfoFeature::handleFactionPvp_GetFormation);
    answer(PktType::CS_FactionPvp_SwitchFormation, &LegionWarInfoFeature::handleFactionPvp_SwitchFormation);
    answer(PktType::CS_FactionPvp_GetBattleAttackInfo,
           &LegionWarInfoFeature::handleFactionPvp_GetBattleAttackInfo);
    answer(PktType::CS_FactionPvp_GetBattleAttackDetailInfo,
           &LegionWarInfoFeature::handleFactionPvp_GetBattleAttackDetailInfo);
    answer(PktType::CS_FactionPvp_GetBattleDefenseInfo,
           &LegionWarInfoFeature::handleFactionPvp_GetBattleDefenseInfo);
    answer(PktType::CS_FactionPvp_GetFactionMemScore,
           &LegionWarInfoFeature::handleFactionPvp_GetFactionMemScore);
    answer(PktType::CS_FactionPvp_GetFactionSort, &LegionWarInfoFeature::handleFactionPvp_GetFactionSort);
    answer(PktType::CS_FactionPvp_GetMemSort, &LegionWarInfoFeature::handleFactionPvp_GetMemSort);
    answer(PktType::CS_FactionPvp_GetFactionAttackAward,
           &LegionWarInfoFeature::handleFactionPvp_GetFactionAttackAward);
    answer(PktType::CS_FactionMessageBoardOpen, &LegionWarInfoFeature::handleFactionMessageBoardOpen);
    answer(PktType::CS_FactionAddNewMessage, &LegionWarInfoFeature::handleFactionAddNewMessage);
    answer(PktType::CS_FactionStickTopOneMsg, &LegionWarInfoFeature::handleFactionStickTopOneMsg);
}

}  // namespace devserver

// Stands outside the namespace, hence the qualified name. The class lives in an unnamed namespace,
// so it can be named only in this source file.
HG_DEVSERVER_FEATURE(LegionWarInfo, devserver::LegionWarInfoFeature);
