/*
 * Works out the speed, skip, barrage and countdown rules from plain values, keeping no state of
 * its own. The speed functions build on each other: effectiveLevel() lifts the level,
 * speedRowFor() picks the row for it, initialSpeed() finds the starting entry and nextSpeed()
 * moves on from there.
 */
#include "app/ui/battle/window/BattleControls.h"

#include "app/global/helper/Checks.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>

namespace BattleControls {
namespace {

// Rows must stay in ascending order of fromLevel, because speedRowFor() takes the last one that
// fits.
constexpr std::array<SpeedRow, 3> kSpeedRows{{
    {1, {1.5, 1.5, 1.5}, 1.5},
    {kSpeedButtonLevel, {1.5, 2, 2}, 2},
    {kTripleSpeedLevel, {1.5, 2, 3}, 3},
}};

std::optional<double> parseSpeed(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "1.5x" stops at the x and is refused. Writing !(value > 0)
    // instead of value <= 0 also refuses NaN, which compares false with everything.
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) {
        engine::log::error("battle speed: the saved speed \"{}\" is not a speed; the default is used", text);
        return std::nullopt;
    }
    return value;
}

bool sameSpeed(double a, double b) {
    return std::abs(a - b) < 1e-6;
}

}  // namespace

std::int64_t effectiveLevel(std::int64_t level, std::int64_t vipLevel) {
    // Level 10 with a sufficient VIP level counts as 25; level 30 is left at 30, so the lift never
    // lowers anyone.
    if (level < kTripleSpeedLevel && vipLevel >= GlobalFun::getOpenVipLevel(kFuncTripleSpeed)) {
        return kTripleSpeedLevel;
    }
    return level;
}

const SpeedRow& speedRowFor(std::int64_t level) {
    // Starting from the first row gives levels below 1 a valid answer. Level 10 passes rows 1 and
    // 5 but not 25, so the second row is returned.
    const SpeedRow* chosen = &kSpeedRows.front();
    for (const SpeedRow& row : kSpeedRows) {
        if (row.fromLevel <= level) {
            chosen = &row;
        }
    }
    return *chosen;
}

SpeedChoice initialSpeed(std::string_view saved, std::int64_t level) {
    SpeedChoice choice;
    const SpeedRow& row = speedRowFor(level);
    // A saved speed above the row's top is cut down: 3 at level 10 becomes 2. The search below
    // then stops at the first match, position 2 of {1.5, 2, 2}.
    choice.speed = std::min(row.top, parseSpeed(saved).value_or(kDefaultSpeed));
    for (std::size_t i = 0; i < row.entries.size(); ++i) {
        if (sameSpeed(row.entries[i], choice.speed)) {
            choice.position = static_cast<int>(i) + 1;
            break;
        }
    }
    if (level < kSpeedButtonLevel) {
        choice.showButton = false;
        choice.speed = kLowLevelSpeed;
        choice.save = true;
    }
    return choice;
}

SpeedStep nextSpeed(const SpeedRow& row, int position, double current) {
    SpeedStep step;
    step.position = position >= static_cast<int>(row.entries.size()) ? 1 : position + 1;
    step.speed = row.entries[static_cast<std::size_t>(step.position - 1)];
    // An entry equal to the running speed means the press gained nothing. In {1.5, 2, 2}, position
    // 2 leads to position 3, still speed 2, so locked is set; the next press wraps to position 1.
    step.locked = sameSpeed(step.speed, current);
    return step;
}

int speedIconIndex(double speed) {
    if (sameSpeed(speed, 2)) {
        return 2;
    }
    if (sameSpeed(speed, 3)) {
        return 3;
    }
    return 1;
}

std::string speedIcon(double speed) {
    return "battle/jiasu_" + std::to_string(speedIconIndex(speed)) + ".png";
}

VipJump canVipJump(std::int64_t fightType, const BattleUiCfg& cfg, bool battleWon, std::int64_t vipLevel) {
    const std::int64_t vipNeeded = GlobalFun::getOpenVipLevel(kFuncVipSkip);
    const bool threeStars = cfg.Star.value_or(0) >= 3;
    VipJump jump;
    jump.hasRule = true;
    bool free = false;
    switch (fightType) {
        case eFightType::FT_Dup_Normal:
        case eFightType::FT_Dup_Elite:
            free = threeStars;
            jump.refusal = GlobalFun::getConsStr(kTextStarsOrVip, 3, vipNeeded);
            break;
        case eFightType::FT_Dup_Gerneral:
            free = threeStars;
            jump.refusal = GlobalFun::getConsStr(kTextVipOnly, vipNeeded);
            break;
        case eFightType::FT_SJZD:
            free = battleWon;
            jump.refusal = GlobalFun::getConsStr(kTextVipOnly, vipNeeded);
            break;
        case eFightType::FT_Dup_Vip:
            free = battleWon;
            jump.refusal = GlobalFun::getConsStr(kTextWinOrVip, vipNeeded);
            break;
        case eFightType::FT_Dup_Train:
            jump.refusal = GlobalFun::getConsStr(kTextWinOrVip, vipNeeded);
            break;
        default:
            // A fresh VipJump drops the hasRule set above, so callers can tell "no rule" from
            // "refused".
            return VipJump{};
    }
    jump.allowed = free || vipLevel >= vipNeeded;
    if (jump.allowed) {
        jump.refusal.clear();
    }
    return jump;
}

bool canJump(const std::string& channelId) {
    if (BattleCfg().debug_show_jump) {
        return true;
    }
    const gamedata::Json* row = gamedata::GameDataLoader::get().getConfigByID("WarSkipChannel", channelId);
    if (row == nullptr) {
        return false;
    }
    const auto found = row->find("skip");
    return found != row->end() && found->is_number() && found->get<double>() == 1;
}

bool isBarrageType(std::int64_t fightType) {
    return fightType == eFightType::FT_Dup_Normal || fightType == eFightType::FT_Dup_Elite ||
           fightType == eFightType::FT_Dup_Vip || fightType == eFightType::FT_MoShen ||
           fightType == eFightType::FT_Dup_Gerneral;
}

bool barrageSwitchOn() {
    return GlobalFun::GetKey(kBarrageKey) == "1";
}

std::string countdownText(double secondsLeft) {
    // The small subtraction absorbs rounding noise: 3.0000000005 seconds shows 03, not 04.
    const auto whole = engine::ceilWhole<int>(std::max(0.0, secondsLeft) - 1e-9);
    return fmt::format("00:{:02d}", whole);
}

}  // namespace BattleControls
