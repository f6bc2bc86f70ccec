/*
 * Checks the printf-style text filler and the text table built on it. tryFormatText reports a
 * mismatch through an empty result and a fault text, while formatText logs it and returns the
 * pattern unfilled. getConsStr looks a pattern up by id and fills it the same way, and
 * getStrFromCsv adds a fallback for id 0. The table tests call loadTexts before any lookup.
 */
#include "DataFixture.h"

#include "app/public/config/TextFormat.h"
#include "app/public/config/TextTable.h"

namespace gamedata::testing {
namespace {

TEST(TextFormat, FillsPlaceholdersOfEveryKind) {
    struct Case {
        const char* pattern;
        TextArgs values;
        const char* expected;
    };
    // Values convert to what the placeholder asks for: the text "12" and the double 12.0 both fill
    // %d as 12. 5000000000 does not fit 32 bits and must come through whole. 2.25 is exactly
    // halfway in binary, so %.1f rounds it to the even digit, 2.2.
    const Case cases[] = {
        {"%s获得%d个", {"小明", 3}, "小明获得3个"},
        {"%s", {12}, "12"},
        {"%s", {2.5}, "2.5"},
        {"%s", {5000000000}, "5000000000"},
        {"%d", {5000000000}, "5000000000"},
        {"%i|%u", {-4, 7}, "-4|7"},
        {"%05d", {42}, "00042"},
        {"%-4d|", {7}, "7   |"},
        {"%.2f", {3.14159}, "3.14"},
        {"%f", {1}, "1.000000"},
        {"%d%%", {50}, "50%"},
        {"%x %X %o", {255, 255, 8}, "ff FF 10"},
        {"%c", {65}, "A"},
        {"%d", {"12"}, "12"},
        {"%d", {12.0}, "12"},
        {"%.1f", {"2.25"}, "2.2"},
        {"%.2s", {"abc"}, "ab"},
        {"%+d %e", {5, 1500.0}, "+5 1.500000e+03"},
        {"100%%", {}, "100%"},
    };
    for (const auto& c : cases) {
        std::string fault;
        const auto filled = tryFormatText(c.pattern, c.values, &fault);
        ASSERT_TRUE(filled.has_value()) << c.pattern << ": " << fault;
        EXPECT_EQ(*filled, c.expected) << c.pattern;
    }
}

TEST(TextFormat, RefusesPatternsThatDoNotFitTheirValues) {
    struct Case {
        const char* pattern;
        TextArgs values;
        const char* fault;
    };
    // Length modifiers, a width taken from the arguments and %n, which in C writes through a
    // pointer, all count as unknown placeholders. A whole double passes %d in the test above, but
    // 2.5 is refused here instead of being cut to 2.
    const Case cases[] = {
        {"%s和%s", {"一"}, "more placeholders"},
        {"%d", {1, 2}, "2 values given for 1"},
        {"没有占位", {1}, "1 values given for 0"},
        {"%d", {"abc"}, "needs a whole number"},
        {"%d", {2.5}, "needs a whole number"},
        {"%f", {"x"}, "needs a number"},
        {"%q", {1}, "unknown placeholder"},
        {"%ld", {1}, "unknown placeholder"},
        {"%n", {1}, "unknown placeholder"},
        {"%*d", {1, 2}, "unknown placeholder"},
        {"%123d", {1}, "too long"},
        {"%.100f", {1}, "too long"},
        {"到此为止%", {}, "ends inside"},
    };
    for (const auto& c : cases) {
        std::string fault;
        EXPECT_FALSE(tryFormatText(c.pattern, c.values, &fault).has_value()) << c.pattern;
        // The expected fault is matched as a part of the message, so the words around it may
        // change freely.
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.pattern << " gave: " << fault;
    }
}

TEST(TextFormat, MismatchIsLoggedAndShowsThePatternUnformatted) {
    engine::LogCapture log;
    EXPECT_EQ(formatText("%s的%d级", {"剑"}), "%s的%d级");
    EXPECT_TRUE(log.containsError("%s的%d级"));
    EXPECT_EQ(formatText("%d级", {3}), "3级");
    // The doubled percent sign is a literal and does not count, leaving %s and %.2f. An unknown
    // placeholder gives no count at all, as opposed to 0.
    EXPECT_EQ(placeholderCount("%s%%%.2f"), 2u);
    EXPECT_FALSE(placeholderCount("%z").has_value());
}

class TextTableTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        table("String", R"({"1": {"defineid": 1, "CH": "%s巡逻时发现了%s"},
                            "110211": {"defineid": 110211, "CH": "%d级"},
                            "110300": {"defineid": 110300, "CH": "欢迎"}})");
    }
};

TEST_F(TextTableTest, LookupAndFormatting) {
    ASSERT_TRUE(loadTexts());
    // Comparing addresses shows that the row type's default table and the one named "String" are
    // the same loaded object.
    EXPECT_EQ(&loader().table<TextRow>(), &loader().table<TextRow>("String"));
    EXPECT_EQ(getConsStr(110211, {30}), "30级");
    EXPECT_EQ(getConsStr(1, {"小明", "银两"}), "小明巡逻时发现了银两");
    EXPECT_EQ(getConsStr(110211), "%d级") << "without values the pattern comes back as stored";
    EXPECT_EQ(getConsStr(999), "");
    EXPECT_EQ(getConsStr(999, {1}), "");
    EXPECT_EQ(getStrFromCsv(110300, "x"), "欢迎");
    EXPECT_EQ(getStrFromCsv(0, "分钟"), "分钟") << "id 0 gives the fallback";
    EXPECT_EQ(getStrFromCsv(999, "分钟"), "") << "a missing non-zero id gives the empty text";
    // Checked last so that it covers the lookups of the missing id 999 above, with and without
    // values.
    EXPECT_TRUE(log_.lines().empty()) << "missing texts are not logged";
}

TEST_F(TextTableTest, WrongValuesShowTheStoredText) {
    EXPECT_EQ(getConsStr(110211, {"很多"}), "%d级");
    EXPECT_TRUE(log_.containsError("does not fit"));
}

// Runs on the plain DataTest fixture, which gets no String table here: loading fails with a logged
// error naming the table, and lookups still return empty text.
TEST_F(DataTest, MissingTextTableGivesEmptyTexts) {
    EXPECT_FALSE(loadTexts());
    EXPECT_EQ(getText(1), "");
    EXPECT_EQ(getConsStr(1, {2}), "");
    EXPECT_TRUE(log_.containsError("'String'"));
}

}  // namespace
}  // namespace gamedata::testing
