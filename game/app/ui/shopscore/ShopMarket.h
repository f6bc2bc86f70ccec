#pragma once

// The one road by which features open a currency shop, and what the open replies leave behind: the tab the
// shop window shows next, each shop's remaining purchases and the guild timed tab's stock. Kept for the
// whole run of the client.

#include "app/public/FactionShopPacket.h"
#include "app/public/ShopPacket.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/shopscore/Shopscore.h"

#include <cstdint>
#include <map>
#include <optional>

struct FactionShopGoods {
    std::uint32_t itemid = 0;
    // Pieces left for the whole guild, and purchases left for this player.
    std::uint32_t leftnum = 0;
    std::uint32_t myleftnum = 0;
};

class ShopMarket {
  public:
    static ShopMarket& get();

    int pendingMarketTab = 1;
    std::map<ShopType, std::map<std::int64_t, std::int64_t>> marketLeftList;
    std::map<std::int64_t, FactionShopGoods> factionShopStock;
    // The shop of the last open reply: a shop window already on top shows it from the reply's notice.
    std::optional<ShopType> openedShop;

    // The remaining purchases of a goods as the last open reply or purchase left them; null when unknown.
    const std::int64_t* leftOf(ShopType shop, std::int64_t goodsId) const;

    void onOpenMarket(const pkt::SC_OpenMarket& msg);
    void onFactionShopOpen(const pkt::SC_FactionShopOpenRet& msg);
    void onFactionShopBuy(const pkt::SC_FactionShopBuyRet& msg);

    void reset();

  private:
    ShopMarket() = default;
};

// `CS_FactionShopBuy`: one piece of timed guild goods, without the waiting layer.
void sendFactionShopBuy(std::int64_t goodsId);
void sendFactionShopOpen();

namespace ShopMarketMsg {
void onModuleLoad();
}  // namespace ShopMarketMsg
