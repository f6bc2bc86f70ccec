#pragma once

// Event tables the client reads: battle-chart entries (`douzhentu`), season-arena grades (`RTGGradinfo`),
// night-fair food buffs (`nightfairbuff`), cooking recipes (`nightfairmix`) and the sign-in advanced draw's
// prizes (`signrandomenc`), which the sign-in page and the roulette share.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

// The advanced draw's prizes by level band (`signrandomenc`).
struct SignRandomEncRow {
    static constexpr std::string_view kTable = "signrandomenc";
    std::int64_t defineid = 0;
    std::int64_t minlevel = 0;
    std::int64_t maxlevel = 0;
    std::vector<RewardRecord> enclist;
};
HG_CONFIG_ROW(SignRandomEncRow, defineid, minlevel, maxlevel, enclist);

struct DouzhentuRow {
    static constexpr std::string_view kTable = "douzhentu";
    std::int64_t defineid = 0;
    std::int64_t chapter = 0;
    std::string name;
    std::vector<std::int64_t> shenhe;
    std::map<std::int64_t, AttrMap> property;  // star count 0 to 5
};
HG_CONFIG_ROW(DouzhentuRow, defineid, chapter, name, shenhe, property);

struct RTGGradRow {
    static constexpr std::string_view kTable = "RTGGradinfo";
    std::int64_t defineid = 0;
    std::int64_t gradid = 0;
    std::string name;
    std::int64_t icon = 0;
    std::int64_t minpoints = 0;
    std::int64_t maxpoints = 0;
    std::int64_t victory = 0;
    std::int64_t fail = 0;
};
HG_CONFIG_ROW(RTGGradRow, defineid, gradid, name, icon, minpoints, maxpoints, victory, fail);

struct BuffLine {
    std::string title;
    std::string value;
};
HG_CONFIG_ROW(BuffLine, title, value);

struct NightFairBuffRow {
    static constexpr std::string_view kTable = "nightfairbuff";
    std::int64_t defineid = 0;
    std::string Name;
    std::int64_t Color = 0;
    std::string Icon;
    std::int64_t CommodityID = 0;
    std::int64_t time = 0;
    AttrMap Attr;
    std::vector<BuffLine> attrText;
};
HG_CONFIG_ROW(NightFairBuffRow, defineid, Name, Color, Icon, CommodityID, time, Attr, attrText);

struct NightFairMixRow {
    static constexpr std::string_view kTable = "nightfairmix";
    RewardRecord commodity1;
    RewardRecord commodity2;
    RewardRecord target;
};
HG_CONFIG_ROW(NightFairMixRow, commodity1, commodity2, target);

inline constexpr std::int64_t kMaxShownFoodBuffs = 3;
inline constexpr std::int64_t kMaxDishesAtOnce = 99;
inline constexpr std::int64_t kChartMaxStars = 5;

// The summed battle-chart bonus: per activated entry (id -> stars), its attribute set at that star count.
AttrMap battleChartBonus(const std::map<std::int64_t, std::int64_t>& activatedEntries);
// Whether an entry can be activated or raised: its chapter is open, every card is owned, fewer than 5 stars.
bool battleChartEntryRaisable(const DouzhentuRow& entry, std::optional<std::int64_t> stars, bool chapterOpen,
                              const std::function<std::int64_t(std::int64_t cardId)>& ownedCount);
// The filter keys of a chapter's entries (every key of their sets but the four percentages).
std::set<std::string> battleChartFilterKeys(std::int64_t chapter);

// The grade row of a `gradid` (rows are scanned, `defineid` is not used); null when none.
const RTGGradRow* gradeById(std::int64_t gradid);
// "min-max", or for the table's last row (min − 1) + "以上".
std::string gradePointRange(const RTGGradRow& grade);
// Points + "/" + max, or points + "/∞" in the top grade.
std::string gradeProgressText(const RTGGradRow& grade, std::int64_t points);

// The summed `Attr` of the active buffs (unknown ids add nothing).
AttrMap foodBuffBonus(const std::vector<std::int64_t>& activeBuffIds);
// "handbook/...di.png" of a buff's backdrop colour 2 to 5; "" otherwise.
std::string foodBuffBackdrop(std::int64_t color);

struct CookingCounts {
    std::int64_t shownFirst = 0;   // stock shown against the first material
    std::int64_t shownSecond = 0;  // and the second
    std::int64_t dishes = 0;       // what the cooking list offers
    std::int64_t composeMax = 0;   // what the compose window allows (at most 99)
};
CookingCounts cookingCounts(const NightFairMixRow& recipe,
                            const std::function<std::int64_t(std::int64_t)>& owned);

}  // namespace gamedata
