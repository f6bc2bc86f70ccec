// The devserver's member operations and their pushes, impeachment, disbanding, notices, icon and the event
// log.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerLegion.h"

#include "app/public/LegionPacket.h"
#include "app/public/PacketEnum.h"

#include "app/public/enum/RewardEnums.h"
#include "devserver/DevServerShared.h"
#include "engine/base/Clock.h"

#include <algorithm>
#include <string>

namespace devserver {
namespace {

// Position of a formal member without office. It completes the set formed by the kLegionOwner,
// kLegionDeputy and kLegionApplicant constants, and the same numbers go out in the position
// pushes.
constexpr std::uint8_t kMember = 3;
// Tested only when a member is promoted, so a guild holding two deputies refuses a third until one
// of them is demoted, leaves, is removed or takes over the guild.
constexpr std::size_t kMostDeputies = 2;
constexpr std::size_t kMostMembersToDisband = 10;
constexpr std::uint32_t kDeputyImpeachDays = 5;
constexpr std::uint32_t kMemberImpeachDays = 7;
constexpr double kImpeachCost = 200;
// Limit for text type 1, stored in `facxuanyan`; the next one is for type 2, stored in `factips`.
// Both are compared with legion::characterCount, not with the string's size.
constexpr std::size_t kOuterCharacters = 20;
constexpr std::size_t kInnerCharacters = 40;
constexpr std::size_t kLogPage = 5;
// `begin` of the log reply is a signed byte.
constexpr std::size_t kLastLogBegin = 127;
constexpr std::uint32_t kBorder2Level = 3;
constexpr std::uint32_t kBorder3Level = 5;

// Reply codes as the client tips them.
constexpr std::uint32_t kNoGuild = 1;
constexpr std::uint32_t kNoRights = 2;
constexpr std::uint32_t kTargetChanged = 3;
constexpr std::uint32_t kDeputiesFull = 4;
constexpr std::uint32_t kBadArgument = 7;

// Applicants share the `members` list with formal members, so the list's size says nothing about
// an office; the positions have to be counted.
std::size_t countOf(const LegionGuild& guild, std::uint8_t position) {
    return static_cast<std::size_t>(
        std::count_if(guild.members.begin(), guild.members.end(),
                      [position](const pkt::OneFactionMember& m) { return m.memposition == position; }));
}

// Stamps the entry with the server's seconds at the time of the call. `kind` is the event's key,
// and `p4` stays empty unless the event involves two people, as a successful impeachment does.
pkt::OneFactionLog logLine(const std::string& kind, const std::string& p3, const std::string& p4 = {}) {
    pkt::OneFactionLog entry{};
    entry.p1 = serverSeconds();
    entry.p2 = kind;
    entry.p3 = p3;
    entry.p4 = p4;
    return entry;
}

// Removes a formal member from both places that record membership, the guild's list and the
// role-to-guild index. `memid` must not refer to a string inside guild.members: the erase moves or
// destroys those entries, and the id is still needed for the index afterwards.
void dropMember(DevServer& server, LegionGuild& guild, const std::string& memid) {
    std::erase_if(guild.members, [&](const pkt::OneFactionMember& m) { return m.memid == memid; });
    legion::state(server).guildOf.erase(memid);
}

// The operation's code: 0 done, else why not. `pushes` collects the position pushes it causes.
std::uint32_t operate(DevServer& server, LegionGuild& guild, const Character& role,
                      const pkt::CS_FactionOperateMem& r,
                      std::vector<std::pair<std::string, std::uint32_t>>& pushes) {
    // Both pointers reach into guild.members and end with any change to that vector, so each
    // branch below reads the names it needs before it removes or adds an entry.
    pkt::OneFactionMember* self = legion::memberOf(guild, role.guid);
    pkt::OneFactionMember* target = legion::memberOf(guild, r.memid);
    if (self == nullptr) {
        return kNoGuild;
    }
    const std::uint8_t mine = self->memposition;
    // Leaving is handled before the target checks, because here the target is the caller and those
    // checks refuse exactly that.
    if (r.operate == 5) {
        if (r.memid != role.guid) {
            return kBadArgument;
        }
        // The owner's road out is disbanding.
        if (mine == kLegionOwner) {
            return kNoRights;
        }
        // Logged before the removal, since `self` no longer points at this member once the entry
        // is erased.
        legion::addLog(guild, logLine("memdel", self->memname));
        dropMember(server, guild, role.guid);
        // Position 0 tells the client that it belongs to no guild.
        pushes.emplace_back(role.guid, 0);
        return 0;
    }
    // From here on the operation concerns somebody else. An id that is no longer in the list gets
    // the same answer as the caller's own, so a request made from an outdated member list changes
    // nothing.
    if (target == nullptr || r.memid == role.guid) {
        return kTargetChanged;
    }
    const std::uint8_t theirs = target->memposition;
    switch (r.operate) {
        case 1:
        case 3:
            if (mine != kLegionOwner) {
                return kNoRights;
            }
            // Promotion (1) expects a plain member and demotion (3) a deputy. Repeating either is
            // refused here, so it leaves no second log line and no second push.
            if (theirs != (r.operate == 1 ? kMember : kLegionDeputy)) {
                return kTargetChanged;
            }
            // With one deputy the promotion passes and makes two; with two it stops here. Demotion
            // skips the count.
            if (r.operate == 1 && countOf(guild, kLegionDeputy) >= kMostDeputies) {
                return kDeputiesFull;
            }
            target->memposition = r.operate == 1 ? kLegionDeputy : kMember;
            legion::addLog(guild, logLine(r.operate == 1 ? "viceadd" : "vicedel", target->memname));
            pushes.emplace_back(r.memid, target->memposition);
            return 0;
        case 2: {
            if (mine != kLegionOwner && mine != kLegionDeputy) {
                return kNoRights;
            }
            if (theirs != kLegionApplicant) {
                return kTargetChanged;
            }
            // Works on a copy, so the name and position stay usable after legion::join has been
            // given the guild to change.
            pkt::OneFactionMember joined = *target;
            joined.memposition = kMember;
            legion::join(server, guild, joined);
            legion::addLog(guild, logLine("memadd", joined.memname));
            pushes.emplace_back(r.memid, kMember);
            return 0;
        }
        case 4: {
            // An applicant can be turned down by the owner or a deputy. Among formal members the
            // owner can remove anyone but an owner, while a deputy can remove plain members only,
            // not the other deputy.
            const bool allowed = theirs == kLegionApplicant
                                     ? (mine == kLegionOwner || mine == kLegionDeputy)
                                     : (mine == kLegionOwner && theirs != kLegionOwner) ||
                                           (mine == kLegionDeputy && theirs == kMember);
            if (!allowed) {
                return kNoRights;
            }
            if (theirs == kLegionApplicant) {
                // A rejected applicant is taken off the guild's list and the guild off the
                // applicant's list of applications. The role-to-guild index is left alone, and
                // there is neither a log line nor a push.
                std::erase_if(guild.members,
                              [&](const pkt::OneFactionMember& m) { return m.memid == r.memid; });
                std::erase(legion::state(server).applied[r.memid], guild.base.facid);
                return 0;
            }
            legion::addLog(guild, logLine("memdel", target->memname));
            dropMember(server, guild, r.memid);
            pushes.emplace_back(r.memid, 0);
            return 0;
        }
        case 6:
            if (mine != kLegionOwner) {
                return kNoRights;
            }
            if (theirs == kLegionApplicant) {
                return kTargetChanged;
            }
            // Both positions change together so that the guild keeps exactly one owner. The former
            // owner becomes a plain member, not a deputy, which also means the deputy limit cannot
            // be exceeded here.
            target->memposition = kLegionOwner;
            self->memposition = kMember;
            // The base record repeats the owner's name and id. It has to follow the positions,
            // because disbanding checks `facmasguid` rather than `memposition`.
            guild.base.facmasname = target->memname;
            guild.base.facmasguid = target->memid;
            legion::addLog(guild, logLine("maschange", target->memname));
            pushes.emplace_back(r.memid, kLegionOwner);
            pushes.emplace_back(role.guid, kMember);
            return 0;
        default:
            return kBadArgument;
    }
}

class LegionMembersFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void LegionMembersFeature::add() {
    builtIn<pkt::CS_FactionOperateMem>(
        packetId(PktType::CS_FactionOperateMem), [this](Session& s, const pkt::CS_FactionOperateMem& r) {
            const Character* role = roleOf(s);
            // `guild` is null whenever the session has no role, so a test of `guild` alone covers
            // both cases, and `role` may be dereferenced wherever `guild` is set.
            LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
            std::vector<std::pair<std::string, std::uint32_t>> pushes;
            pkt::SC_FactionOperateMemRet reply{};
            reply.memid = r.memid;
            reply.operate = r.operate;
            reply.errorcode = guild == nullptr ? kNoGuild : operate(*this, *guild, *role, r, pushes);
            send(s, packetId(PktType::SC_FactionOperateMemRet), reply);
            // Sent after the reply, so the requester sees the result of the operation before any
            // position change it caused. The list is empty when the operation was refused.
            for (const auto& [memid, position] : pushes) {
                legion::pushMemberPosition(*this, memid, position);
            }
            // A player who left holds no guild any more: the server sends the emptied record.
            if (reply.errorcode == 0 && r.operate == 5) {
                send(s, packetId(PktType::SC_FactionBaseInfo), legion::baseInfoFor(*this, role->guid));
            }
        });

    // Impeachment: the owner offline 5 days for a deputy, 7 for others, and 200 coupons; the impeacher
    // becomes the owner at once.
    builtIn<pkt::CS_FactionTanhe>(
        packetId(PktType::CS_FactionTanhe), [this](Session& s, const pkt::CS_FactionTanhe& r) {
            const Character* role = roleOf(s);
            RoleState* wallet = roleState(s);
            LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
            pkt::SC_FactionTanheRet reply{};
            reply.masGuid = r.masGuid;
            pkt::OneFactionMember* self = guild != nullptr ? legion::memberOf(*guild, role->guid) : nullptr;
            // Looked up by the id the client sent, then checked for the owner's position, so a
            // request naming someone who has since handed over the guild is refused.
            pkt::OneFactionMember* owner = guild != nullptr ? legion::memberOf(*guild, r.masGuid) : nullptr;
            if (self == nullptr || wallet == nullptr) {
                reply.errorcode = kNoGuild;
            } else if (owner == nullptr || owner->memposition != kLegionOwner || self == owner) {
                reply.errorcode = kTargetChanged;
            } else if (const std::uint32_t need =
                           self->memposition == kLegionDeputy ? kDeputyImpeachDays : kMemberImpeachDays;
                       owner->offtime == 0 || serverSeconds() < owner->offtime + need * 86400) {
                // An `offtime` of 0 never qualifies. Otherwise the wait runs from `offtime`: with
                // 1000000, a deputy can impeach from 1432000 (5 * 86400 later) and a plain member
                // from 1604800 (7 * 86400 later).
                reply.errorcode = 2;
            } else if (!charge::pay(*this, s, RewardType::unbind, kImpeachCost)) {
                // Payment is the last condition in the chain, so a request refused for any earlier
                // reason costs nothing, and the positions change only after the coupons are taken.
                reply.errorcode = 3;
            } else {
                owner->memposition = kMember;
                self->memposition = kLegionOwner;
                // Keeps the base record in step with the new positions; the former owner would
                // otherwise still pass the ownership test for disbanding.
                guild->base.facmasname = self->memname;
                guild->base.facmasguid = self->memid;
                legion::addLog(*guild, logLine("tanheok", owner->memname, self->memname));
                reply.tanheCount = 1;
            }
            send(s, packetId(PktType::SC_FactionTanheRet), reply);
            // The reply goes first, then the fresh guild record, the two position changes and
            // finally the success packet. A refusal sends the reply alone.
            if (reply.errorcode == 0) {
                send(s, packetId(PktType::SC_FactionBaseInfo), legion::baseInfoFor(*this, role->guid));
                legion::pushMemberPosition(*this, r.masGuid, kMember);
                legion::pushMemberPosition(*this, role->guid, kLegionOwner);
                send(s, packetId(PktType::SC_FactionTanheOk), pkt::SC_FactionTanheOk{0, role->name});
            }
        });

    // Disbanding: the owner's, at most 10 formal members.
    builtIn<pkt::CS_FactionDelete>(
        packetId(PktType::CS_FactionDelete), [this](Session& s, const pkt::CS_FactionDelete&) {
            const Character* role = roleOf(s);
            LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
            pkt::SC_FactionDeleteRet reply{};
            if (guild == nullptr || guild->base.facmasguid != role->guid) {
                reply.errorcode = 2;
            } else if (legion::formalCount(*guild) > kMostMembersToDisband) {
                // Applicants are not meant to block disbanding, hence the formal count: 10 formal
                // members pass, 11 are refused.
                reply.errorcode = 3;
            } else {
                LegionServerState& st = legion::state(*this);
                // Copied because the id is needed as the key when the guild itself is erased.
                const std::uint32_t facid = guild->base.facid;
                for (const pkt::OneFactionMember& member : guild->members) {
                    // Applicants and formal members are recorded in different places: an applicant
                    // has this guild in a list of applications, a formal member has an entry in
                    // the role-to-guild index. Each kind is cleared where it is kept.
                    if (member.memposition == kLegionApplicant) {
                        std::erase(st.applied[member.memid], facid);
                    } else {
                        st.guildOf.erase(member.memid);
                    }
                }
                // Comes last, since the loop above still reads the guild's member list and `guild`
                // must not be used after this.
                st.guilds.erase(facid);
            }
            send(s, packetId(PktType::SC_FactionDeleteRet), reply);
        });

    // The notice (40 characters) and the declaration (20), by the owner or a deputy.
    builtIn<pkt::CS_FactionProclamation>(
        packetId(PktType::CS_FactionProclamation), [this](Session& s, const pkt::CS_FactionProclamation& r) {
            const Character* role = roleOf(s);
            LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
            const pkt::OneFactionMember* self =
                guild != nullptr ? legion::memberOf(*guild, role->guid) : nullptr;
            pkt::SC_FactionProclamationRet reply{};
            reply.type = r.type;
            const std::size_t characters = legion::characterCount(r.text);
            if (self == nullptr) {
                reply.errorcode = kNoGuild;
            } else if (self->memposition != kLegionOwner && self->memposition != kLegionDeputy) {
                reply.errorcode = kNoRights;
            } else if ((r.type != 1 && r.type != 2) || characters == 0 ||
                       characters > (r.type == 1 ? kOuterCharacters : kInnerCharacters)) {
                // Refuses an unknown type, an empty text and one over the limit of its type: 21
                // characters fail as type 1 but pass as type 2, where 41 is the first length
                // refused.
                reply.errorcode = kBadArgument;
            } else {
                (r.type == 1 ? guild->base.facxuanyan : guild->base.factips) = r.text;
                // Echoed only on success; after a refusal the reply's text stays empty.
                reply.text = r.text;
            }
            send(s, packetId(PktType::SC_FactionProclamationRet), reply);
        });

    // The icon: emblem 1-3 times 100 plus border 1-3, border 2 from guild level 3 and 3 from level 5; a
    // refusal answers icon 0.
    builtIn<pkt::CS_FactionIconChange>(
        packetId(PktType::CS_FactionIconChange), [this](Session& s, const pkt::CS_FactionIconChange& r) {
            const Character* role = roleOf(s);
            LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
            const pkt::OneFactionMember* self =
                guild != nullptr ? legion::memberOf(*guild, role->guid) : nullptr;
            // For example, 302 splits into emblem 3 and border 2 and needs guild level 3, while
            // 203 has border 3 and needs level 5. 104 and 400 are refused at any level, for border
            // 4 and emblem 4.
            const std::uint32_t emblem = r.icon / 100;
            const std::uint32_t border = r.icon % 100;
            pkt::SC_FactionIconChangeRet reply{};
            if (self != nullptr &&
                (self->memposition == kLegionOwner || self->memposition == kLegionDeputy) && emblem >= 1 &&
                emblem <= 3 && border >= 1 && border <= 3 &&
                (border < 2 || guild->base.faclevel >= kBorder2Level) &&
                (border < 3 || guild->base.faclevel >= kBorder3Level)) {
                guild->base.faciconid = r.icon;
                reply.icon = r.icon;
            }
            send(s, packetId(PktType::SC_FactionIconChangeRet), reply);
        });

    // The log in pages of five from `begin`, newest first; -1 once nothing older remains.
    builtIn<pkt::CS_FactionGetLog>(
        packetId(PktType::CS_FactionGetLog), [this](Session& s, const pkt::CS_FactionGetLog& r) {
            const Character* role = roleOf(s);
            const LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
            pkt::SC_FactionGetLogRet reply{};
            // The default means there is no further page, and it also stands in every refusal.
            reply.begin = -1;
            if (guild == nullptr) {
                reply.errorcode = kNoGuild;
            } else if (r.begin >= guild->log.size()) {
                // Also the answer for an empty log, where even `begin` 0 is past the end.
                reply.errorcode = 2;
            } else {
                // Clamps the last page. With 12 entries, `begin` 0 gives entries 0 to 4 and
                // answers 5, 5 gives 5 to 9 and answers 10, and 10 gives the last two and answers
                // -1.
                const std::size_t end = std::min<std::size_t>(r.begin + kLogPage, guild->log.size());
                reply.loglist.assign(guild->log.begin() + r.begin,
                                     guild->log.begin() + static_cast<long>(end));
                // Paging stops early when the next start would not fit the signed byte: from 120
                // the reply still names 125, but from 125 the next start would be 130, so it
                // answers -1 even if older entries exist.
                if (end < guild->log.size() && end <= kLastLogBegin) {
                    reply.begin = static_cast<std::int8_t>(end);
                }
            }
            send(s, packetId(PktType::SC_FactionGetLogRet), reply);
        });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(LegionMembers, devserver::LegionMembersFeature);
