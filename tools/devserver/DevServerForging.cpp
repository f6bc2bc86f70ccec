// The devserver's forging pavilion: five craftsmen, craftsman n forging for 1000 n soul coins; after each
// forging the next craftsman is current (5 is followed by 1). Craftsmen 1 to 3 forge item 40688, 4 and 5 a
// fragment of the first soul weapon. A run of 20 or 200 stops early when the coins run out. Item 40688 sells
// for 100 soul coins each.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/BagSalePacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/SoulWeaponForgingPacket.h"
#include "app/public/enum/RewardEnums.h"

#include <map>
#include <string>

namespace devserver {
namespace {

// The currency of all three handlers: forging is priced and paid in it, and sold iron is paid out
// in it.
constexpr std::uint32_t kForgingCoins = RewardType::bind;
// These two are the reward types shown in a forging result, for iron and for a fragment; the grant
// itself uses RewardType::commodity for both.
constexpr std::uint32_t kForgingCommodity = 4;
constexpr std::uint32_t kForgingSoulWpFragment = 9;
constexpr std::uint32_t kForgedIron = 40688;
constexpr std::uint32_t kForgedFragment = 53003;
constexpr std::uint32_t kForgingIronPrice = 100;
// The only `soldtype` the sale handler accepts.
constexpr std::uint8_t kForgingSoulWpSp = 20;
constexpr int kForgingCraftsmen = 5;

struct ForgingServerState {
    // Role guid -> the current craftsman.
    std::map<std::string, std::uint8_t> current;
};
HG_DEVSERVER_STATE(ForgingServerState, "ForgingServerState", current);

// Craftsman 1 costs 1000 and craftsman 5 costs 5000, so one full round of five costs 15000.
std::uint32_t forgingPrice(std::uint8_t craftsman) {
    return 1000u * craftsman;
}

class ForgingFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void ForgingFeature::add() {
    // Returns a reference into the state, so assigning to it moves the role on to another
    // craftsman. A role seen for the first time starts at 1; try_emplace leaves an existing entry
    // as it is. The handlers capture this lambda by copy because it is local to add().
    const auto currentOf = [this](const Character& role) -> std::uint8_t& {
        auto [at, made] = featureState<ForgingServerState>().current.try_emplace(role.guid, 1);
        return at->second;
    };
    builtIn<pkt::CS_SoulWpForgingOpenUI>(
        packetId(PktType::CS_SoulWpForgingOpenUI),
        [this, currentOf](Session& s, const pkt::CS_SoulWpForgingOpenUI&) {
            pkt::SC_SoulWpForgingOpenUIRet reply{};
            if (const Character* role = roleOf(s)) {
                // The reply names the current craftsman and lists the price of all five. Without a
                // role it goes out with neither.
                reply.state = currentOf(*role);
                for (std::uint8_t n = 1; n <= kForgingCraftsmen; ++n) {
                    reply.itemlist.push_back({n, {{kForgingCoins, 0, forgingPrice(n)}}});
                }
            }
            send(s, packetId(PktType::SC_SoulWpForgingOpenUIRet), reply);
        });
    builtIn<pkt::CS_SoulWpForging>(
        packetId(PktType::CS_SoulWpForging), [this, currentOf](Session& s, const pkt::CS_SoulWpForging& r) {
            pkt::SC_SoulWpForgingResult reply{};
            const Character* role = roleOf(s);
            // `type` is either a craftsman's number, 1 to 5, for a single forging, or 20 or 200
            // for a run of that many.
            const bool sound = role != nullptr && (r.type == 20 || r.type == 200 ||
                                                   (r.type >= 1 && r.type <= kForgingCraftsmen));
            // A single forging must name the current craftsman. The order of the tests matters:
            // currentOf() is reached only when `sound` holds, so the role is not null there. A
            // refused request still gets an answer, with an empty result list.
            if (!sound || (r.type <= kForgingCraftsmen && r.type != currentOf(*role))) {
                send(s, packetId(PktType::SC_SoulWpForgingResult), reply);
                return;
            }
            RoleState& state = stateOf(*role);
            std::uint8_t& current = currentOf(*role);
            const int runs = r.type <= kForgingCraftsmen ? 1 : r.type;
            double spent = 0;
            std::map<std::uint32_t, std::uint32_t> made;
            for (int i = 0; i < runs; ++i) {
                const std::uint32_t price = forgingPrice(current);
                // Coins are taken once, after the loop, so the balance must cover what is already
                // spent plus this forging. Starting at craftsman 1 with 5000 coins, two forgings
                // cost 3000; the third would bring it to 6000, so the run ends there.
                if (charge::balanceOf(state, kForgingCoins) < spent + price) {
                    break;
                }
                spent += price;
                const bool fragment = current >= 4;
                const pkt::OneInvReward item{fragment ? kForgingSoulWpFragment : kForgingCommodity,
                                             fragment ? kForgedFragment : kForgedIron, 1};
                ++made[item.defineid];
                // The step comes after the price and item are settled, so the result row below
                // pairs the item just made with the craftsman who is current next. 4 becomes 5,
                // and 5 becomes 1.
                current = static_cast<std::uint8_t>(current % kForgingCraftsmen + 1);
                reply.resultlist.push_back({current, item});
            }
            // Items are granted only once the payment has gone through; with too few coins for
            // even one forging nothing is charged. A full run of 20 from craftsman 1 costs 60000
            // and gives 12 iron and 8 fragments.
            if (spent > 0 && charge::pay(*this, s, kForgingCoins, spent)) {
                std::vector<DungeonReward> forged;
                for (const auto& [id, count] : made) {
                    forged.push_back({RewardType::commodity, id, count});
                }
                grant(s, state, 0, forged, 0);
            }
            send(s, packetId(PktType::SC_SoulWpForgingResult), reply);
        });
    builtIn<pkt::CS_SoldItems>(
        packetId(PktType::CS_SoldItems), [this](Session& s, const pkt::CS_SoldItems& r) {
            // `ret` starts at 0 and stays 0 when nothing is sold; after a sale it holds the coins
            // paid.
            pkt::SC_SoldItems reply{0, r.soldtype, r.soldlist};
            RoleState* state = roleState(s);
            std::uint32_t iron = 0;
            bool sound = state != nullptr && r.soldtype == kForgingSoulWpSp;
            for (const pkt::SoldItems& entry : r.soldlist) {
                // One entry with another id turns down the whole sale, so nothing is sold in part.
                sound = sound && entry.id == std::to_string(kForgedIron);
                iron += entry.num;
            }
            // The iron must be taken before coins are granted. An empty list leaves `iron` at 0
            // and sells nothing.
            if (sound && iron > 0 && charge::payAll(*this, s, {{RewardType::commodity, kForgedIron, iron}})) {
                // Multiplied in 64 bits and capped, so a huge count can't wrap round in the 32-bit
                // reply. Three pieces give 300.
                reply.ret = static_cast<std::uint32_t>(std::min<std::uint64_t>(
                    std::uint64_t{iron} * kForgingIronPrice, std::numeric_limits<std::uint32_t>::max()));
                grant(s, *state, 0, {DungeonReward{kForgingCoins, 0, reply.ret}}, 0);
            }
            send(s, packetId(PktType::SC_SoldItems), reply);
        });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(Forging, devserver::ForgingFeature);
