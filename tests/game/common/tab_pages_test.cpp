/*
 * Checks CheckPageUI, which makes a row of buttons act as tabs with at most one selected. The
 * group asks its host which tabs are enabled and which show a red point, and tells it which tab
 * was chosen. Host answers from fields that a test fills in and logs the choices, while SilentHost
 * leaves the base class's answers. makeTabs() puts real buttons into the scene, so click() passes
 * through the touch handling, whereas setShowPage() selects from code. Tabs are counted from 1.
 */
#include "CommonFixture.h"

#include "app/ui/common/CheckPageUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <map>
#include <vector>

namespace {

using namespace common_testing;

class Host : public CheckPageHost {
  public:
    void onFuncEvent(int index) override { chosen.push_back(index); }
    // An index missing from the map gives no answer at all, which is different from false; the
    // group hides the red point in both cases.
    std::optional<bool> onRedPoineEvent(int index) override {
        const auto found = redPoints.find(index);
        return found == redPoints.end() ? std::nullopt : std::optional<bool>(found->second);
    }
    // Entry 0 belongs to tab 1. No vector, or one shorter than the row of tabs, leaves the tabs
    // without an entry enabled.
    std::optional<std::vector<bool>> onStatusEvent() override { return status; }

    std::vector<int> chosen;
    // Not filled by an override but by the callback that a test passes to setLockedTap().
    std::vector<int> locked;
    std::map<int, bool> redPoints;
    std::optional<std::vector<bool>> status;
};

// A host that answers nothing.
class SilentHost : public CheckPageHost {};

// Owns the widgets of one tab; the group is given raw pointers to the same widgets.
struct Tab {
    engine::ui::Button::Ptr button;
    engine::ui::Text::Ptr check;
    engine::ui::Text::Ptr uncheck;
    engine::ui::Text::Ptr disable;
    engine::ui::Text::Ptr redPoint;
};

class TabPagesTest : public CommonTest {
  protected:
    std::vector<CheckPageBtn> makeTabs(int count) {
        std::vector<CheckPageBtn> list;
        for (int i = 0; i < count; ++i) {
            Tab tab{engine::ui::Button::create(), engine::ui::Text::create(), engine::ui::Text::create(),
                    engine::ui::Text::create(), engine::ui::Text::create()};
            tab.button->setContentSize({100, 50});
            // Buttons 100 wide stand 110 apart, at x 10, 120 and 230, so they do not overlap and a
            // tap hits one tab.
            tab.button->setPosition(10 + 110 * static_cast<float>(i), 10);
            tab.check->setName("Label_check");
            tab.button->addChild(tab.check);
            tab.button->addChild(tab.uncheck);
            tab.button->addChild(tab.disable);
            tab.button->addChild(tab.redPoint);
            scene->addChild(tab.button);
            // The order differs from that of Tab: here the red point comes before the disabled
            // label. These are all pointers, and swapping the two would make the tests look at the
            // wrong label.
            list.push_back({tab.button.get(), tab.check.get(), tab.uncheck.get(), tab.redPoint.get(),
                            tab.disable.get()});
            // Keeps the widgets alive for the whole test. Tabs are appended, so a second call in
            // one test would leave tab(1) on the first set.
            tabs.push_back(tab);
        }
        return list;
    }

    void click(int index) { engine::ui::tap(*tabs[static_cast<std::size_t>(index - 1)].button); }
    const Tab& tab(int index) const { return tabs[static_cast<std::size_t>(index - 1)]; }

    std::vector<Tab> tabs;
    Host host;
};

TEST_F(TabPagesTest, AHostWithoutAnswersGetsEveryTabEnabledAndNothingSelected) {
    // Declared before the group, so it is destroyed after it; the group works with the host's
    // address.
    SilentHost silent;
    auto group = CheckPageUI::create(&silent, makeTabs(3));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(tab(i).button->isTouchEnabled());
        EXPECT_TRUE(tab(i).button->isBright());
        EXPECT_TRUE(tab(i).check->isVisible()) << "the layout's look stays until the first selection";
    }
    // No selection is an empty optional and not page 0.
    EXPECT_FALSE(group->getPageIndex().has_value());
    click(2);
    EXPECT_EQ(group->getPageIndex(), 2);
    EXPECT_FALSE(tab(2).button->isBright()) << "the selected look is the not-bright picture";
    EXPECT_FALSE(tab(2).redPoint->isVisible());
    EXPECT_FALSE(tab(1).redPoint->isVisible()) << "no answer hides the red point";
}

TEST_F(TabPagesTest, ADisabledTabIsGrayAndItsTapOnlyTellsTheHostItIsLocked) {
    // Two entries for three tabs: tab 2 is disabled by its entry, and tab 3 has none.
    host.status = std::vector<bool>{true, false};
    auto group = CheckPageUI::create(&host, makeTabs(3));
    EXPECT_TRUE(tab(2).button->isGrayed());
    EXPECT_FALSE(tab(2).button->isTouchEnabled()) << "no one to tell: no touches";
    EXPECT_TRUE(tab(3).button->isTouchEnabled());
    // Once there is a callback, the disabled tab takes touches again, otherwise the click on it
    // could not be reported.
    group->setLockedTap([this](int index) { host.locked.push_back(index); });
    click(2);
    EXPECT_TRUE(host.chosen.empty());
    EXPECT_EQ(host.locked, std::vector<int>{2});
    EXPECT_FALSE(group->getPageIndex().has_value());
    click(3);
    EXPECT_EQ(host.chosen, std::vector<int>{3}) << "a missing entry enables";
    EXPECT_EQ(host.locked, std::vector<int>{2});
    // The callback gets this tap as well, but the selection stays on tab 3.
    click(2);
    EXPECT_EQ(group->getPageIndex(), 3) << "a locked tab leaves the page as it was";
    EXPECT_TRUE(tab(2).disable->isVisible());
    EXPECT_FALSE(tab(3).disable->isVisible());
}

TEST_F(TabPagesTest, ClicksSelectOnceAndTheSelectedTabIgnoresThem) {
    auto group = CheckPageUI::create(&host, makeTabs(3));
    click(1);
    // Tab 1 is already selected, so this click does not reach the host and the log ends as 1, 2
    // instead of 1, 1, 2.
    click(1);
    click(2);
    EXPECT_EQ(host.chosen, (std::vector<int>{1, 2})) << "clicking the selected tab does nothing";
    EXPECT_TRUE(tab(2).check->isVisible());
    EXPECT_FALSE(tab(2).uncheck->isVisible());
    EXPECT_FALSE(tab(1).check->isVisible());
    EXPECT_TRUE(tab(1).uncheck->isVisible());
    // Tab 1 was not bright while it was selected; losing the selection has to give the normal
    // picture back.
    EXPECT_TRUE(tab(1).button->isBright());
}

TEST_F(TabPagesTest, SetShowPageSelectsFromCodeEvenTheSelectedOrADisabledTab) {
    host.status = std::vector<bool>{true, false, true};
    auto group = CheckPageUI::create(&host, makeTabs(3));
    // An empty page is accepted and selects nothing, so the host hears nothing.
    group->setShowPage(std::nullopt);
    EXPECT_TRUE(host.chosen.empty());
    group->setShowPage(1);
    // Unlike a click, a call from code for the selected tab tells the host again, hence 1 twice in
    // the log.
    group->setShowPage(1);
    EXPECT_EQ(host.chosen, (std::vector<int>{1, 1}));
    // Code may select a tab that the user cannot: the page index moves to 2 although its status
    // entry is false.
    group->setShowPage(2);
    EXPECT_EQ(group->getPageIndex(), 2);
    EXPECT_FALSE(tab(2).check->isVisible()) << "a disabled tab shows neither look";
    EXPECT_FALSE(tab(2).uncheck->isVisible());
}

TEST_F(TabPagesTest, RedPointsFollowTheHostOnUnselectedTabsOnly) {
    // The host answers true for tab 1 too, but that tab is the selected one and keeps its point
    // hidden.
    host.redPoints = {{1, true}, {2, true}, {3, false}};
    auto group = CheckPageUI::create(&host, makeTabs(3));
    group->setShowPage(1);
    EXPECT_FALSE(tab(1).redPoint->isVisible()) << "never on the selected tab";
    EXPECT_TRUE(tab(2).redPoint->isVisible());
    EXPECT_FALSE(tab(3).redPoint->isVisible());
    host.redPoints[2] = false;
    host.status = std::vector<bool>{true, true, true};
    // Changing the host's fields alone does not alter the screen; this call asks for the answers
    // again and redraws.
    group->updateStatus();
    EXPECT_FALSE(tab(2).redPoint->isVisible()) << "every redraw asks again";
}

TEST_F(TabPagesTest, MisuseStopsWithItsMessage) {
    try {
        // The missing host has to be noticed even with an empty list of tabs. FAIL() runs if
        // nothing is thrown, and an exception of another type is not caught here.
        CheckPageUI::create(nullptr, {});
        FAIL() << "no host";
    } catch (const engine::ScriptError& error) {
        EXPECT_STREQ(error.what(), "来源ui不能为nil");
    }
    auto group = CheckPageUI::create(&host, makeTabs(2));
    EXPECT_EQ(group->getBtn(2), tab(2).button.get());
    // With two tabs, 3 is the first index past the end.
    EXPECT_THROW(group->getBtn(3), engine::ScriptError);
}

}  // namespace
