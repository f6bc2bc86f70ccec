/*
 * Answers the client's fair packets out of one server-wide state, which holds the parsed fixture
 * and a record per character guid. A record is made from the fixture the first time a role is
 * looked up, and from then on purchases, cooking and setOpen change only the record. Handlers go
 * through fairRoleOf for the record, which loads the fixture on the way, and answer from what the
 * record then holds. The fixture is still read at each purchase and mix, for limits and recipes.
 */
#include "devserver/DevServerNightFair.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/CommonPacketNightFair.h"
#include "app/public/NightFairPacket.h"
#include "app/public/PacketEnum.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

// Refusal codes of the buy and mix replies; in both, 0 means success.
constexpr std::uint8_t kFairNoGoods = 2;
constexpr std::uint8_t kFairBadRecipe = 1;

std::uint32_t fairNow() {
    return static_cast<std::uint32_t>(engine::Clock::nowSeconds());
}

struct FairRole {
    bool open = true;
    // Absolute time in clock seconds, as in the buffs, while the fixture gives durations. It is
    // only reported to the client: purchases are gated by `open` alone.
    std::uint32_t endTime = 0;
    // Units bought so far, keyed by fair type and then the good's position.
    std::map<std::pair<std::uint8_t, std::uint8_t>, std::uint32_t> bought;
    std::vector<pkt::FairBuff> buffs;
};
HG_DEVSERVER_FIELDS(FairRole, open, endTime, bought, buffs);

struct FairState {
    bool loaded = false;
    nlohmann::json fixture = nlohmann::json::object();
    RoleEntries<FairRole> roles;
};
HG_DEVSERVER_STATE(FairState, "FairState", roles);

FairState& fairState(DevServer& server) {
    FairState& state = server.featureState<FairState>();
    if (!state.loaded) {
        // Set before the read, so a missing or malformed file is logged once and not tried again.
        // The fixture then stays an empty object, on which the `value` lookups still work and give
        // their defaults.
        state.loaded = true;
        if (const auto file = readJsonFile(server.fixturesFolder() + "/nightfair.json");
            file && file->is_object()) {
            state.fixture = *file;
        } else {
            engine::log::error("devserver: the night fair has no fixture {}/nightfair.json",
                               server.fixturesFolder());
        }
    }
    return state;
}

// Null only for a null character; otherwise the record is created on demand. Fixture values are
// copied at that moment, so the end time and starting buffs count from the role's first lookup,
// not from each entry.
FairRole* fairRoleOf(DevServer& server, const Character* character) {
    if (character == nullptr) {
        return nullptr;
    }
    FairState& state = fairState(server);
    auto found = state.roles.find(character->guid);
    if (found == state.roles.end()) {
        FairRole role;
        role.open = state.fixture.value("open", true);
        role.endTime = fairNow() + state.fixture.value("seconds", 3600u);
        const nlohmann::json buffs = state.fixture.value("buffs", nlohmann::json::array());
        for (const nlohmann::json& buff : buffs) {
            // A buff of 600 seconds created at 1000 is stored as ending at 1600.
            role.buffs.push_back({buff.value("defineid", 1u), fairNow() + buff.value("seconds", 600u)});
        }
        found = state.roles.emplace(character->guid, std::move(role)).first;
    }
    return &found->second;
}

pkt::SC_NightFairMainRet fairMain(const FairRole& role) {
    pkt::SC_NightFairMainRet state{role.open, role.endTime, {}};
    for (const auto& [cell, count] : role.bought) {
        state.buycounts.push_back({cell.first, cell.second, count});
    }
    return state;
}

// Positions count from 1. With a stall list of [5, 3], position 2 gives 3, while position 0 or 3
// gives 0, as does an unlisted fair type; a limit of 0 refuses every purchase.
std::uint32_t fairMaxBuy(const nlohmann::json& fixture, std::uint8_t fairType, std::uint8_t position) {
    const nlohmann::json stalls = fixture.value("maxBuy", nlohmann::json::object());
    const nlohmann::json stall = stalls.value(std::to_string(fairType), nlohmann::json::array());
    return position >= 1 && position <= stall.size() ? stall[position - 1u].get<std::uint32_t>() : 0;
}

class NightFairFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void NightFairFeature::add() {
    pushAtEnterMain([this](Session& s, const Character& character) {
        if (FairRole* role = fairRoleOf(*this, &character)) {
            send(s, packetId(PktType::SC_NightFairMainRet), fairMain(*role));
            send(s, packetId(PktType::SC_NightFairBuffRet), pkt::SC_NightFairBuffRet{role->buffs});
        }
    });
    builtIn<pkt::CS_NightFairMain>(packetId(PktType::CS_NightFairMain),
                                   [this](Session& s, const pkt::CS_NightFairMain&) {
                                       if (FairRole* role = fairRoleOf(*this, roleOf(s))) {
                                           send(s, packetId(PktType::SC_NightFairMainRet), fairMain(*role));
                                       }
                                   });
    builtIn<pkt::CS_NightFairBuy>(
        packetId(PktType::CS_NightFairBuy), [this](Session& s, const pkt::CS_NightFairBuy& request) {
            FairRole* role = fairRoleOf(*this, roleOf(s));
            if (role == nullptr) {
                return;
            }
            // A good not bought before starts at 0 here. The reference lets the accepted purchase
            // below update the record directly.
            std::uint32_t& bought = role->bought[{request.fairtype, request.position}];
            const std::uint32_t max =
                fairMaxBuy(fairState(*this).fixture, request.fairtype, request.position);
            // With a limit of 5 and 3 bought, 2 more pass (5 is not above 5) and 3 more are
            // refused. A refusal carries the unchanged count.
            if (!role->open || request.num == 0 || bought + request.num > max) {
                send(s, packetId(PktType::SC_NightFairBuyRet),
                     pkt::SC_NightFairBuyRet{kFairNoGoods, {request.fairtype, request.position, bought}});
                return;
            }
            bought += request.num;
            send(s, packetId(PktType::SC_NightFairBuyRet),
                 pkt::SC_NightFairBuyRet{0, {request.fairtype, request.position, bought}});
        });
    builtIn<pkt::CS_NightFairMix>(
        packetId(PktType::CS_NightFairMix), [this](Session& s, const pkt::CS_NightFairMix& request) {
            FairRole* role = fairRoleOf(*this, roleOf(s));
            const nlohmann::json recipes =
                fairState(*this).fixture.value("recipes", nlohmann::json::object());
            const std::string key = std::to_string(request.mixdefineid);
            // The null check covers the use of `role` below. Unlike a purchase, a mix without a
            // role still gets a refusal.
            if (role == nullptr || !recipes.contains(key) || request.num == 0) {
                send(s, packetId(PktType::SC_NightFairMixRet), pkt::SC_NightFairMixRet{kFairBadRecipe, {}});
                return;
            }
            // Refers into the local copy `recipes`, so it is valid only within this handler.
            const nlohmann::json& recipe = recipes[key];
            send(s, packetId(PktType::SC_NightFairMixRet),
                 pkt::SC_NightFairMixRet{0, {{4, recipe.value("dish", 0u), request.num}}});
            if (recipe.contains("buff")) {
                // One entry per request, whatever `num` is, and added even when the same buff is
                // already listed.
                role->buffs.push_back({recipe.value("buff", 1u), fairNow() + recipe.value("seconds", 3600u)});
                send(s, packetId(PktType::SC_NightFairBuffRet), pkt::SC_NightFairBuffRet{role->buffs});
            }
        });
}

namespace nightfair {

bool setOpen(DevServer& server, bool open) {
    Session* session = server.latestSession(Side::Game);
    FairRole* role = session != nullptr ? fairRoleOf(server, server.roleOf(*session)) : nullptr;
    if (role == nullptr) {
        return false;
    }
    role->open = open;
    // A role was found only through a session, so `session` is not null here.
    return server.send(*session, packetId(PktType::SC_NightFairMainRet), fairMain(*role));
}

}  // namespace nightfair
}  // namespace devserver

HG_DEVSERVER_FEATURE(NightFair, devserver::NightFairFeature);
