/*
 * Drives a check box and a slider with simulated touches, checking the events they send against
 * the state they end in. Both join the fixture's scene before the first gesture. The loading bar
 * gets no touches, so its clamping and fill are checked through its setters alone.
 */
#include "engine/ui/Controls.h"
#include "UiTestFixture.h"
#include "engine/ui/TouchDispatcher.h"

#include <vector>

namespace {

using engine::Vec2;
using namespace engine::ui;

using ControlsTest = UiTest;

TEST_F(ControlsTest, CheckBoxFlipsOnATapAndSaysWhichWay) {
    auto box = CheckBox::create("common/check_bg.png", "common/check_mark.png");
    box->setPosition(10, 10);
    std::vector<CheckBoxEventType> events;
    box->addEventListener([&](CheckBox*, CheckBoxEventType type) { events.push_back(type); });
    scene->addChild(box);

    EXPECT_TRUE(tap(*box));
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(tap(*box));
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(events,
              (std::vector<CheckBoxEventType>{CheckBoxEventType::Selected, CheckBoxEventType::Unselected}));

    box->setSelected(true);
    EXPECT_EQ(events.size(), 2u) << "setting from code fires nothing";
    drag(worldCenter(*box), {500, 500}, 2);
    EXPECT_TRUE(box->isSelected()) << "a press released elsewhere changes nothing";
}

TEST_F(ControlsTest, SliderFollowsTheFingerAndBarsClampTheirPercent) {
    auto slider = Slider::create();
    slider->setContentSize({200, 20});
    std::vector<float> changes;
    slider->addEventListener([&](Slider* sender, SliderEventType type) {
        if (type == SliderEventType::PercentChanged) {
            changes.push_back(sender->getPercent());
        }
    });
    scene->addChild(slider);

    // The slider is 200 wide, so the press at x 50 reports 25, and the two drag steps at 100 and
    // 150 report 50 and 75; the release adds no event.
    drag({50, 10}, {150, 10}, 2);
    EXPECT_EQ(changes, (std::vector<float>{25, 50, 75}));
    drag({150, 10}, {400, 10}, 1);
    EXPECT_FLOAT_EQ(slider->getPercent(), 100) << "past the end the slider stops at 100";

    auto bar = LoadingBar::create("common/bar.png", 140);
    bar->setContentSize({300, 20});
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    bar->setPercent(40);
    bar->setDirection(LoadingBarDirection::Right);
    // 40 percent of 300 is 120, and filling from the right starts it at 300 - 120 = 180.
    EXPECT_EQ(bar->getFilledRect(), engine::Rect(180, 0, 120, 20));
}

}  // namespace
