// The devserver's guild sacrifice: the guild's progress and log, one sacrifice a role, and the four progress
// boxes of the guild's level, from the client's faction_praytype and faction tables. A sacrifice charges the
// kind's price and pays the guild contribution, experience and progress the window shows; a box pays the
// reward its window shows. The log is kept per guild, the boxes per role.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerLegion.h"
#include "devserver/DevServerPushes.h"
#include "devserver/StateJson.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/LegionPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Log.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devserver {
namespace {

// Kinds run from 1 to 3 in the requests; handleStartSfc turns down a number outside that range
// even if the table has a row for it.
constexpr std::uint8_t kSfcKinds = 3;
// Sets the length of a level's box array, the number of item columns tables() reads and the range
// handleOpenSfcBox accepts, so the three change together.
constexpr std::uint8_t kSfcBoxes = 4;
// Refusal codes, as the client reads them.
constexpr std::uint32_t kSfcNoGuild = 1;
constexpr std::uint32_t kSfcDoneToday = 2;
constexpr std::uint32_t kSfcVipShort = 3;
constexpr std::uint32_t kSfcPriceShort = 4;
constexpr std::uint32_t kSfcNotReached = 5;
constexpr std::uint32_t kSfcCollected = 6;
constexpr std::uint32_t kSfcNoSuchBox = 7;

// What one kind costs and yields. tables() fills it by position, so a field that is moved or
// inserted here must move in that initialiser too.
struct SfcKind {
    // Both prices are read as doubles and cut to whole numbers when charged, so 10.5 would cost
    // 10.
    double needbind = 0;
    double needunbind = 0;
    std::uint32_t needvip = 0;
    std::uint32_t prayadd = 0;
    std::uint32_t getexp = 0;
    std::uint32_t getgx = 0;
};

// A box of a guild level: its reward and the progress it needs.
struct SfcBox {
    pkt::OneReward reward{};
    std::uint32_t need = 0;
};

struct SfcTables {
    // Set on the first attempt to load, whether or not the files were readable.
    bool loaded = false;
    std::map<std::uint8_t, SfcKind> kinds;
    // Keyed by guild level, then by box number less one. An empty optional marks a box the level's
    // row doesn't define.
    std::map<std::uint32_t, std::array<std::optional<SfcBox>, kSfcBoxes>> boxes;
};
HG_DEVSERVER_CACHE(SfcTables);

struct SfcGuild {
    std::vector<pkt::OneSfcLog> log;
};
HG_DEVSERVER_FIELDS(SfcGuild, log);

struct SfcRole {
    // Box numbers from 1 to 4 as the client sends them, not array indices; they go back unchanged
    // in the info reply.
    std::set<std::uint8_t> opened;
};
HG_DEVSERVER_FIELDS(SfcRole, opened);

struct SfcState {
    // Keyed by the guild's facid. Only the log is held here: progress, experience and level stay
    // in the legion's own guild record.
    std::map<std::uint32_t, SfcGuild> guilds;
    RoleEntries<SfcRole> roles;
};
HG_DEVSERVER_STATE(SfcState, "GuildSacrifice", guilds, roles);

class GuildSacrificeFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;

  private:
    const SfcTables& tables();
    void handleGetSfcInfo(Session& s, const pkt::CS_FactionGetSfcInfo&);
    void handleStartSfc(Session& s, const pkt::CS_FactionStartSfc& r);
    void handleOpenSfcBox(Session& s, const pkt::CS_FactionOpenSfcBox& r);
    // Progress and experience reach the role's client as the guild's base pushes.
    void pushBase(Session& s, const std::string& key, std::uint32_t value);
};

void GuildSacrificeFeature::add() {
    answer(PktType::CS_FactionGetSfcInfo, &GuildSacrificeFeature::handleGetSfcInfo);
    answer(PktType::CS_FactionStartSfc, &GuildSacrificeFeature::handleStartSfc);
    answer(PktType::CS_FactionOpenSfcBox, &GuildSacrificeFeature::handleOpenSfcBox);
}

// Reads both tables on the first call and hands out the same cache afterwards. Nothing changes it
// once filled, so handlers may keep references and pointers into it.
const SfcTables& GuildSacrificeFeature::tables() {
    SfcTables& cache = featureState<SfcTables>();
    if (cache.loaded) {
        return cache;
    }
    // Marked before the reads, so a missing file is logged once and leaves its map empty instead
    // of being tried again on each request.
    cache.loaded = true;
    const std::string folder = dataFolder();
    if (const auto kinds = readJsonFile(folder + "/faction_praytype.json"); kinds && kinds->is_array()) {
        for (const nlohmann::json& row : *kinds) {
            // A repeated defineid replaces the earlier row. A row without one lands on kind 0,
            // which no request can reach.
            cache.kinds[row.value("defineid", std::uint8_t{0})] =
                SfcKind{row.value("needbind", 0.0), row.value("needunbind", 0.0), row.value("needvip", 0u),
                        row.value("prayadd", 0u),   row.value("getexp", 0u),      row.value("getgx", 0u)};
        }
    } else {
        engine::log::error("devserver: faction_praytype.json is missing or not a list");
    }
    if (const auto levels = readJsonFile(folder + "/faction.json"); levels && levels->is_array()) {
        for (const nlohmann::json& row : *levels) {
            auto& boxes = cache.boxes[row.value("defineid", 0u)];
            for (std::uint8_t box = 1; box <= kSfcBoxes; ++box) {
                const auto item = row.value("item" + std::to_string(box), std::vector<std::uint32_t>{});
                // The first three numbers make the reward and the fourth is the progress needed:
                // {a, b, c, 500} opens at 500. A shorter list leaves the box empty, and opening it
                // then answers kSfcNoSuchBox.
                if (item.size() >= 4) {
                    boxes[box - 1] = SfcBox{{item[0], item[1], item[2]}, item[3]};
                }
            }
        }
    } else {
        engine::log::error("devserver: faction.json is missing or not a list");
    }
    return cache;
}

// The value is the new total, not the gain: progress 40 with a gain of 10 is pushed as 50. It goes
// to the given session alone.
void GuildSacrificeFeature::pushBase(Session& s, const std::string& key, std::uint32_t value) {
    pkt::SC_FactionBaseInfoSync push;
    push.key = key;
    push.ivalue = value;
    send(s, packetId(PktType::SC_FactionBaseInfoSync), push);
}

void GuildSacrificeFeature::handleGetSfcInfo(Session& s, const pkt::CS_FactionGetSfcInfo&) {
    const Character* role = roleOf(s);
    // A connection without a role gets a null guild too, so one check covers both cases.
    const LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    pkt::SC_FactionGetSfcInfoRet reply{};
    if (guild == nullptr) {
        reply.errorcode = kSfcNoGuild;
    } else {
        SfcState& state = featureState<SfcState>();
        reply.prayvalue = guild->base.facpray;
        reply.faclevel = guild->base.faclevel;
        // Indexing creates an empty record for a guild or role seen for the first time, so the
        // first request gets empty lists rather than a failure.
        reply.prayloglist = state.guilds[guild->base.facid].log;
        const auto& opened = state.roles[role->guid].opened;
        reply.boxget.assign(opened.begin(), opened.end());
    }
    send(s, packetId(PktType::SC_FactionGetSfcInfoRet), reply);
}

// The checks run from the cheapest to the one with an effect: payment is the last condition, so a
// refusal for guild, repeat or VIP level takes nothing. The reply goes out on every path, with its
// code left at zero on success.
void GuildSacrificeFeature::handleStartSfc(Session& s, const pkt::CS_FactionStartSfc& r) {
    const Character* role = roleOf(s);
    LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    RoleState* wallet = roleState(s);
    pkt::SC_FactionStartSfcRet reply{};
    reply.praytype = r.praytype;
    const auto& kinds = tables().kinds;
    const auto kind = kinds.find(r.praytype);
    LegionServerState& guilds = legion::state(*this);
    // An unknown kind shares the no-guild code. This branch must stay first, because the later
    // ones dereference guild, wallet and kind.
    if (guild == nullptr || wallet == nullptr || r.praytype < 1 || r.praytype > kSfcKinds ||
        kind == kinds.end()) {
        // The set belongs to the legion state, not to SfcState; this feature reads it and adds to
        // it.
        reply.errorcode = kSfcNoGuild;
    } else if (guilds.prayed.contains(role->guid)) {
        reply.errorcode = kSfcDoneToday;
    } else if (characterTemplate().vip.level < kind->second.needvip) {
        reply.errorcode = kSfcVipShort;
    } else if (const SfcKind& price = kind->second;
               !charge::payAll(*this, s,
                               {{charge::kCoupons, 0, static_cast<std::uint32_t>(price.needunbind)},
                                {RewardType::bind, 0, static_cast<std::uint32_t>(price.needbind)}})) {
        reply.errorcode = kSfcPriceShort;
    } else {
        const SfcKind& gains = kind->second;
        // Recorded right after payment, so a second request from the same role stops at the prayed
        // check before payAll.
        guilds.prayed.insert(role->guid);
        // guild points at the legion's stored record, so the gain counts for the whole guild and
        // decides which boxes its members can open.
        guild->base.facpray += gains.prayadd;
        guild->base.facexp += gains.getexp;
        featureState<SfcState>().guilds[guild->base.facid].log.push_back(
            {role->guid, role->name, r.praytype, 0});
        grantShown(server(), s, *wallet, {{RewardType::jtgx, 0, gains.getgx}});
        // Pushed after the additions so that the client receives totals that already hold this
        // sacrifice.
        pushBase(s, "prayvalue", guild->base.facpray);
        pushBase(s, "facexp", guild->base.facexp);
    }
    send(s, packetId(PktType::SC_FactionStartSfcRet), reply);
}

// The box comes from the guild's current level, the progress from the guild and the opened mark
// from the role, so each member collects a box separately.
void GuildSacrificeFeature::handleOpenSfcBox(Session& s, const pkt::CS_FactionOpenSfcBox& r) {
    const Character* role = roleOf(s);
    const LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
    RoleState* wallet = roleState(s);
    pkt::SC_FactionOpenSfcBoxRet reply{};
    reply.boxid = r.boxid;
    // Null when there is no guild, the number is out of range or the level has no row; it points
    // at an empty optional when the row lacks that box. Both end in kSfcNoSuchBox.
    const std::optional<SfcBox>* box = nullptr;
    if (guild != nullptr && r.boxid >= 1 && r.boxid <= kSfcBoxes) {
        const auto& levels = tables().boxes;
        if (const auto level = levels.find(guild->base.faclevel); level != levels.end()) {
            // The range check above keeps this index between 0 and 3.
            box = &level->second[r.boxid - 1];
        }
    }
    if (guild == nullptr || wallet == nullptr) {
        reply.errorcode = kSfcNoGuild;
    } else if (box == nullptr || !box->has_value()) {
        reply.errorcode = kSfcNoSuchBox;
    } else if (SfcRole& mine = featureState<SfcState>().roles[role->guid]; mine.opened.contains(r.boxid)) {
        reply.errorcode = kSfcCollected;
    } else if (guild->base.facpray < (*box)->need) {
        reply.errorcode = kSfcNotReached;
    } else {
        mine.opened.insert(r.boxid);
        grantShown(server(), s, *wallet, {(*box)->reward});
    }
    send(s, packetId(PktType::SC_FactionOpenSfcBoxRet), reply);
}

}  // namespace
}  // namespace devserver

HG_DEVSERVER_FEATURE(GuildSacrifice, devserver::GuildSacrificeFeature);
