#pragma once

// The tables of the sign-in family and the online-time gift: the sign-in rewards (`signenc`: rows 1-30 the
// first set, 31-60 the second; a day's reward lists under the keys of `SignType`), the advanced draw's prizes
// by level band (`signrandomenc`), the gold week (`goldday`), the marathon (`marathon`) and the online gifts
// (`onlinegift`).

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/activity/Activity.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace gamedata {

struct SignEncRow {
    static constexpr std::string_view kTable = "signenc";
    std::int64_t defineid = 0;
    std::int64_t viplevel = 0;
};
HG_CONFIG_ROW(SignEncRow, defineid, viplevel);

// A reward row of the gold week: the day (daily rows) or the recharge days required (cumulative rows),
// whether the player picks one reward (param2 1), and up to four rewards.
struct GoldDayRewardRow {
    std::int64_t param1 = 0;
    std::int64_t param2 = 0;
    std::vector<RewardRecord> enclist;
};
HG_CONFIG_ROW(GoldDayRewardRow, param1, param2, enclist);

struct GoldDayRow {
    static constexpr std::string_view kTable = "goldday";
    std::int64_t defineid = 0;
    std::int64_t conditions = 0;
    // YYYYMMDDHHMMSS; 0 or less hides the date.
    std::int64_t startime = 0;
    std::int64_t endtime = 0;
    std::vector<GoldDayRewardRow> reward1;
    std::vector<GoldDayRewardRow> reward2;
};
HG_CONFIG_ROW(GoldDayRow, defineid, conditions, startime, endtime, reward1, reward2);

struct MarathonRow {
    static constexpr std::string_view kTable = "marathon";
    // The login-day total the row requires.
    std::int64_t defineid = 0;
    std::vector<RewardRecord> reward;
    // 1: the player chooses one reward of the row.
    std::int64_t param = 0;
};
HG_CONFIG_ROW(MarathonRow, defineid, reward, param);

struct OnlineGiftRow {
    static constexpr std::string_view kTable = "onlinegift";
    std::int64_t defineid = 0;
    // Minutes of accumulated online time.
    std::int64_t time = 0;
    std::vector<RewardRecord> reward;
};
HG_CONFIG_ROW(OnlineGiftRow, defineid, time, reward);

}  // namespace gamedata

namespace SignInTables {

// The `signenc` row of day `day` (1-30) of the set: the second set is rows 31-60.
std::int64_t signRowOf(std::int64_t day, bool secondSet);
const gamedata::SignEncRow* signRow(std::int64_t row);
// The reward list of the kind in a `signenc` row; empty (logged when malformed) without one.
std::vector<gamedata::RewardRecord> signRewards(std::int64_t row, SignType kind);
// The draw prizes of the band holding the level; empty without one.
std::vector<gamedata::RewardRecord> drawPrizes(std::int64_t level);
const gamedata::GoldDayRow* goldDayRow(std::int64_t defineid);
// The marathon rows in table order (by requirement).
std::vector<const gamedata::MarathonRow*> marathonRows();
// The online gifts by index 1-6.
std::vector<const gamedata::OnlineGiftRow*> onlineGifts();

}  // namespace SignInTables
