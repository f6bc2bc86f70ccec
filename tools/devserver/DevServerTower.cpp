// The devserver's layered tower: the all-layer record, entering a layer (one attempt), the layer detail,
// buying an attempt, giving a run up and the fights of a run.

#include "devserver/DevServerTower.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/DevServerTables.h"

#include "app/public/LayerTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/Shen_JZDnew/SjzdDifficultyPay.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

// A role's whole tower progress sits in one TowerRole, and curlayer decides whether a run is
// going: entering a layer sets it, while a lost fight, a cleared layer or giving up puts it back
// to 0. The next stage is not stored but follows from the number of entries in runStars. A fight
// records its stars, fills the pay, then settles the stage, and only afterwards does the handler
// grant rewards and send the replies. That order matters because settling erases the run's layer
// and stars. The reward totals outlive it until the next entry or a give-up.
constexpr std::uint8_t kLayers = 10;
// Used for a layer that has no entry in layerStages.
constexpr std::uint16_t kDefaultStages = 5;
// Every third stage drops a box offer unless a test names the stages.
constexpr std::uint16_t kBoxEvery = 3;
// Multiplied by the attempts already bought plus one: 20 for the first, 40 for the second.
constexpr double kAttemptPriceStep = 20;
// The secret offer a lost run leaves: 1000 gold for 50 coupons instead of 100.
pkt::SjzdSecret lostRunOffer() {
    pkt::SjzdSecret offer;
    offer.price = 100;
    offer.priceoff = 50;
    offer.enctype = static_cast<std::uint32_t>(RewardType::bind);
    offer.num = 1000;
    offer.buyalready = 0;
    return offer;
}

std::uint16_t stagesOf(const TowerRole& role, std::uint8_t layer) {
    // Uses find rather than brackets because the role is const and a mere question should not add
    // an entry.
    const auto found = role.layerStages.find(layer);
    return found != role.layerStages.end() ? found->second : kDefaultStages;
}

// One fight of the run's next stage at a difficulty (1-3 stars when won). A won last stage or a lost fight
// ends the run; the first clear of a layer opens the next.
pkt::SC_Sjzd_BattleEnd fight(TowerRole& role, std::uint8_t difficulty, bool& boxDropped) {
    pkt::SC_Sjzd_BattleEnd reply;
    boxDropped = false;
    // Copied because settleStage sets curlayer to 0 when the run ends.
    const std::uint8_t layer = role.curlayer;
    // With stars 3 and 2 recorded, two stages are cleared and this fight is for stage 3.
    const auto stage = static_cast<std::uint16_t>(role.runStars.size() + 1);
    const auto outcome = role.stageOutcomes.find(stage);
    // A stage without a set outcome is won. The key is the stage number alone, so an outcome set
    // for stage 2 applies in whichever layer is played.
    const bool win = outcome == role.stageOutcomes.end() || outcome->second;
    // The difficulty comes from the request unchecked by the caller, so it is brought into range:
    // 0 gives 1 star and 7 gives 3.
    const std::uint16_t stars = std::clamp<std::uint16_t>(difficulty, 1, 3);
    if (win) {
        role.runStars.push_back(stars);
        role.score = static_cast<std::uint16_t>(role.score + stars);
        std::vector<std::uint16_t>& ever = role.everStars[layer];
        // The best list grows only as far as this stage and fills new places with 0, which makes
        // the index stage - 1 valid.
        if (ever.size() < stage) {
            ever.resize(stage, 0);
        }
        ever[stage - 1] = std::max(ever[stage - 1], stars);
        // Layer and stage are compared as a pair, layer first: stage 1 of layer 2 beats stage 5 of
        // layer 1, and replaying a lower layer changes nothing.
        if (layer > role.maxlayer || (layer == role.maxlayer && stage > role.maxlevel)) {
            role.maxlayer = layer;
            role.maxlevel = static_cast<std::uint8_t>(stage);
        }
        // The pay must be in the reply before stagePay reads it for the run's totals. A lost fight
        // skips this whole block and so earns nothing.
        tower::payStage(reply, stars);
        tower::addToRun(role, tower::stagePay(reply), reply);
        // With no stages named, stages 3, 6 and so on drop an offer. A non-empty list replaces
        // that rule entirely.
        boxDropped = role.boxStages.empty() ? stage % kBoxEvery == 0
                                            : std::find(role.boxStages.begin(), role.boxStages.end(),
                                                        stage) != role.boxStages.end();
        if (boxDropped) {
            role.boxId = tower::stageRow(role, layer, stage);
        }
    }
    // Comes last because it counts the stars pushed above and may then clear them.
    tower::settleStage(role, reply, win);
    return reply;
}

pkt::SC_Sjzd_GetAllLayerInfo allLayers(const TowerRole& role) {
    pkt::SC_Sjzd_GetAllLayerInfo reply;
    // One entry per layer in layer order, so the position in the list tells the layer.
    for (const std::uint16_t stars : role.layerStars) {
        reply.info.push_back({stars});
    }
    reply.maxstar = role.maxstar;
    reply.maxlayer = role.maxlayer;
    reply.maxlevel = role.maxlevel;
    reply.freetimes = role.freetimes;
    reply.unfreetimes = role.unfreetimes;
    reply.awardindex = role.awardindex;
    reply.curlayer = role.curlayer;
    reply.secret = role.secret;
    return reply;
}

// The run's stages reached: those cleared and, last, the one to fight next.
pkt::SC_Sjzd_GetLayerDetailInfo detail(TowerRole& role, std::uint8_t layer) {
    pkt::SC_Sjzd_GetLayerDetailInfo reply;
    // Layer 0 is ruled out because curlayer is 0 when no run is going, and a request for 0 would
    // otherwise match it.
    if (layer != 0 && layer == role.curlayer) {
        for (const std::uint16_t stars : role.runStars) {
            reply.info.push_back({stars});
        }
        // The closing 0 stands for the stage to fight next: stars 3 and 2 are sent as 3, 2, 0.
        reply.info.push_back({0});
        reply.score = role.score;
        reply.attrlist = role.attrlist;
        reply.sumstar = tower::runSum(role);
    }
    // The brackets add an empty list for a layer never fought, which is why the role is not const
    // here.
    for (const std::uint16_t stars : role.everStars[layer]) {
        reply.everinfo.push_back({stars});
    }
    return reply;
}

struct TowerTables {
    nlohmann::json boxes;
    nlohmann::json layers;
};
const TowerTables& towerTables(const DevServer& server) {
    return tablesOf<TowerTables>(
        server.dataFolder(), "tower",
        {{&TowerTables::boxes, "sjzdBoxAward"}, {&TowerTables::layers, "sjzdLayer"}});
}

// A reward list of a tower table's row, entries {`enctype`, `id`, `num`}; nothing for a missing row.
std::vector<pkt::SjzdBoxAward> towerRewards(const nlohmann::json* row, const char* key, const char* table) {
    std::vector<pkt::SjzdBoxAward> rewards;
    // A missing row or key becomes an empty array, and the loop below treats a value that is no
    // array the same way.
    const nlohmann::json entries =
        row != nullptr ? row->value(key, nlohmann::json::array()) : nlohmann::json::array();
    for (const nlohmann::json& entry : entries.is_array() ? entries : nlohmann::json::array()) {
        const auto type = tableNumber<std::uint32_t>(&entry, "enctype");
        const auto num = tableNumber<std::uint32_t>(&entry, "num");
        // One bad entry is logged and skipped while the rest still count. An id of 0 is accepted,
        // since only type and amount are required.
        if (!entry.is_object() || type == 0 || num == 0) {
            engine::log::error("devserver: a {} row holds an entry that is no reward", table);
            continue;
        }
        rewards.push_back({type, tableNumber<std::uint32_t>(&entry, "id"), num});
    }
    return rewards;
}

}  // namespace

namespace tower {

std::uint32_t runSum(const TowerRole& role) {
    std::uint32_t sum = 0;
    for (const std::uint16_t stars : role.runStars) {
        sum += stars;
    }
    return sum;
}

void payStage(pkt::SC_Sjzd_BattleEnd& result, int difficulty) {
    const SjzdDifficultyPay pay = sjzdDifficultyPay(difficulty);
    // The assignment replaces the list, so filling the same result twice does not double the pay.
    result.enclist = {
        {0, static_cast<std::uint32_t>(RewardType::wm), static_cast<std::uint32_t>(pay.honour), 1},
        {0, static_cast<std::uint32_t>(RewardType::bind), static_cast<std::uint32_t>(pay.soulCoins), 1}};
}

std::vector<pkt::SjzdBoxAward> stagePay(const pkt::SC_Sjzd_BattleEnd& result) {
    std::vector<pkt::SjzdBoxAward> paid;
    for (const pkt::FightEndEnc& entry : result.enclist) {
        // These rewards get the id 0, so in the run's totals they merge by their type.
        paid.push_back({entry.enctype, 0, entry.num});
    }
    return paid;
}

void addToRun(TowerRole& role, const std::vector<pkt::SjzdBoxAward>& paid, pkt::SC_Sjzd_BattleEnd& result) {
    for (const pkt::SjzdBoxAward& entry : paid) {
        // Type and id together make a reward the same: 100 held and 40 more of the same pair give
        // one entry of 140, while another id gets its own entry.
        const auto held = std::find_if(role.runAward.begin(), role.runAward.end(), [&](const auto& total) {
            return total.enctype == entry.enctype && total.id == entry.id;
        });
        if (held == role.runAward.end()) {
            role.runAward.push_back(entry);
        } else {
            held->num += entry.num;
        }
    }
    // The totals are written even when nothing was added, and a later call overwrites them with
    // the newer state.
    result.totalaward = role.runAward;
}

void settleStage(TowerRole& role, pkt::SC_Sjzd_BattleEnd& result, bool win) {
    // Both the layer and the star sum are taken before the reset at the end, which wipes their
    // sources.
    const std::uint8_t layer = role.curlayer;
    const std::uint32_t sum = tower::runSum(role);
    // At least, not exactly, the layer's stage count: if the count is lowered during a run, the
    // next win still clears the layer.
    const bool cleared = win && role.runStars.size() >= stagesOf(role, layer);
    if (cleared) {
        // Needs a layer from 1 to the size of layerStars. Entering a layer admits only 1 to 10,
        // which fits the ten places.
        std::uint16_t& best = role.layerStars[static_cast<std::size_t>(layer - 1)];
        best = static_cast<std::uint16_t>(std::max<std::uint32_t>(best, sum));
        // With awardindex 2, clearing layer 3 is a first clear and raises it to 3, which opens
        // layer 4. Clearing layer 2 again only can improve its stars.
        result.firstdownlayer = layer > role.awardindex;
        if (result.firstdownlayer) {
            role.awardindex = std::min<std::uint8_t>(layer, kLayers);
        }
    }
    std::uint32_t total = 0;
    for (const std::uint16_t best : role.layerStars) {
        total += best;
    }
    // The sum of the best layers, kept at its highest: layers at 12 and 9 give 21, and a weaker
    // run does not lower it.
    role.maxstar = std::max(role.maxstar, total);
    if (!win) {
        // Each lost run puts a fresh, unbought offer in place of the one before.
        role.secret = lostRunOffer();
    }
    // The result takes its numbers before the run is reset, so the client still sees the stars and
    // score of a run that just ended.
    result.sumstar = sum;
    result.curlevel = static_cast<std::uint16_t>(role.runStars.size());
    result.maxlayer = role.maxlayer;
    result.maxlevel = role.maxlevel;
    result.score = role.score;
    result.maxstar = role.maxstar;
    result.success = win;
    // runAward is left alone here, because the handler may still add a box's contents to the
    // totals after the run has ended.
    if (cleared || !win) {
        role.curlayer = 0;
        role.runStars.clear();
        role.score = 0;
        role.attrlist.clear();
    }
    // Copied after the reset on purpose: 0 tells the client and the battle handler that the run is
    // over.
    result.curlayer = role.curlayer;
}

TowerRole& roleOf(DevServer& server, const std::string& guid) {
    return server.featureState<TowerServerState>().roles[guid];
}

bool pushDiscount(DevServer& server, const std::string& rate) {
    char* end = nullptr;
    const double parsed = std::strtod(rate.c_str(), &end);
    // The text counts as a rate only if something was read, nothing is left over and the value is
    // above 0. So 0.8 is taken, while 0.8x or an empty text keeps the old rate. The text is pushed
    // in either case.
    if (end != rate.c_str() && *end == '\0' && parsed > 0) {
        server.featureState<TowerServerState>().rate = parsed;
    }
    return server.push(packetId(PktType::SC_Sjzd_ZheKou), pkt::SC_Sjzd_ZheKou{rate});
}

std::uint8_t stageRow(const TowerRole& role, std::uint8_t layer, std::uint16_t stage) {
    // Counted in a wider type and capped at 255 to fit the result. With 5 stages a layer, stage 2
    // of layer 3 is 5 + 5 + 2 = 12.
    std::uint32_t row = stage;
    for (std::uint8_t before = 1; before < layer; ++before) {
        row += stagesOf(role, before);
    }
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(row, 255));
}

std::vector<pkt::SjzdBoxAward> boxContents(const DevServer& server, std::uint8_t box) {
    return towerRewards(tableRow(towerTables(server).boxes, box), "enclist", "sjzdBoxAward");
}

std::vector<pkt::SjzdBoxAward> layerClearRewards(const DevServer& server, std::uint8_t layer, bool first) {
    // Layer n is the n-th row in `defineid` order.
    std::map<std::int64_t, const nlohmann::json*> rows;
    // The rows are sorted by number in the map above because the table's text keys would put 10
    // before 2. Of two rows with the same defineid the first one met stays.
    const nlohmann::json& table = towerTables(server).layers;
    for (auto row = table.begin(); table.is_object() && row != table.end(); ++row) {
        if (row->is_object()) {
            rows.emplace(tableNumber<std::int64_t>(&*row, "defineid"), &*row);
        }
    }
    auto found = rows.begin();
    // Layer 3 moves two rows on, and layer 0 is treated as layer 1. The step is limited to the row
    // count, so a layer beyond the table lands on the end and yields no rewards.
    std::advance(found, std::min<std::size_t>(std::max<std::uint8_t>(layer, 1) - 1U, rows.size()));
    return towerRewards(found != rows.end() ? found->second : nullptr,
                        first ? "awardlist" : "ordinaryawardlist", "sjzdLayer");
}

bool pushBoxState(DevServer& server, std::uint8_t count, std::uint8_t type, std::uint8_t id) {
    // Sends the given values only; the role's own box fields stay as they are.
    return server.push(packetId(PktType::SC_Sjzd_BoxAwardInfo), pkt::SC_Sjzd_BoxAwardInfo{count, type, id});
}

void setStageOutcome(DevServer& server, const std::string& guid, std::uint16_t stage, bool win) {
    roleOf(server, guid).stageOutcomes[stage] = win;
}

void setLayerStages(DevServer& server, const std::string& guid, std::uint8_t layer, std::uint16_t stages) {
    roleOf(server, guid).layerStages[layer] = stages;
}

}  // namespace tower

namespace {

class TowerFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void TowerFeature::add() {
    builtIn<pkt::CS_Sjzd_GetAllLayerInfo>(
        packetId(PktType::CS_Sjzd_GetAllLayerInfo), [this](Session& s, const pkt::CS_Sjzd_GetAllLayerInfo&) {
            const Character* role = roleOf(s);
            // Stands in for a connection without a role, so that the reply can be built from
            // default values. It is dropped when the handler returns.
            TowerRole none;
            const TowerRole& held = role != nullptr ? tower::roleOf(*this, role->guid) : none;
            send(s, packetId(PktType::SC_Sjzd_GetAllLayerInfo), allLayers(held));
        });
    builtIn<pkt::CS_Sjzd_EnterLayer>(
        packetId(PktType::CS_Sjzd_EnterLayer), [this](Session& s, const pkt::CS_Sjzd_EnterLayer& request) {
            const Character* role = roleOf(s);
            TowerRole none;
            // Must be a reference, as the changes below have to reach the stored record.
            TowerRole& held = role != nullptr ? tower::roleOf(*this, role->guid) : none;
            // With nothing cleared only layer 1 is open; with all 10 cleared the limit stays at
            // 10.
            const std::uint8_t open = std::min<std::uint8_t>(held.awardindex + 1, kLayers);
            // A refused entry (closed layer, no attempt, a run already going) answers the layer as it is.
            if (role != nullptr && held.curlayer == 0 && request.layer >= 1 && request.layer <= open &&
                held.freetimes > 0) {
                // The attempt is spent on entry, so losing or giving up does not return it. The
                // totals of the previous run are cleared here because settling leaves them
                // standing.
                held.freetimes -= 1;
                held.curlayer = request.layer;
                held.runStars.clear();
                held.runAward.clear();
                held.score = 0;
                held.attrlist.clear();
            }
            send(s, packetId(PktType::SC_Sjzd_GetLayerDetailInfo), detail(held, request.layer));
        });
    builtIn<pkt::CS_Sjzd_GetLayerDetailInfo>(
        packetId(PktType::CS_Sjzd_GetLayerDetailInfo),
        [this](Session& s, const pkt::CS_Sjzd_GetLayerDetailInfo& request) {
            const Character* role = roleOf(s);
            TowerRole none;
            TowerRole& held = role != nullptr ? tower::roleOf(*this, role->guid) : none;
            send(s, packetId(PktType::SC_Sjzd_GetLayerDetailInfo), detail(held, request.layer));
        });
    builtIn<pkt::CS_Sjzd_BuyCount>(packetId(PktType::CS_Sjzd_BuyCount), [this](Session& s,
                                                                               const pkt::CS_Sjzd_BuyCount&) {
        const Character* role = roleOf(s);
        TowerRole none;
        TowerRole& held = role != nullptr ? tower::roleOf(*this, role->guid) : none;
        // The n-th attempt bought today costs n times 20 coupons; one the role cannot pay leaves the counts.
        if (role != nullptr &&
            charge::pay(*this, s, charge::kCoupons, (held.unfreetimes + 1) * kAttemptPriceStep)) {
            // The price is worked out before this count goes up, and the role test comes before
            // the payment, so a connection without a role is never charged.
            held.freetimes += 1;
            held.unfreetimes += 1;
        }
        send(s, packetId(PktType::SC_Sjzd_BuyCount), pkt::SC_Sjzd_BuyCount{held.freetimes, held.unfreetimes});
    });
    builtIn<pkt::CS_Sjzd_GiveUp>(packetId(PktType::CS_Sjzd_GiveUp),
                                 [this](Session& s, const pkt::CS_Sjzd_GiveUp&) {
                                     if (const Character* role = roleOf(s)) {
                                         TowerRole& held = tower::roleOf(*this, role->guid);
                                         // Only the run is dropped and no reply is sent. Score and
                                         // bonuses remain until the next entry clears them, and
                                         // the layer detail leaves them out while no run is going.
                                         held.curlayer = 0;
                                         held.runStars.clear();
                                         held.runAward.clear();
                                     }
                                 });
    builtIn<pkt::CS_Sjzd_Battle>(
        packetId(PktType::CS_Sjzd_Battle), [this](Session& s, const pkt::CS_Sjzd_Battle& request) {
            const Character* role = roleOf(s);
            if (role == nullptr || tower::roleOf(*this, role->guid).curlayer == 0) {
                // No run to fight in: the record as it stands, so that the wait
                // ends.
                engine::log::info("devserver: tower fight without a run");
                // Returning here keeps fight from running with layer 0, for which settleStage has
                // no place in layerStars.
                pkt::SC_Sjzd_BattleEnd none;
                if (role != nullptr) {
                    const TowerRole& held = tower::roleOf(*this, role->guid);
                    none.maxlayer = held.maxlayer;
                    none.maxlevel = held.maxlevel;
                    none.maxstar = held.maxstar;
                }
                send(s, packetId(PktType::SC_Sjzd_BattleEnd), none);
                return;
            }
            TowerRole& held = tower::roleOf(*this, role->guid);
            bool boxDropped = false;
            // Kept for the clear rewards below, since curlayer may be 0 once the fight returns.
            const std::uint8_t layer = held.curlayer;
            pkt::SC_Sjzd_BattleEnd reply = fight(held, request.id, boxDropped);
            // Grants the stage's own pay only; box contents go into totalaward and not into the
            // list read here.
            grantAwards(server(), s, tower::stagePay(reply));
            if (boxDropped) {
                // The box is added to the totals before the reply goes out, though its contents
                // are granted after it.
                tower::addToRun(held, tower::boxContents(server(), held.boxId), reply);
            }
            // A cleared layer's settlement leads to its first-clear box, or to its ordinary box.
            if (reply.success && reply.curlayer == 0) {
                // A lost run also comes back with curlayer 0, so success is what tells a cleared
                // layer from a defeat. These rewards are granted without joining the run's totals.
                grantAwards(server(), s, tower::layerClearRewards(server(), layer, reply.firstdownlayer));
            }
            send(s, packetId(PktType::SC_Sjzd_BattleEnd), reply);
            if (boxDropped) {
                // The offer gives its free contents at once.
                grantAwards(server(), s, tower::boxContents(server(), held.boxId));
                // A first held offer opens with none of its openings bought.
                if (held.boxHeld == 0) {
                    held.boxBought = 0;
                }
                // Counted up before the box state is sent, so the client sees the offer just
                // dropped included.
                held.boxHeld = static_cast<std::uint8_t>(held.boxHeld + 1);
                send(s, packetId(PktType::SC_Sjzd_BoxAwardInfo),
                     pkt::SC_Sjzd_BoxAwardInfo{held.boxBought, held.boxHeld, held.boxId});
            }
            pkt::SC_BattleReply battle = battleFor(*role);
            // The battle follows the result and any box state, and its outcome is set from the
            // settled fight so that both agree.
            battle.win = reply.success ? 1 : 0;
            send(s, packetId(PktType::S2C_BattleQueue), battle);
        });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(Tower, devserver::TowerFeature);
