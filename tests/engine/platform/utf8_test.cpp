/*
 * Checks that the Utf8 helpers count, cut and split by code point, and replace and log invalid
 * bytes.
 */
#include "engine/platform/Utf8.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

namespace Utf8 = engine::Utf8;

// U+FFFD, the replacement character, in its three UTF-8 bytes.
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf8, CountsCodePointsNotBytes) {
    // "战力😀" takes 3 + 3 + 4 = 10 bytes but counts as 3.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0}, {"abc", 3}, {"你好，世界", 5}, {"a中b文", 4}, {"战力😀", 3}, {"é", 1},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Utf8::length(text), expected) << text;
        EXPECT_TRUE(Utf8::isValid(text)) << text;
    }
}

TEST(Utf8, CutsByCodePoint) {
    // The text has 6 code points: {3, 10} stops at the end, and starts at 6 or beyond give
    // nothing.
    const struct {
        std::size_t start;
        std::size_t count;
        std::string expected;
    } cases[] = {
        {0, 2, "欢迎"}, {1, 2, "迎来"}, {3, 10, "到天下"}, {5, 1, "下"},
        {6, 1, ""},     {9, 1, ""},     {0, 0, ""},        {2, Utf8::npos, "来到天下"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::substr("欢迎来到天下", c.start, c.count), c.expected) << c.start << "," << c.count;
    }
}

TEST(Utf8, SplitsIntoOneStringPerCodePoint) {
    EXPECT_EQ(Utf8::split("中a文😀"), (std::vector<std::string>{"中", "a", "文", "😀"}));
    EXPECT_TRUE(Utf8::split("").empty());
}

TEST(Utf8, InvalidTextIsRepairedAndLoggedNeverCrashes) {
    const std::string cutOff = std::string("好") + "\xE4\xBD";  // last character lost its final byte
    // Two literals, because "\xFFb" would be read as one longer hex escape.
    const std::string strayByte =
        "a\xFF"
        "b";
    // A two-byte form of '/', which UTF-8 allows only as one byte.
    const std::string overlong = "\xC0\xAF";

    engine::LogCapture capture;
    EXPECT_FALSE(Utf8::isValid(cutOff));
    // The two bytes left of the cut character count as one.
    EXPECT_EQ(Utf8::length(cutOff), 2u);
    EXPECT_TRUE(capture.containsError("invalid UTF-8"));
    EXPECT_EQ(Utf8::substr(strayByte, 1, 1), kReplacement);
    EXPECT_EQ(Utf8::split(strayByte), (std::vector<std::string>{"a", kReplacement, "b"}));
    EXPECT_FALSE(Utf8::isValid(overlong));
    EXPECT_TRUE(Utf8::isValid(Utf8::toValid(overlong)));
    EXPECT_EQ(Utf8::toValid("正常"), "正常");
}

}  // namespace
