// The pass window: the level cells' marks, the scroll to the player's level, the display phase, the badge
// question, the unlock animation, the stage strip, and the claim through the reward preview.

#include "game/velkaris/VelkarisFixture.h"

#include "app/public/VelkarPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/enccenter/EncCenterGiftLayer.h"
#include "app/ui/velkaris/VelkarisEvents.h"
#include "app/ui/velkaris/VelkarisMainUI.h"
#include "app/ui/velkaris/VelkarisRewardPreviewUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchInput.h"

#include <initializer_list>

namespace velkaristest {
namespace {

using Part = VelkarisMainUI::CellPart;

// The windows reached from the pass are probes here, while the pass window and the reward preview
// are the real ones, so their cells, texts and lists can be read.
class MainWindow : public VelkarisTest {
  protected:
    void SetUp() override {
        VelkarisTest::SetUp();
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_VELKARIS_BUYMONEYUI, eUI::UI_VELKARIS_BUYLEVELUI, eUI::UI_VELKARIS_SHOPUI,
                 eUI::UI_VELKARIS_TASKUI, eUI::UI_EncCenterGift}) {
            probeWindow(probe);
        }
    }
    // The data goes into the pool first because the window is filled from there when it opens. The
    // pointer returned does not own the window, so use it only while the window is open; callers
    // that read from it check it for null first.
    VelkarisMainUI* open(const pkt::SC_VelkarMain& main) {
        pool().setMainBaseData(main);
        client_->open(eUI::UI_VELKARIS_MAINUI);
        client_->step();
        return client_->window<VelkarisMainUI>(eUI::UI_VELKARIS_MAINUI).get();
    }
    // Taps the part away from its reward icons, whose own touch opens the item's info.
    bool tapCell(VelkarisMainUI& window, int lv, Part part) {
        engine::ui::Widget* widget = window.cellPart(lv, part);
        // A part that is not there gives false, so the caller's ASSERT_TRUE stops the test instead
        // of following a null pointer.
        if (widget == nullptr) {
            return false;
        }
        if (part == Part::Button) {
            return engine::ui::tap(*widget);
        }
        // The point (3, 3) is in the part's own space, close to its origin, and tapAt needs it in
        // world space.
        return client_->tapAt(widget->convertToWorldSpace({3, 3}));
    }
    // Scroll offsets are counted in this width: level n at the left edge means an offset of (n -
    // 1) * 120.
    float cellWidth() { return 120; }
};

TEST_F(MainWindow, AtLevelZeroNothingIsClaimableAndTheListStartsAtLevelOne) {
    VelkarisMainUI* window = open(mainData(0, 40));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->bindMisses().empty());
    EXPECT_FLOAT_EQ(window->listOffset(), 0);
    // The view is 560 wide, so four whole cells of 120 fit in it when the list stands at offset 0.
    for (int lv = 1; lv <= 4; ++lv) {
        const auto look = window->cellLook(lv);
        ASSERT_TRUE(look.has_value()) << lv;
        EXPECT_EQ(look->buttonText, std::to_string(lv) + "级");
        EXPECT_FALSE(look->buttonTouchable);
        EXPECT_TRUE(look->badgeLock) << "no badge held";
    }
    EXPECT_EQ(client_->text("//Text_JIngYanValue"), "40/100");
    EXPECT_EQ(client_->text("//Text_CurLevel"), "0");
    EXPECT_EQ(client_->text("//Button_BuyLevel/Text_9_0"), "购买徽章");
    // Both ends of the season fall at 02:00 server time, on March 6 and April 5. Formatted with
    // the device's UTC offset they would read 3.5 and 4.4, so this line fails if the wrong clock
    // is used.
    EXPECT_EQ(client_->text("//Label_XueQiTip"), "本学期:");
    EXPECT_EQ(client_->text("//Label_XueQiValue"), "2027.3.6-2027.4.5")
        << "server dates, the end day before encendtime";
    // From level 0 the next big reward is at level 10 and the next stage reward at level 5.
    EXPECT_EQ(client_->text("//Label_BigAwardGetText"), "学员等级达到10级");
    EXPECT_EQ(client_->text("//Label_JinJieGetTip"), "5级可领取");
}

TEST_F(MainWindow, MarksFollowEachTracksClaimAndOnlyClaimableTracksGlow) {
    // Level 5 with badge 1: the free track is claimed up to 5 and the badge track up to 3, which
    // leaves badge levels 4 and 5 to claim.
    VelkarisMainUI* window = open(mainData(5, 500, 1, {5}, {3}));
    ASSERT_NE(window, nullptr);
    // The first argument picks the track, 0 for free and 1 for badge. Marks come from the data, so
    // they answer for level 4 although its cell is not built.
    EXPECT_EQ(window->mark(0, 4), VelkarisMainUI::Get);
    EXPECT_EQ(window->mark(1, 4), VelkarisMainUI::CanGet);
    EXPECT_EQ(window->mark(1, 3), VelkarisMainUI::Get);
    EXPECT_FALSE(window->cellLook(4).has_value()) << "left of the view: not built";
    for (const int lv : {5}) {
        const auto look = window->cellLook(lv);
        ASSERT_TRUE(look.has_value());
        // One claimable track is enough for the button: the free reward of level 5 is taken, the
        // badge one is not.
        EXPECT_EQ(look->buttonText, "可领取");
        EXPECT_TRUE(look->buttonTouchable);
        EXPECT_FALSE(look->freeGlow);
        EXPECT_TRUE(look->badgeGlow);
        EXPECT_TRUE(look->freeStamp) << "the free track is claimed up to 5";
        EXPECT_FALSE(look->badgeStamp);
    }
    // Level 6 is not reached: the held badge takes its lock away, but nothing glows and the button
    // shows the level.
    const auto ahead = window->cellLook(6);
    ASSERT_TRUE(ahead.has_value());
    EXPECT_EQ(ahead->buttonText, "6级");
    EXPECT_EQ(ahead->buttonImage, "velkaris/shixueyuan_buttton_05.png");
    EXPECT_FALSE(ahead->badgeLock);
    EXPECT_FALSE(ahead->badgeGlow);
    EXPECT_EQ(window->mark(1, 6), VelkarisMainUI::None);
    // With a badge held the button sells levels; without one it offers the badge.
    EXPECT_EQ(client_->text("//Button_BuyLevel/Text_9_0"), "购买等级");
    // (5 - 1) * 120 = 480, well short of the list's furthest offset of 4240, so nothing holds the
    // scroll back.
    EXPECT_FLOAT_EQ(window->listOffset(), cellWidth() * 4) << "level 5 at the left edge";
}

TEST_F(MainWindow, AtTheTopLevelTheBuyButtonIsOffAndTheListEndsAtItsEnd) {
    VelkarisMainUI* window = open(mainData(40, 4000, 2, {40}, {40}));
    ASSERT_NE(window, nullptr);
    auto* buy = dynamic_cast<engine::ui::Button*>(client_->find("//Button_BuyLevel"));
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->isTouchEnabled());
    // Level 40 at the left edge would need 39 * 120 = 4680, but the list ends at 4800 - 560 = 4240
    // and the offset stops there.
    EXPECT_FLOAT_EQ(window->listOffset(), cellWidth() * 40 - 560);
    EXPECT_EQ(client_->text("//Text_JIngYanValue"), "max");
}

TEST_F(MainWindow, TheDisplayPhaseStampsReachedLevelsAndCountsDownToTheEnd) {
    // Neither track has a claim recorded, so the stamps below come from the phase alone. The claim
    // time ended 10 seconds ago and the display time has 65 seconds left.
    pkt::SC_VelkarMain main = mainData(3, 300, 1);
    main.encendtime = static_cast<std::uint32_t>(kNow - 10);
    main.endtime = static_cast<std::uint32_t>(kNow + 65);
    VelkarisMainUI* window = open(main);
    ASSERT_NE(window, nullptr);
    for (int lv = 1; lv <= 3; ++lv) {
        EXPECT_EQ(window->mark(0, lv), VelkarisMainUI::Get);
    }
    // The list starts at the player's level, so of the reached levels only 3 has a cell to look
    // at; levels 1 and 2 are checked through their marks above.
    for (int lv = 3; lv <= 3; ++lv) {
        const auto look = window->cellLook(lv);
        ASSERT_TRUE(look.has_value());
        EXPECT_TRUE(look->freeStamp);
        EXPECT_TRUE(look->badgeStamp);
        EXPECT_FALSE(look->freeGlow || look->badgeGlow);
        EXPECT_FALSE(look->buttonTouchable);
    }
    const auto ahead = window->cellLook(4);
    ASSERT_TRUE(ahead.has_value());
    EXPECT_FALSE(ahead->freeStamp);
    EXPECT_TRUE(client_->find("//Image_XueQiEnd")->isVisible());
    EXPECT_FALSE(client_->find("//Panel_ItemAni")->isVisible());
    EXPECT_EQ(client_->text("//Label_XueQiTip"), "活动展示倒计时:");
    EXPECT_EQ(client_->text("//Label_XueQiValue"), "1分5秒");
    // 66 seconds pass the end by one, which switches the label from the countdown to the ended
    // text.
    client_->runFor(66);
    EXPECT_EQ(client_->text("//Label_XueQiTip"), "本学期:");
    EXPECT_EQ(client_->text("//Label_XueQiValue"), "活动学期已结束");

    // Tips gathered so far are dropped, so the comparison below sees only the answer to this tap.
    takeTips();
    ASSERT_TRUE(client_->tap("//Button_BuyLevel"));
    client_->step();
    EXPECT_EQ(takeTips(), std::vector<std::string>{"活动学期已结束"});
    EXPECT_FALSE(client_->isOpen(eUI::UI_VELKARIS_BUYLEVELUI));
}

TEST_F(MainWindow, TapsOnCellsTipAskOrPreview) {
    VelkarisMainUI* window = open(mainData(2, 200));
    ASSERT_NE(window, nullptr);
    clearCover();
    // Level 6 is above the player's level 2 and no badge is held, so two refusals are possible;
    // the badge question wins over the level tip.
    ASSERT_TRUE(tapCell(*window, 6, Part::Badge));
    EXPECT_TRUE(client_->isOpen(eUI::UI_CommonYesOrNo)) << "without a badge the question, whatever the level";
    EXPECT_EQ(client_->text("//Text_desc"), "Vashtor，是否前往购买学院徽章？");
    // The question must go before the next tap, or it would lie over the cell.
    client_->close(eUI::UI_CommonYesOrNo);
    client_->step();

    ASSERT_TRUE(tapCell(*window, 6, Part::Free));
    client_->step();
    EXPECT_EQ(takeTips(), std::vector<std::string>{"Vashtor，等级未达到！"});
    clearCover();

    ASSERT_TRUE(tapCell(*window, 2, Part::Button));
    client_->step();
    auto preview = client_->window<VelkarisRewardPreviewUI>(eUI::UI_VELKARIS_REWARDPREVIEWUI);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->items(), VelkarisRewardPreviewUI::merge(pool().getCanLingQuRewardList()))
        << "a claim takes everything claimable";
    EXPECT_EQ(preview->items().size(), 1U) << "levels 1 and 2 hold the same potion: one item";
    EXPECT_EQ(preview->items().front().num, 2);
    clearCover();
    // Counting from here shows that the confirm tap sends one claim, not two.
    const std::size_t claims = client_->sentCount(PktType::CS_VelkarLvReward);
    ASSERT_TRUE(client_->tap("//Button_ok"));
    EXPECT_EQ(client_->sentCount(PktType::CS_VelkarLvReward), claims + 1);
    // The first field is the error code. The refusal comes first because the preview must still be
    // open for the success that follows.
    push(PktType::SC_VelkarLvReward, pkt::SC_VelkarLvReward{1});
    EXPECT_TRUE(client_->isOpen(eUI::UI_VELKARIS_REWARDPREVIEWUI)) << "a refused claim keeps the preview";
    push(PktType::SC_VelkarLvReward, pkt::SC_VelkarLvReward{0});
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_VELKARIS_REWARDPREVIEWUI));
    auto grid = client_->window<ProbeWindowUI>(eUI::UI_EncCenterGift);
    ASSERT_NE(grid, nullptr);
    // The probe keeps the arguments it was opened with. They hold the merged reward, two potions
    // in one entry, not one entry for each level.
    EXPECT_EQ(grid->opened.get<EncCenterGiftLayer::Args>(0).entries,
              (std::vector<EncCenterGiftEntry>{{4, 40100, 2}}));
    clearCover();
    takeTips();
    // The successful claim moved the free mark to level 2, so the same cell now answers that its
    // reward is taken.
    ASSERT_TRUE(tapCell(*window, 2, Part::Free));
    client_->step();
    EXPECT_EQ(takeTips(), std::vector<std::string>{"Vashtor，已领取过该奖励"});
}

TEST_F(MainWindow, ABadgeBoughtWhileOpenPlaysTheUnlockOnceBehindACover) {
    VelkarisMainUI* window = open(mainData(2, 200));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->cellLook(2).has_value());
    EXPECT_TRUE(window->cellLook(2)->badgeLock) << "no badge held yet";
    // Badge 1 becomes held while the window is already open. The step after it lets the window
    // react before the checks.
    pool().updateSeniorData({{1, 1, 0}});
    client_->step();
    EXPECT_TRUE(window->unlockPlaying());
    EXPECT_TRUE(client_->isOpen(eUI::UI_Empty));
    // The request to play is already used up while the animation still runs, which is why the
    // later update event cannot start it again.
    EXPECT_FALSE(pool().getPlayJieSuoAni());
    // The parts add up to 3.5 seconds, after which both the animation and the cover that blocks
    // taps must be gone.
    client_->runFor(0.5 + 0.2 * 5 + 1.5 + 0.5);
    EXPECT_FALSE(window->unlockPlaying());
    EXPECT_FALSE(client_->isOpen(eUI::UI_Empty));
    EventManager::sendEvent(EVT::VELKARIS_MAINUI_UPDATE);
    client_->step();
    EXPECT_FALSE(window->unlockPlaying()) << "once";
    // Level 2 stands at the list's left edge; level 1 is left of the view and not built.
    const auto look = window->cellLook(2);
    ASSERT_TRUE(look.has_value());
    EXPECT_FALSE(look->badgeLock);
}

TEST_F(MainWindow, TheStageStripKeepsWithinItsLayoutWidth) {
    // At level 9 the strip shows the next stage, level 10, whose two badge rewards need 205 of the
    // 440 available.
    open(mainData(9, 900, 1));
    auto* strip = dynamic_cast<engine::ui::ScrollView*>(client_->find("//ScrollView_JinJieReward"));
    ASSERT_NE(strip, nullptr);
    const float width = strip->getContentSize().width;
    EXPECT_LE(width, 440);
    EXPECT_FLOAT_EQ(width, 100 * 2 + 5) << "level 10's two badge rewards";
    // A second update must give the same width. If the strip were sized from its own last width,
    // it would change with each refresh.
    EventManager::sendEvent(EVT::VELKARIS_MAINUI_UPDATE);
    client_->step();
    EXPECT_FLOAT_EQ(strip->getContentSize().width, width);
}

TEST_F(MainWindow, ThePreviewSumsEqualRewardsAndFillsRowsOfFive) {
    // Nine entries become eight: the two of type 4 and id 1 join as 1 + 2 = 3 at the place of the
    // first. Id 1 of type unbind stays its own entry, so both type and id must match.
    const std::vector<VlkReward> rewards{{4, 1, 1},    {4, 2, 1}, {4, 1, 2}, {RewardType::unbind, 1, 5},
                                         {4, 3, 1},    {4, 4, 1}, {4, 5, 1}, {4, 6, 1},
                                         {4, 7, 15000}};
    EXPECT_EQ(VelkarisRewardPreviewUI::merge(rewards).front(), (VlkReward{4, 1, 3}));
    EXPECT_EQ(VelkarisRewardPreviewUI::merge(rewards).size(), 8U) << "item 1 of another type stays apart";
    // Seven different items fill one row of five and leave two for a second row.
    client_->open(
        eUI::UI_VELKARIS_REWARDPREVIEWUI,
        VelkarisRewardPreviewUI::Args{.rewards = VelkarisRewardPreviewUI::merge({{4, 40100, 1},
                                                                                 {4, 40001, 1},
                                                                                 {4, 40002, 1},
                                                                                 {4, 40003, 1},
                                                                                 {4, 40004, 1},
                                                                                 {4, 40005, 1},
                                                                                 {4, 40007, 15000}}),
                                      .confirm = {},
                                      .showConfirm = false});
    client_->step();
    auto* list = dynamic_cast<engine::ui::ListView*>(client_->find("//Panel_ListView"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 2U);
    // A row has its five slots whatever it holds, so the unused ones are hidden, not missing.
    engine::Node& last = *list->getItems().back();
    EXPECT_TRUE(last.getChildByName("ImageView_item2")->isVisible());
    EXPECT_FALSE(last.getChildByName("ImageView_item3")->isVisible());
    EXPECT_FALSE(last.getChildByName("ImageView_item5")->isVisible());
    // Amounts from the ten thousands are shortened: 15000 reads as 1.5万.
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(
                  last.getChildByName("ImageView_item2")->getChildByName("Label_amount2"))
                  ->getString(),
              "x1.5万");
    EXPECT_FALSE(client_->find("//Button_ok")->isVisible());
    // With the confirm button hidden, cancel moves from 196 to 316.
    EXPECT_FLOAT_EQ(client_->find("//Button_cancel")->getPosition().x, 316);
}

}  // namespace
}  // namespace velkaristest
