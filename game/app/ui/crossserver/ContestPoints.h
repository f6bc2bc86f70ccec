#pragma once

// The contest points a points-match target of that combat power offers. Header-only, so the devserver, which
// links no client code, pays a won fight by the same rule the target's card shows.

#include "engine/base/WholeNumber.h"

#include <cmath>
#include <cstdint>

inline std::int64_t calcZhengbadian(double power) {
    const double w = std::floor(power / 10000);
    double value = 0;
    if (power >= 0 && power < 21000000) {
        value = 0.00002 * w * w + 0.075 * w + 106;
    } else if (power >= 21000000 && power < 41000000) {
        value = 0.0000002 * w * w + 0.0486 * w + 251;
    } else if (power >= 41000000 && power < 100000000) {
        value = 0.0000001 * w * w + 0.0186 * w + 375;
    } else if (power >= 100000000 && power < 500000000) {
        value = -0.00000007 * w * w + 0.007 * w + 510;
    } else if (power >= 500000000 && power < 2000000000) {
        value = -0.000000002 * w * w + 0.0008 * w + 650;
    } else {
        value = -0.0000000001 * w * w + 0.0002 * w + 800;
    }
    return engine::floorWhole(value);
}
