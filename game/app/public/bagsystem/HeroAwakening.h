#pragma once

// The awakening of a hero: its aptitude bonus at the awakening level and the milestones that level reached.
// Plain rows in and out, so that the local server counts the awakening the formation runtime counts.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace heropower {

// The aptitude of a quality colour (1 to 8); a main-hero kind has at least 20.
inline std::int64_t heroAptitude(std::int64_t color, bool mainHeroKind) {
    // Multicolour kinds continue the step of the colours below them.
    constexpr std::array<std::int64_t, 8> kAptitude{8, 10, 13, 18, 20, 23, 28, 33};
    const std::int64_t aptitude =
        color >= 1 && color <= 8 ? kAptitude[static_cast<std::size_t>(color - 1)] : 0;
    return mainHeroKind ? std::max<std::int64_t>(aptitude, 20) : aptitude;
}

// The attributes of an entry of the awakening levels, in its order.
inline constexpr std::array<std::string_view, 4> kAwakeningColumns{"atk", "maxhp", "def", "mdef"};

// The aptitude bonus of awakening level `jxlevel`, nothing at 0: entry n of `levels` (`level` of
// `partnerjuexingshuxing`) holds the values per point of aptitude at level n; `set(name, value)` takes each.
// False when the levels end before `jxlevel`.
template <class Levels, class Set>
bool awakeningBonus(const Levels& levels, std::int64_t jxlevel, std::int64_t aptitude, Set&& set) {
    if (jxlevel <= 0) {
        return true;
    }
    if (static_cast<std::size_t>(jxlevel) > levels.size()) {
        return false;
    }
    const auto& entry = levels[static_cast<std::size_t>(jxlevel - 1)];
    for (std::size_t i = 0; i < kAwakeningColumns.size() && i < entry.size(); ++i) {
        set(kAwakeningColumns[i], entry[i] * static_cast<double>(aptitude));
    }
    return true;
}

// The milestones (`levels` of `partnerjuexingshuxingex`, each with `level` and `bonus`) that awakening level
// `jxlevel` reached, in their order up to the first beyond it: `add(bonus)` for each.
template <class Milestones, class Add>
void awakeningMilestones(const Milestones& milestones, std::int64_t jxlevel, Add&& add) {
    for (const auto& milestone : milestones) {
        if (milestone.level > jxlevel) {
            return;
        }
        add(milestone.bonus);
    }
}

}  // namespace heropower
