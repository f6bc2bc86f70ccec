#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace engine {

// A double from outside (a power or attribute the server sends, a rate, a stored or configured number)
// as a whole number. A plain cast of a value beyond the target's range is undefined behaviour, so here it
// saturates at the nearest bound, and NaN is 0.
template <std::integral T = std::int64_t>
T saturatingWhole(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Both bounds are exact in a double: the lowest is minus a power of two, and one past the highest is one.
    constexpr double kLow = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double kPastHigh = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    if (value <= kLow) {
        return std::numeric_limits<T>::min();
    }
    if (value >= kPastHigh) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(value);
}

template <std::integral T = std::int64_t>
T floorWhole(double value) {
    return saturatingWhole<T>(std::floor(value));
}

template <std::integral T = std::int64_t>
T ceilWhole(double value) {
    return saturatingWhole<T>(std::ceil(value));
}

template <std::integral T = std::int64_t>
T roundWhole(double value) {
    return saturatingWhole<T>(std::round(value));
}

// A sum of such numbers (counts added up from several server records) that stays at the bound instead of
// overflowing.
inline std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

}  // namespace engine
