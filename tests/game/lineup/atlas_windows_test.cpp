// The atlas windows over the atlas the server's records fill: the camp selection, the camp window with its
// pages and chest, the reward popup and the awakening-material atlas.

#include "game/lineup/LineupFixture.h"

#include "app/global/EVT.h"
#include "app/public/HandBookPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/handbook/HandBookJueXingUI.h"
#include "app/ui/handbook/HandBookPartnerUI.h"
#include "app/ui/handbook/HandBookRewardUI.h"
#include "app/ui/handbook/HandBookSelectUI.h"
#include "app/ui/handbook/HandbookWindowIds.h"
#include "app/ui/handbook/NewHandBookData.h"

#include <gtest/gtest.h>

namespace lineuptest {
namespace {

// Both values repeat the "faction" and "color" of the rows merged in SetUp; the windows would show
// other heroes if they drifted apart.
constexpr std::uint32_t kShownCamp = 1;
constexpr std::uint32_t kRed = 6;

// Starts the window cases from a red page of two heroes with one collected. The need sent through
// rewards then decides the state: 2 leaves the reward out of reach, 1 makes it claimable.
class AtlasWindowsTest : public LineupTest {
  protected:
    void SetUp() override {
        LineupTest::SetUp();
        // Camp 1, red: one collected hero with a combined skill and one missing without.
        merge("partnerbase", R"({"33001": {"defineid": 33001, "name": "赤焰", "color": 6, "faction": 1,
                                            "shownum": 1, "pos": "partner", "skill": [12001, 12002],
                                            "bothpartner": [], "yuanfen": [], "tianfu": []},
                                 "33002": {"defineid": 33002, "name": "霜刃", "color": 6, "faction": 1,
                                            "shownum": 2, "pos": "partner", "skill": [12001], "sound": 601,
                                            "yuanfen": [1], "tianfu": [801]}})");
        // Clearing after the merge drops atlas data held from before the new rows. The record that
        // follows marks 33001 alone, so 33002 stays uncollected in the cases below.
        g_clearNewHandBookData();
        client().push(PktType::S2C_GetHandBookData, pkt::S2C_GetHandBookData{1, {33001}});
    }
    // The other pairs get a need of 99, which the single recorded hero cannot reach, so their red
    // marks stay dark. The red entry is sent last, and the cases expect its need to hold over one
    // listed earlier for the same pair.
    void rewards(std::uint32_t need, bool received) {
        pkt::S2C_HandBookPartnerRewardData list;
        for (const std::int64_t camp : kAtlasCamps) {
            for (const std::int64_t color : kAtlasColours) {
                list.Record.push_back(
                    {static_cast<std::uint32_t>(camp), static_cast<std::uint32_t>(color), 99, false});
            }
        }
        list.Record.push_back({kShownCamp, kRed, need, received});
        client().push(PktType::S2C_HandBookPartnerRewardData, list);
    }
    // The result is null when the window did not open or is of another type, so the callers assert
    // on it before use.
    std::shared_ptr<HandBookPartnerUI> openCamp() {
        client().open(eUI::UI_HandBookPartnerUI, HandBookPartnerUI::Args{.camp = kShownCamp});
        return client().window<HandBookPartnerUI>(eUI::UI_HandBookPartnerUI);
    }
};

TEST_F(AtlasWindowsTest, ACampOpensOnRedWithItsFirstHeroSelected) {
    rewards(2, false);
    auto camp = openCamp();
    ASSERT_TRUE(camp);
    EXPECT_EQ(camp->selectedColor(), kRed);
    EXPECT_EQ(camp->heroCellCount(), 2u);
    EXPECT_EQ(camp->selectedHero(), 33001);
    // One hero is recorded and the need is 2, which also keeps the chest image at its closed
    // state.
    EXPECT_EQ(client().text("//Label_Pro"), "1/2");
    EXPECT_EQ(camp->chestImage(), "common/baoxiangjin_guan.png") << "not reached";
}

TEST_F(AtlasWindowsTest, OptionalPagesComeBackInTheirPlaces) {
    rewards(2, false);
    auto camp = openCamp();
    ASSERT_TRUE(camp);
    // The sample fragment row makes the sample hero's fragment page; these two have no fragment.
    const std::vector<std::string> plain{"英雄", "技能", "缘分"};
    EXPECT_EQ(camp->pageLabels(), plain);
    camp->selectHeroAt(1);
    EXPECT_EQ(camp->pageLabels(), plain);
    // Colour 5 selects a hero that has all five pages, so coming back to red shows that the two
    // optional ones are removed again and not left behind.
    camp->selectTab(5);
    camp->selectTab(kRed);
    EXPECT_EQ(camp->pageLabels(), plain);
}

TEST_F(AtlasWindowsTest, TheVoiceLockHoldsThreeSeconds) {
    rewards(2, false);
    auto camp = openCamp();
    ASSERT_TRUE(camp);
    camp->pressVoice();
    EXPECT_FALSE(camp->voiceLocked()) << "the first hero has no sound";
    camp->selectHeroAt(1);
    camp->pressVoice();
    EXPECT_TRUE(camp->voiceLocked());
    // The two runs add up to 3.5 seconds: at 2 the lock must still hold, and at 3.5 it must have
    // ended.
    client().runFor(2);
    EXPECT_TRUE(camp->voiceLocked());
    client().runFor(1.5);
    EXPECT_FALSE(camp->voiceLocked());
}

// With one hero collected, a need of 2 shows the button but disables it, and a need of 1 enables
// it. Once the reward is received, the button gives way to the claimed mark even though the need
// is still met.
TEST_F(AtlasWindowsTest, TheRewardPopupOffersTheClaimOnlyWhenReached) {
    struct Case {
        const char* name;
        std::uint32_t need;
        bool received;
        bool claimShown;
        bool claimEnabled;
        bool claimedMark;
    };
    for (const Case& c :
         {Case{"not reached", 2, false, true, false, false}, Case{"reached", 1, false, true, true, false},
          Case{"claimed", 1, true, false, false, true}}) {
        rewards(c.need, c.received);
        client().open(eUI::UI_HandBookRewardUI, HandBookRewardUI::Args{.camp = kShownCamp, .color = kRed});
        auto popup = client().window<HandBookRewardUI>(eUI::UI_HandBookRewardUI);
        ASSERT_TRUE(popup) << c.name;
        EXPECT_EQ(popup->claimButton()->isVisible(), c.claimShown) << c.name;
        // Enabled means both bright and touchable, so a button that only looks active, or only
        // reacts, does not pass as claimable.
        EXPECT_EQ(popup->claimButton()->isBright() && popup->claimButton()->isTouchEnabled(), c.claimEnabled)
            << c.name;
        EXPECT_EQ(client().find("//ImageView_AleadyGet")->isVisible(), c.claimedMark) << c.name;
        // The popup is closed and a frame is run before the next pass, so that each pass opens it
        // on the reward list just sent.
        client().close(eUI::UI_HandBookRewardUI);
        client().step();
    }
}

TEST_F(AtlasWindowsTest, AClaimTurnsTheChestEmptyWithTheWindowOpen) {
    rewards(1, false);
    auto camp = openCamp();
    ASSERT_TRUE(camp);
    EXPECT_EQ(camp->chestImage(), "common/baoxiangjin_kai.png");
    ASSERT_TRUE(client().find("//CheckBox_hong/Image_red")->isVisible());
    client().open(eUI::UI_HandBookRewardUI, HandBookRewardUI::Args{.camp = kShownCamp, .color = kRed});
    ASSERT_TRUE(client().tap("//getbounsbtn"));
    // No reply has been pushed yet, so the popup closes on the tap itself and does not wait for
    // the server's answer.
    EXPECT_FALSE(client().isOpen(eUI::UI_HandBookRewardUI)) << "closed at once";
    const auto claim =
        client().lastSent<pkt::C2S_GetHandBookPartnerReward>(PktType::C2S_GetHandBookPartnerReward);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->Count, 1u);

    // The camp window stays open through both replies, and the same object is asked for its chest:
    // the refusal must leave it claimable, and the acceptance must update it in place.
    client().push(PktType::S2C_GetHandBookPartnerReward,
                  pkt::S2C_GetHandBookPartnerReward{false, kShownCamp, kRed, 1});
    EXPECT_EQ(camp->chestImage(), "common/baoxiangjin_kai.png") << "a refusal changes nothing";
    client().push(PktType::S2C_GetHandBookPartnerReward,
                  pkt::S2C_GetHandBookPartnerReward{true, kShownCamp, kRed, 1});
    EXPECT_EQ(camp->chestImage(), "common/baoxiangjin_kong.png");
    EXPECT_FALSE(client().find("//CheckBox_hong/Image_red")->isVisible());
}

TEST_F(AtlasWindowsTest, TheSelectionShowsCountsAndClosesTwoWays) {
    rewards(1, false);
    std::vector<bool> barrage;
    // The handler records the event's first argument in the order of arrival, so the list shows
    // both whether a notice was sent and with what value.
    EventManager::registEvent(
        EVT::BRRRAGE_CONTROL,
        EventHandler([&barrage](const EventArgs& args) { barrage.push_back(args.get<bool>(0)); }), this);
    client().open(eUI::UI_HandBookSelectUI);
    // The need is 1 here, so the 2 is the number of red heroes in the atlas and not the need,
    // unlike the progress label of the camp window.
    EXPECT_EQ(client().text("//Panel_shanliang/hunshhong"), "1/2");
    EXPECT_TRUE(client().find("//Panel_shanliang/Image_red")->isVisible());
    EXPECT_FALSE(client().find("//Panel_xiee/Image_red")->isVisible());
    ASSERT_TRUE(client().tap("//Image_bg"));
    EXPECT_FALSE(client().isOpen(eUI::UI_HandBookSelectUI));
    EXPECT_TRUE(barrage.empty()) << "the background closes without the barrage notice";
    client().step();
    client().open(eUI::UI_HandBookSelectUI);
    ASSERT_TRUE(client().tap("//Button_close"));
    EXPECT_EQ(barrage, std::vector<bool>{true});
    // The base TearDown removes only the red-point handlers, and this one writes to a vector that
    // ends with the case.
    EventManager::removeObjectAllFunc(EVT::BRRRAGE_CONTROL, this);
}

TEST_F(AtlasWindowsTest, TheAwakeningAtlasRefillsWithoutLeftovers) {
    std::string group = "[";
    // The ids alternate between 41001 and 41002, so six entries hold only two different materials.
    // Six cells are still expected, which shows that repeated ids are not merged.
    for (int i = 0; i < 6; ++i) {
        group += std::string(i > 0 ? "," : "") + "{\"defineid\": " + std::to_string(41001 + i % 2) +
                 ", \"color\": 3}";
    }
    group += "]";
    // Group n is the n-th entry of the table; the first holds the white materials, of which there are none.
    replace("jxcom", "[[], " + group + ", [{\"defineid\": 41002, \"color\": 2}]]");
    client().open(eUI::UI_HandBookJueXing);
    auto atlas = client().window<HandBookJueXingUI>(eUI::UI_HandBookJueXing);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->cellCount(0), 0u);
    EXPECT_EQ(atlas->cellCount(1), 6u) << "a sixth material starts a second row";
    EXPECT_EQ(atlas->cellCount(2), 1u);
    EXPECT_EQ(atlas->cellCount(3), 0u) << "a section without a group keeps its layout content";
    // The layout names count sections from 1 while cellCount counts from 0, so Panel_section_2 is
    // the section with index 1. Children 5 and 0 are its sixth and first cells, and a lower cell
    // has the smaller Y.
    const float sixth = client().find("//Panel_section_2/Panel_item")->getChildren()[5]->getPositionY();
    const float first = client().find("//Panel_section_2/Panel_item")->getChildren()[0]->getPositionY();
    EXPECT_LT(sixth, first) << "on the second row";
    // Hiding keeps the window object, so opening it again fills a panel that already holds cells;
    // a refill that did not clear them first would show 12 instead of 6.
    client().hide(eUI::UI_HandBookJueXing);
    client().open(eUI::UI_HandBookJueXing);
    ASSERT_EQ(client().window<HandBookJueXingUI>(eUI::UI_HandBookJueXing), atlas)
        << "shown again, not made anew";
    EXPECT_EQ(atlas->cellCount(1), 6u) << "no leftover or duplicated cells";
    ASSERT_EQ(atlas->sectionMaterials()[1].size(), 6u);
    EXPECT_EQ(atlas->sectionMaterials()[1].front(), 41001);
}

TEST_F(AtlasWindowsTest, AHeroWithACombinedSkillAndAFragmentGetsBothPagesBackInPlace) {
    rewards(2, false);
    auto camp = openCamp();
    ASSERT_TRUE(camp);
    camp->selectTab(5);
    ASSERT_EQ(camp->selectedHero(), 21001) << "the sample's orange hero of camp 1";
    const std::vector<std::string> all{"英雄", "技能", "合击", "缘分", "碎片"};
    EXPECT_EQ(camp->pageLabels(), all);
    EXPECT_EQ(camp->combinedMembersShown(), 2) << "the hero and its one partner";
    EXPECT_GT(camp->sourceRowCount(), 0u) << "the fragment's sources";
    // The view is looked up once and the pointer kept across the tab changes, so the later page
    // counts are read from the same view as pages leave and return.
    auto* pages = dynamic_cast<engine::ui::PageView*>(client().find("//content_pageView"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPageCount(), 5u);
    camp->selectTab(kRed);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(camp->pageLabels(), (std::vector<std::string>{"英雄", "技能", "缘分"}));
    EXPECT_EQ(pages->getPageCount(), 3u) << "the optional pages are taken out of the view";
    // With the combined page gone, the page after the skills moves up from index 3 to index 2.
    EXPECT_EQ(pages->getPage(2)->getName(), "Panel_page_yuanfen");
    EXPECT_EQ(camp->sourceRowCount(), 0u);
    camp->selectTab(5);
    EXPECT_EQ(camp->pageLabels(), all) << "combined attack third, fragment last";
    // Checking indexes 2 and 4 shows that the returning pages are put back in position; simply
    // appending both would leave Panel_page_yuanfen at index 2.
    EXPECT_EQ(pages->getPage(2)->getName(), "Panel_page_heji");
    EXPECT_EQ(pages->getPage(4)->getName(), "Panel_page_frag");
}

}  // namespace
}  // namespace lineuptest
