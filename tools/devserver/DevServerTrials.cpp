// The devserver's sea trials: the trial shops (limits and unbind prices from the client's shop table), the
// purchases pushed at every entry to the main city, and the stages' pass records.

#include "devserver/DevServerTrials.h"
#include "devserver/DevServerCharge.h"

#include "devserver/Accounts.h"
#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"

#include "app/public/DupPacket.h"
#include "app/public/PacketEnum.h"

#include "app/public/SeaTrialsPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "engine/base/Log.h"

#include <cmath>

namespace devserver {
namespace {

// `Ret` of a purchase: 0 done; the others this server's refusals.
constexpr std::uint32_t kTrialBought = 0;
// One code covers an unknown good, a reached limit and a failed payment, so the client can't tell
// them apart.
constexpr std::uint32_t kTrialRefused = 1;

// The table's price rule, as the client shows it.
std::uint32_t priceOf(double orgPrice, double discount) {
    // A zero, negative or absent discount means no discount, and the original price is used with
    // its fraction cut off.
    if (!(discount > 0)) {
        return static_cast<std::uint32_t>(orgPrice);
    }
    // The discount is a multiplier, and the result is rounded to hundredths first so that
    // floating-point noise can't push a whole price up by one. 10 at 0.7 gives 700 and then 7; 15
    // at 0.7 gives 1050, which the next line rounds up to 11.
    const auto cents = std::llround(orgPrice * discount * 100.0);
    return static_cast<std::uint32_t>((cents + 99) / 100);
}

void loadGoods(TrialsServerState& state, const std::string& dataFolder) {
    // Set before the read, so a missing table is logged once and not tried again at the next
    // purchase.
    state.loaded = true;
    const auto table = readJsonFile(dataFolder + "/dup_sea_trials_shop.json");
    if (!table || !table->is_object()) {
        engine::log::error("devserver: no dup_sea_trials_shop table in {}; the trial shops sell nothing",
                           dataFolder);
        return;
    }
    for (const auto& [key, row] : table->items()) {
        if (!row.is_object() || !row.value("Product", nlohmann::json::array()).is_array()) {
            continue;
        }
        TrialsGood good;
        good.chapter = row.value("ChapterID", 0u);
        good.limit = row.value("Count", 0u);
        good.price = priceOf(row.value("OrgPrice", 0.0), row.value("DisCount", 0.0));
        const auto& products = row["Product"];
        // Only the first product is sold. With an empty list the good keeps a zero reward but
        // still has its price and limit.
        if (!products.empty() && products[0].is_object()) {
            good.rewardType = products[0].value("RewardType", 0u);
            good.defineId = products[0].value("DefineID", 0u);
            good.count = products[0].value("Count", 0u);
        }
        // Keyed by the row's own defineid, which purchase requests are looked up by, not by the
        // table's key. A later row with the same defineid replaces the earlier one.
        state.goods[row.value("defineid", 0u)] = good;
    }
}

pkt::S2C_SeaTrialsBuyRecord recordsOf(const TrialsServerState& state, const std::string& guid) {
    pkt::S2C_SeaTrialsBuyRecord reply;
    // Looks up without inserting, so a role that has bought nothing gets an empty list and no
    // entry.
    if (const auto found = state.bought.find(guid); found != state.bought.end()) {
        for (const auto& [good, count] : found->second) {
            reply.List.push_back({good, count});
        }
    }
    return reply;
}

}  // namespace

namespace trials {

// Replaces the stage's whole record and tells no client; the next C2S_GetSeaTrialsPassRecord
// returns it.
void setPassRecord(DevServer& server, const pkt::SeaTrialsPassRecord& record) {
    server.featureState<TrialsServerState>().records[record.CheckPointID] = record;
}

// Sends the note without storing the record. Call setPassRecord as well if a later request should
// find it.
bool pushRecordSet(DevServer& server, std::uint32_t updateType, const pkt::SeaTrialsPassRecord& record) {
    return server.push(packetId(PktType::S2C_UpdateSeaTrialPassRecord),
                       pkt::S2C_UpdateSeaTrialPassRecord{updateType, record});
}

}  // namespace trials

namespace {

class TrialsFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void TrialsFeature::add() {
    pushAtEnterMain([this](Session& s, const Character& role) {
        send(s, packetId(PktType::S2C_SeaTrialsBuyRecord),
             recordsOf(featureState<TrialsServerState>(), role.guid));
    });
    builtIn<pkt::C2S_BuySeaTrialsProduct>(
        packetId(PktType::C2S_BuySeaTrialsProduct),
        [this](Session& s, const pkt::C2S_BuySeaTrialsProduct& request) {
            const Character* role = roleOf(s);
            RoleState* money = roleState(s);
            if (role == nullptr || money == nullptr) {
                return;
            }
            TrialsServerState& state = featureState<TrialsServerState>();
            if (!state.loaded) {
                loadGoods(state, dataFolder());
            }
            // The reply starts as refused, and the paid branch alone turns it into a success.
            pkt::S2C_BuySeaTrialsProduct reply{request.ProductID, kTrialRefused};
            const auto good = state.goods.find(request.ProductID);
            // This lookup creates a zero count for a first purchase; the refusal branch below has
            // to remove it again.
            std::uint32_t& bought = state.bought[role->guid][request.ProductID];
            // Payment comes last in the condition, so it is tried only for a known good with room
            // under its limit. With a limit of 3, a count of 2 still passes and becomes 3, and the
            // next request is refused before paying. A limit of 0 sells nothing.
            if (good != state.goods.end() && bought < good->second.limit &&
                charge::pay(*this, s, RewardType::unbind, good->second.price)) {
                ++bought;
                grant(s, *money, 0,
                      {DungeonReward{good->second.rewardType, good->second.defineId, good->second.count}}, 0);
                reply.Ret = kTrialBought;
            } else if (bought == 0) {
                // Drops the zero count, which recordsOf would otherwise list as a purchase. The
                // reference `bought` is dead after this.
                state.bought[role->guid].erase(request.ProductID);
            }
            send(s, packetId(PktType::S2C_BuySeaTrialsProduct), reply);
        });
    builtIn<pkt::C2S_GetSeaTrialsPassRecord>(
        packetId(PktType::C2S_GetSeaTrialsPassRecord),
        [this](Session& s, const pkt::C2S_GetSeaTrialsPassRecord& request) {
            pkt::S2C_GetSeaTrialsPassRecord reply;
            const TrialsServerState& state = featureState<TrialsServerState>();
            // Records are kept by stage, not by role; a stage without one is answered with an
            // empty list.
            if (const auto found = state.records.find(request.CheckPointID); found != state.records.end()) {
                reply.List.push_back(found->second);
            }
            send(s, packetId(PktType::S2C_GetSeaTrialsPassRecord), reply);
        });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(Trials, devserver::TrialsFeature);
