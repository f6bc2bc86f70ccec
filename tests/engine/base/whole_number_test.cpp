#include "engine/base/WholeNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

// The values a hostile server sends as a power, a rate or a hit: beyond the range a plain cast is undefined
// (the sanitizer build stops on it), here each lands on a bound.
TEST(WholeNumber, SaturatesWhatAPlainCastCannotHold) {
    struct Case {
        double value;
        std::int64_t whole;
    };
    const Case cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {2.9, 2},
        {-2.9, -2},
        {kNaN, 0},
        {kInf, kMax64},
        {-kInf, kMin64},
        {1e300, kMax64},
        {-1e300, kMin64},
        {9223372036854775808.0, kMax64},               // 2^63, one past the highest
        {9223372036854774784.0, 9223372036854774784},  // the highest double below it
        {-9223372036854775808.0, kMin64},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::saturatingWhole(c.value), c.whole) << c.value;
    }
}

TEST(WholeNumber, NarrowAndUnsignedTargetsSaturateAtTheirOwnBounds) {
    EXPECT_EQ(engine::saturatingWhole<int>(3e9), std::numeric_limits<int>::max());
    EXPECT_EQ(engine::saturatingWhole<int>(-3e9), std::numeric_limits<int>::min());
    EXPECT_EQ(engine::saturatingWhole<int>(2147483647.0), 2147483647);
    EXPECT_EQ(engine::saturatingWhole<std::uint8_t>(256.0), 255);
    EXPECT_EQ(engine::saturatingWhole<std::uint8_t>(-1.0), 0);
    EXPECT_EQ(engine::saturatingWhole<std::uint32_t>(4294967295.0), 4294967295U);
    EXPECT_EQ(engine::saturatingWhole<std::uint64_t>(1e30), std::numeric_limits<std::uint64_t>::max());
}

TEST(WholeNumber, RoundingKeepsItsDirectionInsideTheRange) {
    EXPECT_EQ(engine::floorWhole(-2.5), -3);
    EXPECT_EQ(engine::ceilWhole(2.1), 3);
    EXPECT_EQ(engine::ceilWhole(-2.9), -2);
    EXPECT_EQ(engine::roundWhole(2.5), 3);
    EXPECT_EQ(engine::roundWhole(-2.5), -3);
    EXPECT_EQ(engine::ceilWhole(1e19), kMax64);
    EXPECT_EQ(engine::floorWhole<int>(kNaN), 0);
}

}  // namespace
