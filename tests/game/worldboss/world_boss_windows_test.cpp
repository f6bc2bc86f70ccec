/*
 * Drives the world boss windows through a test client and checks what they show and send. A
 * typical case sets the clock, opens a window, steps the client, pushes a server reply and then
 * reads labels by node path. Requests are judged by their count or their last packet, so a case
 * reads them before and after the action that should send one. The merit thresholds are checked on
 * a static function, with no client at all.
 */
#include "game/worldboss/WorldBossFixture.h"

#include "app/public/WorldBossPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shouzuruqing/FightEndWorldBoss.h"
#include "app/ui/shouzuruqing/ShouzuruqingWindowIds.h"
#include "app/ui/shouzuruqing/WorldBossRank.h"

#include "support/ProbeWindow.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

namespace worldbosstest {
namespace {

TEST(WorldBossResult, TheMeritGivesItsCritNoteFromSixty) {
    // The merits stand on both sides of each threshold: 59 and 60, 69 and 70, 99 and 100. A
    // comparison off by one therefore fails on a named merit.
    const std::vector<std::pair<std::uint32_t, std::string>> cases{
        {59, ""}, {60, "(暴击)"}, {69, "(暴击)"}, {70, "(大暴击)"}, {99, "(大暴击)"}, {100, "(幸运暴击)"}};
    for (const auto& [merit, note] : cases) {
        const auto found = FightEndWorldBoss::critNote(merit);
        // Below 60 no note is found, which counts here as the empty text.
        EXPECT_EQ(found ? found->first : "", note) << merit;
    }
}

class WorldBossWindowsTest : public WorldBossTest {
  protected:
    // Only the name and the value vary. The fixed 250000 differs from the values passed in, so a
    // row that read that field instead would show another number.
    static pkt::The_MBossRankOne entry(const std::string& name, std::uint32_t value) {
        return {name, 5, 10001, 250000, value, "会"};
    }
};

TEST_F(WorldBossWindowsTest, TheRankingOpensOnTheOwnCampOrCampOne) {
    setClock(at(kWednesday, 12, 30));
    // No boss info has been given at this point, so the window has no camp to go by and falls back
    // to tab 1.
    client_->open(eUI::UI_WorldBossRank, MBOSSRankType::SHANGHAI);
    client_->step();
    auto window = client_->window<WorldBossRank>(eUI::UI_WorldBossRank);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->tab(), 1) << "no camp chosen";
    // The request is read before a reply is pushed: opening the window is enough to send it, with
    // the rank type it was opened with and the tab as camp.
    auto asked = client_->lastSent<pkt::CS_MBossGetRank>(PktType::CS_MBossGetRank);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->ranktype, MBOSSRankType::SHANGHAI);
    EXPECT_EQ(asked->zy, 1);
    EXPECT_EQ(client_->text("//Label_rank_value_0"), "未上榜");
    EXPECT_EQ(client_->text("//Label_rank_damage"), "累计伤害：");

    push(PktType::SC_MBossGetRankRet, pkt::SC_MBossGetRankRet{MBOSSRankType::SHANGHAI,
                                                              1,
                                                              {entry("甲", 400000), entry("乙", 300),
                                                               entry("丙", 200), entry("丁", 100)}});
    clearCover();
    EXPECT_EQ(window->rowCount(), 4u);
    EXPECT_EQ(client_->text("//Panel_list//Text_cur_ry_tag"), "当前伤害:");
    // From 10000 on the value is shortened: 400000 / 10000 gives 40万. The path finds the first
    // row, which is 甲's.
    EXPECT_EQ(client_->text("//Panel_list//Text_cur_ry"), "40万");
    EXPECT_TRUE(client_->find("//Panel_list//Image_num_icon")->isVisible()) << "rank 1 wears a crown";
    EXPECT_FALSE(client_->find("//Panel_list//Text_num_label")->isVisible());

    window->openTab(WorldBossRank::kRewardTab);
    // The reward rows appear with no reply pushed for them, and their number differs from the 4
    // ranking rows, so leftovers would be noticed.
    EXPECT_EQ(window->rowCount(), 20u);
    EXPECT_EQ(client_->text("//Panel_list_0//Text_num_label"), "第1名");
    EXPECT_FALSE(client_->find("//Image_foucs")->isVisible());
    // Counted after the reward tab has opened, so the one extra request can only come from going
    // back to tab 1.
    const std::size_t asks = client_->sentCount(PktType::CS_MBossGetRank);
    window->openTab(1);
    EXPECT_EQ(client_->sentCount(PktType::CS_MBossGetRank), asks + 1) << "the camp is asked for again";
}

TEST_F(WorldBossWindowsTest, TheHonourRankingShowsTheOwnCampAndHonour) {
    setClock(at(kWednesday, 12, 30));
    // The 3 comes back as the tab and 4321 as the total honour.
    openBoss(info(0, 3, 0, 4321));
    client_->open(eUI::UI_WorldBossRank, MBOSSRankType::RONGYU);
    client_->step();
    auto window = client_->window<WorldBossRank>(eUI::UI_WorldBossRank);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->tab(), 3);
    EXPECT_EQ(client_->text("//Label_rank_damage"), "累计荣誉：");
    EXPECT_EQ(client_->text("//Label_rank_damage_value"), "4321");
}

TEST_F(WorldBossWindowsTest, TheReportShowsTwoEntriesARowAndTheClosingTime) {
    setClock(at(kWednesday, 12, 30));
    openBoss(info(0, 1, 0));
    client_->open(eUI::UI_WorldBossReport);
    client_->step();
    auto window = client_->window<WorldBossReport>(eUI::UI_WorldBossReport);
    ASSERT_TRUE(window);
    EXPECT_EQ(client_->sentCount(PktType::CS_MBossGetLogs), 1u);
    // Counted from the clock's 12:30, 07:30:00 runs out at 20:00.
    EXPECT_EQ(client_->text("//Text_overTime"), "07:30:00");
    // The 9 seconds are there to be dropped: 12:05:09 is shown as [12:05].
    const auto atkTime = static_cast<std::uint32_t>(at(kWednesday, 12, 5, 9));
    std::vector<pkt::The_MBossLogOne> logs;
    // Levels 1 and 2 get two entries and level 3 only one. The five entries make three rows, the
    // last one half filled.
    for (std::uint16_t level = 1; level <= 3; ++level) {
        logs.push_back({level, "甲", 1, atkTime, 4, 40011, 2});
        if (level < 3) {
            logs.push_back({level, "乙", 2, atkTime, 4, 40012, 1});
        }
    }
    push(PktType::SC_MBossGetLogsRet, pkt::SC_MBossGetLogsRet{logs});
    clearCover();
    EXPECT_EQ(window->rowCount(), 3u);
    EXPECT_EQ(client_->text("//ListView_1//Text_1"), "[12:05]");
    EXPECT_EQ(client_->text("//ListView_1//Text_boss_lv"), "1级");
    auto* rich =
        dynamic_cast<engine::ui::RichText*>(client_->find("//ListView_1//Panel_info1/RichText_report"));
    ASSERT_NE(rich, nullptr);
    // Must hold before the elements are indexed below.
    ASSERT_EQ(rich->getElements().size(), 3u);
    EXPECT_EQ(rich->getElements()[0].text, "甲");
    EXPECT_EQ(rich->getElements()[1].text, WorldBossReport::deedText(1));
    // The x2 is the last field of the first entry, 甲's at level 1.
    EXPECT_EQ(rich->getElements()[2].text, "极品精炼石x2");
    EXPECT_EQ(WorldBossReport::timeLabel(atkTime), "[12:05]");
}

TEST_F(WorldBossWindowsTest, TheResultShowsTheOwnHitTheHonourAndTheMerit) {
    // The 70 is the merit, which also picks the note from the 70 to 99 range; the 20 is the
    // honour. Both this and the hurt are set before the window opens.
    boss().setFightEndData(pkt::SC_MBossQuestPkRet{0, 5, 70, 20});
    boss().setFightHurt(45000);
    client_->open(eUI::UI_FightEndWorldBoss);
    client_->step();
    // The hit stays in full digits here, unlike the shortened values of the ranking.
    EXPECT_EQ(client_->text("//Text_11"), "45000");
    EXPECT_EQ(client_->text("//Text_12"), "20");
    EXPECT_EQ(client_->text("//Text_12_0"), "70");
    EXPECT_EQ(client_->text("//Text_crit"), "(大暴击)");
}

TEST_F(WorldBossWindowsTest, TheTopFourPanelAsksEachTimeItOpens) {
    setClock(at(kWednesday, 12, 30));
    openBoss(info(0, 1, 0));
    ASSERT_TRUE(client_->tap("//Button_rank"));
    EXPECT_EQ(client_->sentCount(PktType::CS_MBossGetTop4), 1u);
    push(PktType::SC_MBossGetTop4Ret, pkt::SC_MBossGetTop4Ret{{entry("甲", 150000), entry("乙", 90)}});
    clearCover();
    client_->runFor(0.2);
    EXPECT_EQ(client_->text("//Label_RankInfo1_val1"), "15万荣誉");
    EXPECT_TRUE(client_->find("//Label_RankInfo2_name2")->isVisible());
    // Two entries came, so the third place stays hidden.
    EXPECT_FALSE(client_->find("//Label_RankInfo3_name3")->isVisible());
    // The same button opens and shrinks the panel in turn: this second tap shrinks it, the third
    // opens it and asks again.
    ASSERT_TRUE(client_->tap("//Button_rank"));
    client_->runFor(0.2);
    EXPECT_EQ(client_->sentCount(PktType::CS_MBossGetTop4), 1u) << "shrinking sends nothing";
    ASSERT_TRUE(client_->tap("//Button_rank"));
    EXPECT_EQ(client_->sentCount(PktType::CS_MBossGetTop4), 2u);
}

// The boss window has the whole screen, the start bar hidden: each of the bottom row's buttons lies wholly
// above the bar's place, and a tap on its lower edge opens what the button opens.
TEST_F(WorldBossWindowsTest, TheBottomRowStandsAboveTheStartBar) {
    for (const WindowId opened :
         {eUI::UI_WorldBossRank, eUI::UI_WorldBossRwdRank, eUI::UI_BuZhen, eUI::UI_WorldBossReport}) {
        probeWindow(opened);
    }
    setClock(at(kWednesday, 12, 30));
    // The bar has to be open before the boss window, or there would be nothing to hide and no
    // frame to measure.
    if (!client_->isShown(eUI::UI_STARTBAR)) {
        client_->open(eUI::UI_STARTBAR);
    }
    openBoss(info(0, 1, 0));
    client_->step();
    ASSERT_TRUE(client_->isShown(eUI::UI_WorldBoss));
    ASSERT_TRUE(client_->isOpen(eUI::UI_STARTBAR));
    // Hidden but still open: the bar keeps its nodes, so its place can be measured below.
    EXPECT_FALSE(client_->isShown(eUI::UI_STARTBAR)) << "no start bar over the boss";
    const std::shared_ptr<GameUI> bar = client_->window(eUI::UI_STARTBAR);
    ASSERT_TRUE(bar && bar->frameNode);
    const engine::Node* barBg = engine::ui::findByName(bar->frameNode.get(), "//Panel_Bg");
    ASSERT_NE(barBg, nullptr);
    // The y axis points up, so maxY is the bar's upper edge and a button's minY its lower one.
    const float barTop = barBg->getWorldBoundingBox().maxY();
    const std::pair<const char*, WindowId> buttons[] = {{"//rongyu_Button", eUI::UI_WorldBossRank},
                                                        {"//Button_shanghai", eUI::UI_WorldBossRank},
                                                        {"//Button_reward", eUI::UI_WorldBossRwdRank},
                                                        {"//Button_buzhen", eUI::UI_BuZhen},
                                                        {"//Button_zhanbao", eUI::UI_WorldBossReport}};
    for (const auto& [path, opens] : buttons) {
        SCOPED_TRACE(path);
        const engine::Node* button = client_->find(path);
        ASSERT_NE(button, nullptr);
        const engine::Rect box = button->getWorldBoundingBox();
        EXPECT_GE(box.minY(), barTop);
        // Taps at the middle of the width, 2 units above the lower edge, the part nearest to the
        // bar's place.
        ASSERT_TRUE(client_->tapAt(engine::Vec2{box.minX() + box.size.width / 2, box.minY() + 2}));
        client_->step();
        EXPECT_TRUE(client_->isOpen(opens));
        // The first two buttons open the same window. Left open, it would let the second check
        // pass without its tap doing anything.
        client_->close(opens);
        client_->step();
    }
}

}  // namespace
}  // namespace worldbosstest
