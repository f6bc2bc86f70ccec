// The soul-master card state: charts rebuilt and patched by the server's replies, the card needs and spares
// derived from them and the bag, bases, achievements, the shop countdown and the red point.

#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/ShenHePacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeEvents.h"
#include "app/ui/shenHe/ShenHeMsg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Cards of the sample data: 44001 and 44002 make chart 1001, 44002 and 44003 chart 1002, all three chart
// 1003 (chapter 1, open from level 0); 44001 alone chart 4001 and with 44002 chart 4002 (chapter 4, level
// 110, after 50 charts of chapter 3).
constexpr std::uint32_t kFire = 44001;
constexpr std::uint32_t kWater = 44002;
constexpr std::uint32_t kWind = 44003;

// The value is the chart value that achievements are measured against. Chapters are handed over
// whole, since this reply replaces the chart state instead of adding to it.
pkt::SC_BattleChart_MainRet chartsReply(std::vector<pkt::chapterData> chapters, std::uint32_t value = 0) {
    return pkt::SC_BattleChart_MainRet{std::move(chapters), value};
}

// The star count gives the reply its meaning: 0 for a chart not yet held activates it, 0 for a
// chart with stars resets it, and a higher number raises it. An error code other than 0 makes it a
// refusal.
pkt::SC_BattleChart_UpdateRet update(std::uint32_t chapter, std::uint32_t chart, std::uint8_t stars,
                                     std::uint8_t errorcode = 0) {
    return pkt::SC_BattleChart_UpdateRet{errorcode, chapter, pkt::battleChartData{chart, stars}};
}

// Drives the pool through server replies and writes each event it sends into one list, so that
// tests can check the order as well as the content. The state of the main window's red point is
// kept apart from that list.
class ShenHePoolTest : public ::testing::Test {
  protected:
    // Listeners are added after the main scene is entered, so events fired on entering are not
    // recorded. Level 70 lies above the feature's level 60 and below chapter 2's level 90, so the
    // feature is open with just chapter 1 available.
    void SetUp() override {
        client.connectGameServer();
        client.enterMainScene();
        InventoryData::get().initData();
        PlayerData::get().level = 70;
        // Each listener is registered with the fixture as its owner, the key by which TearDown
        // finds it again.
        EventManager::registEvent(
            EventHandler([this](const evt::SHENHE_ZHENTU_UPDATE& e) {
                heard.push_back("chart " + std::to_string(e.chartId) + (e.reset ? " reset" : ""));
            }),
            this);
        EventManager::registEvent(EVT::SHENHE_UPDATE_REDPOINT,
                                  EventHandler([this](const EventArgs&) { heard.push_back("red point"); }),
                                  this);
        EventManager::registEvent(EventHandler([this](const evt::SHENHE_SHOP_BUY_SUC& e) {
                                      heard.push_back("bought " + std::to_string(e.position));
                                  }),
                                  this);
        // Also records how many altar requests had gone out when the event fired. "summoned 2
        // after 1" therefore proves that the request was sent before the listeners heard of the
        // summon.
        EventManager::registEvent(
            EventHandler([this](const evt::SHENHE_ALTAR_SUCC& e) {
                heard.push_back("summoned " + std::to_string(e.reply.defineid.size()) + " after " +
                                std::to_string(client.sentCount(PktType::CS_OpenShenHe_altarMain)));
            }),
            this);
        // The event's key can be of several kinds and names any red point in the game. Whatever is
        // not the main window's id is ignored.
        EventManager::registEvent(EventHandler([this](const evt::UI_RED_POINT_OPEN& e) {
                                      if (const WindowId* id = std::get_if<WindowId>(&e.key);
                                          id && *id == eUI::UI_SHENHE_MAINUI) {
                                          mainPoint = true;
                                      }
                                  }),
                                  this);
        EventManager::registEvent(EventHandler([this](const evt::UI_RED_POINT_CLOSE& e) {
                                      if (const WindowId* id = std::get_if<WindowId>(&e.key);
                                          id && *id == eUI::UI_SHENHE_MAINUI) {
                                          mainPoint = false;
                                      }
                                  }),
                                  this);
    }
    // The handlers capture this and write into heard, which is destroyed before client because it
    // is declared later. An event sent after that would write into a dead object, so the handlers
    // must go first. A listener for a new event needs its id added here.
    void TearDown() override {
        for (EvtId id : {EVT::SHENHE_ZHENTU_UPDATE, EVT::SHENHE_UPDATE_REDPOINT, EVT::SHENHE_SHOP_BUY_SUC,
                         EVT::SHENHE_ALTAR_SUCC, EVT::UI_RED_POINT_OPEN, EVT::UI_RED_POINT_CLOSE}) {
            EventManager::removeObjectAllFunc(id, this);
        }
    }

    // Sends the whole bag, so a card left out is no longer held, and an empty list empties it. An
    // entry starts with the card's id and the count.
    void cards(std::vector<pkt::InventoryItem> items) {
        client.push(PktType::S2C_InventoryList, pkt::SC_InventoryList{"updateall", std::move(items)});
    }
    // What the enter-main road and a single card update run.
    void rebuildNeeds() {
        // Both are called for the maps they fill and not for a result. The tests then read them
        // through getShenHeItemIsUrgentNeed and getShenHeDecomposeNum.
        pool().getShenHeItemNeedData();
        pool().getShenHeDecomposeData();
    }
    static ShenHeDataPool& pool() { return ShenHeDataPool::get(); }

    TestClient client;
    std::vector<std::string> heard;
    // Empty until an event arrives, so a test can tell "switched off" from "not announced at all".
    std::optional<bool> mainPoint;
};

// The totals are kept in step by each update instead of being summed anew, so the test follows
// them through a chain of replies. The reference stays valid throughout, because the pool changes
// its state in place.
TEST_F(ShenHePoolTest, FullRepliesRebuildTheChartsAndUpdatesActivateRaiseAndReset) {
    const ShenHeChartState& state = pool().getZhentuData();
    EXPECT_EQ(state.chapters.size(), 1u) << "chapter 1 has an entry before any reply";

    client.push(PktType::SC_BattleChart_MainRet,
                chartsReply({{1, {{1001, 2}, {1002, 0}}}, {4, {{4001, 5}}}}, 1234));
    // Three charts are listed, and one with 0 stars counts as activated too. The stars are 2 + 0 +
    // 5 = 7, of which chapter 1 has 2.
    EXPECT_EQ(state.alljihuo, 3);
    EXPECT_EQ(state.allstar, 7);
    EXPECT_EQ(state.fightfigureCount, 1234);
    EXPECT_EQ(state.chapters.at(1).jihuostar, 2);
    EXPECT_EQ(state.chapters.at(1).jihuoNum, 2);
    EXPECT_EQ(pool().getCurZJProgress(1), 2);

    heard.clear();
    // Activation, a star-up that names 4 stars (one step all the same), a reset, a refusal, an unknown
    // chapter.
    client.push(PktType::SC_BattleChart_UpdateRet, update(1, 1003, 0));
    EXPECT_EQ(state.alljihuo, 4);
    EXPECT_EQ(state.chapters.at(1).jihuoNum, 3);
    client.push(PktType::SC_BattleChart_UpdateRet, update(1, 1001, 4));
    // The chart goes from 2 to 4 stars, yet both sums grow by one, 7 to 8 and 2 to 3, while the
    // chart itself stores the 4 from the reply.
    EXPECT_EQ(state.allstar, 8);
    EXPECT_EQ(state.chapters.at(1).jihuostar, 3);
    EXPECT_EQ(state.starsOf(1, 1001), 4);
    client.push(PktType::SC_BattleChart_UpdateRet, update(1, 1001, 0));
    // The reset takes off what the chart stores, so 8 - 4 leaves 4. The number of activated charts
    // does not change.
    EXPECT_EQ(state.allstar, 4);
    EXPECT_EQ(state.chapters.at(1).jihuostar, -1) << "the reset takes the stored 4 off the summed 3";
    EXPECT_EQ(state.starsOf(1, 1001), 0) << "a reset chart stays activated";
    EXPECT_EQ(state.alljihuo, 4);
    client.push(PktType::SC_BattleChart_UpdateRet, update(1, 1002, 1, 3));
    client.push(PktType::SC_BattleChart_UpdateRet, update(2, 2001, 0));
    EXPECT_FALSE(state.chapters.contains(2));
    // Five updates leave four pairs. The refusal and the unknown chapter add just one between
    // them, and it carries chart id 0, so listeners must cope with an id that names no chart.
    EXPECT_EQ(heard, (std::vector<std::string>{"chart 1003", "red point", "chart 1001", "red point",
                                               "chart 1001 reset", "red point", "chart 0", "red point"}));
    EXPECT_EQ(state.fightfigureCount, 1234) << "the chart value moves only with a full reply";

    // A new full reply starts from nothing again.
    client.push(PktType::SC_BattleChart_MainRet, chartsReply({{4, {{4002, 1}}}}));
    EXPECT_EQ(state.alljihuo, 1);
    EXPECT_EQ(state.allstar, 1);
    // Chapter 1 was not in the reply and still has an entry, now without charts, while the stars
    // of 1001 are gone. The bag services see the same map, including the empty chapter.
    EXPECT_TRUE(state.chapters.contains(1));
    EXPECT_FALSE(state.starsOf(1, 1001).has_value());
    EXPECT_EQ(BagServices::get().chartStars(),
              (std::map<std::int64_t, std::map<std::int64_t, std::int64_t>>{{1, {}}, {4, {{4002, 1}}}}));
}

// A need counts kinds of cards held, not copies: each held kind asks once for its partner in every
// open chart below five stars. A spare is what remains after every step still ahead, where an
// activated chart needs five minus its stars and one not yet activated needs six, its activation
// included.
TEST_F(ShenHePoolTest, NeedsCountPartnersInOpenChartsAndSparesKeepEveryRemainingStep) {
    cards({{kFire, 2, 0}, {kWater, 1, 0}});
    rebuildNeeds();
    // Held 44001 pairs with 44002 in 1001 and 1003 and with 44003 in 1003; held 44002 with 44001 in 1001
    // and 1003 and with 44003 in 1002 and 1003. Chapter 4 has no entry and is above the player's level.
    EXPECT_EQ(pool().getShenHeItemIsUrgentNeed(kFire), 0) << "needed 2, held 2";
    EXPECT_EQ(pool().getShenHeItemIsUrgentNeed(kWater), 1) << "needed 2, held 1";
    EXPECT_EQ(pool().getShenHeItemIsUrgentNeed(kWind), 3) << "needed 3, none held";
    EXPECT_EQ(pool().getShenHeDecomposeNum(kFire), 0);

    // Five stars on 1001 and 1003, 1002 activated: only 1002 still wants cards; spares are what is left
    // above its five steps and the chapter-4 charts' six.
    client.push(PktType::SC_BattleChart_MainRet, chartsReply({{1, {{1001, 5}, {1002, 0}, {1003, 5}}}}));
    // The maps are built from the charts and the bag together, so both must be in place before the
    // rebuild.
    cards({{kFire, 40, 0}, {kWater, 30, 0}, {kWind, 9, 0}});
    rebuildNeeds();
    // With 1001 and 1003 full, 1002 alone still asks, so the need falls from 3 to 1, and the nine
    // cards held cover it.
    EXPECT_EQ(pool().getShenHeItemIsUrgentNeed(kWind), 0);
    EXPECT_EQ(pool().getShenHeItemIsUrgentNeed(kWater), 0);
    // 44001 is kept by 4001 and 4002 (6 each) for both held kinds that sit in them: 4001 via 44001 (6),
    // 4002 via 44001 and 44002 (12); 40 - 18 = 22.
    EXPECT_EQ(pool().getShenHeDecomposeNum(kFire), 22);
    // 44003 is kept by 1002 (5 left) for 44002 and 44003: 9 - 10 is none.
    EXPECT_EQ(pool().getShenHeDecomposeNum(kWind), 0);

    const auto [related, activated] = pool().getShenHeRelationZhenTu(kWater);
    // The card sits in all three charts of chapter 1 and in 4002. A chart not activated is listed
    // with -1 stars, which keeps it apart from an activated one with 0 such as 1002, and it does
    // not enter the activated count.
    ASSERT_EQ(related.size(), 4u);
    EXPECT_EQ(related[0].ztid, 1001);
    EXPECT_EQ(related[0].stars, 5);
    EXPECT_EQ(related[3].zjid, 4);
    EXPECT_EQ(related[3].stars, -1);
    EXPECT_EQ(activated, 3);
    // A card that belongs to no chart gives an empty list and not an error.
    EXPECT_TRUE(pool().getShenHeRelationZhenTu(99999).first.empty());
}

TEST_F(ShenHePoolTest, TheNeedMapsMoveOnlyWhenRebuilt) {
    cards({{kFire, 1, 0}});
    rebuildNeeds();
    EXPECT_EQ(pool().getShenHeItemIsUrgentNeed(kWind), 1) << "44001 beside 44003 in 1003";
    // A full bag list leaves the maps as they were; the card update event rebuilds them.
    cards({{kFire, 1, 0}, {kWater, 1, 0}});
    // The old number stands although 44002 is now in the bag. After the event it is 3: one for
    // 44001 in 1003 and two for 44002 in 1002 and 1003.
    EXPECT_EQ(pool().getShenHeItemIsUrgentNeed(kWind), 1);
    EventManager::sendEvent(EVT::SHENHE_BAGDATA_CHANGE);
    EXPECT_EQ(pool().getShenHeItemIsUrgentNeed(kWind), 3);
}

// Two conditions open a chapter, the player's level and 50 activated charts in the chapter before.
// Raising the level to 95 removes the first obstacle, so the second refusal comes from the
// activations alone. A chapter without a table row counts as locked.
TEST_F(ShenHePoolTest, ChaptersOpenByLevelAndThePreviousChaptersActivations) {
    EXPECT_TRUE(pool().checkChapterLock(1));
    EXPECT_FALSE(pool().checkChapterLock(2)) << "level 90 needed";
    PlayerData::get().level = 95;
    EXPECT_FALSE(pool().checkChapterLock(2)) << "chapter 1 has 3 charts, not 50";
    EXPECT_FALSE(pool().checkChapterLock(9)) << "no row";

    // Raisable: every card of a chart held once, the chart below five stars, its chapter open.
    EXPECT_FALSE(pool().checkZhenTuCanUpdate());
    cards({{kFire, 1, 0}, {kWater, 1, 0}});
    // One copy of each card is enough, and a chart that has not been activated qualifies as well,
    // since no chart reply has arrived yet. With a chapter given only its charts are looked at,
    // without one all chapters are.
    EXPECT_TRUE(pool().checkZhenTuCanUpdate(1));
    EXPECT_FALSE(pool().checkZhenTuCanUpdate(4)) << "chapter 4 is closed";
    client.push(PktType::SC_BattleChart_MainRet, chartsReply({{1, {{1001, 5}}}}));
    EXPECT_FALSE(pool().checkZhenTuCanUpdate()) << "1001 is full and 1002, 1003 lack 44003";
}

// The mark 2 means in use and 1 means available. Base 1001 is the standard one and takes the mark
// even when the reply omits it, but it is reported as the battle base only when the server lists
// it.
TEST_F(ShenHePoolTest, TheStandardBaseCountsAsInUseAndAUseMovesTheMark) {
    client.push(PktType::SC_BattleBase_MainRet, pkt::SC_BattleBase_MainRet{{{1002, 1}, {1003, 0}}});
    EXPECT_EQ(pool().battleBaseMap().at(1001).use, 2) << "shown in use";
    EXPECT_EQ(pool().getBattleBase(), 0) << "but not listed, so no base reaches the formation";

    client.push(PktType::SC_BattleBase_MainRet, pkt::SC_BattleBase_MainRet{{{1001, 1}, {1002, 1}}});
    EXPECT_EQ(pool().getBattleBase(), 1001);
    EXPECT_EQ(BagServices::get().battleBase(), 1001);

    // The reply names no base, just success or failure. The pool applies it to the id set before
    // the request, and without one a success has nothing to switch to.
    client.push(PktType::SC_BattleBase_UseRet, pkt::SC_BattleBase_UseRet{0});
    EXPECT_EQ(pool().getBattleBase(), 1001) << "no base was asked for";
    pool().setZDDZid(1002);
    client.push(PktType::SC_BattleBase_UseRet, pkt::SC_BattleBase_UseRet{4});
    EXPECT_EQ(pool().getBattleBase(), 1001) << "a refusal changes nothing";
    // The id set above was not repeated after the refusal, so the refusal must have left it
    // pending. The switch moves the mark: 1002 takes over and 1001 falls back to 1.
    client.push(PktType::SC_BattleBase_UseRet, pkt::SC_BattleBase_UseRet{0});
    EXPECT_EQ(pool().getBattleBase(), 1002);
    EXPECT_EQ(pool().battleBaseMap().at(1001).use, 1);
}

// Achievements are handed on as positions counted from 1 and not as the numbers the server lists:
// the list holding just 7 becomes position 1. The activation reply names the position directly,
// and a refused one adds nothing.
TEST_F(ShenHePoolTest, AnActivatedAchievementIsAPositionOfTheList) {
    client.push(PktType::SC_ZHENTUACHIEVE_MAINRET, pkt::SC_ZHENTUACHIEVE_MAINRET{{7}});
    EXPECT_EQ(BagServices::get().chartAchievements(), (std::vector<std::int64_t>{1}));
    client.push(PktType::SC_ZHENTUACHIEVE_ACHIEVATIONRET, pkt::SC_ZHENTUACHIEVE_ACHIEVATIONRET{1, 2});
    EXPECT_EQ(BagServices::get().chartAchievements(), (std::vector<std::int64_t>{1})) << "refused";
    client.push(PktType::SC_ZHENTUACHIEVE_ACHIEVATIONRET, pkt::SC_ZHENTUACHIEVE_ACHIEVATIONRET{0, 2});
    EXPECT_EQ(BagServices::get().chartAchievements(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(pool().getZTAchievementData().at(1), 7u);

    // Achievement 3 unlocks at a chart value of 500.
    EXPECT_FALSE(pool().checkAchievementCanJiHuo());
    // The limit itself is enough. The reply has no chapters, so the value alone makes the
    // achievement available.
    client.push(PktType::SC_BattleChart_MainRet, chartsReply({}, 500));
    EXPECT_TRUE(pool().checkAchievementCanJiHuo());
}

TEST_F(ShenHePoolTest, TheShopCountdownAsksOnceAtZeroAndPurchasesMarkTheirGoods) {
    EXPECT_EQ(pool().getFreeRefreshTime(), 2) << "the VIP allowance before any shop reply";
    // The reply gives the countdown, the goods with their bought flags, and the refreshes already
    // used. The allowance is 2, so two used leave none free.
    client.push(PktType::SC_MasterShopOpenMainRet, pkt::SC_MasterShopOpenMainRet{0, {{1, 0}}, 2});
    EXPECT_EQ(pool().getFreeRefreshTime(), 0);
    client.runFor(3);
    EXPECT_EQ(client.sentCount(PktType::CS_MasterShopOpenMain), 0u) << "a countdown of 0 arms nothing";

    // The countdown is 2 seconds and the run 5, so the three seconds past zero would reveal a
    // request sent repeatedly. It stays at one even though no reply has come.
    client.push(PktType::SC_MasterShopOpenMainRet,
                pkt::SC_MasterShopOpenMainRet{2, {{1, 0}, {3, 0}, {1, 0}}, 0});
    client.runFor(5);
    EXPECT_EQ(client.sentCount(PktType::CS_MasterShopOpenMain), 1u);
    EXPECT_EQ(pool().getFreshTime(), 0);
    EXPECT_FALSE(client.isShown(eUI::UI_WAITINGLAYER)) << "the shop request waits for nothing";

    heard.clear();
    // The purchase reply names no goods either, so the id is noted beforehand. Id 1 lies at
    // positions 1 and 3, and both are marked bought. Events count positions from 1 and the list
    // from 0, so position 3 is index 2.
    pool().setCurBuyItemDefineid(1);
    client.push(PktType::SC_MasterShopBuyRet, pkt::SC_MasterShopBuyRet{0});
    EXPECT_EQ(heard, (std::vector<std::string>{"bought 1", "bought 3"}));
    EXPECT_EQ(pool().getShenHeShopBaseData()->showgoods[2].flag, 1);
    EXPECT_EQ(pool().getShenHeShopBaseData()->showgoods[1].flag, 0);
    client.push(PktType::SC_MasterShopBuyRet, pkt::SC_MasterShopBuyRet{2});
    EXPECT_FALSE(pool().getCurBuyItemDefineid().has_value()) << "a refused purchase clears the pending one";
}

// Any one reason lights the point, so each case must silence the others to show its own. The shop
// reply with two used refreshes does this for the free refreshes, which would otherwise light it
// from the start.
TEST_F(ShenHePoolTest, TheRedPointNeedsTheFeatureAndOneReason) {
    struct Case {
        const char* name;
        std::int64_t level;
        void (*setup)(TestClient&);
        bool on;
    };
    const Case cases[] = {
        {"free refreshes before any shop reply", 70, [](TestClient&) {}, true},
        {"feature closed below level 60", 50, [](TestClient&) {}, false},
        {"nothing left", 70,
         [](TestClient& c) {
             c.push(PktType::SC_MasterShopOpenMainRet, pkt::SC_MasterShopOpenMainRet{0, {}, 2});
             // The third number is the challenges used, and at 5 nothing is left. The next case
             // differs by a single challenge, 4 instead of 5, and is lit.
             c.push(PktType::SC_Master_challengeMainRet, pkt::SC_Master_challengeMainRet{0, 0, 5, 1});
         },
         false},
        {"challenges left", 70,
         [](TestClient& c) {
             c.push(PktType::SC_MasterShopOpenMainRet, pkt::SC_MasterShopOpenMainRet{0, {}, 2});
             c.push(PktType::SC_Master_challengeMainRet, pkt::SC_Master_challengeMainRet{0, 0, 4, 1});
         },
         true},
        {"free summon", 70,
         [](TestClient& c) {
             c.push(PktType::SC_MasterShopOpenMainRet, pkt::SC_MasterShopOpenMainRet{0, {}, 2});
             // The first number is the count of free summons, here 1. No challenge reply is
             // pushed, which gives no reason of its own: the case of the card already bought stays
             // dark without one too.
             c.push(PktType::SC_ShenHe_altarMainRet, pkt::SC_ShenHe_altarMainRet{1, 5});
         },
         true},
        // With 1001 full, 44001 and 44002 held, 44003 is needed three times (1002 once, 1003 twice) and
        // no chart can be raised: only the shop's goods 3 (one 44003) can light the point.
        {"an unbought urgently needed card", 70,
         [](TestClient& c) {
             c.push(PktType::SC_BattleChart_MainRet, chartsReply({{1, {{1001, 5}}}}));
             c.push(PktType::S2C_InventoryList,
                    pkt::SC_InventoryList{"updateall", {{kFire, 1, 0}, {kWater, 1, 0}}});
             // The bag list does not rebuild the needs, so the event has to follow the charts and
             // the bag. Without it the shop's card would be compared with outdated needs.
             EventManager::sendEvent(EVT::SHENHE_BAGDATA_CHANGE);
             c.push(PktType::SC_MasterShopOpenMainRet, pkt::SC_MasterShopOpenMainRet{0, {{3, 0}}, 2});
         },
         true},
        {"the needed card bought already", 70,
         [](TestClient& c) {
             c.push(PktType::SC_BattleChart_MainRet, chartsReply({{1, {{1001, 5}}}}));
             c.push(PktType::S2C_InventoryList,
                    pkt::SC_InventoryList{"updateall", {{kFire, 1, 0}, {kWater, 1, 0}}});
             EventManager::sendEvent(EVT::SHENHE_BAGDATA_CHANGE);
             // Same state as the case before except for the bought flag, now 1. The card is still
             // needed, but the shop can no longer supply it.
             c.push(PktType::SC_MasterShopOpenMainRet, pkt::SC_MasterShopOpenMainRet{0, {{3, 1}}, 2});
         },
         false},
        {"a chart that can be raised", 70,
         [](TestClient& c) {
             // The same two cards as above, but no chart is full, so 1001 can be raised. The shop
             // is empty, which rules out a needed card on sale as the reason.
             c.push(PktType::SC_MasterShopOpenMainRet, pkt::SC_MasterShopOpenMainRet{0, {}, 2});
             c.push(PktType::S2C_InventoryList,
                    pkt::SC_InventoryList{"updateall", {{kFire, 1, 0}, {kWater, 1, 0}}});
         },
         true},
    };
    for (const Case& c : cases) {
        // The reset covers the pool alone. Bag and level live elsewhere and would carry over from
        // the previous case, so they are set again for each one.
        pool().reset();
        cards({});
        PlayerData::get().level = c.level;
        c.setup(client);
        // The setup's replies may already have announced the point. Forgetting that here makes the
        // check depend on showRedPoint itself, which must send an event for "off" too, as an empty
        // value does not equal false.
        mainPoint.reset();
        pool().showRedPoint();
        EXPECT_EQ(mainPoint, c.on) << c.name;
        EXPECT_EQ(pool().redPointShown(), c.on) << c.name;
    }
}

// A failed summon shows its text and asks for nothing. A successful one changes the altar's state,
// so new data is requested before the event goes out to the listeners.
TEST_F(ShenHePoolTest, ASummonFailureShowsItsTextAndASuccessAsksForTheAltarFirst) {
    client.push(PktType::SC_ShenHe_altarMainRet, pkt::SC_ShenHe_altarMainRet{0, 5});
    EXPECT_EQ(pool().getGoodTimes(), 0);
    client.push(PktType::SC_ShenHe_ZhaoJiangRet, pkt::SC_ShenHe_ZhaoJiangRet{1, {}});
    EXPECT_EQ(client.sentCount(PktType::CS_OpenShenHe_altarMain), 0u);
    EXPECT_TRUE(client.isShown(eUI::UI_CommonUIShowTips));
    EXPECT_EQ(client.text("//Text_1"), "钱不够！");
    client.push(PktType::SC_ShenHe_ZhaoJiangRet, pkt::SC_ShenHe_ZhaoJiangRet{0, {kFire, kWind}});
    EXPECT_EQ(heard.back(), "summoned 2 after 1");
}

TEST_F(ShenHePoolTest, ANewDayAsksForAltarShopAndChallengeAndAnotherAccountStartsEmpty) {
    // Entering the main scene has already sent requests, so only those sent after this mark belong
    // to the new day.
    const std::size_t before = client.sentIds().size();
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
    const std::vector<std::uint16_t> expected{packetId(PktType::CS_OpenShenHe_altarMain),
                                              packetId(PktType::CS_MasterShopOpenMain),
                                              packetId(PktType::CS_Master_challengeMain)};
    // Other features ask for their own day on the same event.
    std::vector<std::uint16_t> asked;
    const std::vector<std::uint16_t> sent = client.sentIds();
    // The filter keeps the order of sending and any repeats, so the comparison fails on a wrong
    // order or a doubled request as well as on an absent one.
    for (auto at = sent.begin() + static_cast<std::ptrdiff_t>(before); at != sent.end(); ++at) {
        if (std::find(expected.begin(), expected.end(), *at) != expected.end()) {
            asked.push_back(*at);
        }
    }
    EXPECT_EQ(asked, expected);

    // Stars and a base in use are stored first, so the zeros after the account change show that
    // they were cleared.
    client.push(PktType::SC_BattleChart_MainRet, chartsReply({{1, {{1001, 3}}}}));
    client.push(PktType::SC_BattleBase_MainRet, pkt::SC_BattleBase_MainRet{{{1001, 2}}});
    MainSceneExit::accountChanged();
    EXPECT_EQ(pool().getZhentuData().allstar, 0);
    EXPECT_EQ(pool().getBattleBase(), 0);
}

}  // namespace
