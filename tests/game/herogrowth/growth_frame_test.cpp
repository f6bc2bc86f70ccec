// The growth window's frame: tab rules, which tab window opens with which hero, the soul-spirit tab and the
// back action.

#include "game/herogrowth/GrowthFixture.h"

#include "app/global/EVT.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/wujiangchengzhang/ChengZhangMainUI.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"
#include "app/ui/wujiangchengzhang/WuJiangCZUI.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchInput.h"

#include <algorithm>

namespace growthtest {
namespace {

// Four heroes cover the cases the tab rules tell apart: the main hero, an orange one at level 60,
// a red one at 100 and a blue one at 30. Only the first two stand in the lineup.
class GrowthFrameTest : public GrowthTest {
  public:
    void SetUp() override {
        GrowthTest::SetUp();
        // 21001 orange, 21002 red with a gold model, 21004 blue; 20001 the main hero's kind.
        merge("partnerbase", R"({"21002": {"goldmodelID": 10051}})");
        heroes({hero("main-1", 20001, 80), hero("orange", 21001, 60), hero("red", 21002, 100),
                hero("blue", 21004, 30)});
        lineup({"main-1", "orange"});
    }
    // Fetched from the client on each call, so a frame that was reopened is never confused with an
    // earlier one.
    std::shared_ptr<ChengZhangMainUI> frame() {
        return client().window<ChengZhangMainUI>(eUI::UI_ChengZhangMain);
    }
    // Gives null when the button is missing or is of another type. Tabs are counted from 1, as in
    // the node names.
    engine::ui::Button* tabButton(int tab) {
        return dynamic_cast<engine::ui::Button*>(client().find("//Button_tab" + std::to_string(tab)));
    }
};

// Each case is decided by the hero's own data. The player's level is set to 120 first so that it
// closes none of these tabs, and is tested separately afterwards.
TEST_F(GrowthFrameTest, TabRulesFollowTheHeroAndThePlayer) {
    struct Case {
        std::string uuid;
        int tab;
        bool enabled;
        const char* why;
    };
    const std::vector<Case> cases{
        {"main-1", 1, false, "the main hero's definition closes level-up (isopen entry 2 is 0)"},
        {"orange", 1, true, "an ordinary hero levels up"},
        {"blue", 5, false, "awakening needs hero level 50"},
        {"orange", 5, true, "awakening from level 50"},
        {"blue", 7, false, "talents need level 100"},
        {"red", 7, true, "a red hero at level 100"},
        {"main-1", 6, false, "the main hero is never deified"},
        {"orange", 6, false, "deification needs breakthrough 8"},
        {"orange", 8, false, "an orange hero without an open soul spirit"},
        {"red", 8, false, "soul spirit needs breakthrough 12"},
    };
    PlayerData::get().level = 120;
    for (const Case& c : cases) {
        EXPECT_EQ(ChengZhangMainUI::isTabEnabled(*record(c.uuid), c.tab), c.enabled) << c.why;
    }
    // Tab 2 opens for players from level 5, so level 3 closes it whatever the hero is like.
    PlayerData::get().level = 3;
    EXPECT_FALSE(ChengZhangMainUI::isTabEnabled(*record("orange"), 2))
        << "the player is below the open level";
    PlayerData::get().level = 120;
    // The record is changed in place. This hero's talent list ends at breakthrough 3, so there is
    // no further one to make.
    record("orange")->data.tplevel = 3;
    EXPECT_FALSE(ChengZhangMainUI::isTabEnabled(*record("orange"), 2)) << "at the top of its talent list";
    record("orange")->data.tmlevel = 18;
    EXPECT_FALSE(ChengZhangMainUI::isTabEnabled(*record("orange"), 4)) << "destiny stops at 18";
}

// Opening a tab from outside does not ask whether the tab is enabled. The main hero gets the
// level-up window even though its button is drawn as disabled.
TEST_F(GrowthFrameTest, TheLevelUpJumpOpensTheTabWindowForAHeroWhoseTabIsDisabled) {
    openGrowth("main-1", 1);
    ASSERT_TRUE(client().isShown(eUI::UI_WuJiangChengZhang));
    EXPECT_EQ(client().window<WuJiangCZUI>(eUI::UI_WuJiangChengZhang)->hero(), record("main-1"));
    EXPECT_FALSE(tabButton(1)->isBright()) << "its tab button shows as disabled";
    EXPECT_TRUE(tabButton(1)->getChildByName("Image_disable")->isVisible());
}

TEST_F(GrowthFrameTest, ALockedTabSaysWhyWhenTapped) {
    PlayerData::get().level = 120;
    openGrowth("blue", 2);
    ASSERT_TRUE(client().isShown(eUI::UI_WJTuPo));
    // Locked is only a matter of looks: if touch were switched off as well, the tap could not
    // bring up the reason.
    ASSERT_TRUE(tabButton(5)->isTouchEnabled()) << "the locked awakening tab takes its tap";
    engine::ui::tap(*tabButton(5));
    client().step();
    ASSERT_TRUE(client().isShown(eUI::UI_CommonUIShowTips));
    EXPECT_EQ(client().text("//Text_1"), "英雄等级达到50级可觉醒");
    EXPECT_FALSE(client().isOpen(eUI::UI_WJAwake)) << "and opens nothing";
    // Where no single requirement is named, the general sentence is given. The main hero can never
    // meet the conditions for tab 6.
    EXPECT_EQ(ChengZhangMainUI::lockedReason(*record("main-1"), 6), "该英雄尚未满足开启条件");
    PlayerData::get().level = 3;
    // Here the player's level is what is missing, so the text names that level and not a condition
    // of the hero.
    EXPECT_EQ(ChengZhangMainUI::lockedReason(*record("orange"), 2), "5级开启")
        << "below the player's open level";
}

TEST_F(GrowthFrameTest, TabWindowsReplaceEachOtherAboveTheFrame) {
    openGrowth("orange", 1);
    ASSERT_TRUE(client().isShown(eUI::UI_WuJiangChengZhang));
    ASSERT_TRUE(client().tap("//Button_tab2"));
    EXPECT_TRUE(client().isShown(eUI::UI_WJTuPo));
    EXPECT_FALSE(client().isOpen(eUI::UI_WuJiangChengZhang)) << "the group closes the tab shown before";
    EXPECT_EQ(frame()->currentTab(), 2);
    // Top first.
    const std::vector<WindowId> order = client().order();
    // The order runs from the top window down, so a smaller position means nearer to the player.
    const auto tabAt = std::find(order.begin(), order.end(), eUI::UI_WJTuPo);
    const auto frameAt = std::find(order.begin(), order.end(), eUI::UI_ChengZhangMain);
    EXPECT_LT(tabAt, frameAt) << "the tab stays above the frame";
}

TEST_F(GrowthFrameTest, OnlyTabsSixToEightScrollTheRowToItsEnd) {
    auto* row = dynamic_cast<engine::ui::ScrollView*>(client().find("//ScrollView_tab"));
    openGrowth("red", 5);
    row = dynamic_cast<engine::ui::ScrollView*>(client().find("//ScrollView_tab"));
    ASSERT_NE(row, nullptr);
    // Kept as a plain number, because the position is read again after the frame has moved to tab
    // 6.
    const float start = row->getInnerContainerPosition().x;
    openGrowth("red", 6);
    // The content moves left to bring the end of the row into view, so x becomes smaller.
    EXPECT_LT(row->getInnerContainerPosition().x, start) << "tab 6 scrolls the row";
}

TEST_F(GrowthFrameTest, TheSoulSpiritTabAppearsAfterABreakthroughThatOpensIt) {
    // Thirteen talents keep breakthrough 12 inside the list, and the gold model is given together
    // with them. The hero records are built again below, since those made in the set-up came from
    // the old rows.
    merge("partnerbase", R"({"21001": {"goldmodelID": 10041, "tianfu": [1,2,3,4,5,6,7,8,9,10,11,12,13]}})");
    // The table was read again: the records take the new rows.
    pkt::InventoryPartner orange = hero("orange", 21001, 60);
    orange.tplevel = 12;
    heroes({hero("main-1", 20001, 80), orange});
    lineup({"main-1", "orange"});
    openGrowth("orange", 2);
    // Breakthrough 12 alone is not enough for an orange hero: the tab stays hidden while its
    // deification level is 0.
    EXPECT_FALSE(tabButton(8)->isVisible()) << "an orange hero below deification 12";
    record("orange")->data.fslevel = 12;
    // Writing the level changes nothing on screen. The breakthrough event makes the frame work out
    // its tabs again.
    EventManager::sendEvent(evt::RECV_TUPOOK{record("orange")});
    EXPECT_TRUE(tabButton(8)->isVisible()) << "shown without reopening the frame";
}

// The third argument of openGrowth is the lineup position. Back shows the hidden lineup again and
// sends that position, so the player returns to the hero they came from.
TEST_F(GrowthFrameTest, BackReturnsToTheLineupPositionOrTheWindowsItHid) {
    probeWindow(eUI::UI_Knight, 1);
    std::optional<evt::KNIGHT_SET_SELECTPOS> selected;
    // The handler writes to a local variable, so it must be removed before the test ends; `this`
    // is the key under which it is removed.
    EventManager::registEvent(EventHandler([&](const evt::KNIGHT_SET_SELECTPOS& pos) { selected = pos; }),
                              this);
    // Opened first, so that the frame has a window to hide and to restore.
    client().open(eUI::UI_Knight);
    openGrowth("orange", 1, 2);
    ASSERT_TRUE(client().tap("//Button_back"));
    EXPECT_TRUE(client().isShown(eUI::UI_Knight));
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->position, 2);
    EXPECT_FALSE(client().isShown(eUI::UI_ChengZhangMain)) << "the frame hid the lineup, so it hides itself";
    EXPECT_FALSE(client().isShown(eUI::UI_WuJiangChengZhang));
    EventManager::removeObjectAllFunc(EVT::KNIGHT_SET_SELECTPOS, this);
}

TEST_F(GrowthFrameTest, ANewerRecordFromATabReplacesTheFramesHero) {
    openGrowth("orange", 1);
    // Only one hero is sent, as an update, and the bag then holds the new record for "orange" that
    // the event passes on.
    heroes({hero("orange", 21001, 61)}, "updateone");
    EventManager::sendEvent(evt::UPDATE_KNIGHT_DATA{record("orange")});
    // Compares the record itself: the frame must give up its old pointer, or it would go on
    // showing level 60.
    EXPECT_EQ(frame()->hero(), record("orange"));
    EXPECT_EQ(frame()->hero()->data.level, 61);
}

}  // namespace
}  // namespace growthtest
