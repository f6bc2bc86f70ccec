// The devserver's guild shop (the timed tab of `juntuantimeshop`) and the marked shop items.
//
// Sample rules (the server's own): a guild's stock of a goods is its `maxnum`, a member may buy `maxbuy` of
// it, each purchase paid with the row's first price (`mtype1`, `mnum1`). A role outside a guild is refused.
// `SC_FactionShopBuyRet` `errorcode`: 1 no guild, 2 no such goods, 3 sold out for the guild or the player,
// 4 too little money.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerLegion.h"
#include "devserver/StateJson.h"

#include "app/public/FactionPacket.h"
#include "app/public/FactionShopPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/ScoreShopPacket.h"

#include "devserver/DevServerShared.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace devserver {

// Pieces sold by guild id and goods id; purchases by role guid and goods id.
struct FactionShopSales {
    // Counts purchases, not item counts, and stockOf subtracts them from `maxnum`. A guild or
    // goods without an entry reads as 0 sold.
    std::map<std::uint32_t, std::map<std::uint32_t, std::uint32_t>> byGuild;
    // Checked against `maxbuy`. The key is the role alone, so a player who changes guild keeps the
    // count of what they have already bought.
    std::map<std::string, std::map<std::uint32_t, std::uint32_t>> byRole;
    // Zero means that no guild member has opened the shop yet. The first successful open stores
    // the time in seconds, and later opens report that same value to every guild.
    std::uint32_t madeAt = 0;
};
HG_DEVSERVER_STATE(FactionShopSales, "FactionShopSales", byGuild, byRole, madeAt);

// The items a role marked in the shops.
struct MarkedItems {
    std::set<std::uint32_t> ids;
};
HG_DEVSERVER_STATE(MarkedItems, "MarkedItems", ids);

namespace {

// These values go out as `errorcode`. Success is a literal 0 in the replies, so no enumerator may
// take 0.
enum FactionShopError : std::uint32_t { kNoGuild = 1, kNoGoods = 2, kSoldOut = 3, kMoneyShort = 4 };

// One row of the shop table: what a purchase grants and what it costs, with both limits counted in
// purchases.
struct FactionGoods {
    DungeonReward item;
    DungeonReward price;
    // With 0 here or in `maxbuy`, stockOf reports nothing left and every purchase ends as sold
    // out.
    std::uint32_t maxnum = 0;
    std::uint32_t maxbuy = 0;
};

class ShopScoreFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    bool start() override;

  private:
    // The id must be a key of `goods_`, because the lookup uses at(), which throws otherwise. The
    // open handler walks `goods_` itself and the buy handler checks with find() first.
    pkt::FacShopItem stockOf(std::uint32_t guild, const std::string& role, std::uint32_t id) const;

    // Filled by start() and only read afterwards. The map is ordered, so the shop list goes out by
    // ascending goods id.
    std::map<std::uint32_t, FactionGoods> goods_;
};

bool ShopScoreFeature::start() {
    const auto rows = readJsonFile(dataFolder() + "/juntuantimeshop.json");
    // Without the table there is nothing to sell, so the feature reports a failed start instead of
    // running with an empty shop.
    if (!rows) {
        engine::log::error("devserver: the guild shop needs {}/juntuantimeshop.json", dataFolder());
        return false;
    }
    for (const nlohmann::json& row : *rows) {
        FactionGoods goods;
        goods.item = {numberAt<std::uint32_t>(row, "itemtype"), numberAt<std::uint32_t>(row, "itemid"),
                      numberAt<std::uint32_t>(row, "num")};
        goods.price = {numberAt<std::uint32_t>(row, "mtype1"), numberAt<std::uint32_t>(row, "mid1"),
                       numberAt<std::uint32_t>(row, "mnum1")};
        goods.maxnum = numberAt<std::uint32_t>(row, "maxnum");
        goods.maxbuy = numberAt<std::uint32_t>(row, "maxbuy");
        // The key is `defineid`, the same number a buy request carries in `itemid`; it is not the
        // row's own `itemid`, which names the granted item. If two rows share a `defineid`, the
        // later one replaces the earlier.
        goods_[numberAt<std::uint32_t>(row, "defineid")] = goods;
    }
    return true;
}

pkt::FacShopItem ShopScoreFeature::stockOf(std::uint32_t guild, const std::string& role,
                                           std::uint32_t id) const {
    FactionShopSales& sales = featureState<FactionShopSales>();
    const FactionGoods& goods = goods_.at(id);
    // operator[] adds a zero entry for a guild, role or goods seen for the first time, so this
    // const method can still grow the shared sales state.
    const std::uint32_t sold = sales.byGuild[guild][id];
    const std::uint32_t bought = sales.byRole[role][id];
    // The comparison comes before the subtraction because the values are unsigned and would wrap
    // if a limit were lowered below what is already sold. With `maxnum` 20 and 5 sold, 15 are
    // left; with `maxbuy` 3 and 3 bought, 0 are left.
    return {id, goods.maxnum > sold ? goods.maxnum - sold : 0,
            goods.maxbuy > bought ? goods.maxbuy - bought : 0};
}

void ShopScoreFeature::add() {
    builtIn<pkt::CS_FactionShopOpen>(
        packetId(PktType::CS_FactionShopOpen), [this](Session& s, const pkt::CS_FactionShopOpen&) {
            const Character* role = roleOf(s);
            const LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
            // The reply starts as a refusal, so a session without a role and a role without a
            // guild both get kNoGuild and an empty list.
            pkt::SC_FactionShopOpenRet reply{kNoGuild, 0, {}};
            if (guild != nullptr) {
                FactionShopSales& sales = featureState<FactionShopSales>();
                // The stamp is set once and shared by all guilds; a refused open does not set it.
                if (sales.madeAt == 0) {
                    sales.madeAt = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
                }
                reply = {0, sales.madeAt, {}};
                for (const auto& [id, goods] : goods_) {
                    reply.itemlist.push_back(stockOf(guild->base.facid, role->guid, id));
                }
            }
            send(s, packetId(PktType::SC_FactionShopOpenRet), reply);
        });
    builtIn<pkt::CS_FactionShopBuy>(
        packetId(PktType::CS_FactionShopBuy), [this](Session& s, const pkt::CS_FactionShopBuy& request) {
            const Character* role = roleOf(s);
            const LegionGuild* guild = role != nullptr ? legion::guildOf(*this, role->guid) : nullptr;
            // Starts as kNoGuild, and each branch below requires a guild. A player outside a guild
            // therefore gets error 1 even when the goods id is unknown too.
            pkt::SC_FactionShopBuyRet reply{kNoGuild, request.itemid, 0, 0};
            const auto goods = goods_.find(request.itemid);
            if (guild != nullptr && goods == goods_.end()) {
                reply.errorcode = kNoGoods;
            } else if (guild != nullptr) {
                const pkt::FacShopItem stock = stockOf(guild->base.facid, role->guid, request.itemid);
                RoleState& state = stateOf(*role);
                const FactionGoods& row = goods->second;
                // Copied before the checks so that a refusal for stock or money still tells the
                // client the current counts.
                reply.leftnum = stock.leftnum;
                reply.myleftnum = stock.myleftnum;
                // Stock is tested before payAll, so a sold-out purchase never reaches the charge.
                // If the charge fails, neither counter moves and nothing is granted.
                if (stock.leftnum == 0 || stock.myleftnum == 0) {
                    reply.errorcode = kSoldOut;
                } else if (!charge::payAll(*this, s,
                                           {{row.price.rewardType, row.price.defineId, row.price.count}})) {
                    reply.errorcode = kMoneyShort;
                } else {
                    FactionShopSales& sales = featureState<FactionShopSales>();
                    // One purchase adds one to both counters, even when the row's `num` grants
                    // several pieces. Both must move together, since stockOf reads each
                    // separately.
                    ++sales.byGuild[guild->base.facid][request.itemid];
                    ++sales.byRole[role->guid][request.itemid];
                    grant(s, state, 0, {row.item}, 0);
                    // `stock` was read before the counters moved, hence the minus one. Neither
                    // value can wrap, as zero was refused above: 15 and 1 become 14 and 0.
                    reply = {0, request.itemid, stock.leftnum - 1, stock.myleftnum - 1};
                }
            }
            send(s, packetId(PktType::SC_FactionShopBuyRet), reply);
        });
    builtIn<pkt::CS_MarkItem>(
        packetId(PktType::CS_MarkItem), [this](Session& s, const pkt::CS_MarkItem& request) {
            // Without role state the request gets no answer at all.
            if (MarkedItems* marked = roleFeatureState<MarkedItems>(s)) {
                // Any nonzero flag marks. Marking twice or unmarking an id that is not in the set
                // changes nothing, and the request is echoed back all the same.
                if (request.flag != 0) {
                    marked->ids.insert(request.id);
                } else {
                    marked->ids.erase(request.id);
                }
                send(s, packetId(PktType::SC_MarkItem), pkt::SC_MarkItem{request.flag, request.id});
            }
        });
    builtIn<pkt::CS_MarkItemList>(packetId(PktType::CS_MarkItemList), [this](Session& s,
                                                                             const pkt::CS_MarkItemList&) {
        // The ids go out in ascending order, and a role with no marks receives an empty list.
        if (const MarkedItems* marked = roleFeatureState<MarkedItems>(s)) {
            send(s, packetId(PktType::SC_MarkItemList),
                 pkt::SC_MarkItemList{std::vector<std::uint32_t>(marked->ids.begin(), marked->ids.end())});
        }
    });
}

}  // namespace
}  // namespace devserver

HG_DEVSERVER_FEATURE(ShopScore, devserver::ShopScoreFeature);
