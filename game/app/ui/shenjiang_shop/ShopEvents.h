#pragma once

// The store's notices, with their values.

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/ShopPacket.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace evt {
using HeroIdList = std::vector<std::uint32_t>;
using PrayerResults = std::vector<pkt::OneZhenyingGet>;
using SpecialDone = std::function<void()>;
}  // namespace evt

// The heroes of a draw of two or more, in the server's order.
HG_EVENT(TENRESULT_OPEN, (evt::HeroIdList, heroes));
// A faction prayer's results; sent without them when the pools record changed.
HG_EVENT(RECV_UPDATEINFO, (std::optional<evt::PrayerResults>, results));
// The hero of the special-hero window and what its closing tap runs.
HG_EVENT(SPECIAL_OPEN, (std::int64_t, partnerid), (std::optional<evt::SpecialDone>, done));
// The private shop's list position that was bought.
HG_EVENT(REFRESH_ONE, (std::int64_t, pos));
HG_EVENT(REFRESH_STOREONE, (std::int64_t, id));
// Tab 1 (recruitment) or 3 (gifts) of the store window, and whether its mark is on.
HG_EVENT(SHOP_TOPREDSTATE, (int, tab), (bool, on));
HG_EVENT(RECV_CHARGELIST, (pkt::SC_ChargeQueryGoods, list));
// The shop the reply is for travels with it: every currency shop's purchase reply is this one event.
HG_EVENT(BUYOK_MARKET_SHOP, (std::int64_t, itemid), (std::int64_t, left), (std::optional<std::int64_t>, code),
         (std::optional<std::int64_t>, shoptype));
// The product id paid and the goods' new record.
HG_EVENT(CHARGE_SUCCESS, (std::string, product), (pkt::ChargeGoods, goods));
// The recruitment window's pool (`PoolType`).
HG_EVENT(OPEN_ZHAOJINAGDETAIL, (int, pooltype));
// The recruit preview just opened shows the pool of this type.
HG_EVENT(SHOP_REVRUITPREVIEW, (std::int64_t, pooltype));
