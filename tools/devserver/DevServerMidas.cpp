#include "devserver/DevServerMidas.h"

#include "devserver/DevServer.h"

#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

constexpr std::uint32_t kMidasRefused = 1;
constexpr std::uint32_t kMidasMilestones[] = {10, 20, 30};

struct MidasState {
    bool loaded = false;
    nlohmann::json fixture = nlohmann::json::object();
    std::map<std::string, pkt::S2C_MidasTouchData> roles;
};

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
    return list[index % list.size()].get<std::uint32_t>();
}

}  // namespace

void DevServer::registerMidasBuiltIns() {
    pushAtEnterMain([this](Session& s, const Character& character) {
        if (pkt::S2C_MidasTouchData* record = midasRecordOf(*this, &character)) {
            send(s, packetId(PktType::S2C_MidasTouchData), *record);
        }
    });
    builtIn<pkt::C2S_MidasTouchPray>(
        packetId(PktType::C2S_MidasTouchPray), [this](Session& s, const pkt::C2S_MidasTouchPray&) {
            pkt::S2C_MidasTouchData* record = midasRecordOf(*this, roleOf(s));
            const nlohmann::json& fixture = midasState(*this).fixture;
            const nlohmann::json prices = fixture.value("prices", nlohmann::json::array());
            if (record == nullptr || record->Count >= prices.size()) {
                send(s, packetId(PktType::S2C_MidasTouchPray), pkt::S2C_MidasTouchPray{kMidasRefused, {}});
                return;
            }
            const std::uint32_t multiple =
                midasAt(fixture.value("multiples", nlohmann::json::array()), record->Count, 1);
            const pkt::MidasTouchRecord use{static_cast<std::uint32_t>(engine::Clock::nowSeconds()),
                                            prices[record->Count].get<std::uint32_t>(),
                                            fixture.value("base", 60000u) * multiple, multiple};
            record->Record.push_back(use);
            ++record->Count;
            record->Bind += use.Bind;
            send(s, packetId(PktType::S2C_MidasTouchPray), pkt::S2C_MidasTouchPray{0, use});
        });
    builtIn<pkt::C2S_MidasTouchGetBoxReward>(
        packetId(PktType::C2S_MidasTouchGetBoxReward),
        [this](Session& s, const pkt::C2S_MidasTouchGetBoxReward& request) {
            pkt::S2C_MidasTouchData* record = midasRecordOf(*this, roleOf(s));
            const bool milestone = std::find(std::begin(kMidasMilestones), std::end(kMidasMilestones),
                                             request.Count) != std::end(kMidasMilestones);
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
