/*
 * Pure calculations and text for the tower dialogs, with no window state: prices, box stages, the
 * sweep target, layer numerals and the leave check. Out-of-range input is mostly clamped or
 * answered with an empty result, so callers can pass raw server or player values. The price of a
 * sweep is built up from the number of box stages, the boxes per stage and the discount rate, in
 * that order.
 */
#include "app/ui/Shen_JZDnew/SjzdRules.h"

#include "app/global/helper/HeroRules.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/config/SjzdTables.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace sjzdrules {
namespace {

// Integer floor division: stage 0 lies before the first box stage.
std::int64_t floorDiv(std::int64_t value, std::int64_t by) {
    // C++ division cuts toward zero, so -1 / 3 gives 0 with remainder -1; the correction makes it
    // -1. The divisor is taken to be positive.
    std::int64_t q = value / by;
    if (value % by != 0 && value < 0) {
        --q;
    }
    return q;
}

}  // namespace

std::int64_t discounted(std::int64_t price, double rate) {
    // Written as a negated test so that NaN, which fails every comparison, also falls back to 1.
    // Infinity passes it and needs the second check.
    if (!(rate > 0) || !std::isfinite(rate)) {
        rate = 1;
    }
    // The product is taken to a millionth first so 7000 × 0.8 is 5600, not 5601.
    const double exact = std::round(static_cast<double>(price) * rate * 1e6) / 1e6;
    return engine::ceilWhole(exact);
}

std::optional<std::int64_t> boxOpeningPrice(std::int64_t bought) {
    if (bought < 0 || bought >= static_cast<std::int64_t>(gamedata::kSjzdBoxOpeningPrices.size())) {
        return std::nullopt;
    }
    // The number already bought is the index of the next price: 0 bought reads the first entry.
    return gamedata::kSjzdBoxOpeningPrices[static_cast<std::size_t>(bought)];
}

std::int64_t sweepBoxStages(std::int64_t from, std::int64_t to) {
    // Stages start at 1: a marker of 0 (no record yet) counts from the first stage.
    from = std::max<std::int64_t>(from, 1);
    // Counts multiples up to the end and takes off those before the start. From 4 to 9 that is 3 -
    // 1 = 2, stages 6 and 9; from 7 to 5 it is 1 - 2, raised to 0.
    return std::max<std::int64_t>(0, floorDiv(to, kBoxStageEvery) - floorDiv(from - 1, kBoxStageEvery));
}

std::int64_t sweepPrice(std::int64_t stages, std::int64_t boxes, double rate) {
    const auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(boxes, 0, kMaxSweepBoxes));
    // Each further box has its own price, so the first entries are summed: two boxes at three
    // stages cost 3 × (first + second). The rate is applied to the whole total, so rounding up
    // happens once and not per stage.
    const std::int64_t perStage =
        std::accumulate(gamedata::kSjzdSweepBoxPrices.begin(), gamedata::kSjzdSweepBoxPrices.begin() + count,
                        std::int64_t{0});
    return discounted(std::max<std::int64_t>(0, stages) * perStage, rate);
}

std::int64_t sweepTarget(const std::vector<pkt::SjzdLevelInfo>& everinfo) {
    // The index of the first stage below three stars equals the number of stages before it. Stars
    // 3, 3, 2, 3 give 2, a list without a gap gives its size, and an empty list gives 0. This
    // relies on the entries being in stage order from stage 1.
    const auto gap = std::find_if(everinfo.begin(), everinfo.end(),
                                  [](const pkt::SjzdLevelInfo& e) { return e.star < 3; });
    return static_cast<std::int64_t>(gap - everinfo.begin());
}

bool isBoxStage(std::int64_t stage) {
    // Zero is ruled out by hand, since 0 % 3 is 0 as well.
    return stage > 0 && stage % kBoxStageEvery == 0;
}

std::string layerNumeral(std::int64_t layer) {
    static constexpr std::array<const char*, 15> kNumerals{
        "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二", "十三", "十四", "十五"};
    const std::int64_t index =
        std::clamp<std::int64_t>(layer, 1, static_cast<std::int64_t>(kNumerals.size()));
    return kNumerals[static_cast<std::size_t>(index - 1)];
}

bool leaveNeedsConfirm(const std::vector<int>& remaining, std::int64_t stars) {
    // Also guards the dereference below, as min_element on an empty list returns the end.
    if (remaining.empty()) {
        return false;
    }
    const int lowest = *std::min_element(remaining.begin(), remaining.end());
    // With options 2 and 3 left the threshold is 3 × 2, so 6 stars ask first and 5 do not.
    return stars >= 3 * static_cast<std::int64_t>(lowest);
}

std::string attributeLine(const std::vector<pkt::SjzdAttr>& attrs) {
    std::string line;
    for (const pkt::SjzdAttr& attr : attrs) {
        line += GlobalFun::ProtyName(attr.attrtype) + "+" + std::to_string(attr.var) + "% ";
    }
    return line;
}

}  // namespace sjzdrules
