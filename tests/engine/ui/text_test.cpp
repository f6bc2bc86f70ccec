/*
 * Checks text from the measuring of single characters up to labels, rich text and an edit box.
 * Measuring uses fixed advances, a whole font size for a Chinese character and half of it for an
 * ASCII one, with lines one font size high, which is why the expected sizes can be worked out by
 * hand. Labels pass their text to that layout and take their size from it. Rich text turns markup
 * or pushed elements into runs and places them as pieces on lines, with nodes among them as
 * children. The edit box counts characters rather than bytes.
 */
#include "engine/ui/Text.h"
#include "UiTestFixture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/TextureSizes.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Color4B;
using engine::Size;
using namespace engine::ui;

using TextTest = UiTest;

// For example, two Chinese and four ASCII characters at size 24 are 2 * 24 + 4 * 12 = 96 wide.
TEST(TextMeasureTest, WrapsChineseAndAsciiByFixedAdvances) {
    struct Case {
        const char* text;
        float fontSize;
        float wrapWidth;
        std::vector<std::string> lines;
        Size size;
    };
    // A wrap width of 0 means no wrapping. The mixed case shows how breaks are chosen: two Chinese
    // characters and "hello" take 90 of 100, the next character would need 20 more, so it opens a
    // new line. The space at a break belongs to neither line, which makes "hello world" 110 wide.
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
        // The reported width is that of the widest line, not the wrap width: 60 for the case
        // limited to 79.
        const TextLayout layout = layoutText(testCase.text, testCase.fontSize, testCase.wrapWidth);
        EXPECT_EQ(layout.lines, testCase.lines) << testCase.text << " at " << testCase.wrapWidth;
        EXPECT_EQ(layout.size, testCase.size) << testCase.text << " at " << testCase.wrapWidth;
    }
    // Two Chinese characters and three letters are five characters, though they take nine bytes in
    // UTF-8.
    EXPECT_EQ(utf8Length("名字abc"), 5u);
    // The cut falls between characters, so the prefix stays valid text.
    EXPECT_EQ(utf8Prefix("名字abc", 3), "名字a");
    EXPECT_EQ(utf8Length("\xE4\xB8"), 2u) << "a cut sequence counts, it does not vanish";
}

// An unwrapped label is measured without its lines, which are built when something draws them: the size
// must be the one the full layout gives, and the lines those of the text shown last.
TEST_F(TextTest, UnwrappedLabelsMeasureAsTheirLayoutAndBuildLinesOfTheLatestText) {
    // Inputs on which a quick measure and a full layout could easily disagree: line ends in
    // several forms, a line end with nothing after it, broken byte sequences, a tab and no text at
    // all.
    const char* const texts[] = {"05:00:17",
                                 "恭喜发财",
                                 "金币x100\n第二行",
                                 "a\r\nb",
                                 "末尾\n",
                                 "\n",
                                 "e\xCC\x81\xE2\x80\x8B",
                                 "\xE4\xB8",
                                 "\xFF\xC0 x",
                                 "\tTab",
                                 "😀x",
                                 ""};
    for (const char* text : texts) {
        // At size 13 an ASCII character is 6.5 wide, so the two ways must agree on fractions as
        // well.
        for (const float fontSize : {20.0f, 13.0f}) {
            const TextLayout layout = layoutText(text, fontSize);
            EXPECT_EQ(measureText(text, fontSize), layout.size) << text;
            auto label = Text::create("", "", fontSize);
            // Another text goes in first, so that a size kept from the earlier text would show up.
            label->setString("before");
            label->setString(text);
            // The size is read before the lines are asked for; the other way round, building the
            // lines could hide a wrong measurement.
            EXPECT_EQ(label->getContentSize(), layout.size) << text << ": others read the size at once";
            EXPECT_EQ(label->getAutoRenderSize(), layout.size) << text;
            EXPECT_EQ(label->getLines(), layout.lines) << text;
        }
    }

    // Lines asked for, then the text changes: the next lines are of the new text.
    auto label = Text::create("00:00:03", "", 20);
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"00:00:03"}));
    // Two changes follow with no read between them, and the next read must reflect both: eight
    // ASCII characters at size 10 are 40 wide.
    label->setString("00:00:02");
    label->setFontSize(10);
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"00:00:02"}));
    EXPECT_EQ(label->getContentSize(), Size(40, 10));
    // Cloned while its lines are up to date; the later change to the original must not reach it.
    auto copy = cloneAs<Text>(*label);
    label->setString("x\ny");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getLines(), (std::vector<std::string>{"00:00:02"})) << "a copy keeps what it was given";
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"x", "y"}));

    // Wrapping still lays out at once, and giving up the area goes back to measuring.
    label->setTextAreaSize({20, 0});
    // At size 10 a width of 20 holds two Chinese characters per line.
    label->setString("恭喜发财");
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"恭喜", "发财"}));
    // A width of 0 ends the wrapping: the text must return to one line of 4 * 10 = 40 without
    // being set again.
    label->setTextAreaSize({0, 0});
    EXPECT_EQ(label->getContentSize(), Size(40, 10));
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"恭喜发财"}));
}

TEST_F(TextTest, TheSameTextAgainKeepsTheLayoutOfTheLatestSettings) {
    // Writing the text it already shows skips the layout; every other setting still lays out at once.
    auto label = Text::create("恭喜发财", "", 20);
    // The size changes between two writes of the same text. The second write may be skipped, but
    // the size must be 40 by 10, not the former 80 by 20.
    label->setFontSize(10);
    label->setString("恭喜发财");
    EXPECT_EQ(label->getContentSize(), Size(40, 10));
    // The new area alone has to break the text into two lines of 20, as the text written next is
    // no change.
    label->setTextAreaSize({20, 0});
    label->setString("恭喜发财");
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"恭喜", "发财"}));
    EXPECT_EQ(label->getContentSize(), Size(20, 20));

    // An empty label given "" again stays empty rather than keeping stale lines.
    auto empty = Text::create("金币", "", 20);
    // The first write empties the label; the second is the repeated one that must leave it empty.
    empty->setString("");
    empty->setString("");
    EXPECT_TRUE(empty->getLines().empty());
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
}

TEST_F(TextTest, LabelsTakeTheirWrappedSizeAndKeepItWhenToldTo) {
    auto label = Text::create("恭喜发财万事如意", "", 20);
    EXPECT_EQ(label->getContentSize(), Size(160, 20));

    // The label-height helper's steps: adapt, fixed width and free height, text, then stop adapting.
    label->ignoreContentAdaptWithSize(true);
    label->setTextAreaSize({60, 0});
    label->setString("恭喜发财万事如意");
    // From here the content size stays at 60 by 60, the height of the three wrapped lines. The
    // order matters: stopping earlier would keep a size measured before the wrap.
    label->ignoreContentAdaptWithSize(false);
    EXPECT_EQ(label->getContentSize(), Size(60, 60));
    label->setString("恭喜");
    EXPECT_EQ(label->getContentSize(), Size(60, 60))
        << "a label that keeps its size does not follow the text";
    // The measured size goes on following the text, so a caller can still ask how much room the
    // text itself needs.
    EXPECT_EQ(label->getAutoRenderSize(), Size(40, 20));

    auto fixed = Text::create("hello world again", "", 20);
    fixed->ignoreContentAdaptWithSize(false);
    // With adapting off, the set width acts as the wrap width: 110 points of "hello world" fit
    // into 120, and the next word does not.
    fixed->setContentSize({120, 50});
    EXPECT_EQ(fixed->getLines(), (std::vector<std::string>{"hello world", "again"})) << "wraps at its width";

    auto copy = cloneAs<Text>(*fixed);
    ASSERT_NE(copy, nullptr);
    // The copy must carry the fixed size too, not only the text.
    EXPECT_EQ(copy->getString(), "hello world again");
    EXPECT_EQ(copy->getContentSize(), Size(120, 50));
}

// Names and counts in the quality and state colours read on light pictures too: a strongly coloured text is
// drawn with a thin dark edge; plain white, grey or brown texts are not, and an outline of the text's own
// wins.
TEST_F(TextTest, AStronglyColouredTextIsDrawnWithADarkEdge) {
    struct Case {
        Color4B colour;
        bool edged;
    };
    // What decides is how far the channels lie apart, not how bright they are: 20, 161, 1 gets an
    // edge, while the brown 146, 80, 80 and the even greys do not. One colour has alpha 200, to
    // show that the edge takes over the text's alpha.
    for (const Case& c : std::vector<Case>{{{20, 161, 1, 255}, true},
                                           {{0, 222, 255, 255}, true},
                                           {{255, 69, 248, 200}, true},
                                           {{215, 15, 15, 255}, true},
                                           {{255, 255, 0, 255}, true},
                                           {{255, 255, 255, 255}, false},
                                           {{124, 124, 124, 255}, false},
                                           {{146, 80, 80, 255}, false},
                                           {{0, 0, 0, 255}, false}}) {
        auto label = Text::create("玄铁剑", "", 20);
        label->setTextColor(c.colour);
        const std::optional<Text::Edge> edge = label->drawnEdge();
        ASSERT_EQ(edge.has_value(), c.edged)
            << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b);
        if (edge) {
            EXPECT_EQ(edge->color, (Color4B{0, 0, 0, c.colour.a})) << "dark, as see-through as the text";
            EXPECT_EQ(edge->size, 1);
        }
    }
    auto own = Text::create("玄铁剑", "", 20);
    own->setTextColor({20, 161, 1, 255});
    own->enableOutline({255, 255, 255, 255}, 2);
    ASSERT_TRUE(own->drawnEdge().has_value());
    EXPECT_EQ(own->drawnEdge()->color, (Color4B{255, 255, 255, 255}));
    EXPECT_EQ(own->drawnEdge()->size, 2);
    // White text would get no edge from the colour rule, so the one still reported comes from
    // enableOutline.
    own->setTextColor({255, 255, 255, 255});
    EXPECT_TRUE(own->drawnEdge().has_value()) << "an outline of its own edges a plain text too";
}

TEST_F(TextTest, RichTextMarkupBecomesRuns) {
    auto rich = RichText::create();
    // Set before the markup is read: runs that name no colour or size of their own take these.
    rich->setDefaultTextStyle({124, 92, 65}, 20);
    // One string covers both kinds of quotes, self-closed tags, an escaped character and text
    // outside any tag.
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
    // The colour is read as pairs of hex digits: 14, a1 and 01 are 20, 161 and 1.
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
    // Five elements give four pieces, because the line break ends a line without taking a place
    // itself.
    ASSERT_EQ(pieces.size(), 4u);
    // The picture follows 40 + 108 points of text. Its y is 18 because the second line, 18 high,
    // lies below the first and y counts from the bottom.
    EXPECT_EQ(pieces[2].rect, engine::Rect(148, 18, 24, 24));
    EXPECT_EQ(pieces[3].rect, engine::Rect(0, 0, 36, 18));

    // Wrapped at a fixed width, the runs continue on the next line.
    rich->ignoreContentAdaptWithSize(false);
    // Only the width is taken as given; the height of 0 is replaced by what the wrapped lines
    // need.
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
    // A refused picture leaves no element, so "a" and "b" remain. An unknown tag loses only the
    // tag: the text inside stays, which gives three elements. Text in a font that was never closed
    // is kept as well.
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
        // The second argument decides which picture paths may be shown; this one turns down a path
        // containing "..".
        auto rich = RichText::createWithMarkup(
            testCase.markup, [](std::string_view path) { return path.find("..") == std::string_view::npos; });
        EXPECT_EQ(rich->getElements().size(), testCase.elements) << testCase.markup;
        if (testCase.logged != nullptr) {
            EXPECT_TRUE(logs.containsError(testCase.logged)) << testCase.markup;
        } else {
            // The escaped brackets become characters of the text and are not read as a tag, so a
            // single run results.
            EXPECT_EQ(rich->getElements()[0].text, "<b> stays text");
        }
    }
}

// A node element is laid out by its scaled size and stands, as a child, with its box on its place.
TEST_F(TextTest, RichTextNodesStandAsChildrenOnTheirPlaces) {
    auto figure = engine::Node::create();
    figure->setContentSize({30, 30});
    figure->setAnchorPoint({0.5f, 0.5f});
    auto rich = RichText::create();
    rich->pushBackElement(RichElement::makeText(1, {0, 0, 0}, 255, "ab", "", 20));
    rich->pushBackElement(RichElement::makeCustomNode(2, {255, 255, 255}, 128, figure));
    rich->pushBackElement(RichElement::makeText(3, {0, 0, 0}, 255, "c", "", 20));
    // Joining the scene comes after the elements are pushed, so the node must start running
    // together with its parent.
    scene->addChild(rich);

    EXPECT_EQ(figure->getParent(), rich.get());
    EXPECT_TRUE(figure->isRunning()) << "it enters with the rich text";
    EXPECT_EQ(figure->getOpacity(), 128) << "the element's opacity is the node's";
    // One line 20 + 30 + 10 wide, as high as the node.
    EXPECT_EQ(rich->getLaidOutSize(), Size(60, 30));
    ASSERT_EQ(rich->getPieces().size(), 3u);
    EXPECT_EQ(rich->getPieces()[1].rect, engine::Rect(20, 0, 30, 30));
    // Its place begins at x 20, after "ab", and is 30 by 30; half of that added gives (35, 15).
    EXPECT_EQ(figure->getPosition(), engine::Vec2(35, 15)) << "its centred anchor on the middle of its place";
    EXPECT_EQ(figure->getBoundingBox(), engine::Rect(20, 0, 30, 30));

    // Wrapped at 40 the node does not fit after "ab" and opens the second line.
    rich->ignoreContentAdaptWithSize(false);
    rich->setContentSize({40, 0});
    // 20 + 30 would need 50 of the 40 points. The node goes on a second line, and the heights 20
    // and 30 add up to 50.
    EXPECT_EQ(rich->getLaidOutSize(), Size(40, 50));
    EXPECT_EQ(figure->getBoundingBox(), engine::Rect(0, 0, 30, 30));
    // The text line moves up to y 30, above the node's line, since the last line sits at the
    // bottom.
    EXPECT_EQ(rich->getPieces()[0].rect, engine::Rect(0, 30, 20, 20));

    // A scaled node takes its scaled size; a lower-left anchor stands on the corner.
    auto small = engine::Node::create();
    small->setContentSize({10, 10});
    // Scaled by 2, the node takes 20 by 20, so with one ASCII character of 10 the line is 30 wide.
    small->setScale(2);
    auto other = RichText::create();
    other->pushBackElement(RichElement::makeText(1, {0, 0, 0}, 255, "a", "", 20));
    other->pushBackElement(RichElement::makeCustomNode(2, {255, 255, 255}, 255, small));
    EXPECT_EQ(other->getLaidOutSize(), Size(30, 20));
    EXPECT_EQ(small->getPosition(), engine::Vec2(10, 0));
    EXPECT_EQ(small->getBoundingBox(), engine::Rect(10, 0, 20, 20));
}

// A chat line hands its runs over at once: laid out once, they stand where one by one they would.
TEST_F(TextTest, RichTextElementsPushedTogetherStandAsPushedOneByOne) {
    // The node is passed in, because it can have only one parent and the two texts therefore need
    // one each.
    const auto make = [](const engine::Node::Ptr& face) {
        return std::vector<RichElement>{
            RichElement::makeText(1, {0, 0, 0}, 255, "你好，世界 hello wide words", "", 20),
            RichElement::makeCustomNode(2, {255, 255, 255}, 255, face),
            RichElement::makeText(3, {0, 0, 0}, 255, "再见\nnext line", "", 20),
        };
    };
    const auto face = [] {
        auto node = engine::Node::create();
        node->setContentSize({30, 30});
        return node;
    };
    auto oneByOne = RichText::create();
    auto together = RichText::create();
    // Both get the same width before any element arrives, so the only difference is how the
    // elements are handed over.
    for (const auto& rich : {oneByOne, together}) {
        rich->ignoreContentAdaptWithSize(false);
        rich->setContentSize({90, 0});
    }
    const engine::Node::Ptr first = face();
    const engine::Node::Ptr second = face();
    for (RichElement& element : make(first)) {
        oneByOne->pushBackElement(std::move(element));
    }
    together->pushBackElements(make(second));

    EXPECT_EQ(together->getLaidOutSize(), oneByOne->getLaidOutSize());
    // An ASSERT, since the loop below indexes both lists with the same i.
    ASSERT_EQ(together->getPieces().size(), oneByOne->getPieces().size());
    EXPECT_GT(together->getPieces().size(), 4u) << "the text wraps into several lines";
    for (std::size_t i = 0; i < together->getPieces().size(); ++i) {
        const RichPiece& a = together->getPieces()[i];
        const RichPiece& b = oneByOne->getPieces()[i];
        EXPECT_EQ(a.element, b.element) << i;
        EXPECT_EQ(a.text, b.text) << i;
        EXPECT_EQ(a.rect, b.rect) << i;
    }
    // Handing the elements over together must also make the node a child, at the same position as
    // in the other text.
    EXPECT_EQ(second->getParent(), together.get());
    EXPECT_EQ(second->getPosition(), first->getPosition());
}

TEST_F(TextTest, RichTextNodesLeaveWithTheirElementsAndCloneAsCopies) {
    auto makeFigure = [] {
        auto node = engine::Node::create();
        node->setName("figure");
        node->setContentSize({30, 30});
        return node;
    };
    auto first = makeFigure();
    auto second = makeFigure();
    auto rich = RichText::create();
    auto label = engine::Node::create();
    // An ordinary child that no element refers to; it has to survive when the elements are
    // cleared.
    rich->addChild(label);
    rich->pushBackElement(RichElement::makeCustomNode(1, {255, 255, 255}, 255, first));
    rich->pushBackElement(RichElement::makeText(2, {0, 0, 0}, 255, "ab", "", 20));
    rich->pushBackElement(RichElement::makeCustomNode(3, {255, 255, 255}, 255, second));
    // The label and the two figures; a text element adds no child.
    ASSERT_EQ(rich->getChildrenCount(), 3u);
    EXPECT_EQ(second->getPosition(), engine::Vec2(50, 0));

    // The copy holds copies of the nodes in its own elements, on the same places, and no node twice.
    auto copy = cloneAs<RichText>(*rich);
    ASSERT_NE(copy, nullptr);
    // Five here would mean that the figures were copied twice, once as children and once through
    // their elements.
    EXPECT_EQ(copy->getChildrenCount(), 3u);
    const auto& copied = copy->getElements();
    ASSERT_EQ(copied.size(), 3u);
    // Elements 0 and 2 are the ones that hold nodes; element 1 is text.
    for (const std::size_t k : {0u, 2u}) {
        ASSERT_NE(copied[k].customNode, nullptr);
        EXPECT_NE(copied[k].customNode, rich->getElements()[k].customNode);
        EXPECT_EQ(copied[k].customNode->getParent(), copy.get());
        EXPECT_EQ(copied[k].customNode->getPosition(), rich->getElements()[k].customNode->getPosition());
    }
    EXPECT_EQ(first->getParent(), rich.get()) << "the original keeps its own";
    // Held in a pointer of its own, as copied refers to the copy's live list, from which the
    // element is about to vanish.
    const std::shared_ptr<engine::Node> copiedFirst = copied[0].customNode;
    copy->removeElement(0);
    EXPECT_EQ(copiedFirst->getParent(), nullptr) << "a copy's node leaves with its element too";
    EXPECT_EQ(copy->getChildrenCount(), 2u);

    rich->removeElement(0);
    EXPECT_EQ(first->getParent(), nullptr);
    // Only "ab" with its 20 points still stands before the second figure, which moves from x 50 to
    // 20.
    EXPECT_EQ(second->getPosition(), engine::Vec2(20, 0)) << "what follows takes its place";
    rich->clearElements();
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(rich->getChildrenCount(), 1u) << "a child that is no element's node stays";

    // A node shown elsewhere is not taken away from there; its place stays empty.
    auto elsewhere = engine::Node::create();
    elsewhere->addChild(first);
    logs.clear();
    // The node has a parent by now, so the element is accepted and 30 by 30 is reserved, but the
    // node stays where it is.
    rich->pushBackElement(RichElement::makeCustomNode(1, {255, 255, 255}, 255, first));
    EXPECT_EQ(first->getParent(), elsewhere.get());
    EXPECT_TRUE(logs.containsError("stands elsewhere already"));
    EXPECT_EQ(rich->getLaidOutSize(), Size(30, 30));
    // An element with no node at all has no size to reserve, so it is logged instead.
    rich->pushBackElement(RichElement::makeCustomNode(2, {255, 255, 255}, 255, nullptr));
    EXPECT_TRUE(logs.containsError("without a node takes no place"));
}

TEST_F(TextTest, EditBoxLimitsTypedTextByCharacters) {
    auto box = EditBox::create({300, 40}, "regebg.png");
    box->setMaxLength(5);
    std::vector<EditBoxEventType> events;
    box->addEventListener([&](EditBox*, EditBoxEventType type) { events.push_back(type); });
    scene->addChild(box);

    EXPECT_TRUE(typeText(*box, "名字ab"));
    EXPECT_EQ(box->getText(), "名字ab");
    // Typing adds to the four characters already there: the first new one fills the box and the
    // other two are dropped.
    EXPECT_TRUE(typeText(*box, "长名字"));
    EXPECT_EQ(box->getText(), "名字ab长") << "five characters, not five bytes";
    EXPECT_TRUE(typeText(*box, "更多"));
    EXPECT_EQ(box->getText(), "名字ab长");
    // Each session begins, ends and returns; Changed appears in the first two only, because the
    // third found the box full.
    const std::vector<EditBoxEventType> expected = {
        EditBoxEventType::Began, EditBoxEventType::Changed, EditBoxEventType::Ended, EditBoxEventType::Return,
        EditBoxEventType::Began, EditBoxEventType::Changed, EditBoxEventType::Ended, EditBoxEventType::Return,
        EditBoxEventType::Began, EditBoxEventType::Ended,   EditBoxEventType::Return};
    EXPECT_EQ(events, expected) << "a full box changes nothing";

    box->setInputFlag(EditBoxInputFlag::Password);
    // One star for each of the five characters.
    EXPECT_EQ(box->getDisplayedText(), "*****");
    box->setText("");
    box->setPlaceHolder("请输入密码");
    // The password flag is still on, yet the placeholder is shown readable, as it is not typed
    // text.
    EXPECT_EQ(box->getDisplayedText(), "请输入密码");

    // Covered by a panel that takes the touch, the box cannot be typed into.
    auto cover = Layout::create();
    cover->setContentSize({400, 400});
    cover->setTouchEnabled(true);
    // Added after the box and larger than it, so the panel lies on top and gets the touch that
    // would open the box.
    scene->addChild(cover);
    EXPECT_FALSE(typeText(*box, "x"));
    EXPECT_EQ(box->getText(), "");
}

}  // namespace
