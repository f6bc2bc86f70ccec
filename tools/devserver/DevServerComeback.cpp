/*
 * Offers each role a one-time gift described by a JSON fixture. The offer is pushed with its
 * period, rewards and claimed flag when a role enters the main scene, and a claim request is
 * answered with a result code. Both paths use comebackState, which reads the fixture at its first
 * call and holds the claimed guids and the one pending refusal for the whole server.
 */
#include "devserver/DevServerComeback.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/ComebackPacket.h"
#include "app/public/PacketEnum.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <set>
#include <string>

namespace devserver {
namespace {

constexpr std::uint8_t kComebackAlreadyClaimed = 2;
constexpr std::int64_t kComebackDay = 86400;

struct ComebackState {
    bool loaded = false;
    nlohmann::json fixture = nlohmann::json::object();
    std::set<std::string> claimed;
    std::uint8_t refusal = 0;
};
HG_DEVSERVER_STATE(ComebackState, "ComebackState", claimed);

ComebackState& comebackState(DevServer& server) {
    ComebackState& state = server.featureState<ComebackState>();
    if (!state.loaded) {
        // Set before the read, so a file that yields no object is logged once and the defaults in
        // comebackRecord serve from then on.
        state.loaded = true;
        if (const auto file = readJsonFile(server.fixturesFolder() + "/comeback.json");
            file && file->is_object()) {
            state.fixture = *file;
        } else {
            engine::log::error("devserver: the returning-player gift has no fixture {}/comeback.json",
                               server.fixturesFolder());
        }
    }
    return state;
}

pkt::SC_PlayerComeback comebackRecord(DevServer& server, const Character& role) {
    ComebackState& state = comebackState(server);
    const std::int64_t now = engine::Clock::nowSeconds();
    pkt::SC_PlayerComeback record{};
    record.state = state.fixture.value("state", std::uint8_t{1});
    // The period is worked out afresh at each push: with the defaults it began 86400 seconds ago
    // and ends 518400 seconds ahead.
    record.sarttime = static_cast<std::uint32_t>(now + state.fixture.value("startDays", -1) * kComebackDay);
    record.endtime = static_cast<std::uint32_t>(now + state.fixture.value("endDays", 6) * kComebackDay);
    for (const nlohmann::json& reward : state.fixture.value("rewards", nlohmann::json::array())) {
        record.enclist.push_back(
            {reward.value("type", 4u), reward.value("id", 0u), reward.value("count", 1u)});
    }
    record.encstate = state.claimed.contains(role.guid) ? 1 : 0;
    return record;
}

class ComebackFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void ComebackFeature::add() {
    pushAtEnterMain([this](Session& s, const Character& role) {
        send(s, packetId(PktType::SC_PlayerComeback), comebackRecord(*this, role));
    });
    builtIn<pkt::CS_PlayerComebackGetEnc>(
        packetId(PktType::CS_PlayerComebackGetEnc), [this](Session& s, const pkt::CS_PlayerComebackGetEnc&) {
            ComebackState& state = comebackState(*this);
            const Character* role = roleOf(s);
            std::uint8_t code = state.refusal;
            // Cleared as soon as it is read, so a pending refusal answers one claim only.
            state.refusal = 0;
            // A nonzero code skips the insert, so a refused role can still claim later. insert
            // reports false for a guid already present, and a session without a role gets the same
            // code.
            if (code == 0 && (role == nullptr || !state.claimed.insert(role->guid).second)) {
                code = kComebackAlreadyClaimed;
            }
            send(s, packetId(PktType::SC_PlayerComebackGetEnc), pkt::SC_PlayerComebackGetEnc{code});
        });
}

namespace comeback {

void refuseNextClaim(DevServer& server, std::uint8_t code) {
    comebackState(server).refusal = code;
}

}  // namespace comeback
}  // namespace devserver

HG_DEVSERVER_FEATURE(Comeback, devserver::ComebackFeature);
