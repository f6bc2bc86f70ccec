#pragma once

// What deification and gold promotion give a hero's attributes. Plain values in and out, so that the local
// server counts them as the formation runtime counts them.

#include <array>
#include <cstddef>
#include <cstdint>

namespace heropower {

// The colour of the kinds whose deification runs on the upper half of the ladder.
inline constexpr std::int64_t kUpperLadderColour = 6;

// The steps lo..hi of the deification ladder a hero's `fslevel` has taken: red kinds run on steps 13 to 24.
struct DeificationSteps {
    std::int64_t lo = 1;
    std::int64_t hi = 0;
    std::int64_t latestMajor = 0;  // 0 when no multiple of 4 lies in lo..hi
};

inline DeificationSteps deificationSteps(std::int64_t colour, std::int64_t fslevel) {
    const std::int64_t shift = colour == kUpperLadderColour ? 12 : 0;
    DeificationSteps range{1 + shift, fslevel + shift, 0};
    for (std::int64_t step = range.hi; step >= range.lo; --step) {
        if (step % 4 == 0) {
            range.latestMajor = step;
            break;
        }
    }
    return range;
}

using Four = std::array<double, 4>;

template <class Step>
Four fourOf(const Step& step) {
    return {step.atk, step.maxhp, step.def, step.mdef};
}

// What deification adds to the four base attributes: every taken step's values, and the latest major step's
// per-level rise for each level past the first. Once a major step is taken its growth stands in for the
// kind's own level growth `levelGrowth`, which is taken away. `stepOf(step)` is a step's row (`atk`, `maxhp`,
// `def`, `mdef` and `per` of the same four), or null for a step the table lacks.
template <class StepOf>
Four deificationGain(std::int64_t colour, std::int64_t fslevel, std::int64_t level, const Four& levelGrowth,
                     StepOf&& stepOf) {
    Four gain{};
    if (fslevel <= 0) {
        return gain;
    }
    const DeificationSteps range = deificationSteps(colour, fslevel);
    for (std::int64_t step = range.hi; step >= range.lo; --step) {
        const auto* row = stepOf(step);
        if (row == nullptr) {
            continue;
        }
        const Four values = fourOf(*row);
        const Four per = fourOf(row->per);
        for (std::size_t i = 0; i < gain.size(); ++i) {
            gain[i] += values[i];
            if (step == range.latestMajor) {
                gain[i] += per[i] * static_cast<double>(level - 1);
            }
        }
    }
    if (range.latestMajor > 0) {
        for (std::size_t i = 0; i < gain.size(); ++i) {
            gain[i] -= levelGrowth[i];
        }
    }
    return gain;
}

// Whether a hero gains its gold-promotion row: a gold-promoted hero beside the main one (the main hero's
// place takes none).
inline bool goldRowCounts(bool goldPromoted, bool mainHero) {
    return goldPromoted && !mainHero;
}

// A base attribute of the gold-promotion row at a level: its per-level rise counts for every level, the
// first included.
inline double goldGrown(double value, double perLevel, std::int64_t level) {
    return value + perLevel * static_cast<double>(level);
}

}  // namespace heropower
