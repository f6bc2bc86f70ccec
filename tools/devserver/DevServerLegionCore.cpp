// The devserver's guild list, search, applications, rankings and skills. Founding is answered with the base
// record in DevServerLegion.cpp.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerLegion.h"
#include "devserver/StateJson.h"

#include "app/public/LegionPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

// A page holds ranks `rankBegin` to `rankBegin` + 4, cut short at the last guild.
constexpr std::size_t kPageSize = 5;
constexpr std::size_t kMostApplications = 5;
// Counted in characters, not bytes: a name of six three-byte characters is 18 bytes long and still
// passes the search.
constexpr std::size_t kNameCharacters = 6;
constexpr std::uint32_t kJoinLevel = 38;
constexpr std::uint32_t kContribution = RewardType::jtgx;
// The sample skills: ids 1 to 4, eight levels each; research needs guild level 4 and 100 + 10 per level
// of guild experience, learning 150 + 50 per level of contribution. Skill 4 is the guild's own (members
// cannot learn it).
constexpr std::uint32_t kSkills = 4;
constexpr std::int32_t kSkillTop = 8;
constexpr std::uint32_t kResearchGuildLevel = 4;
constexpr std::uint32_t kGuildOnlySkill = 4;

// `level` is the level being reached, not the one held, and starts at 1: level 1 costs 100, level
// 2 costs 110 and level 8 costs 170.
std::uint32_t researchCost(std::int32_t level) {
    return 100 + 10 * static_cast<std::uint32_t>(level - 1);
}
// Also priced by the level being reached: 150 for level 1, 250 for level 3, 500 for level 8.
double learnCost(std::int32_t level) {
    return 150.0 + 50.0 * (level - 1);
}

// What the server keeps beside the shared guild world: the learnt levels by role and skill.
struct LegionCoreState {
    // Role guid, then skill id, then level. A skill without an entry is not learnt and goes to the
    // client as -1, so reads must not create entries.
    std::map<std::string, std::map<std::uint32_t, std::int32_t>> learnt;
};
HG_DEVSERVER_STATE(LegionCoreState, "LegionCoreState", learnt);

// The guilds by rank: level, then experience, then founding order.
std::vector<const LegionGuild*> ranked(LegionServerState& st) {
    // The pointers lead into `st.guilds`, whose nodes stay put when guilds are added; they must
    // not be kept once a guild is erased.
    std::vector<const LegionGuild*> guilds;
    for (const auto& entry : st.guilds) {
        guilds.push_back(&entry.second);
    }
    // The map hands the guilds over by ascending `facid`, and the stable sort keeps that order for
    // equal level and experience. Guilds of (level 5, exp 100), (5, 300) and (6, 0) come out as
    // third, second, first.
    std::stable_sort(guilds.begin(), guilds.end(), [](const LegionGuild* a, const LegionGuild* b) {
        if (a->base.faclevel != b->base.faclevel) {
            return a->base.faclevel > b->base.faclevel;
        }
        return a->base.facexp > b->base.facexp;
    });
    return guilds;
}

// Gives -1 for a skill the guild has no entry for, which `research` takes as not researched yet.
std::int32_t guildSkillLevel(const LegionGuild& guild, std::uint32_t skillId) {
    for (const pkt::ItemSkill& skill : guild.skills) {
        if (skill.skill_id == skillId) {
            return skill.faction_skill_level;
        }
    }
    return -1;
}

// Overwrites the guild's entry or appends one, so a skill has a single entry as long as changes go
// through here.
void setGuildSkillLevel(LegionGuild& guild, std::uint32_t skillId, std::int32_t level) {
    for (pkt::ItemSkill& skill : guild.skills) {
        if (skill.skill_id == skillId) {
            skill.faction_skill_level = level;
            return;
        }
    }
    // The last value is the player's level. It stays -1 in the guild's own list, because learnt
    // levels belong to the role and are filled in per reply.
    guild.skills.push_back({skillId, level, -1});
}

pkt::OneFaction entryOf(const LegionGuild& guild) {
    pkt::OneFaction entry = legion::listEntry(guild);
    // Without an entry the level is -1, and the clamp makes that 0; cast directly it would become
    // 4294967295. Skill 10 lies outside the ids `research` accepts, so its level can only come
    // from the stored guild data.
    entry.studylevel = static_cast<std::uint32_t>(std::max(0, guildSkillLevel(guild, 10)));
    return entry;
}

pkt::OneFacRank rankEntry(const LegionGuild& guild) {
    pkt::OneFacRank row{};
    row.facName = guild.base.facname;
    row.masName = guild.base.facmasname;
    // Applicants sit in the same `members` list, so the size of that list would overstate the
    // guild.
    row.facNums = static_cast<std::uint32_t>(legion::formalCount(guild));
    row.iconid = guild.base.faciconid;
    row.findupid = guild.base.facdupfinished;
    row.facLevel = guild.base.faclevel;
    return row;
}

// The `members` column of the client's `faction` table: 30 at level 1, two more a level.
std::size_t memberCap(const LegionGuild& guild) {
    // Level 1 gives 30 and level 5 gives 38. A level of 0 is treated as 1, so the cap never drops
    // below 30.
    return 28 + 2 * static_cast<std::size_t>(std::max<std::uint32_t>(guild.base.faclevel, 1));
}

// False for plain members and applicants, and also for a guid without a record in this guild.
bool isManager(LegionGuild& guild, const std::string& guid) {
    const pkt::OneFactionMember* member = legion::memberOf(guild, guid);
    return member != nullptr && (member->memposition == 1 || member->memposition == 2);
}

// Holds no data of its own: guilds and applications live in `LegionServerState`, learnt levels in
// `LegionCoreState`. Each handler sends one reply on every path, with a refusal carried in its
// `errorcode`.
class LegionCoreFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    void handleFactionGetList(Session& s, const pkt::CS_FactionGetList& r);
    void handleFactionSearchOne(Session& s, const pkt::CS_FactionSearchOne& r);
    void handleFactionAdd(Session& s, const pkt::CS_FactionAdd& r);
    void handleFactionUnAdd(Session& s, const pkt::CS_FactionUnAdd& r);
    void handleFactionGetRank(Session& s, const pkt::CS_FactionGetRank& r);
    void handleFactionGetSkillInfo(Session& s, const pkt::CS_FactionGetSkillInfo&);
    // Research (from not researched to level 1) and raise: the managers pay guild experience.
    std::pair<std::uint32_t, pkt::ItemSkill> research(Session& s, std::uint32_t skillId, bool raise);
    void handleFactionResearchSkill(Session& s, const pkt::CS_FactionResearchSkill& r);
    void handleFactionUpdateSkill(Session& s, const pkt::CS_FactionUpdateSkill& r);
    // Learning the next level, up to the guild's research level, for contribution.
    void handleFactionLearnSkill(Session& s, const pkt::CS_FactionLearnSkill& r);
};

}  // namespace

void LegionCoreFeature::handleFactionGetList(Session& s, const pkt::CS_FactionGetList& r) {
    const Character* role = roleOf(s);
    LegionServerState& st = legion::state(*this);
    pkt::SC_FactionGetListRet reply{};
    const std::vector<const LegionGuild*> guilds = ranked(st);
    // Code 1: the role has a guild already; 2: no guild at that rank.
    if (role == nullptr || legion::guildOf(*this, role->guid) != nullptr) {
        reply.errorcode = 1;
    } else if (r.rankBegin < 1 || r.rankBegin > guilds.size()) {
        reply.errorcode = 2;
    } else {
        // Ranks count from 1, hence `rank - 1` as the index. With 8 guilds, `rankBegin` 6 lists
        // ranks 6, 7 and 8, while `rankBegin` 9 has already been refused with code 2.
        for (std::size_t rank = r.rankBegin; rank < r.rankBegin + kPageSize && rank <= guilds.size();
             ++rank) {
            reply.faclist.push_back(entryOf(*guilds[rank - 1]));
        }
        // The role's open applications go out with every successful page, whether or not those
        // guilds are on it. A role that never applied gets an empty list.
        reply.fachadlist = st.applied[role->guid];
    }
    send(s, packetId(PktType::SC_FactionGetListRet), reply);
}

void LegionCoreFeature::handleFactionSearchOne(Session& s, const pkt::CS_FactionSearchOne& r) {
    const Character* role = roleOf(s);
    pkt::SC_FactionSearchOneRet reply{};
    if (role == nullptr || legion::guildOf(*this, role->guid) != nullptr) {
        reply.errorcode = 1;
    } else if (r.facname.empty() || legion::characterCount(r.facname) > kNameCharacters) {
        reply.errorcode = 2;
    } else {
        // The name has to match exactly, byte for byte. The loop runs on after a hit, so guilds
        // sharing a name are all returned; no hit leaves the list empty without setting an error.
        for (const auto& entry : legion::state(*this).guilds) {
            if (entry.second.base.facname == r.facname) {
                reply.faclist.push_back(entryOf(entry.second));
            }
        }
    }
    send(s, packetId(PktType::SC_FactionSearchOneRet), reply);
}

void LegionCoreFeature::handleFactionAdd(Session& s, const pkt::CS_FactionAdd& r) {
    const Character* role = roleOf(s);
    LegionServerState& st = legion::state(*this);
    LegionGuild* guild = legion::guildById(*this, r.facid);
    pkt::SC_FactionAddRet reply{};
    reply.facid = r.facid;
    // Codes as the client tips them: 1 no such guild, 2 in a guild, 3 guild full, 4 level short, 12
    // five applications open, 13 applied to that guild already.
    if (role == nullptr || guild == nullptr) {
        reply.errorcode = 1;
    } else {
        // The order of the checks decides the code when several apply: a role already in a guild
        // gets 2 even if the target guild is full as well.
        std::vector<std::uint32_t>& applied = st.applied[role->guid];
        if (legion::guildOf(*this, role->guid) != nullptr) {
            reply.errorcode = 2;
        } else if (legion::formalCount(*guild) >= memberCap(*guild)) {
            reply.errorcode = 3;
        } else if (role->level < kJoinLevel) {
            reply.errorcode = 4;
        } else if (std::find(applied.begin(), applied.end(), r.facid) != applied.end()) {
            reply.errorcode = 13;
        } else if (applied.size() >= kMostApplications) {
            reply.errorcode = 12;
        } else {
            // An application is stored twice, in the role's list and as an applicant record in the
            // guild. Both must change together, as `handleFactionUnAdd` does when it removes them.
            applied.push_back(r.facid);
            guild->members.push_back(legion::memberFor(*role, kLegionApplicant));
            reply.avatar = 1;
        }
    }
    send(s, packetId(PktType::SC_FactionAddRet), reply);
}

void LegionCoreFeature::handleFactionUnAdd(Session& s, const pkt::CS_FactionUnAdd& r) {
    const Character* role = roleOf(s);
    LegionGuild* guild = legion::guildById(*this, r.facid);
    pkt::SC_FactionUnAddRet reply{};
    reply.facid = r.facid;
    std::vector<std::uint32_t>* applied =
        role != nullptr ? &legion::state(*this).applied[role->guid] : nullptr;
    // The empty iterator is used only when there is no role. It is never compared, because the
    // condition below tests `applied` for null first.
    const auto at = applied != nullptr ? std::find(applied->begin(), applied->end(), r.facid)
                                       : std::vector<std::uint32_t>::iterator{};
    if (guild == nullptr || applied == nullptr || at == applied->end()) {
        reply.errorcode = 1;
    } else {
        applied->erase(at);
        // Both tests are needed: the position keeps a formal member's record from being removed,
        // and the guid keeps the other applicants.
        std::erase_if(guild->members, [role](const pkt::OneFactionMember& member) {
            return member.memposition == kLegionApplicant && member.memid == role->guid;
        });
    }
    send(s, packetId(PktType::SC_FactionUnAddRet), reply);
}

void LegionCoreFeature::handleFactionGetRank(Session& s, const pkt::CS_FactionGetRank& r) {
    const Character* role = roleOf(s);
    // Found in the rankings by comparing addresses, so it has to point at the guild inside the
    // server's state and not at a copy. When null it matches no row and the role's own ranks stay
    // unset.
    const LegionGuild* own = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    LegionServerState& st = legion::state(*this);
    pkt::SC_FactionGetRankRet reply{};
    // The two rankings are asked for independently, and each one is sent whole, not in pages.
    if (r.getFacRankByLevel != 0) {
        const std::vector<const LegionGuild*> byLevel = ranked(st);
        for (std::size_t i = 0; i < byLevel.size(); ++i) {
            reply.FacRankByLevel.push_back(rankEntry(*byLevel[i]));
            if (byLevel[i] == own) {
                reply.myFacRankByLevel = static_cast<std::uint32_t>(i + 1);
            }
        }
    }
    if (r.getFacRankByDup != 0) {
        // Only guilds that cleared a chapter are ranked by the dungeon.
        std::vector<const LegionGuild*> byDungeon;
        for (const LegionGuild* guild : ranked(st)) {
            if (guild->base.facdupfinished > 0) {
                byDungeon.push_back(guild);
            }
        }
        // The input is already in `ranked` order and the sort is stable, so guilds with equal
        // dungeon progress stay ordered by level, then experience. With progress 3 at level 5, 3
        // at level 7 and 4 at level 2, the order is level 2, level 7, level 5.
        std::stable_sort(byDungeon.begin(), byDungeon.end(), [](const LegionGuild* a, const LegionGuild* b) {
            return a->base.facdupfinished > b->base.facdupfinished;
        });
        for (std::size_t i = 0; i < byDungeon.size(); ++i) {
            reply.FacRankByDup.push_back(rankEntry(*byDungeon[i]));
            if (byDungeon[i] == own) {
                reply.myFacRankByDup = static_cast<std::uint32_t>(i + 1);
            }
        }
    }
    send(s, packetId(PktType::SC_FactionGetRankRet), reply);
}

void LegionCoreFeature::handleFactionGetSkillInfo(Session& s, const pkt::CS_FactionGetSkillInfo&) {
    const Character* role = roleOf(s);
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    pkt::SC_FactionGetSkillInfoRet reply{};
    if (guild == nullptr) {
        reply.errorcode = 1;
    } else {
        reply.is_manager = isManager(*guild, role->guid);
        auto& learnt = featureState<LegionCoreState>().learnt[role->guid];
        // All four skills are listed even when nobody has touched them, with -1 for a level that
        // does not exist.
        for (std::uint32_t id = 1; id <= kSkills; ++id) {
            // Looked up with `find` because `learnt[id]` would insert a level 0, and the reply
            // would then show 0 instead of -1.
            const auto mine = learnt.find(id);
            reply.skill_list.push_back(
                {id, guildSkillLevel(*guild, id), mine != learnt.end() ? mine->second : -1});
        }
    }
    send(s, packetId(PktType::SC_FactionGetSkillInfoRet), reply);
}

// Shared by the research and raise requests; returns the error code and the skill's levels after
// the attempt. Codes 1 and 2 leave both levels at -1, while 3 and 4 still report the current ones.
std::pair<std::uint32_t, pkt::ItemSkill> LegionCoreFeature::research(Session& s, std::uint32_t skillId,
                                                                     bool raise) {
    const Character* role = roleOf(s);
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    pkt::ItemSkill skill{skillId, -1, -1};
    std::uint32_t code = 0;
    if (guild == nullptr || skillId < 1 || skillId > kSkills) {
        code = 1;
    } else if (!isManager(*guild, role->guid)) {
        code = 2;
    } else {
        const std::int32_t level = guildSkillLevel(*guild, skillId);
        // A skill at -1 goes to 1 and one at 3 goes to 4.
        const std::int32_t next = level < 1 ? 1 : level + 1;
        // Research is only for a skill without a level and raising only for one at level 1 or
        // more, so the two requests cannot stand in for each other. A skill at 8 would go to 9 and
        // is refused.
        if ((raise && level < 1) || (!raise && level != -1) || next > kSkillTop) {
            code = 3;
        } else if (guild->base.facexp < researchCost(next) || guild->base.faclevel < kResearchGuildLevel) {
            code = 4;
        } else {
            // The check above makes sure the experience covers the cost: raising from 3 to 4 takes
            // 130, so 150 becomes 20. As experience is the second key in `ranked`, spending it can
            // also lower the guild's rank.
            guild->base.facexp -= researchCost(next);
            setGuildSkillLevel(*guild, skillId, next);
            // Goes out before the skill reply, which the caller sends after this returns, and only
            // to the session that paid.
            send(s, packetId(PktType::SC_FactionBaseInfo), legion::baseInfoFor(*this, role->guid));
        }
        // Read again after the change, so a success reports the new level.
        skill.faction_skill_level = guildSkillLevel(*guild, skillId);
        const auto& learnt = featureState<LegionCoreState>().learnt[role->guid];
        const auto mine = learnt.find(skillId);
        skill.player_skill_level = mine != learnt.end() ? mine->second : -1;
    }
    return std::pair{code, skill};
}

void LegionCoreFeature::handleFactionResearchSkill(Session& s, const pkt::CS_FactionResearchSkill& r) {
    const auto result = research(s, r.skill_id, false);
    send(s, packetId(PktType::SC_FactionResearchSkillRet),
         pkt::SC_FactionResearchSkillRet{result.first, r.skill_id, result.second.faction_skill_level,
                                         result.second.player_skill_level});
}

void LegionCoreFeature::handleFactionUpdateSkill(Session& s, const pkt::CS_FactionUpdateSkill& r) {
    const auto result = research(s, r.skill_id, true);
    send(s, packetId(PktType::SC_FactionUpdateSkillRet),
         pkt::SC_FactionUpdateSkillRet{result.first, r.skill_id, result.second.faction_skill_level,
                                       result.second.player_skill_level});
}

void LegionCoreFeature::handleFactionLearnSkill(Session& s, const pkt::CS_FactionLearnSkill& r) {
    const Character* role = roleOf(s);
    RoleState* money = roleState(s);
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    // Code 1 is preset and stays for a role without a guild, a missing role state or a skill id
    // outside 1 to 4.
    pkt::SC_FactionLearnSkillRet reply{1, r.skill_id, -1, -1};
    if (guild != nullptr && money != nullptr && r.skill_id >= 1 && r.skill_id <= kSkills) {
        auto& learnt = featureState<LegionCoreState>().learnt[role->guid];
        const std::int32_t guildLevel = guildSkillLevel(*guild, r.skill_id);
        // The count comes first so that a refused attempt leaves no level 0 entry behind.
        const std::int32_t mine = learnt.count(r.skill_id) != 0 ? learnt[r.skill_id] : -1;
        const std::int32_t next = mine < 1 ? 1 : mine + 1;
        // The guild's level is the ceiling: with the guild at 3, a role at 2 may learn 3, but a
        // role at 3 is refused. An unresearched skill, at -1, refuses everyone.
        if (r.skill_id == kGuildOnlySkill || guildLevel < next) {
            reply.errorcode = 2;
        } else if (!charge::pay(*this, s, kContribution, learnCost(next))) {
            reply.errorcode = 3;
        } else {
            learnt[r.skill_id] = next;
            reply.errorcode = 0;
        }
        reply.faction_skill_level = guildLevel;
        reply.player_skill_level = learnt.count(r.skill_id) != 0 ? learnt[r.skill_id] : -1;
    }
    send(s, packetId(PktType::SC_FactionLearnSkillRet), reply);
}

// Ties each request type to its handler; a new handler needs its own line here to be reached.
void LegionCoreFeature::add() {
    answer(PktType::CS_FactionGetList, &LegionCoreFeature::handleFactionGetList);
    answer(PktType::CS_FactionSearchOne, &LegionCoreFeature::handleFactionSearchOne);
    answer(PktType::CS_FactionAdd, &LegionCoreFeature::handleFactionAdd);
    answer(PktType::CS_FactionUnAdd, &LegionCoreFeature::handleFactionUnAdd);
    answer(PktType::CS_FactionGetRank, &LegionCoreFeature::handleFactionGetRank);
    answer(PktType::CS_FactionGetSkillInfo, &LegionCoreFeature::handleFactionGetSkillInfo);
    answer(PktType::CS_FactionResearchSkill, &LegionCoreFeature::handleFactionResearchSkill);
    answer(PktType::CS_FactionUpdateSkill, &LegionCoreFeature::handleFactionUpdateSkill);
    answer(PktType::CS_FactionLearnSkill, &LegionCoreFeature::handleFactionLearnSkill);
}

}  // namespace devserver

// The class is in the unnamed namespace and can be named only within this source file, so its
// registration has to stand here.
HG_DEVSERVER_FEATURE(LegionCore, devserver::LegionCoreFeature);
