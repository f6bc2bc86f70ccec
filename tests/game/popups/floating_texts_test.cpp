// The floating attribute texts of the development windows: the line layout, the callback-driven
// AttrTipsUI and the delegate-driven AttrTipsUI_new with their end steps and rolls.

#include "PopupFixture.h"

#include "app/ui/common/AttrTipsUI.h"
#include "app/ui/common/AttrTipsUI_new.h"

#include "engine/actions/Actions.h"
#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/ui/Layout.h"

namespace popups_testing {
namespace {

// Each case gets an empty 640 by 960 layout in the client's scene, puts target texts on it with
// label(), and creates its tips over it. Time moves through client->runFor, so the checks read the
// state at chosen moments of the animation instead of waiting for it.
class FloatingTextsTest : public PopupTest {
  protected:
    // The base SetUp has to run first because client is used right after it. The fixed size puts
    // the centre at (320, 480), which the layout case compares with the container's position.
    void SetUp() override {
        PopupTest::SetUp();
        host_ = engine::ui::Layout::create();
        host_->setContentSize({640, 960});
        client->scene().addChild(host_);
    }

    // The local pointer ends with this call, so the returned raw pointer stays good because the
    // host holds the child. The default text "100" is what a target shows before a roll; finding
    // it unchanged later proves that no roll has written to it.
    engine::ui::Text* label(const std::string& name, engine::Vec2 position, const std::string& text = "100") {
        auto made = engine::ui::Text::create(text, "", 20);
        made->setName(name);
        made->setPosition(position);
        host_->addChild(made);
        return made.get();
    }

    // Fills the four maps under the same tag so that they describe one roll. The rate carries the
    // whole difference: rollTo("atk", 100, 200) stores 100, and the format makes the final value
    // read "攻击200".
    static AttrTipsRollData rollTo(const std::string& tag, double from, double to) {
        AttrTipsRollData data;
        data.formats[tag] = "攻击%d";
        data.from[tag] = from;
        data.to[tag] = to;
        data.rates[tag] = {"value", to - from};
        return data;
    }

    engine::ui::Layout::Ptr host_;
};

TEST_F(FloatingTextsTest, LinesStackFromTheTopOfACentredContainer) {
    auto tips = AttrTipsUI::create(host_.get());
    for (float size : {30.0f, 30.0f, 40.0f}) {
        // Pushing only stores records. The line nodes are read after render(), which builds them.
        tips->pushBackTextData(AttrTipsUI::makeTextData(1, "攻击+10", {255, 255, 255}, size));
    }
    tips->render();
    ASSERT_EQ(tips->lineNodes().size(), 3u);
    // The total is the sum of the font sizes: 30 + 30 + 40 = 100, so each of these lines is as
    // tall as its size.
    EXPECT_FLOAT_EQ(tips->totalHeight(), 100);
    const float width = engine::Director::get().visibleWidth();
    EXPECT_EQ(tips->container()->getContentSize(), (engine::Size{width, 100}));
    EXPECT_EQ(tips->container()->getPosition(), (engine::Vec2{320, 480})) << "the centre of the parent";
    // Each y is the bottom edge of a line, counted down from the top: 100 - 30 = 70, 70 - 30 = 40,
    // 40 - 40 = 0. The last line ends exactly on the container's lower edge.
    const float expectedY[] = {70, 40, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::Node& line = *tips->lineNodes()[i];
        EXPECT_FLOAT_EQ(line.getPositionY(), expectedY[i]) << "line " << i;
        EXPECT_FLOAT_EQ(line.getPositionX(), (width - line.getContentSize().width) / 2) << "line " << i;
    }

    // Inserting at an index puts the record there; a missing record is ignored.
    tips->pushBackTextData(AttrTipsUI::makeTextData(2, "<font color='#FF0000'>暴击</font>"), 0);
    tips->pushBackTextData(std::nullopt);
    // A second render replaces the lines instead of adding to them: three old records and one
    // inserted give 4 nodes, not 7.
    tips->render();
    ASSERT_EQ(tips->lineNodes().size(), 4u);
    // Index 0 shows both that the inserted record went to the front and that type 2 is drawn as
    // rich text.
    EXPECT_EQ(tips->lineNodes()[0]->typeName(), "RichText");
}

TEST_F(FloatingTextsTest, BadArgumentsAreRefusedWithTheirMessages) {
    // Turns a refused call into its message so that each check can search for a part of it. "no
    // error" contains none of the searched parts, so a call that does not throw fails its check.
    // Other exception types are not caught here and fail the case.
    const auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const engine::ScriptError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message([] { AttrTipsUI::create(nullptr); }).find("父节点不能为nil"), std::string::npos);
    // Types 1 and 2 are accepted further down; 3 here and 0 in the next check lie on either side
    // of that range.
    EXPECT_NE(message([] { AttrTipsUI::makeTextData(3); }).find("不支持的文本类型数据"), std::string::npos);
    EXPECT_NE(message([] { AttrTipsUI_new::makeTextData(0, nullptr, {}); }).find("不支持的文本类型数据"),
              std::string::npos);
    EXPECT_NE(message([this] {
                  AttrTipsUI_new::create(host_.get(), nullptr, "qh");
              }).find("parent and delegate not be nil."),
              std::string::npos);

    // Leaves out everything but the type, so the following checks pin the default text, size and
    // target.
    const AttrTipsUI::TextData plain = AttrTipsUI::makeTextData(1);
    EXPECT_EQ(plain.text, "测试文本");
    EXPECT_EQ(plain.size, 22.0f);
    EXPECT_FALSE(plain.bindCtrl) << "the target defaults to none";
    EXPECT_FALSE(AttrTipsUI::makeTextData(2).color) << "rich text keeps no colour";
    const AttrTipsUI_new::TextData record =
        AttrTipsUI_new::makeTextData(1, nullptr, AttrTipsUI_new::makeTextInfo());
    EXPECT_EQ(record.tag, "none");
    EXPECT_EQ(record.text, "测试文本");
}

// Follows one run through its phases: both lines wait and pass the middle step, the first to
// finish runs the end step, and the roll data returned there drives the label while it pulses.
TEST_F(FloatingTextsTest, TheEndStepRunsWhenTheFirstLineFinishesAndTheLabelRollsAndPulses) {
    engine::ui::Text* atk = label("atk", {100, 800});
    std::vector<bool> stops;
    auto tips = AttrTipsUI::create(host_.get(), nullptr, [&](bool started) { stops.push_back(started); });
    // The target is handed over as a weak pointer, so the record does not keep the label alive.
    tips->pushBackTextData(AttrTipsUI::makeTextData(1, "攻击+100", {0, 255, 0}, 22,
                                                    AttrTipsUI::Target{"atk", atk->weak_from_this()}));
    // This line has the special tag TOPMOVE and an empty target. It moves upwards instead of
    // towards a label.
    tips->pushBackTextData(
        AttrTipsUI::makeTextData(1, "升级成功", {255, 255, 255}, 22, AttrTipsUI::Target{"TOPMOVE", {}}));
    int middles = 0;
    int ends = 0;
    tips->renderAndAni([] {}, [&] { ++middles; },
                       [&] {
                           ++ends;
                           // The tag matches the first line's target, which ties the roll to the
                           // atk label. An empty optional here would end the animation without a
                           // roll, as the next case shows.
                           return std::optional<AttrTipsRollData>(rollTo("atk", 100, 200));
                       });
    EXPECT_EQ(stops, std::vector<bool>{true});
    EXPECT_TRUE(tips->isAnimating());
    const engine::Node* topLine = tips->lineNodes()[1].get();
    // Taken before any time passes, so the later check measures the rise from the rendered
    // position.
    const float topStart = topLine->getPositionY();

    // At 1.2 s the middle step is over and TOPMOVE is still under way, so its height and opacity
    // can be caught between their end values.
    client->runFor(1.2);
    EXPECT_EQ(middles, 2) << "onMiddle runs once per line";
    // The tolerance accepts a rise of 20 to 40, so the check does not hang on the exact frame.
    EXPECT_NEAR(topLine->getPositionY(), topStart + 30, 10) << "TOPMOVE rises while it fades";
    EXPECT_LT(topLine->getOpacity(), 255);
    // Brings the run to 1.65 s, by which time a line has finished and the end step has run.
    client->runFor(0.45);
    EXPECT_EQ(ends, 1) << "only the first line to finish runs the end step";
    EXPECT_FALSE(tips->isAnimating());
    // Long enough for the roll and the pulse to end, and for the other line to finish. The count
    // of 1 afterwards shows that its finish did not run the end step again.
    client->runFor(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(atk->getString(), "攻击200");
    EXPECT_FLOAT_EQ(atk->getScale(), 1.0f);
    EXPECT_EQ(stops, (std::vector<bool>{true, false})) << "the pulse's end tells the owner once";
}

TEST_F(FloatingTextsTest, StartingAgainStopsTheRunningLinesAndAnEndWithoutRollDataStopsAtOnce) {
    std::vector<bool> stops;
    auto tips = AttrTipsUI::create(host_.get(), nullptr, [&](bool started) { stops.push_back(started); });
    tips->pushBackTextData(AttrTipsUI::makeTextData(1, "攻击+1"));
    tips->renderAndAni();
    // Stops well inside the animation, so the next start finds lines that are still moving.
    client->runFor(0.5);
    // A shared pointer keeps the removed node alive. Its parent can then still be read after the
    // restart has taken it out of the container.
    const engine::Node::Ptr oldLine = tips->lineNodes()[0];
    // The end step returns an empty optional, so there is nothing to roll. The final false then
    // comes as soon as the lines are done.
    tips->renderAndAni({}, {}, [] { return std::optional<AttrTipsRollData>(); });
    EXPECT_EQ(stops, (std::vector<bool>{true, false, true})) << "the old animation stops before the new one";
    EXPECT_EQ(oldLine->getParent(), nullptr) << "the old line is gone";
    client->runFor(1.7);
    EXPECT_EQ(stops, (std::vector<bool>{true, false, true, false}));

    // Without the refresh flag the start is not reported.
    std::vector<bool> quiet;
    // The last argument is the refresh flag. Turning it off silences the true at the start but not
    // the false at the end, so an owner must not count on the two coming in pairs.
    auto silent = AttrTipsUI::create(
        host_.get(), nullptr, [&](bool started) { quiet.push_back(started); }, false);
    silent->pushBackTextData(AttrTipsUI::makeTextData(1));
    silent->renderAndAni();
    client->runFor(1.7);
    EXPECT_EQ(quiet, std::vector<bool>{false});
}

// Adds a delegate whose callbacks write what they were told into calls_, so one comparison checks
// both which steps ran and in what order. The callbacks read current_ and roll_ when they are
// called, which lets a case change the answers while an animation is running.
class FloatingTextsNewTest : public FloatingTextsTest {
  protected:
    // attrTipsUI_getAction stays unset here. One case adds it; the others also cover a delegate
    // without it.
    void SetUp() override {
        FloatingTextsTest::SetUp();
        delegate_ = std::make_shared<AttrTipsUIDelegate>();
        // The answer to whether the result still concerns the page. It ignores its arguments and
        // follows current_, so a case can withdraw its interest at any moment.
        delegate_->attrTipsUI_needUpdate = [this](const std::string&, const AttrTipsChange&) {
            return current_;
        };
        delegate_->attrTipsUI_middleAni = [this](const std::string& tag, const AttrTipsChange&) {
            calls_.push_back("middle " + tag);
        };
        delegate_->attrTipsUI_endAni = [this](const std::string& tag, const AttrTipsChange&) {
            calls_.push_back("end " + tag);
            // Hands out a copy of roll_, so clearing or replacing it later leaves a running roll
            // alone.
            return AttrTipsUIDelegate::EndResult{roll_, true};
        };
        delegate_->attrTipsUI_updatePage = [this](const std::string& tag, const AttrTipsValue& data) {
            // In a lambda this assertion leaves the lambda, not the case. The entry is then
            // missing from calls_ as well, so the comparison at the end fails too. The string is
            // dereferenced below, so the cases pass std::string to startUp.
            ASSERT_TRUE(data.has());
            calls_.push_back("page " + tag + " " + *data.as<std::string>());
        };
        delegate_->attrTipsUI_updateEnd = [this](const std::string& tag, const AttrTipsValue& data) {
            ASSERT_TRUE(data.has());
            calls_.push_back("rolled " + tag + " " + *data.as<std::string>());
        };
    }

    std::shared_ptr<AttrTipsUIDelegate> delegate_;
    std::vector<std::string> calls_;
    bool current_ = true;
    std::optional<AttrTipsRollData> roll_;
};

TEST_F(FloatingTextsNewTest, TheEndStepWaitsForTheLastLineThenRollsPulsesAndRedrawsThePage) {
    engine::ui::Text* atk = label("atk", {100, 800});
    roll_ = rollTo("atk", 100, 150);
    // The second line has no target: its action (1 s) decides when the lines are all done.
    delegate_->attrTipsUI_getAction = [](const std::string&,
                                         const std::string& textTag) -> engine::FiniteTimeActionPtr {
        // A null action leaves the atk line to its ordinary movement.
        return textTag == "hint" ? engine::DelayTime::create(1) : nullptr;
    };
    auto tips = AttrTipsUI_new::create(host_.get(), delegate_, "qh");
    tips->pushBackTextData(
        AttrTipsUI_new::makeTextData(1, atk, AttrTipsUI_new::makeTextInfo("攻击+50"), "atk"));
    tips->pushBackTextData(
        AttrTipsUI_new::makeTextData(1, nullptr, AttrTipsUI_new::makeTextInfo("强化成功"), "hint"));
    // The first value is the state before the change, the second the state after it. The later
    // "page qh after" shows which one is drawn at the end.
    tips->startUp(std::string("before"), std::string("after"));
    EXPECT_FALSE(tips->isAniDone());

    client->runFor(1.2);
    EXPECT_EQ(calls_, std::vector<std::string>{"middle qh"}) << "middle once, after every line has waited";
    // At 1.7 s the atk line is done but the hint line is not. This is where the class differs from
    // AttrTipsUI, whose end step runs on the first line to finish.
    client->runFor(0.5);
    EXPECT_EQ(calls_.size(), 1u) << "the targeted line is done, the other still runs its action";
    client->runFor(0.6);
    // Guards the index below: without a second entry the case stops here instead of reading past
    // the end.
    ASSERT_GE(calls_.size(), 2u);
    EXPECT_EQ(calls_[1], "end qh");
    client->runFor(1);
    EXPECT_EQ(atk->getString(), "攻击150");
    EXPECT_EQ(calls_, (std::vector<std::string>{"middle qh", "end qh", "page qh after", "rolled qh after"}))
        << "the pulse ends (0.4 s) before the roll (0.5 s)";
    EXPECT_TRUE(tips->isAniDone());
}

TEST_F(FloatingTextsNewTest, AResultThatNoLongerConcernsThePageNeitherRollsNorRedraws) {
    engine::ui::Text* atk = label("atk", {100, 800});
    roll_ = rollTo("atk", 100, 150);
    auto tips = AttrTipsUI_new::create(host_.get(), delegate_, "jl");
    tips->pushBackTextData(
        AttrTipsUI_new::makeTextData(1, atk, AttrTipsUI_new::makeTextInfo("攻击+50"), "atk"));

    // Set before the start, so the result is unwanted for the whole run. The middle step is still
    // called, but the end step, the roll and the redraw are not.
    current_ = false;
    tips->startUp(std::string("a"), std::string("b"));
    client->runFor(2.5);
    EXPECT_EQ(calls_, std::vector<std::string>{"middle jl"});
    EXPECT_EQ(atk->getString(), "100");
    EXPECT_FALSE(tips->isAniDone()) << "not done until the next start";

    // A new start while not done redraws the page with the state before the new change first.
    current_ = true;
    calls_.clear();
    // The redraw happens inside startUp, before any time passes, and gets the first argument "c",
    // not "d".
    tips->startUp(std::string("c"), std::string("d"));
    EXPECT_EQ(calls_, std::vector<std::string>{"page jl c"});
    client->runFor(1.7);
    client->runFor(0.1);
    // A copy of the text at 1.8 s, while the roll is running. The last check confirms that it was
    // caught before the final value.
    const std::string rolling = atk->getString();
    current_ = false;
    // One second is longer than the 0.5 s roll, so a roll that went on would have reached "攻击150"
    // by now.
    client->runFor(1);
    EXPECT_EQ(atk->getString(), rolling) << "the roll stops at the frame the result stopped mattering";
    EXPECT_NE(rolling, "攻击150");
}

TEST_F(FloatingTextsNewTest, TagsWithoutATargetAreSkippedAndStopAllResetsTheTargets) {
    engine::ui::Text* atk = label("atk", {100, 800});
    // The roll names the tag of the line without a target, while the line that has one gets no
    // roll data. The expected calls therefore hold a redraw but no "rolled" entry.
    roll_ = rollTo("hint", 1, 2);
    auto tips = AttrTipsUI_new::create(host_.get(), delegate_, "sx");
    tips->pushBackTextData(
        AttrTipsUI_new::makeTextData(1, nullptr, AttrTipsUI_new::makeTextInfo("升星"), "hint"));
    tips->pushBackTextData(
        AttrTipsUI_new::makeTextData(1, atk, AttrTipsUI_new::makeTextInfo("攻击+1"), "atk"));
    tips->startUp(std::string("x"), std::string("y"));
    client->runFor(2);
    EXPECT_EQ(calls_, (std::vector<std::string>{"middle sx", "end sx", "page sx y"}))
        << "no roll for a tag without a target; the page is redrawn";
    EXPECT_TRUE(tips->isAniDone());

    roll_ = rollTo("atk", 1, 2);
    calls_.clear();
    tips->startUp(std::string("x"), std::string("y"));
    client->runFor(1.75);
    // The scale is forced, so the reset is checked whatever frame the pulse has reached.
    atk->setScale(1.3f);
    tips->stopAllAni();
    EXPECT_TRUE(tips->isAniDone());
    EXPECT_FLOAT_EQ(atk->getScale(), 1.0f);
    EXPECT_EQ(tips->container()->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace popups_testing
