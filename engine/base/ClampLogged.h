#pragma once

#include "engine/base/Log.h"

#include <algorithm>
#include <concepts>
#include <string_view>

namespace engine {

// A number from outside (the server, stored data) that drives a loop, a reservation or an allocation, kept
// within what the tables allow. Outside it the sender is at fault: one answer of 4 294 967 295 would
// otherwise hold the frame for minutes and fill memory. The value is logged and the nearest bound taken, so
// the feature still shows.
template <std::integral T, std::integral B>
T clampLogged(std::string_view what, T value, B low, B high) {
    const T lo = static_cast<T>(low);
    const T hi = static_cast<T>(std::max<B>(low, high));
    if (value < lo || value > hi) {
        const T taken = std::clamp(value, lo, hi);
        log::error("{} {} is outside {} to {}; taken as {}", what, value, lo, hi, taken);
        return taken;
    }
    return value;
}

}  // namespace engine
