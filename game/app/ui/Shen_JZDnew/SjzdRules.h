#pragma once

// The tower dialogs' rules that carry no widget: box and sweep prices, the sweep's box stages and target,
// the layer numerals and when leaving the attribute choice asks first.

#include "app/public/LayerTowerPacket.h"
#include "app/public/WanFaPackets.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sjzdrules {

inline constexpr std::int64_t kBoxStageEvery = 3;
inline constexpr std::int64_t kMaxSweepBoxes = 5;

// A price times the offer's rate, in whole units, rounded up (a rate never makes a price cheaper than it
// says); a rate that is no positive number is taken as 1.
std::int64_t discounted(std::int64_t price, double rate);

// The full price of the next paid opening when `bought` openings of the box are bought; none once all five
// are (no sixth price exists).
std::optional<std::int64_t> boxOpeningPrice(std::int64_t bought);

// Box stages (multiples of 3) from stage `from` to stage `to`, both included; 0 for an empty range.
std::int64_t sweepBoxStages(std::int64_t from, std::int64_t to);
// Coupons for `boxes` (0-5) boxes at each of `stages` box stages, times the rate.
std::int64_t sweepPrice(std::int64_t stages, std::int64_t boxes, double rate);
// Stages counted from stage 1, without a gap, ever finished with three stars.
std::int64_t sweepTarget(const std::vector<pkt::SjzdLevelInfo>& everinfo);
bool isBoxStage(std::int64_t stage);

// "一" … "十五" for layers 1 to 15; below 1 the first, above 15 the last.
std::string layerNumeral(std::int64_t layer);

// Leaving the attribute choice asks first while an option is left and the stars reach three times the
// lowest option number left.
bool leaveNeedsConfirm(const std::vector<int>& remaining, std::int64_t stars);

// The bonus list as one line: "name+var% " for every entry.
std::string attributeLine(const std::vector<pkt::SjzdAttr>& attrs);

}  // namespace sjzdrules
