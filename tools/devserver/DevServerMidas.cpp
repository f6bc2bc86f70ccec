/*
 * Runs the gold touch as request handlers over one MidasState: a fixture, a price list and a
 * stored record per role. Entering the main scene pushes the role's record. A use request checks
 * the record's count against the price list, charges the price, rolls the count forward, grants
 * the coins and answers with the new entry. Milestone claims read that same count, and setUses
 * overwrites it from outside. Every path reaches the record through midasRecordOf, which creates
 * it on first sight.
 */
#include "devserver/DevServerMidas.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/MidasPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

constexpr std::uint32_t kMidasRefused = 1;
// Use counts at which a box can be claimed; a claim for any other number is refused.
constexpr std::uint32_t kMidasMilestones[] = {10, 20, 30};

struct MidasState {
    bool loaded = false;
    nlohmann::json fixture = nlohmann::json::object();
    bool pricesLoaded = false;
    // The price of each use, by use number - 1, as the client's `MidasTouch` table has it.
    std::vector<std::uint32_t> prices;
    RoleEntries<pkt::S2C_MidasTouchData> roles;
};
// Only `roles` is named here; the fixture and the prices come from files on first use.
HG_DEVSERVER_STATE(MidasState, "MidasState", roles);

void loadMidasPrices(MidasState& state, const std::string& data) {
    // Set before reading, so a missing table is reported once and leaves `prices` empty, which
    // refuses each use.
    state.pricesLoaded = true;
    const auto table = readJsonFile(data + "/MidasTouch.json");
    if (!table || !table->is_object()) {
        engine::log::error("devserver: the gold touch has no table {}/MidasTouch.json; every use is refused",
                           data);
        return;
    }
    // Keyed by use number, so row order in the file does not matter and a repeated number keeps
    // the later row. Rows 1, 2 and 4 give two prices, because the walk below stops at the missing
    // 3.
    std::map<std::uint32_t, std::uint32_t> byUse;
    for (const auto& [key, row] : table->items()) {
        const bool wellFormed = row.is_object() && row.contains("DefineID") &&
                                row["DefineID"].is_number_unsigned() && row.contains("Price") &&
                                row["Price"].is_number_unsigned();
        // Use numbers start at 1, which frees 0 to mark a malformed row.
        const std::uint32_t use = wellFormed ? row["DefineID"].get<std::uint32_t>() : 0;
        if (use == 0) {
            engine::log::error("devserver: MidasTouch row {} has no use number or price; skipped", key);
            continue;
        }
        byUse[use] = row["Price"].get<std::uint32_t>();
    }
    // Uses are made in order, so a gap ends them.
    for (std::uint32_t use = 1; byUse.contains(use); ++use) {
        state.prices.push_back(byUse[use]);
    }
}

MidasState& midasState(DevServer& server) {
    MidasState& state = server.featureState<MidasState>();
    if (!state.loaded) {
        state.loaded = true;
        if (const auto file = readJsonFile(server.fixturesFolder() + "/midas.json");
            file && file->is_object()) {
            state.fixture = *file;
        } else {
            engine::log::error("devserver: the gold touch has no fixture {}/midas.json",
                               server.fixturesFolder());
        }
    }
    return state;
}

// Returns a pointer into the stored record, so changes made by handlers last; null when there is
// no character. A new record starts at the fixture's `count`, or 0.
pkt::S2C_MidasTouchData* midasRecordOf(DevServer& server, const Character* character) {
    if (character == nullptr) {
        return nullptr;
    }
    MidasState& state = midasState(server);
    auto found = state.roles.find(character->guid);
    if (found == state.roles.end()) {
        pkt::S2C_MidasTouchData record;
        record.Count = state.fixture.value("count", 0u);
        found = state.roles.emplace(character->guid, record).first;
    }
    return &found->second;
}

std::uint32_t midasAt(const nlohmann::json& list, std::uint32_t index, std::uint32_t fallback) {
    if (!list.is_array() || list.empty()) {
        return fallback;
    }
    // Wraps past the end: with three entries, index 4 reads entry 1.
    return list[index % list.size()].get<std::uint32_t>();
}

class MidasFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void MidasFeature::add() {
    // Copied into the use handler, which outlives this call and reads the price table at the first
    // request.
    const std::string data = dataFolder();
    pushAtEnterMain([this](Session& s, const Character& character) {
        if (pkt::S2C_MidasTouchData* record = midasRecordOf(*this, &character)) {
            send(s, packetId(PktType::S2C_MidasTouchData), *record);
        }
    });
    builtIn<pkt::C2S_MidasTouchPray>(
        packetId(PktType::C2S_MidasTouchPray), [this, data](Session& s, const pkt::C2S_MidasTouchPray&) {
            pkt::S2C_MidasTouchData* record = midasRecordOf(*this, roleOf(s));
            RoleState* wallet = roleState(s);
            MidasState& state = midasState(*this);
            if (!state.pricesLoaded) {
                loadMidasPrices(state, data);
            }
            // The order matters: the count is checked before it indexes `prices`, and payment
            // comes last, so a refusal for any other reason costs nothing.
            if (record == nullptr || wallet == nullptr || record->Count >= state.prices.size() ||
                !charge::pay(*this, s, RewardType::unbind, state.prices[record->Count])) {
                send(s, packetId(PktType::S2C_MidasTouchPray), pkt::S2C_MidasTouchPray{kMidasRefused, {}});
                return;
            }
            // `Count` is still the number of earlier uses here, so it indexes both lists from 0.
            // With prices 5, 10, 20, multiples 1, 2 and the default base, a role with one use pays
            // 10 and gets 60000 * 2 = 120000.
            const std::uint32_t price = state.prices[record->Count];
            const std::uint32_t multiple =
                midasAt(state.fixture.value("multiples", nlohmann::json::array()), record->Count, 1);
            const pkt::MidasTouchRecord use{static_cast<std::uint32_t>(engine::Clock::nowSeconds()), price,
                                            state.fixture.value("base", 60000u) * multiple, multiple};
            record->Record.push_back(use);
            ++record->Count;
            record->Bind += use.Bind;
            // The coins the record shows are the role's.
            grant(s, *wallet, 0, {DungeonReward{RewardType::bind, 0, use.Bind}}, 0);
            send(s, packetId(PktType::S2C_MidasTouchPray), pkt::S2C_MidasTouchPray{0, use});
        });
    builtIn<pkt::C2S_MidasTouchGetBoxReward>(
        packetId(PktType::C2S_MidasTouchGetBoxReward),
        [this](Session& s, const pkt::C2S_MidasTouchGetBoxReward& request) {
            pkt::S2C_MidasTouchData* record = midasRecordOf(*this, roleOf(s));
            const bool milestone = std::find(std::begin(kMidasMilestones), std::end(kMidasMilestones),
                                             request.Count) != std::end(kMidasMilestones);
            // `BoxReward` lists the counts already claimed, so each milestone succeeds once per
            // role.
            const bool ok = record != nullptr && milestone && record->Count >= request.Count &&
                            std::find(record->BoxReward.begin(), record->BoxReward.end(), request.Count) ==
                                record->BoxReward.end();
            if (ok) {
                record->BoxReward.push_back(request.Count);
            }
            send(s, packetId(PktType::S2C_MidasTouchGetBoxReward),
                 pkt::S2C_MidasTouchGetBoxReward{request.Count, ok ? 0u : kMidasRefused});
        });
}

namespace midas {

// Only `Count` changes; past entries, the coin total and claimed boxes stay. Setting 20 opens the
// 10 and 20 milestones but not 30. Returns false without a game session or a character, otherwise
// the result of the send.
bool setUses(DevServer& server, std::uint32_t count) {
    Session* session = server.latestSession(Side::Game);
    pkt::S2C_MidasTouchData* record =
        session != nullptr ? midasRecordOf(server, server.roleOf(*session)) : nullptr;
    if (record == nullptr) {
        return false;
    }
    record->Count = count;
    return server.send(*session, packetId(PktType::S2C_MidasTouchData), *record);
}

}  // namespace midas
}  // namespace devserver

HG_DEVSERVER_FEATURE(Midas, devserver::MidasFeature);
