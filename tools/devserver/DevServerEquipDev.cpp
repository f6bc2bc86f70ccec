// Equipment strengthening and refining as the game server decides them. Strengthen: each of the asked steps
// (1 or 5) is done while the piece is below the strengthen cap (60) and twice the role's level and the soul
// coins pay the next level's `equip_qianghua` price; every third strengthen of the role is critical and adds
// two levels (within the caps). Refine: the stones sent must be held; their exp (5, 10, 25, 50) raises the
// refine level by the piece colour's `equip_jinglian` needs up to the cap (15). A strengthen is answered by
// the piece's equipment-list record (operate "qianghua"), the coins, then the reply; a refine by the spent
// stones, then the record (operate "jinglian"), which is the client's reply. A request that changes nothing
// is refused with a tip, which ends the client's wait.

#include "devserver/DevServerEquipDev.h"
#include "devserver/DevServerCharge.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerDayEvents.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/DevServerTables.h"
#include "devserver/StateJson.h"

#include "app/public/BagPacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"

#include "app/public/enum/RewardEnums.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>

namespace devserver {
namespace {

using Json = nlohmann::json;

constexpr std::uint32_t kStrengthenCap = 60;
constexpr std::uint32_t kRefineCap = 15;
constexpr std::uint32_t kCriticalEvery = 3;
constexpr std::uint32_t kCriticalLevels = 2;
constexpr std::array<std::uint32_t, 4> kStones{40008, 40009, 40010, 40011};
constexpr std::array<std::uint32_t, 4> kStoneExp{5, 10, 25, 50};

// The client's tables this server reads, once per data folder.
struct EquipDevTables {
    Json base;
    Json prices;
    Json refine;

    static const EquipDevTables& of(const std::string& folder) {
        return tablesOf<EquipDevTables>(folder, "equipment",
                                        {{&EquipDevTables::base, "equipmentbase"},
                                         {&EquipDevTables::prices, "equip_qianghua"},
                                         {&EquipDevTables::refine, "equip_jinglian"}});
    }

    std::int64_t colourOf(std::uint32_t defineid) const {
        return static_cast<std::int64_t>(tableNumber(tableRow(base, defineid), "color"));
    }
};

struct StrengthenCount {
    std::uint32_t done = 0;
};
HG_DEVSERVER_STATE(StrengthenCount, "StrengthenCount", done);

class EquipDevFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    bool pushEquipDevKit(const std::map<std::uint32_t, std::uint32_t>& stacks, double coins);
};

}  // namespace

bool EquipDevFeature::pushEquipDevKit(const std::map<std::uint32_t, std::uint32_t>& stacks, double coins) {
    Session* session = latestSession(Side::Game);
    RoleState* state = session != nullptr ? roleState(*session) : nullptr;
    if (state == nullptr) {
        return false;
    }
    grantKit(*this, *session, *state, stacks, {{RewardType::bind, coins}});
    return true;
}

void EquipDevFeature::add() {
    const std::string folder = dataFolder();
    const auto served = [this]<class S>(PacketId type, std::function<void(Session&, const S&)> handler) {
        addRoute(packetId(type),
                 [handler = std::move(handler)](Session& session, const engine::net::Frame& frame) {
                     if (const std::optional<S> request = decodeFrame<S>(frame)) {
                         handler(session, *request);
                     }
                 });
    };
    // The role's piece of that uuid, the developed store made from the template at first use; null when the
    // role owns no such piece.
    const auto pieceOf = [this](Session& session, const std::string& uuid) -> pkt::InventoryEquipment* {
        Character* role = roleOf(session);
        if (role == nullptr) {
            return nullptr;
        }
        auto& pieces = developedEquipmentOf(*role);
        const auto found = pieces.find(uuid);
        return found == pieces.end() ? nullptr : &found->second;
    };

    served(PktType::C2S_EquipQianghua,
           std::function([=, this](Session& session, const pkt::CS_EquipQianghua& request) {
               pkt::InventoryEquipment* piece = pieceOf(session, request.uuid);
               Character* role = roleOf(session);
               if (piece == nullptr || role == nullptr || (request.times != 1 && request.times != 5)) {
                   refuse(session, "无法强化");
                   return;
               }
               RoleState& state = stateOf(*role);
               const EquipDevTables& tables = EquipDevTables::of(folder);
               const std::string column = "bind_color" + std::to_string(tables.colourOf(piece->defineid));
               const std::uint32_t cap = std::min<std::uint32_t>(kStrengthenCap, role->level * 2);
               std::uint8_t done = 0;
               std::uint8_t critical = 0;
               double spent = 0;
               for (std::uint32_t step = 0; step < request.times && piece->level < cap; ++step) {
                   const Json* next = tableRow(tables.prices, piece->level + 1);
                   const double price = tableNumber(next, column.c_str());
                   if (next == nullptr || charge::balanceOf(state, RewardType::bind) < spent + price) {
                       break;
                   }
                   spent += price;
                   ++done;
                   // The strengthens done so far decide the critical ones.
                   const bool crit = ++roleFeatureState<StrengthenCount>(*role).done % kCriticalEvery == 0;
                   critical = static_cast<std::uint8_t>(critical + (crit ? 1 : 0));
                   piece->level = std::min(cap, piece->level + (crit ? kCriticalLevels : 1));
               }
               if (done == 0) {
                   refuse(session, piece->level >= cap ? "已达强化上限" : "银币不足");
                   return;
               }
               engine::log::info("devserver: {} strengthened {} times ({} critical) to level {}", piece->uuid,
                                 done, critical, piece->level);
               send(session, packetId(PktType::S2C_InventoryEquipmentList),
                    pkt::SC_InventoryEquipmentList{"qianghua", {*piece}});
               charge::pay(*this, session, RewardType::bind, spent);
               countTask(*this, session, TaskKind::Strengthen, done);
               send(session, packetId(PktType::SC_EquipQianghuaRet),
                    pkt::SC_EquipQianghuaRet{piece->uuid, done, static_cast<std::uint8_t>(piece->level),
                                             critical});
           }));

    served(
        PktType::C2S_EquipJinglian,
        std::function([=, this](Session& session, const pkt::CS_EquipJinglian& request) {
            pkt::InventoryEquipment* piece = pieceOf(session, request.uuid);
            RoleState* state = roleState(session);
            const std::array<std::uint32_t, 4> counts{request.jls1, request.jls2, request.jls3, request.jls4};
            std::uint32_t exp = 0;
            for (std::size_t stone = 0; stone < counts.size(); ++stone) {
                exp += counts[stone] * kStoneExp[stone];
            }
            if (piece == nullptr || state == nullptr || exp == 0) {
                refuse(session, "无法精炼");
                return;
            }
            if (piece->jllevel >= kRefineCap) {
                refuse(session, "已精炼到最高级");
                return;
            }
            std::vector<pkt::OneReward> stones;
            for (std::size_t stone = 0; stone < counts.size(); ++stone) {
                stones.push_back({RewardType::commodity, kStones[stone], counts[stone]});
            }
            if (!charge::payAll(*this, session, stones)) {
                refuse(session, "精炼石不足");
                return;
            }
            const EquipDevTables& tables = EquipDevTables::of(folder);
            const std::string column = "exp_color" + std::to_string(tables.colourOf(piece->defineid));
            std::uint32_t pool = piece->jlexp + exp;
            while (piece->jllevel < kRefineCap) {
                const auto need = static_cast<std::uint32_t>(
                    tableNumber(tableRow(tables.refine, piece->jllevel + 1), column.c_str()));
                if (need == 0 || pool < need) {
                    break;
                }
                pool -= need;
                ++piece->jllevel;
            }
            piece->jlexp = piece->jllevel >= kRefineCap ? 0 : pool;
            engine::log::info("devserver: {} refined with {} exp to level {} ({} exp)", piece->uuid, exp,
                              piece->jllevel, piece->jlexp);
            // The record last: the client recounts the stones at the refine record's events.
            send(session, packetId(PktType::S2C_InventoryEquipmentList),
                 pkt::SC_InventoryEquipmentList{"jinglian", {*piece}});
        }));
}

namespace equipDev {

bool pushKit(DevServer& server, const std::map<std::uint32_t, std::uint32_t>& stacks, double coins) {
    EquipDevFeature* feature = server.feature<EquipDevFeature>();
    return feature != nullptr && feature->pushEquipDevKit(stacks, coins);
}

}  // namespace equipDev

}  // namespace devserver

HG_DEVSERVER_FEATURE(EquipDev, devserver::EquipDevFeature);
