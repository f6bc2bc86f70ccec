#pragma once

// The training lands' rules that windows share: the style table and the price of a training, the heroes that
// may train, the rewards a land detail's events add up to, and the lines the events read as.

#include "app/public/JinDiPacket.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/config/ConfigTypes.h"

#include "engine/base/Geometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace JinDiRules {

// Training styles (`XLType`): below `ZHONG_JI` a style is paid in energy, from it on in coupons.
enum XLType : std::uint8_t { PU_TONG = 1, ZHONG_JI = 2, GAO_JI = 3 };
// The choice window's modes (`StyleEnum`).
enum class StyleEnum { TIME_TYPE = 1, XL_TYPE = 2 };

// One row of `g_XLConfig`: the lowest VIP level of a style and the coupon price of one time-type step.
struct XLConfig {
    std::int64_t vip = 0;
    std::int64_t yuanbao = 0;
};
inline constexpr std::array<XLConfig, 3> g_XLConfig{{{0, 0}, {3, 20}, {6, 50}}};
// `XLTimeType`: hours of time types 1 to 3.
inline constexpr std::array<std::int64_t, 3> XLTimeType{4, 8, 12};
inline constexpr std::int64_t kEnergyItem = 40002;

bool validStyle(std::int64_t style);
bool validTimeType(std::int64_t timeType);
// Hours of a time type; 0 outside 1 to 3.
std::int64_t hoursOf(std::int64_t timeType);
// The style's row; style 1's for a style outside 1 to 3.
const XLConfig& styleConfig(std::int64_t style);

struct Price {
    std::int64_t energy = 0;
    std::int64_t coupons = 0;
    bool operator==(const Price&) const = default;
};
// Style 1: hours × 2 energy; styles 2 and 3: time type × the style's `yuanbao` coupons (steps, not hours).
Price trainingPrice(std::int64_t style, std::int64_t timeType);

// The heroes the picker lists, best quality first: purple and better, no growth heroes, never the main hero,
// none of a definition that trains or is picked for a one-key row; one cell per definition, holding the copy
// in the lineup when there is one.
std::vector<bag::HeroPtr> pickerHeroes();

// The rewards a land detail's events add up to, in the order of first appearance (a guaranteed find counts
// ⌈num × rate⌉ of its own item, any other find ⌈rate × row num⌉ when rate is above 1; riots add nothing). An
// event of id 0 ends the list, as it ends the event lines.
std::vector<gamedata::RewardRecord> calcReward(const std::vector<pkt::JDXL_Eevent>& events);

// One line of the event list.
struct EventLine {
    std::string time;
    std::string text;
    engine::Color3B colour{};
};
// The lines up to the first event of id 0; events without a row are left out.
std::vector<EventLine> eventLines(const pkt::SC_OpenJdxlLand& detail, const std::string& heroName);

}  // namespace JinDiRules
