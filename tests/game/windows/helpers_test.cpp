/*
 * Checks the GlobalFun helpers: name checking, text lookup, the local store, list and text field
 * widgets, click detection, and small collection and function utilities. Cases that need loaded
 * texts, a scene or the store run on HelperTest, which enters the login stage, while the pure
 * functions are called directly. Several helpers change what they are given, such as the shuffled
 * vector, the list view and the replaced field, so those cases look at the argument after the call
 * as well as at the result.
 */
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TouchInput.h"
#include "game/windows/LoginStage.h"
#include "support/TestClient.h"

#include <algorithm>
#include <map>

namespace {

class HelperTest : public ::testing::Test {
  protected:
    void SetUp() override { enterLoginStage(client_); }
    TestClient client_;
};

// Letters, digits and well-formed Chinese characters pass, and so does the empty text. The broken
// sequences check that a lead byte is not enough: both continuation bytes must be present and
// valid. The literal "\xE4" "ab" is split because a and b are hex digits and would otherwise be
// read as part of the escape.
TEST(GlobalFunText, NameCharacters) {
    const struct {
        const char* text;
        bool special;
        const char* what;
    } cases[] = {
        {"Hero2024", false, "ASCII letters and digits"},
        {"英雄无敌", false, "Chinese characters"},
        {"\xE3\x80\x82", false, "the ideographic full stop"},
        {"", false, "the empty text"},
        {"ab cd", true, "a space"},
        {"ab-cd", true, "a hyphen"},
        {"_", true, "a lone underscore"},
        {"caf\xC3\xA9", true, "an accented letter"},
        {"\xEF\xBC\x8C", true, "a full-width comma"},
        {"\xF0\x9F\x98\x80", true, "an emoji"},
        {"\xE4"
         "ab",
         true, "a Chinese lead byte followed by two letters"},
        {"英\xE4\xB8", true, "a text ending in two bytes of a three-byte character"},
        {"\xE4\xB8\xC3\xA9", true, "a three-byte character with a wrong continuation"},
        {"\x80", true, "a stray continuation byte"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlobalFun::checkSpecialCharacters(c.text), c.special) << c.what;
    }
}

TEST(GlobalFunText, SpecialCharsAreFoundByByteRange) {
    // The pair holds the first and last byte of the match, counted from 1 and both inclusive, so
    // '#' as the third byte gives 3 and 3.
    EXPECT_EQ(GlobalFun::isStringContainSpecialChars("ab#c"), std::make_pair(std::size_t{3}, std::size_t{3}));
    EXPECT_EQ(GlobalFun::isStringContainSpecialChars("plain"), std::nullopt);
    // Two characters of three bytes each come before the comma, so it takes bytes 7 to 9.
    EXPECT_EQ(GlobalFun::isStringContainSpecialChars("名字，好", std::string_view("，")),
              std::make_pair(std::size_t{7}, std::size_t{9}));
    EXPECT_EQ(GlobalFun::isStringContainSpecialChars("a.b", std::string_view(".")),
              std::make_pair(std::size_t{2}, std::size_t{2}))
        << "taken literally, not as a pattern";
}

TEST_F(HelperTest, TextsByIdAndRichTextRuns) {
    EXPECT_EQ(GlobalFun::getStrFromCsv(0, "秒"), "秒");
    EXPECT_EQ(GlobalFun::getStrFromCsv(1026, "一"), "一");
    // An unknown id gives an empty text even when a fallback was passed.
    EXPECT_EQ(GlobalFun::getStrFromCsv(99999999, "一"), "") << "the fallback is only for id 0";
    EXPECT_EQ(GlobalFun::getConsStr(1), "%s巡逻时发现了%s") << "no values: placeholders stay";
    EXPECT_EQ(GlobalFun::getConsStr(1, "张三", "宝箱"), "张三巡逻时发现了宝箱");
    EXPECT_EQ(GlobalFun::getConsStr(99999999), "");
    EXPECT_EQ(GlobalFun::makeRichTextFontData("你好", 20, "FF0000"),
              "<font size=\"20\" color=\"FF0000\" flag=\"NONE\">你好</font>");
    EXPECT_EQ(GlobalFun::makeRichTextFontData(),
              "<font size=\"24\" color=\"FFFFFF\" flag=\"NONE\">测试文本</font>");
}

TEST_F(HelperTest, LocalStoreKeepsTexts) {
    // Numbers and booleans are stored as their text, and a key that was never written reads as the
    // empty text.
    GlobalFun::SaveKey("soundOn", 5);
    GlobalFun::SaveKey("musicOn", true);
    EXPECT_EQ(GlobalFun::GetKey("soundOn"), "5");
    EXPECT_EQ(GlobalFun::GetKey("musicOn"), "true");
    EXPECT_EQ(GlobalFun::GetKey("neverWritten"), "");
    // Closing and reopening drops what is held in memory. No save is requested in between, so the
    // value can come back only if SaveKey wrote it out itself.
    engine::UserDefault::get().close();
    ASSERT_TRUE(engine::UserDefault::get().reopen());
    EXPECT_EQ(GlobalFun::GetKey("soundOn"), "5") << "every write is on disk at once";
}

TEST_F(HelperTest, ListViewFitNum) {
    auto list = engine::ui::ListView::create();
    auto model = engine::ui::Layout::create();
    model->setName("item");
    list->setItemModel(model);
    for (int i = 0; i < 7; ++i) {
        list->pushBackDefaultItem();
    }
    // The tag marks the first item, so the check after trimming can tell a kept item from a newly
    // made one.
    list->getItem(0)->setTag(100);
    GlobalFun::ListViewFitNum(list.get(), 3);
    EXPECT_EQ(list->getItemCount(), 3u);
    EXPECT_EQ(list->getItem(0)->getTag(), 100) << "the first ones stay";
    auto empty = engine::ui::ListView::create();
    empty->setItemModel(model);
    // In the other direction the missing items are made from the list's item model, which has to
    // be set beforehand.
    GlobalFun::ListViewFitNum(empty.get(), 2);
    EXPECT_EQ(empty->getItemCount(), 2u);
}

TEST_F(HelperTest, ReplaceTextFieldKeepsTheFieldsSettings) {
    auto parent = engine::ui::Layout::create();
    auto field = engine::ui::TextField::create();
    field->setName("TextField_name");
    field->setPlaceHolder("请输入");
    field->setFontSize(28);
    // Zero means no limit on the text field, and the edit box turns it into a limit of 100.
    field->setMaxLength(0);
    field->setPosition(40, 50);
    parent->addChild(field, 3);
    // The new box takes over the field's settings and its z-order 3, and the field leaves its
    // parent. The local pointer keeps the field alive, so its parent can still be asked for
    // afterwards.
    engine::ui::EditBox* box = GlobalFun::replaceTextField(field.get(), true);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMaxLength(), 100) << "a field without a limit gets 100";
    EXPECT_TRUE(box->isPassword());
    EXPECT_EQ(box->getPlaceHolder(), "请输入");
    EXPECT_EQ(box->getBackgroundImage(), "regebg.png");
    EXPECT_EQ(box->getLocalZOrder(), 3);
    EXPECT_EQ(field->getParent(), nullptr);
    EXPECT_EQ(GlobalFun::replaceTextField(box), box) << "an edit box comes back as it is";
}

TEST_F(HelperTest, MinMoveClickCountsOnlyShortTouches) {
    auto button = engine::ui::Button::create();
    button->setContentSize({200, 200});
    button->setPosition(100, 100);
    client_.scene().addCCNode(button);
    int clicks = 0;
    GlobalFun::minMoveClick(button.get(), [&](engine::ui::Widget*) { ++clicks; });
    // Both drags begin and end inside the 200 point button, so the distance alone decides. The
    // limit of 30 points is inclusive.
    engine::ui::drag({110, 150}, {140, 150});
    EXPECT_EQ(clicks, 1) << "30 points is a click";
    engine::ui::drag({110, 150}, {141, 150});
    EXPECT_EQ(clicks, 1) << "31 points is a drag";
}

TEST(GlobalFunCollections, ShufflesFiltersAndKeys) {
    // A fixed seed makes the rounds repeatable.
    engine::Random::seed(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<int> two{1, 2};
        // With two elements the swap is the one order that leaves nothing in place, and with three
        // just the two rotations do. The vector is shuffled in place and also returned.
        EXPECT_EQ(GlobalFun::randArray(two), (std::vector<int>{2, 1}));
        std::vector<int> three{1, 2, 3};
        GlobalFun::randArray(three);
        EXPECT_TRUE(three == (std::vector<int>{2, 3, 1}) || three == (std::vector<int>{3, 1, 2}))
            << "no element stays in place";
    }
    const std::vector<int> list{1, 2, 1, 3};
    // Every element equal to 1 is removed from a copy; the source list keeps its four elements.
    EXPECT_EQ(GlobalFun::array_filter(list, 1), (std::vector<int>{2, 3}));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 1, 3}));
    // The range counts from 1 and includes both ends. Positions 2 and 3 hold 2 and 1, the
    // predicate drops the 2, and elements outside the range are left out, which gives {1}.
    EXPECT_EQ(GlobalFun::array_filter_if_range(list, 2, 3, [](int value) { return value == 2; }),
              (std::vector<int>{1}));
    EXPECT_EQ(GlobalFun::getTableMaxKey(std::map<std::int64_t, int>{{3, 0}, {10, 0}}), 10);
    // An empty map gives 0, the same result as a map whose largest key is 0.
    EXPECT_EQ(GlobalFun::getTableMaxKey(std::map<std::int64_t, int>{}), 0);
    const std::string id = GlobalFun::guid();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(
        std::all_of(id.begin(), id.end(), [](char c) { return std::isxdigit(c) && !std::isupper(c); }));
    // The two helpers differ in where the bound 4 goes. handle puts it first, so add(2) is 4 * 10
    // + 2 = 42, and handleArgsFirst puts it after the call's own arguments, so late(2) is 2 * 10 +
    // 4 = 24.
    const auto add = GlobalFun::handle([](int a, int b) { return a * 10 + b; }, 4);
    EXPECT_EQ(add(2), 42);
    const auto late = GlobalFun::handleArgsFirst([](int a, int b) { return a * 10 + b; }, 4);
    EXPECT_EQ(late(2), 24);
}

// The bound call returns an optional: a ScriptError thrown by the method is logged and becomes
// nullopt instead of reaching the caller. A null object is refused when binding, not at the first
// call.
TEST(GlobalFunCollections, BindMemberReportsAFailingMethod) {
    struct Counter {
        int add(int amount) {
            // Throws before total is touched, so a failed call leaves the counter unchanged.
            if (amount < 0) {
                throw engine::ScriptError("negative");
            }
            return total += amount;
        }
        int total = 0;
    } counter;
    engine::LogCapture log;
    const auto bound = GlobalFun::bindMember(&counter, &Counter::add);
    EXPECT_EQ(bound(5), 5);
    EXPECT_EQ(bound(-1), std::nullopt);
    EXPECT_TRUE(log.containsError("negative"));
    EXPECT_THROW(GlobalFun::bindMember<Counter>(nullptr, &Counter::add), engine::ScriptError);
}

}  // namespace
