#include "engine/ui/Text.h"
#include "UiTestFixture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/TextureSizes.h"

#include <string>
#include <vector>

namespace {

using engine::Size;
using namespace engine::ui;

using TextTest = UiTest;

TEST(TextMeasureTest, WrapsChineseAndAsciiByFixedAdvances) {
    struct Case {
        const char* text;
        float fontSize;
        float wrapWidth;
        std::vector<std::string> lines;
        Size size;
    };
    const std::vector<Case> cases = {
        {"恭喜发财", 20, 0, {"恭喜发财"}, {80, 20}},
        {"abcd", 20, 0, {"abcd"}, {40, 20}},
        {"金币x100", 24, 0, {"金币x100"}, {96, 24}},
        {"恭喜发财万事如意", 20, 60, {"恭喜发", "财万事", "如意"}, {60, 60}},
        {"恭喜发财", 20, 80, {"恭喜发财"}, {80, 20}},  // exactly full
        {"恭喜发财", 20, 79, {"恭喜发", "财"}, {60, 40}},
        {"hello world again", 20, 120, {"hello world", "again"}, {110, 40}},
        {"abcdefghijkl", 20, 50, {"abcde", "fghij", "kl"}, {50, 60}},  // a word too long breaks anywhere
        {"第一行\n第二", 10, 0, {"第一行", "第二"}, {30, 20}},
        {"你好hello世界", 20, 100, {"你好hello", "世界"}, {90, 40}},
        {"", 20, 100, {}, {0, 0}},
    };
    for (const Case& testCase : cases) {
        const TextLayout layout = layoutText(testCase.text, testCase.fontSize, testCase.wrapWidth);
        EXPECT_EQ(layout.lines, testCase.lines) << testCase.text << " at " << testCase.wrapWidth;
        EXPECT_EQ(layout.size, testCase.size) << testCase.text << " at " << testCase.wrapWidth;
    }
    EXPECT_EQ(utf8Length("名字abc"), 5u);
    EXPECT_EQ(utf8Prefix("名字abc", 3), "名字a");
    EXPECT_EQ(utf8Length("\xE4\xB8"), 2u) << "a cut sequence counts, it does not vanish";
}

TEST_F(TextTest, LabelsTakeTheirWrappedSizeAndKeepItWhenToldTo) {
    auto label = Text::create("恭喜发财万事如意", "", 20);
    EXPECT_EQ(label->getContentSize(), Size(160, 20));

    // The label-height helper's steps: adapt, fixed width and free height, text, then stop adapting.
    label->ignoreContentAdaptWithSize(true);
    label->setTextAreaSize({60, 0});
    label->setString("恭喜发财万事如意");
    label->ignoreContentAdaptWithSize(false);
    EXPECT_EQ(label->getContentSize(), Size(60, 60));
    label->setString("恭喜");
    EXPECT_EQ(label->getContentSize(), Size(60, 60))
        << "a label that keeps its size does not follow the text";
    EXPECT_EQ(label->getAutoRenderSize(), Size(40, 20));

    auto fixed = Text::create("hello world again", "", 20);
    fixed->ignoreContentAdaptWithSize(false);
    fixed->setContentSize({120, 50});
    EXPECT_EQ(fixed->getLines(), (std::vector<std::string>{"hello world", "again"})) << "wraps at its width";

    auto copy = cloneAs<Text>(*fixed);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getString(), "hello world again");
    EXPECT_EQ(copy->getContentSize(), Size(120, 50));
}

TEST_F(TextTest, RichTextMarkupBecomesRuns) {
    auto rich = RichText::create();
    rich->setDefaultTextStyle({124, 92, 65}, 20);
    const bool clean = rich->appendMarkup(
        "获得<font color='#14a101' size='24'>金币&amp;银币</font><img src=\"icon/gold.png\"/>"
        "<br/><font size=\"18\">x100</font>");
    EXPECT_TRUE(clean);
    const auto& elements = rich->getElements();
    ASSERT_EQ(elements.size(), 5u);
    EXPECT_EQ(elements[0].kind, RichElement::Kind::Text);
    EXPECT_EQ(elements[0].text, "获得");
    EXPECT_EQ(elements[0].color, (engine::Color3B{124, 92, 65}));
    EXPECT_EQ(elements[1].text, "金币&银币");
    EXPECT_EQ(elements[1].color, (engine::Color3B{20, 161, 1}));
    EXPECT_EQ(elements[1].fontSize, 24);
    EXPECT_EQ(elements[2].kind, RichElement::Kind::Image);
    EXPECT_EQ(elements[2].imagePath, "icon/gold.png");
    EXPECT_EQ(elements[3].kind, RichElement::Kind::NewLine);
    EXPECT_EQ(elements[4].text, "x100");
    EXPECT_EQ(elements[4].color, (engine::Color3B{124, 92, 65}))
        << "a font without colour keeps the outer one";
    EXPECT_EQ(elements[4].fontSize, 18);

    // Line 1: 40 + (4 * 24 + 12) + 24 (the picture), 24 high; line 2: 4 * 9, 18 high.
    EXPECT_EQ(rich->getLaidOutSize(), Size(172, 42));
    EXPECT_EQ(rich->getContentSize(), Size(172, 42));
    const auto& pieces = rich->getPieces();
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[2].rect, engine::Rect(148, 18, 24, 24));
    EXPECT_EQ(pieces[3].rect, engine::Rect(0, 0, 36, 18));

    // Wrapped at a fixed width, the runs continue on the next line.
    rich->ignoreContentAdaptWithSize(false);
    rich->setContentSize({100, 0});
    EXPECT_EQ(rich->getContentSize().width, 100);
    EXPECT_GT(rich->getContentSize().height, 42);
}

TEST_F(TextTest, RichTextSkipsWhatItMustNotShow) {
    struct Case {
        const char* markup;
        std::size_t elements;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"a<img src='../../etc/passwd'/>b", 2, "picture '../../etc/passwd' refused"},
        {"a<script>x</script>b", 3, "unknown tag <script> skipped"},
        {"<font color='zz0000'>x</font>", 1, "bad colour 'zz0000'"},
        {"open <font color='#FF0000'>red", 2, "not closed"},
        {"tail <b", 2, "unclosed tag"},
        {"&lt;b&gt; stays text", 1, nullptr},
    };
    for (const Case& testCase : cases) {
        logs.clear();
        auto rich = RichText::createWithMarkup(
            testCase.markup, [](std::string_view path) { return path.find("..") == std::string_view::npos; });
        EXPECT_EQ(rich->getElements().size(), testCase.elements) << testCase.markup;
        if (testCase.logged != nullptr) {
            EXPECT_TRUE(logs.containsError(testCase.logged)) << testCase.markup;
        } else {
            EXPECT_EQ(rich->getElements()[0].text, "<b> stays text");
        }
    }
}

TEST_F(TextTest, EditBoxLimitsTypedTextByCharacters) {
    auto box = EditBox::create({300, 40}, "regebg.png");
    box->setMaxLength(5);
    std::vector<EditBoxEventType> events;
    box->addEventListener([&](EditBox*, EditBoxEventType type) { events.push_back(type); });
    scene->addChild(box);

    EXPECT_TRUE(typeText(*box, "名字ab"));
    EXPECT_EQ(box->getText(), "名字ab");
    EXPECT_TRUE(typeText(*box, "长名字"));
    EXPECT_EQ(box->getText(), "名字ab长") << "five characters, not five bytes";
    EXPECT_TRUE(typeText(*box, "更多"));
    EXPECT_EQ(box->getText(), "名字ab长");
    const std::vector<EditBoxEventType> expected = {
        EditBoxEventType::Began, EditBoxEventType::Changed, EditBoxEventType::Ended, EditBoxEventType::Return,
        EditBoxEventType::Began, EditBoxEventType::Changed, EditBoxEventType::Ended, EditBoxEventType::Return,
        EditBoxEventType::Began, EditBoxEventType::Ended,   EditBoxEventType::Return};
    EXPECT_EQ(events, expected) << "a full box changes nothing";

    box->setInputFlag(EditBoxInputFlag::Password);
    EXPECT_EQ(box->getDisplayedText(), "*****");
    box->setText("");
    box->setPlaceHolder("请输入密码");
    EXPECT_EQ(box->getDisplayedText(), "请输入密码");

    // Covered by a panel that takes the touch, the box cannot be typed into.
    auto cover = Layout::create();
    cover->setContentSize({400, 400});
    cover->setTouchEnabled(true);
    scene->addChild(cover);
    EXPECT_FALSE(typeText(*box, "x"));
    EXPECT_EQ(box->getText(), "");
}

}  // namespace
