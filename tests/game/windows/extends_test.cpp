/*
 * Checks the UIExtends helpers: colour and markup parsing as plain functions, and the widget
 * helpers against a running client. The parsing cases need no client and use TEST, while the
 * widget cases share the ExtendsTest fixture, which enters the login stage first. Touch and page
 * events go through real widgets placed in the client's scene, and their sounds are then read back
 * from the engine's record of playEffect calls. That record grows during a case, so the expected
 * counts are running totals and the order of taps and jumps matters.
 */
#include "app/ui/extends/UIExtends.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TouchInput.h"
#include "game/windows/LoginStage.h"
#include "support/TestClient.h"

namespace {

// GoogleTest builds a new fixture object for every case, so client_ and its scene are not shared
// between cases.
class ExtendsTest : public ::testing::Test {
  protected:
    void SetUp() override { enterLoginStage(client_); }

    // Puts a 100 by 50 button into the scene, because a tap has to find it there. Each call uses
    // the same position, so a case that wants two buttons has to move one of them.
    engine::ui::Button::Ptr button() {
        auto made = engine::ui::Button::create();
        made->setContentSize({100, 50});
        made->setPosition(100, 100);
        client_.scene().addCCNode(made);
        return made;
    }
    std::vector<engine::Audio::Call> effects() { return engine::Audio::get().callsNamed("playEffect"); }

    TestClient client_;
};

// Six hex digits are read in pairs: "14a101" gives 0x14 = 20, 0xa1 = 161 and 0x01 = 1, in either
// letter case. A text of the wrong length, such as the five digits of "FFE56", gives white without
// a warning. Digits that cannot be read count as 0 and are logged, as the two warnings for
// "GG0000" show.
TEST(UIExtendsColour, GetTextColor) {
    engine::LogCapture log;
    const struct {
        const char* digits;
        engine::Color3B colour;
        int warnings;
    } cases[] = {{"14a101", {20, 161, 1}, 0},
                 {"FFE56C", {255, 229, 108}, 0},
                 {"FFE56", {255, 255, 255}, 0},
                 {"GG0000", {0, 0, 0}, 2}};
    for (const auto& c : cases) {
        // Without this the warnings of an earlier case would be counted again.
        log.clear();
        EXPECT_EQ(UIExtends::GetTextColor(c.digits), c.colour) << c.digits;
        const auto lines = log.lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const auto& line) { return line.text == "Wrong color value."; }),
                  c.warnings)
            << c.digits;
    }
}

TEST(UIExtendsMarkup, RunsOfPlainTextFontsAndImages) {
    // Text without tags still becomes one run, with the default colour and size, and run tags
    // count from 1.
    const auto plain = UIExtends::parseMarkup("只是文字");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].color, UIExtends::kPlainTextColor);
    EXPECT_EQ(plain[0].fontSize, 20);
    EXPECT_EQ(plain[0].tag, 1);

    // Four runs come out in source order: text, font, image, text. Attributes may use single or
    // double quotes, entities are decoded after the tags are split off, and the last run therefore
    // carries tag 4.
    const auto mixed = UIExtends::parseMarkup(
        "获得<font size='24' color=\"FF0000\" flag='NONE'>A&amp;B</font><img src=\"icon/gold.png\"/>个&lt;");
    ASSERT_EQ(mixed.size(), 4u);
    EXPECT_EQ(mixed[0].text, "获得");
    EXPECT_EQ(mixed[1].text, "A&B");
    EXPECT_EQ(mixed[1].color, (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(mixed[1].fontSize, 24);
    EXPECT_EQ(mixed[2].kind, engine::ui::RichElement::Kind::Image);
    EXPECT_EQ(mixed[2].imagePath, "icon/gold.png");
    EXPECT_EQ(mixed[3].text, "个<");
    EXPECT_EQ(mixed[3].tag, 4);

    // Both the nested text and what follows it inside the font are dropped, so two runs remain and
    // not four.
    const auto nested = UIExtends::parseMarkup("<font color='00FF00' size='20'>前<b>粗</b>后</font>尾");
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested[0].text, "前") << "only the text before the first nested tag counts";
    EXPECT_EQ(nested[1].text, "尾");
}

TEST_F(ExtendsTest, TouchEndsPlayTheClickSoundAndStopThePreviousOne) {
    auto first = button();
    int ends = 0;
    UIExtends::onTouch(first.get(), [&](const UIExtends::TouchEvent& event) {
        // The name tells the phases of a touch apart; counting just the ended ones gives one per
        // tap.
        if (event.name == "ended") {
            ++ends;
        }
    });
    ASSERT_TRUE(engine::ui::tap(*first));
    ASSERT_TRUE(engine::ui::tap(*first));
    EXPECT_EQ(ends, 2);
    const auto played = effects();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].path, "sound/303.mp3");
    EXPECT_FALSE(engine::Audio::get().isEffectPlaying(played[0].handle)) << "stopped before the new one";
    EXPECT_TRUE(engine::Audio::get().isEffectPlaying(played[1].handle));

    auto quiet = button();
    // At the shared default position this button would overlap the first one, and the tap could
    // land on the wrong widget.
    quiet->setPosition(300, 300);
    UIExtends::onClicked(
        quiet.get(), [](engine::ui::Widget*) {}, true);
    ASSERT_TRUE(engine::ui::tap(*quiet));
    // The total stays at the two sounds of the first button.
    EXPECT_EQ(effects().size(), 2u) << "a silent handler plays nothing";
}

TEST_F(ExtendsTest, LabelColourAndOutline) {
    auto label = engine::ui::Text::create();
    // The steps build on one another: black leaves the outline off, white turns it on, and the
    // last call has to turn it off again through its third argument.
    UIExtends::setColor(label.get(), {0, 0, 0});
    EXPECT_EQ(label->getTextColor(), (engine::Color4B{0, 0, 0, 255}));
    EXPECT_FALSE(label->isOutlineEnabled()) << "black switches no outline on";
    UIExtends::setColor(label.get(), {255, 255, 255});
    EXPECT_TRUE(label->isOutlineEnabled());
    EXPECT_EQ(label->getOutlineColor(), (engine::Color4B{0, 0, 0, 255}));
    UIExtends::setColor(label.get(), {255, 255, 255}, false);
    EXPECT_FALSE(label->isOutlineEnabled());

    // The line break goes between characters, not bytes, although each of these takes three bytes
    // in UTF-8. A single character gets no trailing break.
    UIExtends::setStringEx(label.get(), "名字", true);
    EXPECT_EQ(label->getString(), "名\n字");
    UIExtends::setStringEx(label.get(), "名", true);
    EXPECT_EQ(label->getString(), "名");
}

TEST_F(ExtendsTest, PageViewTurnSoundAndJumps) {
    auto pages = engine::ui::PageView::create();
    pages->setContentSize({200, 100});
    for (int i = 0; i < 4; ++i) {
        auto page = engine::ui::Layout::create();
        page->setTag(i);
        pages->addPage(page);
    }
    client_.scene().addCCNode(pages);
    std::vector<long> turns;
    UIExtends::onEvent(pages.get(), [&](const UIExtends::PageEvent& event) {
        EXPECT_EQ(event.name, "TURNING");
        turns.push_back(event.target->getCurrentPageIndex());
    });

    // From page 0 to its neighbour the view scrolls. The index is already 1 right after the call,
    // while the turn event and its sound are checked after half a second of client time.
    UIExtends::scrollToPageExtend(pages.get(), 1);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    client_.runFor(0.5);
    EXPECT_EQ(turns, (std::vector<long>{1}));
    EXPECT_EQ(effects().size(), 1u);
    EXPECT_EQ(effects()[0].path, "sound/305.mp3");

    UIExtends::scrollToPageExtend(pages.get(), 3);
    // Page 3 starts at 3 * 200 = 600 points, so the container is at -600. No client time has
    // passed since the call, which is what proves the jump.
    EXPECT_EQ(pages->getInnerContainerPosition(), engine::Vec2(-600, 0)) << "a jump: nothing slides past";
    EXPECT_EQ(turns, (std::vector<long>{1, 3}));
    EXPECT_EQ(UIExtends::getCurIndex(pages.get()), 3);
    EXPECT_EQ(effects().size(), 2u) << "one sound per newly reached page";
}

TEST_F(ExtendsTest, ButtonEnablingGraysItsPictures) {
    auto host = button();
    auto picture = engine::ui::ImageView::create("common/icon.png");
    picture->setScale9Enabled(true);
    // The picture is a child of the button, so the graying has to reach the children and be undone
    // on them as well.
    host->addChild(picture);
    UIExtends::setBtnStateEnable(host.get(), false);
    EXPECT_FALSE(host->isBright());
    EXPECT_FALSE(host->isTouchEnabled());
    EXPECT_TRUE(picture->isGrayed());
    UIExtends::setBtnStateEnable(host.get(), true);
    EXPECT_FALSE(picture->isGrayed());

    auto image = engine::ui::ImageView::create();
    image->setContentSize({10, 10});
    // Switched off first, so that the check below can pass only if setImage switches it on.
    image->ignoreContentAdaptWithSize(false);
    UIExtends::setImage(image.get(), "common/icon.png");
    EXPECT_TRUE(image->isIgnoreContentAdaptWithSize())
        << "without the flag the view takes the picture's size";
}

}  // namespace
