#pragma once

// The `skill` table's `SkillType` column, which the battle and the info windows of heroes both read.

#include <cstdint>

namespace SkillType {
enum : std::int64_t {
    PuGong = 1,    // normal attack
    DaZhao = 2,    // ultimate
    HeJi = 3,      // combined skill
    ChaoHeJi = 4,  // super combined skill
};
}  // namespace SkillType
