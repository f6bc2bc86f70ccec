#pragma once

// Records and scales shared by many tables.

#include "app/public/config/ConfigRow.h"
#include "app/public/enum/RewardEnums.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

// Quality colours; the colour columns hold them as 1 to 8.
namespace ColorType {
enum : std::int64_t {
    White = 1,
    Green = 2,
    Blue = 3,
    Purple = 4,
    Orange = 5,
    Red = 6,
    Gold = 7,
    QICAI = 8,
};
}  // namespace ColorType

// Reward types the tables' own rules name (items in cost lists, soul coins in the soul-spirit and
// god-blessing costs).
inline constexpr std::int64_t kRewardTypeItem = RewardType::commodity;
inline constexpr std::int64_t kRewardTypeSoulCoins = RewardType::bind;

// The reward record of most tables: reward type, definition id (0 for a currency), count.
struct RewardRecord {
    std::int64_t enctype = 0;
    std::int64_t id = 0;
    std::int64_t num = 0;
};
HG_CONFIG_ROW(RewardRecord, enctype, id, num);

// The same record as the dungeon and mini-game tables spell it.
struct RewardEntry {
    std::int64_t RewardType = 0;
    std::int64_t DefineID = 0;
    std::int64_t Count = 0;
};
HG_CONFIG_ROW(RewardEntry, RewardType, DefineID, Count);

// Adds every key of `bonus` × factor into `sum`.
void addAttributes(AttrMap& sum, const AttrMap& bonus, double factor = 1.0);
// The value of a key, 0 when absent.
double attribute(const AttrMap& map, std::string_view key);

// Entry i (1-based) of a list, or the default when the list is shorter.
template <class T>
T entryOr(const std::vector<T>& list, std::size_t position, T fallback = T{}) {
    return position >= 1 && position <= list.size() ? list[position - 1] : fallback;
}

}  // namespace gamedata
