#pragma once

// The data pool of the currency shops: the goods of every shop by tab (from the goods tables), the purchase
// counts the server keeps per shop, the player's marks on wanted awakening items and the two private-shop
// red-point flags behind the main screen's shop button. Its central question is whether one goods can be
// bought now, and if not, why.

#include "app/public/ScoreShopPacket.h"
#include "app/public/config/ShopTables.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/shopscore/Shopscore.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

struct ShopServerEntry {
    std::uint32_t id = 0;
    std::uint32_t num = 0;
};

struct ShopServerRecord {
    std::uint8_t shoptype = 0;
    std::uint32_t cond = 0;
    // Purchases today and in all, by goods id.
    std::map<std::uint32_t, ShopServerEntry> buylist;
    std::map<std::uint32_t, ShopServerEntry> totallist;
};

class ShopScoreDataMgr {
  public:
    using Row = gamedata::ShopGoodsRow;
    using TabRows = std::map<std::int64_t, std::vector<Row*>>;
    using TabIndex = std::map<std::int64_t, std::map<std::int64_t, Row*>>;

    static ShopScoreDataMgr& get();

    // Both caches hold the very rows of the goods tables.
    std::map<ShopType, TabRows> ShopDataClientCache;
    std::map<ShopType, TabIndex> ShopDataClientCacheByDefineid;
    std::optional<std::map<ShopType, ShopServerRecord>> ServerDataList;
    std::optional<std::vector<std::uint32_t>> tianqiMarkInfo;
    bool _hdShopRedPoint = false;
    bool _tqShopRedPoint = false;

    void clear();
    // Rebuilds the goods caches from the tables; a shop whose table cannot be read is logged and left empty.
    void InitData();
    void init();

    ShopBuyCheck CanBuyByDefined(ShopType shop, std::int64_t tab, std::int64_t goodsId) const;
    // Whether anything of the shop's highest tab can be bought; always false for the war-merit shop.
    bool CanGetAward(ShopType shop) const;

    void showRedPoint() const;
    void setHdShopRedPointState(bool on);
    void setTqShopRedPointState(bool on);

    bool tianqiIsSelected(std::int64_t defineid) const;
    std::vector<std::uint32_t> getTQMarkInfo() const;

    // The cached row of (shop, tab, goods id), or null.
    Row* row(ShopType shop, std::int64_t tab, std::int64_t goodsId) const;
    const std::vector<Row*>* tabRows(ShopType shop, std::int64_t tab) const;
    // Puts other rows under a tab of a shop (the guild shop's timed tab), in both caches.
    void replaceTab(ShopType shop, std::int64_t tab, const std::vector<Row*>& rows);
    const ShopServerRecord* record(ShopType shop) const;

    void onShopDataInit(const pkt::SC_ShopDataInit& msg);
    void onShopDataUpdate(const pkt::SC_ShopDataUpdateOneShopOneGoods& msg);
    void onMarkItemList(const pkt::SC_MarkItemList& msg);
    void onMarkItem(const pkt::SC_MarkItem& msg);

    void reset();

  private:
    ShopScoreDataMgr() = default;
    bool thresholdMet(ShopType shop, const Row& goods, const ShopServerRecord* rec) const;
};

// Marks or unmarks an awakening item as wanted (`CS_MarkItem`, awaiting `SC_MarkItem`).
void SendCS_MarkItem(std::int64_t defineid, bool marked);

namespace ShopScoreMsg {
// Registers the pool's four message handlers.
void onModuleLoad();
}  // namespace ShopScoreMsg
