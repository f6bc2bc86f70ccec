// The devserver's soul-master cards: the altar, the master challenge and shop, the battle charts, bases,
// achievements, ranking and decomposition, answered from fixtures/shenhe.json (the start state of every
// role: free summon flag, shop goods, bases, cards held) and the client's chart tables. State is kept per
// role guid for the server's run.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/PacketEnum.h"
#include "app/public/ShenHePacket.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace devserver {
namespace {

// Each request enters through a handler bound in `add()`, and each handler first gets its role's
// state from `roleFor()`; a session without a role gets no reply. That first call also loads the
// tables, which `tables()` then relies on. Handlers that cost something pay through `charge`, and
// only after success change the role's state, give the cards and send the result. The chart value
// is not stored: `chartsReply()` adds it up from the charts, and the chart page, the achievements
// and the ranking all read it there.
constexpr double kShenHeSingleSummon = 1888;
// Prices are in `RewardType::liquan`. The five cost 6888 together, against 5 * 1888 = 9440 when
// bought singly.
constexpr double kShenHeFiveSummons = 6888;
constexpr std::uint32_t kShenHeCrystalsPerCard = 10;
// The challenge's `key` runs from 1 to this number and then starts at 1 again.
constexpr std::uint32_t kShenHeStageCount = 8;

// What one role holds between requests. The cards themselves are not here: they sit in the role's
// general state, where `grant()` and `charge` reach them.
struct ShenHeRole {
    // Set once the fixture's start values are in. Empty lists could not tell this, since a fixture
    // may give no goods or bases, and a second start would hand out the cards again.
    bool started = false;
    std::uint8_t altarFree = 1;
    std::uint8_t altarTimes = 0;
    // Counts the cards drawn, not the requests: five summons raise it by 5, while `altarTimes`
    // rises by one and stops at 5. It is the position in the cycle of summon cards.
    std::uint32_t summons = 0;
    pkt::SC_Master_challengeMainRet challenge{0, 1, 0, 1};
    // The order matters: a refresh turns this list. A `flag` of 0 means for sale, 1 means bought.
    std::vector<pkt::SHshopGoods> goods;
    std::uint32_t refreshes = 0;
    // A chart that has an entry is activated, even at 0 stars; one without an entry is not. So 0
    // stars and no entry must not be treated alike.
    std::map<std::uint32_t, std::map<std::uint32_t, std::uint8_t>> charts;  // chapter -> chart -> stars
    // `use` is 0 for a base that can't be chosen, 1 for one that can, and 2 for the one in use.
    std::vector<pkt::battleBaseData> bases;
    // Holds 1, 2, 3 and so on without gaps, because only the id after the last one is accepted;
    // the size therefore tells the next id.
    std::vector<std::uint32_t> achievements;
};
HG_DEVSERVER_FIELDS(ShenHeRole, started, altarFree, altarTimes, summons, challenge, goods, refreshes, charts,
                    bases, achievements);

// Read from files once and then only looked up. All roles share it, so nothing that belongs to one
// role may be put here.
struct ShenHeTables {
    nlohmann::json start;                                            // fixtures/shenhe.json
    std::map<std::uint32_t, std::vector<std::uint32_t>> chartCards;  // douzhentu: chart -> cards
    std::map<std::uint32_t, std::vector<std::pair<std::uint32_t, std::uint32_t>>>
        shopItems;                                                         // goods -> cards
    std::map<std::uint32_t, std::pair<std::uint32_t, double>> shopPrices;  // goods -> money type, price
    // Never empty after loading, since a summon takes its index modulo this size.
    std::vector<std::uint32_t> summonCards;
};

// `tables` is left out of the field list below, so it can be empty while roles are already there;
// `roleFor()` loads it whenever the pointer is null.
struct ShenHeServerState {
    std::shared_ptr<ShenHeTables> tables;
    RoleEntries<ShenHeRole> roles;
};
HG_DEVSERVER_STATE(ShenHeServerState, "ShenHeServerState", roles);

// A chart or shop table that can't be read leaves its maps empty: every chart is then refused as
// unknown, and goods have neither a price nor cards. Rows are filed under their `defineid`, not
// under their key in the file.
std::shared_ptr<ShenHeTables> loadShenHeTables(const std::string& dataFolder, const std::string& fixtures) {
    auto tables = std::make_shared<ShenHeTables>();
    if (auto start = readJsonFile(fixtures + "/shenhe.json"); start && start->is_object()) {
        tables->start = std::move(*start);
    }
    if (const auto charts = readJsonFile(dataFolder + "/douzhentu.json"); charts && charts->is_object()) {
        for (const auto& [key, row] : charts->items()) {
            // The default null is not an array, so a row without `shenhe` is skipped here and
            // `at()` below finds the key.
            if (row.is_object() && row.value("shenhe", nlohmann::json()).is_array()) {
                tables->chartCards[row.value("defineid", 0u)] =
                    row.at("shenhe").get<std::vector<std::uint32_t>>();
            }
        }
    }
    if (const auto shop = readJsonFile(dataFolder + "/shenheshop.json"); shop && shop->is_object()) {
        for (const auto& [key, row] : shop->items()) {
            // Rows that share a `defineid` add their cards to one list, while a later price
            // replaces the earlier one.
            auto& items = tables->shopItems[row.value("defineid", 0u)];
            // Goods without a positive price get no entry in `shopPrices`, and the purchase takes
            // a missing entry as free.
            if (row.value("moneynumber", 0) > 0) {
                // Money type 1 is the private shops' coupons; the others are reward types.
                const std::uint32_t type = row.value("moneytype", 0u);
                tables->shopPrices[row.value("defineid", 0u)] = {
                    type == 1 ? std::uint32_t{RewardType::unbind} : type, row.value("moneynumber", 0.0)};
            }
            for (const nlohmann::json& item : row.value("Item", nlohmann::json::array())) {
                // Only commodities are kept, because `giveCards()` hands out everything in this
                // list as a commodity.
                if (item.value("RewardType", 0) == RewardType::commodity) {
                    items.emplace_back(item.value("DefineID", 0u), item.value("Count", 0u));
                }
            }
        }
    }
    // The built-in three cards stand in when the fixture has no `summon` key. A key with an empty
    // list gets past that default, hence the check that follows.
    tables->summonCards = tables->start.value("summon", std::vector<std::uint32_t>{44001, 44002, 44003});
    if (tables->summonCards.empty()) {
        tables->summonCards.push_back(44001);
    }
    return tables;
}

class ShenHeFeature final : public Feature {
  public:
    using Feature::Feature;
    // Runs before any request is answered, so it only binds handlers; the tables and the roles'
    // states come with the first request.
    void add() override;

  private:
    // The role's state, started from the fixture on first use; null without a role.
    ShenHeRole* roleFor(Session& s);
    // Call only after `roleFor()` has returned a role: it dereferences the pointer that
    // `roleFor()` fills.
    const ShenHeTables& tables();
    // Needs a session with a role, as it dereferences `roleOf()` unchecked; callers have made sure
    // through `roleFor()`.
    void giveCards(Session& s, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& cards);
    pkt::SC_BattleChart_MainRet chartsReply(const ShenHeRole& mine);
    void handleOpenShenHe_altarMain(Session& s, const pkt::CS_OpenShenHe_altarMain&);
    void handleShenHe_ZhaoJiang(Session& s, const pkt::CS_ShenHe_ZhaoJiang& request);
    void handleMaster_challengeMain(Session& s, const pkt::CS_Master_challengeMain&);
    void handleMasterChooseLevel(Session& s, const pkt::CS_MasterChooseLevel&);
    void handleMasterChooseChallenge(Session& s, const pkt::CS_MasterChooseChallenge&);
    pkt::SC_MasterShopOpenMainRet shopReply(const ShenHeRole& mine);
    void handleMasterShopOpenMain(Session& s, const pkt::CS_MasterShopOpenMain&);
    void handleMasterRefresh(Session& s, const pkt::CS_MasterRefresh&);
    void handleMasterShopBuy(Session& s, const pkt::CS_MasterShopBuy& request);
    void handleBattleChart_Main(Session& s, const pkt::CS_BattleChart_Main&);
    // Activation and each star take one of every card of the chart; a reset takes the stars back to 0.
    void chartStep(Session& s, std::uint32_t chapter, std::uint32_t chart, bool reset);
    void handleBattleChart_Update(Session& s, const pkt::CS_BattleChart_Update& request);
    void handleBattleChart_Reset(Session& s, const pkt::CS_BattleChart_Reset& request);
    void handleBattleBase_Main(Session& s, const pkt::CS_BattleBase_Main&);
    void handleBattleBase_Use(Session& s, const pkt::CS_BattleBase_Use& request);
    void handleZHENTUACHIEVE_MAIN(Session& s, const pkt::CS_ZHENTUACHIEVE_MAIN&);
    // Achievements are taken strictly in order, once the chart value reaches them (100 per step here).
    void handleZHENTUACHIEVE_ACHIEVATION(Session& s, const pkt::CS_ZHENTUACHIEVE_ACHIEVATION& request);
    void handleShenHeSort(Session& s, const pkt::CS_ShenHeSort&);
    void handleShenHeFenJie(Session& s, const pkt::CS_ShenHeFenJie& request);
};

}  // namespace

// The class lives in the unnamed namespace, but its members may be defined out here in the
// enclosing one. A new request needs a line here besides its handler; update and reset have one
// each though both end in `chartStep()`.
void ShenHeFeature::add() {
    answer(PktType::CS_OpenShenHe_altarMain, &ShenHeFeature::handleOpenShenHe_altarMain);
    answer(PktType::CS_ShenHe_ZhaoJiang, &ShenHeFeature::handleShenHe_ZhaoJiang);
    answer(PktType::CS_Master_challengeMain, &ShenHeFeature::handleMaster_challengeMain);
    answer(PktType::CS_MasterChooseLevel, &ShenHeFeature::handleMasterChooseLevel);
    answer(PktType::CS_MasterChooseChallenge, &ShenHeFeature::handleMasterChooseChallenge);
    answer(PktType::CS_MasterShopOpenMain, &ShenHeFeature::handleMasterShopOpenMain);
    answer(PktType::CS_MasterRefresh, &ShenHeFeature::handleMasterRefresh);
    answer(PktType::CS_MasterShopBuy, &ShenHeFeature::handleMasterShopBuy);
    answer(PktType::CS_BattleChart_Main, &ShenHeFeature::handleBattleChart_Main);
    answer(PktType::CS_BattleChart_Update, &ShenHeFeature::handleBattleChart_Update);
    answer(PktType::CS_BattleChart_Reset, &ShenHeFeature::handleBattleChart_Reset);
    answer(PktType::CS_BattleBase_Main, &ShenHeFeature::handleBattleBase_Main);
    answer(PktType::CS_BattleBase_Use, &ShenHeFeature::handleBattleBase_Use);
    answer(PktType::CS_ZHENTUACHIEVE_MAIN, &ShenHeFeature::handleZHENTUACHIEVE_MAIN);
    answer(PktType::CS_ZHENTUACHIEVE_ACHIEVATION, &ShenHeFeature::handleZHENTUACHIEVE_ACHIEVATION);
    answer(PktType::CS_ShenHeSort, &ShenHeFeature::handleShenHeSort);
    answer(PktType::CS_ShenHeFenJie, &ShenHeFeature::handleShenHeFenJie);
}

ShenHeRole* ShenHeFeature::roleFor(Session& s) {
    const Character* role = roleOf(s);
    if (role == nullptr) {
        return nullptr;
    }
    ShenHeServerState& state = featureState<ShenHeServerState>();
    // Checked on each call and not only for a new role, since a role that has already started
    // still needs the tables.
    if (!state.tables) {
        state.tables = loadShenHeTables(dataFolder(), options().fixtures);
    }
    ShenHeRole& mine = state.roles[role->guid];
    if (!mine.started) {
        // Set ahead of the work below, so the start values are tried once per role.
        mine.started = true;
        const nlohmann::json& start = state.tables->start;
        mine.altarFree = start.value("altarFree", std::uint8_t{1});
        for (const std::uint32_t goods : start.value("goods", std::vector<std::uint32_t>{1, 2, 3, 4})) {
            mine.goods.push_back({goods, 0});
        }
        for (const nlohmann::json& base : start.value("bases", nlohmann::json::array())) {
            mine.bases.push_back({base.value("id", 0u), base.value("use", std::uint8_t{0})});
        }
        // The fixture's cards reach the client as they are given, since its login burst is over.
        std::vector<DungeonReward> given;
        // JSON object keys are text, so the card ids come as strings and are turned into numbers;
        // the value is how many of that card the role gets.
        for (const auto& [key, count] : start.value("cards", std::map<std::string, std::uint32_t>{})) {
            given.push_back({RewardType::commodity, static_cast<std::uint32_t>(std::stoul(key)), count});
        }
        if (!given.empty()) {
            grant(s, stateOf(*role), 0, given, 0);
        }
    }
    return &mine;
}

const ShenHeTables& ShenHeFeature::tables() {
    return *featureState<ShenHeServerState>().tables;
}

void ShenHeFeature::giveCards(Session& s, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& cards) {
    std::vector<DungeonReward> given;
    for (const auto& [card, count] : cards) {
        given.push_back({RewardType::commodity, card, count});
    }
    grant(s, stateOf(*roleOf(s)), 0, given, 0);
}

// Each activated chart is worth 100, plus 100 for each star. Two charts with 0 and 2 stars give
// 100 + 300 = 400. As it is computed anew each time, a reset lowers the value at once.
pkt::SC_BattleChart_MainRet ShenHeFeature::chartsReply(const ShenHeRole& mine) {
    pkt::SC_BattleChart_MainRet reply;
    std::uint32_t value = 0;
    for (const auto& [chapter, charts] : mine.charts) {
        pkt::chapterData entry{chapter, {}};
        for (const auto& [chart, stars] : charts) {
            entry.battleChartData_one.push_back({chart, stars});
            value += 100 * (1 + stars);
        }
        reply.chapterdata.push_back(std::move(entry));
    }
    reply.fightfigureCount = value;
    return reply;
}

void ShenHeFeature::handleOpenShenHe_altarMain(Session& s, const pkt::CS_OpenShenHe_altarMain&) {
    if (ShenHeRole* mine = roleFor(s)) {
        send(s, packetId(PktType::SC_ShenHe_altarMainRet),
             pkt::SC_ShenHe_altarMainRet{mine->altarFree, mine->altarTimes});
    }
}

void ShenHeFeature::handleShenHe_ZhaoJiang(Session& s, const pkt::CS_ShenHe_ZhaoJiang& request) {
    ShenHeRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    // Only 2 asks for five; any other value is a single summon. The free summon covers a single
    // one only, so five are paid in full and leave the free one unused.
    const bool five = request.time == 2;
    const bool free = !five && mine->altarFree > 0;
    const double price = five ? kShenHeFiveSummons : kShenHeSingleSummon;
    // Payment comes before any change, so a refused summon keeps the counters and the card cycle
    // where they were.
    if (!free && !charge::pay(*this, s, RewardType::liquan, price)) {
        send(s, packetId(PktType::SC_ShenHe_ZhaoJiangRet), pkt::SC_ShenHe_ZhaoJiangRet{1, {}});
        return;
    }
    if (free) {
        mine->altarFree = 0;
    }
    mine->altarTimes = static_cast<std::uint8_t>(std::min(5, mine->altarTimes + 1));
    const std::vector<std::uint32_t>& pool = tables().summonCards;
    pkt::SC_ShenHe_ZhaoJiangRet reply{0, {}};
    std::vector<std::pair<std::uint32_t, std::uint32_t>> gained;
    for (int i = 0; i < (five ? 5 : 1); ++i) {
        // The cards come in a fixed cycle, not by chance, so a run can be repeated. With three
        // cards and `summons` at 4, five summons take the indices 1, 2, 0, 1, 2 and leave the
        // counter at 9.
        const std::uint32_t card = pool[mine->summons++ % pool.size()];
        reply.defineid.push_back(card);
        gained.emplace_back(card, 1);
    }
    giveCards(s, gained);
    send(s, packetId(PktType::SC_ShenHe_ZhaoJiangRet), reply);
}

void ShenHeFeature::handleMaster_challengeMain(Session& s, const pkt::CS_Master_challengeMain&) {
    if (ShenHeRole* mine = roleFor(s)) {
        send(s, packetId(PktType::SC_Master_challengeMainRet), mine->challenge);
    }
}

void ShenHeFeature::handleMasterChooseLevel(Session& s, const pkt::CS_MasterChooseLevel&) {
    ShenHeRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    pkt::SC_Master_challengeMainRet& challenge = mine->challenge;
    // The check keeps an unsigned count from wrapping below zero. The stage moves on in either
    // case.
    if (challenge.chooseLevelTimes > 0) {
        --challenge.chooseLevelTimes;
    }
    // Taking the remainder before adding 1 keeps the stage within 1 to 8: 7 becomes 8, and 8
    // becomes 0 + 1 = 1.
    challenge.key = challenge.key % kShenHeStageCount + 1;
    send(s, packetId(PktType::SC_MasterChooseLevelRet),
         pkt::SC_MasterChooseLevelRet{challenge.chooseLevelTimes, 0, challenge.key});
}

void ShenHeFeature::handleMasterChooseChallenge(Session& s, const pkt::CS_MasterChooseChallenge&) {
    ShenHeRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    pkt::SC_Master_challengeMainRet& challenge = mine->challenge;
    // This counter goes up with each challenge, while the one for choosing a level goes down. No
    // fight is played: the challenge succeeds at once and the stage moves on.
    ++challenge.challengsTimes;
    challenge.key = challenge.key % kShenHeStageCount + 1;
    send(s, packetId(PktType::SC_MasterChooseChallengeRet),
         pkt::SC_MasterChooseChallengeRet{0, challenge.challengsTimes, challenge.key});
}

// Opening and refreshing both answer with this, so the client gets the whole list each time
// instead of a change to it.
pkt::SC_MasterShopOpenMainRet ShenHeFeature::shopReply(const ShenHeRole& mine) {
    return pkt::SC_MasterShopOpenMainRet{3600, mine.goods, mine.refreshes};
}

void ShenHeFeature::handleMasterShopOpenMain(Session& s, const pkt::CS_MasterShopOpenMain&) {
    if (ShenHeRole* mine = roleFor(s)) {
        send(s, packetId(PktType::SC_MasterShopOpenMainRet), shopReply(*mine));
    }
}

void ShenHeFeature::handleMasterRefresh(Session& s, const pkt::CS_MasterRefresh&) {
    ShenHeRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    ++mine->refreshes;
    // A refresh turns the list: the first goods go last, all for sale
    // again.
    std::rotate(mine->goods.begin(), mine->goods.begin() + (mine->goods.empty() ? 0 : 1), mine->goods.end());
    for (pkt::SHshopGoods& goods : mine->goods) {
        goods.flag = 0;
    }
    send(s, packetId(PktType::SC_MasterShopOpenMainRet), shopReply(*mine));
}

void ShenHeFeature::handleMasterShopBuy(Session& s, const pkt::CS_MasterShopBuy& request) {
    ShenHeRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    // Goods that are not on the role's list and goods already bought both end in code 1; a payment
    // that fails gives code 2.
    const auto goods = std::find_if(mine->goods.begin(), mine->goods.end(), [&](const pkt::SHshopGoods& g) {
        return g.defineid == request.defineid && g.flag == 0;
    });
    if (goods == mine->goods.end()) {
        send(s, packetId(PktType::SC_MasterShopBuyRet), pkt::SC_MasterShopBuyRet{1});
        return;
    }
    if (const auto price = tables().shopPrices.find(request.defineid); price != tables().shopPrices.end()) {
        if (!charge::pay(*this, s, price->second.first, price->second.second)) {
            send(s, packetId(PktType::SC_MasterShopBuyRet), pkt::SC_MasterShopBuyRet{2});
            return;
        }
    }
    // Marked only once paid, so after a refused payment the goods can still be bought. The mark
    // stays until the next refresh.
    goods->flag = 1;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> gained;
    if (const auto items = tables().shopItems.find(request.defineid); items != tables().shopItems.end()) {
        for (const auto& [card, count] : items->second) {
            gained.emplace_back(card, count);
        }
    }
    if (!gained.empty()) {
        giveCards(s, gained);
    }
    send(s, packetId(PktType::SC_MasterShopBuyRet), pkt::SC_MasterShopBuyRet{0});
}

void ShenHeFeature::handleBattleChart_Main(Session& s, const pkt::CS_BattleChart_Main&) {
    if (ShenHeRole* mine = roleFor(s)) {
        send(s, packetId(PktType::SC_BattleChart_MainRet), chartsReply(*mine));
    }
}

// Serves both update and reset, and both answer with the update packet. Refusals are 1 for cards
// that could not be paid, 2 for an unknown chart, 3 for a reset of a chart not activated and 4 for
// a chart already at five stars.
void ShenHeFeature::chartStep(Session& s, std::uint32_t chapter, std::uint32_t chart, bool reset) {
    ShenHeRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    const auto refuse = [&](std::uint8_t code) {
        send(s, packetId(PktType::SC_BattleChart_UpdateRet),
             pkt::SC_BattleChart_UpdateRet{code, chapter, pkt::battleChartData{chart, 0}});
    };
    const auto cards = tables().chartCards.find(chart);
    if (cards == tables().chartCards.end()) {
        refuse(2);
        return;
    }
    auto& charts = mine->charts[chapter];
    const auto stored = charts.find(chart);
    if (reset) {
        if (stored == charts.end()) {
            refuse(3);
            return;
        }
        // The entry stays, so the chart remains activated and worth 100; the next update gives it
        // its first star. The cards spent on the stars are not given back.
        stored->second = 0;
    } else {
        // Activation plus five stars makes six paid steps, so a full chart has taken six of each
        // of its cards.
        if (stored != charts.end() && stored->second >= 5) {
            refuse(4);
            return;
        }
        std::vector<pkt::OneReward> spent;
        for (const std::uint32_t card : cards->second) {
            spent.push_back({RewardType::commodity, card, 1});
        }
        if (!charge::payAll(*this, s, spent)) {
            refuse(1);
            return;
        }
        // The first paid step only activates the chart at 0 stars; later ones add a star each.
        // `stored` was looked up before, so it still tells the two cases apart.
        if (stored == charts.end()) {
            charts[chart] = 0;
        } else {
            ++stored->second;
        }
    }
    send(s, packetId(PktType::SC_BattleChart_UpdateRet),
         pkt::SC_BattleChart_UpdateRet{0, chapter, pkt::battleChartData{chart, charts[chart]}});
}

void ShenHeFeature::handleBattleChart_Update(Session& s, const pkt::CS_BattleChart_Update& request) {
    chartStep(s, request.zhangjieid, request.zhentuid, false);
}

void ShenHeFeature::handleBattleChart_Reset(Session& s, const pkt::CS_BattleChart_Reset& request) {
    chartStep(s, request.zhangjieid, request.zhentuid, true);
}

void ShenHeFeature::handleBattleBase_Main(Session& s, const pkt::CS_BattleBase_Main&) {
    if (ShenHeRole* mine = roleFor(s)) {
        send(s, packetId(PktType::SC_BattleBase_MainRet), pkt::SC_BattleBase_MainRet{mine->bases});
    }
}

void ShenHeFeature::handleBattleBase_Use(Session& s, const pkt::CS_BattleBase_Use& request) {
    ShenHeRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    // A base with `use` 0 is refused just like an unknown id. The one already in use passes and
    // ends up in use again.
    const auto base = std::find_if(mine->bases.begin(), mine->bases.end(), [&](const pkt::battleBaseData& b) {
        return b.id == request.id && b.use != 0;
    });
    if (base == mine->bases.end()) {
        send(s, packetId(PktType::SC_BattleBase_UseRet), pkt::SC_BattleBase_UseRet{1});
        return;
    }
    // Clearing comes before setting, so at most one base is at 2 afterwards. With uses 2, 1, 0,
    // choosing the second gives 1, 2, 0.
    for (pkt::battleBaseData& other : mine->bases) {
        if (other.use == 2) {
            other.use = 1;
        }
    }
    base->use = 2;
    send(s, packetId(PktType::SC_BattleBase_UseRet), pkt::SC_BattleBase_UseRet{0});
}

void ShenHeFeature::handleZHENTUACHIEVE_MAIN(Session& s, const pkt::CS_ZHENTUACHIEVE_MAIN&) {
    if (ShenHeRole* mine = roleFor(s)) {
        send(s, packetId(PktType::SC_ZHENTUACHIEVE_MAINRET),
             pkt::SC_ZHENTUACHIEVE_MAINRET{mine->achievements});
    }
}

void ShenHeFeature::handleZHENTUACHIEVE_ACHIEVATION(Session& s,
                                                    const pkt::CS_ZHENTUACHIEVE_ACHIEVATION& request) {
    ShenHeRole* mine = roleFor(s);
    if (mine == nullptr) {
        return;
    }
    // With two achievements taken only id 3 passes, and it needs a chart value of 300. An id taken
    // before fails here too, so none is stored twice. A later chart reset does not take
    // achievements back.
    const bool next = request.activateid == mine->achievements.size() + 1;
    const bool reached = chartsReply(*mine).fightfigureCount >= 100 * request.activateid;
    if (!next || !reached) {
        send(s, packetId(PktType::SC_ZHENTUACHIEVE_ACHIEVATIONRET),
             pkt::SC_ZHENTUACHIEVE_ACHIEVATIONRET{1, request.activateid});
        return;
    }
    mine->achievements.push_back(request.activateid);
    send(s, packetId(PktType::SC_ZHENTUACHIEVE_ACHIEVATIONRET),
         pkt::SC_ZHENTUACHIEVE_ACHIEVATIONRET{0, request.activateid});
}

void ShenHeFeature::handleShenHeSort(Session& s, const pkt::CS_ShenHeSort&) {
    ShenHeRole* mine = roleFor(s);
    const Character* role = roleOf(s);
    if (mine == nullptr || role == nullptr) {
        return;
    }
    pkt::SC_ShenHeSortRet reply;
    // A fixed rival with a score of 9000, so the ranking has a second entry to be sorted against.
    reply.sortlist.push_back({"云中客", "rival-1", 1, 5, 9000, 12, 0});
    std::uint32_t activated = 0;
    for (const auto& [chapter, charts] : mine->charts) {
        // Counts every activated chart, those at 0 stars included.
        activated += static_cast<std::uint32_t>(charts.size());
    }
    reply.sortlist.push_back(
        {role->name, role->guid, 1, 4, chartsReply(*mine).fightfigureCount, activated, 0});
    // Highest score first. The sort is stable and the rival was added first, so at exactly 9000
    // the role stays second; at 9100 it leads.
    std::stable_sort(reply.sortlist.begin(), reply.sortlist.end(),
                     [](const pkt::ShenheSortData& a, const pkt::ShenheSortData& b) {
                         return a.zhentuscore > b.zhentuscore;
                     });
    send(s, packetId(PktType::SC_ShenHeSortRet), reply);
}

void ShenHeFeature::handleShenHeFenJie(Session& s, const pkt::CS_ShenHeFenJie& request) {
    if (roleFor(s) == nullptr) {
        return;
    }
    RoleState& wallet = stateOf(*roleOf(s));
    // A card named twice is split as often as it is held, not once per naming.
    std::map<std::uint32_t, std::uint64_t> asked;
    for (const pkt::shenHeItem& card : request.idlist) {
        asked[card.defineid] += card.count;
    }
    std::vector<pkt::OneReward> spent;
    std::uint32_t crystals = 0;
    for (const auto& [card, count] : asked) {
        // Holding 3 of a card that is named twice with a count of 2 gives min(4, 3) = 3 split,
        // worth 30 crystals. A card not held gives 0 and is left out.
        const auto split =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(count, charge::stackOf(wallet, card)));
        if (split > 0) {
            spent.push_back({RewardType::commodity, card, split});
            crystals += split * kShenHeCrystalsPerCard;
        }
    }
    // The cards are taken first, and the crystals are granted only if that succeeded.
    if (!spent.empty() && charge::payAll(*this, s, spent)) {
        grant(s, wallet, 0, {DungeonReward{RewardType::soulcrystal, 0, crystals}}, 0);
    }
    send(s, packetId(PktType::SC_ShenHeFenJie), pkt::SC_ShenHeFenJie{crystals});
}

}  // namespace devserver

// Has to stand in this file, because the class is in an unnamed namespace and can't be named from
// elsewhere.
HG_DEVSERVER_FEATURE(ShenHe, devserver::ShenHeFeature);
