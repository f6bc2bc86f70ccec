// stand-in: battle
#pragma once

// Minimal stand-in for the skill kinds of the battle subsystem (`SkillType`), as the `SkillType` column of
// the config table `skill` holds them. The battle module will own this enumeration; the numbers are ours.

#include <cstdint>

namespace SkillType {
enum : std::int64_t {
    PuGong = 1,    // normal attack
    DaZhao = 2,    // ultimate
    HeJi = 3,      // combined skill
    ChaoHeJi = 4,  // super combined skill
};
}  // namespace SkillType
