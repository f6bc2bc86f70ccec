/*
 * Keeps a group recharge activity in memory: tiers of entries read from a JSON fixture, with a
 * separate copy of them for each role. The fixture is read on first need, by a client request or
 * by recharge(), and a role's copy is made right after, so loading must come first. recharge()
 * adds to the role's total and moves its entries on; the two packet handlers only show those
 * entries or mark one as claimed. Both routes meet in the shared GroupState, keyed by the
 * character's guid.
 */
#include "devserver/DevServerGroupRecharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/ChargeGroupPacket.h"
#include "app/public/CommonPacketQuiz.h"
#include "app/public/PacketEnum.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

constexpr std::uint32_t kGroupRefused = 1;
// An entry starts open, becomes waiting or claimable once enough has been recharged, and ends as
// claimed, which groupRefresh never changes again.
constexpr std::int32_t kGroupStateOpen = 0;
constexpr std::int32_t kGroupStateWaiting = 1;
constexpr std::int32_t kGroupStateClaimable = 2;
constexpr std::int32_t kGroupStateClaimed = 3;

struct GroupEntry {
    std::int32_t id = 0;
    std::uint32_t yuan = 0;
    std::int32_t count = 0;
    std::int32_t need = 0;
    std::int32_t state = kGroupStateOpen;
};
HG_DEVSERVER_FIELDS(GroupEntry, id, yuan, count, need, state);

// Each role owns its copy of the tiers because the state of an entry differs from role to role.
struct GroupRole {
    std::uint32_t charged = 0;
    std::array<std::vector<GroupEntry>, 3> tiers;
};
HG_DEVSERVER_FIELDS(GroupRole, charged, tiers);

struct GroupState {
    std::string fixtures;
    bool loaded = false;
    std::uint32_t endTime = 0;
    // The pattern copied into a new GroupRole; its entries stay open, since only role copies are
    // refreshed or claimed.
    std::array<std::vector<GroupEntry>, 3> tiers;
    RoleEntries<GroupRole> roles;
};
HG_DEVSERVER_STATE(GroupState, "GroupState", endTime, roles);

void loadGroupRecharge(GroupState& state) {
    // Set before the read, so a missing or malformed fixture is logged once and not tried again.
    // endTime is then left as it was and no tiers are added.
    state.loaded = true;
    const std::string& fixtures = state.fixtures;
    const auto file = readJsonFile(fixtures + "/groupcharge.json");
    if (!file || !file->is_object()) {
        engine::log::error("devserver: the group recharge has no fixture {}/groupcharge.json", fixtures);
        return;
    }
    // The fixture gives a duration, not a moment: with endSeconds 600 the activity closes 600
    // seconds after this load, and without it after an hour.
    state.endTime =
        static_cast<std::uint32_t>(engine::Clock::nowSeconds()) + file->value("endSeconds", 3600U);
    const nlohmann::json tiers = file->value("tiers", nlohmann::json::array());
    // Bounded on both sides: fixture tiers past the third are ignored, and missing ones stay
    // empty.
    for (std::size_t tier = 0; tier < state.tiers.size() && tier < tiers.size(); ++tier) {
        for (const nlohmann::json& one : tiers[tier]) {
            GroupEntry entry;
            entry.id = one.value("id", 0);
            entry.yuan = one.value("yuan", 0U);
            entry.count = one.value("count", 0);
            // The first tier depends on yuan alone, so its need is 0. In the others a missing need
            // falls back to count, which makes the player condition already met.
            entry.need = tier == 0 ? 0 : one.value("need", entry.count);
            state.tiers[tier].push_back(entry);
        }
    }
}

void groupRefresh(GroupRole& role) {
    for (auto& tier : role.tiers) {
        for (GroupEntry& entry : tier) {
            if (entry.state == kGroupStateClaimed || role.charged < entry.yuan) {
                continue;
            }
            // With yuan 100, count 3 and need 5, a role that has charged 100 gets waiting; with
            // count 5 it gets claimable.
            entry.state = entry.count >= entry.need ? kGroupStateClaimable : kGroupStateWaiting;
        }
    }
}

class GroupRechargeFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void GroupRechargeFeature::add() {
    featureState<GroupState>().fixtures = options().fixtures;
    // Finds the role's record or creates it, loading the fixture first so that a new record does
    // not copy empty tiers. Null means that the session has no character.
    const auto roleOfSession = [this](Session& session) -> GroupRole* {
        const Character* character = roleOf(session);
        if (character == nullptr) {
            return nullptr;
        }
        GroupState& state = featureState<GroupState>();
        if (!state.loaded) {
            loadGroupRecharge(state);
        }
        auto found = state.roles.find(character->guid);
        if (found == state.roles.end()) {
            found = state.roles.emplace(character->guid, GroupRole{0, state.tiers}).first;
        }
        return &found->second;
    };
    builtIn<pkt::CS_ChargeGroupMain>(
        packetId(PktType::CS_ChargeGroupMain),
        [this, roleOfSession](Session& s, const pkt::CS_ChargeGroupMain&) {
            pkt::SC_ChargeGroupMain reply;
            GroupRole* role = roleOfSession(s);
            const std::uint32_t now = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
            const GroupState& state = featureState<GroupState>();
            // A closed activity is not an error: the reply keeps errorcode 0 and its lists stay
            // empty. The second at which endTime is reached already counts as closed.
            if (role == nullptr || state.endTime <= now) {
                reply.errorcode = role == nullptr ? kGroupRefused : 0;
            } else {
                reply.CGState = 1;
                // The client is sent the seconds left, not the end moment.
                reply.EndTime = state.endTime - now;
                reply.EncEndTime = reply.EndTime;
                std::array<std::vector<pkt::SC_CGOneItem>*, 3> lists{&reply.OneList, &reply.TwoList,
                                                                     &reply.ThreeList};
                for (std::size_t tier = 0; tier < lists.size(); ++tier) {
                    for (const GroupEntry& entry : role->tiers[tier]) {
                        lists[tier]->push_back({entry.id, entry.state, entry.count});
                    }
                }
            }
            send(s, packetId(PktType::SC_ChargeGroupMain), reply);
        });
    builtIn<pkt::CS_ChargeGroupGetReward>(
        packetId(PktType::CS_ChargeGroupGetReward),
        [this, roleOfSession](Session& s, const pkt::CS_ChargeGroupGetReward& request) {
            // Starts as refused and turns to 0 only when a claimable entry is found, so a wrong
            // index, an unknown id and a second claim all get the same answer.
            pkt::SC_ChargeGroupGetReward reply{static_cast<std::uint8_t>(kGroupRefused)};
            GroupRole* role = roleOfSession(s);
            if (role != nullptr && request.ListIndex >= 1 && request.ListIndex <= 3) {
                // ListIndex counts from 1, so 1 to 3 select tiers 0 to 2; the range check above
                // keeps the subtraction within the array.
                for (GroupEntry& entry : role->tiers[static_cast<std::size_t>(request.ListIndex - 1)]) {
                    if (entry.id == request.DefineId && entry.state == kGroupStateClaimable) {
                        entry.state = kGroupStateClaimed;
                        reply.errorcode = 0;
                    }
                }
            }
            send(s, packetId(PktType::SC_ChargeGroupGetReward), reply);
        });
}

namespace groupRecharge {

// Returns false, with nothing changed, when there is no game session or it has no character.
bool recharge(DevServer& server, std::uint32_t yuan) {
    Session* session = server.latestSession(Side::Game);
    const Character* character = session != nullptr ? server.roleOf(*session) : nullptr;
    if (character == nullptr) {
        return false;
    }
    GroupState& state = server.featureState<GroupState>();
    if (!state.loaded) {
        loadGroupRecharge(state);
    }
    auto found = state.roles.find(character->guid);
    if (found == state.roles.end()) {
        found = state.roles.emplace(character->guid, GroupRole{0, state.tiers}).first;
    }
    found->second.charged += yuan;
    // Must follow the addition, because entries are compared with the new total. This is the one
    // place where entries leave the open state.
    groupRefresh(found->second);
    return true;
}

}  // namespace groupRecharge
}  // namespace devserver

HG_DEVSERVER_FEATURE(GroupRecharge, devserver::GroupRechargeFeature);
