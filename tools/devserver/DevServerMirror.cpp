// The devserver's conversion and choose-one answers: a hero conversion keeps the hero's uuid and development
// and takes the new definition; a wing conversion turns the wing into its pair after the fee or a mirror
// talisman; the figures the fees read are made from the unit's development. A choose-one item is used by
// the chosen index.
//
// Item use follows the item's `commoditysuse` row: each use gives every content entry, a choose-one item
// (`usetype` 4) the entry of the chosen index; the gains go through the server's grant. A use that cannot be
// made (no such row, fewer held than used, an index the item lacks, stamina or energy at its over-limit)
// spends nothing and is answered with one result of code 5, the code that ends a batch use.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerWing.h"

#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/MirrorConvertPacket.h"
#include "app/public/MirrorPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"

#include "devserver/DevServerShared.h"
#include "engine/base/Log.h"

#include <algorithm>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {
namespace {

// One of these pays for a whole conversion, of a hero or of a wing, when the request's `usetype`
// is 1.
constexpr std::uint32_t kMirrorTalisman = 40511;
constexpr std::uint32_t kRedEquipmentEssence = 40048;
constexpr std::uint32_t kChooseOne = 4;
constexpr std::uint8_t kUseRefused = 5;
// The most uses one request may ask for (a batch use sends one at a time).
constexpr std::uint32_t kMostUses = 9999;

// One row of the use table. The map's key is the N of the column name and not a position, so an
// item with only item1 and item3 has no entry for a chosen index of 2. The map is ordered, so an
// item that gives everything lists its entries by ascending N.
struct ItemUse {
    std::uint32_t usetype = 0;
    // Content entries by their number (the N of "itemN").
    std::map<std::uint32_t, DungeonReward> contents;
};

// `start` fills the tables here and the handlers only read them afterwards. What a request changes
// (wallet, heroes, wings) lives in the server's role state and not in this class.
class MirrorFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    bool start() override;
    void useItem(Session& s, const pkt::CS_InventoryUseItem& request);

  private:
    std::map<std::uint32_t, ItemUse> uses_;
    // The over-limits of stamina and energy (`partnerautoinc` rows 1 and 2); 0 for none.
    std::uint32_t staminaLimit_ = 0;
    std::uint32_t energyLimit_ = 0;
};

// Only the use table is required. If the limits table cannot be read, both limits stay 0, which
// `useItem` takes as no limit.
bool MirrorFeature::start() {
    const auto rows = readJsonFile(dataFolder() + "/commoditysuse.json");
    const auto limits = readJsonFile(dataFolder() + "/partnerautoinc.json");
    if (!rows || !rows->is_object()) {
        engine::log::error("devserver: item use needs the table {}/commoditysuse.json", dataFolder());
        return false;
    }
    for (const auto& [key, row] : rows->items()) {
        if (!row.is_object()) {
            continue;
        }
        ItemUse use;
        use.usetype = numberAt<std::uint32_t>(row, "usetype");
        // A column is content only if the text after "item" gives a number and its value is an
        // array of exactly three numbers. Other columns are passed over without a message, and the
        // type test keeps `get` below from meeting a non-number, on which it would throw.
        for (const auto& [column, entry] : row.items()) {
            const std::optional<std::uint32_t> number =
                column.starts_with("item") ? decimalOf(column.substr(4)) : std::nullopt;
            if (number && entry.is_array() && entry.size() == 3 &&
                std::all_of(entry.begin(), entry.end(),
                            [](const nlohmann::json& n) { return n.is_number(); })) {
                use.contents[*number] = {entry[0].get<std::uint32_t>(), entry[1].get<std::uint32_t>(),
                                         entry[2].get<std::uint32_t>()};
            }
        }
        // Assignment, so of two rows with the same `defineid` the one visited later replaces the
        // earlier.
        uses_[numberAt<std::uint32_t>(row, "defineid")] = std::move(use);
    }
    // The limits are taken by position in the array, first stamina and then energy, so reordering
    // the table's rows would swap them.
    if (limits && limits->is_array() && limits->size() >= 2) {
        staminaLimit_ = numberAt<std::uint32_t>((*limits)[0], "overlimit");
        energyLimit_ = numberAt<std::uint32_t>((*limits)[1], "overlimit");
    }
    return true;
}

// Every check runs before the payment, in the order use row, stock, chosen entry, over-limit.
// `once` collects the gains of a single use, and `refusal` is both the logged reason and the flag:
// a non-empty text stops the use before anything is spent.
void MirrorFeature::useItem(Session& s, const pkt::CS_InventoryUseItem& request) {
    const Character* role = roleOf(s);
    if (role == nullptr) {
        engine::log::error("devserver: an item use without a role; left unanswered");
        return;
    }
    RoleState& wallet = stateOf(*role);
    pkt::SC_InventoryUseItemRet reply;
    reply.defineid = request.defineid;
    reply.useflag = request.useflag;
    // A count of 0 becomes 1 and a count of 20000 becomes 9999. The stock check, the payment and
    // the result loop all use this bounded number and not the requested one.
    const std::uint32_t count = std::clamp<std::uint32_t>(request.usecount, 1, kMostUses);
    const auto use = uses_.find(request.defineid);
    std::vector<DungeonReward> once;
    std::string refusal;
    if (use == uses_.end()) {
        refusal = "it has no use row";
    } else if (charge::stackOf(wallet, request.defineid) < count) {
        refusal = "fewer are held than used";
    } else if (use->second.usetype == kChooseOne) {
        if (const auto chosen = use->second.contents.find(request.selectpos);
            chosen != use->second.contents.end()) {
            once.push_back(chosen->second);
        } else {
            refusal = "it has no entry " + std::to_string(request.selectpos);
        }
    } else {
        for (const auto& [number, entry] : use->second.contents) {
            once.push_back(entry);
        }
    }
    // The limit is compared with what the role holds now, not with what it would hold after the
    // gain: at a limit of 200, a role with 199 may use the item and one with 200 may not. One gain
    // at its limit refuses the item's other gains too.
    for (const DungeonReward& gain : once) {
        if ((gain.rewardType == RewardType::stamina && staminaLimit_ > 0 &&
             wallet.stamina >= staminaLimit_) ||
            (gain.rewardType == RewardType::jingli && energyLimit_ > 0 && wallet.energy >= energyLimit_)) {
            refusal = "stamina or energy is at its over-limit";
        }
    }
    if (!refusal.empty()) {
        engine::log::info("devserver: item {} is not used: {}", request.defineid, refusal);
        reply.uselist.push_back({kUseRefused, {}});
        send(s, packetId(PktType::S2C_InventoryUseItemRet), reply);
        return;
    }
    charge::payAll(*this, s, {{RewardType::commodity, request.defineid, count}});
    std::vector<DungeonReward> gained;
    pkt::SC_InventoryUseItemRet_One result{0, {}};
    for (const DungeonReward& gain : once) {
        result.getlist.push_back({gain.rewardType, gain.defineId, gain.count});
    }
    // The reply lists each use separately while the grant gets one flat list: 3 uses of an item
    // with two entries give 3 results and 6 gains.
    for (std::uint32_t i = 0; i < count; ++i) {
        gained.insert(gained.end(), once.begin(), once.end());
        reply.uselist.push_back(result);
    }
    grant(s, wallet, 0, gained, 0);
    send(s, packetId(PktType::S2C_InventoryUseItemRet), reply);
}

}  // namespace

void MirrorFeature::add() {
    builtIn<pkt::CS_MirrorCost>(
        packetId(PktType::CS_MirrorCost), [this](Session& s, const pkt::CS_MirrorCost& request) {
            const Character* role = roleOf(s);
            std::uint32_t cost = 0;
            if (role != nullptr) {
                auto& heroes = growthHeroesOf(*role);
                if (const auto found = heroes.find(request.guid); found != heroes.end()) {
                    // An `fslevel` of 7 costs 70. Without a role or a hero of that uuid the answer
                    // is 0, as this question has no error field.
                    cost = 10u * found->second.fslevel;
                }
            }
            send(s, packetId(PktType::SC_MirrorCost), pkt::SC_MirrorCost{cost});
        });
    builtIn<pkt::CS_Mirror>(packetId(PktType::CS_Mirror), [this](Session& s, const pkt::CS_Mirror& request) {
        const Character* role = roleOf(s);
        if (role == nullptr) {
            return;
        }
        auto& heroes = growthHeroesOf(*role);
        const auto found = heroes.find(request.guid);
        if (found == heroes.end()) {
            refuse(s, "没有这个武将");
            return;
        }
        // The payment is part of the condition and comes after the hero is found, so a request for
        // an unknown hero costs no talisman, and a failed payment leaves the hero's definition as
        // it was.
        if (request.usetype == 1 &&
            !charge::payAll(*this, s, {{RewardType::commodity, kMirrorTalisman, 1}})) {
            refuse(s, "镜像符不足");
            return;
        }
        found->second.defineid = request.define;
        send(s, packetId(PktType::SC_Mirror), pkt::SC_Mirror{request.guid, request.define});
    });
    builtIn<pkt::CS_WingSuiPianNum>(
        packetId(PktType::CS_WingSuiPianNum), [this](Session& s, const pkt::CS_WingSuiPianNum& request) {
            const Character* role = roleOf(s);
            std::uint32_t num = 0;
            if (role != nullptr) {
                auto& wings = wing::state(*this).roles[role->guid];
                if (const auto found = wings.find(request.uuid); found != wings.end()) {
                    // Level 30 with `tplevel` 2 gives 30 * 2 + 2 * 10 = 80. The wing conversion
                    // below works out the same figure for its fee, so the two formulas have to
                    // change together.
                    num = found->second.level * 2 + found->second.tplevel * 10;
                }
            }
            send(s, packetId(PktType::SC_WingSuiPianNum), pkt::SC_WingSuiPianNum{num});
        });
    // Apart from a missing role, which gets no answer, every outcome is told in `errorcode`, and
    // the first check that fails decides it: 1 unknown wing or role level under 85, 2 wing worn, 3
    // no talisman, 4 too few coupons, 5 too little essence, 0 converted.
    builtIn<pkt::CS_WingMirrorCopy>(
        packetId(PktType::CS_WingMirrorCopy), [this](Session& s, const pkt::CS_WingMirrorCopy& request) {
            const Character* role = roleOf(s);
            if (role == nullptr) {
                return;
            }
            pkt::SC_WingMirrorCopy reply{request.uuid, request.defineid, 0};
            auto& wings = wing::state(*this).roles[role->guid];
            const auto found = wings.find(request.uuid);
            LineupState& lineup = lineupOf(*role);
            // Searches all slots of the lineup. The test for an empty uuid keeps a request with an
            // empty uuid from matching a vacant slot.
            bool worn = false;
            for (const auto& slots : lineup.slots) {
                for (const std::string& uuid : slots) {
                    worn = worn || (!uuid.empty() && uuid == request.uuid);
                }
            }
            RoleState& wallet = stateOf(*role);
            // An unknown wing counts as 0 here only so that the end iterator is not read; the
            // checks below then refuse it with code 1.
            const double fragments =
                found == wings.end() ? 0 : found->second.level * 2 + found->second.tplevel * 10;
            // With 80 fragments the fee is (0.8 + 1) * 500 = 900 coupons and 900 / 100 = 9
            // essence. The essence is rounded down: 82 fragments give 910 coupons and still 9
            // essence.
            const double coupons = std::floor((fragments / 100 + 1) * 500);
            const auto essence = static_cast<std::uint32_t>(std::floor((fragments / 100 + 1) * 500 / 100));
            if (found == wings.end() || role->level < 85) {
                reply.errorcode = 1;
            } else if (worn) {
                reply.errorcode = 2;
            } else if (request.usetype == 1 && charge::stackOf(wallet, kMirrorTalisman) == 0) {
                reply.errorcode = 3;
            } else if (request.usetype != 1 && charge::balanceOf(wallet, RewardType::unbind) < coupons) {
                reply.errorcode = 4;
            } else if (request.usetype != 1 && charge::stackOf(wallet, kRedEquipmentEssence) < essence) {
                reply.errorcode = 5;
            }
            if (reply.errorcode == 0) {
                // The talisman, or the coupons and the essence; the client is told of either.
                charge::payAll(*this, s,
                               request.usetype == 1
                                   ? std::vector<pkt::OneReward>{{RewardType::commodity, kMirrorTalisman, 1}}
                                   : std::vector<pkt::OneReward>{
                                         {RewardType::unbind, 0, static_cast<std::uint32_t>(coupons)},
                                         {RewardType::commodity, kRedEquipmentEssence, essence}});
                // The definition changes before the list packet is built, so that packet already
                // shows the converted wing. It goes out ahead of the conversion's own reply.
                found->second.defineid = request.defineid;
                send(s, packetId(PktType::S2C_InventoryWingList),
                     pkt::SC_InventoryWingList{"updateone", {found->second}});
            }
            send(s, packetId(PktType::SC_WingMirrorCopy), reply);
        });
    builtIn<pkt::CS_InventoryUseItem>(
        packetId(PktType::C2S_InventoryUseItem),
        [this](Session& s, const pkt::CS_InventoryUseItem& request) { useItem(s, request); });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(Mirror, devserver::MirrorFeature);
