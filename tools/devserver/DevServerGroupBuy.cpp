// The group buy: a sale over the client's GroupBuy table that runs three days from the server's start and
// pays out for two more, sample server-wide counts that grow with every purchase, vouchers paying up to
// the rate's share, a score of one point per coupon paid, and the score rewards of GroupBuyAchievement.
// Every entry to the main scene gets the open notice, on which the client asks for the record.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/StateJson.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/GrouponPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

constexpr std::uint32_t kGroupBuyDays = 3 * 86400;
constexpr std::uint32_t kGroupBuyClaimDays = 2 * 86400;
// The largest share of a price that vouchers may pay. The client receives the same number in its
// record.
constexpr float kGroupBuyRate = 0.3f;
// The group-buy vouchers and score of the money bag (`tgj`, `tgjf`), after the reward types.
constexpr std::uint32_t kVoucher = RewardType::baokukey + 2;
constexpr std::uint32_t kScore = RewardType::baokukey + 3;

// `own` counts the role's purchases by product id and is checked against the product's `BuyCount`.
// `claimed` holds the score thresholds whose reward was already taken.
struct GroupBuyRole {
    std::map<std::uint32_t, std::uint32_t> own;
    std::vector<std::uint32_t> claimed;
};
HG_DEVSERVER_FIELDS(GroupBuyRole, own, claimed);

struct GroupBuyState {
    bool loaded = false;
    std::uint32_t start = 0;
    nlohmann::json products = nlohmann::json::object();
    nlohmann::json rewards = nlohmann::json::object();
    // Sample counts by product id. An id outside this list starts at 0 when its first purchase is
    // priced.
    std::map<std::uint32_t, std::uint32_t> all{{1, 70}, {2, 150}, {3, 10}};
    RoleEntries<GroupBuyRole> roles;
};
HG_DEVSERVER_STATE(GroupBuyState, "GroupBuyState", start, all, roles);

// Loads both tables once and starts the sale's clock at that first call, so the first group-buy
// request that gets here sets the time from which the sale and claim periods are counted. A table
// that is missing or no object stays an empty object, and requests that look up a row in it are
// refused.
GroupBuyState& groupBuyState(DevServer& server, const std::string& dataFolder) {
    GroupBuyState& state = server.featureState<GroupBuyState>();
    if (!state.loaded) {
        state.loaded = true;
        state.start = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
        if (auto table = readJsonFile(dataFolder + "/GroupBuy.json"); table && table->is_object()) {
            state.products = *table;
        } else {
            engine::log::error("devserver: the group buy has no table {}/GroupBuy.json", dataFolder);
        }
        if (auto table = readJsonFile(dataFolder + "/GroupBuyAchievement.json");
            table && table->is_object()) {
            state.rewards = *table;
        }
    }
    return state;
}

// The price at the server-wide count, two decimals rounded up as the client shows it.
std::int64_t groupBuyPrice(const nlohmann::json& product, std::uint32_t all) {
    const auto orgPrice = product.value("OrgPrice", std::int64_t{0});
    double factor = 1;
    // The last tier whose `Limit` is reached wins, so the tiers must stand in rising order. With
    // limits 0, 50 and 100 and discounts 1, 0.8 and 0.6, a count of 70 takes 0.8, and a product of
    // 100 costs 80.
    for (const nlohmann::json& tier : product.value("DisCountAttached", nlohmann::json::array())) {
        if (tier.value("Limit", std::int64_t{0}) <= static_cast<std::int64_t>(all)) {
            factor = tier.value("DisCount", 1.0);
        }
    }
    // Rounding to hundredths first removes floating-point noise before the price goes up to a
    // whole number. 100 * 0.55 comes out slightly above 55 and would otherwise cost 56, while a
    // true 84.15 still becomes 85.
    return static_cast<std::int64_t>(
        std::ceil(std::round(static_cast<double>(orgPrice) * factor * 100) / 100));
}

class GroupBuyFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void GroupBuyFeature::add() {
    // The handlers run long after this function has returned, so each one that needs the folder
    // captures its own copy of the string.
    const std::string data = dataFolder();
    pushAtEnterMain([this](Session& s, const Character&) {
        send(s, packetId(PktType::G2S_NotifyGroupBuyOpen), pkt::G2S_NotifyGroupBuyOpen{});
    });
    builtIn<pkt::C2S_GetGroupBuyData>(
        packetId(PktType::C2S_GetGroupBuyData), [this, data](Session& s, const pkt::C2S_GetGroupBuyData&) {
            GroupBuyState& state = groupBuyState(*this, data);
            const Character* character = roleOf(s);
            // Without a role there is no record to describe, and the request gets no answer,
            // unlike a purchase, which is answered even when refused.
            if (character == nullptr) {
                return;
            }
            GroupBuyRole& role = state.roles[character->guid];
            // Filled by position: end of the sale, end of the claims, voucher share, purchase
            // counts, claimed thresholds. A start of 1000000 gives 1259200 and 1432000. The counts
            // are left empty here and added by the loop below.
            pkt::S2C_GetGroupBuyData record{state.start + kGroupBuyDays,
                                            state.start + kGroupBuyDays + kGroupBuyClaimDays,
                                            kGroupBuyRate,
                                            {},
                                            role.claimed};
            for (const auto& [product, count] : role.own) {
                record.CountList.push_back({product, count});
            }
            send(s, packetId(PktType::S2C_GetGroupBuyData), record);
        });
    builtIn<pkt::C2S_GetGroupBuyNum>(packetId(PktType::C2S_GetGroupBuyNum),
                                     [this, data](Session& s, const pkt::C2S_GetGroupBuyNum&) {
                                         pkt::S2C_GetGroupBuyNum counts;
                                         for (const auto& [product, count] : groupBuyState(*this, data).all) {
                                             counts.List.push_back({product, count});
                                         }
                                         send(s, packetId(PktType::S2C_GetGroupBuyNum), counts);
                                     });
    builtIn<pkt::C2S_GroupBuyProduct>(
        packetId(PktType::C2S_GroupBuyProduct),
        [this, data](Session& s, const pkt::C2S_GroupBuyProduct& request) {
            GroupBuyState& state = groupBuyState(*this, data);
            const Character* character = roleOf(s);
            RoleState* money = roleState(s);
            const auto product = state.products.find(std::to_string(request.ProductID));
            // The refusal is prepared first: it names the product, with success false and zero
            // amounts. The early exits send it as it stands, and a completed purchase overwrites
            // the rest.
            pkt::S2C_GroupBuyProduct reply{request.ProductID, false, 0, 0, 0, 0};
            // The product is looked up before this test but read only after it. The sale's end is
            // exclusive: a purchase at exactly start plus three days is refused.
            if (character == nullptr || money == nullptr || product == state.products.end() ||
                engine::Clock::nowSeconds() >= state.start + kGroupBuyDays) {
                send(s, packetId(PktType::S2C_GroupBuyProduct), reply);
                return;
            }
            GroupBuyRole& role = state.roles[character->guid];
            // The price uses the count before this purchase. If a tier begins at 71 and the count
            // is 70, this buyer pays the old price and the next one gets the discount.
            const std::int64_t price = groupBuyPrice(*product, state.all[request.ProductID]);
            // The cap is rounded like the price, and here the float rate makes it necessary: 0.3f
            // is slightly more than 0.3, so a price of 10 would give a little over 3 and be raised
            // to 4 without the inner rounding.
            const auto cap = static_cast<std::int64_t>(std::ceil(
                std::round(static_cast<double>(price) * static_cast<double>(kGroupBuyRate) * 100) / 100));
            // Vouchers are used automatically, as many as the cap and the balance allow. At a
            // price of 80 the cap is 24; a role holding 10 pays 10 vouchers and 70 coupons, one
            // holding 50 pays 24 and 56.
            const std::int64_t vouchers = std::max<std::int64_t>(
                0, std::min(cap, static_cast<std::int64_t>(charge::balanceOf(*money, kVoucher))));
            const auto coupons = static_cast<std::uint32_t>(std::max<std::int64_t>(0, price - vouchers));
            // The purchase limit is tested before payAll, so a role at its limit is refused
            // without being charged. A product without `BuyCount` has a limit of 0 and cannot be
            // bought. Coupons and vouchers go into one call as one price.
            if (role.own[request.ProductID] >= product->value("BuyCount", 0u) ||
                !charge::payAll(*this, s,
                                {{RewardType::unbind, 0, coupons},
                                 {kVoucher, 0, static_cast<std::uint32_t>(vouchers)}})) {
                send(s, packetId(PktType::S2C_GroupBuyProduct), reply);
                return;
            }
            // Both counts rise only after payment, so a refused purchase neither uses up the
            // role's limit nor brings the next discount closer.
            ++role.own[request.ProductID];
            ++state.all[request.ProductID];
            // The score follows the coupons alone: 70 coupons and 10 vouchers earn 70 points.
            grant(s, *money, 0, {DungeonReward{kScore, 0, coupons}}, 0);
            reply.Success = true;
            reply.Unbind = coupons;
            reply.TGJ = static_cast<std::uint32_t>(vouchers);
            // The totals are read after the payment and the grant, so the score total includes the
            // points just earned.
            reply.TotalTGJF = static_cast<std::uint32_t>(charge::balanceOf(*money, kScore));
            reply.TotalTGJ = static_cast<std::uint32_t>(charge::balanceOf(*money, kVoucher));
            send(s, packetId(PktType::S2C_GroupBuyProduct), reply);
        });
    builtIn<pkt::C2S_GetGroupBuyAchievement>(
        packetId(PktType::C2S_GetGroupBuyAchievement),
        [this, data](Session& s, const pkt::C2S_GetGroupBuyAchievement& request) {
            GroupBuyState& state = groupBuyState(*this, data);
            const Character* character = roleOf(s);
            RoleState* money = roleState(s);
            // The requested number is both the key of the reward row and the score needed for it:
            // asking for 500 needs a row "500" and a score of at least 500. The score is compared,
            // not spent, so one score can open several rewards. The null checks come first because
            // the balance is read through `money`.
            bool ok = character != nullptr && money != nullptr &&
                      state.rewards.contains(std::to_string(request.TGJF)) &&
                      charge::balanceOf(*money, kScore) >= request.TGJF;
            if (ok) {
                std::vector<std::uint32_t>& claimed = state.roles[character->guid].claimed;
                // Each threshold pays a role once; a repeated request finds it in the list and is
                // answered with false.
                ok = std::find(claimed.begin(), claimed.end(), request.TGJF) == claimed.end();
                if (ok) {
                    claimed.push_back(request.TGJF);
                    // The lookup by `[]` would insert a missing key, but the `contains` test above
                    // has already made sure the row exists.
                    const nlohmann::json& row = state.rewards[std::to_string(request.TGJF)];
                    // value() throws on anything but an object, so the row's kind is tested first.
                    // A row without a reward list grants nothing, yet the threshold stays claimed.
                    const nlohmann::json list = row.is_object() ? row.value("Reward", nlohmann::json::array())
                                                                : nlohmann::json::array();
                    std::vector<pkt::OneReward> rewards;
                    for (const nlohmann::json& one : list.is_array() ? list : nlohmann::json::array()) {
                        if (one.is_object()) {
                            rewards.push_back({one.value("RewardType", 0u), one.value("DefineID", 0u),
                                               one.value("Count", 0u)});
                        }
                    }
                    grantShown(server(), s, *money, rewards);
                }
            }
            // Sent for refusals too, with the requested threshold echoed so that the answer names
            // the reward it belongs to.
            send(s, packetId(PktType::S2C_GetGroupBuyAchievement),
                 pkt::S2C_GetGroupBuyAchievement{request.TGJF, ok});
        });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(GroupBuy, devserver::GroupBuyFeature);
