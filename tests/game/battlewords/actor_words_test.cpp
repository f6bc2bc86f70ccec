// The floating words of a figure: what each shows, where it starts, how words stack within a server second,
// and that every word leaves the effect layer at the end of its own action.

#include "WordsFixture.h"

#include "app/ui/battle/Battle.h"

#include "engine/ui/Text.h"

#include <optional>

namespace battlewordstest {
namespace {

using namespace eEffectType;

// Stacks go by whole server seconds, and frame times of one second add up to just under it: run a little
// longer to be sure the next second has begun.
constexpr double kIntoTheNextSecond = 1.1;

// What a hit-point number is made of.
struct NumberLook {
    std::optional<std::string> atlas;  // the atlas map, when a number shows
    std::string text;
    // Stays nullopt for a plain number, so comparing it with the expected value also proves that
    // no stray icon was added.
    std::optional<std::string> icon;
};

// Reads a word back from its direct children: a TextAtlas gives map and string, an ImageView gives
// the icon. The order of the children does not matter, children of other types are skipped, and of
// two of the same kind the later one wins.
NumberLook lookOf(const engine::Node& word) {
    NumberLook look;
    for (const auto& child : word.getChildren()) {
        if (const auto* atlas = dynamic_cast<const engine::ui::TextAtlas*>(child.get())) {
            look.atlas = atlas->getCharMapFile();
            look.text = atlas->getString();
        } else if (const auto* image = dynamic_cast<const engine::ui::ImageView*>(child.get())) {
            look.icon = image->getRenderFile();
        }
    }
    return look;
}

// The first glyph carries the sign: ";" stands before a loss or a plain zero, ":" before a gain.
// Zero is the case to watch: with ET_DecHp it shows a green ";0", with ET_Fire it shows the icon
// and no number at all.
TEST_F(WordsTest, HitPointNumbersPickTheirAtlasSignAndIcon) {
    struct Case {
        double amount;
        int type;
        NumberLook expected;
    };
    // Green goes with gains and the plain zero, yellow with critical losses, red with the other
    // losses. The sign counts before the critical type: -300 with ET_Cri is yellow, +300 with
    // ET_Cri is green.
    const std::string green = "battle/text/word_green.png";
    const std::string yellow = "battle/text/word_yellow.png";
    const std::string red = "battle/text/word_red.png";
    const Case cases[] = {
        {0, ET_DecHp, {green, ";0", std::nullopt}},
        {-120, ET_DecHp, {red, ";120", std::nullopt}},
        {35, ET_RecoverHp, {green, ":35", std::nullopt}},
        {-300, ET_Cri, {yellow, ";300", std::nullopt}},
        {-300, ET_CriDouble, {yellow, ";300", std::nullopt}},
        {300, ET_Cri, {green, ":300", std::nullopt}},
        {0, ET_Fire, {std::nullopt, "", "battle/text/zhuangtaitishi_zhuoshao.png"}},
        {-40, ET_Poison, {red, ";40", "battle/text/zhuangtaitishi_zhongdu.png"}},
        {-7, ET_Freeze, {red, ";7", "battle/text/zhuangtaitishi_bingdong.png"}},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that index 0 is this case's word. No time passes between the
        // cases, so the words share a server second and may stack; the loop therefore checks looks
        // and leaves heights to the stacking test.
        arrivals_.clear();
        words_.BubbleWord(c.amount, static_cast<std::uint32_t>(c.type));
        ASSERT_EQ(arrivals_.size(), 1u) << c.amount << " type " << c.type;
        const NumberLook look = lookOf(*arrivals_[0].node);
        EXPECT_EQ(look.atlas, c.expected.atlas) << c.amount << " type " << c.type;
        EXPECT_EQ(look.text, c.expected.text) << c.amount << " type " << c.type;
        EXPECT_EQ(look.icon, c.expected.icon) << c.amount << " type " << c.type;
        // The word is a parent of separate icon and number nodes. Without cascading, a fade run on
        // the parent would leave those children fully opaque.
        EXPECT_TRUE(arrivals_[0].node->isCascadeOpacityEnabled());
    }
}

TEST_F(WordsTest, IconAndNumberStandSideBySideAroundTheCentre) {
    words_.BubbleWord(-40, ET_Poison);
    ASSERT_EQ(arrivals_.size(), 1u);
    const engine::Node& word = *arrivals_[0].node;
    ASSERT_EQ(word.getChildrenCount(), 2u);
    const engine::Node* icon = nullptr;
    const engine::Node* number = nullptr;
    // The assignment goes to whichever pointer the cast selects, so the test does not depend on
    // whether the icon or the number was added first.
    for (const auto& child : word.getChildren()) {
        (dynamic_cast<const engine::ui::TextAtlas*>(child.get()) ? number : icon) = child.get();
    }
    ASSERT_TRUE(icon && number);
    const float iconWidth = icon->getContentSize().width;
    const float numberWidth = number->getContentSize().width;
    // Checked before the positions, because a label that measured 0 wide would still satisfy the
    // sums below while its glyphs were drawn off centre.
    ASSERT_GT(numberWidth, 0) << "the atlas label measures its glyphs";
    // The 6 is the gap between the two parts. With an icon 40 wide and a number 60 wide the total
    // is 106: the icon is centred at -53 + 20 = -33 and the number at 53 - 30 = 23, so they span
    // -53 to -13 and -7 to 53.
    const float total = iconWidth + numberWidth + 6;
    EXPECT_FLOAT_EQ(icon->getPositionX(), -total / 2 + iconWidth / 2);
    EXPECT_FLOAT_EQ(number->getPositionX(), total / 2 - numberWidth / 2);
}

TEST_F(WordsTest, NumbersStackWithinOneServerSecondAndRestartInTheNext) {
    words_.BubbleWord(-10, ET_DecHp);
    words_.BubbleWord(-20, ET_DecHp);
    client_.runFor(kIntoTheNextSecond);
    words_.BubbleWord(-30, ET_DecHp);
    // The first two words have ended by now but remain recorded in arrivals_, so the word of the
    // next second is the third entry.
    ASSERT_EQ(arrivals_.size(), 3u);
    EXPECT_FLOAT_EQ(heightOf(arrivals_[0]), 140);
    // Each further number in the same second starts 50 higher: 140 + 50 = 190.
    EXPECT_FLOAT_EQ(heightOf(arrivals_[1]), 190);
    EXPECT_FLOAT_EQ(heightOf(arrivals_[2]), 140) << "a number in the next second starts the stack again";
    EXPECT_FLOAT_EQ(arrivals_[0].point.x, kFigureAt.x);
}

TEST_F(WordsTest, FlyingWordPopsRisesAndGoesAfterOneSecond) {
    words_.BubbleWord(-10, ET_DecHp);
    ASSERT_EQ(arrivals_.size(), 1u);
    // A shared pointer of its own keeps the node alive after the layer lets go of it, so its
    // parent can still be read at the end.
    const engine::Node::Ptr word = arrivals_[0].node;
    client_.runFor(0.3);
    EXPECT_NEAR(word->getScale(), 2, 0.01) << "scaled up to 2 in 0.3 s";
    // The steps add up: 0.3 s is the top of the pop, 0.5 s lies after the rise and the shrink back
    // to scale 1, and the last 0.6 s brings the clock to 1.1 s, just past the end of the action.
    client_.runFor(0.2);
    EXPECT_NEAR(word->getPositionY(), arrivals_[0].point.y + 80, 0.01) << "risen 80 in 0.4 s";
    EXPECT_NEAR(word->getScale(), 1, 0.01);
    EXPECT_EQ(word->getParent(), effectLayer_.get());
    client_.runFor(0.6);
    EXPECT_EQ(word->getParent(), nullptr) << "the word removes itself after 1.0 s";
}

TEST_F(WordsTest, OneTipOfAKindPerFigureAndSecond) {
    words_.playBaojiAnim(false);
    words_.playBaojiAnim(false);
    words_.playDouble();
    ASSERT_EQ(arrivals_.size(), 2u) << "the second critical tip in the same second is dropped";
    EXPECT_EQ(imageOf(arrivals_[0].node.get()), "battle/text/baoji.png");
    EXPECT_EQ(imageOf(arrivals_[1].node.get()), "battle/text/shuangbei.png");
    EXPECT_FLOAT_EQ(heightOf(arrivals_[0]), 280);
    // The tip dropped before it used up no place in the stack: the second tip shown stands at 280
    // + 60 = 340, not at 400.
    EXPECT_FLOAT_EQ(heightOf(arrivals_[1]), 340) << "tips of one second stack 60 apart";

    client_.runFor(kIntoTheNextSecond);
    words_.playBaojiAnim(true);
    ASSERT_EQ(arrivals_.size(), 3u) << "a steady stream still shows one tip per second";
    EXPECT_EQ(imageOf(arrivals_[2].node.get()), "battle/text/baoji_lv.png") << "a healing critical";
    EXPECT_FLOAT_EQ(heightOf(arrivals_[2]), 280);
}

TEST_F(WordsTest, EveryTipKindShowsItsImage) {
    // One array can hold these because they share the signature void(). playBaojiAnim takes a flag
    // and so has its checks in the test above.
    const std::pair<void (ActorWords::*)(), const char*> tips[] = {
        {&ActorWords::playQusanAnim, "qusan.png"}, {&ActorWords::playDouble, "shuangbei.png"},
        {&ActorWords::playRecoverHp, "xixue.png"}, {&ActorWords::playFantan, "fabtan.png"},
        {&ActorWords::playPofang, "pofang.png"},   {&ActorWords::playSMZG, "shengmingzhiguanng.png"},
        {&ActorWords::palyZhisi, "zhisi.png"},     {&ActorWords::palyZLTS, "ziliaotishen.png"},
        {&ActorWords::palyWLMY, "wulimianyi.png"}, {&ActorWords::palyFSMY, "fashumianyi.png"},
    };
    for (const auto& [play, image] : tips) {
        // All ten tips play within one server second. None is dropped, since the limit of one tip
        // per second applies to each kind separately.
        arrivals_.clear();
        (words_.*play)();
        ASSERT_EQ(arrivals_.size(), 1u) << image;
        EXPECT_EQ(imageOf(arrivals_[0].node.get()), std::string("battle/text/") + image);
    }
}

TEST_F(WordsTest, TipGrowsHoldsAndGoesAfterOnePointOneSeconds) {
    words_.playPofang();
    // at() throws when no tip arrived, so a missing tip fails this test cleanly instead of reading
    // past an empty vector.
    const engine::Node::Ptr tip = arrivals_.at(0).node;
    client_.runFor(0.4);
    EXPECT_NEAR(tip->getScale(), 2, 0.01);
    client_.runFor(0.6);
    EXPECT_EQ(tip->getParent(), effectLayer_.get()) << "still there at 1.0 s";
    client_.runFor(0.2);
    EXPECT_EQ(tip->getParent(), nullptr);
}

TEST_F(WordsTest, AttributeWordsDelayWithinASecondAndShareTheirCounterAcrossFigures) {
    words_.BubbleAttrWord(eAttr::Attr_Anger, 1);
    words_.BubbleAttrWord(eAttr::Attr_Anger, 1);
    // Both words reach the layer at once. The wait of the second is part of its own action, not a
    // late insertion, which is why its start position can be read before any time passes.
    ASSERT_EQ(arrivals_.size(), 2u);
    EXPECT_EQ(imageOf(arrivals_[0].node.get()), "battle/text/nuqi_shangsheng.png");
    EXPECT_FLOAT_EQ(heightOf(arrivals_[0]), 140);
    // Each word fades in over 0.1 s and then slides 50 up in 0.3 s; the second does so 0.5 s later.
    const float firstStart = arrivals_[0].node->getPositionY();
    const float secondStart = arrivals_[1].node->getPositionY();
    // At 0.45 s the first word is done sliding (0.1 + 0.3 = 0.4 s) and the second has 0.05 s of
    // its wait left. Both margins are needed for the checks that follow.
    client_.runFor(0.45);
    EXPECT_EQ(arrivals_[0].node->getOpacity(), 255) << "the first word has faded in";
    EXPECT_NEAR(arrivals_[0].node->getPositionY(), firstStart + 50, 0.01) << "and slid up";
    EXPECT_FLOAT_EQ(arrivals_[1].node->getPositionY(), secondStart) << "the second still waits";
    // At 0.65 s the second word finished its fade at 0.6 s and is 0.05 s into a slide of 0.3 s, so
    // only open bounds between 0 and 50 are checked.
    client_.runFor(0.2);
    EXPECT_EQ(arrivals_[1].node->getOpacity(), 255) << "the second has faded in after its 0.5 s";
    EXPECT_GT(arrivals_[1].node->getPositionY() - secondStart, 0) << "and is sliding";
    EXPECT_LT(arrivals_[1].node->getPositionY() - secondStart, 50);
    // At 0.95 s the second word's slide has ended (0.5 + 0.1 + 0.3 = 0.9 s) and the first word has
    // passed its 0.9 s life.
    client_.runFor(0.3);
    EXPECT_NEAR(arrivals_[1].node->getPositionY(), secondStart + 50, 0.01);
    EXPECT_EQ(arrivals_[0].node->getParent(), nullptr) << "the first is gone after 0.9 s";

    // A second figure has its own time but the run's counter: its first word restarts the count at 1, so
    // the first figure's next word in the same second is only the second of the stack.
    auto otherRoot = engine::Node::create();
    client_.scene().addChild(otherRoot);
    ActorWords other(otherRoot.get());
    arrivals_.clear();
    const int before = ActorWords::shared().attrUp;
    EXPECT_EQ(before, 2);
    // Both still in the first server second.
    other.BubbleAttrWord(eAttr::Attr_Anger, 1);
    EXPECT_EQ(ActorWords::shared().attrUp, 1);
    // This figure still remembers the current second, so it adds one to the shared counter instead
    // of restarting it. The result is 2, not 3, because the other figure has just set the counter
    // back to 1.
    words_.BubbleAttrWord(eAttr::Attr_Anger, 1);
    EXPECT_EQ(ActorWords::shared().attrUp, 2);
}

TEST_F(WordsTest, SinkingAttributeWordStartsHigherAndSlidesDown) {
    words_.BubbleAttrWord(eAttr::Attr_Anger, 0);
    ASSERT_EQ(arrivals_.size(), 1u);
    EXPECT_EQ(imageOf(arrivals_[0].node.get()), "battle/text/nuqi_xiajiang.png");
    // The mirror of a rising word: it starts at 190 and slides 50 down to 140, the height where a
    // rising word starts.
    EXPECT_FLOAT_EQ(heightOf(arrivals_[0]), 190);
    const engine::Node::Ptr word = arrivals_[0].node;
    client_.runFor(0.5);
    EXPECT_NEAR(word->getPositionY(), arrivals_[0].point.y - 50, 0.01);
    client_.runFor(0.5);
    EXPECT_EQ(word->getParent(), nullptr) << "gone after 0.9 s";
}

TEST_F(WordsTest, WordsWithoutAnImageShowNothing) {
    words_.BubbleAttrWord(99, 1);
    // Both arguments decide the immunity word: ET_AntiDotEffect with ET_Fire has none, and
    // ET_Property as the first argument has none even with a second argument that works elsewhere.
    words_.palyMianyi(ET_AntiDotEffect, ET_Fire);
    words_.palyMianyi(ET_Property, ET_Property);
    words_.tipsBubbleWord(42, false);
    // An unknown word must add nothing at all; an empty node on the layer would also count as an
    // arrival.
    EXPECT_TRUE(arrivals_.empty());
}

TEST_F(WordsTest, ImmunityInvincibleAndDodgeWords) {
    struct Case {
        // A closure, because the calls differ in name and arguments. The null body in the dodge
        // case shows that the word appears without a figure to move.
        std::function<void()> play;
        std::string image;
        float height;
    };
    const Case cases[] = {
        {[this] { words_.palyMianyi(ET_AntiDotEffect, ET_Property); }, "jianyimianyi.png", 190},
        {[this] { words_.palyMianyi(ET_AntiDotEffect, ET_DecAnger); }, "jianglumianyi.png", 190},
        {[this] { words_.palyMianyi(ET_AntiDotEffect, ET_CanNotMove); }, "zhuangtaitishi_xuanyundikang.png",
         190},
        {[this] { words_.BubbleWuDi(); }, "zhuangtaitishi_wudi.png", 190},
        {[this] { words_.playShanbiAnim(nullptr); }, "zhuangtaitishi_shanbi.png", 140},
    };
    for (const Case& c : cases) {
        arrivals_.clear();
        c.play();
        ASSERT_EQ(arrivals_.size(), 1u) << c.image;
        EXPECT_EQ(imageOf(arrivals_[0].node.get()), "battle/text/" + c.image);
        // The three immunity words play in the same second and still start at 190 each, so unlike
        // numbers and tips they do not stack.
        EXPECT_FLOAT_EQ(heightOf(arrivals_[0]), c.height) << c.image;
    }
}

TEST_F(WordsTest, DodgePlaysTheBodysDodgeMovement) {
    auto body = engine::Armature::create("gongyong");
    figureRoot_->addChild(body);
    words_.playShanbiAnim(body.get());
    EXPECT_EQ(body->getAnimation().getCurrentMovementID(), "dodge");
    EXPECT_EQ(arrivals_.size(), 1u);
}

TEST_F(WordsTest, AdditionLabelsSitOnTheFigureAndGoAfterTheCallersAction) {
    words_.playAddtionAnim(2.5, engine::DelayTime::create(1), 0);
    words_.playCampAddtionAnim(engine::DelayTime::create(2));
    ASSERT_EQ(figureRoot_->getChildrenCount(), 2u);
    // Children come back in the order they were added, so index 0 is the multiplier label and
    // index 1 the camp image.
    const auto label = std::dynamic_pointer_cast<engine::ui::TextBMFont>(figureRoot_->getChildren()[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "x2.5");
    EXPECT_EQ(label->getFntFile(), battlewords::kAdditionFont);
    EXPECT_EQ(label->getTag(), 1111);
    EXPECT_EQ(label->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ(label->getPositionY(), 90);
    EXPECT_EQ(imageOf(figureRoot_->getChildren()[1].get()), "battle/text/zhenying.png");
    EXPECT_TRUE(arrivals_.empty()) << "labels stay on the figure";
    // The action passed in sets the life of each label: at 1.1 s the one given a 1 s delay is
    // gone, at 2.1 s the one given 2 s as well.
    client_.runFor(1.1);
    EXPECT_EQ(figureRoot_->getChildrenCount(), 1u);
    client_.runFor(1.0);
    EXPECT_EQ(figureRoot_->getChildrenCount(), 0u);
}

// The multiple is (tplevel + 1) * multiplier: level 2 with 1.2 gives 3 * 1.2 = 3.6. In binary that
// product is slightly below 3.6, so the text must be rounded and stripped of trailing zeros to
// read "x3.6", and "x6" for 5 * 1.2.
TEST(AdditionText, ShortestDecimalOfTheBreakthroughMultiple) {
    struct Case {
        int tplevel;
        double multiplier;
        const char* text;
    };
    for (const Case& c : {Case{0, 1, "x1"}, Case{0, 2.5, "x2.5"}, Case{1, 2.5, "x5"}, Case{2, 1.2, "x3.6"},
                          Case{4, 1.2, "x6"}}) {
        EXPECT_EQ(battlewords::additionText(c.tplevel, c.multiplier), c.text)
            << c.tplevel << " " << c.multiplier;
    }
}

}  // namespace
}  // namespace battlewordstest
