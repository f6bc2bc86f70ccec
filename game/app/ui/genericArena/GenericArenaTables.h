#pragma once

// The season arena's own tables: the daily benefit of each grade (`RTGDailybenefits`), the rank rewards of
// the season ranking (`RTGrankreward`) and of the power sprint list (`RTGpowerreward`), and what it reads of
// `viptimes`. A band's maxrank is its best rank and minrank its worst (band 4-10: maxrank 4, minrank 10).

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include "engine/base/Geometry.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace gamedata {

struct RTGDailyBenefitRow {
    static constexpr std::string_view kTable = "RTGDailybenefits";
    std::int64_t defineid = 0;
    std::int64_t gradid = 0;
    std::vector<RewardRecord> reward;
};
HG_CONFIG_ROW(RTGDailyBenefitRow, defineid, gradid, reward);

struct RTGRankRewardRow {
    static constexpr std::string_view kTable = "RTGrankreward";
    std::int64_t defineid = 0;
    std::int64_t maxrank = 0;
    std::int64_t minrank = 0;
    std::vector<RewardRecord> reward;
};
HG_CONFIG_ROW(RTGRankRewardRow, defineid, maxrank, minrank, reward);

struct RTGPowerRewardRow {
    static constexpr std::string_view kTable = "RTGpowerreward";
    std::int64_t defineid = 0;
    std::int64_t maxrank = 0;
    std::int64_t minrank = 0;
    std::vector<RewardRecord> reward;
};
HG_CONFIG_ROW(RTGPowerRewardRow, defineid, maxrank, minrank, reward);

// One rank band as both ranking windows draw it.
struct RankRewardBand {
    std::int64_t maxrank = 0;
    std::int64_t minrank = 0;
    std::vector<RewardRecord> reward;
};
std::vector<RankRewardBand> seasonRankBands();
std::vector<RankRewardBand> powerRankBands();

// The benefit rows in table order.
std::vector<const RTGDailyBenefitRow*> dailyBenefitRows();
// The rewards of the first benefit row of the grade; empty when there is none.
std::vector<RewardRecord> dailyBenefitOf(std::int64_t gradid);

// Season-arena matches that may be bought per day at a VIP level (`rtdmatchtime`; 0 without a row).
std::int64_t seasonMatchPurchases(std::int64_t vipLevel);

}  // namespace gamedata

// The grade colour as a label colour: quality colour gradid + 1.
engine::Color4B gradeColour(std::int64_t gradid);

// Coupons per bought match.
inline constexpr std::int64_t GENERICARENA_BUYTEIMEUSE = 50;  // (sic)
