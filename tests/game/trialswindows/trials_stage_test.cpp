// The chapter window and the stage window on progress the server already holds: which figures show, where
// the target stands, when the shop button shows, what a tap or a drag on a figure opens, and the stage
// window's conditions and the refusal of a complete stage.

#include "TrialsWindowFixture.h"

#include "app/public/ChapterPacket.h"
#include "app/public/SeaTrialsPacket.h"
#include "app/ui/FubenModule/BoxUI.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/train/TrainInfoUI.h"
#include "app/ui/train/TrainWindowIds.h"

#include <gtest/gtest.h>

namespace trialswindows {
namespace {

// Each test opens the windows on progress held by the devserver, so what they show comes from the
// stage list and not from a fight played here. passStages has to run before the chapter opens,
// because the client asks for the stars on the way in; tests that skip it start with stage 1 as
// the target. Tests that repeat the opening close the chapter and the map after each case, so the
// next one builds them anew. kStages is the number of stages in the first chapter, and places
// count from 1.
constexpr int kStages = 8;

TEST_F(TrialsWindowTest, TwoPassedStagesShowTheirStarsAndTheThirdIsTheTarget) {
    // Stages 70101 and 70102 get 3 stars and 1 star. A single star counts as passed, so the target
    // is the third stage, the first without any.
    passStages({3, 1});
    std::shared_ptr<TrainChapterUI> chapter = openFirstChapter();
    ASSERT_TRUE(chapter);
    ASSERT_EQ(chapter->figureCount(), static_cast<std::size_t>(kStages));
    EXPECT_EQ(chapter->litStars(1), 3);
    EXPECT_EQ(chapter->litStars(2), 1);
    EXPECT_EQ(chapter->currentTarget(), 3);
    EXPECT_EQ(chapter->markerPlace(), 3);
    EXPECT_TRUE(chapter->isFigureShown(3));
    for (int place = 4; place <= kStages; ++place) {
        EXPECT_FALSE(chapter->isFigureShown(place)) << place;
    }
    EXPECT_FALSE(chapter->shopButton()->isVisible());
    // gateButton counts boxes, not stages: 1 is the box of stage 4, 2 is the later one, and 3
    // gives null.
    ASSERT_NE(chapter->gateButton(1), nullptr) << "stage 4 owns the first box";
    EXPECT_EQ(chapter->gateButton(3), nullptr) << "two box stages, two boxes";
}

// The steps the trial chapter shares with the checkpoint map, on its own ids: a gate box opens the box window
// on its stage's box, a day change asks for the chapter's stages again, and only the bag-full jump closes it.
TEST_F(TrialsWindowTest, TheGateBoxesTheDayChangeAndTheBagFullJumpActOnTheTrialChapter) {
    passStages({3, 1, 1, 1});
    std::shared_ptr<TrainChapterUI> chapter = openFirstChapter();
    ASSERT_TRUE(chapter);
    // The four passed stages reach the first box's stage but not the second's, so the two boxes
    // must open the same window in different states.
    for (const auto& [gate, claimable] : {std::pair{1, true}, std::pair{2, false}}) {
        SCOPED_TRACE(gate);
        engine::ui::Button* button = chapter->gateButton(gate);
        ASSERT_NE(button, nullptr);
        // The box is tapped by screen position, so the map is scrolled to it first; a point
        // outside the view would not reach the button.
        stagemap::jumpTo(*chapter->scroll(), *button, 480);
        ASSERT_TRUE(client.tapAt(button->convertToWorldSpaceAR({0, 0})));
        ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_BOX) && idle(); }));
        const auto box = client.window<BoxUI>(eUI::UI_BOX);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->isClaimable(), claimable) << "stage 4 is passed, the second box's stage is not";
        client.close(eUI::UI_BOX);
        client.step();
    }

    // Opening the chapter has already sent this request, so the count is taken just before the
    // event and must rise by exactly one.
    const int asked = server.countReceived(packetId(PktType::C2S_GetCheckPoints));
    EventManager::sendEvent(EVT::FUBEN_RESET_CACH);
    ASSERT_TRUE(
        waitFor([&] { return server.countReceived(packetId(PktType::C2S_GetCheckPoints)) == asked + 1; }));
    const auto again = server.lastReceived<pkt::C2S_GetCheckPoints>(packetId(PktType::C2S_GetCheckPoints));
    ASSERT_TRUE(again);
    // 7 is the type under which the tests also look up trial chapters and stages in the chapter
    // pool.
    EXPECT_EQ(again->Type, 7U);
    EXPECT_EQ(again->ChapterID, static_cast<std::uint32_t>(kChapter));

    // The jump that must leave the chapter open goes first, since the one with 1 closes it and
    // ends the test.
    EventManager::sendEvent(evt::INVENTORY_FULL_JUMP{3});
    client.step();
    EXPECT_TRUE(client.isOpen(eUI::UI_Train_Chapter));
    EventManager::sendEvent(evt::INVENTORY_FULL_JUMP{1});
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_Train_Chapter));
}

TEST_F(TrialsWindowTest, TheShopButtonShowsOnAClearedChapterUntilItsShopIsSoldOut) {
    // One star on each of the eight stages is enough for the chapter to count as cleared.
    passStages(std::vector<std::uint8_t>(kStages, 1));
    struct Case {
        std::vector<std::uint32_t> bought;
        bool shop;
    };
    // The chapter's shop sells goods 1 and 2, each used up by one purchase here. Buying only good
    // 1 still leaves something to sell, so the button goes only in the last case.
    for (const Case& c : {Case{{}, true}, Case{{1}, true}, Case{{1, 2}, false}}) {
        pkt::S2C_SeaTrialsBuyRecord records;
        for (const std::uint32_t good : c.bought) {
            records.List.push_back({good, 1});
        }
        server.push(packetId(PktType::S2C_SeaTrialsBuyRecord), records);
        // The records must be in the pool before the map opens, because the bubble on the icon and
        // the shop button both depend on them. Each push replaces the earlier list, so the sizes
        // run 0, 1, 2.
        ASSERT_TRUE(waitFor([&] { return TrainDataPool::get().buyRecords().size() == c.bought.size(); }));
        std::shared_ptr<TrainMapUI> map = openMap();
        ASSERT_TRUE(map);
        engine::Node* bubble = LoginRoadFixture::under(*map->icon(1), "Image_reward");
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->isVisible(), c.shop) << "all eight stages passed and a good left";
        std::shared_ptr<TrainChapterUI> chapter = openChapter(*map);
        ASSERT_TRUE(chapter);
        // With all eight passed the target stands one past the end, at 9, and the marker has no
        // figure to stand on.
        EXPECT_EQ(chapter->currentTarget(), kStages + 1);
        EXPECT_EQ(chapter->markerPlace(), 0) << "no stage left to fight";
        EXPECT_EQ(chapter->shopButton()->isVisible(), c.shop) << c.bought.size() << " bought";
        client.close(eUI::UI_Train_Chapter);
        client.close(eUI::UI_Train_Map);
        client.step();
    }
}

TEST_F(TrialsWindowTest, ATouchOnAFigureOpensTheStageOnlyWhenItEndsNearWhereItBegan) {
    std::shared_ptr<TrainChapterUI> chapter = openFirstChapter();
    ASSERT_TRUE(chapter);
    engine::ui::Widget* picture = chapter->figurePicture(1);
    ASSERT_NE(picture, nullptr);
    const engine::Vec2 from = engine::ui::worldCenter(*picture);
    struct Case {
        float distance;
        bool opens;
    };
    // The limit lies above 10 and no higher than 25, as a move of exactly 25 is already refused.
    // The refused moves come first.
    for (const Case& c : {Case{30, false}, Case{25, false}, Case{10, true}}) {
        // Closing at the start of each case keeps a window opened earlier from counting as the
        // result of this drag.
        client.close(eUI::UI_Train_Info);
        client.step();
        engine::ui::drag(from, from + engine::Vec2{c.distance, 0});
        client.step();
        EXPECT_EQ(client.isOpen(eUI::UI_Train_Info), c.opens) << "a move of " << c.distance;
        // An opened stage window may still be waiting for its data, so the traffic settles before
        // the next case closes it.
        ASSERT_TRUE(idle());
    }
}

TEST_F(TrialsWindowTest, TheStageWindowShowsThePassedConditionsAndTheirRewards) {
    // Two stars stand for the first two conditions, so rows 1 and 2 are lit and finished and row 3
    // is not.
    passStages({2});
    std::shared_ptr<TrainChapterUI> chapter = openFirstChapter();
    ASSERT_TRUE(chapter);
    ASSERT_TRUE(tapFigure(*chapter, 1));
    auto info = client.window<TrainInfoUI>(eUI::UI_Train_Info);
    ASSERT_TRUE(info);
    // "(none)" matches neither star picture, so a missing image fails the comparison whether the
    // star should be lit or not.
    auto texture = [&](const std::string& path) {
        auto* image = dynamic_cast<engine::ui::ImageView*>(client.find(path));
        return image == nullptr ? std::string("(none)") : image->getRenderFile();
    };
    for (int i = 1; i <= 3; ++i) {
        const bool passed = i <= 2;
        const std::string n = std::to_string(i);
        EXPECT_EQ(texture("//Image_star" + n), passed ? TrainInfoUI::kStarOn : TrainInfoUI::kStarOff) << i;
        EXPECT_EQ(texture("//Panel_condition" + n + "//Image_sign"),
                  passed ? TrainInfoUI::kStarOn : TrainInfoUI::kStarOff)
            << i;
        EXPECT_EQ(visible("//Panel_condition" + n + "//Image_finish"), passed) << i;
    }
    EXPECT_EQ(client.text("//Panel_condition1//Text_condition"), "全员存活");
    EXPECT_EQ(client.text("//Panel_condition1//Text_count"), "x2");
    // 20000 / 10000 is 2, followed by the sign for ten thousand, while the first reward is small
    // enough to show as a plain number.
    EXPECT_EQ(client.text("//Panel_condition2//Text_count"), "x2万") << "20000 in the ten-thousand form";
    EXPECT_TRUE(visible("//Panel_exp")) << "fewer than three stars";
    EXPECT_EQ(client.text("//Text_cost"), "6");
    EXPECT_EQ(client.text("//Text_name1"), "") << "no pass record yet";
}

TEST_F(TrialsWindowTest, ACompleteStageRefusesTheAttackAndSendsNothing) {
    passStages({3});
    std::shared_ptr<TrainChapterUI> chapter = openFirstChapter();
    ASSERT_TRUE(chapter);
    ASSERT_TRUE(tapFigure(*chapter, 1));
    EXPECT_FALSE(visible("//Panel_exp")) << "nothing more to earn";
    // The server's stamina is kept for comparison because a started fight would lower it.
    const std::uint32_t stamina = roleState().stamina;
    ASSERT_TRUE(client.tap("//Button_attack"));
    // The checks below are mostly about what must not happen, so the client first gets time in
    // which a wrongly sent request could be answered.
    client.runFor(1);
    EXPECT_TRUE(tipShown(GlobalFun::getConsStr(TrainInfoUI::kTextComplete)));
    EXPECT_TRUE(client.isOpen(eUI::UI_Train_Info));
    EXPECT_FALSE(client.isOpen(eUI::UI_BATTLE));
    EXPECT_FALSE(client.isShown(eUI::UI_WAITINGLAYER)) << "no fight was asked for";
    EXPECT_EQ(roleState().stamina, stamina);
}

// The two sides of the limit: 5 stamina against a cost of 6 leads to the purchase window, and
// exactly 6 starts the fight, so only a smaller amount is refused.
TEST_F(TrialsWindowTest, StaminaBelowTheCostOpensThePurchaseWindowAndEqualToItStartsTheFight) {
    std::shared_ptr<TrainChapterUI> chapter = openFirstChapter();
    ASSERT_TRUE(chapter);
    constexpr std::uint32_t kCost = 6;
    ASSERT_NO_FATAL_FAILURE(setStamina(kCost - 1));
    ASSERT_TRUE(tapFigure(*chapter, 1));
    ASSERT_TRUE(client.tap("//Button_attack"));
    EXPECT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_ShopPurchasePower); }));
    EXPECT_TRUE(client.isOpen(eUI::UI_Train_Info)) << "the stage window stays";
    EXPECT_FALSE(client.isOpen(eUI::UI_BATTLE));
    // The stage window is still open underneath, so once the purchase window is gone the same
    // attack button can be tapped again without reopening the stage.
    client.close(eUI::UI_ShopPurchasePower);
    client.step();

    ASSERT_NO_FATAL_FAILURE(setStamina(kCost));
    ASSERT_TRUE(client.tap("//Button_attack"));
    EXPECT_TRUE(waitFor([this] {
        return client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM) || client.isOpen(eUI::UI_BATTLE);
    })) << "the fight was asked for";
    EXPECT_FALSE(client.isOpen(eUI::UI_Train_Info));
    EXPECT_FALSE(client.isOpen(eUI::UI_ShopPurchasePower));
}

TEST_F(TrialsWindowTest, TheInterfaceEffectsSettingShowsOrHidesTheStageMapsSceneAnimations) {
    struct Case {
        const char* setting;
        bool shown;
    };
    for (const Case& c : {Case{"", true}, Case{"1", true}, Case{"0", false}}) {
        // The setting is saved before the chapter opens, so each case judges a window built under
        // its own value.
        GlobalFun::SaveKey("UIEffect", c.setting);
        std::shared_ptr<TrainChapterUI> chapter = openFirstChapter();
        ASSERT_TRUE(chapter);
        for (const char* name : {"anim_1", "anim_2", "effect_1"}) {
            // The node must exist even when the setting hides it; the check is about visibility,
            // not about leaving the animation out.
            engine::Node* node = LoginRoadFixture::under(*chapter->frameNode, name);
            ASSERT_NE(node, nullptr) << name;
            EXPECT_EQ(node->isVisible(), c.shown) << name << " with '" << c.setting << "'";
        }
        client.close(eUI::UI_Train_Chapter);
        client.close(eUI::UI_Train_Map);
        client.step();
    }
    // The loop ends with "0", which hides the animations, and a saved key outlasts the windows, so
    // it is written once more to keep that value from later tests.
    GlobalFun::SaveKey("UIEffect", "");
}

}  // namespace
}  // namespace trialswindows
