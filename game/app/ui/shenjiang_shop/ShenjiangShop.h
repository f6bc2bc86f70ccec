#pragma once

#include "app/global/EVT.h"
#include "app/global/EventIds.h"
#include "app/global/HookBag.h"

// The store (private shop, item store, recruitment, recharge): this header is what the rest of the client
// may use of it.

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/ShopPacket.h"
#include "app/public/config/ConfigRow.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace evt {
using HeroIdList = std::vector<std::uint32_t>;
using PrayerResults = std::vector<pkt::OneZhenyingGet>;
using SpecialDone = std::function<void()>;
}  // namespace evt

// The heroes of a draw of two or more, in the server's order.
HG_EVT(TENRESULT_OPEN, 30475);
HG_EVENT(TENRESULT_OPEN, (evt::HeroIdList, heroes));
// A faction prayer's results; sent without them when the pools record changed.
HG_EVT(RECV_UPDATEINFO, 30374);
HG_EVENT(RECV_UPDATEINFO, (std::optional<evt::PrayerResults>, results));
// The hero of the special-hero window and what its closing tap runs.
HG_EVT(SPECIAL_OPEN, 30471);
HG_EVENT(SPECIAL_OPEN, (std::int64_t, partnerid), (std::optional<evt::SpecialDone>, done));
// The private shop's list position that was bought.
HG_EVENT(REFRESH_ONE, (std::int64_t, pos));
HG_EVENT(REFRESH_STOREONE, (std::int64_t, id));
// Tab 1 (recruitment) or 3 (gifts) of the store window, and whether its mark is on.
HG_EVT(SHOP_TOPREDSTATE, 30438);
HG_EVENT(SHOP_TOPREDSTATE, (int, tab), (bool, on));
HG_EVT(RECV_CHARGELIST, 30366);
HG_EVENT(RECV_CHARGELIST, (pkt::SC_ChargeQueryGoods, list));
// The shop the reply is for travels with it: every currency shop's purchase reply is this one event.
HG_EVT(BUYOK_MARKET_SHOP, 1101);
HG_EVENT(BUYOK_MARKET_SHOP, (std::int64_t, itemid), (std::int64_t, left), (std::optional<std::int64_t>, code),
         (std::optional<std::int64_t>, shoptype));
// The product id paid and the goods' new record.
HG_EVENT(CHARGE_SUCCESS, (std::string, product), (pkt::ChargeGoods, goods));
// The recruitment window's pool (`PoolType`).
HG_EVT(OPEN_ZHAOJINAGDETAIL, 30348);
HG_EVENT(OPEN_ZHAOJINAGDETAIL, (int, pooltype));
// The recruit preview just opened shows the pool of this type.
HG_EVT(SHOP_REVRUITPREVIEW, 30437);
HG_EVENT(SHOP_REVRUITPREVIEW, (std::int64_t, pooltype));

// The recruitment pools' preview: the heroes of each camp by pool type.
struct RecruitPreviewRow {
    static constexpr std::string_view kTable = "RecruitPreview";
    std::int64_t defineid = 0;
    std::vector<std::int64_t> camp1;
    std::vector<std::int64_t> camp2;
    std::vector<std::int64_t> camp3;
    std::vector<std::int64_t> camp4;
};
HG_CONFIG_ROW(RecruitPreviewRow, defineid, camp1, camp2, camp3, camp4);

// `PoolType` of the recruitment pools; positions 1 to 3 of `xblist` are the first three.
namespace PoolType {
inline constexpr int LiangPin = 1;
inline constexpr int JiPin = 2;
inline constexpr int Shan = 3;
inline constexpr int Times20 = 10;
}  // namespace PoolType

// `cycletype` of the pools record: the quality colour the premium guarantee's running cycle promises.
namespace CycleColor {
inline constexpr int Purple = 4;
inline constexpr int Orange = 5;
}  // namespace CycleColor

void CSMarketBuyGoods(int shopType, std::int64_t goodsId, std::int64_t count);
void sendStoreBuyAll(int shopType);
// `SendOpenMarket`: the currency shop of that type, remembering the page for the shop window.
void SendOpenMarket(int shopType, int page = 1);

// Asks for the recharge goods list (`SC_ChargeQueryGoods` fills the store's goods records).
void QueryGoods();
// The first recharge goods whose `idmark` is the id; null when there is none or no list yet.
const pkt::ChargeGoods* chargeGoodsById(std::int64_t id);
// Starts the payment of a goods for features outside the recharge window; null goods are logged and nothing
// is paid.
void reCharge(const pkt::ChargeGoods* goods);

namespace chargeMsg {
// The own-channel order of a payment way (1 to 4), with its `dataJson` when the way has one: the pending
// order of the goods keeps its nonce; otherwise the goods becomes the pending order, in place of any other.
void requestOfficialOrder(const pkt::ChargeGoods& goods, int payWay,
                          const std::optional<nlohmann::json>& dataJson);
}  // namespace chargeMsg

namespace ShopMsg {
// What the store asks of the features built above it, one hook per operation. Each starts as a logged no-op
// (or the neutral answer) and is replaced by the owning feature when it loads.
struct Ports : hookbag::PortSet {
    // The currency shops: a shop's window on a tab (`openMarket`), the marked awakening items
    // (`getTQMarkInfo`).
    HG_PORT(openMarket, void(int shopType, int tab));
    HG_PORT(markedItems, std::vector<std::uint32_t>());
    // The GM shop's buy-all has started: its next open reply buys everything.
    HG_PORT(gmShopBuyAllStarted, void());
    // The month cards (`MonthCard`): bought, collected today, the claim.
    HG_PORT(monthCardBought, bool(std::uint8_t kind));
    HG_PORT(monthCardCollected, bool(std::uint8_t kind));
    HG_PORT(claimMonthCard, void(std::uint8_t kind));
};
Ports& ports();

// The store's red points (the entrance, the private shops, the store tabs), as the records stand.
void showRedPoints();
}  // namespace ShopMsg
