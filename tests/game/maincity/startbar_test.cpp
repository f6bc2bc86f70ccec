// The road from the main scene to the main city screen, the six tabs of the start bar and the back key.

#include "game/maincity/MainCityFixture.h"

#include "app/global/EVT.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/RedPoint.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/InventoryUI.h"

#include "engine/ui/Button.h"

namespace {

// Adds two shortcuts on top of the fixture. Both reach through startBar() and dereference what it
// returns, so a test has to call enterMainCity() before it uses either of them.
class StartBarTest : public MainCityTest {
  protected:
    // The marked tab; 0 when none is marked.
    int marked() {
        const auto tab = startBar()->markedTab();
        return tab.value_or(0);
    }
    // Taps the tab's real button rather than opening the window directly, so the bar's own press
    // handling is part of what is tested. A missing button is recorded with its tab number and
    // returned as false, which lets an ASSERT_TRUE around the call stop the test. True does not
    // promise that a window opened: the destiny case below gets true and still finds the chapter
    // window closed.
    bool pressTab(int tab) {
        engine::ui::Widget* button = startBar()->getBtn(tab);
        if (button == nullptr) {
            ADD_FAILURE() << "no button for tab " << tab;
            return false;
        }
        return engine::ui::tap(*button);
    }
};

TEST_F(StartBarTest, EnteringTheMainSceneOpensTheStartBarWhichOpensTheMainCityScreen) {
    // The log has to be attached before the scene is entered, because the order of the show events
    // sent during entry is what gets compared.
    auto& shown = watch(EVT::UI_SHOW);
    enterMainCity();
    ASSERT_TRUE(client.isShown(eUI::UI_STARTBAR));
    ASSERT_TRUE(client.isShown(eUI::UI_Main));
    ASSERT_GE(shown.size(), 2u);
    // The screen's own overlays (the red packets) open while it is built, before it shows.
    const auto firstShown = [&shown](WindowId id) {
        std::size_t i = 0;
        // Stops at the first show event of the window, or at shown.size() when there is none. A
        // window that never showed therefore counts as later than the ones that did, and a missing
        // city screen would fail the comparison below.
        while (i < shown.size() && shown[i].get<int>(0) != toInt(id)) {
            ++i;
        }
        return i;
    };
    EXPECT_LT(firstShown(eUI::UI_Main), firstShown(eUI::UI_STARTBAR))
        << "the bar opens the screen while it is created";
    EXPECT_EQ(startBar()->showIndex(), 1);
    EXPECT_EQ(marked(), 1);
    const std::vector<WindowId> order = client.order();
    // The comparison reads order() from the topmost window down, so the smaller position belongs
    // to the window drawn above.
    const auto bar = std::find(order.begin(), order.end(), eUI::UI_STARTBAR);
    const auto city = std::find(order.begin(), order.end(), eUI::UI_Main);
    EXPECT_LT(bar, city) << "the bar is drawn above the tab windows";
}

TEST_F(StartBarTest, EachTabOpensItsWindowMarksItAndHidesTheMainCityScreen) {
    enterMainCity();
    // Both logs start after entry, so they hold what the six presses send and nothing from
    // building the screen.
    auto& lineupPosition = watch(EVT::KNIGHT_SET_SELECTPOS);
    auto& bagPage = watch(EVT::INVENTORYUI_UPDATE_PAGE);
    // The order matters: tab 1 is already current after entry, so starting at 2 and ending at 1
    // makes each press a real change of tab.
    const std::pair<int, WindowId> tabs[] = {{2, eUI::UI_Knight},  {3, eUI::UI_CHAPTER},
                                             {4, eUI::UI_WanFaUI}, {5, eUI::UI_INVENTORY},
                                             {6, eUI::UI_STORE},   {1, eUI::UI_Main}};
    for (const auto& [tab, window] : tabs) {
        ASSERT_TRUE(pressTab(tab)) << "tab " << tab;
        EXPECT_TRUE(client.isShown(window)) << "tab " << tab;
        EXPECT_EQ(marked(), tab);
        EXPECT_EQ(startBar()->showIndex(), tab);
        for (const auto& [other, otherWindow] : tabs) {
            // The city screen is left out because it stays open behind the others. Tabs visited
            // earlier must be closed, not just hidden: when tab 4 is pressed, the windows of tabs
            // 2 and 3 may no longer be open.
            if (other != tab && otherWindow != eUI::UI_Main) {
                EXPECT_FALSE(client.isOpen(otherWindow))
                    << "tab " << other << " left open behind tab " << tab;
            }
        }
        EXPECT_TRUE(client.isOpen(eUI::UI_Main)) << "the main city screen stays behind every tab";
        EXPECT_TRUE(client.isShown(eUI::UI_STARTBAR));
    }
    // Six presses leave one entry in each log: the lineup tab asks for position 1 and the bag tab
    // for page 1. A second entry would mean that another tab sends the event as well.
    ASSERT_EQ(lineupPosition.size(), 1u);
    EXPECT_EQ(lineupPosition[0].get<int>(0), 1);
    EXPECT_TRUE(lineupPosition[0].get<bool>(1));
    ASSERT_EQ(bagPage.size(), 1u);
    EXPECT_EQ(bagPage[0].get<int>(0), 1);
    // The bag gets its page list through its opening arguments, so a press on the tab has to pass
    // them along; argument 0 is the InventoryUI::Args.
    const auto bag = MainCityProbeUI::openingsOf(eUI::UI_INVENTORY);
    ASSERT_EQ(bag.size(), 1u);
    const auto bagTabs = bag[0].args.get<InventoryUI::Args>(0).tabs;
    ASSERT_EQ(bagTabs.size(), 2u);
    EXPECT_EQ(bagTabs[0].name, "tab1");
    EXPECT_EQ(bagTabs[1].itemtype, ItemShowType::jxcom);
}

TEST_F(StartBarTest, SwitchingTabsDropsTheStackBehindTheNewTabButKeepsTheMainCityScreen) {
    enterMainCity();
    // Layer 1 with hideOther makes this window hide the bag when it opens. The checks of the
    // status and of the mark below depend on that shape.
    probeRow(eUI::UI_ITEMS_COMPOSEMAIN, {.layer = 1, .hideOther = 1});
    ASSERT_TRUE(pressTab(5));
    client.open(eUI::UI_ITEMS_COMPOSEMAIN);
    ASSERT_EQ(client.status(eUI::UI_INVENTORY), eUIStatus::UIS_Hided);
    EXPECT_EQ(marked(), 0) << "the bag hidden by another window leaves no mark";
    EXPECT_EQ(startBar()->showIndex(), 5) << "the current tab stays";
    // The feature jumps to the lineup: the stack behind it is the compose window, then the bag.
    client.open(eUI::UI_Knight);
    ASSERT_TRUE(client.isShown(eUI::UI_STARTBAR));
    EXPECT_EQ(marked(), 2);

    // At this point the lineup, the compose window and the bag are stacked over the city screen.
    // One press has to close all three, tab window or not, and leave the city screen open but
    // hidden.
    ASSERT_TRUE(pressTab(3));
    EXPECT_TRUE(client.isShown(eUI::UI_CHAPTER));
    EXPECT_FALSE(client.isOpen(eUI::UI_Knight));
    EXPECT_FALSE(client.isOpen(eUI::UI_ITEMS_COMPOSEMAIN));
    EXPECT_FALSE(client.isOpen(eUI::UI_INVENTORY));
    EXPECT_EQ(client.status(eUI::UI_Main), eUIStatus::UIS_Hided) << "not shown again, not closed";

    // Closing a window is not a tab press, so the hidden city screen stays hidden. It takes the
    // press on tab 1 to show it again.
    client.close(eUI::UI_CHAPTER);
    EXPECT_FALSE(client.isShown(eUI::UI_Main)) << "closing the tab window gives nothing back";
    ASSERT_TRUE(pressTab(1));
    EXPECT_TRUE(client.isShown(eUI::UI_Main));
    EXPECT_EQ(marked(), 1);
}

TEST_F(StartBarTest, PressingTheCurrentTabAgainClosesWhatItsWindowHid) {
    enterMainCity();
    probeRow(eUI::UI_ITEMS_COMPOSEMAIN, {.layer = 1, .hideOther = 1});
    client.open(eUI::UI_ITEMS_COMPOSEMAIN);
    ASSERT_EQ(marked(), 0);
    // A jump back to the main city leaves the compose window hidden behind it.
    client.open(eUI::UI_Main);
    ASSERT_EQ(client.status(eUI::UI_ITEMS_COMPOSEMAIN), eUIStatus::UIS_Hided);
    // Tab 1 is current already, so this press switches nothing. Its effect is the clean-up: the
    // compose window goes from hidden to closed.
    ASSERT_TRUE(pressTab(1));
    EXPECT_TRUE(client.isShown(eUI::UI_Main));
    EXPECT_FALSE(client.isOpen(eUI::UI_ITEMS_COMPOSEMAIN));
    EXPECT_EQ(marked(), 1);
    // With nothing left to drop, a further press must neither close the screen nor take its mark
    // away.
    ASSERT_TRUE(pressTab(1));
    EXPECT_TRUE(client.isShown(eUI::UI_Main)) << "the screen on top is raised in place";
    EXPECT_EQ(marked(), 1);
}

// The bar lies over the lower part of every window below it: it shows only while one of its six windows is
// the one in front there, so a touch meant for another window's button is never taken by a tab.
TEST_F(StartBarTest, TheBarStandsOnlyOverItsOwnWindows) {
    enterMainCity();
    struct Case {
        const char* what;
        WindowId window;
        ProbeRow shape;
        bool barShown;
    };
    // The rows vary two properties, the layer and hideOther. Either layer 1 or hideOther is enough
    // to take the bar away; of the four shapes, just layer 3 without hideOther keeps it.
    const Case cases[] = {
        {"a full-screen window of another feature",
         eUI::UI_ITEMS_COMPOSEMAIN,
         {.layer = 1, .hideOther = 1},
         false},
        {"a window below the bar that hides nothing", eUI::UI_BAGSELL, {.layer = 1}, false},
        {"a full-screen window above the bar", eUI::UI_ITEMS_SELL, {.layer = 3, .hideOther = 1}, false},
        {"a dialog above the bar", eUI::UI_SystemSetUp, {.layer = 3}, true},
    };
    for (const Case& c : cases) {
        probeRow(c.window, c.shape);
        client.open(c.window);
        EXPECT_EQ(client.isShown(eUI::UI_STARTBAR), c.barShown) << c.what;
        // A button of the window where the lineup tab is: the tap is the window's, over the bar or without
        // it.
        const engine::Vec2 tab = engine::ui::worldCenter(*startBar()->getBtn(2));
        // Counts per window, so each pass starts from zero. The click handler refers to this
        // local, and the window is closed in the same pass, so no later tap of this test reaches
        // the handler.
        int presses = 0;
        auto button = engine::ui::Button::create();
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize({60, 60});
        // A world position is used here as a position inside frameNode. The button covers the tab
        // only as long as the window's frame sits unscaled at the world origin.
        button->setPosition(tab);
        button->addClickEventListener([&presses](engine::ui::Widget*) { ++presses; });
        client.window(c.window)->frameNode->addChild(button);
        // The tap goes to a point, not to a chosen widget, so whatever is in front there receives
        // it. One press together with a closed lineup window shows that the tab did not take the
        // touch too.
        EXPECT_TRUE(client.tapAt(tab)) << c.what;
        EXPECT_EQ(presses, 1) << c.what << ": the window's own button takes the tap";
        EXPECT_FALSE(client.isOpen(eUI::UI_Knight)) << c.what;
        client.close(c.window);
        EXPECT_TRUE(client.isShown(eUI::UI_Main)) << c.what;
        EXPECT_TRUE(client.isShown(eUI::UI_STARTBAR)) << c.what << ": back over the main city";
        EXPECT_EQ(marked(), 1) << c.what;
    }
    // The bag opened by a feature over another feature's window brings the bar back over it.
    client.open(eUI::UI_ITEMS_COMPOSEMAIN);
    client.open(eUI::UI_INVENTORY);
    EXPECT_TRUE(client.isShown(eUI::UI_STARTBAR));
    EXPECT_EQ(marked(), 5);
}

TEST_F(StartBarTest, ATabWindowOpenedByAFeatureBecomesTheCurrentTab) {
    enterMainCity();
    client.open(eUI::UI_INVENTORY);
    EXPECT_EQ(marked(), 5);
    EXPECT_EQ(startBar()->showIndex(), 5);
    client.close(eUI::UI_INVENTORY);
    // The test opens the city screen itself and looks at the mark only afterwards, so it fixes
    // nothing about the mark between the two calls.
    client.open(eUI::UI_Main);
    EXPECT_EQ(marked(), 1) << "the screen shown again marks tab 1";
}

TEST_F(StartBarTest, ATabPressWhileTheDestinyTabHoldsRequestsChangesNothing) {
    enterMainCity();
    probeRow(eUI::UI_WJTianMingTipsUI, {.layer = 3});
    // While this shared callback name is set, a tab press is held back: the request lands in
    // PreCallBack and the prompt opens in place of the chapter window.
    PendingWindowCall::get().OpenCallback = "tianming";
    ASSERT_TRUE(pressTab(3));
    EXPECT_FALSE(client.isOpen(eUI::UI_CHAPTER));
    EXPECT_EQ(startBar()->showIndex(), 1);
    EXPECT_EQ(marked(), 1);
    ASSERT_TRUE(PendingWindowCall::get().PreCallBack.has_value());
    EXPECT_EQ(PendingWindowCall::get().PreCallBack->id, eUI::UI_CHAPTER)
        << "the request waits for the prompt";
    EXPECT_TRUE(client.isShown(eUI::UI_WJTianMingTipsUI));
}

TEST_F(StartBarTest, FourTabsCarryRedPointsAndTheCityAndBagTabsNever) {
    enterMainCity();
    const std::pair<WindowId, const char*> points[] = {{eUI::UI_Knight, "//img_red_zhenrong"},
                                                       {eUI::UI_CHAPTER, "//img_red_fuben"},
                                                       {eUI::UI_WanFaUI, "//img_red_wanfa"},
                                                       {eUI::UI_STORE, "//img_red_shancheng"}};
    for (const auto& [key, widget] : points) {
        EXPECT_FALSE(visible(widget)) << widget << " starts hidden";
        EventManager::sendEvent(EVT::UI_RED_POINT_OPEN, toInt(key));
        EXPECT_TRUE(visible(widget)) << widget;
        EventManager::sendEvent(EVT::UI_RED_POINT_CLOSE, toInt(key));
        EXPECT_FALSE(visible(widget)) << widget;
    }
    // The loop has switched each point off again before this, so any widget visible from here on
    // was lit by one of these two keys.
    EventManager::sendEvent(EVT::UI_RED_POINT_OPEN, toInt(eUI::UI_Main));
    EventManager::sendEvent(EVT::UI_RED_POINT_OPEN, toInt(eUI::UI_INVENTORY));
    for (const auto& [key, widget] : points) {
        EXPECT_FALSE(visible(widget)) << widget << " lit by another tab's key";
    }
}

TEST_F(StartBarTest, TheBackKeyClosesEverythingAboveTheBarAndReturnsToTheCurrentTab) {
    enterMainCity();
    probeRow(eUI::UI_ITEMS_COMPOSEMAIN, {.layer = 1, .hideOther = 1});
    probeRow(eUI::UI_SystemSetUp, {.layer = 3});
    ASSERT_TRUE(pressTab(2));
    // Watched only after the press on tab 2, since a lineup press sends this event itself. An
    // empty log at the end then proves that the return by back key does not reset the position.
    auto& lineupPosition = watch(EVT::KNIGHT_SET_SELECTPOS);
    client.open(eUI::UI_ITEMS_COMPOSEMAIN);
    client.open(eUI::UI_SystemSetUp);
    ASSERT_FALSE(client.isShown(eUI::UI_Knight));
    ASSERT_FALSE(client.isShown(eUI::UI_STARTBAR)) << "the compose window has the whole screen";

    // The result tells two cases apart. The first call gives 0: the key is used up by closing the
    // dialog and the compose window and bringing the lineup back. The second finds the lineup in
    // front, changes nothing and gives 1.
    EXPECT_EQ(client.scene().backButtonCallback(), 0) << "no tab window shows: the bar takes the key";
    EXPECT_FALSE(client.isOpen(eUI::UI_SystemSetUp)) << "windows above the bar close";
    EXPECT_TRUE(client.isShown(eUI::UI_Knight));
    EXPECT_FALSE(client.isOpen(eUI::UI_ITEMS_COMPOSEMAIN));
    EXPECT_TRUE(client.isShown(eUI::UI_STARTBAR));
    EXPECT_EQ(marked(), 2);
    EXPECT_TRUE(lineupPosition.empty()) << "the lineup keeps the position the player had selected";

    EXPECT_EQ(client.scene().backButtonCallback(), 1) << "with a tab window in front the app may quit";
    EXPECT_TRUE(client.isShown(eUI::UI_Knight));
}

}  // namespace
