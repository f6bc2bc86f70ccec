// The match cheering: the server keeps which team each role backed for which match and tells its clock;
// a support costs 1000 coupons, once per match, while the match (of the client's world table) runs.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/PacketEnum.h"
#include "app/public/WorldCheerPacket.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Clock.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

constexpr double kWorldCheerPrice = 1000;
// One code for both refusals, a second support and a failed payment; 0 in the same place of the
// answer means accepted.
constexpr std::uint8_t kWorldCheerRefused = 1;

struct CheerState {
    // By role guid, each list in the order in which the supports were made.
    std::map<std::string, std::vector<pkt::OneTeam>> backed;
};
HG_DEVSERVER_STATE(CheerState, "CheerState", backed);

class WorldFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void WorldFeature::add() {
    builtIn<pkt::CS_WorldMain>(packetId(PktType::CS_WorldMain), [this](Session& s, const pkt::CS_WorldMain&) {
        const Character* character = roleOf(s);
        if (character == nullptr) {
            return;
        }
        // A role that has backed nobody gets an empty list, which the map lookup creates.
        send(s, packetId(PktType::SC_WorldMain),
             pkt::SC_WorldMain{featureState<CheerState>().backed[character->guid],
                               static_cast<std::uint32_t>(engine::Clock::nowSeconds())});
    });
    builtIn<pkt::CS_Buyteam>(packetId(PktType::CS_Buyteam), [this](Session& s,
                                                                   const pkt::CS_Buyteam& request) {
        const Character* character = roleOf(s);
        RoleState* state = roleState(s);
        if (character == nullptr || state == nullptr) {
            return;
        }
        std::vector<pkt::OneTeam>& backed = featureState<CheerState>().backed[character->guid];
        // Only the match id is compared, not the team. A role that backed team 1 in a match
        // therefore cannot back team 2 in it as well.
        const bool again = std::any_of(backed.begin(), backed.end(), [&request](const pkt::OneTeam& team) {
            return team.id == request.id;
        });
        // The order matters: a repeated support is caught before `pay` runs and costs nothing.
        if (again || !charge::pay(*this, s, RewardType::unbind, kWorldCheerPrice)) {
            send(s, packetId(PktType::SC_BuyteamInfo),
                 pkt::SC_BuyteamInfo{request.id, request.teamnumber, kWorldCheerRefused});
            return;
        }
        // Recorded only after the payment went through, so a role that is short can try the same
        // match again.
        backed.push_back({request.id, request.teamnumber, 0});
        send(s, packetId(PktType::SC_BuyteamInfo), pkt::SC_BuyteamInfo{request.id, request.teamnumber, 0});
    });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(World, devserver::WorldFeature);
