#pragma once

// The one-diamond treasure draw (`IndianaDataPool`): the goods of table `indiana` by tab with the server's
// shares left and winner per good, the last draw state (`SC_PddMain`), the player's purchase records, top
// button 21 and its red point, and the requests with their reply handlers. Kept for the run.

#include "app/public/CommonPacketRuins.h"
#include "app/public/OneDiamondPacket.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

struct IndianaRow {
    static constexpr std::string_view kTable = "indiana";
    std::int64_t defineid = 0;
    std::string goodsname;
    std::int64_t parts = 0;
    std::string tabname;
    std::int64_t tabno = 0;
    std::vector<RewardEntry> goods;
    std::vector<RewardEntry> price;
};
HG_CONFIG_ROW(IndianaRow, defineid, goodsname, parts, tabname, tabno, goods, price);

}  // namespace gamedata

namespace indiana {

inline constexpr int kTopButton = 21;
inline constexpr std::int64_t kFunction = 21;

struct Good {
    const gamedata::IndianaRow* row = nullptr;
    std::int64_t nowparts = 0;
    std::string playerName;
};

struct BuyRecord {
    gamedata::RewardEntry goods;
    std::int64_t buyCount = 0;
    std::int64_t totalCount = 0;
    std::int64_t defineId = 0;
};

// The share of all shares, truncated to two decimals and written in its shortest form with "%".
std::string sharePercent(std::int64_t bought, std::int64_t total);
// What one share costs, and `count` of them.
std::int64_t shareCost(const gamedata::IndianaRow& row, std::int64_t count);

// The result line of a drawn good as rich-text markup (size 21); the winner's name is escaped, so it cannot
// add runs of its own.
std::string resultMarkup(const Good& good);

enum class BuyCheck { Ok, SoldOut, ShortOfCoupons, ShortOfCoins, NoPrice };
BuyCheck checkBuy(const Good& good, std::int64_t count);

}  // namespace indiana

class IndianaDataPool {
  public:
    static IndianaDataPool& get();

    void initData();
    void updateData(const std::vector<pkt::SC_PddGoods>& records);
    void updateBuyData(const std::vector<pkt::SC_PddBuyData>& records);
    void initServerData(const pkt::SC_PddMain& message);
    void clearServerData() { serverIndianaInfo.reset(); }
    void showRedPoint() const;

    const std::map<std::int64_t, std::vector<indiana::Good>>& tabs() const { return indianaInfo; }
    const indiana::Good* good(std::int64_t defineid) const;
    const std::optional<pkt::SC_PddMain>& state() const { return serverIndianaInfo; }
    const std::vector<indiana::BuyRecord>& records() const { return buyInfo; }

    void reset() { *this = IndianaDataPool(); }

  private:
    IndianaDataPool() = default;
    indiana::Good* find(std::int64_t defineid);

    std::map<std::int64_t, std::vector<indiana::Good>> indianaInfo;
    std::optional<pkt::SC_PddMain> serverIndianaInfo;
    std::vector<indiana::BuyRecord> buyInfo;
};

void reqInitIndianaData();
void reqUpdateIndianaData();
void reqIndianaBuy(std::int64_t count, std::int64_t defineid);
void reqIndianaBuyRecord();
// The buy button: the checks, then the request (1 or 10 shares).
void sendBuyMessage(const indiana::Good& good, std::int64_t count);
