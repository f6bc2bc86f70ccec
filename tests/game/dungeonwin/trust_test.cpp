// The auto-battle window: starting sets both switches and tells the chapter maps; the countdown after a won
// battle goes on by itself or ends trust mode on "Button_end".

#include "DungeonWinFixture.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/TrustUI.h"

#include "engine/ui/Controls.h"

namespace dungeonwintest {
namespace {

// Records the two trust events the window sends to the chapter maps, so the tests can check which
// were raised, how often and, from when they look, how soon.
class TrustTest : public DungeonWinTest {
  public:
    void SetUp() override {
        DungeonWinTest::SetUp();
        // The window is opened by id through the UI table, so the fixture supplies the row itself,
        // and defineid has to be the id the tests open.
        UiRow row;
        row.defineid = toInt(eUI::UI_FubenTrustUI);
        row.ClassName = "FubenTrustUI";
        row.IsSingle = 1;
        row.UiType = 4;
        row.UiName = "自动托管";
        UiTable::setRow(row);
        for (EvtId event : {EVT::CHAPTER_START_TRUST, EVT::CHAPTER_CONTINUE_TRUST}) {
            const EventHandler handler([this, event](const EventArgs&) { heard_.push_back(event); });
            EventManager::registEvent(event, handler, this);
            // The handler is kept because TearDown needs the same handler and owner to unregister
            // it.
            handlers_.emplace_back(event, handler);
        }
    }
    // The handlers capture this fixture, so they are taken out of the static event manager before
    // the fixture goes away. Otherwise a later event would call into a destroyed object.
    void TearDown() override {
        for (const auto& [event, handler] : handlers_) {
            EventManager::unregistEvent(event, handler, this);
        }
        DungeonWinTest::TearDown();
    }
    std::vector<EvtId> heard_;
    std::vector<std::pair<EvtId, EventHandler>> handlers_;
};

// The second pass leaves the checkbox alone and expects the potion switch to be off, so the box
// has to start unticked at each opening. Clearing the pool keeps the first pass's switches from
// leaking into the second.
TEST_F(TrustTest, StartSetsBothSwitchesAndTellsTheChapterMaps) {
    for (const bool potions : {true, false}) {
        SCOPED_TRACE(potions);
        heard_.clear();
        ChapterDataPool::get().clear();
        client().open(eUI::UI_FubenTrustUI, FubenTrustUI::Args{.state = 1});
        client().step();
        EXPECT_TRUE(visible("start_panel"));
        EXPECT_FALSE(visible("continue_panel"));
        if (potions) {
            ASSERT_TRUE(tap("checkbox"));
        }
        ASSERT_TRUE(tap("Button_start"));
        EXPECT_TRUE(ChapterDataPool::get().getIsOpenTrust());
        EXPECT_EQ(ChapterDataPool::get().getAutoUseStrength(), potions);
        // The event is already there before settle runs, so it is raised within the tap itself.
        // The window's closing is checked only after settling.
        EXPECT_EQ(heard_, std::vector<EvtId>{EVT::CHAPTER_START_TRUST});
        settle();
        EXPECT_FALSE(client().isOpen(eUI::UI_FubenTrustUI));
    }
}

TEST_F(TrustTest, CancelOnlyCloses) {
    client().open(eUI::UI_FubenTrustUI);
    client().step();
    ASSERT_TRUE(tap("Button_cancel"));
    settle();
    EXPECT_FALSE(client().isOpen(eUI::UI_FubenTrustUI));
    EXPECT_FALSE(ChapterDataPool::get().getIsOpenTrust());
    EXPECT_TRUE(heard_.empty());
}

TEST_F(TrustTest, CountdownGoesOnByItselfAfterThreeSeconds) {
    ChapterDataPool::get().setOpenTrust(true);
    client().open(eUI::UI_FubenTrustUI, FubenTrustUI::Args{.state = 3});
    client().step();
    EXPECT_TRUE(visible("continue_panel"));
    EXPECT_EQ(text("Label_times"), "3");
    client().runFor(1.0);
    EXPECT_EQ(text("Label_times"), "2");
    client().runFor(1.0);
    EXPECT_EQ(text("Label_times"), "1");
    EXPECT_TRUE(heard_.empty());
    // The extra 0.05 carries the total to 3.05 seconds, past the end of the third second, so the
    // result does not hang on frame rounding.
    client().runFor(1.05);
    EXPECT_EQ(heard_, std::vector<EvtId>{EVT::CHAPTER_CONTINUE_TRUST});
    EXPECT_FALSE(client().isOpen(eUI::UI_FubenTrustUI));
    EXPECT_TRUE(ChapterDataPool::get().getIsOpenTrust());
}

TEST_F(TrustTest, EndDuringTheCountdownClearsBothSwitches) {
    ChapterDataPool::get().setOpenTrust(true);
    ChapterDataPool::get().setAutoUseStrength(true);
    client().open(eUI::UI_FubenTrustUI, FubenTrustUI::Args{.state = 3});
    client().step();
    client().runFor(1.05);
    ASSERT_TRUE(tap("Button_end"));
    // With the 1.05 seconds before the tap this makes 4.05, well past the three at which a running
    // countdown would have continued.
    client().runFor(3);
    EXPECT_TRUE(heard_.empty()) << "an ended countdown does not continue";
    EXPECT_FALSE(ChapterDataPool::get().getIsOpenTrust());
    EXPECT_FALSE(ChapterDataPool::get().getAutoUseStrength());
    EXPECT_FALSE(client().isOpen(eUI::UI_FubenTrustUI));
}

TEST_F(TrustTest, ContinueStopsTheTickAndGoesOnAtOnce) {
    ChapterDataPool::get().setOpenTrust(true);
    client().open(eUI::UI_FubenTrustUI, FubenTrustUI::Args{.state = 3});
    client().step();
    ASSERT_TRUE(tap("Button_continue"));
    // Four seconds outlast the whole countdown, so a tick still running after the tap would add a
    // second event to the list.
    client().runFor(4);
    EXPECT_EQ(heard_, std::vector<EvtId>{EVT::CHAPTER_CONTINUE_TRUST}) << "exactly one continuation";
}

}  // namespace
}  // namespace dungeonwintest
