// The story checkpoint list: figures in colour, target or grey, the lock tip, the first win and the target
// that follows it, chests, the scene animations switch, the description panel, and stage maps with too few
// anchors.

#include "StoryWinFixture.h"

#include "app/global/EventManager.h"
#include "app/public/ChapterPacket.h"
#include "app/ui/FubenModule/BoxUI.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/StoryCheckpointFirstWinDropUI.h"
#include "app/ui/FubenModule/StoryCheckpointUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <cmath>
#include <initializer_list>

namespace dungeonwintest {
namespace {

// Opens one chapter's checkpoint list and reads its figures by place, counted from 1 in the order
// the checkpoints were pushed. The list comes from pushCheckpoints, where ids and stars pair up by
// position, and win() stands in for a battle by pushing its result. What follows a first win also
// needs the event that ends the playback, so tests send the two separately. The figure helpers
// read list_, which openList() sets.
class StoryCheckpointListTest : public StoryWinTest {
  public:
    void SetUp() override {
        StoryWinTest::SetUp();
        for (WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_STORY_CHECKPOINTINFO, eUI::UI_STORY_FIRST_DROP, eUI::UI_CommonUIShowTips}) {
            probeWindow(probe);
        }
        // Both a story chapter and a side story are on record before a list opens, so openList
        // works with either id.
        pushChapters(4, {story(kStory1, 6), chapter(kTale1, 4, 0, 0, 3, true)});
    }
    // Null when the window did not open, so callers assert on the result before they use list_.
    std::shared_ptr<StoryCheckpointUI> openList(std::uint32_t chapterId = kStory1) {
        client().open(eUI::UI_STORY_CHECKPOINT,
                      StoryCheckpointUI::Args{.dupType = 4, .chapterId = chapterId});
        settle();
        list_ = client().window<StoryCheckpointUI>(eUI::UI_STORY_CHECKPOINT);
        return list_;
    }
    // Unlike the chapter map's helper this one reports nothing when the figure is missing, so
    // callers must expect null.
    engine::Node* part(int place, std::string_view name) {
        engine::Node* figure = list_->figureNode(place);
        return figure == nullptr ? nullptr : figure->findDescendant(name);
    }
    bool bubble(int place) {
        engine::Node* node = part(place, "img_hanhua");
        return node != nullptr && node->isVisible();
    }
    // The effect hangs directly on the figure, so a search among its own children is enough.
    bool hasTarget(int place) {
        engine::Node* figure = list_->figureNode(place);
        return figure != nullptr && figure->getChildByName(StoryCheckpointUI::kTargetEffect) != nullptr;
    }
    // The picture is the holder's first child. A figure with no picture counts as not grey, so a
    // false result alone does not prove a figure in colour.
    bool grey(int place) {
        engine::Node* holder = part(place, "anim_panel");
        if (holder == nullptr || holder->getChildren().empty()) {
            return false;
        }
        auto* picture = dynamic_cast<engine::ui::Widget*>(holder->getChildren().front().get());
        return picture != nullptr && picture->isGrayed();
    }
    // The figure must exist, because its panel is used without a check. Press, move and release go
    // out in turn, so a slip is seen as a move before the finger lifts.
    void tapFigure(int place, engine::Vec2 slip = {}) {
        const engine::Vec2 at = centreOf(*part(place, "anim_panel"));
        press(at);
        moveTo(at + slip);
        release(at + slip);
        client().step();
    }
    void win(std::uint32_t checkpointId) {
        pkt::S2C_DupResult won;
        won.Type = 4;
        won.DefineID = checkpointId;
        won.WinFlag = true;
        won.Star = 3;
        client().push(PktType::S2C_DupResult, won);
    }

    std::shared_ptr<StoryCheckpointUI> list_;
};

TEST_F(StoryCheckpointListTest, TheFirstUnclearedCheckpointIsTheTargetAndLaterOnesAreLocked) {
    // Places 1 and 2 have three stars and place 3 is the first with none, so 3 is the target and 4
    // stays locked behind it.
    pushCheckpoints(4, kStory1, {kCp1, kCp2, kCp3, kCp4}, {3, 3, 0, 0});
    ASSERT_TRUE(openList());
    EXPECT_EQ(list_->currentTarget(), 3);
    for (const int place : {1, 2}) {
        EXPECT_FALSE(bubble(place)) << place;
        EXPECT_FALSE(grey(place)) << place;
        EXPECT_FALSE(hasTarget(place)) << place;
    }
    EXPECT_TRUE(bubble(3));
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(part(3, "label_hanhua"))->getString(), "来战！");
    EXPECT_TRUE(hasTarget(3));
    EXPECT_FALSE(grey(3));
    EXPECT_TRUE(grey(4));
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(part(2, "text_name"))->getString(), "山腰");

    tapFigure(4);
    // The tip for place 4 names the checkpoint before it, which is the current target.
    EXPECT_EQ(takeTip(), "通关山顶开启");
    EXPECT_FALSE(client().isOpen(eUI::UI_STORY_CHECKPOINTINFO));
    // Place 3 is open, so the distance moved is what keeps its window shut; the same figure opens
    // on the still tap that follows.
    tapFigure(3, {30, 0});
    EXPECT_FALSE(client().isOpen(eUI::UI_STORY_CHECKPOINTINFO)) << "a press that moved 30 units is no tap";
    tapFigure(3);
    EXPECT_EQ(probe(eUI::UI_STORY_CHECKPOINTINFO).get<pkt::S2C_GetCheckPointInfo>(0).DefineID, kCp3);
    EXPECT_FALSE(hasError());
}

// The list rescales as it scrolls: a drag up or down moves it with the finger, and a tap whose finger slips
// up or down still opens its checkpoint.
TEST_F(StoryCheckpointListTest, AVerticalDragMovesTheListAndASlippingTapStillOpensTheCheckpoint) {
    pushCheckpoints(4, kStory1, {kCp1, kCp2, kCp3, kCp4}, {3, 3, 0, 0});
    ASSERT_TRUE(openList());
    EXPECT_TRUE(dragUpAndDown()) << "the list follows the finger";
    for (const float slip : {10.0F, -10.0F}) {
        SCOPED_TRACE(slip);
        tapFigure(3, {0, slip});
        ASSERT_TRUE(client().isOpen(eUI::UI_STORY_CHECKPOINTINFO)) << "ten units is still a tap";
        EXPECT_EQ(probe(eUI::UI_STORY_CHECKPOINTINFO).get<pkt::S2C_GetCheckPointInfo>(0).DefineID, kCp3);
        // Closed in each round, so the next round's check cannot pass on the window left from this
        // one.
        client().close(eUI::UI_STORY_CHECKPOINTINFO);
        client().step();
    }
    EXPECT_FALSE(hasError());
}

TEST_F(StoryCheckpointListTest, BackClosesTheListAndOpensTheMainCityWhenNothingCoversTheScreen) {
    pushCheckpoints(4, kStory1, {kCp1}, {0});
    ASSERT_TRUE(openList());
    EXPECT_EQ(text("chaptername"), "剑客列传");
    ASSERT_TRUE(tap("back"));
    settle();
    EXPECT_FALSE(client().isOpen(eUI::UI_STORY_CHECKPOINT));
    EXPECT_TRUE(client().isOpen(eUI::UI_Main));
}

TEST_F(StoryCheckpointListTest, AClearedChapterHasNoTarget) {
    pushCheckpoints(4, kStory1, {kCp1, kCp2, kCp3, kCp4}, {3, 3, 3, 3});
    ASSERT_TRUE(openList());
    for (int place = 1; place <= 4; ++place) {
        EXPECT_FALSE(bubble(place)) << place;
        EXPECT_FALSE(hasTarget(place)) << place;
        EXPECT_FALSE(grey(place)) << place;
    }
    // The absolute value leaves out the sign, which depends on whether the anchor is mirrored. The
    // figure at place 2 checks the sign: -1 under an anchor scaled by -1 comes out facing the
    // usual way.
    EXPECT_FLOAT_EQ(std::abs(list_->figureNode(4)->getScaleX()), 1.2F) << "the last figure stands larger";
    EXPECT_FLOAT_EQ(list_->figureNode(2)->getScaleX(), -1.0F)
        << "a mirrored anchor's figure is mirrored back";
}

TEST_F(StoryCheckpointListTest, AFirstWinOpensItsWindowWhenThePlaybackEndsAndMovesTheTargetOnReturn) {
    pushCheckpoints(4, kStory1, {kCp1, kCp2, kCp3, kCp4}, {3, 3, 0, 0});
    ASSERT_TRUE(openList());
    // Hidden and not closed, so the window stays alive and takes the result while a battle covers
    // it, and list_ still points to it below.
    client().hide(eUI::UI_STORY_CHECKPOINT);
    win(kCp3);
    EXPECT_FALSE(bubble(3)) << "the cleared figure is redrawn at once";
    EXPECT_FALSE(hasTarget(3));
    EXPECT_FALSE(client().isOpen(eUI::UI_STORY_FIRST_DROP)) << "not before the playback ends";
    // The result alone opens nothing. The window waits for this event, which carries the story's
    // type, 4.
    EventManager::sendEvent(evt::BATTLE_OVER{std::int64_t{4}});
    EXPECT_EQ(probe(eUI::UI_STORY_FIRST_DROP).get<StoryCheckpointFirstWinDropUI::Args>(0).checkpointId, kCp3);
    EXPECT_EQ(list_->currentTarget(), 3) << "the new target waits for the next show";
    client().close(eUI::UI_STORY_FIRST_DROP);
    client().step();
    // The first event used up the pending win. Sending it again without a new result must leave
    // the window closed.
    EventManager::sendEvent(evt::BATTLE_OVER{std::int64_t{4}});
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_STORY_FIRST_DROP)) << "once per first win";
    // Opening the hidden window shows the same one again, so list_ is still good, and this is the
    // moment the target moves from 3 to 4.
    client().open(eUI::UI_STORY_CHECKPOINT, StoryCheckpointUI::Args{.dupType = 4, .chapterId = kStory1});
    settle();
    EXPECT_EQ(list_->currentTarget(), 4);
    EXPECT_TRUE(bubble(4));
    EXPECT_TRUE(hasTarget(4));
    EXPECT_FALSE(grey(4));

    // Past the last checkpoint there is no further target.
    client().hide(eUI::UI_STORY_CHECKPOINT);
    // Place 4 is the last, so the next show finds nothing to move to: the target stays at 4 and a
    // log line says so.
    win(kCp4);
    client().open(eUI::UI_STORY_CHECKPOINT, StoryCheckpointUI::Args{.dupType = 4, .chapterId = kStory1});
    settle();
    EXPECT_EQ(list_->currentTarget(), 4);
    EXPECT_TRUE(client().log().contains(StoryCheckpointUI::kNoMoreCheckpoints));
}

TEST_F(StoryCheckpointListTest, ASideStoryWinOpensNoFirstWinWindow) {
    pushCheckpoints(4, kTale1, {kTaleCp}, {0});
    ASSERT_TRUE(openList(kTale1));
    // Type and result are like those of a story win; the chapter being a side story is what keeps
    // the window from opening.
    win(kTaleCp);
    EventManager::sendEvent(evt::BATTLE_OVER{std::int64_t{4}});
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_STORY_FIRST_DROP));
}

TEST_F(StoryCheckpointListTest, AChestGlowsOncePassedAndOpensWhenClaimed) {
    pushCheckpoints(4, kStory1, {kCp1, kCp2, kCp3, kCp4}, {3, 3, 0, 0});
    ASSERT_TRUE(openList());
    // Chests are counted among the checkpoints that have one, not by place: chest 1 belongs to
    // kCp2 at place 2, which is passed, and chest 2 to a later one that is not.
    engine::ui::Button* passed = list_->chestButton(1);
    engine::ui::Button* closed = list_->chestButton(2);
    ASSERT_NE(passed, nullptr);
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(list_->chestButton(3), nullptr) << "two checkpoints carry a gate box";
    // The picture tells the state: "kai" for a chest ready to claim, "guan" for one still closed
    // and "kong" for one already claimed. The glow, found by tag 998, goes with the first of these
    // alone.
    EXPECT_EQ(passed->getNormalFile(), "common/baoxiangjin_kai.png");
    EXPECT_NE(passed->getChildByTag(998), nullptr);
    EXPECT_EQ(closed->getNormalFile(), "common/baoxiangjin_guan.png");
    EXPECT_EQ(closed->getChildByTag(998), nullptr);
    ASSERT_TRUE(engine::ui::tap(*passed));
    const auto box = probe(eUI::UI_BOX).get<BoxUI::Args>(0);
    EXPECT_EQ(box.boxType, eBoxType::BT_Gate);
    EXPECT_EQ(box.checkpointId, kCp2);

    pkt::S2C_GetCheckPointBox claimed;
    claimed.Type = 4;
    claimed.DefineID = kCp2;
    // The claim reaches the list while it is open, so the chest changes in place and the pointer
    // taken above stays good.
    client().push(PktType::S2C_GetCheckPointBox, claimed);
    EXPECT_EQ(passed->getNormalFile(), "common/baoxiangjin_kong.png");
    EXPECT_EQ(passed->getChildByTag(998), nullptr) << "the glow goes";
    EXPECT_NE(passed->getChildByName("effect_baoxiang_open"), nullptr) << "the opening plays over the chest";
    client().runFor(2);
    EXPECT_EQ(passed->getChildByName("effect_baoxiang_open"), nullptr) << "and goes once played";

    // A claim in another chapter is not this list's.
    claimed.DefineID = kTaleCp;
    client().push(PktType::S2C_GetCheckPointBox, claimed);
    EXPECT_EQ(closed->getNormalFile(), "common/baoxiangjin_guan.png");
}

TEST_F(StoryCheckpointListTest, TheEffectsSwitchHidesTheMapsAnimations) {
    pushCheckpoints(4, kStory1, {kCp1}, {0});
    for (const auto& [setting, shown] :
         std::vector<std::pair<std::string, bool>>{{"0", false}, {"1", true}, {"", true}}) {
        SCOPED_TRACE(setting);
        // Written before the list opens, and the list is closed at the end of each round, so every
        // case is read by a newly opened window.
        GlobalFun::SaveKey("UIEffect", setting);
        ASSERT_TRUE(openList());
        EXPECT_EQ(visible("Panel_Map//anim_1"), shown);
        EXPECT_EQ(visible("Panel_Effect//effect_1"), shown);
        client().close(eUI::UI_STORY_CHECKPOINT);
        client().step();
    }
}

TEST_F(StoryCheckpointListTest, TheDescriptionSlidesInAndHidesByItselfOrOnATap) {
    pushCheckpoints(4, kStory1, {kCp1}, {0});
    ASSERT_TRUE(openList());
    EXPECT_EQ(text("Label_Desc"), "往事");
    EXPECT_TRUE(list_->isDescShown());
    client().runFor(0.4);
    EXPECT_TRUE(visible("Image_Up"));
    EXPECT_FALSE(visible("Image_Knight"));
    // With the 0.4 s before it this makes 5.6 s, enough for the slide in and the 5 s that follow.
    // isDescShown() turns false when the slide out starts, and Image_Knight returns once it has
    // ended, hence the further 0.4 s below.
    client().runFor(5.2);
    EXPECT_FALSE(list_->isDescShown()) << "hidden 5 s after it slid in";
    client().runFor(0.4);
    EXPECT_TRUE(visible("Image_Knight"));

    ASSERT_TRUE(tap("Button_Desc"));
    client().runFor(1);
    ASSERT_TRUE(list_->isDescShown());
    // One second after the panel was called in, well before the automatic hide is due.
    ASSERT_TRUE(tap("Button_Desc"));
    EXPECT_FALSE(list_->isDescShown()) << "a tap hides it at once";
    // Six seconds outlast the 5 s delay, so a hide left over from the slide in would have run by
    // now.
    client().runFor(6);
    EXPECT_FALSE(list_->isDescShown());
    EXPECT_TRUE(visible("Image_Knight")) << "and no automatic hide is left to run";
}

TEST_F(StoryCheckpointListTest, AStageMapShortOfAnchorsStopsBuildingWithALog) {
    // Adds a fifth checkpoint to a chapter whose stage map has four anchors. It goes into the
    // tables before the list is pushed and opened.
    merge("dup_check_point", R"({
        "14105": {"defineid": 14105, "DefineID": 14105, "Type": 4, "EnterChapter": 14001, "Name": "剑池",
                  "Color": 2, "ShowPartnerId": 21003, "Stamina": 12}})");
    pushCheckpoints(4, kStory1, {kCp1, kCp2, kCp3, kCp4, 14105}, {3, 3, 3, 3, 0});
    ASSERT_TRUE(openList());
    EXPECT_NE(list_->figureNode(4), nullptr);
    EXPECT_EQ(list_->figureNode(5), nullptr);
    // The mismatch is written to the log but is not counted as an error, and the four figures
    // already placed stay.
    EXPECT_TRUE(client().log().contains("配置关卡数和地图中的关卡数不匹配 dupType: 4  chapterId: 14001"));
    EXPECT_FALSE(hasError());

    // Without its list the map shows empty and asks; the figures come with the reply.
    client().close(eUI::UI_STORY_CHECKPOINT);
    client().step();
    // Dropping the stored data with the window closed makes the next opening start without a
    // checkpoint list.
    ChapterDataPool::get().clear();
    const std::size_t asked = client().sentCount(PktType::C2S_GetCheckPoints);
    ASSERT_TRUE(openList());
    EXPECT_EQ(client().sentCount(PktType::C2S_GetCheckPoints), asked + 1);
    EXPECT_EQ(list_->figureNode(1), nullptr);
    // The open window builds its figures from the reply. Stars of 3 and 0 make place 2 the target.
    pushCheckpoints(4, kStory1, {kCp1, kCp2}, {3, 0});
    EXPECT_NE(list_->figureNode(2), nullptr);
    EXPECT_EQ(list_->currentTarget(), 2);
}

}  // namespace
}  // namespace dungeonwintest
