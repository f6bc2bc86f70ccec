/*
 * Checks the reward popup: which slots and titles it shows, how long it stays open, and how an
 * item's display data reaches the widgets. RewardPopupTest replaces the rewardDisplay hook, so
 * names, icons and qualities follow from the item id by simple rules. The last case leaves the
 * hook as entering the main scene set it and looks up real items. Time moves on through runFor, so
 * the durations within one case add up.
 */
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "support/TestClient.h"

namespace {

constexpr WindowId kPopup = eUI::UI_CommonAwardTips;

class RewardPopupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come before the hook is set, because entering the main scene installs hooks as
        // well.
        client_.enterMainScene();
        // Item 9xxx is a fragment; the last digit is the quality.
        SceneServices::get().rewardDisplay = [](int type, int defineid) {
            SceneServices::RewardDisplay display;
            display.defineid = defineid;
            display.showType = type;
            display.icon = "icon/item/" + std::to_string(defineid) + ".png";
            display.name = "物品" + std::to_string(defineid);
            // For item 9005 this gives quality 9005 % 10 = 5, and 9005 / 1000 = 9 marks it as a
            // fragment.
            display.color = defineid % 10;
            display.fragment = defineid / 1000 == 9;
            return display;
        };
    }

    // Ids and amounts follow the position: the second entry is item 40002 with an amount of 20,
    // which lets a check tell which reward landed in which slot.
    static std::vector<RewardEntry> rewards(int count) {
        std::vector<RewardEntry> list;
        for (int i = 1; i <= count; ++i) {
            list.push_back(CommonAwardTips::make(4, 40000 + i, i * 10));
        }
        return list;
    }

    // Unused panels are hidden and not removed, so all four can be looked up at any count.
    std::vector<int> shownSlots() {
        std::vector<int> slots;
        for (int slot = 1; slot <= 4; ++slot) {
            if (client_.find("//Panel_icon_" + std::to_string(slot))->isVisible()) {
                slots.push_back(slot);
            }
        }
        return slots;
    }

    TestClient client_;
};

TEST_F(RewardPopupTest, TheNumberOfRewardsPicksTheSlots) {
    // One or two rewards start at slot 2, three or more start at slot 1, and a fifth gets no slot.
    const struct {
        int rewards;
        std::vector<int> slots;
    } cases[] = {{0, {}}, {1, {2}}, {2, {2, 3}}, {3, {1, 2, 3}}, {4, {1, 2, 3, 4}}, {5, {1, 2, 3, 4}}};
    for (const auto& c : cases) {
        client_.open(kPopup, CommonAwardTips::Args{.rewards = rewards(c.rewards)});
        EXPECT_EQ(shownSlots(), c.slots) << c.rewards << " rewards";
        // Closed before the next round, so each count is checked on a newly opened popup.
        client_.close(kPopup);
    }
    client_.open(kPopup, CommonAwardTips::Args{.rewards = rewards(5)});
    EXPECT_EQ(client_.window<CommonAwardTips>(kPopup)->displays().size(), 4u) << "the fifth is not shown";
    EXPECT_EQ(client_.window<CommonAwardTips>(kPopup)->displays()[1].item.name, "物品40002")
        << "the k-th visible slot shows the k-th reward";
}

TEST_F(RewardPopupTest, TitlesFollowTheRechargeFlagAndTheTitleKind) {
    // With the recharge flag set the kind picks the title: 0 thanks for the recharge, while 2 and
    // 3 have texts of their own.
    const struct {
        bool recharge;
        int kind;
        const char* title;
    } cases[] = {{false, 0, "恭喜英雄，获得稀有物品！"},
                 {true, 0, "恭喜Vashtor，充值成功，获得以下物品！"},
                 {true, 2, "恭喜英雄，获得奖励！"},
                 {true, 3, "恭喜英雄，获得特等大奖！"}};
    for (const auto& c : cases) {
        client_.open(kPopup, CommonAwardTips::Args{
                                 .rewards = rewards(1), .recharge = c.recharge, .titleKind = c.kind});
        EXPECT_EQ(client_.text("//Label_name"), c.title);
        client_.close(kPopup);
    }
}

TEST_F(RewardPopupTest, ThePopupSlidesInStaysAndClosesAfterOnePointFourSeconds) {
    client_.open(kPopup);
    engine::Node* content = client_.find("//ImageView_762");
    // Before any time passes the content is at its starting mark and fully transparent.
    EXPECT_FLOAT_EQ(content->getPositionY(), client_.find("//Panel_beganPos")->getPositionY());
    EXPECT_EQ(content->getDisplayedOpacity(), 0);
    // The slide is over by 0.35 s. The next two steps reach 1.35 s, when the popup is still open,
    // and 1.45 s, when it is gone, which encloses the 1.4 s.
    client_.runFor(0.35);
    EXPECT_NEAR(content->getPositionY(), 480, 0.5) << "in the vertical middle of the screen";
    EXPECT_EQ(content->getOpacity(), 255);
    client_.runFor(1.0);
    EXPECT_TRUE(client_.isOpen(kPopup)) << "an empty list still shows its title";
    client_.runFor(0.1);
    EXPECT_FALSE(client_.isOpen(kPopup));
}

TEST_F(RewardPopupTest, AChestOfPurpleOrAbovePlaysFirst) {
    // Quality 8 plays the chest animation while the content stays hidden. The content is visible
    // at 1.6 s, the popup is still open at 2.8 s and closed at 3.0 s. The chest thus adds about
    // 1.5 s to the usual 1.4 s.
    client_.open(kPopup, CommonAwardTips::Args{.rewards = rewards(1), .chestColour = 8});
    ASSERT_NE(client_.find("//BXNode"), nullptr);
    EXPECT_FALSE(client_.find("//ImageView_762")->isVisible());
    client_.runFor(1.6);
    EXPECT_TRUE(client_.find("//ImageView_762")->isVisible());
    client_.runFor(1.2);
    EXPECT_TRUE(client_.isOpen(kPopup));
    client_.runFor(0.2);
    EXPECT_FALSE(client_.isOpen(kPopup)) << "2.9 s in all";

    // Blue has no chest animation: the popup plays as without one.
    client_.open(kPopup, CommonAwardTips::Args{.rewards = rewards(1), .chestColour = 3});
    EXPECT_EQ(client_.find("//BXNode"), nullptr);
    // 1.5 s is enough for the plain 1.4 s but would be far too short if a chest had played.
    client_.runFor(1.5);
    EXPECT_FALSE(client_.isOpen(kPopup));
}

TEST_F(RewardPopupTest, SlotsShowNameColourFragmentMarkAndCount) {
    // A single reward lands in slot 2, so the widgets are searched below that panel. Quality 5
    // decides both the colour of the name and the picture behind the item.
    client_.open(kPopup, CommonAwardTips::Args{.rewards = {CommonAwardTips::make(4, 9005, 3)}});
    auto* slot = client_.find("//Panel_icon_2");
    auto* name = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(slot, "Text_name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "物品9005");
    const engine::Color4B orange{255, 117, 5, 255};
    EXPECT_EQ(name->getTextColor(), orange) << "the name is drawn in the colour of its quality";
    auto* icon = dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(slot, "Image_icon"));
    EXPECT_EQ(icon->getRenderFile(), "icon/item/9005.png");
    // The mark is searched below the icon, so it has to be attached there and not just somewhere
    // in the slot.
    EXPECT_NE(engine::ui::findByName(icon, "Image_fragment"), nullptr)
        << "a fragment carries the fragment mark";
    auto* plate = dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(slot, "Image_diban"));
    EXPECT_EQ(plate->getRenderFile(), "common/kuangd-cheng.png");
}

}  // namespace

// The started game's own display, without the stand-in above: the popup once showed a grey frame and the
// count alone, since nothing installed the display.
TEST(RewardPopupOnTheStartedGame, SlotsShowTheItemsOwnNameIconAndFrame) {
    TestClient client;
    client.enterMainScene();
    const struct {
        int defineid;
        const char* name;
        bool fragment;
    } cases[] = {{40001, "星宿石", false}, {45001, "破风弩碎片", true}};
    for (const auto& c : cases) {
        client.open(kPopup, CommonAwardTips::Args{.rewards = {CommonAwardTips::make(4, c.defineid, 2)}});
        engine::Node* slot = client.find("//Panel_icon_2");
        auto* name = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(slot, "Text_name"));
        auto* icon = dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(slot, "Image_icon"));
        auto* frame = dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(slot, "Image_frame"));
        // A missing widget or one of another type gives null from the cast, so the case stops here
        // before any of the three is used.
        ASSERT_TRUE(name != nullptr && icon != nullptr && frame != nullptr) << c.defineid;
        EXPECT_EQ(name->getString(), c.name);
        EXPECT_FALSE(icon->getRenderFile().empty()) << c.defineid;
        EXPECT_FALSE(frame->getRenderFile().empty()) << c.defineid;
        EXPECT_EQ(engine::ui::findByName(icon, "Image_fragment") != nullptr, c.fragment) << c.defineid;
        client.close(kPopup);
    }
}
