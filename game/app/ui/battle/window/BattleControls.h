#pragma once

// The rules behind the battle window's speed, skip and barrage buttons, apart from the window so that they
// read as tables: which speeds a level unlocks, where a saved speed starts the cycle, which fight types have
// a VIP skip rule, and which battles carry the comment barrage.

#include "app/ui/battle/data/BattleDataPool.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace BattleControls {

// Function rows of "level_limit" these controls read.
inline constexpr std::int64_t kFuncTripleSpeed = 38;
inline constexpr std::int64_t kFuncMoShenSkip = 40;
inline constexpr std::int64_t kFuncVipSkip = 57;
// Below this level (after the VIP lift) the speed button is hidden and the battle runs at kLowLevelSpeed.
inline constexpr std::int64_t kSpeedButtonLevel = 5;
inline constexpr std::int64_t kTripleSpeedLevel = 25;
inline constexpr double kLowLevelSpeed = 2;
inline constexpr double kDefaultSpeed = 1.5;
// Barrage button and overlay conditions.
inline constexpr std::int64_t kBarrageLevel = 15;
inline constexpr std::int64_t kBarrageVip = 3;
inline constexpr const char* kBarrageKey = "Barrage";
inline constexpr int kWorldBossCountdown = 5;

inline constexpr int kTextStarsOrVip = 110774;
inline constexpr int kTextVipOnly = 110928;
inline constexpr int kTextWinOrVip = 110929;

struct SpeedRow {
    std::int64_t fromLevel = 1;
    // The three entries a press cycles through.
    std::array<double, 3> entries{};
    double top = 0;
};

// The player's level, lifted to the triple-speed level when the VIP level reaches that of function 38.
std::int64_t effectiveLevel(std::int64_t level, std::int64_t vipLevel);
// The last row whose level is at most the effective level.
const SpeedRow& speedRowFor(std::int64_t effectiveLevel);

struct SpeedChoice {
    double speed = kDefaultSpeed;
    // 1-based entry of the row; 1 when the speed matches none.
    int position = 1;
    bool showButton = true;
    // The speed replaces what was saved (the low-level rule).
    bool save = false;
};
// The speed a battle starts with, from the saved text ("" when none was saved).
SpeedChoice initialSpeed(std::string_view saved, std::int64_t effectiveLevel);

struct SpeedStep {
    double speed = kDefaultSpeed;
    int position = 1;
    // The cycle reached a locked entry: the triple-speed tip applies.
    bool locked = false;
};
SpeedStep nextSpeed(const SpeedRow& row, int position, double current);

// k of "battle/jiasu_<k>.png".
int speedIconIndex(double speed);
std::string speedIcon(double speed);

struct VipJump {
    bool hasRule = false;
    bool allowed = false;
    // The refusal, formatted; empty when allowed or without a rule.
    std::string refusal;
};
VipJump canVipJump(std::int64_t fightType, const BattleUiCfg& cfg, bool battleWon, std::int64_t vipLevel);

// The channel skip list "WarSkipChannel" (channel id as text to 1) or the build flag let every battle be
// skipped.
bool canJump(const std::string& channelId);

// Dungeon and demon battles carry the barrage.
bool isBarrageType(std::int64_t fightType);
bool barrageSwitchOn();

// "00:%02d" of the whole seconds left, rounded up.
std::string countdownText(double secondsLeft);

}  // namespace BattleControls
