/*
 * Checks how guide texts become calls, how a guide position maps to a progress bit, and how a
 * loaded guide row matches a trigger. The first tests hand texts and positions straight to the
 * functions; the last loads a small table and reads the parsed calls back from its steps. A text
 * that cannot be parsed leaves its call empty and is logged, while the row and its other steps
 * stay usable.
 */
#include "DataFixture.h"

#include "app/public/config/GuideTable.h"

namespace gamedata::testing {
namespace {

TEST(GuideCalls, ParseIntoNamesAndLiterals) {
    struct Case {
        const char* text;
        GuideCallTarget target;
        const char* name;
        std::vector<GuideArg> args;
    };
    // The leading '.' selects the helper library and ':' the owner; brackets may be left out when
    // there are no arguments. A '-' both separates arguments and signs numbers, so "2--1" reads as
    // 2, a separator, then -1. Integers are spelled std::int64_t{...} because the comparison also
    // checks the argument's type: 20 and 20.0 are not equal.
    const Case cases[] = {
        {".openChapter(11001-true)",
         GuideCallTarget::HelperLibrary,
         "openChapter",
         {std::int64_t{11001}, true}},
        {":showUI(20)", GuideCallTarget::Owner, "showUI", {std::int64_t{20}}},
        {":getBackBtn", GuideCallTarget::Owner, "getBackBtn", {}},
        {":getOkBtn()", GuideCallTarget::Owner, "getOkBtn", {}},
        {":getCellBtn(2--1)", GuideCallTarget::Owner, "getCellBtn", {std::int64_t{2}, std::int64_t{-1}}},
        {":getMapField('a'-0.5)", GuideCallTarget::Owner, "getMapField", {std::string("a"), 0.5}},
        {" :getBtn( 3 ) ", GuideCallTarget::Owner, "getBtn", {std::int64_t{3}}},
        {".jump(nil-false)", GuideCallTarget::HelperLibrary, "jump", {std::monostate{}, false}},
    };
    for (const auto& c : cases) {
        std::string fault;
        const auto call = parseGuideCall(c.text, &fault);
        ASSERT_TRUE(call.has_value()) << c.text << ": " << fault;
        EXPECT_EQ(call->target, c.target) << c.text;
        EXPECT_EQ(call->name, c.name) << c.text;
        EXPECT_EQ(call->args, c.args) << c.text;
    }
}

TEST(GuideCalls, RefuseAnythingThatIsNotALiteralCall) {
    const char* refused[] = {"",          "openChapter(1)",     ".(1)",     ".open Chapter(1)", ":getBtn(a)",
                             ":getBtn(1", ":getBtn(os.exit())", ".a(1)(2)", ":getBtn(\"x)"};
    for (const char* text : refused) {
        std::string fault;
        EXPECT_FALSE(parseGuideCall(text, &fault).has_value()) << text;
        EXPECT_FALSE(fault.empty()) << text;
    }
}

TEST(GuideSteps, ProgressBits) {
    struct Case {
        std::int64_t pos;
        std::int64_t word;
        int bit;
    };
    // Positions count from 1 and fill 32-bit words that also count from 1: word = (pos - 1) / 32 +
    // 1, bit = (pos - 1) % 32. Position 33 gives 32 / 32 + 1 = 2 and bit 0.
    for (const auto& c : {Case{1, 1, 0}, Case{32, 1, 31}, Case{33, 2, 0}, Case{64, 2, 31}, Case{65, 3, 0}}) {
        const GuideBit bit = guideProgressBit(c.pos);
        EXPECT_EQ(bit.word, c.word) << c.pos;
        EXPECT_EQ(bit.bit, c.bit) << c.pos;
    }
}

TEST_F(DataTest, GuideRowsCarryParsedStepsAndReportBadTexts) {
    // The J delimiter is needed because texts such as ":getBtn(5)" contain a bracket followed by a
    // quote, which would end a plain raw string.
    table("guide", R"J([
      {"type": 2, "param": 5, "progress": [
        {"pos": 1, "command": 1, "locatorUI": 1, "locatorNode": ":getBtn(5)", "cd": 0.5, "hand": 1, "func": ".openChapter(11001-true)", "pro": 0},
        {"pos": 2, "command": 2, "locatorUI": 1, "locatorNode": "", "group": 1001, "func": "", "pro": 1},
        {"pos": 3, "command": 1, "locatorUI": 30, "locatorNode": "getBtn[1]", "func": ":showUI(x)"}]},
      {"type": 7, "param": 6, "progress": []}
    ])J");
    const GuideRow* guide = loader().row<GuideRow>(1);
    ASSERT_EQ(guide->progress.size(), 3u);
    const GuideStep& first = guide->progress[0];
    EXPECT_DOUBLE_EQ(first.cd, 0.5);
    ASSERT_TRUE(first.funcCall.has_value());
    EXPECT_EQ(first.funcCall->args.size(), 2u) << "a '-' in the brackets passes two arguments";
    EXPECT_EQ(first.locatorCall->name, "getBtn");
    EXPECT_FALSE(guide->progress[1].locatorCall.has_value()) << "story talks name no widget";
    EXPECT_EQ(guide->progress[1].pro, 1);
    EXPECT_FALSE(guide->progress[2].funcCall.has_value());
    // The logged column counts steps from 1, so progress[3] is the step at index 2.
    EXPECT_TRUE(log_.containsError("'guide' row 1 column 'progress[3].locatorNode'"));
    EXPECT_TRUE(log_.containsError("'guide' row 1 column 'progress[3].func'"));

    EXPECT_TRUE(guideMatchesTrigger(*guide, GuideType::playerLevel, 7))
        << "a level guide starts at or above its level";
    EXPECT_FALSE(guideMatchesTrigger(*guide, GuideType::playerLevel, 4));
    const GuideRow* fight = loader().row<GuideRow>(2);
    // Unlike the level guide, this type needs the exact parameter: the row holds 6, so 7 fails.
    EXPECT_TRUE(guideMatchesTrigger(*fight, GuideType::fristFight, 6));
    EXPECT_FALSE(guideMatchesTrigger(*fight, GuideType::fristFight, 7));
}

}  // namespace
}  // namespace gamedata::testing
