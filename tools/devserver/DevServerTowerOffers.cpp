// The devserver's offers of the layered tower: the attribute choice (with a refusal switch), buying and
// giving up box openings, the three-star sweep one stage per request with its automatic box and bonus
// replies, and the secret offer's purchase.

#include "devserver/DevServerTowerOffers.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerOldTower.h"
#include "devserver/DevServerPushes.h"
#include "devserver/DevServerTower.h"

#include "app/public/LayerTowerPacket.h"
#include "app/public/OldTowerHubPacket.h"
#include "app/public/OldTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/Shen_JZDnew/SjzdDifficultyPay.h"

#include <algorithm>
#include <array>

namespace devserver {
namespace {

struct Choice {
    std::uint32_t defineid;
    std::uint32_t consume;
    const char* attr;
    std::uint32_t var;
};
// The offered bonuses, the client's sample "sjzdprop" rows 1-3.
constexpr std::array<Choice, 3> kChoices{{{1, 2, "atk", 5}, {2, 3, "def", 5}, {3, 4, "hp", 10}}};
constexpr std::uint8_t kOpenings = 5;
// Diamonds of the first to the fifth paid opening of a box, and coupons of the first to the fifth box a sweep
// buys at a box stage, both before the discount rate: the client's prices.
constexpr std::array<double, kOpenings> kOpeningPrices{3000, 5000, 7000, 10000, 15000};
constexpr std::array<double, kOpenings> kSweepBoxPrices{30, 50, 70, 100, 150};
constexpr std::uint32_t kGold = RewardType::bind;
constexpr std::uint32_t kOfferCoupons = RewardType::unbind;

// Takes `consume` stars for a bonus; the same key again adds to its percentage.
void grantBonus(TowerRole& role, const Choice& choice) {
    role.score = static_cast<std::uint16_t>(role.score - choice.consume);
    const auto held = std::find_if(role.attrlist.begin(), role.attrlist.end(),
                                   [&choice](const pkt::SjzdAttr& a) { return a.attrtype == choice.attr; });
    if (held != role.attrlist.end()) {
        held->var += choice.var;
    } else {
        role.attrlist.push_back({choice.attr, choice.var});
    }
}

std::uint8_t leadingThreeStars(const std::vector<std::uint16_t>& stars) {
    const auto gap = std::find_if(stars.begin(), stars.end(), [](std::uint16_t s) { return s < 3; });
    return static_cast<std::uint8_t>(gap - stars.begin());
}

// The record of a sweep refused: the run as it stands.
pkt::SC_Sjzd_BattleEnd refusedSweep(const TowerRole& role) {
    pkt::SC_Sjzd_BattleEnd record;
    record.sumstar = tower::runSum(role);
    record.curlevel = static_cast<std::uint16_t>(role.runStars.size());
    record.maxlayer = role.maxlayer;
    record.maxlevel = role.maxlevel;
    record.maxstar = role.maxstar;
    record.curlayer = role.curlayer;
    record.score = role.score;
    record.totalaward = role.runAward;
    return record;
}

}  // namespace

namespace toweroffers {

void refuseChoices(DevServer& server, const std::string& guid, bool refuse) {
    tower::roleOf(server, guid).refuseChoice = refuse;
}

void holdBoxes(DevServer& server, const std::string& guid, std::uint8_t held, std::uint8_t bought,
               std::uint8_t id) {
    TowerRole& role = tower::roleOf(server, guid);
    role.boxHeld = held;
    role.boxBought = bought;
    role.boxId = id;
}

}  // namespace toweroffers

namespace {

class TowerOffersFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void TowerOffersFeature::add() {
    builtIn<pkt::CS_Sjzd_GetChoosePropInfo>(
        packetId(PktType::CS_Sjzd_GetChoosePropInfo),
        [this](Session& s, const pkt::CS_Sjzd_GetChoosePropInfo&) {
            if (const Character* role = roleOf(s)) {
                tower::roleOf(*this, role->guid).choiceBought.assign(kChoices.size(), false);
            }
            pkt::SC_Sjzd_GetChoosePropInfo reply;
            for (const Choice& choice : kChoices) {
                reply.attrlist.push_back({choice.defineid, choice.consume});
            }
            send(s, packetId(PktType::SC_Sjzd_GetChoosePropInfo), reply);
        });
    builtIn<pkt::CS_Sjzd_ChooseProp>(
        packetId(PktType::CS_Sjzd_ChooseProp), [this](Session& s, const pkt::CS_Sjzd_ChooseProp& request) {
            const Character* role = roleOf(s);
            TowerRole none;
            TowerRole& held = role != nullptr ? tower::roleOf(*this, role->guid) : none;
            const std::size_t slot = request.id;
            held.choiceBought.resize(kChoices.size(), false);
            // A refused purchase is answered with the bonuses and stars as they are.
            if (role != nullptr && !held.refuseChoice && slot >= 1 && slot <= kChoices.size() &&
                !held.choiceBought[slot - 1] && held.score >= kChoices[slot - 1].consume) {
                grantBonus(held, kChoices[slot - 1]);
                held.choiceBought[slot - 1] = true;
            }
            send(s, packetId(PktType::SC_Sjzd_ChooseProp),
                 pkt::SC_Sjzd_ChooseProp{held.attrlist, held.score, false});
        });
    builtIn<pkt::CS_Sjzd_BuyBoxAward>(
        packetId(PktType::CS_Sjzd_BuyBoxAward), [this](Session& s, const pkt::CS_Sjzd_BuyBoxAward&) {
            const Character* role = roleOf(s);
            TowerRole none;
            TowerRole& held = role != nullptr ? tower::roleOf(*this, role->guid) : none;
            pkt::SC_Sjzd_BuyBoxAward bought;
            const double rate = featureState<TowerServerState>().rate;
            // Short of the opening's diamonds: nothing given, the offer as it was.
            if (role != nullptr && held.boxBought < kOpenings && held.boxHeld > 0 &&
                charge::pay(*this, s, charge::kDiamonds, kOpeningPrices[held.boxBought] * rate)) {
                held.boxBought += 1;
                bought.award = {{kGold, 0, 1000u * held.boxBought}};
                grantAwards(server(), s, bought.award);
                // The fifth opening settles the offer; the next held one starts unopened.
                if (held.boxBought == kOpenings) {
                    held.boxHeld -= 1;
                    held.boxBought = held.boxHeld > 0 ? 0 : kOpenings;
                }
            }
            send(s, packetId(PktType::SC_Sjzd_BuyBoxAward), bought);
            send(s, packetId(PktType::SC_Sjzd_BoxAwardInfo),
                 pkt::SC_Sjzd_BoxAwardInfo{held.boxBought, held.boxHeld, held.boxId});
        });
    builtIn<pkt::CS_Sjzd_CancelBoxAward>(packetId(PktType::CS_Sjzd_CancelBoxAward),
                                         [this](Session& s, const pkt::CS_Sjzd_CancelBoxAward&) {
                                             const Character* role = roleOf(s);
                                             if (role == nullptr) {
                                                 return;
                                             }
                                             TowerRole& held = tower::roleOf(*this, role->guid);
                                             held.boxHeld = 0;
                                             held.boxBought = kOpenings;
                                             send(s, packetId(PktType::SC_Sjzd_BoxAwardInfo),
                                                  pkt::SC_Sjzd_BoxAwardInfo{kOpenings, 0, held.boxId});
                                         });
    builtIn<
        pkt::
            CS_Sjzd_SanXingSaoDang>(packetId(PktType::CS_Sjzd_SanXingSaoDang), [this](
                                                                                   Session& s,
                                                                                   const pkt::
                                                                                       CS_Sjzd_SanXingSaoDang&
                                                                                           request) {
        const Character* role = roleOf(s);
        TowerRole none;
        TowerRole& held = role != nullptr ? tower::roleOf(*this, role->guid) : none;
        const std::size_t next = held.runStars.size() + 1;
        const bool sweepable =
            role != nullptr && held.curlayer != 0 && next <= leadingThreeStars(held.everStars[held.curlayer]);
        if (!sweepable) {
            send(s, packetId(PktType::SC_Sjzd_BattleEnd), refusedSweep(held));
            return;
        }
        const std::uint8_t layer = held.curlayer;
        held.runStars.push_back(3);
        held.score = static_cast<std::uint16_t>(held.score + 3);
        pkt::SC_Sjzd_BattleEnd swept;
        tower::payStage(swept, kSjzdDifficulties);
        tower::addToRun(held, tower::stagePay(swept), swept);
        const bool boxStage = next % 3 == 0;
        if (boxStage) {
            held.boxId = tower::stageRow(held, layer, static_cast<std::uint16_t>(next));
            tower::addToRun(held, tower::boxContents(server(), held.boxId), swept);
        }
        // A sweep onto the layer's last stage ends the run as a won fight does.
        tower::settleStage(held, swept, true);
        grantAwards(server(), s, tower::stagePay(swept));
        if (swept.curlayer == 0) {
            grantAwards(server(), s, tower::layerClearRewards(server(), layer, swept.firstdownlayer));
        }
        send(s, packetId(PktType::SC_Sjzd_BattleEnd), swept);
        if (!boxStage) {
            return;
        }
        // The box row lists the box's free contents whether or not boxes are bought.
        grantAwards(server(), s, tower::boxContents(server(), held.boxId));
        send(s, packetId(PktType::SC_Sjzd_BoxAwardInfo), pkt::SC_Sjzd_BoxAwardInfo{kOpenings, 0, held.boxId});
        const std::uint8_t boxes = std::min(request.count, kOpenings);
        double price = 0;
        for (std::uint8_t box = 0; box < boxes; ++box) {
            price += kSweepBoxPrices[box];
        }
        // Boxes the coupons do not cover are not bought; the sweep goes on without them.
        if (boxes > 0 &&
            charge::pay(*this, s, charge::kCoupons, price * featureState<TowerServerState>().rate)) {
            const pkt::SC_Sjzd_BuyBoxAward bought{
                {{kGold, 0, 1000u * boxes}, {kOfferCoupons, 0, 10u * boxes}}, true};
            grantAwards(server(), s, bought.award);
            send(s, packetId(PktType::SC_Sjzd_BuyBoxAward), bought);
        }
        if (held.score >= kChoices[0].consume) {
            grantBonus(held, kChoices[0]);
        }
        send(s, packetId(PktType::SC_Sjzd_ChooseProp),
             pkt::SC_Sjzd_ChooseProp{held.attrlist, held.score, true});
    });
    builtIn<pkt::CS_SjzdBuySecret>(
        packetId(PktType::CS_SjzdBuySecret), [this](Session& s, const pkt::CS_SjzdBuySecret&) {
            const Character* role = roleOf(s);
            if (role == nullptr) {
                return;
            }
            // One offer window serves both towers: the layered tower's offer, else the old tower's.
            pkt::SjzdSecret& layered = tower::roleOf(*this, role->guid).secret;
            pkt::SjzdSecret& secret =
                layered.enctype != 0 ? layered : oldtower::roleState(*this, role->guid).secret;
            if (secret.enctype != 0 && secret.buyalready == 0) {
                secret.buyalready = 1;
                send(s, packetId(PktType::SC_SjzdBuySecretOk), pkt::SC_SjzdBuySecretOk{});
            }
        });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(TowerOffers, devserver::TowerOffersFeature);
