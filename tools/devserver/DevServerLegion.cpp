// The devserver's guild core: the guilds' store and its helpers, the base record (at every entry to the
// main scene and on request), the member list, the tower awards that the hub and the war windows ask for,
// the guild activities' requests the guild windows send (dungeon data, rename), and the test pushes.

#include "devserver/DevServerLegion.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"

#include "app/public/LegionBossFightPacket.h"
#include "app/public/LegionPacket.h"
#include "app/public/PacketEnum.h"

#include "app/public/enum/RewardEnums.h"
#include "devserver/DevServerShared.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace devserver {
namespace legion {
namespace {

// Full defence of tower types 1 to 4, as the client's `faction_pvp` table has it.
constexpr std::uint32_t kTowerDefence[kLegionTowerTypes] = {17500, 24000, 31500, 65000};
// A rename is allowed once in thirty days and costs 1000 coupons.
constexpr std::uint32_t kRenameDays = 30;
constexpr double kFoundingPrice = 500;
constexpr double kRenamePrice = 1000;
// Counted by `characterCount` and not in bytes, so six Chinese characters fit although they take
// 18 bytes in UTF-8.
constexpr std::size_t kNameCharacters = 6;
// The lowest level of the role that founds a guild, as the founding request uses it; the guild
// itself starts at level 1.
constexpr std::uint32_t kGuildLevel = 25;

// Sets each tower back to full defence and rebuilds the goals from nothing. The lists are cleared
// first, so a repeated call leaves one goal per tower type.
void fullTowers(LegionGuild& guild) {
    for (std::uint8_t type = 1; type <= kLegionTowerTypes; ++type) {
        guild.towers[type] = {kTowerDefence[type - 1], 0, std::vector<std::string>(4, "0")};
    }
    guild.goals.clear();
    for (std::uint8_t id = 1; id <= kLegionTowerTypes; ++id) {
        guild.goals.push_back({id, 0});
    }
    guild.destroyed.clear();
}

// Builds the k-th made-up member from the guild id and k, so ids, names and strengths come out the
// same at each load. In guild 7, k = 0 gets the id "npc-7-1". Callers must use each k once per
// guild.
pkt::OneFactionMember recruit(const LegionServerState& state, std::uint32_t facid, std::size_t k,
                              std::uint32_t level) {
    const nlohmann::json& names = state.fixture.value("recruitNames", nlohmann::json::array());
    std::string name = "侠客";
    if (names.is_array() && !names.empty() && names[k % names.size()].is_string()) {
        name = names[k % names.size()].get<std::string>();
    }
    pkt::OneFactionMember member{};
    member.memid = "npc-" + std::to_string(facid) + "-" + std::to_string(k + 1);
    // The number rises each time the name list has been used up, which keeps names apart: with 10
    // names, k = 2 gets the third name with 1, and k = 12 the same name with 2. With an empty list
    // the divisor becomes 1 and the fallback name is numbered 1, 2, 3.
    member.memname = name + std::to_string(k / std::max<std::size_t>(names.size(), 1) + 1);
    member.memlevel = level;
    member.memposition = 3;
    member.defineId = 10001;
    // Scatters the values between 20000 and 69999 without a random source: k = 1 gives 27919, and
    // k = 7 gives 55433 % 50000 + 20000 = 25433.
    member.zdl = 20000.0 + static_cast<double>((k * 7919) % 50000);
    member.jtgx = static_cast<std::uint32_t>(100 + k * 30);
    // Runs through 0, 10, 20, 30 and 40 and then starts over.
    member.dayjtgx = static_cast<std::uint32_t>(k % 5 * 10);
    // Some offline for hours or days.
    member.offtime = k % 3 == 0 ? 0 : serverSeconds() - static_cast<std::uint32_t>(k * 3600 * 5);
    member.color = 3;
    member.avatar = 1;
    return member;
}

// Marks the state as loaded before reading, so a missing fixture is not tried again. The server
// then starts without guilds, and roles can still found their own.
void loadFixture(LegionServerState& state, const std::string& fixtures) {
    state.loaded = true;
    const auto file = readJsonFile(fixtures + "/legion.json");
    if (!file || !file->is_object()) {
        engine::log::error("devserver: the guilds have no fixture {}/legion.json", fixtures);
        return;
    }
    state.fixture = *file;
    for (const nlohmann::json& row : state.fixture.value("guilds", nlohmann::json::array())) {
        // The id is the key for guilds and members alike, so a row where it is absent, negative or
        // a text is skipped, and the rest still load.
        if (!row.is_object() || !row.value("facid", nlohmann::json()).is_number_unsigned()) {
            engine::log::error("devserver: a guild of legion.json has no facid; skipped");
            continue;
        }
        LegionGuild guild;
        guild.base.facid = row["facid"].get<std::uint32_t>();
        guild.base.facname = row.value("facname", std::string());
        guild.base.faclevel = row.value("faclevel", 1U);
        guild.base.facexp = row.value("facexp", 0U);
        guild.base.faciconid = row.value("faciconid", 101U);
        guild.base.facxuanyan = row.value("facxuanyan", std::string());
        guild.base.factips = row.value("factips", std::string());
        // Without this key the guild gets one member. A count of 0 gives a guild with neither
        // members nor master.
        const std::size_t count = row.value("members", 1U);
        const std::uint32_t level = row.value("memberLevel", 30U);
        for (std::size_t k = 0; k < count; ++k) {
            guild.members.push_back(recruit(state, guild.base.facid, k, level));
        }
        if (!guild.members.empty()) {
            // The first member becomes the master with position 1. The name and id are copied into
            // the base record as well, and the two must agree, since the rename request compares
            // the id in the base record.
            pkt::OneFactionMember& master = guild.members.front();
            master.memposition = 1;
            master.memname = row.value("master", master.memname);
            guild.base.facmasname = master.memname;
            guild.base.facmasguid = master.memid;
        }
        fullTowers(guild);
        for (const pkt::OneFactionMember& member : guild.members) {
            // Fills the lookup that `guildOf` uses. It has to happen before the guild is moved
            // into the store, because the move takes the member list along.
            state.guildOf[member.memid] = guild.base.facid;
        }
        state.guilds[guild.base.facid] = std::move(guild);
    }
}

}  // namespace

// Applicants sit in the same list as members and differ only in their position, so the plain size
// of the list would count them too.
std::size_t formalCount(const LegionGuild& guild) {
    return static_cast<std::size_t>(std::count_if(
        guild.members.begin(), guild.members.end(),
        [](const pkt::OneFactionMember& member) { return member.memposition != kLegionApplicant; }));
}

// Counts the bytes that begin a UTF-8 character and skips continuation bytes, which have the form
// 10xxxxxx. "侠客" takes six bytes and gives 2.
std::size_t characterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

LegionServerState& state(DevServer& server) {
    return server.featureState<LegionServerState>();
}

// The pointer leads to the stored guild, so changes through it last. It is null for an unknown id.
LegionGuild* guildById(DevServer& server, std::uint32_t facid) {
    auto& guilds = state(server).guilds;
    const auto found = guilds.find(facid);
    return found == guilds.end() ? nullptr : &found->second;
}

// Goes from the role to a guild id and from there to the guild. It is null when the role has no
// guild and also when the id no longer leads to one.
LegionGuild* guildOf(DevServer& server, const std::string& roleGuid) {
    const auto& guildOf = state(server).guildOf;
    const auto found = guildOf.find(roleGuid);
    return found == guildOf.end() ? nullptr : guildById(server, found->second);
}

// Finds applicants as well as members; check the position where the difference matters. The
// pointer leads into the guild's list, so do not hold it while entries are added or removed.
pkt::OneFactionMember* memberOf(LegionGuild& guild, const std::string& memid) {
    const auto found =
        std::find_if(guild.members.begin(), guild.members.end(),
                     [&](const pkt::OneFactionMember& member) { return member.memid == memid; });
    return found == guild.members.end() ? nullptr : &*found;
}

// Makes a fresh entry from the role. The caller chooses the position, and `found` passes 1 for the
// master.
pkt::OneFactionMember memberFor(const Character& role, std::uint8_t position) {
    pkt::OneFactionMember member{};
    member.memid = role.guid;
    member.memname = role.name;
    member.memlevel = role.level;
    member.memposition = position;
    member.defineId = role.job == 1 ? 10001 : 10002;
    member.zdl = 30000.0;
    member.color = 3;
    member.avatar = 1;
    return member;
}

// The summary of a guild as other roles see it. Applicants are left out of the member count.
pkt::OneFaction listEntry(const LegionGuild& guild) {
    pkt::OneFaction entry{};
    entry.facid = guild.base.facid;
    entry.facname = guild.base.facname;
    entry.faclevel = guild.base.faclevel;
    entry.facicon = guild.base.faciconid;
    entry.facnum = static_cast<std::uint32_t>(std::count_if(
        guild.members.begin(), guild.members.end(),
        [](const pkt::OneFactionMember& member) { return member.memposition != kLegionApplicant; }));
    entry.facmastername = guild.base.facmasname;
    entry.facxuanyan = guild.base.facxuanyan;
    return entry;
}

// Works on a copy, because the prayer mark depends on who asks and the number of applicants is
// counted anew each time. A role without a guild gets a default record.
pkt::SC_FactionBaseInfo baseInfoFor(DevServer& server, const std::string& roleGuid) {
    const LegionGuild* guild = guildOf(server, roleGuid);
    if (guild == nullptr) {
        return pkt::SC_FactionBaseInfo{};
    }
    pkt::SC_FactionBaseInfo base = guild->base;
    if (state(server).prayed.contains(roleGuid)) {
        base.hadpray = 1;
    }
    base.examcount = static_cast<std::uint32_t>(std::count_if(
        guild->members.begin(), guild->members.end(),
        [](const pkt::OneFactionMember& member) { return member.memposition == kLegionApplicant; }));
    return base;
}

// Checks neither name, level nor price; the founding request does that beforehand. The guild is
// stored first and the founder joins afterwards, so that `join` works on the stored guild and not
// on the emptied local one.
LegionGuild& found(DevServer& server, const Character& role, const std::string& name, std::uint32_t icon) {
    LegionServerState& st = state(server);
    LegionGuild guild;
    guild.base.facid = st.nextGuildId++;
    guild.base.facname = name;
    guild.base.faclevel = 1;
    guild.base.faciconid = icon;
    guild.base.facmasname = role.name;
    guild.base.facmasguid = role.guid;
    guild.gsid = role.gsid;
    fullTowers(guild);
    LegionGuild& stored = st.guilds[guild.base.facid] = std::move(guild);
    join(server, stored, memberFor(role, 1));
    return stored;
}

// Keeps a role in one guild's list and there only once. An earlier entry, such as its application,
// is removed before the new one is added. `member` must not refer into this guild's own list, as
// that entry would be gone before it is copied.
void join(DevServer& server, LegionGuild& guild, const pkt::OneFactionMember& member) {
    LegionServerState& st = state(server);
    std::erase_if(guild.members, [&](const pkt::OneFactionMember& m) { return m.memid == member.memid; });
    guild.members.push_back(member);
    st.guildOf[member.memid] = guild.base.facid;
    // Other guilds' applications of the role go.
    for (const std::uint32_t facid : st.applied[member.memid]) {
        // The guild being joined is left out, or the entry just added would be removed again.
        if (LegionGuild* other = guildById(server, facid); other != nullptr && other != &guild) {
            std::erase_if(other->members,
                          [&](const pkt::OneFactionMember& m) { return m.memid == member.memid; });
        }
    }
    // Also drops the empty entry that the lookup in the loop creates for a role without
    // applications.
    st.applied.erase(member.memid);
}

void addRecruits(DevServer& server, LegionGuild& guild, std::size_t count, std::uint32_t level) {
    LegionServerState& st = state(server);
    // Taken before the loop, since the list grows while it runs. Numbering goes on from there:
    // with 5 members in guild 3, the first new one is "npc-3-6".
    const std::size_t first = guild.members.size();
    for (std::size_t k = 0; k < count; ++k) {
        pkt::OneFactionMember member = recruit(st, guild.base.facid, first + k, level);
        // Must come before the move in the following line, which takes the id out of `member`.
        st.guildOf[member.memid] = guild.base.facid;
        guild.members.push_back(std::move(member));
    }
}

void addLog(LegionGuild& guild, pkt::OneFactionLog entry) {
    // Newest first: each entry goes in at the front of the log.
    guild.log.insert(guild.log.begin(), std::move(entry));
}

// Stores the state in the guilds that signed up, so their next base record agrees with the push.
// The push itself is sent even if none has signed up.
bool pushWarState(DevServer& server, std::uint8_t warState) {
    for (auto& [facid, guild] : state(server).guilds) {
        if (guild.signedUp) {
            guild.base.pvpactivitystate = warState;
        }
    }
    pkt::SC_FactionPvp_ActivityStateSyn push;
    push.state = warState;
    return server.push(packetId(PktType::SC_FactionPvp_ActivityStateSyn), push);
}

// Only sends the change. The stored record stays as it was, so a later request for the base record
// still answers with the old value.
bool pushBaseSync(DevServer& server, const std::string& key, std::uint32_t ivalue,
                  const std::string& svalue) {
    pkt::SC_FactionBaseInfoSync push;
    push.key = key;
    push.ivalue = ivalue;
    push.svalue = svalue;
    return server.push(packetId(PktType::SC_FactionBaseInfoSync), push);
}

// Sends the position without touching the member's stored entry.
bool pushMemberPosition(DevServer& server, const std::string& memid, std::uint32_t position) {
    pkt::SC_FactionMemPosSync push;
    push.mguid = memid;
    push.position = position;
    return server.push(packetId(PktType::SC_FactionMemPosSync), push);
}

}  // namespace legion

namespace {

// Has no fields: the guilds live in the server's `LegionServerState`, which the `legion` functions
// share with these handlers.
class LegionFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void LegionFeature::add() {
    LegionServerState& st = featureState<LegionServerState>();
    // Guards guilds that already exist: loading again over a filled state would replace those of
    // the fixture and lose their changes.
    if (!st.loaded) {
        legion::loadFixture(st, options().fixtures);
    }

    pushAtEnterMain([this](Session& s, const Character& role) {
        send(s, packetId(PktType::SC_FactionBaseInfo), legion::baseInfoFor(*this, role.guid));
    });
    builtIn<pkt::CS_FactionBaseInfo>(
        packetId(PktType::CS_FactionBaseInfo), [this](Session& s, const pkt::CS_FactionBaseInfo&) {
            const Character* role = roleOf(s);
            // Answers even without a role, using the same default record that a role outside any
            // guild gets.
            send(s, packetId(PktType::SC_FactionBaseInfo),
                 role != nullptr ? legion::baseInfoFor(*this, role->guid) : pkt::SC_FactionBaseInfo{});
        });
    builtIn<pkt::CS_FactionGetMemberList>(
        packetId(PktType::CS_FactionGetMemberList), [this](Session& s, const pkt::CS_FactionGetMemberList&) {
            const Character* role = roleOf(s);
            const LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
            pkt::SC_FactionGetMemberListRet reply;
            if (guild == nullptr) {
                reply.errorcode = 1;
            } else {
                // Sends the list as stored, applicants included, so their position is what sets
                // them apart.
                reply.memlist = guild->members;
            }
            send(s, packetId(PktType::SC_FactionGetMemberListRet), reply);
        });
    builtIn<pkt::CS_FactionPvp_GetFactionAttackInfo>(
        packetId(PktType::CS_FactionPvp_GetFactionAttackInfo),
        [this](Session& s, const pkt::CS_FactionPvp_GetFactionAttackInfo&) {
            const Character* role = roleOf(s);
            const LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
            pkt::SC_FactionPvp_GetFactionAttackInfo reply;
            // Without a guild the reply goes out with its default contents rather than not at all.
            if (guild != nullptr) {
                reply.info = guild->goals;
                for (const auto& [type, num] : guild->destroyed) {
                    reply.detail.push_back({type, num});
                }
            }
            send(s, packetId(PktType::SC_FactionPvp_GetFactionAttackInfo), reply);
        });

    // Founding: 500 coupons, a name of 1 to 6 characters not taken, a role in no guild.
    builtIn<pkt::CS_FactionCreate>(
        packetId(PktType::CS_FactionCreate), [this](Session& s, const pkt::CS_FactionCreate& r) {
            const Character* role = roleOf(s);
            RoleState* money = roleState(s);
            pkt::SC_FactionCreateRet reply{};
            const std::size_t characters = legion::characterCount(r.facname);
            const auto& guilds = legion::state(*this).guilds;
            // Compares the names exactly, so two that differ only in upper and lower case count as
            // different.
            const bool taken = std::any_of(guilds.begin(), guilds.end(), [&](const auto& entry) {
                return entry.second.base.facname == r.facname;
            });
            // Codes as the client tips them: 1 name taken, 2 name not allowed, 3 coupons short, 4 level
            // short.
            if (role == nullptr || money == nullptr || legion::guildOf(*this, role->guid) != nullptr) {
                // One code covers a missing role and a role that already has a guild. This branch
                // has to stay first, since the later ones use `role` without a check.
                reply.errorcode = 7;
            } else if (role->level < legion::kGuildLevel) {
                reply.errorcode = 4;
            } else if (characters == 0 || characters > legion::kNameCharacters) {
                reply.errorcode = 2;
            } else if (taken) {
                reply.errorcode = 1;
            } else if (!charge::pay(*this, s, RewardType::unbind, legion::kFoundingPrice)) {
                // The payment is the last condition, so the earlier refusals cost nothing, and in
                // the branch below the coupons are already spent.
                reply.errorcode = 3;
            } else {
                const LegionGuild& guild = legion::found(*this, *role, r.facname, r.facicon);
                reply.faclist.push_back(legion::listEntry(guild));
                // Goes out before the founding reply, so the new guild's base record is sent ahead
                // of the news that founding worked.
                send(s, packetId(PktType::SC_FactionBaseInfo), legion::baseInfoFor(*this, role->guid));
            }
            send(s, packetId(PktType::SC_FactionCreateRet), reply);
        });

    // The guild rename requests of the hall.
    builtIn<pkt::CS_getLegionChangeNameTime>(
        packetId(PktType::CS_getLegionChangeNameTime),
        [this](Session& s, const pkt::CS_getLegionChangeNameTime&) {
            const Character* role = roleOf(s);
            const LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
            pkt::SC_getLegionChangeNameTime reply{};
            // 0 stands for a guild that was never renamed as well as for no guild.
            reply.changetime = guild != nullptr ? guild->base.facnamechangetime : 0;
            send(s, packetId(PktType::SC_getLegionChangeNameTime), reply);
        });
    builtIn<pkt::CS_LegionChangeName>(
        packetId(PktType::CS_LegionChangeName), [this](Session& s, const pkt::CS_LegionChangeName& r) {
            const Character* role = roleOf(s);
            RoleState* wallet = roleState(s);
            LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
            pkt::SC_LegionChangeName reply{};
            const std::uint32_t time = serverSeconds();
            const std::size_t characters = legion::characterCount(r.changename);
            // The right to rename rests on the master's id in the base record, not on the member's
            // position.
            if (guild == nullptr || wallet == nullptr || guild->base.facmasguid != role->guid) {
                reply.errorcode = 1;
            } else if (guild->base.facnamechangetime != 0 &&
                       time - guild->base.facnamechangetime < legion::kRenameDays * 86400) {
                // Less than 30 * 86400 = 2592000 seconds have passed since the last rename. A
                // stored time of 0 skips this test, so the first rename does not have to wait.
                reply.errorcode = 2;
            } else if (characters == 0 || characters > legion::kNameCharacters) {
                // The length rule is the one for founding, but the code differs: 7 here, 2 there.
                reply.errorcode = 7;
            } else if (!charge::pay(*this, s, RewardType::unbind, legion::kRenamePrice)) {
                reply.errorcode = 3;
            } else {
                pkt::OneFactionLog entry{};
                entry.p1 = time;
                entry.p2 = "changename";
                entry.p3 = role->name;
                // Holds the old name, so the log entry has to be made before `facname` changes
                // below.
                entry.p4 = guild->base.facname;
                entry.p5 = r.changename;
                legion::addLog(*guild, entry);
                guild->base.facname = r.changename;
                // Starts the thirty days. It is set only here, after the payment, so a refused
                // rename does not restart the wait.
                guild->base.facnamechangetime = time;
                reply.changename = r.changename;
                reply.changetime = time;
            }
            send(s, packetId(PktType::SC_LegionChangeName), reply);
        });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(Legion, devserver::LegionFeature);
