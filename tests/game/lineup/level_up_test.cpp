/*
 * Feeds level packets to the level-up popup through the test client, then checks open windows,
 * event counts, recorded native calls and the data the popup leaves behind. A packet with a higher
 * level shows the popup at once, unless a battle or its intro is open; then the level is
 * remembered and closing the battle shows it. The later tests follow an open popup through its
 * touch delay, its labels and its rows. Each test first stores a current level, because only a
 * packet above it has any effect.
 */
#include "game/lineup/LineupFixture.h"

#include "app/global/EVT.h"
#include "app/public/KnightPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/knight/KnightEvents.h"
#include "app/ui/knight/LevelUpPopup.h"
#include "app/ui/knight/LevelupUI.h"
#include "config/Config.h"

#include "engine/platform/Native.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace lineuptest {
namespace {

// Counts the three events the tests ask about. GoogleTest builds a new fixture object for each
// test, so the counts start from nothing every time.
class LevelUpTest : public LineupTest {
  protected:
    void SetUp() override {
        LineupTest::SetUp();
        // The base level for tests that set none: 6 is then a rise, while 5, 3 and 0 are not.
        PlayerData::get().level = 5;
        for (const WindowId window : std::initializer_list<WindowId>{
                 eUI::UI_BATTLE, eUI::UI_BATTLE_BEFORE_ANIM, eUI::UI_CLEANUP, eUI::UI_ChengZhangMain}) {
            probeWindow(window, 2);
        }
        for (const EventId& event : {EventId(EVT::PLAYER_LEVEL_UP), EventId(EVT::CLEANUPEX_FINISH),
                                     EventId(LevelupUI::kCloseEvent)}) {
            // The handler copies `event`, since the loop's reference is gone by the time the event
            // fires. Passing `this` as the owner lets TearDown take the handler off again.
            EventManager::registEvent(
                event, EventHandler([this, event](const EventArgs&) { ++counts_[event.toString()]; }), this);
        }
    }
    void TearDown() override {
        // The handlers write to `counts_` through `this`, so they have to go before the fixture is
        // destroyed; one left registered would write into freed memory at the next event.
        for (const EventId& event : {EventId(EVT::PLAYER_LEVEL_UP), EventId(EVT::CLEANUPEX_FINISH),
                                     EventId(LevelupUI::kCloseEvent)}) {
            EventManager::removeObjectAllFunc(event, this);
        }
        LineupTest::TearDown();
    }

    void levelUp(std::uint32_t level) { client().push(PktType::SC_LevelUp, pkt::SC_LevelUp{level, 777}); }
    std::shared_ptr<LevelupUI> popup() { return client().window<LevelupUI>(eUI::UI_LevelupUI); }
    // Indexing the map creates a missing entry with 0, so an event that never fired reads as 0 and
    // needs no special case.
    int count(const EventId& event) { return counts_[event.toString()]; }
    // Matches on the end of the name, so whatever prefix the platform puts before `submitRoleInfo`
    // does not matter. It counts every recorded call, not just those since the last packet.
    std::size_t roleReports() {
        std::size_t reports = 0;
        for (const auto& call : engine::Native::get().calls()) {
            reports += call.name.ends_with("submitRoleInfo") ? 1 : 0;
        }
        return reports;
    }

    std::map<std::string, int> counts_;
};

TEST_F(LevelUpTest, ALevelNotAboveTheCurrentOneDoesNothing) {
    Config::reset(engine::TargetPlatform::Android);
    // Equal, lower and zero. None of them is accepted, so the stored level is still 5 for each
    // round.
    for (const std::uint32_t level : {5u, 3u, 0u}) {
        levelUp(level);
    }
    EXPECT_FALSE(client().isOpen(eUI::UI_LevelupUI));
    EXPECT_EQ(count(EVT::PLAYER_LEVEL_UP), 0);
    EXPECT_FALSE(redPoint(eUI::UI_Knight).has_value()) << "not even the red point";
    EXPECT_EQ(roleReports(), 0u);
    EXPECT_FALSE(g_getNeedShowLevelUp());
}

TEST_F(LevelUpTest, ALevelUpIsReportedAndShownAtOnce) {
    Config::reset(engine::TargetPlatform::Android);
    PlayerData::get().AutoIncValue[11].curcount = 40;
    levelUp(6);
    ASSERT_EQ(roleReports(), 1u);
    const auto calls = engine::Native::get().calls();
    // Searching from the back finds the newest report. `calls` is a local copy, which keeps both
    // reverse iterators in one container and `report` below valid until the test ends.
    const auto call = std::find_if(calls.rbegin(), calls.rend(),
                                   [](const auto& c) { return c.name.ends_with("submitRoleInfo"); });
    ASSERT_NE(call, calls.rend());
    const auto& report = call->args.at("args");
    EXPECT_EQ(report.at(0), 2) << "the level-up report";
    EXPECT_EQ(report.at(3), "6");
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->level(), 6);
    EXPECT_EQ(client().text("//Panel_level//Label_old"), "5");
    EXPECT_EQ(client().text("//Panel_level//Label_new"), "6");
    EXPECT_EQ(count(EVT::CLEANUPEX_FINISH), 1) << "the extended sweep shows its summary";
    EXPECT_TRUE(redPoint(eUI::UI_Knight).has_value()) << "the red point was recomputed";
}

TEST_F(LevelUpTest, TwoLevelUpsDuringABattleGiveOnePopupWithTheLaterLevel) {
    client().open(eUI::UI_BATTLE);
    levelUp(6);
    // The second packet replaces the remembered level instead of queueing another popup: 6 is
    // overwritten by 7, and 7 is what the popup shows after the battle.
    levelUp(7);
    EXPECT_FALSE(client().isOpen(eUI::UI_LevelupUI));
    EXPECT_TRUE(g_getNeedShowLevelUp()) << "the checkpoint window waits for the popup";
    EXPECT_EQ(LevelUpPopup::rememberedLevel(), 7);
    client().close(eUI::UI_BATTLE);
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->level(), 7);
    EXPECT_FALSE(g_getNeedShowLevelUp());
    // A popup shown at once fires this event, as the test above expects; one released by the end
    // of a battle must not.
    EXPECT_EQ(count(EVT::CLEANUPEX_FINISH), 0) << "the release does not end the extended sweep";
    client().close(eUI::UI_LevelupUI);
    // A second battle opened and closed would bring the popup back if the first release had not
    // used up the remembered level.
    client().open(eUI::UI_BATTLE);
    client().close(eUI::UI_BATTLE);
    EXPECT_FALSE(client().isOpen(eUI::UI_LevelupUI)) << "shown once";
}

TEST_F(LevelUpTest, TheBattleIntroHoldsThePopupButDoesNotReleaseIt) {
    client().open(eUI::UI_BATTLE_BEFORE_ANIM);
    levelUp(6);
    // Closing the intro alone leaves the popup waiting. Only the close of UI_BATTLE below lets it
    // out, so a popup held by the intro still comes after the fight.
    client().close(eUI::UI_BATTLE_BEFORE_ANIM);
    EXPECT_FALSE(client().isOpen(eUI::UI_LevelupUI));
    EXPECT_TRUE(g_getNeedShowLevelUp());
    client().open(eUI::UI_BATTLE);
    client().close(eUI::UI_BATTLE);
    EXPECT_TRUE(client().isOpen(eUI::UI_LevelupUI));
}

// A main scene left during a battle must not hand the next login a stale popup (or a checkpoint map that
// waits for one).
TEST_F(LevelUpTest, LeavingTheMainSceneForgetsAWaitingPopup) {
    client().open(eUI::UI_BATTLE);
    levelUp(6);
    ASSERT_TRUE(g_getNeedShowLevelUp());
    // Leaving the scene must drop both the remembered level and the flag. The battle opened and
    // closed after the next login proves that nothing is left to release.
    client().enterLoginScene();
    EXPECT_FALSE(g_getNeedShowLevelUp());
    EXPECT_EQ(LevelUpPopup::rememberedLevel(), 0);
    client().enterMainScene();
    client().open(eUI::UI_BATTLE);
    client().close(eUI::UI_BATTLE);
    EXPECT_FALSE(client().isOpen(eUI::UI_LevelupUI));
}

TEST_F(LevelUpTest, TouchesWaitASecondAndOnlyThePanelSendsTheCloseEvent) {
    levelUp(6);
    ASSERT_TRUE(popup());
    // Above the back panel, where only the full-screen panel takes a touch.
    const engine::Vec2 outside{320, 930};
    client().runFor(0.5);
    // The tap reports true even while the popup ignores it: the panel still takes the touch, it
    // just does not close.
    EXPECT_TRUE(client().tapAt(outside));
    EXPECT_TRUE(client().isOpen(eUI::UI_LevelupUI)) << "ignored during the first second";
    // 0.5 and 0.6 seconds make 1.1, just past the one-second delay.
    client().runFor(0.6);
    EXPECT_TRUE(client().tapAt(outside));
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_LevelupUI));
    EXPECT_EQ(count(LevelupUI::kCloseEvent), 1);

    // Level 4's third row opens at 9: no button, its tip names the level, and the row still closes.
    PlayerData::get().level = 3;
    // The stored level was lowered first, since a packet with 4 would otherwise be no rise and
    // open nothing.
    levelUp(4);
    ASSERT_TRUE(popup());
    EXPECT_EQ(client().text("//Panel_fun3//Label_tip"), "9级开启");
    EXPECT_FALSE(client().find("//Panel_fun3//Button_go")->isVisible());
    EXPECT_TRUE(client().find("//Panel_fun1//Label_tip")->isVisible());
    // This is a new popup with a delay of its own; the time spent on the first one does not count.
    client().runFor(1.1);
    EXPECT_TRUE(client().tap("//Panel_fun3"));
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_LevelupUI));
    // Still the 1 from the tap on the full-screen panel. The row closed the popup without adding
    // to it.
    EXPECT_EQ(count(LevelupUI::kCloseEvent), 1) << "a row does not send it";
}

// Once the entrance has played, every label the popup shows says something and is drawn: opaque through all
// that holds it, in a colour that shows, and on the back panel.
TEST_F(LevelUpTest, EveryTextShowsOnTheBackPanelOnceTheEntranceHasPlayed) {
    PlayerData::get().level = 1;
    levelUp(2);
    ASSERT_TRUE(popup());
    EXPECT_TRUE(popup()->isEntering()) << "its content is still hidden";
    client().runFor(LevelupUI::kTouchDelay + 0.6);
    EXPECT_FALSE(popup()->isEntering());
    const engine::Node* back = client().find("//Image_back");
    ASSERT_NE(back, nullptr);
    // The panel's own rectangle in world coordinates, so that labels nested at any depth can be
    // compared with it in one space.
    const engine::Rect panel = back->nodeToWorldTransform().applyToRect(
        {0, 0, back->getContentSize().width, back->getContentSize().height});

    std::map<std::string, std::string> shown;
    // A depth-first walk with its own stack. The raw pointers stay good because the client is not
    // stepped during the walk, so the popup's tree does not change.
    std::vector<const engine::Node*> pending{popup()->frameNode.get()};
    while (!pending.empty()) {
        const engine::Node* node = pending.back();
        pending.pop_back();
        // Skipping a hidden node skips everything below it as well, so the tip of a row that shows
        // its button is not examined.
        if (!node->isVisible()) {
            continue;
        }
        for (const engine::Node::Ptr& child : node->getChildren()) {
            pending.push_back(child.get());
        }
        const auto* label = dynamic_cast<const engine::ui::Text*>(node);
        if (label == nullptr) {
            continue;
        }
        std::string path = label->getName();
        // Starts with the text colour's alpha and multiplies in the opacity of each ancestor and
        // of the label itself, each as a share of 255. One value of 253 gives 0.992 and passes;
        // two of them give 0.984 and fail.
        double alpha = label->getTextColor().a / 255.0;
        for (const engine::Node* up = label->getParent(); up != nullptr; up = up->getParent()) {
            path.insert(0, up->getName() + "/");
            alpha *= up->getOpacity() / 255.0;
        }
        alpha *= label->getOpacity() / 255.0;
        // Cutting the path at the back panel keeps the expected keys free of the names of the
        // nodes above it.
        const std::size_t onBack = path.find("Image_back/");
        shown[onBack == std::string::npos ? path : path.substr(onBack)] = label->getString();
        EXPECT_FALSE(label->getString().empty()) << path;
        EXPECT_GT(label->getFontSize(), 0) << path;
        EXPECT_GT(alpha, 0.99) << path << " is drawn see-through";
        const engine::Rect box = label->nodeToWorldTransform().applyToRect(
            {0, 0, label->getContentSize().width, label->getContentSize().height});
        EXPECT_GT(box.size.width, 0) << path;
        // Two opposite corners are enough, as both rectangles are axis-aligned.
        EXPECT_TRUE(panel.containsPoint({box.minX(), box.minY()}) &&
                    panel.containsPoint({box.maxX(), box.maxY()}))
            << path << " lies off the back panel";
    }
    // At level 2 the first row is open and has a button, while rows opening at 3 and 5 carry a
    // tip. Labels not listed here still went through the checks in the walk.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Image_back/Panel_content/Panel_level/Label_title", "等级"},
        {"Image_back/Panel_content/Panel_level/Label_old", "1"},
        {"Image_back/Panel_content/Panel_level/Label_new", "2"},
        {"Image_back/Panel_content/Panel_fun1/Label_name", "第2阵位"},
        {"Image_back/Panel_content/Panel_fun1/Button_go/Label_go", "前往"},
        {"Image_back/Panel_content/Panel_fun2/Label_tip", "3级开启"},
        {"Image_back/Panel_content/Panel_fun3/Label_name", "战斗倍数切换"},
        {"Image_back/Panel_content/Panel_fun3/Label_desc", "战斗可以两倍速播放"},
        {"Image_back/Panel_content/Panel_fun3/Label_tip", "5级开启"},
    };
    for (const auto& [path, text] : expected) {
        // A label that was missing or hidden reads as an empty string here and fails, because no
        // expected text is empty.
        EXPECT_EQ(shown[path], text) << path;
    }
}

TEST_F(LevelUpTest, ARowJumpsToItsFeature) {
    heroes({hero("main", 20001, 30)});
    lineup({slots({"main"})});
    PlayerData::get().level = 7;
    levelUp(8);
    ASSERT_TRUE(popup());
    EXPECT_FALSE(client().find("//Panel_fun1//Label_tip")->isVisible()) << "open now: a button instead";
    client().runFor(1.1);
    EXPECT_TRUE(client().tap("//Panel_fun1//Button_go"));
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_LevelupUI));
    EXPECT_TRUE(client().isOpen(eUI::UI_ChengZhangMain)) << "jump 36 opens the hero growth window";
}

}  // namespace
}  // namespace lineuptest
