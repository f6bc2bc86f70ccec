#pragma once

// The opening event's records: the days built from the server's configuration, their task and offer pages,
// and the hot-sale rows of `day7hot`.

#include "app/public/config/ConfigRow.h"
#include "app/public/enum/ActivityEnums.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Condition kinds of the opening event's tasks, as the server numbers them.
enum class Day7CondType : std::uint32_t {
    Login = 1,
    MainDup = 2,
    Charge2 = 3,
    ChengJiang = 4,
    Login2 = 5,
    SJZDDown = 6,
    Arena = 7,
    SJZDSort = 8,
    Dup = 9,
    HalfPrice = 99,
};

namespace sevenday {

inline constexpr int kDays = 14;
inline constexpr int kFirstWeekDays = 7;
inline constexpr std::int64_t kSecondsPerDay = 86400;

// The offer tab: 4 in the first week, 3 in the second.
constexpr int offerTab(int day) {
    return day <= kFirstWeekDays ? 4 : 3;
}

struct Reward {
    std::int64_t id = 0;
    std::int64_t num = 0;
    std::int64_t itemType = 0;
    bool operator==(const Reward&) const = default;
};

struct TaskRow {
    std::int64_t defineId = 0;
    std::string string;
    std::int64_t curCount = 0;
    std::int64_t maxCount = 0;
    std::int64_t jump = 0;
    std::int64_t param = 0;
    std::vector<Reward> rewards;
    EncTabShowType state = EncTabShowType::Already;
    std::uint32_t condtype = 0;
    std::int64_t seaoect = 0;
};

struct TaskPage {
    std::string name;
    std::vector<TaskRow> list;
};

// `pirce` (sic) and `curPirce` (sic) keep the names the windows know them by.
struct OfferPage {
    std::string name;
    std::int64_t defineId = 0;
    std::int64_t pirce = 0;
    std::int64_t curPirce = 0;
    std::int64_t curNum = 0;
    std::int64_t limitNum = 0;
    std::string explain;
    EncTabShowType state = EncTabShowType::Already;
    std::int64_t id = 0;
    std::int64_t num = 0;
    std::int64_t itemType = 0;
    std::uint32_t condtype = 0;
};

// One day: its task pages by tab and, when its offer tab was configured, the offer.
struct Day {
    std::map<int, TaskPage> tasks;
    std::optional<OfferPage> offer;
};

}  // namespace sevenday

namespace gamedata {

// One hot-sale offer; triples are {reward type, definition id, count}.
struct Day7HotRow {
    static constexpr std::string_view kTable = "day7hot";
    std::int64_t defineid = 0;
    std::int64_t day = 0;
    std::int64_t gettype = 0;
    std::int64_t maxcount = 0;
    std::int64_t sale = 0;
    std::vector<std::vector<std::int64_t>> conlist;
    std::vector<std::vector<std::int64_t>> enclist;
};
HG_CONFIG_ROW(Day7HotRow, defineid, day, gettype, maxcount, sale, conlist, enclist);

}  // namespace gamedata
