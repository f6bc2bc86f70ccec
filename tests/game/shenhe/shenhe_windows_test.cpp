// The soul-master card windows on the sample tables: chapter locks, the chart list's order, gain tip and
// blocker, the altar's prices and free flag, the summon reveal, the shop's marks, countdown and refreshes,
// and the master challenge's allowance, stage change and win window.

#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/ShenHePacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/shenHe/FinghtEndShenHeWin.h"
#include "app/ui/shenHe/ShenHeAltarReview.h"
#include "app/ui/shenHe/ShenHeAltarShowUI.h"
#include "app/ui/shenHe/ShenHeAltarUI.h"
#include "app/ui/shenHe/ShenHeBagUI.h"
#include "app/ui/shenHe/ShenHeBattleBaseUI.h"
#include "app/ui/shenHe/ShenHeBattleChartListUI.h"
#include "app/ui/shenHe/ShenHeBattleChartUI.h"
#include "app/ui/shenHe/ShenHeChallegeUI.h"
#include "app/ui/shenHe/ShenHeChapterResetUI.h"
#include "app/ui/shenHe/ShenHeChapterSelectUI.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeDecomposeUI.h"
#include "app/ui/shenHe/ShenHeEvents.h"
#include "app/ui/shenHe/ShenHeMainUI.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenHe/ShenHeShopUI.h"
#include "app/ui/shenHe/ShenHeWindowIds.h"
#include "app/ui/shenHe/ShenHeZTAchievementUI.h"
#include "app/ui/shenHe/ShenHeZTRankUI.h"
#include "app/ui/shenHe/ShenHeZTShowAttrUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Chart 1001 takes one of each of the first two cards. The third is the one a test leaves out of
// the bag when it wants a chart or a need to stay unmet.
constexpr std::uint32_t kFireCard = 44001;
constexpr std::uint32_t kWaterCard = 44002;
constexpr std::uint32_t kWindCard = 44003;
// SetUp hands this to GlobaVar, and tests read it back through kGlobalVar_MaxVipLevel. A player
// below it who runs out of tries is shown a message box; a player at it only gets a tip.
constexpr int kTopVip = 3;

// Shared ground for the window tests. Server packets are pushed by hand, so a reply arrives only
// where a test pushes one, and the state between a request and its reply can be checked. Results
// are read from widgets, from the window's own getters, from the pool and from the packets the
// client sent.
class ShenHeWindowsTest : public ::testing::Test {
  protected:
    // Level 70 is below the 90 that chapter 2 asks for, so only chapter 1 is open until a test
    // raises the level.
    void SetUp() override {
        client.connectGameServer();
        client.enterMainScene();
        InventoryData::get().initData();
        PlayerData::get().level = 70;
        // The top VIP level the start-up counts from the vip table.
        GlobaVar::setCountedMaxima(kTopVip, 0);
        // The first argument of UI_SHOW is the window id. The text is copied at the moment the tip
        // is shown, so tips keeps the wording in order and later checks don't depend on the tip
        // still being on screen.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips.push_back(client.text("//Text_1"));
                                      }
                                  }),
                                  this);
    }
    // The handler captures this and is registered under this as its owner. Left behind, it would
    // be called on a destroyed fixture by the next UI_SHOW.
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }

    void cards(std::vector<pkt::InventoryItem> items) {
        client.push(PktType::S2C_InventoryList, pkt::SC_InventoryList{"updateall", std::move(items)});
    }
    // The amount is a change, not a balance: 4 followed by 1 makes 5, and -1887 undoes an earlier
    // 1887.
    void money(std::int64_t type, double amount) {
        client.push(PktType::S2C_PlayerMoneyModify,
                    pkt::SC_PlayerMoneyModify{static_cast<std::uint32_t>(type), amount});
    }
    // Sends the whole chart state, with 0 as the value beside the chapters. A push replaces the
    // state before it: the chapter test goes from 50 activated charts to 49 and expects the
    // smaller number to count.
    void charts(std::vector<pkt::chapterData> chapters) {
        client.push(PktType::SC_BattleChart_MainRet, pkt::SC_BattleChart_MainRet{std::move(chapters), 0});
    }
    // The error comes last here so that it can default to success, although it is the first field
    // of the packet. Any other value stands for a refusal.
    void chartReply(std::uint32_t chapter, std::uint32_t chart, std::uint8_t stars, std::uint8_t error = 0) {
        client.push(PktType::SC_BattleChart_UpdateRet,
                    pkt::SC_BattleChart_UpdateRet{error, chapter, pkt::battleChartData{chart, stars}});
    }
    // Builds consecutive chart ids, so first 1001 and count 50 give 1001 to 1050. Being listed is
    // what makes a chart activated, even at 0 stars; a count of 0 gives a chapter with nothing
    // activated.
    static pkt::chapterData chapterWith(std::uint32_t chapter, std::uint32_t first, std::uint32_t count,
                                        std::uint8_t stars = 0) {
        pkt::chapterData data{chapter, {}};
        for (std::uint32_t i = 0; i < count; ++i) {
            data.battleChartData_one.push_back({first + i, stars});
        }
        return data;
    }
    // Runs one step between opening the window and fetching it. Callers assert the returned
    // pointer before using it.
    std::shared_ptr<ShenHeBattleChartListUI> openList(std::int64_t chapter) {
        client.open(eUI::UI_SHENHE_BATTLECHART_LIST_UI, ShenHeBattleChartListUI::Args{chapter});
        client.step();
        return client.window<ShenHeBattleChartListUI>(eUI::UI_SHENHE_BATTLECHART_LIST_UI);
    }
    static ShenHeDataPool& pool() { return ShenHeDataPool::get(); }

    TestClient client;
    std::vector<std::string> tips;
};

// Chapter 2 wants both level 90 and 50 activated charts in chapter 1. The rows 89 with 50 and 90
// with 49 each miss one condition by one. In the last row level 120 and 95 charts still leave
// chapter 3 closed, as chapter 2 has nothing activated.
TEST_F(ShenHeWindowsTest, ChaptersOpenByLevelAndTheActivatedChartsOfTheChapterBefore) {
    struct Case {
        std::int64_t level;
        std::uint32_t activated;  // charts of chapter 1
        std::vector<std::int64_t> open;
    };
    const std::vector<Case> cases{
        {0, 0, {1}}, {89, 50, {1}}, {90, 49, {1}}, {90, 50, {1, 2}}, {120, 95, {1, 2}},
    };
    client.open(eUI::UI_SHENHE_BATTLECHARTUI);
    client.step();
    auto window = client.window<ShenHeBattleChartUI>(eUI::UI_SHENHE_BATTLECHARTUI);
    ASSERT_TRUE(window);
    // The window stays open through all cases, so each row also checks that it follows a new chart
    // state. The level is written first, so it is already in place when the push is handled.
    for (const Case& c : cases) {
        PlayerData::get().level = c.level;
        charts({chapterWith(1, 1001, c.activated)});
        EXPECT_EQ(window->openChapters(), c.open)
            << "level " << c.level << ", " << c.activated << " activated";
    }
    EXPECT_EQ(ShenHeBattleChartUI::lockText(2, 90, 50), "等级达到90级\n激活第1章50张斗图");
    // The state is still that of the last case, level 120 with 95 charts, so chapters 1 and 2 are
    // open and 3 is the first closed one.
    window->enterChapter(3);
    EXPECT_FALSE(client.isOpen(eUI::UI_SHENHE_BATTLECHART_LIST_UI)) << "a closed chapter cannot be entered";
}

TEST_F(ShenHeWindowsTest, TheListPutsActivatableThenStarrableThenMissingThenFinished) {
    // Missing stars and 0 stars are different things here: nullopt is a chart not yet activated, 0
    // is one activated without a star.
    const auto entry = [](std::int64_t id, int priority, std::optional<std::int64_t> stars) {
        ShenHeChartEntry e;
        e.defineid = id;
        e.priority = priority;
        e.stars = stars;
        return e;
    };
    std::vector<ShenHeChartEntry> entries{
        entry(1001, 1, 5),
        entry(1009, 2, std::nullopt),
        entry(1008, 2, 0),
        entry(1007, 3, 1),
        entry(1006, 3, 4),
        entry(1005, 4, std::nullopt),
        entry(1004, 4, std::nullopt),
        entry(1002, 2, 0),
    };
    // Priority runs from 4 down to 1. Within priority 3 more stars come first, so 1006 with 4
    // precedes 1007 with 1. Within priority 2 the activated 1002 and 1008 precede the unactivated
    // 1009. Equal entries go by ascending id, which puts 1004 before 1005 and 1002 before 1008.
    ShenHeBattleChartListUI::sortEntries(entries);
    std::vector<std::int64_t> order;
    for (const ShenHeChartEntry& e : entries) {
        order.push_back(e.defineid);
    }
    EXPECT_EQ(order, (std::vector<std::int64_t>{1004, 1005, 1006, 1007, 1002, 1008, 1009, 1001}));

    // Built from the bag and the chart state: 1003 owned and new, 1001 owned at 2 stars, 1002 missing 44003.
    cards({{kFireCard, 1, 0}, {kWaterCard, 1, 0}});
    charts({{1, {{1001, 2}, {1004, 5}}}});
    // buildEntries is static and works from the bag and the chart state, so no window has to be
    // open. Without a filter it returns an entry for each of the chapter's 95 charts, whether or
    // not the cards are held.
    const std::vector<ShenHeChartEntry> built = ShenHeBattleChartListUI::buildEntries(1, std::nullopt);
    ASSERT_EQ(built.size(), 95u);
    std::vector<ShenHeChartEntry> sorted = built;
    ShenHeBattleChartListUI::sortEntries(sorted);
    EXPECT_EQ(sorted.front().defineid, 1001) << "owned at 2 stars; 1003 needs 44003 too";
    // Priority 3 is a chart whose cards are held and which can still gain a star. It leads because
    // no chart here reaches 4, which takes held cards and a chart not yet activated.
    EXPECT_EQ(sorted.front().priority, 3);
    EXPECT_EQ(sorted.back().defineid, 1004) << "five stars go last";
    EXPECT_EQ(sorted[sorted.size() - 2].defineid, 1095) << "missing cards, not activated, higher id later";

    // The filter keeps charts whose rows 1 to 5 name the attribute.
    EXPECT_EQ(ShenHeBattleChartListUI::buildEntries(1, std::string("def")).size(), 1u);
    // An attribute that no chart of the chapter names gives an empty list, not a fall back to the
    // unfiltered one.
    EXPECT_TRUE(ShenHeBattleChartListUI::buildEntries(1, std::string("speed")).empty());
}

// Follows one open list through an activation, a reset and a refusal. lastGain keeps the latest
// tip, so an unchanged first line is the sign that no new tip was made.
TEST_F(ShenHeWindowsTest, TheGainTipListsOnlyWhatGrewAndAResetShowsNone) {
    PlayerData::get().level = 120;
    cards({{kFireCard, 1, 0}, {kWaterCard, 1, 0}});
    auto list = openList(1);
    ASSERT_TRUE(list);
    // press sends the request and blocks the list at once. The block lasts until the reply,
    // whichever way the reply goes.
    list->press(1001);
    EXPECT_TRUE(list->blocked());
    EXPECT_EQ(client.lastSent<pkt::CS_BattleChart_Update>(PktType::CS_BattleChart_Update)->zhentuid, 1001u);
    // The chart was not activated before, so its row at 0 stars counts in full as the gain: 50
    // attack.
    chartReply(1, 1001, 0);
    EXPECT_FALSE(list->blocked());
    EXPECT_EQ(list->lastGain(), (std::vector<std::string>{"斗阵图初阵已激活", "攻击 + 50"}));
    // No inventory packet follows the reply in this test, so both cards still count as held and
    // the chart stays on top as one that can gain a star.
    EXPECT_EQ(list->entries().front().defineid, 1001) << "owned and activated leads now";

    // Chart 4046 keeps damadde at 0.05 in every row: a star shows only the defence that grew.
    const auto* chart4046 = gamedata::loader().row<gamedata::DouzhentuRow>(4046);
    ASSERT_NE(chart4046, nullptr);
    ShenHeChartEntry starred{4046, chart4046, 2, true, 3};
    // gainLines is static and takes a hand-made entry, so the comparison runs without a window.
    // The title takes the first line and each grown attribute one more; two lines in all therefore
    // prove that the unchanged damadde was left out.
    const std::vector<std::string> lines = ShenHeBattleChartListUI::gainLines(1, starred);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "斗阵图残阵4046已升星");
    // Only the amount is pinned, not the attribute's display name.
    EXPECT_NE(lines[1].find(" + 40"), std::string::npos) << lines[1];

    // A reset redraws without a tip; a refusal only frees the list.
    charts({{1, {{1001, 3}}}});
    // The state held 3 stars and the reply says 0. Stars that fall mean a reset, so nothing has
    // been gained and the old tip stays.
    chartReply(1, 1001, 0);
    EXPECT_EQ(list->lastGain().front(), "斗阵图初阵已激活") << "no new tip";
    list->press(1001);
    // The reply names 1 star beside error 2. The error has to win, otherwise the step from 0 to 1
    // would be shown as a gain.
    chartReply(1, 1001, 1, 2);
    EXPECT_FALSE(list->blocked());
    EXPECT_EQ(list->lastGain().front(), "斗阵图初阵已激活");
}

TEST_F(ShenHeWindowsTest, TheStarViewResetsForFiveCouponsAndTheFilterKeepsOneAttribute) {
    client.open(eUI::UI_SHENHE_CHAPTER_RESET_UI, ShenHeChapterResetUI::Args{1, 3, 1001});
    client.step();
    auto view = client.window<ShenHeChapterResetUI>(eUI::UI_SHENHE_CHAPTER_RESET_UI);
    ASSERT_TRUE(view);
    EXPECT_EQ(client.text("//Label_title4"), "4星属性加成");
    // Four coupons are one short of the price, so reset opens the shortage dialog and sends
    // nothing. One more makes exactly five, which is enough.
    money(RewardType::unbind, 4);
    view->reset();
    EXPECT_TRUE(client.isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_EQ(client.sentCount(PktType::CS_BattleChart_Reset), 0u);
    client.close(eUI::UI_DropinfoAcquire);
    money(RewardType::unbind, 1);
    view->reset();
    EXPECT_EQ(client.sentCount(PktType::CS_BattleChart_Reset), 1u);
    // The view closes as soon as the request is sent; no reply has been pushed at this point.
    EXPECT_FALSE(client.isOpen(eUI::UI_SHENHE_CHAPTER_RESET_UI));

    std::vector<std::vector<std::string>> chosen;
    // The address of the local list is the owner key, which keeps this handler apart from the
    // fixture's own, registered under this.
    EventManager::registEvent(
        EventHandler([&](const evt::SHENHE_ZHENTU_SELECT& e) { chosen.push_back(e.attributes); }), &chosen);
    client.open(eUI::UI_SHENHE_CHAPTER_SELECT_UI, ShenHeChapterSelectUI::Args{4});
    client.step();
    auto filter = client.window<ShenHeChapterSelectUI>(eUI::UI_SHENHE_CHAPTER_SELECT_UI);
    ASSERT_TRUE(filter);
    const auto& names = filter->names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "atkpercent"), 0) << "percent bases are never offered";
    EXPECT_EQ(std::count(names.begin(), names.end(), "damadde"), 1);
    // The filter holds one attribute at most. Choosing maxhp replaces damadde, choosing maxhp
    // again clears the choice, and dodge is then the only one left to confirm.
    filter->toggle("damadde");
    filter->toggle("maxhp");
    EXPECT_EQ(filter->selected(), "maxhp");
    filter->toggle("maxhp");
    EXPECT_EQ(filter->selected(), "");
    filter->toggle("dodge");
    filter->confirm();
    // The event carries a list although the window offers a single choice. One entry in chosen
    // also shows that the toggles before the confirm raised no event.
    EXPECT_EQ(chosen, (std::vector<std::vector<std::string>>{{"dodge"}}));
    EventManager::removeObjectAllFunc(EVT::SHENHE_ZHENTU_SELECT, &chosen);
}

TEST_F(ShenHeWindowsTest, TheAltarChecksPricesAndTheFreeFlagAndEveryReplyGivesTheButtonsBack) {
    // The first field is the free flag, here off. With 5 in the second field the label reads 0
    // times and Panel_hint2 is shown.
    client.push(PktType::SC_ShenHe_altarMainRet, pkt::SC_ShenHe_altarMainRet{0, 5});
    client.open(eUI::UI_SHENHE_ALTAR_UI);
    client.step();
    auto altar = client.window<ShenHeAltarUI>(eUI::UI_SHENHE_ALTAR_UI);
    ASSERT_TRUE(altar);
    EXPECT_EQ(client.text("//Label_times"), "0次");
    EXPECT_TRUE(client.find("//Panel_hint2")->isVisible());

    // 1887 diamonds are too few for the single and for the five, which costs 6888, so neither call
    // may send.
    money(RewardType::liquan, 1887);
    altar->summonOne();
    altar->summonFive();
    EXPECT_EQ(client.sentCount(PktType::CS_ShenHe_ZhaoJiang), 0u) << "too few diamonds";
    EXPECT_TRUE(client.isOpen(eUI::UI_ShopGoldNotEnough));
    client.close(eUI::UI_DropinfoAcquire);

    // The free flag sends the single with no diamonds at all, never the five.
    money(RewardType::liquan, -1887);
    // The altar is already open when the flag arrives, so the free label has to appear from the
    // push alone.
    client.push(PktType::SC_ShenHe_altarMainRet, pkt::SC_ShenHe_altarMainRet{1, 0});
    EXPECT_TRUE(client.find("//Label_free")->isVisible());
    altar->summonFive();
    EXPECT_EQ(client.sentCount(PktType::CS_ShenHe_ZhaoJiang), 0u);
    client.close(eUI::UI_DropinfoAcquire);
    altar->summonOne();
    ASSERT_EQ(client.sentCount(PktType::CS_ShenHe_ZhaoJiang), 1u);
    EXPECT_EQ(client.lastSent<pkt::CS_ShenHe_ZhaoJiang>(PktType::CS_ShenHe_ZhaoJiang)->time, 1);
    // The buttons are locked from the send until the reply, so one press cannot become two
    // summons.
    EXPECT_FALSE(altar->buttonsTouchable());
    // Code 1 brings the money tip. Code 7 further down stays silent, yet both must unlock the
    // buttons, or a refused player could not summon again without leaving the window.
    client.push(PktType::SC_ShenHe_ZhaoJiangRet, pkt::SC_ShenHe_ZhaoJiangRet{1, {}});
    EXPECT_EQ(tips, std::vector<std::string>{"钱不够！"});
    EXPECT_TRUE(altar->buttonsTouchable()) << "a refusal gives the pressed button back";
    // No new altar state has come since the free flag was set, so this second single also goes out
    // without diamonds.
    altar->summonOne();
    EXPECT_EQ(client.sentCount(PktType::CS_ShenHe_ZhaoJiang), 2u) << "and it sends again";
    EXPECT_FALSE(altar->buttonsTouchable());
    client.push(PktType::SC_ShenHe_ZhaoJiangRet, pkt::SC_ShenHe_ZhaoJiangRet{7, {}});
    EXPECT_EQ(tips.size(), 1u) << "other codes show nothing";
    EXPECT_TRUE(altar->buttonsTouchable());

    // A success plays the effect; its end opens the result and frees both buttons.
    altar->summonOne();
    // The result window must not open on the reply itself. Until the effect ends the bottom panel
    // is hidden.
    client.push(PktType::SC_ShenHe_ZhaoJiangRet, pkt::SC_ShenHe_ZhaoJiangRet{0, {kWaterCard}});
    EXPECT_FALSE(client.isOpen(eUI::UI_SHENHE_ALTARSHOW_UI));
    EXPECT_FALSE(client.find("//Panel_bottom")->isVisible());
    // The wait has a limit, so an effect that never ends fails the test instead of hanging it.
    EXPECT_TRUE(client.runUntil([&] { return client.isOpen(eUI::UI_SHENHE_ALTARSHOW_UI); }, 5));
    EXPECT_TRUE(altar->buttonsTouchable());
}

TEST_F(ShenHeWindowsTest, TheResultRevealsTheCardsInTheirSlotsAndRepeatsWithoutTheFreeFlag) {
    // The title is worked out from the number of cards, at 10000 silver coins and 50 斗武石 each:
    // five cards give 50000 and 250, none gives zeros.
    EXPECT_EQ(ShenHeAltarShowUI::titleFor(5), "成功购买50000银币和250斗武石，并赠送5个神核");
    EXPECT_EQ(ShenHeAltarShowUI::titleFor(0), "成功购买0银币和0斗武石，并赠送0个神核");
    const std::vector<std::uint32_t> five{kFireCard, kWaterCard, kWindCard, kWaterCard, kFireCard};
    // The summon reply itself is the window's argument, so the window needs no earlier altar
    // state.
    client.open(eUI::UI_SHENHE_ALTARSHOW_UI, pkt::SC_ShenHe_ZhaoJiangRet{0, five});
    client.step();
    auto shown = client.window<ShenHeAltarShowUI>(eUI::UI_SHENHE_ALTARSHOW_UI);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(client.find("//Panel_single")->isVisible());
    // The cards appear over time, so the list is compared only after the run. Repeated cards must
    // stay separate entries in the server's order, not be merged into counts.
    client.runFor(4);
    EXPECT_EQ(shown->shownCards(), (std::vector<std::int64_t>{44001, 44002, 44003, 44002, 44001}));
    EXPECT_TRUE(client.find("//Panel_bottom")->isVisible());
    EXPECT_EQ(client.find("//Panel_slot3")->getChildren().size(), 1u);

    // The free flag does not reach the repeat buttons.
    client.push(PktType::SC_ShenHe_altarMainRet, pkt::SC_ShenHe_altarMainRet{1, 0});
    // The flag is on but there are no diamonds. The altar would send this single for free; the
    // repeat button asks for the price.
    shown->repeat(1);
    EXPECT_EQ(client.sentCount(PktType::CS_ShenHe_ZhaoJiang), 0u);
    EXPECT_TRUE(client.isOpen(eUI::UI_ShopGoldNotEnough));
    client.close(eUI::UI_DropinfoAcquire);
    // Exactly the price of five, so a balance equal to the price must be accepted.
    money(RewardType::liquan, 6888);
    shown->repeat(2);
    // The field is the kind of summon, not a number of cards: 1 is the single, 2 the five.
    EXPECT_EQ(client.lastSent<pkt::CS_ShenHe_ZhaoJiang>(PktType::CS_ShenHe_ZhaoJiang)->time, 2);
    EXPECT_FALSE(client.isOpen(eUI::UI_SHENHE_ALTARSHOW_UI));

    client.open(eUI::UI_SHENHE_ALTARSHOW_UI, pkt::SC_ShenHe_ZhaoJiangRet{0, {kWindCard}});
    client.runFor(2);
    auto single = client.window<ShenHeAltarShowUI>(eUI::UI_SHENHE_ALTARSHOW_UI);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->shownCards(), std::vector<std::int64_t>{44003});
    EXPECT_EQ(client.find("//Panel_single")->getChildren().size(), 1u);
}

TEST_F(ShenHeWindowsTest, TheShopMarksBoughtAndNeededGoodsCountsDownAndGuardsRefreshes) {
    // Whole days are dropped from the display: 90061 seconds are 86400 plus 3661, and 3661 is
    // 01:01:01. A negative time gives an empty text.
    EXPECT_EQ(ShenHeShopUI::countdownText(90061), "01:01:01后获得一次免费刷新");
    EXPECT_EQ(ShenHeShopUI::countdownText(-1), "");
    // 1001 full needs 44003 three more times beside the held 44001 and 44002.
    cards({{kFireCard, 1, 0}, {kWaterCard, 1, 0}});
    charts({{1, {{1001, 5}}}});
    // Called for what it works out in the pool; the return value is not used. It comes after the
    // bag and chart pushes because it counts from them, and before the shop opens and shows its
    // marks.
    pool().getShenHeItemNeedData();
    // The fields are the seconds to the next free refresh, the goods with their bought flag, and
    // the number of hand refreshes already used.
    client.push(PktType::SC_MasterShopOpenMainRet,
                pkt::SC_MasterShopOpenMainRet{90061, {{1, 0}, {2, 1}, {3, 0}, {4, 0}}, 2});
    client.open(eUI::UI_SHENHE_SHOPUI);
    client.step();
    auto shop = client.window<ShenHeShopUI>(eUI::UI_SHENHE_SHOPUI);
    ASSERT_TRUE(shop);
    EXPECT_EQ(client.text("//Label_time"), "01:01:01后获得一次免费刷新");
    EXPECT_TRUE(client.find("//Panel_goods2//Image_bought")->isVisible());
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(client.find("//Panel_goods2//Button_buy"))->isEnabled());
    EXPECT_TRUE(client.find("//Panel_goods3//Image_urgent")->isVisible()) << "44003 needed 3 more";
    EXPECT_FALSE(client.find("//Panel_goods1//Image_urgent")->isVisible());
    EXPECT_FALSE(client.find("//Panel_goods5")->isVisible()) << "four goods in stock";
    // Slightly more than one second, enough for the countdown to move by one and no further.
    client.runFor(1.05);
    EXPECT_EQ(client.text("//Label_time"), "01:01:00后获得一次免费刷新");

    // Soul crystals short: nothing sent; enough: the row is recorded and sent.
    shop->buy(2);
    EXPECT_EQ(client.sentCount(PktType::CS_MasterShopBuy), 0u);
    money(RewardType::soulcrystal, 100);
    // buy takes a row counted from zero while the packet carries the goods id: row 0 sends 1, and
    // row 4 further down sends 5.
    shop->buy(0);
    EXPECT_EQ(client.lastSent<pkt::CS_MasterShopBuy>(PktType::CS_MasterShopBuy)->defineid, 1u);
    EXPECT_EQ(pool().getCurBuyItemDefineid(), 1);
    // The reply holds a result code and no goods id. The id remembered in the pool before sending
    // is the only link to the goods to mark, and it is cleared once the purchase is done.
    client.push(PktType::SC_MasterShopBuyRet, pkt::SC_MasterShopBuyRet{0});
    EXPECT_TRUE(client.find("//Panel_goods1//Image_bought")->isVisible());
    EXPECT_TRUE(client.isOpen(eUI::UI_CommonAwardTips));
    EXPECT_FALSE(pool().getCurBuyItemDefineid().has_value());
    client.close(eUI::UI_CommonAwardTips);

    // Coupon goods ask first through the coupon dialog; its OK buys the remembered goods.
    client.close(eUI::UI_DropinfoAcquire);
    client.push(PktType::SC_MasterShopOpenMainRet,
                pkt::SC_MasterShopOpenMainRet{90061, {{1, 1}, {2, 1}, {3, 0}, {4, 0}, {5, 0}}, 2});
    money(RewardType::unbind, 200);
    shop->buy(4);
    ASSERT_TRUE(client.isShown(eUI::UI_ShopUnbindPurchase));
    EXPECT_EQ(client.sentCount(PktType::CS_MasterShopBuy), 1u) << "nothing sent before the OK";
    client.runFor(0.5);
    ASSERT_TRUE(client.tap("//Button_ok"));
    EXPECT_EQ(client.sentCount(PktType::CS_MasterShopBuy), 2u);
    EXPECT_EQ(client.lastSent<pkt::CS_MasterShopBuy>(PktType::CS_MasterShopBuy)->defineid, 5u);
    // No reply has been pushed for this purchase, so the id is still waiting in the pool.
    EXPECT_EQ(pool().getCurBuyItemDefineid(), 5);

    // No hand refresh left (VIP 0 allows 2, 2 used).
    PlayerData::get().vip = VipRecord{};
    // Out of refreshes below the top VIP level, the player gets a message box. At the top level,
    // further down, the same call gives only the tip for tomorrow, because no higher level could
    // raise the allowance.
    shop->refresh();
    EXPECT_EQ(client.sentCount(PktType::CS_MasterRefresh), 0u);
    EXPECT_TRUE(client.isOpen(eUI::UI_CommonUIMsgBox));
    client.close(eUI::UI_CommonUIMsgBox);
    PlayerData::get().vip->level = GlobaVar::kGlobalVar_MaxVipLevel();
    // Nine refreshes used are past even the top level's allowance, so this checks the other branch
    // of the same guard.
    client.push(PktType::SC_MasterShopOpenMainRet, pkt::SC_MasterShopOpenMainRet{50, {{1, 0}}, 9});
    shop->refresh();
    EXPECT_FALSE(client.isOpen(eUI::UI_CommonUIMsgBox));
    EXPECT_EQ(tips, std::vector<std::string>{"英雄，今日刷新次数已用完，请明日再来！"});
}

TEST_F(ShenHeWindowsTest, TheChallengeGuardsTheAllowanceAndTheStageChangeAndTheWinShowsTheStageFought) {
    PlayerData::get().vip = VipRecord{};
    // The second field is the free stage change, the third the fights already made, the fourth the
    // stage. Five made against an allowance of five leaves none.
    client.push(PktType::SC_Master_challengeMainRet, pkt::SC_Master_challengeMainRet{0, 0, 5, 3});
    client.open(eUI::UI_SHENHE_CHALLENGEUI);
    client.step();
    auto challenge = client.window<ShenHeChallegeUI>(eUI::UI_SHENHE_CHALLENGEUI);
    ASSERT_TRUE(challenge);
    EXPECT_EQ(client.text("//Label_times"), "0") << "VIP 0 allows 5, 5 made";
    challenge->fight();
    EXPECT_TRUE(client.isOpen(eUI::UI_CommonUIMsgBox)) << "below the top VIP: the recharge box";
    client.close(eUI::UI_CommonUIMsgBox);
    PlayerData::get().vip->level = GlobaVar::kGlobalVar_MaxVipLevel();
    challenge->fight();
    EXPECT_FALSE(client.isOpen(eUI::UI_CommonUIMsgBox));
    EXPECT_EQ(tips, std::vector<std::string>{"英雄，今日挑战次数已用完，请明日再来！"});
    EXPECT_EQ(client.sentCount(PktType::CS_MasterChooseChallenge), 0u);

    // No free change and 99 coupons: the recharge dialog, nothing sent.
    money(RewardType::unbind, 99);
    // A stage change without the free flag costs 100 coupons, so 99 must fail, and the one coupon
    // added below makes exactly enough.
    challenge->changeStage();
    EXPECT_TRUE(client.isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_EQ(client.sentCount(PktType::CS_MasterChooseLevel), 0u);
    client.close(eUI::UI_DropinfoAcquire);
    money(RewardType::unbind, 1);
    challenge->changeStage();
    EXPECT_EQ(client.sentCount(PktType::CS_MasterChooseLevel), 1u);

    // A fight: sent, then the battle type; the reply moves on and remembers stage 3.
    client.push(PktType::SC_Master_challengeMainRet, pkt::SC_Master_challengeMainRet{0, 1, 0, 3});
    EXPECT_TRUE(client.find("//Label_free")->isVisible());
    challenge->fight();
    EXPECT_EQ(client.sentCount(PktType::CS_MasterChooseChallenge), 1u);
    // fight sets the battle type itself; no reply has been pushed yet.
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_SHENHE_BATTLE);
    // The reply already names the next stage, 4, while the fight is for stage 3. The pool has to
    // keep the fought stage before moving on, because the win window shows the rewards of that
    // one.
    client.push(PktType::SC_MasterChooseChallengeRet, pkt::SC_MasterChooseChallengeRet{0, 1, 4});
    EXPECT_EQ(pool().getCurChallegeID(), 3);

    // The win window is opened without arguments. It takes the fought stage from the pool and
    // clears it there, so the same stage is not picked up a second time.
    client.open(eUI::UI_SHENHE_FIGHTEND_UI);
    client.step();
    auto win = client.window<FinghtEndShenHeWin>(eUI::UI_SHENHE_FIGHTEND_UI);
    ASSERT_TRUE(win);
    EXPECT_EQ(win->stage(), 3);
    EXPECT_EQ(win->getFightResult(), eFightResult::FR_WanSheng);
    std::vector<std::string> names;
    for (engine::Node* label : engine::ui::findAllByName(client.find("//Panel_reward"), "Text_name")) {
        names.push_back(dynamic_cast<engine::ui::Text*>(label)->getString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"魂晶", "神核·雷魂"})) << "stage 3: soul crystals, 64003";
    EXPECT_FALSE(pool().getCurChallegeID().has_value()) << "consumed once";
}

TEST_F(ShenHeWindowsTest, TheHubShowsTheValuesAndItsFourPoints) {
    client.push(PktType::SC_ShenHe_altarMainRet, pkt::SC_ShenHe_altarMainRet{1, 0});
    client.open(eUI::UI_SHENHE_MAINUI);
    client.step();
    // A missing record is read differently by each point: without a challenge record the point
    // stays dark, while the shop without one falls back on the VIP allowance and lights up.
    EXPECT_FALSE(client.find("//Image_red_challenge")->isVisible()) << "no challenge record yet";
    EXPECT_TRUE(client.find("//Image_red_altar")->isVisible());
    EXPECT_TRUE(client.find("//Image_red_shop")->isVisible()) << "no shop record: the VIP allowance alone";
    client.push(PktType::SC_BattleChart_MainRet, pkt::SC_BattleChart_MainRet{{{1, {{1001, 1}}}}, 777});
    EXPECT_EQ(client.text("//Label_zhentuzhi"), "777");
    EXPECT_EQ(client.text("//Label_jihuo"), "1");

    EXPECT_TRUE(client.tap("//Button_altar"));
    EXPECT_TRUE(client.isOpen(eUI::UI_SHENHE_ALTAR_UI));
    client.close(eUI::UI_SHENHE_ALTAR_UI);
    EXPECT_TRUE(client.tap("//Button_chart"));
    EXPECT_EQ(client.sentCount(PktType::CS_BattleChart_Main), 2u)
        << "the hub's request, then the window's show";
    EXPECT_TRUE(client.isOpen(eUI::UI_SHENHE_BATTLECHARTUI));
}

TEST_F(ShenHeWindowsTest, BasesShowTheStandardInUseAndAUseMovesTheMarkKeepingTheSelection) {
    // No base in use: the window shows 1001 in use and selects it.
    client.push(PktType::SC_BattleBase_MainRet, pkt::SC_BattleBase_MainRet{{{1002, 1}, {1003, 0}}});
    client.step();
    auto bases = client.window<ShenHeBattleBaseUI>(eUI::UI_SHENHE_BATTLEBASE_UI);
    ASSERT_TRUE(bases);
    EXPECT_EQ(bases->selected(), 1001);
    EXPECT_EQ(bases->stateShown(), "in use");
    // Showing 1001 as in use is a display default only; the pool still says that no base is in
    // use.
    EXPECT_EQ(pool().getBattleBase(), 0) << "the reply did not list 1001";

    bases->select(1003);
    EXPECT_EQ(bases->stateShown(), "locked");
    EXPECT_EQ(client.text("//Label_progress"), "[0/3]")
        << "an entry of use 0 shows the real progress: none yet";
    bases->select(1004);
    EXPECT_EQ(client.text("//Label_progress"), "[0/2]") << "no entry";
    EXPECT_EQ(client.text("//Label_unlock"), "第4章激活2条组合可获得");
    bases->use();
    EXPECT_EQ(tips, std::vector<std::string>{"该底座暂未解锁"});
    bases->select(1002);
    EXPECT_EQ(bases->stateShown(), "use");
    bases->use();
    EXPECT_EQ(client.lastSent<pkt::CS_BattleBase_Use>(PktType::CS_BattleBase_Use)->id, 1002u);
    // The reply carries only a code, so the client has to remember which base it asked for. On
    // success the mark and the pool both move to it.
    client.push(PktType::SC_BattleBase_UseRet, pkt::SC_BattleBase_UseRet{0});
    EXPECT_EQ(bases->selected(), 1002) << "the selection stays";
    EXPECT_EQ(bases->stateShown(), "in use");
    EXPECT_EQ(pool().getBattleBase(), 1002);
    bases->use();
    EXPECT_EQ(tips.back(), "正在使用该底座！");
    bases->select(1001);
    // With 1002 really in use the display default no longer applies, and 1001, never listed, falls
    // back to locked.
    EXPECT_EQ(bases->stateShown(), "locked") << "the reply never listed the standard base";

    // Listed: the former base in use shows the use button after a change.
    client.push(PktType::SC_BattleBase_MainRet, pkt::SC_BattleBase_MainRet{{{1001, 1}, {1002, 1}}});
    // The new list replaces the earlier mark. Both entries have use 1, so none is in use and 1001
    // is shown as such again, although 1002 was in use a moment ago.
    EXPECT_EQ(bases->selected(), 1001) << "a new map keeps the selection";
    EXPECT_EQ(bases->stateShown(), "in use");
    bases->select(1002);
    bases->use();
    client.push(PktType::SC_BattleBase_UseRet, pkt::SC_BattleBase_UseRet{0});
    bases->select(1001);
    EXPECT_EQ(bases->stateShown(), "use");
    // A refused use changes nothing.
    bases->use();
    // The non-zero code leaves the mark where the last success put it, on 1002.
    client.push(PktType::SC_BattleBase_UseRet, pkt::SC_BattleBase_UseRet{1});
    EXPECT_EQ(bases->stateShown(), "use");
    EXPECT_EQ(pool().getBattleBase(), 1002);
}

TEST_F(ShenHeWindowsTest, TheBagSortsAndBatchesSurplusAndTheDecomposeStepsStayInRange) {
    std::vector<ShenHeBagUI::Row> rows{
        {44003, 1, 5, 2, 50}, {44001, 1, 5, 2, 50}, {44900, 9, 4, 9, 10}, {64001, 1, 6, 0, 80}};
    // Higher quality comes first, then the lower id: 64001 at quality 6, then 44001 and 44003 at
    // 5, then 44900 at 4, whatever the counts are.
    ShenHeBagUI::sortRows(rows);
    std::vector<std::int64_t> order;
    for (const auto& row : rows) {
        order.push_back(row.id);
    }
    EXPECT_EQ(order, (std::vector<std::int64_t>{64001, 44001, 44003, 44900}));
    // The soul crystals are summed over the rows: 3 times 10 plus 1 times 20 gives 50.
    EXPECT_EQ(ShenHeBagUI::batchText({{1, 3, 5, 3, 10}, {2, 1, 5, 1, 20}}),
              "是否分量批解掉所有建议分解的神核？\n本次批量分解可获得魂晶：50");

    // No cards: the empty page and no batch; the empty batch is never sent.
    client.open(eUI::UI_SHENHE_BAGUI);
    client.step();
    auto bag = client.window<ShenHeBagUI>(eUI::UI_SHENHE_BAGUI);
    ASSERT_TRUE(bag);
    EXPECT_TRUE(client.isOpen(eUI::UI_NoGoods));
    EXPECT_FALSE(client.find("//Button_batch")->isVisible());
    bag->askBatch();
    // Calls the sender directly, past the window's own check, to show that an empty list is
    // stopped there as well.
    sendShenHeFenJie({});
    EXPECT_EQ(client.sentCount(PktType::CS_ShenHeFenJie), 0u);

    // 44900 in no activated chart: 380 charts keep 6 each, so 9 held are all kept.
    cards({{44900, 9, 0}, {kFireCard, 40, 0}});
    // Works out the surplus again from the new bag. It must follow the cards push, and the bag is
    // reopened afterwards to show the result.
    pool().getShenHeDecomposeData();
    client.close(eUI::UI_SHENHE_BAGUI);
    EXPECT_FALSE(client.isOpen(eUI::UI_NoGoods)) << "the empty page goes with the bag";
    client.open(eUI::UI_SHENHE_BAGUI);
    client.step();
    bag = client.window<ShenHeBagUI>(eUI::UI_SHENHE_BAGUI);
    ASSERT_EQ(bag->rows().size(), 2u);
    EXPECT_EQ(bag->rows().front().id, kFireCard) << "quality 5 before 4";
    // Both cards are listed but only one has a surplus. 44900 would keep 380 times 6, or 2280, far
    // above the 9 held; 44001 keeps 4 times 6, or 24, of its 40.
    EXPECT_EQ(bag->batch().size(), 1u);
    EXPECT_EQ(bag->batch().front().count, 40u - 24u) << "1001, 1003, 4001, 4002 keep 6 each";
    bag->askBatch();
    ASSERT_TRUE(client.isOpen(eUI::UI_CommonYesOrNo));

    // The step is clamped between 1 and the number held: 1 plus 10 stops at 3, and 3 minus 10
    // stops at 1.
    EXPECT_EQ(ShenHeDecomposeUI::stepped(1, 10, 3), 3);
    EXPECT_EQ(ShenHeDecomposeUI::stepped(3, -10, 3), 1);
    EXPECT_EQ(ShenHeDecomposeUI::stepped(2, -1, 3), 1);
    client.open(eUI::UI_SHENHE_DECOMPOSEUI, std::int64_t{kFireCard});
    client.step();
    auto decompose = client.window<ShenHeDecomposeUI>(eUI::UI_SHENHE_DECOMPOSEUI);
    ASSERT_TRUE(decompose);
    // The count starts at 1, so ten more make 11, well below the 40 held. At 50 soul crystals each
    // the gain reads 550.
    decompose->step(10);
    EXPECT_EQ(client.text("//Label_gain"), "550");
    decompose->decompose();
    const auto sent = client.lastSent<pkt::CS_ShenHeFenJie>(PktType::CS_ShenHeFenJie);
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->idlist.size(), 1u);
    EXPECT_EQ(sent->idlist[0].count, 11u);
    client.push(PktType::SC_ShenHeFenJie, pkt::SC_ShenHeFenJie{550});
    EXPECT_FALSE(client.isOpen(eUI::UI_SHENHE_DECOMPOSEUI));
    EXPECT_TRUE(client.isOpen(eUI::UI_CommonAwardTips)) << "the bag shows the soul crystals";
}

TEST_F(ShenHeWindowsTest, AchievementsClaimInOrderTheRankingReadsPlainNamesAndTheViewPairsAttributes) {
    // Gives the lowest number not yet claimed, so a gap at 3 comes before 5. With all claimed it
    // stays on the last one and does not run past the end.
    EXPECT_EQ(ShenHeZTAchievementUI::nextOf({}, 5), 1);
    EXPECT_EQ(ShenHeZTAchievementUI::nextOf({1, 2, 4}, 5), 3);
    EXPECT_EQ(ShenHeZTAchievementUI::nextOf({1, 2, 3, 4, 5}, 5), 5);

    const auto& rows = gamedata::loader().table<bag::ZhentuChengjiuRow>().rows();
    ASSERT_GE(rows.size(), 2u);
    // The value is high enough to reach the first two achievements, so what disables the second
    // one below is the claiming order alone.
    client.push(PktType::SC_BattleChart_MainRet, pkt::SC_BattleChart_MainRet{{}, 100000});
    client.open(eUI::UI_SHENHE_ACHIEVEMENT_UI);
    client.step();
    auto achievements = client.window<ShenHeZTAchievementUI>(eUI::UI_SHENHE_ACHIEVEMENT_UI);
    ASSERT_TRUE(achievements);
    client.push(PktType::SC_ZHENTUACHIEVE_MAINRET, pkt::SC_ZHENTUACHIEVE_MAINRET{{}});
    EXPECT_EQ(achievements->selected(), 1);
    EXPECT_TRUE(achievements->claimEnabled());
    achievements->select(2);
    EXPECT_FALSE(achievements->claimEnabled()) << "reached, but not the next one";
    // claim checks the order itself and does not rely on the disabled button.
    achievements->claim();
    EXPECT_EQ(client.sentCount(PktType::CS_ZHENTUACHIEVE_ACHIEVATION), 0u);
    achievements->select(1);
    achievements->claim();
    EXPECT_EQ(
        client.lastSent<pkt::CS_ZHENTUACHIEVE_ACHIEVATION>(PktType::CS_ZHENTUACHIEVE_ACHIEVATION)->activateid,
        1u);
    client.push(PktType::SC_ZHENTUACHIEVE_ACHIEVATIONRET, pkt::SC_ZHENTUACHIEVE_ACHIEVATIONRET{0, 1});
    EXPECT_EQ(achievements->selected(), 2) << "the success moves on";
    achievements->select(1);
    achievements->claim();
    EXPECT_EQ(tips, std::vector<std::string>{"该成就已激活！"});
    achievements->showAttributes();
    auto view = client.window<ShenHeZTShowAttrUI>(eUI::UI_SHENHE_ZTATTR_UI);
    ASSERT_TRUE(view);
    EXPECT_FALSE(client.find("//Label_none")->isVisible());
    client.close(eUI::UI_SHENHE_ZTATTR_UI);

    gamedata::AttrMap three;
    three["atk"] = 1;
    three["def"] = 2;
    three["maxhp"] = 3;
    client.open(eUI::UI_SHENHE_ZTATTR_UI, three);
    client.step();
    // Attributes are shown two to a row, so three of them need a second, half-filled row.
    EXPECT_EQ(client.window<ShenHeZTShowAttrUI>(eUI::UI_SHENHE_ZTATTR_UI)->rowsShown(), 2u);
    client.close(eUI::UI_SHENHE_ZTATTR_UI);
    client.open(eUI::UI_SHENHE_ZTATTR_UI, gamedata::AttrMap{});
    client.step();
    EXPECT_TRUE(client.find("//Label_none")->isVisible());
    client.close(eUI::UI_SHENHE_ZTATTR_UI);

    // The ranking: rank 2 for the player in place 2, the second crown, a name with markup shown as it is.
    PlayerData::get().guid = "me";
    const pkt::SC_ShenHeSortRet ranking{
        {{"甲", "p1", 1, 5, 900, 30, 0}, {"<color=red>我</color>", "me", 2, 4, 800, 20, 3}}};
    EXPECT_EQ(ShenHeZTRankUI::rankOf(ranking, "me"), "2");
    EXPECT_EQ(ShenHeZTRankUI::rankOf(ranking, "nobody"), "未上榜");
    // This reply, too, opens its window by itself.
    client.push(PktType::SC_ShenHeSortRet, ranking);
    client.step();
    ASSERT_TRUE(client.isOpen(eUI::UI_SHENHE_ZHENTUBANG_UI));
    EXPECT_EQ(client.text("//Label_myRank"), "2");
    std::vector<std::string> names;
    for (engine::Node* label : engine::ui::findAllByName(client.find("//ScrollView_list"), "Label_name")) {
        ASSERT_NE(dynamic_cast<engine::ui::Text*>(label), nullptr) << "a plain label";
        names.push_back(dynamic_cast<engine::ui::Text*>(label)->getString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"甲", "<color=red>我</color>"}));
    std::vector<bool> crowns;
    for (engine::Node* crown : engine::ui::findAllByName(client.find("//ScrollView_list"), "Image_crown")) {
        crowns.push_back(crown->isVisible());
    }
    EXPECT_EQ(crowns, (std::vector<bool>{true, true}));
}

// A ranking of the wire's longest list shows its top places only (65 535 rows once held 300 MB of widgets);
// the player's own place at the bottom is still read.
TEST_F(ShenHeWindowsTest, ALongRankingShowsItsTopPlacesAndStillFindsThePlayers) {
    PlayerData::get().guid = "me";
    pkt::SC_ShenHeSortRet ranking;
    // All rows carry the same place field, 1, so the rank 65535 expected below can only come from
    // the player's position in the list.
    ranking.sortlist.resize(65535, pkt::ShenheSortData{"某", "p", 1, 1, 1, 1, 0});
    ranking.sortlist.back().playerid = "me";
    client.push(PktType::SC_ShenHeSortRet, ranking);
    client.step();
    ASSERT_TRUE(client.isOpen(eUI::UI_SHENHE_ZHENTUBANG_UI));
    EXPECT_EQ(client.text("//Label_myRank"), "65535");
    // The widgets are capped at 200 rows, while the player's rank is searched in the whole list.
    EXPECT_EQ(engine::ui::findAllByName(client.find("//ScrollView_list"), "Label_name").size(), 200u);
}

TEST_F(ShenHeWindowsTest, ThePreviewShowsOneCampAtATime) {
    EXPECT_EQ(ShenHeAltarReview::campCards(2), (std::vector<std::int64_t>{44002, 64002}));
    // A camp without cards gives an empty list.
    EXPECT_TRUE(ShenHeAltarReview::campCards(4).empty());
    client.open(eUI::UI_SHENHE_ALTARREVIEW_UI);
    client.step();
    auto review = client.window<ShenHeAltarReview>(eUI::UI_SHENHE_ALTARREVIEW_UI);
    ASSERT_TRUE(review);
    EXPECT_EQ(review->shown().size(), 5u);
    review->selectCamp(3);
    EXPECT_EQ(review->shown(), std::vector<std::int64_t>{44003});
    // Choosing the open tab again keeps it, unlike the attribute filter, where a second toggle
    // clears the choice.
    review->selectCamp(3);
    EXPECT_EQ(review->camp(), 3) << "the selected tab stays selected";
}

}  // namespace
