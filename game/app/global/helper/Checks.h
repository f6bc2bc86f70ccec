#pragma once

// Counts, enough-checks, bag checks, function opening, the level cap, the arena rank rewards, the store
// purchase, and the login-side helpers of the helper library.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace helperdata {

struct ArenaRankRewardRow {
    static constexpr std::string_view kTable = "arena_rank_reward";
    std::int64_t defineid = 0;
    std::int64_t StartRank = 0;
    std::int64_t EndRank = 0;
    std::vector<gamedata::RewardEntry> Reward;
};
HG_CONFIG_ROW(ArenaRankRewardRow, defineid, StartRank, EndRank, Reward);

}  // namespace helperdata

namespace GlobalFun {

// Item 40183 always counts as the outfit essence in the ordinary-item list.
inline constexpr std::int64_t kOutfitEssenceAlias = 40183;

// The balance of a currency; 0 for a reward type without a getter.
double getMoneyTypeCount(std::int64_t rewardType);
// How many of a thing the player holds; a `goods` id counts for the ten currencies shown as items.
double getGoodsCount(std::int64_t showType, std::int64_t defineId);
// The count of the first entry with that id in the show type's list; 0 when none.
std::int64_t getCountById(std::int64_t showType, std::int64_t defineId);
// Whether the player holds the need; short and asked to, opens the acquisition window.
bool isItemEnough(std::int64_t rewardType, std::int64_t defineId, double need, bool offerWays = false);
// Whether a recharge of this price is taken by a pending recharge-activated offer.
bool isHaveSameMoney(std::int64_t price);

// For the five unit lists: whether the bag is full once addCount units arrive (telling the player).
bool bagIsFull(std::int64_t showType, std::int64_t addCount = 0);
bool bagIsFullByRewardType(std::int64_t defineId, std::int64_t rewardType, std::int64_t addCount = 0);

std::int64_t getOpenLevel(std::int64_t functionId);
std::int64_t getOpenVipLevel(std::int64_t functionId);
// False without a row; not open and asked to tell, a floating tip says what opens it.
bool funcIsOpen(std::int64_t functionId, bool tellPlayer = false);
// Shown from five levels before the open level or by the VIP route; a missing row is an error (logged,
// hidden).
bool funcOpenDisplay(std::int64_t functionId);
// The same, a missing row counting as visible.
bool funcBtnVisible(std::int64_t functionId);
bool isMaxPlayerLevel();
std::int64_t GetTiLiOverLimit();
std::int64_t GetJingLiOverLimit();

// The rewards of the arena band holding the rank; nothing outside every band.
std::optional<std::vector<gamedata::RewardEntry>> getRankingListReward(std::int64_t rank);

// Starts buying a store item with coupons.
void storePurse(std::int64_t itemId);

// 3 when the address contains "appstore", else 2.
int isAppStore(std::string_view address);
// Runs the function over a login-server connection, connecting first when needed.
void LoginSendMsg(std::function<void()> send);
struct ServerRecord {
    int serverid = 0;
    std::string name;
};
// Never fails: an unknown server has an empty name.
ServerRecord getServer(std::string_view serverId);
ServerRecord getServer(int serverId);

}  // namespace GlobalFun
