// The checkpoint map: the target walk, what a covered map keeps from a battle and applies at its next show in
// order (star change, new target, first pass), the level-up wait, the chapter-end story and the demon, the
// guide hooks, and the trust steps with stamina potions.

#include "DungeonMapFixture.h"

#include "app/global/EVT.h"
#include "app/public/BagPacket.h"
#include "app/public/ChapterPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/ui/FubenModule/BoxUI.h"
#include "app/ui/FubenModule/ChapterStory.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/TrustUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Controls.h"
#include "engine/ui/TouchDispatcher.h"

namespace dungeonwintest {
namespace {

using CheckpointMapTest = DungeonMapTest;

// Places count from 1, so the arrays are read at place - 1. A figure shows when its place is not
// past the target. With all three passed the target is 4, a place without a figure, and
// markerPlace() answers 0.
TEST_F(CheckpointMapTest, TheFirstUnpassedCheckpointIsTheTargetAndLaterOnesAreHidden) {
    struct Case {
        const char* name;
        std::array<std::uint8_t, 3> stars;
        int target;
        std::array<bool, 3> shown;
        int marker;
    };
    const Case cases[] = {
        {"nothing passed", {0, 0, 0}, 1, {true, false, false}, 1},
        {"one passed", {3, 0, 0}, 2, {true, true, false}, 2},
        {"all passed: one past the last, no bubble, no marker", {3, 2, 1}, 4, {true, true, true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mainLine(c.stars[0], c.stars[1], c.stars[2]);
        const auto map = openMap();
        ASSERT_TRUE(map);
        EXPECT_EQ(map->figureCount(), 3U);
        EXPECT_EQ(map->currentTarget(), c.target);
        for (int place = 1; place <= 3; ++place) {
            EXPECT_EQ(map->isFigureShown(place), c.shown[place - 1]) << place;
            EXPECT_EQ(map->isBubbleShown(place), place == c.marker) << place;
        }
        EXPECT_EQ(map->markerPlace(), c.marker);
        // The map is closed after each case, so that the next opening builds its figures from the
        // new stars.
        client().close(eUI::UI_CHECKPOINT);
        client().step();
    }
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

// Follows one win through a covered map. The win is kept as marks, the uncovering applies them
// (star change, entrance of the next figure, talk), and the target itself moves later, when the
// bubble has grown. Marks are used once: after the show hasPendingMarks() is false.
TEST_F(CheckpointMapTest, ACoveredMapKeepsTheBattleAndAppliesItAtTheNextShowInOrder) {
    mainLine(3, 0, 0);
    const auto map = openMap();
    ASSERT_TRUE(map);
    cover();
    win(102);
    EXPECT_TRUE(map->hasPendingMarks());
    EXPECT_EQ(map->currentTarget(), 2) << "nothing moves while covered";
    EXPECT_FALSE(map->isFigureShown(3));
    EXPECT_TRUE(talks_.empty());

    // Checkpoint 102 has an after-battle talk (1002): it plays only after the star change and the new
    // target's entrance have started.
    bool targetEnteredBeforeTalk = false;
    bool oldBubbleGoneBeforeTalk = false;
    // Reads the map at the moment the talk starts; a check after uncover() would see the end state
    // and not the order. The handler holds references to the two flags, so it has to be
    // unregistered before they go out of scope.
    const EventHandler atTalk([&](const evt::GUIDE_STORYSTART&) {
        targetEnteredBeforeTalk = map->isFigureShown(3);
        oldBubbleGoneBeforeTalk = !map->isBubbleShown(2);
    });
    // The address of a local flag serves as the owner, and unregistering has to pass the same one.
    EventManager::registEvent(atTalk, &targetEnteredBeforeTalk);
    uncover();
    EventManager::unregistEvent(atTalk, &targetEnteredBeforeTalk);
    EXPECT_EQ(talkIds(), std::vector<int>{1002});
    EXPECT_TRUE(targetEnteredBeforeTalk);
    EXPECT_TRUE(oldBubbleGoneBeforeTalk);
    EXPECT_FALSE(map->hasPendingMarks());

    // The target advances only once the bubble has grown: 0.4 s wait, 0.3 s growth.
    EXPECT_EQ(map->currentTarget(), 2);
    // 0.5 s lies inside the growth, which ends at 0.4 + 0.3 = 0.7 s; the next check, at 0.8 s,
    // lies past it.
    client().runFor(0.5);
    EXPECT_EQ(map->currentTarget(), 2);
    client().runFor(0.3);
    EXPECT_EQ(map->currentTarget(), 3);
    EXPECT_EQ(map->markerPlace(), 3);
    EXPECT_TRUE(map->isBubbleShown(3));

    // The talk hid the map's widgets; its end shows them again. A second show plays nothing again.
    EXPECT_FALSE(visible("panel_ui"));
    endTalk();
    EXPECT_TRUE(visible("panel_ui"));
    cover();
    uncover();
    EXPECT_EQ(talks_.size(), 1U);
}

// While the level-up popup is held back the map parks the talk, and the popup's close event lets
// it go. That first event also ends the waiting, so a second one must start nothing.
TEST_F(CheckpointMapTest, TheAfterBattleTalkWaitsForAHeldBackLevelUpPopup) {
    mainLine(3, 0, 0);
    const auto map = openMap();
    cover();
    win(102);
    // Set before the map is uncovered, because the show is where the map decides whether to wait.
    LevelUpPopup::holdForTest(true);
    uncover();
    EXPECT_TRUE(talks_.empty());
    EXPECT_TRUE(map->isWaitingForLevelUp());
    EventManager::sendEvent(EventId(LevelupUI::kCloseEvent));
    EXPECT_EQ(talkIds(), std::vector<int>{1002});
    EventManager::sendEvent(EventId(LevelupUI::kCloseEvent));
    EXPECT_EQ(talks_.size(), 1U) << "once";
}

// Winning 103 leaves no next figure, so the map goes on to the chapter's end story. When the story
// opens depends on the level-up popup: at the show if none is held, after the close event if one
// is, and at the show again in trust mode, where the map closes the popup itself.
TEST_F(CheckpointMapTest, TheLastCheckpointOpensTheChapterEndStory) {
    struct Case {
        const char* name;
        bool levelUpHeld;
        bool trust;
        bool openedAtShow;
    };
    const Case cases[] = {
        {"no level-up: at once", false, false, true},
        {"a held level-up: after the player closes it", true, false, false},
        {"trust mode closes the level-up popup and opens it at once", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mainLine(3, 3, 0);
        ChapterDataPool::get().setOpenTrust(c.trust);
        const auto map = openMap();
        ASSERT_TRUE(map);
        cover();
        win(103);
        // The flag is already up after the win, before the map shows again.
        EXPECT_TRUE(BattleDataPool::get().isFirstPassChapter())
            << "no figure follows: the chapter is cleared";
        LevelUpPopup::holdForTest(c.levelUpHeld);
        // Keeps the first popup alive after it is closed, so that a later popup cannot get the
        // same address and the comparison below tells the two apart.
        std::shared_ptr<GameUI> popupBefore;
        if (c.trust) {
            client().open(eUI::UI_LevelupUI);
            popupBefore = client().window(eUI::UI_LevelupUI);
        }
        uncover();
        EXPECT_TRUE(client().log().contains(CheckpointUI::kNoMoreCheckpoints));
        EXPECT_EQ(client().isOpen(eUI::UI_DUP_STORY), c.openedAtShow);
        if (!c.openedAtShow) {
            // Stands for the player closing the level-up popup.
            EventManager::sendEvent(EventId(LevelupUI::kCloseEvent));
        }
        ASSERT_TRUE(client().isOpen(eUI::UI_DUP_STORY));
        // The story window is a probe here: it keeps its arguments but does not play the story, so
        // the test closes it and sends its closing event itself.
        const auto story = probeArgs<DupStory::Args>(eUI::UI_DUP_STORY);
        EXPECT_EQ(story.chapterId, 11001);
        EXPECT_EQ(story.stage, eStoryStage::SS_End);
        EXPECT_FALSE(visible("panel_ui")) << "only the background shows under the story";
        if (c.trust) {
            // The map closes the popup it finds; the held one opens anew as the battle window hides.
            EXPECT_TRUE(client().isOpen(eUI::UI_LevelupUI));
            EXPECT_NE(client().window(eUI::UI_LevelupUI), popupBefore);
            EXPECT_FALSE(g_getNeedShowLevelUp());
        }
        // The story's end closes the map.
        client().close(eUI::UI_DUP_STORY);
        EventManager::sendEvent(evt::FUBEN_CHAPTER_STORY_CLOSE{eStoryStage::SS_End});
        client().step();
        EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT));
        // The two pools outlive the round, so trust mode and the first-pass flag are put back for
        // the next case.
        ChapterDataPool::get().setOpenTrust(false);
        BattleDataPool::get().setFristPassChapter(false);
    }
}

// Gives 103 the after-battle talk, which makes a chain of three: the close of the level-up popup
// starts the talk, and the end of the talk opens the story.
TEST_F(CheckpointMapTest, AnAfterBattleTalkOnTheLastCheckpointPlaysBeforeTheEndStory) {
    merge("dup_check_point", R"({"103": {"defineid": 103, "DefineID": 103, "Type": 1, "EnterChapter": 11001,
        "Name": "林中首领", "Color": 3, "Dialog": "来者何人！", "ShowPartnerId": 50001, "Stamina": 12,
        "CountLimit": 15, "Box": true, "afterBattleTalk": 1002}})");
    mainLine(3, 3, 0);
    const auto map = openMap();
    cover();
    win(103);
    LevelUpPopup::holdForTest(true);
    uncover();
    EXPECT_FALSE(client().isOpen(eUI::UI_DUP_STORY));
    EXPECT_TRUE(talks_.empty()) << "the talk waits for the level-up popup";
    EventManager::sendEvent(EventId(LevelupUI::kCloseEvent));
    EXPECT_EQ(talkIds(), std::vector<int>{1002});
    EXPECT_FALSE(client().isOpen(eUI::UI_DUP_STORY));
    endTalk();
    EXPECT_TRUE(client().isOpen(eUI::UI_DUP_STORY)) << "the story follows the talk";
}

// A demon announced during the battle changes what the end of the story does: the map stays open
// and shows its widgets again. Ignoring the demon is then what closes the map and clears the
// first-pass flag.
TEST_F(CheckpointMapTest, AChapterEndStoryWithADemonPendingKeepsTheMapOpen) {
    mainLine(3, 3, 0);
    const auto map = openMap();
    cover();
    win(103);
    // Sent while the map is still covered, so the demon is already pending when the story ends.
    EventManager::sendEvent(EVT::MOSHEN_COMEUP_NOTIFY);
    uncover();
    ASSERT_TRUE(client().isOpen(eUI::UI_DUP_STORY));
    EventManager::sendEvent(evt::FUBEN_CHAPTER_STORY_CLOSE{eStoryStage::SS_End});
    client().step();
    ASSERT_TRUE(client().isOpen(eUI::UI_CHECKPOINT));
    EXPECT_TRUE(visible("panel_ui")) << "the map shows again under the demon popup";

    // Ignoring the demon right after the chapter's clear closes the map.
    EventManager::sendEvent(EVT::MOSHEN_COMEUP_IGNORE);
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT));
    EXPECT_FALSE(BattleDataPool::get().isFirstPassChapter());
}

// A type 2 chapter opens no story after its last checkpoint. Without trust mode the map stays open
// for the player; with it the map is gone one step after the show.
TEST_F(CheckpointMapTest, EliteMapsHaveNoEndStoryAndCloseAtTheShowInTrustMode) {
    chapters(2, {chapter(12001, 2, 0, 3)});
    checkpoints(2, 12001, {{7204, 0}});
    for (const bool trust : {false, true}) {
        SCOPED_TRACE(trust);
        ChapterDataPool::get().setOpenTrust(trust);
        // The first round leaves 7204 won, so the list is sent again with 0 stars and the second
        // round starts from an unpassed checkpoint.
        checkpoints(2, 12001, {{7204, 0}});
        openMap(2, 12001);
        cover();
        win(7204, 3, 2);
        uncover();
        client().step();
        EXPECT_FALSE(client().isOpen(eUI::UI_DUP_STORY));
        EXPECT_EQ(client().isOpen(eUI::UI_CHECKPOINT), !trust);
        client().close(eUI::UI_CHECKPOINT);
        client().step();
    }
    ChapterDataPool::get().setOpenTrust(false);
}

// The chapter has 6 of 9 stars and boxes at 3, 6 and 9: one claimed, one reached, one still out of
// reach. A tap opens the box window for all three, with the number of the box in its arguments.
TEST_F(CheckpointMapTest, BoxesAndGateBoxesOpenTheBoxWindowAndRedrawAtOnce) {
    chapters(1, {chapter(11001, 1, 6, 9, {{3, true}, {6, false}, {9, false}})});
    checkpoints(1, 11001, {{101, 3}, {102, 3}, {103, 0}});
    const auto map = openMap();
    ASSERT_TRUE(map);
    EXPECT_EQ(text("Label_TotalStar"), "6/9");
    EXPECT_EQ(text("Label_SilverStar"), "6");
    for (int box = 1; box <= 3; ++box) {
        SCOPED_TRACE(box);
        ASSERT_TRUE(client().tapAt(map->getBottomBox(box)->convertToWorldSpaceAR({0, 0})));
        const auto args = probeArgs<BoxUI::Args>(eUI::UI_BOX);
        EXPECT_EQ(args.boxType, box) << "every box opens, whatever its state";
        EXPECT_EQ(args.chapterId, 11001);
        client().close(eUI::UI_BOX);
    }
    // Gate boxes stand on the map and belong to checkpoints, so their window gets BT_Gate and a
    // checkpoint id, here 101. getBoxWidget() counts them from 1 and answers null past the last
    // one.
    engine::Node* gate = map->getBoxWidget(1);
    ASSERT_NE(gate, nullptr);
    map->getEnemy(1);
    ASSERT_TRUE(client().tapAt(gate->convertToWorldSpaceAR({0, 0})));
    EXPECT_EQ(probeArgs<BoxUI::Args>(eUI::UI_BOX).boxType, eBoxType::BT_Gate);
    EXPECT_EQ(probeArgs<BoxUI::Args>(eUI::UI_BOX).checkpointId, 101);
    EXPECT_EQ(map->getBoxWidget(3), nullptr) << "the chapter has two gate boxes";
}

// The boxes are given as 30, 10, 20 and have to come out sorted by stars, so box 1 is the claimed
// 10. Two of three are reached, which fills the bar to 200 / 3 = 66.67 percent.
TEST_F(CheckpointMapTest, TheStarBarCountsTheReachedBoxesInOrder) {
    // 10, 20 and 30 stars needed, 20 received, the first box claimed.
    chapters(1, {chapter(11001, 1, 20, 30, {{30, false}, {10, true}, {20, false}})});
    checkpoints(1, 11001, {{101, 3}, {102, 3}, {103, 0}});
    const auto map = openMap();
    ASSERT_TRUE(map);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(client().find("//LoadingBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->getPercent(), 200.0F / 3.0F, 0.01F);
    // The cast is unchecked, so getBottomBox() has to return a button for each of the three
    // numbers.
    const auto texture = [&](int box) {
        return static_cast<engine::ui::Button*>(map->getBottomBox(box))->getNormalFile();
    };
    EXPECT_EQ(texture(1), "common/baoxiangtong_kong.png") << "claimed";
    EXPECT_EQ(texture(2), "common/baoxiangyin_kai.png") << "reached";
    EXPECT_EQ(texture(3), "common/baoxiangjin_guan.png");
    EXPECT_EQ(text("Label_CopperStar"), "10");
    EXPECT_EQ(text("Label_GoldStar"), "30");
}

// An empty setting counts as on; of the three values "0" alone hides the animations. The key is
// written before the map opens, so each round shows the effect of its own value.
TEST_F(CheckpointMapTest, TheInterfaceEffectsSettingShowsOrHidesTheMapsAnimations) {
    mainLine(0, 0, 0);
    for (const auto& [setting, shown] : {std::pair{"", true}, std::pair{"1", true}, std::pair{"0", false}}) {
        SCOPED_TRACE(setting);
        GlobalFun::SaveKey("UIEffect", setting);
        openMap();
        EXPECT_EQ(visible("anim_1"), shown);
        EXPECT_EQ(visible("effect_1"), shown);
        client().close(eUI::UI_CHECKPOINT);
        client().step();
    }
}

TEST_F(CheckpointMapTest, AMirroredAnchorTurnsTheFigureButNotItsWords) {
    mainLine(3, 0, 0);
    const auto map = openMap();
    ASSERT_TRUE(map);
    // The second anchor of the forest map is mirrored.
    // The sign of the X scale the node is drawn with, from the stage map down.
    const auto facing = [](const engine::Node* node) {
        float sign = 1;
        for (; node != nullptr && node->getName() != "Panel_RenWu"; node = node->getParent()) {
            sign *= node->getScaleX() < 0 ? -1.0F : 1.0F;
        }
        return sign;
    };
    // Place 1 stands on an unmirrored anchor and shows that nothing is turned without cause.
    for (const int place : {1, 2}) {
        SCOPED_TRACE(place);
        engine::Node* figure = map->getEnemy(place);
        ASSERT_NE(figure, nullptr);
        const engine::Node* model = figure->findDescendant("enemy");
        const engine::Node* words = figure->findDescendant("label_hanhua");
        ASSERT_NE(model, nullptr);
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(facing(model), place == 2 ? -1.0F : 1.0F) << "the model turns";
        EXPECT_EQ(facing(words), 1.0F) << "the words read the right way";
    }
}

TEST_F(CheckpointMapTest, ADayChangeAsksForTheChapterAgain) {
    mainLine(0, 0, 0);
    openMap();
    // Taken after the opening, so that a request sent by the opening itself is not counted for the
    // event.
    const std::size_t before = client().sentCount(PktType::C2S_GetCheckPoints);
    EventManager::sendEvent(EVT::FUBEN_RESET_CACH);
    EXPECT_EQ(client().sentCount(PktType::C2S_GetCheckPoints), before + 1);
    const auto asked = client().lastSent<pkt::C2S_GetCheckPoints>(PktType::C2S_GetCheckPoints);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->ChapterID, 11001U);
}

// The map opens without a checkpoint list: no figures and one request. A list that arrives for
// chapter 11002 must not be drawn here; the one for 11001 builds the figures and sets the target
// in the window already open.
TEST_F(CheckpointMapTest, AMissingListIsAskedForAndTheFiguresComeWithIt) {
    chapters(1, {chapter(11001, 1, 0, 9)});
    const auto map = openMap();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->figureCount(), 0U);
    EXPECT_EQ(client().sentCount(PktType::C2S_GetCheckPoints), 1U);
    checkpoints(1, 11002, {{201, 0}});
    EXPECT_EQ(map->figureCount(), 0U) << "another chapter's list";
    checkpoints(1, 11001, {{101, 0}, {102, 0}, {103, 0}});
    EXPECT_EQ(map->figureCount(), 3U);
    EXPECT_EQ(map->currentTarget(), 1);
}

// The guide passes a checkpoint id, 101, and gets back the part of the figure that takes touches.
// An id from another chapter gives null and a logged error.
TEST_F(CheckpointMapTest, TheGuideFindsTheFirstFigureThroughItsRow) {
    mainLine(0, 0, 0);
    const auto map = openMap();
    ASSERT_TRUE(map);
    const std::vector<gamedata::GuideArg> first{gamedata::GuideArg{std::int64_t{101}}};
    engine::Node* touch =
        GuideTargets::find(eUI::UI_CHECKPOINT, "getEnemyWidget", *map, GuideTargetArgs(first));
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->getName(), "Panel_touch");
    // Checked before the second lookup, which is meant to log an error.
    EXPECT_EQ(errors(), std::vector<std::string>{});

    // A checkpoint of another chapter is logged and answered from the pool: it has no figure here.
    const std::vector<gamedata::GuideArg> other{gamedata::GuideArg{std::int64_t{201}}};
    EXPECT_EQ(GuideTargets::find(eUI::UI_CHECKPOINT, "getEnemyWidget", *map, GuideTargetArgs(other)),
              nullptr);
    EXPECT_TRUE(client().log().containsError("新手引导尝试获取不属于当前显示的章节的怪物"));
}

// On the first tap the panel waits for the end of the talk. The talk then counts as seen, so the
// second tap goes straight to the panel.
TEST_F(CheckpointMapTest, ATappedFigurePlaysItsPreBattleTalkOnceThenOpensThePanel) {
    mainLine(0, 0, 0);
    const auto map = openMap();
    ASSERT_TRUE(map);
    engine::Node* touch = map->getEnemyWidget(101);
    ASSERT_NE(touch, nullptr);
    // A point inside the touch panel, given in the panel's own coordinates and turned into the
    // world coordinates that tapAt() takes.
    const engine::Vec2 at = touch->convertToWorldSpace({75, 75});
    ASSERT_TRUE(client().tapAt(at));
    EXPECT_EQ(talkIds(), std::vector<int>{1001});
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT_INFO));
    endTalk();
    ASSERT_TRUE(client().isOpen(eUI::UI_CHECKPOINT_INFO));
    EXPECT_EQ(probeArgs<pkt::S2C_GetCheckPointInfo>(eUI::UI_CHECKPOINT_INFO).DefineID, 101U);
    client().close(eUI::UI_CHECKPOINT_INFO);
    ASSERT_TRUE(client().tapAt(at));
    EXPECT_EQ(talks_.size(), 1U) << "the talk was seen";
    EXPECT_TRUE(client().isOpen(eUI::UI_CHECKPOINT_INFO));
}

// The maps rescale as they scroll: a drag up or down moves the main-line and the elite map with the finger,
// and a tap on a figure whose finger slips up or down still counts as a tap.
TEST_F(CheckpointMapTest, AVerticalDragMovesTheMapAndASlippingTapStillCounts) {
    struct Case {
        const char* name;
        std::int64_t type;
        std::uint32_t chapterId;
        std::uint32_t checkpointId;
    };
    mainLine(0, 0, 0);
    chapters(2, {chapter(12001, 2, 0, 3)});
    checkpoints(2, 12001, {{7204, 0}});
    for (const Case& c : {Case{"main line", 1, 11001, 101}, Case{"elite", 2, 12001, 7204}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openMap(c.type, c.chapterId));
        EXPECT_TRUE(dragUpAndDown()) << "the map follows the finger";
        // One slip goes up and one goes down, so a tap rule that accepts a single direction would
        // fail here.
        for (const float slip : {10.0F, -10.0F}) {
            SCOPED_TRACE(slip);
            // Whether a talk plays depends on the figure and on earlier taps: it can come at the
            // first slip and not at the second. The count before the tap tells whether there is
            // one to end.
            const std::size_t talks = talks_.size();
            // Fetched after the drag, so the point is taken from where the figure stands now.
            engine::Node* touch =
                client().window<CheckpointUI>(eUI::UI_CHECKPOINT)->getEnemyWidget(c.checkpointId);
            ASSERT_NE(touch, nullptr);
            const engine::Vec2 at = touch->convertToWorldSpace({75, 75});
            auto& dispatcher = engine::ui::TouchDispatcher::get();
            // The touch is fed in by hand because it has to move between its start and its end,
            // while tapAt() takes a single point.
            dispatcher.touchBegan(at);
            dispatcher.touchMoved(at + engine::Vec2(0, slip));
            dispatcher.touchEnded(at + engine::Vec2(0, slip));
            client().step();
            // The first tap on a figure may play its pre-battle talk before the panel.
            if (talks_.size() > talks) {
                endTalk();
            }
            ASSERT_TRUE(client().isOpen(eUI::UI_CHECKPOINT_INFO)) << "ten units is still a tap";
            EXPECT_EQ(probeArgs<pkt::S2C_GetCheckPointInfo>(eUI::UI_CHECKPOINT_INFO).DefineID,
                      c.checkpointId);
            client().close(eUI::UI_CHECKPOINT_INFO);
            client().step();
        }
        client().close(eUI::UI_CHECKPOINT);
        client().step();
    }
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

// The number in the event decides: 1 closes the map and 3 leaves it open. The step after each
// event lets a close take effect before the check.
TEST_F(CheckpointMapTest, TheBagFullFeedJumpClosesTheMapAndOtherJumpsDoNot) {
    mainLine(0, 0, 0);
    openMap();
    EventManager::sendEvent(evt::INVENTORY_FULL_JUMP{3});
    client().step();
    EXPECT_TRUE(client().isOpen(eUI::UI_CHECKPOINT));
    EventManager::sendEvent(evt::INVENTORY_FULL_JUMP{1});
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT));
}

// Four checkpoints meet three anchors. The map logs the mismatch and keeps the three figures it
// could place instead of dropping them all.
TEST_F(CheckpointMapTest, AMapWithFewerAnchorsThanCheckpointsKeepsWhatItBuilt) {
    chapters(1, {chapter(11001, 1, 0, 12)});
    checkpoints(1, 11001, {{101, 0}, {102, 0}, {103, 0}, {201, 0}});
    const auto map = openMap();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->figureCount(), 3U);
    EXPECT_TRUE(client().log().containsError("配置关卡数和地图中的关卡数不匹配"));
}

// One window serves both chapters, so opening 11002 has to replace what the covered map held for
// 11001. The win on 102 is still waiting at that point and must not leak over: in the new chapter
// nothing is passed and the target is 1.
TEST_F(CheckpointMapTest, AMapRaisedForAnotherChapterShowsThatChapter) {
    chapters(1, {chapter(11001, 1, 3, 9), chapter(11002, 1, 0, 6)});
    checkpoints(1, 11001, {{101, 3}, {102, 0}, {103, 0}});
    checkpoints(1, 11002, {{201, 0}, {203, 0}});
    const auto map = openMap();
    ASSERT_TRUE(map);
    cover();
    win(102);
    // Raised from under another window for another chapter.
    const auto again = openMap(1, 11002);
    ASSERT_EQ(again, map) << "one map window";
    EXPECT_EQ(map->chapterId(), 11002);
    EXPECT_EQ(map->figureCount(), 2U);
    EXPECT_EQ(map->currentTarget(), 1);
    EXPECT_EQ(text("chaptername"), "第2章 山寨风云");
}

// Chapter 99999 has no row to draw from, so the map logs the id and is closed again within 0.2 s.
TEST_F(CheckpointMapTest, AChapterWithoutItsRowClosesWithALoggedError) {
    openMap(1, 99999);
    client().runFor(0.2);
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT));
    EXPECT_TRUE(client().log().containsError("99999"));
}

// --- Trust steps ---

class CheckpointTrustTest : public DungeonMapTest {
  public:
    // The tests start with 101 and 102 passed, which makes 103 the newest checkpoint, and with
    // trust mode on before a map opens.
    void SetUp() override {
        DungeonMapTest::SetUp();
        mainLine(3, 3, 0);
        ChapterDataPool::get().setOpenTrust(true);
    }
};

// The checks at 1.4 s and 1.6 s enclose the wait. The step then opens the panel of 103, the first
// checkpoint without stars, and the trust window is given the trusting state.
TEST_F(CheckpointTrustTest, TheMapContinuesWithTheNewestCheckpointAfterOneAndAHalfSeconds) {
    setStamina(100);
    const auto map = openMap();
    ASSERT_TRUE(map);
    client().runFor(1.4);
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT_INFO));
    client().runFor(0.2);
    ASSERT_TRUE(client().isOpen(eUI::UI_CHECKPOINT_INFO));
    EXPECT_EQ(probeArgs<pkt::S2C_GetCheckPointInfo>(eUI::UI_CHECKPOINT_INFO).DefineID, 103U);
    EXPECT_EQ(probeArgs<FubenTrustUI::Args>(eUI::UI_FubenTrustUI).state, eTrustState::eTrusting);
}

// A lack of stamina has two ways out. With auto-stamina on and potions at hand, the map drinks the
// least number that covers the gap: 12 - 10 = 2, so one potion of 25 is enough though three are
// owned. Otherwise it opens the purchase window and turns both trust mode and auto-stamina off.
TEST_F(CheckpointTrustTest, ShortStaminaDrinksJustEnoughPotionsAndGoesOnWhenTheyAreUsed) {
    struct Case {
        const char* name;
        std::int64_t stamina;
        bool autoStamina;
        std::uint32_t potions;
        // Empty when no potion may be used, which sends the loop into the purchase branch.
        std::optional<std::uint32_t> used;
    };
    // Checkpoint 103 costs 12; a potion counts as 25 stamina.
    const Case cases[] = {
        {"2 short, 3 owned: one", 10, true, 3, 1},
        {"auto-stamina off: the purchase window", 10, false, 3, std::nullopt},
        {"too few owned: the purchase window", 0, true, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, because the purchase branch turns trust mode off.
        ChapterDataPool::get().setOpenTrust(true);
        ChapterDataPool::get().setAutoUseStrength(c.autoStamina);
        setStamina(c.stamina);
        giveItems(ITEM_ID_TLD, c.potions);
        const std::size_t before = client().sentCount(PktType::C2S_InventoryUseItem);
        const auto map = openMap();
        ASSERT_TRUE(map);
        // Takes the trust step at once instead of waiting for the map's timer.
        map->openChapterTrust();
        if (!c.used) {
            EXPECT_EQ(client().sentCount(PktType::C2S_InventoryUseItem), before);
            EXPECT_EQ(probeArgs<ShopPurchasePowerUI::Args>(eUI::UI_ShopPurchasePower).defineid, ITEM_ID_TLD);
            EXPECT_FALSE(ChapterDataPool::get().getIsOpenTrust());
            EXPECT_FALSE(ChapterDataPool::get().getAutoUseStrength());
            client().close(eUI::UI_ShopPurchasePower);
        } else {
            ASSERT_EQ(client().sentCount(PktType::C2S_InventoryUseItem), before + 1);
            const auto use = client().lastSent<pkt::CS_InventoryUseItem>(PktType::C2S_InventoryUseItem);
            ASSERT_TRUE(use);
            EXPECT_EQ(use->defineid, ITEM_ID_TLD);
            EXPECT_EQ(use->selectpos, 0U);
            EXPECT_EQ(use->usecount, *c.used);
            EXPECT_EQ(use->useflag, 0U);
            EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT_INFO)) << "waits for the reply";
            // Stands for the server's answer to the potion packet. The map goes on from this
            // event, tells the player about the potions and opens the panel of 103.
            EventManager::sendEvent(EVT::USE_COMMODITY_ITEM);
            EXPECT_EQ(tipShown(), CheckpointUI::kPotionsUsed);
            ASSERT_TRUE(client().isOpen(eUI::UI_CHECKPOINT_INFO));
            EXPECT_EQ(probeArgs<pkt::S2C_GetCheckPointInfo>(eUI::UI_CHECKPOINT_INFO).DefineID, 103U);
            client().close(eUI::UI_CHECKPOINT_INFO);
        }
        client().close(eUI::UI_CHECKPOINT);
        client().step();
    }
}

// The same event arrives while the map has no potion of its own under way. The check follows at
// once, because the map's timer would open the panel by itself after 1.5 s.
TEST_F(CheckpointTrustTest, AnItemUsedElsewhereDoesNotStartAChallenge) {
    setStamina(100);
    const auto map = openMap();
    EventManager::sendEvent(EVT::USE_COMMODITY_ITEM);
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT_INFO));
}

TEST_F(CheckpointTrustTest, AnUnseenPreBattleTalkPlaysBeforeThePanel) {
    // Replaces the stars from SetUp(): 101 is now the newest checkpoint, and its talk 1001 has not
    // been seen yet.
    mainLine(0, 0, 0);
    setStamina(100);
    const auto map = openMap();
    client().runFor(1.6);
    EXPECT_EQ(talkIds(), std::vector<int>{1001});
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT_INFO));
    endTalk();
    EXPECT_TRUE(client().isOpen(eUI::UI_CHECKPOINT_INFO));
}

// Three seconds is twice the wait of the trust step, so a step still running would have opened the
// panel by then.
TEST_F(CheckpointTrustTest, AShowWithoutTrustContinuesNothing) {
    ChapterDataPool::get().setOpenTrust(false);
    setStamina(100);
    openMap();
    client().runFor(3);
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT_INFO));
}

// Follows the run over a chapter border: the chapter window enters 11001, the map picks 103, the
// win leads to the end story, and the end of the story closes the map. The chapter window
// underneath then opens the map of 11002, and the run goes on with 201 and with trust mode still
// on.
TEST_F(CheckpointTrustTest, TrustModeCrossesTheChapterEndIntoTheNextChapter) {
    setStamina(100);
    client().open(eUI::UI_CHAPTER);
    client().step();
    // Waits for the window with a limit of 3 instead of running a fixed time, so the test does not
    // depend on the exact delay of the automatic steps.
    ASSERT_TRUE(client().runUntil([&] { return client().isShown(eUI::UI_CHECKPOINT); }, 3))
        << "the book enters the newest chapter";
    ASSERT_TRUE(client().runUntil([&] { return client().isOpen(eUI::UI_CHECKPOINT_INFO); }, 3))
        << "the map picks the newest checkpoint";
    EXPECT_EQ(probeArgs<pkt::S2C_GetCheckPointInfo>(eUI::UI_CHECKPOINT_INFO).DefineID, 103U);
    client().close(eUI::UI_CHECKPOINT_INFO);

    // The battle of the chapter's last checkpoint; the next chapter opens meanwhile.
    cover();
    win(103);
    // The next chapter and its list are there before the story ends, so the chapter window finds
    // them when it shows again.
    ChapterDataPool::get().addNewChapter(chapter(11002, 1, 0, 6));
    checkpoints(1, 11002, {{201, 0}, {203, 0}});
    uncover();
    ASSERT_TRUE(client().isOpen(eUI::UI_DUP_STORY)) << "the chapter-end story";
    // The story closes by itself in trust mode and reports its end.
    client().close(eUI::UI_DUP_STORY);
    EventManager::sendEvent(evt::FUBEN_CHAPTER_STORY_CLOSE{eStoryStage::SS_End});
    client().step();
    ASSERT_FALSE(client().isOpen(eUI::UI_CHECKPOINT));
    ASSERT_TRUE(client().isShown(eUI::UI_CHAPTER));
    ASSERT_TRUE(client().runUntil(
        [&] {
            const auto map = client().window<CheckpointUI>(eUI::UI_CHECKPOINT);
            // The id is tested as well, since a map open for 11001 would otherwise satisfy the
            // condition.
            return map && map->chapterId() == 11002;
        },
        3))
        << "the book continues with the next chapter";
    ASSERT_TRUE(client().runUntil([&] { return client().isOpen(eUI::UI_CHECKPOINT_INFO); }, 3));
    // 201 is the first checkpoint of the new chapter without stars, which makes it the target.
    EXPECT_EQ(probeArgs<pkt::S2C_GetCheckPointInfo>(eUI::UI_CHECKPOINT_INFO).DefineID, 201U);
    EXPECT_TRUE(ChapterDataPool::get().getIsOpenTrust());
}

}  // namespace
}  // namespace dungeonwintest
