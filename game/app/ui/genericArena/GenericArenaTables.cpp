/*
 * Turns loaded config rows into the lists and single values the season arena draws: rank bands are
 * copied out, benefit rows are handed on as pointers, and absent data comes back as an empty list
 * or 0.
 */
#include "app/ui/genericArena/GenericArenaTables.h"

#include "app/global/GlobaVar.h"

#include <algorithm>

namespace gamedata {
namespace {

template <class Row>
std::vector<RankRewardBand> bandsOf() {
    std::vector<RankRewardBand> bands;
    for (const auto& [key, row] : loader().table<Row>().rows()) {
        bands.push_back({row->maxrank, row->minrank, row->reward});
    }
    return bands;
}

}  // namespace

std::vector<RankRewardBand> seasonRankBands() {
    return bandsOf<RTGRankRewardRow>();
}

std::vector<RankRewardBand> powerRankBands() {
    return bandsOf<RTGPowerRewardRow>();
}

// The pointers still belong to the loader's table, so they are usable only while it keeps these
// rows.
std::vector<const RTGDailyBenefitRow*> dailyBenefitRows() {
    std::vector<const RTGDailyBenefitRow*> rows;
    for (const auto& [key, row] : loader().table<RTGDailyBenefitRow>().rows()) {
        rows.push_back(row.get());
    }
    return rows;
}

std::vector<RewardRecord> dailyBenefitOf(std::int64_t gradid) {
    for (const RTGDailyBenefitRow* row : dailyBenefitRows()) {
        if (row->gradid == gradid) {
            return row->reward;
        }
    }
    return {};
}

std::int64_t seasonMatchPurchases(std::int64_t vipLevel) {
    const Json* row = loader().getConfigByID("viptimes", vipLevel);
    if (row == nullptr || !row->is_object()) {
        return 0;
    }
    const auto column = row->find("rtdmatchtime");
    return column != row->end() && column->is_number() ? column->get<std::int64_t>() : 0;
}

}  // namespace gamedata

// The + 1 and - 1 cancel for a grade in range, so gradid 2 reads index 2. The clamp sends a
// negative id to index 0 and one too large to the last colour.
engine::Color4B gradeColour(std::int64_t gradid) {
    const auto index =
        static_cast<std::size_t>(std::clamp<std::int64_t>(gradid + 1, 1, GlobaVar::kQualityCount) - 1);
    const Color3B colour = GlobaVar::COLOR_ARRAY[index];
    return {colour.r, colour.g, colour.b, 255};
}
