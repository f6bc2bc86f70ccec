/*
 * Runs a red packet event whose state is shared by all roles: one end time, one record per role
 * and one map of packets given out. Entering the main scene starts or renews the event and pushes
 * the role's record. Giving out spends one of the role's triggers and puts a packet in the shared
 * map, from which roles then claim a share by uuid. Recharges reported through the redpackets
 * namespace raise the charge total that the achievements and one of the two rankings read. Role
 * records are created on first use, so no call has to come before another.
 */
#include "devserver/DevServerRedPackets.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/PacketEnum.h"
#include "app/public/RedPacketPacket.h"
#include "app/public/enum/SortType.h"

#include "engine/base/Clock.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace devserver {
namespace {

constexpr std::uint32_t kRedPacketEventSeconds = 86400;
constexpr std::uint32_t kRedPacketKinds = 4;
// Ten claims of 88 take 880 of a packet's 888, so the number of claims runs out before the amount
// does.
constexpr std::uint32_t kRedPacketShare = 88;
constexpr std::uint32_t kRedPacketTotal = 888;
constexpr std::uint32_t kRedPacketRefused = 1;

// Whole seconds in 32 bits, the unit of every time stored or compared here.
std::uint32_t redPacketNow() {
    return static_cast<std::uint32_t>(engine::Clock::nowSeconds());
}

struct RedPacketRole {
    // Copied when the record is made, so the rankings can name a role that has no connection.
    std::string name;
    std::uint32_t received = 0;
    std::vector<pkt::RedPacketTriggerItem> triggers;
    std::uint32_t charge = 0;
    std::uint32_t chargeCount = 0;
    std::vector<std::uint32_t> achieved;
    // Uuids of the packets this role has drawn from. The set blocks a second claim, and its size
    // is the claim count in the ranking.
    std::set<std::string> opened;
};
HG_DEVSERVER_FIELDS(RedPacketRole, name, received, triggers, charge, chargeCount, achieved, opened);

struct RedPacketState {
    // Zero lies before any current time, so the first entry to the main scene starts the event.
    std::uint32_t endTime = 0;
    // Numbers the packet uuids for the whole server, not per role, so two roles never give out
    // packets with the same uuid.
    std::uint32_t nextId = 1;
    RoleEntries<RedPacketRole> roles;
    std::map<std::string, pkt::RedPacketItem> packets;
};
HG_DEVSERVER_STATE(RedPacketState, "RedPacketState", endTime, nextId, roles, packets);

// Finds the role's record or makes it with one trigger of each kind. Triggers are filled only at
// creation, so a spent one does not come back on a later call. A role with guid r1 starts with
// r1-trigger-1 to r1-trigger-4.
RedPacketRole& redPacketRole(RedPacketState& state, const Character& character) {
    auto found = state.roles.find(character.guid);
    if (found == state.roles.end()) {
        RedPacketRole role;
        role.name = character.name;
        for (std::uint32_t kind = 1; kind <= kRedPacketKinds; ++kind) {
            role.triggers.push_back(
                {character.guid + "-trigger-" + std::to_string(kind), redPacketNow(), kind});
        }
        found = state.roles.emplace(character.guid, std::move(role)).first;
    }
    return found->second;
}

class RedPacketsFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void RedPacketsFeature::add() {
    pushAtEnterMain([this](Session& s, const Character& character) {
        RedPacketState& state = featureState<RedPacketState>();
        // An event that has ended is replaced by a new one at the next entry. Only the end time
        // moves: triggers, charges and packets carry over.
        if (state.endTime <= redPacketNow()) {
            state.endTime = redPacketNow() + kRedPacketEventSeconds;
        }
        RedPacketRole& role = redPacketRole(state, character);
        pkt::S2C_SendRedPacketInfo record;
        record.RedPacketTrigger = role.triggers;
        record.Charge = role.charge;
        record.ChargeCount = role.chargeCount;
        record.ChargeAchievement = role.achieved;
        record.EndTime = state.endTime;
        send(s, packetId(PktType::S2C_SendRedPacketInfo), record);
    });
    builtIn<pkt::C2S_GiveOutRedPacket>(
        packetId(PktType::C2S_GiveOutRedPacket),
        [this](Session& s, const pkt::C2S_GiveOutRedPacket& request) {
            const Character* character = roleOf(s);
            pkt::S2C_GiveOutRedPacket reply;
            reply.UUID = request.UUID;
            // The reply starts as a refusal and is changed only on success, so each request gets
            // exactly one answer, even without a role.
            reply.RetCode = kRedPacketRefused;
            if (character != nullptr) {
                RedPacketState& state = featureState<RedPacketState>();
                auto& triggers = redPacketRole(state, *character).triggers;
                const auto found = std::find_if(triggers.begin(), triggers.end(),
                                                [&](const auto& item) { return item.UUID == request.UUID; });
                // The uuid must be among this role's own unspent triggers and the event must still
                // be running.
                if (found != triggers.end() && state.endTime > redPacketNow()) {
                    // Spending the trigger is what limits each one to a single packet: a repeated
                    // request no longer finds it.
                    triggers.erase(found);
                    // Refers into the reply, so filling the packet fills the answer. The copy
                    // stored in the shared map below is the one that claims draw down.
                    pkt::RedPacketItem& packet = reply.RedPacket;
                    packet.UUID = "packet-" + std::to_string(state.nextId++);
                    packet.CreateTime = redPacketNow();
                    packet.PlayerID = character->guid;
                    packet.Name = character->name;
                    packet.Icon = std::to_string(character->job == 1 ? 10001 : 10002);
                    // The giver's recharge total at this moment, sent as text. Later recharges do
                    // not change it.
                    packet.Charge = std::to_string(redPacketRole(state, *character).charge);
                    packet.Total = kRedPacketTotal;
                    packet.Count = 10;
                    packet.Left = kRedPacketTotal;
                    packet.LeftCount = 10;
                    state.packets[packet.UUID] = packet;
                    reply.RetCode = 0;
                }
            }
            send(s, packetId(PktType::S2C_GiveOutRedPacket), reply);
        });
    builtIn<pkt::C2S_ReceiveRedPacket>(
        packetId(PktType::C2S_ReceiveRedPacket),
        [this](Session& s, const pkt::C2S_ReceiveRedPacket& request) {
            const Character* character = roleOf(s);
            pkt::S2C_ReceiveRedPacket reply{request.UUID, 0, kRedPacketRefused};
            RedPacketState& state = featureState<RedPacketState>();
            const auto packet = state.packets.find(request.UUID);
            if (character != nullptr && packet != state.packets.end()) {
                RedPacketRole& role = redPacketRole(state, *character);
                // Success means the packet exists, not that something was paid: an empty or
                // already opened one answers 0 with nothing received. The remaining count is
                // tested before the uuid is recorded, so an emptied packet is not counted among
                // the role's claims.
                reply.RetCode = 0;
                // An emptied packet or a second claim gives nothing.
                if (packet->second.LeftCount > 0 && role.opened.insert(request.UUID).second) {
                    // The cap at what is left keeps the unsigned subtraction below from wrapping.
                    reply.Receive = std::min(kRedPacketShare, packet->second.Left);
                    role.received += reply.Receive;
                    packet->second.Left -= reply.Receive;
                    --packet->second.LeftCount;
                }
            }
            send(s, packetId(PktType::S2C_ReceiveRedPacket), reply);
        });
    builtIn<pkt::C2S_GetRedPacketChargeReward>(
        packetId(PktType::C2S_GetRedPacketChargeReward),
        [this](Session& s, const pkt::C2S_GetRedPacketChargeReward& request) {
            const Character* character = roleOf(s);
            pkt::S2C_GetRedPacketChargeReward reply{request.DefineID, kRedPacketRefused};
            if (character != nullptr) {
                RedPacketRole& role = redPacketRole(featureState<RedPacketState>(), *character);
                // The sample table's rows are recharges of 100 yuan and more; row n needs n * 100 here.
                const bool reached = role.charge >= request.DefineID * 100;
                const bool claimed = std::find(role.achieved.begin(), role.achieved.end(),
                                               request.DefineID) != role.achieved.end();
                // Row 0 would count as reached with no recharge at all, so it is excluded. With a
                // charge of 250, rows 1 and 2 can be claimed once each and row 3 is refused.
                // Claiming does not reduce the charge.
                if (request.DefineID > 0 && reached && !claimed) {
                    role.achieved.push_back(request.DefineID);
                    reply.RetCode = 0;
                }
            }
            send(s, packetId(PktType::S2C_GetRedPacketChargeReward), reply);
        });
    // The two rankings: by recharge (with the recharge count) and by amount received (with the claims).
    for (const SortType type : {SortType::RPCharge, SortType::RPReceive}) {
        // One handler per ranking, with the type captured by value because the loop variable is
        // gone when a request arrives.
        answerSortData(toIndex(type), [this, type](Session& s, const pkt::CS_GetSortData& request) {
            pkt::SC_GetSortData reply;
            reply.index = request.index;
            for (const auto& [guid, role] : std::as_const(featureState<RedPacketState>().roles)) {
                pkt::SortData entry;
                entry.name = role.name;
                entry.playerid = guid;
                const bool byCharge = type == SortType::RPCharge;
                entry.value = byCharge ? role.charge : role.received;
                entry.paramnum1 =
                    byCharge ? role.chargeCount : static_cast<std::uint32_t>(role.opened.size());
                // Roles with nothing recharged or received are left out instead of being listed at
                // zero.
                if (entry.value > 0) {
                    reply.sortlist.push_back(entry);
                }
            }
            // Highest value first. The stable sort keeps equal roles in the order of the role
            // records, so repeated requests agree.
            std::stable_sort(
                reply.sortlist.begin(), reply.sortlist.end(),
                [](const pkt::SortData& a, const pkt::SortData& b) { return a.value > b.value; });
            send(s, packetId(PktType::SC_GetSortData), reply);
        });
    }
}

namespace redpackets {

// Needs a role on the newest game connection and returns false without one, otherwise the result
// of the push. The push carries the new totals and not the increase: recharges of 30 and 70 yuan
// send 30 with count 1, then 100 with count 2, which reaches achievement row 1.
bool recharge(DevServer& server, std::uint32_t yuan) {
    Session* session = server.latestSession(Side::Game);
    const Character* character = session != nullptr ? server.roleOf(*session) : nullptr;
    if (character == nullptr) {
        return false;
    }
    RedPacketRole& role = redPacketRole(server.featureState<RedPacketState>(), *character);
    role.charge += yuan;
    ++role.chargeCount;
    return server.send(*session, packetId(PktType::S2C_UpdateRedPacketChargeValue),
                       pkt::S2C_UpdateRedPacketChargeValue{role.charge, role.chargeCount});
}

}  // namespace redpackets
}  // namespace devserver

HG_DEVSERVER_FEATURE(RedPackets, devserver::RedPacketsFeature);
