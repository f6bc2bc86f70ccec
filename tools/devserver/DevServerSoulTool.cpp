// The devserver's soul tools: what a role owns (given by the tests' kit), wearing one into a lineup slot of
// its kind, and strengthening by feeding unworn ones at the client's tables: a fed tool gives 80 % of what it
// gathered plus the base experience of its colour, each point costs 1000 soul coins. A refused strengthen is
// answered with `ret` 1 and changes nothing.

#include "devserver/DevServerSoulTool.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace devserver {
namespace {

// Holds the tools of a role in one server state, under the role's guid and then the tool's uuid,
// and works on it from three entry points. pushSoulTools() fills it and tells the client,
// wearRefusal() reads it beside the role's lineup, and the strengthen handler registered in add()
// removes the fed tools from it and rewrites the target. Which tool sits in which slot is not kept
// here: it comes from lineupOf(), whose slots 11 to 19 both checks scan. The tables are loaded by
// the first wear check or strengthen, whichever comes first.
constexpr std::uint32_t kSoulToolCoins = RewardType::bind;
constexpr std::uint32_t kSoulToolBagType = 40;
constexpr std::uint32_t kSoulToolFirstSlot = 11;
constexpr double kSoulToolFeedShare = 0.8;
constexpr double kSoulToolCoinsPerExp = 1000;

struct SoulToolTables {
    // Says that loading was tried, not that it worked: it is set before the files are read.
    bool loaded = false;
    // defineid -> (kind, colour).
    std::map<std::uint32_t, std::pair<std::string, std::uint32_t>> tools;
    // level -> colour -> exp / expsum.
    std::map<std::uint32_t, std::map<std::uint32_t, double>> exp;
    std::map<std::uint32_t, std::map<std::uint32_t, double>> expsum;
    // The highest level in the level table; 0 while nothing is loaded, and then no tool counts as
    // below the top.
    std::uint32_t top = 0;
};

struct SoulToolServerState {
    SoulToolTables tables;
    RoleEntries<std::map<std::string, pkt::InventorySoulTool>> roles;
};
HG_DEVSERVER_STATE(SoulToolServerState, "SoulToolServerState", roles);

// Turns one object of a level row, colour to number, into a map. A missing or non-object member
// gives an empty map and a value that is no number is left out, so both read as 0 later. The
// colour keys must be decimal text for std::stoul.
std::map<std::uint32_t, double> soulToolColumn(const nlohmann::json& row, const char* name) {
    std::map<std::uint32_t, double> column;
    const auto found = row.find(name);
    if (found == row.end() || !found->is_object()) {
        return column;
    }
    for (const auto& [colour, value] : found->items()) {
        if (value.is_number()) {
            column[static_cast<std::uint32_t>(std::stoul(colour))] = value.get<double>();
        }
    }
    return column;
}

void loadSoulToolTables(SoulToolTables& tables, const std::string& folder) {
    // Set first so that a missing file is reported once and not read again on each request. The
    // tables then stay empty, which refuses both wearing and strengthening.
    tables.loaded = true;
    const auto base = readJsonFile(folder + "/hunqimentbase.json");
    const auto levels = readJsonFile(folder + "/hunqi_lvup.json");
    if (!base || !base->is_object() || !levels || !levels->is_object()) {
        engine::log::error("devserver: soul-tool tables missing in {}; every strengthen is refused", folder);
        return;
    }
    for (const auto& [key, row] : base->items()) {
        if (row.is_object()) {
            // Keyed by defineid and not by the row's own key, because the owned tools carry a
            // defineid. Of two rows with the same one the later wins.
            tables.tools[row.value("defineid", 0u)] = {row.value("pos", std::string()),
                                                       row.value("quality_color", 0u)};
        }
    }
    for (const auto& [key, row] : levels->items()) {
        if (!row.is_object()) {
            continue;
        }
        const std::uint32_t level = row.value("level", 0u);
        tables.exp[level] = soulToolColumn(row, "exp");
        tables.expsum[level] = soulToolColumn(row, "expsum");
        tables.top = std::max(tables.top, level);
    }
}

// Reads one cell of a level table; a missing level or colour counts as 0 instead of failing.
double soulToolAt(const std::map<std::uint32_t, std::map<std::uint32_t, double>>& column, std::uint32_t level,
                  std::uint32_t colour) {
    const auto row = column.find(level);
    if (row == column.end()) {
        return 0;
    }
    const auto value = row->second.find(colour);
    return value == row->second.end() ? 0.0 : value->second;
}

class SoulToolFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    bool pushSoulTools(const std::vector<pkt::InventorySoulTool>& tools);
};

}  // namespace

// Stores the tools before sending them, so a request that follows the push finds them. A tool
// whose uuid the role already holds replaces the old one, level and experience included. Without a
// role on the newest game connection nothing is stored.
bool SoulToolFeature::pushSoulTools(const std::vector<pkt::InventorySoulTool>& tools) {
    Session* session = latestSession(Side::Game);
    const Character* role = session != nullptr ? roleOf(*session) : nullptr;
    if (role == nullptr) {
        return false;
    }
    auto& owned = featureState<SoulToolServerState>().roles[role->guid];
    for (const pkt::InventorySoulTool& tool : tools) {
        owned[tool.uuid] = tool;
    }
    send(*session, packetId(PktType::SC_InventorySoulToolList),
         pkt::SC_InventorySoulToolList{"updateone", tools});
    return true;
}

namespace soultool {

// Answers whether a tool may go into a slot, without changing the lineup. It passes when the role
// owns the tool, the tables know its defineid, its kind fits the slot, the position is in range
// and has its slot 1 filled, and no position wears the tool yet. The slot has to be within 11 to
// 19 for the index into kKinds to hold.
std::string wearRefusal(DevServer& server, const Character& role, int position, std::uint32_t slot,
                        const std::string& uuid) {
    SoulToolServerState& state = server.featureState<SoulToolServerState>();
    if (!state.tables.loaded) {
        loadSoulToolTables(state.tables, server.dataFolder());
    }
    const auto& owned = state.roles[role.guid];
    const auto tool = owned.find(uuid);
    // An unowned tool and one with an unknown defineid both end as tools.end(), so the single test
    // below covers them before the row is read.
    const auto row =
        tool == owned.end() ? state.tables.tools.end() : state.tables.tools.find(tool->second.defineid);
    static const char* const kKinds[] = {"hqz", "hqy", "hql"};
    // Three slots in a row share a kind: 11 to 13 take "hqz", 14 to 16 "hqy", 17 to 19 "hql". Slot
    // 15 gives (15 - 11) / 3 = 1, so "hqy".
    if (row == state.tables.tools.end() || position < 1 || position > kLineupBattlePositions ||
        row->second.first != kKinds[(slot - kSoulToolFirstSlot) / 3]) {
        return "无法装备";
    }
    const LineupState& lineup = server.lineupOf(role);
    if (lineup.slots[static_cast<std::size_t>(position)][1].empty()) {
        return "无法装备";
    }
    // One tool can be worn once in the whole lineup. The asked slot is scanned too, so putting a
    // tool again where it already sits is refused.
    for (int other = 1; other <= kLineupBattlePositions; ++other) {
        for (std::uint32_t s = kSoulToolFirstSlot; s < kSoulToolFirstSlot + 9; ++s) {
            if (lineup.slots[static_cast<std::size_t>(other)][s] == uuid) {
                return "无法装备";
            }
        }
    }
    return "";
}

}  // namespace soultool

void SoulToolFeature::add() {
    const std::string folder = dataFolder();
    builtIn<
        pkt::CS_SoulToolQiangHua>(packetId(PktType::CS_SoulToolQiangHua), [this, folder](
                                                                              Session& s,
                                                                              const pkt::CS_SoulToolQiangHua&
                                                                                  r) {
        // Each refusal comes before the first change to the owned tools. Keep new checks above the
        // erase loop, or a refused request would lose its materials.
        const auto refuseIt = [this, &s] {
            send(s, packetId(PktType::SC_SoulToolQiangHua), pkt::SC_SoulToolQiangHua{1});
        };
        const Character* role = roleOf(s);
        if (role == nullptr) {
            return refuseIt();
        }
        SoulToolServerState& state = featureState<SoulToolServerState>();
        if (!state.tables.loaded) {
            loadSoulToolTables(state.tables, folder);
        }
        auto& owned = state.roles[role->guid];
        const auto target = owned.find(r.uuid);
        // Empty for a tool whose defineid has no row. The target and each material are tested with
        // it first, and the later dereferences rely on that.
        const auto colourOf = [&state](const pkt::InventorySoulTool& tool) -> std::optional<std::uint32_t> {
            const auto row = state.tables.tools.find(tool.defineid);
            return row == state.tables.tools.end() ? std::nullopt : std::optional(row->second.second);
        };
        if (target == owned.end() || !colourOf(target->second) || r.useitemuuidlist.empty() ||
            target->second.qhlevel >= state.tables.top) {
            return refuseIt();
        }
        const LineupState& lineup = lineupOf(*role);
        // Collects what is worn at any battle position, so that a tool in use cannot be eaten.
        std::set<std::string> worn;
        for (int position = 1; position <= kLineupBattlePositions; ++position) {
            for (std::uint32_t slot = kSoulToolFirstSlot; slot < kSoulToolFirstSlot + 9; ++slot) {
                worn.insert(lineup.slots[static_cast<std::size_t>(position)][slot]);
            }
        }
        std::set<std::string> fed;
        double gained = 0;
        // One bad material refuses the whole request. The insert into `fed` also catches a uuid
        // named twice, which would otherwise count its experience twice.
        for (const std::string& uuid : r.useitemuuidlist) {
            const auto material = owned.find(uuid);
            if (uuid == r.uuid || material == owned.end() || worn.contains(uuid) ||
                !fed.insert(uuid).second || !colourOf(material->second)) {
                return refuseIt();
            }
            const std::uint32_t colour = *colourOf(material->second);
            // Rounds down for each tool, not for the sum. With an expsum of 500, 37 carried
            // experience and a base of 10, a tool gives 537 * 0.8 + 10 = 439.6, so 439; two of
            // them give 878, not 879.
            gained += std::floor(
                (soulToolAt(state.tables.expsum, material->second.qhlevel, colour) + material->second.qhexp) *
                    kSoulToolFeedShare +
                soulToolAt(state.tables.exp, 0, colour));
        }
        // Payment is the last thing that can refuse, after the gain and so the price is known: 878
        // points cost 878000.
        if (!charge::pay(*this, s, kSoulToolCoins, gained * kSoulToolCoinsPerExp)) {
            return refuseIt();
        }
        for (const std::string& uuid : fed) {
            owned.erase(uuid);
            send(s, packetId(PktType::SC_InvertoryItemDel), pkt::SC_InvertoryItemDel{kSoulToolBagType, uuid});
        }
        // `target` still points at its entry: erasing from a std::map leaves other iterators
        // valid, and the target's own uuid was refused as a material.
        pkt::InventorySoulTool& tool = target->second;
        const std::uint32_t colour = *colourOf(tool);
        // Works with the total gathered since the start, because expsum is cumulative. With an
        // expsum of 100, 300 and 600 for levels 1 to 3, a tool at level 1 with 50 carried and 200
        // gained has 350: it reaches level 2 and keeps 50.
        const double total = soulToolAt(state.tables.expsum, tool.qhlevel, colour) + tool.qhexp + gained;
        std::uint32_t level = tool.qhlevel;
        while (level < state.tables.top && soulToolAt(state.tables.expsum, level + 1, colour) <= total) {
            ++level;
        }
        tool.qhlevel = level;
        // At the top level the rest is dropped, not carried.
        tool.qhexp = level >= state.tables.top
                         ? 0
                         : static_cast<std::uint32_t>(total - soulToolAt(state.tables.expsum, level, colour));
        // The client hears of the deleted tools first, then of the strengthened one, then gets the
        // result 0.
        send(s, packetId(PktType::SC_InventorySoulToolList),
             pkt::SC_InventorySoulToolList{"qianghua", {tool}});
        send(s, packetId(PktType::SC_SoulToolQiangHua), pkt::SC_SoulToolQiangHua{0});
    });
}

namespace soultool {

// The way in for code outside this unit, since the feature class is local to it; false also when
// the server has no such feature.
bool pushTools(DevServer& server, const std::vector<pkt::InventorySoulTool>& tools) {
    SoulToolFeature* feature = server.feature<SoulToolFeature>();
    return feature != nullptr && feature->pushSoulTools(tools);
}

}  // namespace soultool

}  // namespace devserver

HG_DEVSERVER_FEATURE(SoulTool, devserver::SoulToolFeature);
