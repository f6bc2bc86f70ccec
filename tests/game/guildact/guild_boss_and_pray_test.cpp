// The guild boss clock, store and replies with the boss window's closing rule; the pray draw pool with its
// prices and silent first reply; the sacrifice queries.

#include "support/DataFolder.h"
#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/LegionBossFightPacket.h"
#include "app/public/LegionPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/legionBossPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBoss.h"
#include "app/ui/legion/LegionBossWindows.h"
#include "app/ui/legion/LegionDrawDataPool.h"
#include "app/ui/legion/LegionDrawWindows.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/SacrificeBox.h"
#include "app/ui/legion/SacrificeLayer.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <array>
#include "app/global/GlobaVar.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/legion/LegionWindowIds.h"
#include "app/ui/midas/MidasWindowIds.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Tuesday 29 December 2026, 00:00 in the server's zone (UTC+8).
constexpr std::int64_t kBossTuesday = 1798473600;
// Counts days from Monday as 1, so day 2 is the Tuesday above, day 1 the day before it and day 8
// the following Monday. For example, bossAt(2, 11, 30) adds 41400 seconds to midnight and
// bossAt(8, 0) adds six whole days.
constexpr std::int64_t bossAt(int day, int hour, int minute = 0, int second = 0) {
    return kBossTuesday + (day - 2) * 86400 + hour * 3600 + minute * 60 + second;
}

// Sets up a client without the devserver: the tests push the server's replies by hand and read
// what the client stores, shows and sends. Tips and boss state changes are gathered through event
// handlers, so a test can compare the whole list and notice a tip too many as well as one missing.
class GuildActivitiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Tuesday 13:00, a time when the boss can be fought outside its bonus hours. It is fixed
        // before the client connects, so the whole start-up sees this time.
        engine::Clock::setFixed(static_cast<double>(bossAt(2, 13)));
        client.connectGameServer();
        client.enterMainScene();
        // The sacrifice log finds the player's own entry by this id.
        PlayerData::get().guid = "role-me";
        pkt::SC_FactionBaseInfo base{};
        base.facid = 12;
        // Guild level 2 is what gives the pray tests two free deals; the sacrifice tests lower the
        // level to 1 for their own table.
        base.faclevel = 2;
        g_getLegionActor().setBaseInfo(base);
        // Shown windows of other ids are passed over. The text is read at the moment the tip
        // shows, which keeps the tips in the order they appeared.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips.push_back(client.text("//Text_1"));
                                      }
                                  }),
                                  this);
        EventManager::registEvent(EVT::LEGIONBOSS_STATECHANGE,
                                  EventHandler([this](const EventArgs&) { ++stateChanges; }), this);
    }
    void TearDown() override {
        // The handlers hold a pointer to this fixture and were registered under it. They have to
        // go before it is destroyed, or a later event would call into a dead object.
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        EventManager::removeObjectAllFunc(EVT::LEGIONBOSS_STATECHANGE, this);
    }
    static LegionActor& legion() { return g_getLegionActor(); }

    TestClient client;
    std::vector<std::string> tips;
    int stateChanges = 0;
};

// The first part checks the pure rule from time to state, the second the stored state and its
// event, which is sent for a real change and not for every look at the clock.
TEST_F(GuildActivitiesTest, BossStatesOverTheWeekAndOneChangeEventPerRealChange) {
    using namespace legionBossStateEnum;
    struct Case {
        std::int64_t time;
        int state;
    };
    // Most limits are tested from both sides: 05:59:59 is still too early and 06:00:00 can fight;
    // 12:59:59 is in the bonus hours and 13:00:00 no longer. Days 2, 4 and 7 have a boss; days 1,
    // 3, 5 and 8 are not open, even at noon.
    for (const Case c :
         {Case{bossAt(2, 5, 59, 59), CanNotFight}, Case{bossAt(2, 6), CanFight},
          Case{bossAt(2, 11, 29, 59), CanFight}, Case{bossAt(2, 11, 30), AdditionFight},
          Case{bossAt(2, 12, 59, 59), AdditionFight}, Case{bossAt(2, 13), CanFight},
          Case{bossAt(2, 17, 30), AdditionFight}, Case{bossAt(2, 18, 59, 59), AdditionFight},
          Case{bossAt(2, 19), CanFight}, Case{bossAt(2, 21, 59, 59), CanFight},
          Case{bossAt(2, 22), ActiviteEnd}, Case{bossAt(1, 12), NoOpen}, Case{bossAt(3, 12), NoOpen},
          Case{bossAt(5, 12), NoOpen}, Case{bossAt(4, 12), AdditionFight},
          Case{bossAt(7, 23, 59), ActiviteEnd}, Case{bossAt(8, 0), NoOpen}}) {
        EXPECT_EQ(LegionBoss::stateAt(c.time), c.state) << c.time;
    }
    engine::Clock::setFixed(static_cast<double>(bossAt(7, 23, 59)));
    // Brings the stored state to Sunday's end first. That may send an event of its own, so the
    // counter is cleared afterwards and the next update has nothing to report.
    legion().updateLegionBossState();
    stateChanges = 0;
    legion().updateLegionBossState();
    EXPECT_EQ(stateChanges, 0) << "no change, no event";
    engine::Clock::setFixed(static_cast<double>(bossAt(8, 0)));
    // No update is called here: the time moved to Monday, and 1.5 s lets the actor's own clock
    // find it.
    client.runFor(1.5);
    EXPECT_EQ(stateChanges, 1) << "the one-second clock sees Monday begin";
    EXPECT_EQ(legion().getLegionBossState(), NoOpen);
    // A new guild state keeps the stored state, so its clock reports no change.
    g_clearLegionActor();
    // The call is made for its effect: it asks for the guild state after the clearing, so that a
    // new one is there and running its clock when time goes on.
    legion();
    client.runFor(1.5);
    EXPECT_EQ(stateChanges, 1);
}

// Follows the counters: 0 attempts with 5 to buy become 3 and 2 after buying three. Two accepted
// fights then bring the attempts to 2 and to 1, while refusals leave both the counters and the
// last damage alone.
TEST_F(GuildActivitiesTest, BossPurchaseAndFightReplies) {
    client.push(PktType::SC_LegionBoss_Main, pkt::SC_LegionBoss_Main{1000001, 0, 5, 1});
    sendLegionBoss_BuyFightTime_Main(3);
    client.push(PktType::SC_LegionBoss_BuyFightTime, pkt::SC_LegionBoss_BuyFightTime{0, 3});
    ASSERT_TRUE(legion().getLegionBossData());
    EXPECT_EQ(legion().getLegionBossData()->FightTime, 3);
    EXPECT_EQ(legion().getLegionBossData()->CanBuyTime, 2);
    // Codes 1, 2 and 3 have a tip each; 9 has none, which is why four replies leave three tips.
    for (std::uint8_t code : {1, 2, 3, 9}) {
        client.push(PktType::SC_LegionBoss_BuyFightTime, pkt::SC_LegionBoss_BuyFightTime{code, 1});
    }
    EXPECT_EQ(tips,
              (std::vector<std::string>{"挑战次数购买失败", "没有挑战次数可购买", "礼券不足，请先充值"}));
    EXPECT_EQ(legion().getLegionBossData()->FightTime, 3);

    tips.clear();
    // The second value 2 marks a fight that took place. Its damage is rounded up, 12.2 to 13,
    // while a whole number such as the 12.0 below stays as it is.
    client.push(PktType::SC_LegionBoss_Fight, pkt::SC_LegionBoss_Fight{12.2, 2});
    ASSERT_TRUE(legion().getBossFightData());
    EXPECT_EQ(legion().getBossFightData()->dechp, 13);
    EXPECT_EQ(legion().getLegionBossData()->FightTime, 2);
    client.push(PktType::SC_LegionBoss_Fight, pkt::SC_LegionBoss_Fight{12.0, 2});
    EXPECT_EQ(legion().getBossFightData()->dechp, 12);
    // Refused with 0 and 1. Each carries a damage of 50 that must not be stored, so the last
    // damage stays at 12.
    client.push(PktType::SC_LegionBoss_Fight, pkt::SC_LegionBoss_Fight{50, 0});
    client.push(PktType::SC_LegionBoss_Fight, pkt::SC_LegionBoss_Fight{50, 1});
    EXPECT_EQ(tips, (std::vector<std::string>{"没有挑战次数", "当前时间不可攻击Boss"}));
    EXPECT_EQ(legion().getBossFightData()->dechp, 12);
    EXPECT_EQ(legion().getLegionBossData()->FightTime, 1);
}

// The window closes when there is no boss, but a reply stored before it opened must not close it:
// the judgement waits for an answer that arrives after the opening.
TEST_F(GuildActivitiesTest, BossWindowJudgesOnlyTheReplyToItsOwnOpening) {
    // Makes the stored state match Tuesday 13:00 first; a state without a boss would close the
    // window on its own and hide what is tested here.
    legion().updateLegionBossState();
    // An earlier reply said there is no boss.
    client.push(PktType::SC_LegionBoss_Main, pkt::SC_LegionBoss_Main{0, 0, 0, 0});
    client.open(eUI::UI_LegionBoss_MainUI);
    sendLegionBoss_Main();
    EXPECT_TRUE(client.isOpen(eUI::UI_LegionBoss_MainUI)) << "the old no-boss reply does not close it";
    client.push(PktType::SC_LegionBoss_Main, pkt::SC_LegionBoss_Main{1000001, 3, 5, 1});
    EXPECT_TRUE(client.isOpen(eUI::UI_LegionBoss_MainUI));
    EXPECT_EQ(client.text("//Label_times"), "3");
    EXPECT_EQ(client.text("//Label_name"), "幽冥魔蛟");
    // A fresh no-boss reply closes it.
    sendLegionBoss_Main();
    client.push(PktType::SC_LegionBoss_Main, pkt::SC_LegionBoss_Main{0, 0, 0, 0});
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionBoss_MainUI));
    // So does a day without the boss.
    client.push(PktType::SC_LegionBoss_Main, pkt::SC_LegionBoss_Main{1000001, 3, 5, 1});
    engine::Clock::setFixed(static_cast<double>(bossAt(3, 12)));
    // Updated by hand instead of waiting for the clock. The last reply named a boss, so the
    // closing below can only come from the day.
    legion().updateLegionBossState();
    client.open(eUI::UI_LegionBoss_MainUI);
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionBoss_MainUI));
}

// Without attempts the fight button gives one of two tips: with nothing left to buy the day is
// over, with 2 still to buy the player is told to buy first. Neither press starts a fight.
TEST_F(GuildActivitiesTest, BossWindowGuardsAndPrices) {
    engine::Clock::setFixed(static_cast<double>(bossAt(2, 13)));
    legion().updateLegionBossState();
    client.open(eUI::UI_LegionBoss_MainUI);
    sendLegionBoss_Main();
    client.push(PktType::SC_LegionBoss_Main, pkt::SC_LegionBoss_Main{1000001, 0, 0, 1});
    auto window = client.window<LegionBossMainUI>(eUI::UI_LegionBoss_MainUI);
    ASSERT_TRUE(window);
    window->onClickFight();
    client.push(PktType::SC_LegionBoss_Main, pkt::SC_LegionBoss_Main{1000001, 0, 2, 1});
    window->onClickFight();
    EXPECT_EQ(tips, (std::vector<std::string>{"今日挑战次数已用完", "挑战次数已用完，请先购买挑战次数！"}));
    // A range of one place is written as a single place, 1 to 1 as the first, and a real range as
    // 4-5.
    EXPECT_EQ(LegionBossRankUI::rankRangeText(1, 1), "第1名");
    EXPECT_EQ(LegionBossRankUI::rankRangeText(4, 5), "第4-5名");
}

TEST_F(GuildActivitiesTest, BossRankingRowsCrownTheTopThreeAndNumberTheRest) {
    pkt::LegionBossRankData record{};
    // The markup in the name has to come out as plain characters, which a rich-text label would
    // swallow.
    record.name = "<b>甲</b>";
    record.icon = 21001;
    record.color = 6;
    record.level = 88;
    record.zdl = 1234567;
    record.hurt = 52000;
    // Places on both sides of the limit: 3 is the last with a crown, 4 the first with a number,
    // and 11 has two digits.
    for (const std::uint32_t place : {1u, 3u, 4u, 11u}) {
        // The row is built without opening the ranking window, and this pointer owns it. The child
        // pointers below are good only as long as it lives, which is one round of the loop.
        engine::Node::Ptr row = LegionBossRankUI::rankRow(record, place);
        auto* crown =
            dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(row.get(), "//Image_crown"));
        auto* number = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(row.get(), "//Label_place"));
        if (place <= 3) {
            ASSERT_NE(crown, nullptr) << place;
            EXPECT_EQ(crown->getRenderFile(), "common/huangguan_" + std::to_string(place) + ".png");
            // A crown and a number exclude each other, so the one that should be absent is looked
            // for as well.
            EXPECT_EQ(number, nullptr) << place;
        } else {
            EXPECT_EQ(crown, nullptr) << place;
            ASSERT_NE(number, nullptr) << place;
            EXPECT_EQ(number->getString(), std::to_string(place));
        }
        auto* name = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(row.get(), "//Label_name"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), "<b>甲</b>") << "another player's name is a plain label";
        // Colours count from 1 in the record and from 0 in the array, so colour 6 is entry 5.
        const auto& red = GlobaVar::COLOR_ARRAY[5];
        EXPECT_EQ(name->getTextColor(), (engine::Color4B{red.r, red.g, red.b, 255}));
        auto* head = dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(row.get(), "//Image_head"));
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->getRenderFile(), "icon/knight/21001.png");
    }
}

// The first exchange is free, the price after one is 5, and it reaches 50 after ten. From there it
// stays: 23 and 60 exchanges still cost 50, since counts past the last row use that row.
TEST_F(GuildActivitiesTest, ExchangePriceFollowsTheExchangesMadeAndStopsAtTheLastRow) {
    LegionDrawDataPool& pool = LegionDrawDataPool::get();
    struct Case {
        std::uint32_t changes;
        std::int64_t price;
    };
    for (const Case c : {Case{0, 0}, Case{1, 5}, Case{10, 50}, Case{23, 50}, Case{60, 50}}) {
        pkt::SC_FactionGetPrayBaseInfoRet info{};
        info.change_count = c.changes;
        pool.setSilentFirst(false);
        pool.setInfoData(info);
        EXPECT_EQ(pool.getCostNum(), c.price) << c.changes << " exchanges";
    }
    struct Deal {
        std::uint32_t made;
        bool canPlay;
    };
    // Guild level 2 has two free deals, so a third is not offered: after 0 or 1 deals made there
    // is one left, after 2 there is none.
    for (const Deal d : {Deal{0, true}, Deal{1, true}, Deal{2, false}}) {
        pkt::SC_FactionGetPrayBaseInfoRet info{};
        info.pray_count = d.made;
        pool.setInfoData(info);
        EXPECT_EQ(pool.isCanPlay(), d.canPlay) << d.made << " deals at guild level 2";
    }
    // Clears the stored info, and the hint has to go off with it although the guild still has free
    // deals.
    pool.reset();
    EXPECT_FALSE(pool.isCanPlay()) << "no info, no hint";
}

// Covers the data side of an exchange, a collect and a box opening, with replies pushed straight
// to the pool.
TEST_F(GuildActivitiesTest, ExchangeRecordsTheUnluckyPositionsAndCollectPaysThePool) {
    LegionDrawDataPool& pool = LegionDrawDataPool::get();
    pkt::SC_FactionGetPrayBaseInfoRet info{};
    info.flag = true;
    // True marks a lucky card, so positions 2, 4 and 5 are unlucky, counted from 1.
    info.cards = {{true}, {false}, {true}, {false}, {false}, {true}};
    pool.setSilentFirst(false);
    pool.setInfoData(info);
    client.push(PktType::SC_FactionPrayChangeCardsRet,
                pkt::SC_FactionPrayChangeCardsRet{0, {{true}, {true}, {true}, {true}, {false}, {true}}});
    // The list holds what was exchanged, not what improved: card 5 is unlucky again after the
    // exchange and is still listed, since it was replaced and has to turn.
    EXPECT_EQ(pool.getChangeList(), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(pool.getInfoData()->change_count, 1u);
    // A reply with an error and no cards: the count, which sets the next price, must not go up for
    // an exchange that did not happen.
    client.push(PktType::SC_FactionPrayChangeCardsRet, pkt::SC_FactionPrayChangeCardsRet{3, {}});
    EXPECT_EQ(pool.getInfoData()->change_count, 1u) << "a refusal changes nothing";

    const std::vector<LegionDrawReward> six = LegionDrawDataPool::rewardPool(2, 6);
    ASSERT_EQ(six.size(), 4u);
    EXPECT_EQ(six[0].defineid, 40531);
    EXPECT_EQ(LegionDrawDataPool::rewardPool(2, 0).back().count, 55);
    client.push(PktType::SC_FactionPrayGetRewardsRet, pkt::SC_FactionPrayGetRewardsRet{0, 6});
    EXPECT_TRUE(client.isOpen(eUI::UI_CommonAwardTips));

    // The reply carries the new total, and the stored info takes over its 120.
    client.push(PktType::SC_FactionOpenBox, pkt::SC_FactionOpenBox{0, 3, 120, {}});
    EXPECT_EQ(pool.getInfoData()->total_count, 120u);
}

// Entering the main scene sets a silent flag for the first pray info. A reply that comes unasked
// is just stored, while a request made by the player overrides the flag and opens the window.
TEST_F(GuildActivitiesTest, OnlyAReplyNobodyAskedForIsStoredSilently) {
    LegionDrawDataPool& pool = LegionDrawDataPool::get();
    EventManager::sendEvent(EVT::ENTER_MAIN);
    ASSERT_TRUE(pool.silentFirst());
    pkt::SC_FactionGetPrayBaseInfoRet info{};
    client.push(PktType::SC_FactionGetPrayBaseInfoRet, info);
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionDrawCard)) << "a push nobody asked for is stored";
    EXPECT_TRUE(pool.getInfoData());

    // After the next entry the pray button's own first request opens the window.
    EventManager::sendEvent(EVT::ENTER_MAIN);
    sendGetDrawInfoEvent();
    client.push(PktType::SC_FactionGetPrayBaseInfoRet, info);
    EXPECT_TRUE(client.isOpen(eUI::UI_LegionDrawCard));
    client.close(eUI::UI_LegionDrawCard);
    // The same info turned into a refusal. It was asked for like the one before, so the error
    // alone keeps the window closed.
    info.errorcode = 1;
    sendGetDrawInfoEvent();
    client.push(PktType::SC_FactionGetPrayBaseInfoRet, info);
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionDrawCard)) << "a refusal opens nothing";
}

// Follows the card animation step by step: the stack gathers below the deal place, the cards go
// home one after another, then turn one at a time, and the buttons show after the last turn. An
// exchange and a closing in mid-deal follow.
TEST_F(GuildActivitiesTest, ADealGathersTheCardsDealsThemHomeAndTurnsThemOneByOne) {
    pkt::SC_FactionGetPrayBaseInfoRet info{};
    // Pairs of box and state: 0 not reached, 1 ready to open, 2 opened. Of the three states just 1
    // gets a glow.
    info.box_state = {{1, 1}, {2, 0}, {3, 2}, {4, 0}, {5, 0}};
    sendGetDrawInfoEvent();
    client.push(PktType::SC_FactionGetPrayBaseInfoRet, info);
    auto window = client.window<LegionDrawCard>(eUI::UI_LegionDrawCard);
    ASSERT_TRUE(window);
    // Gives null for a box whose glow was never made, which the checks below tell apart from a
    // glow that exists but is hidden.
    auto glowOf = [this](int box) {
        return client.find("//Image_box" + std::to_string(box) + "//Armature_boxGlow");
    };
    ASSERT_NE(glowOf(1), nullptr) << "an openable box glows";
    EXPECT_TRUE(glowOf(1)->isVisible());
    EXPECT_EQ(glowOf(2), nullptr);
    EXPECT_EQ(glowOf(3), nullptr) << "an opened box does not";
    client.push(PktType::SC_FactionOpenBox, pkt::SC_FactionOpenBox{0, 1, 0, {}});
    ASSERT_NE(glowOf(1), nullptr);
    EXPECT_FALSE(glowOf(1)->isVisible()) << "opened: the glow is hidden, not made again";
    client.close(eUI::UI_CommonAwardTips);
    engine::Node* deal = client.find("//Node_deal");
    ASSERT_NE(deal, nullptr);
    // Two rows of three, 210 apart across and 200 apart between the rows.
    const std::array<engine::Vec2, 6> homes = {engine::Vec2{110, 650}, engine::Vec2{320, 650},
                                               engine::Vec2{530, 650}, engine::Vec2{110, 450},
                                               engine::Vec2{320, 450}, engine::Vec2{530, 450}};
    // The window owns these nodes, so the pointers are used only until it is closed at the end of
    // the test.
    std::array<engine::Node*, 6> cards{};
    for (std::size_t n = 0; n < 6; ++n) {
        cards[n] = client.find("//Node_card" + std::to_string(n + 1));
        ASSERT_NE(cards[n], nullptr);
        // The stack is fanned by 5 per card around the third: card 1 stands 10 to the left of the
        // deal place, card 3 on it and card 6 15 to the right.
        EXPECT_EQ(cards[n]->getPosition().x, deal->getPosition().x + (static_cast<float>(n) - 2) * 5)
            << "stacked at the deal place, card " << n + 1;
    }
    // A card has three faces, back, lucky and unlucky, each an image with the card's number in its
    // name; what the player sees is the visible one.
    auto faceShown = [this](std::size_t n, const char* face) {
        return client.find("//" + std::string(face) + std::to_string(n + 1))->isVisible();
    };

    pkt::SC_FactionPrayDealCardsRet dealt{};
    dealt.cards = {{true}, {false}, {true}, {false}, {false}, {true}};
    client.push(PktType::SC_FactionPrayDealCardsRet, dealt);
    // The deal button goes as soon as the cards arrive, before the animation, so a second deal
    // cannot be pressed on top of it.
    EXPECT_FALSE(client.find("//Button_deal")->isVisible());
    client.runFor(LegionDrawCard::kGatherSeconds + 0.01);
    EXPECT_NEAR(cards[0]->getPosition().y, deal->getPosition().y - 400, 1) << "gathered below the deal place";
    // Card 6 leaves last: 0.5 s of waits, then 0.2 s home; the first turn starts as it arrives.
    client.runFor(LegionDrawCard::kDealGapSeconds * 5 + LegionDrawCard::kDealSeconds);
    for (std::size_t n = 0; n < 6; ++n) {
        EXPECT_EQ(cards[n]->getPosition(), homes[n]) << "card " << n + 1 << " is home";
    }
    EXPECT_FALSE(faceShown(0, "Image_lucky"));
    client.runFor(LegionDrawCard::kTurnSeconds);
    EXPECT_TRUE(faceShown(0, "Image_lucky")) << "the first card has turned";
    EXPECT_TRUE(faceShown(1, "Image_back")) << "the second has not yet";
    EXPECT_FALSE(client.find("//Button_collect")->isVisible());
    // Five more turns for the other cards and a small margin; by then the faces have to match the
    // reply card by card.
    client.runFor(LegionDrawCard::kTurnSeconds * 5 + 0.05);
    for (std::size_t n = 0; n < 6; ++n) {
        EXPECT_EQ(faceShown(n, "Image_lucky"), dealt.cards[n].is_reward) << "card " << n + 1;
        EXPECT_EQ(faceShown(n, "Image_unlucky"), !dealt.cards[n].is_reward) << "card " << n + 1;
    }
    EXPECT_TRUE(client.find("//Button_collect")->isVisible());
    EXPECT_EQ(window->shownPool(), 3) << "three lucky cards";

    // An exchange turns the unlucky cards together; the strip follows the last of them.
    client.push(PktType::SC_FactionPrayChangeCardsRet,
                pkt::SC_FactionPrayChangeCardsRet{0, {{true}, {true}, {true}, {true}, {false}, {true}}});
    // The hand already holds five lucky cards, but the prize strip keeps the old count until the
    // cards have turned, so it does not give the result away.
    EXPECT_EQ(window->shownPool(), 3) << "the strip waits for the turns";
    client.runFor(LegionDrawCard::kTurnSeconds + 0.05);
    EXPECT_EQ(window->shownPool(), 5);
    EXPECT_TRUE(faceShown(1, "Image_lucky"));

    // Closing mid-deal leaves nothing running.
    client.push(PktType::SC_FactionPrayDealCardsRet, dealt);
    // Stops while cards are still leaving the stack, with homeward moves and turns waiting to run.
    // The three seconds after the closing let a leftover step show itself.
    client.runFor(LegionDrawCard::kGatherSeconds + 0.3);
    client.close(eUI::UI_LegionDrawCard);
    client.runFor(3);
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionDrawCard));
}

// Collecting asks for the base info again; its reply, early or late, draws the open window from the new
// state, not from the hand the window still holds.
TEST_F(GuildActivitiesTest, TheInfoAskedForAfterCollectingRedrawsTheOpenWindow) {
    // Four cases from two questions: whether the reply arrives before or after the cards have gone
    // back, and whether it reports a waiting hand. The result must depend on the second alone.
    struct Case {
        const char* what;
        bool beforeTheCardsAreBack;
        std::uint32_t dealsMade;
        bool handWaits;
    };
    for (const Case c :
         {Case{"late, the day's deals used up", false, 2, false},
          Case{"early, the day's deals used up", true, 2, false}, Case{"late, a hand waits", false, 1, true},
          Case{"early, a hand waits", true, 1, true}}) {
        // The empty info starts each round afresh, without deals made or a waiting hand, whatever
        // the round before has left.
        pkt::SC_FactionGetPrayBaseInfoRet info{};
        sendGetDrawInfoEvent();
        client.push(PktType::SC_FactionGetPrayBaseInfoRet, info);
        auto window = client.window<LegionDrawCard>(eUI::UI_LegionDrawCard);
        ASSERT_TRUE(window) << c.what;
        pkt::SC_FactionPrayDealCardsRet dealt{};
        dealt.cards = {{true}, {false}, {true}, {false}, {false}, {true}};
        client.push(PktType::SC_FactionPrayDealCardsRet, dealt);
        // Long enough for the gathering, the dealing and all six turns, after which the collect
        // button shows.
        client.runFor(3);
        ASSERT_TRUE(client.find("//Button_collect")->isVisible()) << c.what;
        // The window had already asked when it was opened, so the collect is measured as one
        // request more.
        const std::size_t asked = client.sentCount(PktType::CS_FactionGetPrayBaseInfo);
        client.push(PktType::SC_FactionPrayGetRewardsRet, pkt::SC_FactionPrayGetRewardsRet{0, 3});
        EXPECT_EQ(client.sentCount(PktType::CS_FactionGetPrayBaseInfo), asked + 1) << c.what;
        client.close(eUI::UI_CommonAwardTips);

        pkt::SC_FactionGetPrayBaseInfoRet fresh{};
        fresh.pray_count = c.dealsMade;
        fresh.flag = c.handWaits;
        // Six lucky cards against three in the old hand, so a window drawn from what it still held
        // would show 3 and not 6.
        fresh.cards = c.handWaits ? std::vector<pkt::DealCard>(6, pkt::DealCard{true})
                                  : std::vector<pkt::DealCard>(6, pkt::DealCard{false});
        // Either way the return of the cards has run its full time before the checks, so a late
        // animation step that overwrote the early reply would be caught.
        if (c.beforeTheCardsAreBack) {
            client.push(PktType::SC_FactionGetPrayBaseInfoRet, fresh);
            client.runFor(LegionDrawCard::kCollectSeconds + 0.1);
        } else {
            client.runFor(LegionDrawCard::kCollectSeconds + 0.1);
            client.push(PktType::SC_FactionGetPrayBaseInfoRet, fresh);
        }
        auto* deal = dynamic_cast<engine::ui::Widget*>(client.find("//Button_deal"));
        ASSERT_NE(deal, nullptr);
        // Two free deals at guild level 2: one made leaves 1, two made leave 0.
        EXPECT_EQ(client.text("//Label_left"), c.handWaits ? "剩余翻牌次数:1" : "剩余翻牌次数:0") << c.what;
        if (c.handWaits) {
            EXPECT_FALSE(deal->isVisible()) << c.what;
            EXPECT_TRUE(client.find("//Button_collect")->isVisible()) << c.what;
            EXPECT_EQ(window->shownPool(), 6) << c.what;
        } else {
            EXPECT_TRUE(deal->isVisible()) << c.what;
            EXPECT_FALSE(deal->isTouchEnabled()) << c.what << ": no deal left";
            // Besides looking disabled the button must do nothing, so a tap is tried and the
            // requests are counted before and after it.
            const std::size_t deals = client.sentCount(PktType::CS_FactionPrayDealCards);
            engine::ui::tap(*deal);
            EXPECT_EQ(client.sentCount(PktType::CS_FactionPrayDealCards), deals) << c.what;
        }
        client.close(eUI::UI_LegionDrawCard);
        client.step();
    }
}

// A dealt hand waits to be collected until the collect: the draw window shown again meanwhile (after the
// recharge window, say) offers the collect and the exchange, not another deal.
TEST_F(GuildActivitiesTest, ADealtHandStillWaitsWhenTheWindowIsShownAgain) {
    sendGetDrawInfoEvent();
    // This info reports no waiting hand, so the buttons checked at the end have to come from the
    // deal that follows and not from this reply.
    client.push(PktType::SC_FactionGetPrayBaseInfoRet, pkt::SC_FactionGetPrayBaseInfoRet{});
    ASSERT_TRUE(client.window<LegionDrawCard>(eUI::UI_LegionDrawCard));
    pkt::SC_FactionPrayDealCardsRet dealt{};
    dealt.cards = {{true}, {false}, {true}, {false}, {false}, {true}};
    client.push(PktType::SC_FactionPrayDealCardsRet, dealt);
    client.runFor(3);
    // Hidden and shown again with no new info from the server: the window has to draw itself from
    // what the pool remembers of the deal.
    client.hide(eUI::UI_LegionDrawCard, true);
    client.open(eUI::UI_LegionDrawCard);
    client.step();
    ASSERT_TRUE(client.isShown(eUI::UI_LegionDrawCard));
    EXPECT_FALSE(client.find("//Button_deal")->isVisible());
    EXPECT_TRUE(client.find("//Button_collect")->isVisible());
    EXPECT_TRUE(client.find("//Button_change")->isVisible());
    EXPECT_EQ(client.window<LegionDrawCard>(eUI::UI_LegionDrawCard)->shownPool(), 3);
}

// Works on a one-row guild table, so the needs of the boxes and the full progress are fixed by the
// test itself and do not move with the game's data.
class GuildSacrificeTest : public GuildActivitiesTest {
  protected:
    void SetUp() override {
        GuildActivitiesTest::SetUp();
        // The row gives a full progress of 150 and four boxes. The last number of a box is its
        // need, 40, 85, 110 and 135, and the one before it the count: box 1 holds 3 of item 40020.
        data.table("faction", R"([{"defineid": 1, "maxexp": 1000, "members": 22, "maxpray": 150,
            "item1": [4, 40020, 3, 40], "item2": [52, 0, 50000, 85], "item3": [51, 0, 50, 110],
            "item4": [57, 0, 500, 135]}])");
        // The base set-up left the guild at level 2, for which the table has no row.
        legion().setLv(1);
    }
    // Built after the client, whose temporary folder it uses, and destroyed before it, since
    // members of a derived class go first.
    DataFolder data{client.tempDir() / "sacrifice-data"};
};

// The needs cut the bar into five equal parts of 20 percent, whatever the points between them. 20
// points are half of the first 40 and so 10 percent, 135 reach the last box at 80, and 150 fill
// the bar; 200 does not go beyond it.
TEST_F(GuildSacrificeTest, ProgressFillsFiveFifthsAndBoxesOpenByTheirNeed) {
    struct Case {
        std::uint32_t progress;
        double percent;
    };
    for (const Case c :
         {Case{0, 0}, Case{40, 20}, Case{135, 80}, Case{150, 100}, Case{200, 100}, Case{20, 10}}) {
        legion().setSfcProgress(c.progress);
        EXPECT_DOUBLE_EQ(legion().getCurSfcPercent(), c.percent) << c.progress;
    }
    // 100 points reach boxes 1 and 2, which need 40 and 85, but not box 3 at 110.
    legion().setSfcProgress(100);
    EXPECT_TRUE(legion().isCanCollectSfcRwd(2));
    EXPECT_FALSE(legion().isCanCollectSfcRwd(3));
    EXPECT_TRUE(legion().checkSfcBox());
    legion().setOpendBoxList({1, 2});
    // The hint asks for a box that is reached and not yet opened, so opening both turns it off
    // although more boxes are to come.
    EXPECT_FALSE(legion().checkSfcBox()) << "both reachable boxes are opened";
    EXPECT_EQ(legion().getSfcRewardNeed(4), 135);
    EXPECT_EQ(LegionActor::getSfcTypeName(3), "史诗献祭");
    EXPECT_EQ(LegionActor::getSfcTypeName(4), "");
    EXPECT_EQ(LegionActor::getSfcAddGX(3), 3000);
}

// The collect button is dimmed until the box's need is reached and gives way to the collected mark; a
// collection asks the server and closes the window.
TEST_F(GuildSacrificeTest, BoxWindowCollectsOnlyAReachedUncollectedBox) {
    // With 100 points the three openings below meet the three states of a box: 3 is not reached, 1
    // is collected and 2 is ready.
    legion().setSfcProgress(100);
    client.open(eUI::UI_SacrificeBox, 3);
    auto* collect = dynamic_cast<engine::ui::Widget*>(client.find("//Button_collect"));
    ASSERT_NE(collect, nullptr);
    EXPECT_FALSE(collect->isBright()) << "box 3 needs 110";
    // The dimmed button can still be tapped; the window then stays open and no request goes out.
    client.tap("//Button_collect");
    EXPECT_TRUE(client.isOpen(eUI::UI_SacrificeBox));
    EXPECT_EQ(client.sentCount(PktType::CS_FactionOpenSfcBox), 0u);
    client.close(eUI::UI_SacrificeBox);
    client.step();

    // Set before the opening, as the window draws the collected mark from this list.
    legion().setOpendBoxList({1});
    client.open(eUI::UI_SacrificeBox, 1);
    EXPECT_TRUE(client.find("//Image_collected")->isVisible());
    EXPECT_FALSE(client.find("//Button_collect")->isVisible());
    client.close(eUI::UI_SacrificeBox);
    client.step();

    client.open(eUI::UI_SacrificeBox, 2);
    // Looked up again, because the button found earlier belonged to a window that has since been
    // closed.
    collect = dynamic_cast<engine::ui::Widget*>(client.find("//Button_collect"));
    ASSERT_NE(collect, nullptr);
    EXPECT_TRUE(collect->isBright());
    EXPECT_FALSE(client.find("//Image_collected")->isVisible());
    ASSERT_TRUE(client.tap("//Button_collect"));
    client.step();
    const auto sent = client.lastSent<pkt::CS_FactionOpenSfcBox>(PktType::CS_FactionOpenSfcBox);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->boxid, 2);
    // The window closes when the request goes out, without waiting for the reply.
    EXPECT_FALSE(client.isOpen(eUI::UI_SacrificeBox));
    // Only this reply marks the box as collected. Boxes 1 and 2 are then opened and 3 is out of
    // reach, so the hint has nothing left to show.
    client.push(PktType::SC_FactionOpenSfcBoxRet, pkt::SC_FactionOpenSfcBoxRet{0, 2});
    client.step();
    EXPECT_TRUE(legion().isCollectedSfcRwd(2));
    EXPECT_FALSE(legion().checkSfcBox());
}

// The count of a box's reward stands beside the reward's icon and name, so the player knows what it counts.
TEST_F(GuildSacrificeTest, BoxWindowNamesTheRewardItCounts) {
    client.open(eUI::UI_SacrificeBox, 1);
    auto* name = dynamic_cast<engine::ui::Text*>(client.find("//Label_rewardName"));
    auto* icon = dynamic_cast<engine::ui::ImageView*>(client.find("//Image_reward"));
    auto* count = dynamic_cast<engine::ui::Text*>(client.find("//Label_count"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(name->getString(), "祭祀礼盒");
    EXPECT_EQ(count->getString(), "x3");
    // Only the item's id is looked for in the path, so the check does not depend on the folder the
    // icon lies in.
    EXPECT_NE(icon->getRenderFile().find("40020"), std::string::npos) << icon->getRenderFile();
}

// Each read of the current entry moves on to the next one. The entries come in order of kind, 3,
// 2, 1, and after the last the first comes again, so four reads end where they began.
TEST_F(GuildSacrificeTest, LogEntriesTakeTheirTurnsHighestKindFirst) {
    EXPECT_FALSE(legion().getSfcMemData()) << "no info, no entry";
    pkt::SC_FactionGetSfcInfoRet info{};
    info.prayloglist = {{"a", "甲", 1, 0}, {"role-me", "我", 3, 0}, {"c", "丙", 2, 1}};
    legion().setSfcBaseInfo(info);
    EXPECT_EQ(legion().getCurSfcMemCnt(), 3u);
    // The kind the player has made is taken from the log entry that carries the player's own id.
    EXPECT_EQ(legion().getSfcedType(), 3);
    std::vector<std::string> turns;
    for (int n = 0; n < 4; ++n) {
        turns.push_back(legion().getSfcMemData()->name);
    }
    EXPECT_EQ(turns, (std::vector<std::string>{"我", "丙", "甲", "我"}));
    legion().openSacrificeUI();
    EXPECT_EQ(legion().getSfcMemData()->name, "我") << "an opening starts from the first";
    // The progress has two homes, the actor's value and the stored info, and a change has to reach
    // both.
    legion().setSfcProgress(77);
    EXPECT_EQ(legion().sfcBaseInfo()->prayvalue, 77u);
    EXPECT_EQ(legion().getCurSfcProgress(), 77);
}

// Tests the sacrifice window on top of the small table: open() brings it to the state after the
// server's answer, and the helpers read tips, glows and box pictures from the shown nodes.
class SacrificeLayerTest : public GuildSacrificeTest {
  protected:
    // The progress is set on the guild and repeated in the reply, so the answer does not change
    // it. The two log entries are fixed: a plain one of kind 1 and a critical one of kind 2.
    void open(std::uint32_t progress, std::vector<std::uint8_t> opened = {}) {
        legion().setSfcProgress(progress);
        client.open(eUI::UI_SacrificeLayer);
        client.step();
        // Counts the requests since the start of the test, so this helper works once in a test; a
        // second opening is written out by hand.
        ASSERT_EQ(client.sentCount(PktType::CS_FactionGetSfcInfo), 1u) << "the window asks for the info";
        pkt::SC_FactionGetSfcInfoRet info{};
        info.prayvalue = progress;
        info.faclevel = 1;
        info.prayloglist = {{"a", "甲", 1, 0}, {"c", "丙", 2, 1}};
        info.boxget = std::move(opened);
        client.push(PktType::SC_FactionGetSfcInfoRet, info);
        client.step();
    }
    // Looks for the tip anywhere in the list, so tips from other steps do not matter.
    bool tipShown(const std::string& text) const {
        return std::find(tips.begin(), tips.end(), text) != tips.end();
    }
    // False both for a box that never had a glow and for one whose glow is hidden.
    bool glows(int box) {
        engine::Node* glow = client.find("//Image_box" + std::to_string(box) + "//Armature_boxGlow");
        return glow != nullptr && glow->isVisible();
    }
    std::string image(int box) {
        auto* view = dynamic_cast<engine::ui::ImageView*>(client.find("//Image_box" + std::to_string(box)));
        return view != nullptr ? view->getRenderFile() : "<none>";
    }
};

// Draws the window once from the info and then changes it by two pushes, a new progress and a
// collected box. Each has to redraw the boxes without restarting the board's turn.
TEST_F(SacrificeLayerTest, BoxesProgressAndBoardFollowTheInfo) {
    ASSERT_NO_FATAL_FAILURE(open(100, {1}));
    EXPECT_EQ(client.text("//Label_progress"), "当前进度：100");
    // The day's count is the number of log entries.
    EXPECT_EQ(client.text("//Label_count"), "今日祭祀：2次");
    EXPECT_EQ(client.text("//Label_need3"), "110点");
    EXPECT_FALSE(glows(1)) << "collected";
    EXPECT_EQ(image(1), "common/baoxiangtong_kong.png");
    EXPECT_TRUE(glows(2));
    EXPECT_FALSE(glows(3));
    // The bar follows the percentage by fifths and not the plain share of 100 in 150.
    EXPECT_FLOAT_EQ(dynamic_cast<engine::ui::LoadingBar*>(client.find("//LoadingBar_progress"))->getPercent(),
                    static_cast<float>(legion().getCurSfcPercent()));
    EXPECT_EQ(client.text("//Label_board"), "成员丙在传奇献祭仪式中感动上天,触发暴击,为公会增加了75点经验")
        << "the higher kind first; a critical entry gives 1.5 times the kind's 50";
    client.runFor(SacrificeLayer::kBoardSeconds + 0.1);
    EXPECT_EQ(client.text("//Label_board"), "成员甲进行了普通献祭仪式，为公会增加了10点经验");
    // One period without a margin: the 0.1 s added before is still in hand, so this too lands just
    // after a change. Two entries bring the first one back.
    client.runFor(SacrificeLayer::kBoardSeconds);
    EXPECT_EQ(client.text("//Label_board"), "成员丙在传奇献祭仪式中感动上天,触发暴击,为公会增加了75点经验");

    // The guild's progress push redraws the open window; a box collected meanwhile shows empty.
    pkt::SC_FactionBaseInfoSync push{};
    // The push names the changed value by key. 140 points pass box 4's need of 135, so its glow
    // comes on while the window stays open.
    push.key = "prayvalue";
    push.ivalue = 140;
    client.push(PktType::SC_FactionBaseInfoSync, push);
    client.step();
    EXPECT_EQ(client.text("//Label_progress"), "当前进度：140");
    EXPECT_EQ(client.text("//Label_board"), "成员丙在传奇献祭仪式中感动上天,触发暴击,为公会增加了75点经验")
        << "a redraw leaves the board to its clock";
    EXPECT_TRUE(glows(4)) << "box 4 needs 135";
    client.push(PktType::SC_FactionOpenSfcBoxRet, pkt::SC_FactionOpenSfcBoxRet{0, 2});
    client.step();
    EXPECT_FALSE(glows(2));
    EXPECT_EQ(image(2), "common/baoxiangyin_kong.png");
    EXPECT_TRUE(glows(4));

    ASSERT_TRUE(client.tap("//Image_box3"));
    client.step();
    ASSERT_TRUE(client.isShown(eUI::UI_SacrificeBox));
    EXPECT_EQ(client.window<SacrificeBox>(eUI::UI_SacrificeBox)->box(), 3);
}

TEST_F(SacrificeLayerTest, AnEmptyLogSaysSo) {
    // No progress and a reply without log entries: the board shows a fixed text instead of staying
    // blank, and the day's count is zero.
    legion().setSfcProgress(0);
    client.open(eUI::UI_SacrificeLayer);
    client.step();
    client.push(PktType::SC_FactionGetSfcInfoRet, pkt::SC_FactionGetSfcInfoRet{});
    client.step();
    EXPECT_EQ(client.text("//Label_board"), "暂无祭祀记录");
    EXPECT_EQ(client.text("//Label_count"), "今日祭祀：0次");
}

// Tries three choices: kind 3 is refused for the VIP level, kind 2 is accepted, and kind 1 is
// refused after the day's sacrifice. The confirm button appears with the accepted one.
TEST_F(SacrificeLayerTest, ChoosingAKindIsGuardedAndShowsItsNote) {
    ASSERT_NO_FATAL_FAILURE(open(10));
    EXPECT_EQ(client.text("//Label_price1"), "10000银币");
    EXPECT_EQ(client.text("//Label_pro2"), "祭祀进度+3");
    EXPECT_EQ(client.text("//Label_exp3"), "公会经验+300");
    EXPECT_EQ(client.text("//Label_gx2"), "个人贡献+500");
    EXPECT_FALSE(client.find("//Label_price3")->isVisible()) << "kind 3's price shows from VIP 2";
    EXPECT_FALSE(client.find("//Button_confirm")->isVisible());

    ASSERT_TRUE(client.tap("//Button_kind3"));
    client.step();
    EXPECT_TRUE(tipShown("VIP等级不足，无法进行该祭祀"));
    EXPECT_FALSE(client.find("//Button_confirm")->isVisible());

    ASSERT_TRUE(client.tap("//Button_kind2"));
    client.step();
    // The note of the chosen kind takes the board's place from the log entry.
    EXPECT_EQ(client.text("//Label_board"), "消耗礼券进行中级祭祀");
    EXPECT_TRUE(client.find("//Button_confirm")->isVisible());

    // Marks the day's sacrifice as made while kind 2 is chosen; the next tap gives a tip and
    // leaves that choice as it was.
    legion().setIsSacrifice();
    tips.clear();
    ASSERT_TRUE(client.tap("//Button_kind1"));
    client.step();
    EXPECT_TRUE(tipShown("今日已祭祀，请明日再来"));
    EXPECT_EQ(client.window<SacrificeLayer>(eUI::UI_SacrificeLayer)->chosenKind(), 2);
}

// Goes through a missing balance, a refusal and a success. The money check comes before anything
// is sent, and one opening sends at most one start, whatever the answer to it is.
TEST_F(SacrificeLayerTest, ConfirmPaysOnceAndTheStartEndsInTheGainsPopup) {
    PlayerData::get().MoneyBag[MoneyType::unbind] = 10;
    PlayerData::get().MoneyBag[MoneyType::bind] = 50000;
    ASSERT_NO_FATAL_FAILURE(open(10));
    ASSERT_TRUE(client.tap("//Button_kind2"));
    client.step();
    ASSERT_TRUE(client.tap("//Button_confirm"));
    client.step();
    EXPECT_TRUE(client.isOpen(eUI::UI_ShopGoldNotEnough)) << "30 coupons wanted, 10 held";
    EXPECT_EQ(client.sentCount(PktType::CS_FactionStartSfc), 0u);
    client.close(eUI::UI_ShopGoldNotEnough);
    client.step();

    // Kind 1 costs 10000 silver and 50000 are held. That this start is sent also shows that the
    // confirm stopped by the missing coupons did not use up the opening.
    ASSERT_TRUE(client.tap("//Button_kind1"));
    client.step();
    ASSERT_TRUE(client.tap("//Button_confirm"));
    client.step();
    EXPECT_EQ(client.sentCount(PktType::CS_FactionStartSfc), 1u);
    EXPECT_EQ(client.lastSent<pkt::CS_FactionStartSfc>(PktType::CS_FactionStartSfc)->praytype, 1);
    // The server refuses. The second confirm below sends nothing, so a refusal does not free the
    // opening for another try.
    client.push(PktType::SC_FactionStartSfcRet, pkt::SC_FactionStartSfcRet{4, 1});
    client.step();
    ASSERT_TRUE(client.tap("//Button_confirm"));
    client.step();
    EXPECT_EQ(client.sentCount(PktType::CS_FactionStartSfc), 1u) << "once per opening, even when refused";
    EXPECT_FALSE(legion().isSacrifice());

    // A new opening may start again.
    ASSERT_TRUE(client.tap("//Button_back"));
    client.step();
    client.open(eUI::UI_SacrificeLayer);
    client.step();
    client.push(PktType::SC_FactionGetSfcInfoRet, pkt::SC_FactionGetSfcInfoRet{});
    client.step();
    ASSERT_TRUE(client.tap("//Button_kind1"));
    client.step();
    ASSERT_TRUE(client.tap("//Button_confirm"));
    client.step();
    EXPECT_EQ(client.sentCount(PktType::CS_FactionStartSfc), 2u);
    client.push(PktType::SC_FactionStartSfcRet, pkt::SC_FactionStartSfcRet{0, 1});
    client.step();
    EXPECT_TRUE(legion().isSacrifice());
    // One request for each of the two openings, and a third after the successful start, so that
    // the log includes the new entry.
    EXPECT_EQ(client.sentCount(PktType::CS_FactionGetSfcInfo), 3u) << "the log is asked for again";
    EXPECT_FALSE(client.isOpen(eUI::UI_AttrTips)) << "the start animation plays first";
    // The start animation runs first and the gains follow it: one point of progress and a
    // contribution of 100 for kind 1.
    client.runFor(SacrificeLayer::kStartSeconds + 0.1);
    ASSERT_TRUE(client.isOpen(eUI::UI_AttrTips));
    EXPECT_EQ(client.text("//Text_tips_5"), "祭祀进度+1");
    EXPECT_EQ(client.text("//Text_tips_3"), "个人贡献+100");
}

TEST_F(SacrificeLayerTest, TooFewSoulCoinsNeverSendTheSacrifice) {
    // One short of the 10000 that kind 1 costs, so the check is tested at its limit.
    PlayerData::get().MoneyBag[MoneyType::bind] = 9999;
    ASSERT_NO_FATAL_FAILURE(open(10));
    ASSERT_TRUE(client.tap("//Button_kind1"));
    client.step();
    ASSERT_TRUE(client.tap("//Button_confirm"));
    client.step();
    EXPECT_EQ(client.sentCount(PktType::CS_FactionStartSfc), 0u);
    // Either answer to the missing silver will do, the window for getting more or the tip; what
    // matters is that no request was sent.
    EXPECT_TRUE(client.isOpen(eUI::UI_MidasShortcutUI) || tipShown("银币不足"));
}

// The back button is checked as no longer shown, and leaving the guild as no longer open, which is
// the stronger of the two: a hidden window may still be open.
TEST_F(SacrificeLayerTest, BackHidesHelpExplainsAndLeavingTheGuildCloses) {
    ASSERT_NO_FATAL_FAILURE(open(10));
    ASSERT_TRUE(client.tap("//Button_help"));
    client.step();
    EXPECT_TRUE(client.isShown(eUI::UI_LegionHelp));
    client.close(eUI::UI_LegionHelp);
    client.step();
    ASSERT_TRUE(client.tap("//Button_back"));
    client.step();
    EXPECT_FALSE(client.isShown(eUI::UI_SacrificeLayer));
    // Opened and answered anew, so that the guild event meets a window that is really on the
    // screen.
    client.open(eUI::UI_SacrificeLayer);
    client.step();
    client.push(PktType::SC_FactionGetSfcInfoRet, pkt::SC_FactionGetSfcInfoRet{});
    client.step();
    ASSERT_TRUE(client.isShown(eUI::UI_SacrificeLayer));
    EventManager::sendEvent(EVT::LEGION_CLOSE_UI);
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_SacrificeLayer));
}

}  // namespace
