#include "app/global/BitUtility.h"

#include "engine/base/Log.h"

namespace {

// base^exponent, or nothing when it would leave 64 bits.
bool power(std::int64_t base, int exponent, std::int64_t& out) {
    out = 1;
    for (int i = 0; i < exponent; ++i) {
        if (out > INT64_MAX / base) {
            return false;
        }
        out *= base;
    }
    return true;
}

// Floor division and modulo, so negative values behave as the script's arithmetic did.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}
std::int64_t floorMod(std::int64_t a, std::int64_t b) {
    return a - floorDiv(a, b) * b;
}

bool validRun(int from, int to, std::int64_t base, std::int64_t& low, std::int64_t& high) {
    if (base < 2 || from < 1 || to < from || !power(base, from - 1, low) || !power(base, to, high)) {
        engine::log::error("bit field: invalid run {}..{} in base {}", from, to, base);
        return false;
    }
    return true;
}

}  // namespace

std::int64_t GetBitValue(std::int64_t value, int from, int to, std::int64_t base) {
    std::int64_t low = 0;
    std::int64_t high = 0;
    if (!validRun(from, to, base, low, high)) {
        return 0;
    }
    return floorDiv(floorMod(value, high), low);
}

std::int64_t SetBitValue(std::int64_t value, std::int64_t field, int from, int to, std::int64_t base) {
    std::int64_t low = 0;
    std::int64_t high = 0;
    if (!validRun(from, to, base, low, high)) {
        return value;
    }
    const std::int64_t inserted = floorMod(field * low, high);
    return inserted + floorDiv(value, high) * high + floorMod(value, low);
}
