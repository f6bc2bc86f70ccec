// The snatch achievements: the compose window's achievement button and its red point, the achievements
// window's rows (first reward, progress, claim or claimed mark), the claim and its reply, the reward's info
// touch, and the compose lists that a claim rebuilds behind the window.

#include "game/treasure/TreasureFixture.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/dayTask/DayTask.h"
#include "app/ui/treasure/TreasureAchieveUI.h"
#include "app/ui/treasure/TreasureComposeUI.h"
#include "app/ui/treasure/TreasureWindowIds.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <tuple>

namespace {

using namespace treasuretest;

// The sample's snatch achievements: 4001 -> 4002 (type 5001, own 1 then 5 treasures, colour 4), 4101
// (type 5101, strengthen 3 times, colour 5) and 4201 (type 5201, snatch 10 times, colour 5, a fragment of
// 破军印 first among its rewards).
using Task = std::tuple<std::uint32_t, std::uint32_t, std::uint8_t, std::uint32_t>;

// Function 10 (snatching) opens at level 15; its buttons show from level 10.
constexpr std::uint32_t kOpenLevel = 20;

class AchieveWindowTest : public TreasureTest {
  protected:
    // The base setup has to run first, since it brings the client into the main scene. The compose
    // window's kept state and the player's level live outside the fixture, so both are set here
    // and no case inherits them from the one before.
    void SetUp() override {
        TreasureTest::SetUp();
        for (const WindowId id : {eUI::UI_BaseInfoTreasureMain, eUI::UI_Empty}) {
            probeWindow(id);
        }
        TreasureComposeUI::kept() = TreasureComposeUI::Kept();
        PlayerData::get().level = kOpenLevel;
    }
    // A task is written as id, type, state and progress, while the packet wants the type before
    // the id; this loop is where the order changes. An empty list still sends the group, which is
    // how the case with nothing dealt is made.
    void achievements(const std::vector<Task>& tasks) {
        pkt::MissionCDGroupData group{daytask::dbchengjiu, {}};
        for (const auto& [id, type, state, progress] : tasks) {
            group.List.push_back({type, id, state, {progress}});
        }
        client.push(PktType::S2C_GetMissionCDData, pkt::S2C_GetMissionCDData{30, 0, {group}});
    }
    std::shared_ptr<TreasureComposeUI> openCompose() {
        client.open(eUI::UI_TREASURECOMPOSE);
        client.step();
        return client.window<TreasureComposeUI>(eUI::UI_TREASURECOMPOSE);
    }
    // Null means either that the button could not be tapped or that the tap opened no window. The
    // 0.3 s let the opening animation finish, so callers find the window at its full scale.
    std::shared_ptr<TreasureAchieveUI> openAchievements() {
        if (!client.tap("//Button_achieve")) {
            return nullptr;
        }
        client.runFor(0.3);
        return client.window<TreasureAchieveUI>(eUI::UI_TreasureAchieve);
    }
    // A missing node and a hidden one both count as no red point.
    bool redPoint() {
        const engine::Node* red = client.find("//Button_achieve//Image_red");
        return red != nullptr && red->isVisible();
    }
    engine::Node* rowPart(std::size_t index, std::string_view path) {
        return achieveRowPart(client, index, path);
    }
    std::string rowText(std::size_t index, std::string_view path) {
        const auto* label = dynamic_cast<const engine::ui::Text*>(rowPart(index, path));
        return label == nullptr ? "<none>" : label->getString();
    }
    bool rowShows(std::size_t index, std::string_view path) {
        const engine::Node* part = rowPart(index, path);
        return part != nullptr && part->isVisible();
    }
    static std::vector<std::uint32_t> ids(const std::vector<daytask::TaskRecord>& rows) {
        std::vector<std::uint32_t> list;
        for (const daytask::TaskRecord& row : rows) {
            list.push_back(row.DefineID);
        }
        return list;
    }
};

TEST_F(AchieveWindowTest,
       TheButtonShowsWhileOneIsUnclaimedNearSnatchingsLevelWithItsRedPointWhenOneIsClaimable) {
    // In these tasks state 1 is in progress, 2 is claimable and 3 is claimed. The red point looks
    // at the tasks alone: at level 9 the button is hidden while its red point is still set. Level
    // 10 is the first that shows the button.
    struct Case {
        const char* what;
        std::uint32_t level;
        std::vector<Task> tasks;
        bool shown;
        bool red;
    };
    const std::vector<Case> cases{
        {"none dealt: nothing is left to claim", kOpenLevel, {}, false, false},
        {"one in progress", kOpenLevel, {{4101, 5101, 1, 1}}, true, false},
        {"one claimable", kOpenLevel, {{4101, 5101, 3, 3}, {4001, 5001, 2, 1}}, true, true},
        {"every one claimed", kOpenLevel, {{4101, 5101, 3, 3}, {4002, 5001, 3, 5}}, false, false},
        {"five levels before snatching opens", 10, {{4001, 5001, 2, 1}}, true, true},
        {"further below", 9, {{4001, 5001, 2, 1}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData::get().level = c.level;
        achievements(c.tasks);
        ASSERT_TRUE(openCompose());
        EXPECT_EQ(client.find("//Button_achieve")->isVisible(), c.shown);
        EXPECT_EQ(redPoint(), c.red);
        // The window is closed and a frame run between cases, so the next one opens it afresh with
        // its own level and tasks.
        client.close(eUI::UI_TREASURECOMPOSE);
        client.step();
    }

    // The red point follows a progress while the window is open.
    PlayerData::get().level = kOpenLevel;
    achievements({{4101, 5101, 1, 2}});
    ASSERT_TRUE(openCompose());
    EXPECT_FALSE(redPoint());
    // The third of three steps makes 4101 claimable. No frame is run and nothing is reopened
    // before the check, so the open window has to react to the packet itself.
    client.push(PktType::S2C_MissionCDInfo, pkt::S2C_MissionCDInfo{5101, 4101, 2, {3}});
    EXPECT_TRUE(redPoint());
}

TEST_F(AchieveWindowTest, TheButtonOpensTheAchievementsOnlyOnceSnatchingIsOpen) {
    achievements({{4001, 5001, 2, 1}});
    // Level 12 lies between showing at 10 and opening at 15, the range in which the button is
    // visible but must do nothing.
    PlayerData::get().level = 12;
    ASSERT_TRUE(openCompose());
    ASSERT_TRUE(client.find("//Button_achieve")->isVisible()) << "near open";
    tips.clear();
    EXPECT_FALSE(openAchievements());
    EXPECT_FALSE(client.isOpen(eUI::UI_TreasureAchieve));
    EXPECT_TRUE(tips.empty()) << "no tip while the function is shut";

    // The compose window stays open while the level rises, so the button has to look at the level
    // on each tap and not once when the window is built.
    PlayerData::get().level = kOpenLevel;
    EXPECT_TRUE(openAchievements());
}

TEST_F(AchieveWindowTest, EachRowShowsItsFirstRewardItsCappedProgressAndItsClaimOrClaimedMark) {
    // 4101 has counted past its target and is claimed; 4201 is on its way; 4001 can be claimed.
    achievements({{4101, 5101, 3, 7}, {4201, 5201, 1, 4}, {4001, 5001, 2, 1}});
    ASSERT_TRUE(openCompose());
    auto window = openAchievements();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->bindMisses().empty());
    // Colour descending, then the weight the state moves (claimable up, claimed down).
    ASSERT_EQ(ids(window->shownRows()), (std::vector<std::uint32_t>{4201, 4101, 4001}));

    struct Row {
        const char* desc;
        const char* progress;
        const char* count;
        bool fragment;
        bool claim;
        bool claimed;
    };
    const Row rows[] = {
        {"夺宝10次", "4/10", "x1", true, false, false},
        {"灵宝强化3次", "3/3", "x50", false, false, true},
        {"拥有1件灵宝", "1/1", "x50", false, true, false},
    };
    // The progress is capped for display only: 4101 was pushed with 7 of 3 and must read 3/3. Of
    // the claim button and the claimed mark at most one shows, and a task in progress shows
    // neither.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        const Row& row = rows[i];
        EXPECT_EQ(rowText(i, "//Label_desc"), row.desc);
        EXPECT_EQ(rowText(i, "//Label_progress"), row.progress);
        EXPECT_EQ(rowText(i, "//Label_count"), row.count);
        EXPECT_EQ(rowText(i, "//Label_rewardCount"), row.count) << "the reward area repeats the count";
        EXPECT_EQ(rowShows(i, "//Image_icon//frag"), row.fragment);
        EXPECT_EQ(rowShows(i, "//Button_get"), row.claim);
        EXPECT_EQ(rowShows(i, "//Image_got"), row.claimed);
    }
    // The fragment's icon and quality (orange) on the first row, its description in that colour.
    const auto* icon = dynamic_cast<const engine::ui::ImageView*>(rowPart(0, "//Image_icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getRenderFile(), GlobalFun::getRewardUiInfo(RewardType::commodity, kUpper).icon);
    const auto* rewardIcon = dynamic_cast<const engine::ui::ImageView*>(rowPart(0, "//Image_rewardIcon"));
    ASSERT_NE(rewardIcon, nullptr);
    EXPECT_EQ(rewardIcon->getRenderFile(), icon->getRenderFile());
    const auto* bg = dynamic_cast<const engine::ui::ImageView*>(rowPart(0, "//Image_bg"));
    ASSERT_NE(bg, nullptr);
    // Quality 5 is index 4 in this array, which counts from 0, while qualityColor below takes the
    // quality number itself.
    EXPECT_EQ(bg->getRenderFile(), std::string(GlobaVar::icon_equip_bg[4]));
    const auto* desc = dynamic_cast<const engine::ui::Text*>(rowPart(0, "//Label_desc"));
    ASSERT_NE(desc, nullptr);
    const Color3B orange = GlobaVar::qualityColor(5);
    const engine::Color4B shown = desc->getTextColor();
    // Only red, green and blue are compared, since the expected colour is a Color3B and has no
    // alpha.
    EXPECT_EQ(std::make_tuple(shown.r, shown.g, shown.b), std::make_tuple(orange.r, orange.g, orange.b));

    // A new progress redraws the rows in place.
    client.push(PktType::S2C_MissionCDInfo, pkt::S2C_MissionCDInfo{5201, 4201, 1, {6}});
    EXPECT_EQ(rowText(0, "//Label_progress"), "6/10");
}

TEST_F(AchieveWindowTest, AClaimSendsTheRowsTypeAndIdItsReplyRedrawsTheRowsAndRebuildsTheComposeLists) {
    achievements({{4101, 5101, 1, 1}, {4001, 5001, 2, 1}});
    auto compose = openCompose();
    ASSERT_TRUE(compose);
    ASSERT_GE(compose->shownPages().size(), 2u);
    const auto* strip = dynamic_cast<const engine::ui::ListView*>(client.find("//ListView_strip"));
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(strip->getItem(1), nullptr);
    // Leaving page 0 first is what makes the rebuild visible later: rebuilt lists start again at
    // page 0, so the page number falling from 1 to 0 is the sign.
    ASSERT_TRUE(engine::ui::tap(*strip->getItem(1)));
    ASSERT_EQ(compose->currentPage(), 1);
    ASSERT_TRUE(redPoint());
    auto window = openAchievements();
    ASSERT_TRUE(window);
    ASSERT_EQ(ids(window->shownRows()), (std::vector<std::uint32_t>{4101, 4001}));

    EXPECT_FALSE(rowShows(0, "//Button_get")) << "an unfinished achievement has no claim";
    engine::Node* claim = rowPart(1, "//Button_get");
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(engine::ui::tap(*claim));
    const auto sent = client.lastSent<pkt::C2S_GetMissionCDReward>(PktType::C2S_GetMissionCDReward);
    ASSERT_TRUE(sent);
    // The claimed row is the second one shown. Checking both type and id proves that the button
    // sends its own row's task and not that of 4101 above it.
    EXPECT_EQ(sent->Type, 5001u);
    EXPECT_EQ(sent->DefineID, 4001u);
    EXPECT_EQ(compose->currentPage(), 1) << "nothing changes before the reply";

    // The server hands the chain on to 4002 after the reward.
    client.push(PktType::S2C_GetMissionCDReward,
                pkt::S2C_GetMissionCDReward{5001, 4001, {{RewardType::unbind, 0, 50}}});
    // The reward reply and the next task of the chain arrive as two packets, and the checks come
    // after both and one frame. 4002 takes the place of 4001 in the list, with the one treasure
    // already owned counted as 1 of 5.
    client.push(PktType::S2C_MissionCDInfo, pkt::S2C_MissionCDInfo{5001, 4002, 1, {1}});
    client.step();
    EXPECT_EQ(compose->currentPage(), 0) << "the compose lists were rebuilt behind the window";
    // Neither of the tasks left is claimable, so the red point behind the window has to go out as
    // well.
    EXPECT_FALSE(redPoint());
    ASSERT_EQ(ids(window->shownRows()), (std::vector<std::uint32_t>{4101, 4002}));
    EXPECT_EQ(rowText(1, "//Label_desc"), "拥有5件灵宝");
    EXPECT_EQ(rowText(1, "//Label_progress"), "1/5");
    EXPECT_FALSE(rowShows(1, "//Button_get"));
}

TEST_F(AchieveWindowTest, TheRewardIconShowsItsInfoAndTheCloseButtonClosesAfterItsAnimation) {
    achievements({{4201, 5201, 1, 0}});
    ASSERT_TRUE(openCompose());
    auto window = openAchievements();
    ASSERT_TRUE(window);
    const engine::Node* content = client.find("//Panel_Content");
    ASSERT_NE(content, nullptr);
    // openAchievements has already run 0.3 s, so any other scale would mean that the animation is
    // unfinished or stopped halfway.
    EXPECT_FLOAT_EQ(content->getScale(), 1.0f) << "the pop-in has played";

    engine::Node* icon = rowPart(0, "//Image_icon");
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(engine::ui::tap(*icon));
    EXPECT_TRUE(client.isOpen(eUI::UI_BaseInfoTreasureMain)) << "the fragment's info";
    // The info window is closed and a frame run before the close button is tapped, so that the tap
    // meets the achievements window and not the one above it.
    client.close(eUI::UI_BaseInfoTreasureMain);
    client.step();

    ASSERT_TRUE(client.tap("//Button_close"));
    // The tap only starts the closing animation. The window must still be open right after it and
    // gone 0.3 s later, with the compose window shown again behind it.
    EXPECT_TRUE(client.isOpen(eUI::UI_TreasureAchieve)) << "closing plays first";
    client.runFor(0.3);
    EXPECT_FALSE(client.isOpen(eUI::UI_TreasureAchieve));
    EXPECT_TRUE(client.isShown(eUI::UI_TREASURECOMPOSE));
}

}  // namespace
