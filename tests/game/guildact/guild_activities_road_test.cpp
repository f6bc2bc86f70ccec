// The guild activities over the devserver: a member at 13:30 on a Tuesday opens the dungeon hub, enters
// chapter 1, attacks group 2, reads the result cells and sees the map redraw with the group's new hit points;
// buys attempts at the server's price; fights the guild boss in the bonus hours; deals and collects a pray
// draw on the first press after entering the main scene.

#include "game/legionhub/LegionHubFixture.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/LegionPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/battle/data/BattleMsg.h"
#include "app/ui/legion/LegionBoss.h"
#include "app/ui/legion/LegionBossWindows.h"
#include "app/ui/legion/LegionDrawDataPool.h"
#include "app/ui/legion/LegionDrawWindows.h"
#include "app/ui/legion/LegionDungeonWindows.h"
#include "app/ui/legion/LegionWindowIds.h"
#include "app/ui/legion/SacrificeLayer.h"

#include "engine/ui/TouchInput.h"

namespace legionhubtest {
namespace {

// Tuesday 29 December 2026 in the server's zone (UTC+8).
constexpr std::int64_t kTuesday1330 = 1798473600 + 13 * 3600 + 30 * 60;
// 11:45 lies inside the boss's midday bonus hours, which run from 11:30 to 13:00. The sum is
// midnight plus 42300 seconds.
constexpr std::int64_t kTuesday1145 = 1798473600 + 11 * 3600 + 45 * 60;
// Upper bound for the wait on a whole battle, so a battle that gets stuck fails the test rather
// than running on.
constexpr double kBattleLimit = 300;
// Index of the coupon balance, used both when setting the money and when reading it back from the
// server's role state.
constexpr std::uint32_t kCoupons = RewardType::unbind;

// Runs the real client against the devserver. Requests travel to the server and back, so a test
// waits with waitFor for the state a reply brings, and calls settled() where a refusal would
// change nothing that could be waited for. Server records such as roleState() and guild(15) are
// then compared with what the client holds.
class GuildActivitiesRoadTest : public LegionHubTest {
  protected:
    // Enters, fixes the clock, joins guild 15 and sets 5000 coupons, in that order. The tests
    // count their costs down from that 5000 and edit the same guild through guild(15).
    void enterGuild(std::int64_t serverTime) {
        // A fatal assertion inside enter() ends only enter(); the wrapper makes it end this helper
        // too, and the tests wrap enterGuild for the same reason.
        ASSERT_NO_FATAL_FAILURE(enter());
        engine::Clock::setFixed(static_cast<double>(serverTime));
        ASSERT_NO_FATAL_FAILURE(joinGuild(15, 3));
        setMoney(kCoupons, 5000);
    }
    static LegionActor& legion() { return g_getLegionActor(); }
    // Lets the battle play until its result window shows; false means the limit was reached first,
    // and the callers then print the step it stopped at.
    bool battleOver(WindowId result) {
        return client.runUntil([&] { return client.isShown(result); }, kBattleLimit);
    }
    // Taps on every poll until the window has gone, so a tap that comes before the window reacts
    // to it does no harm. Window and panel are looked up anew each time; while either is absent,
    // the poll just goes round again.
    bool tapAway(WindowId id, const std::string& panel) {
        return client.runUntil(
            [&] {
                if (auto window = client.window(id)) {
                    if (engine::Node* node = engine::ui::findByName(window->frameNode.get(), "//" + panel)) {
                        engine::ui::tap(*node);
                    }
                }
                // Asked after the tap, so a tap that closes the window at once ends the wait in
                // the same poll.
                return !client.isOpen(id);
            },
            30);
    }
};

// Follows one attack from the hub to the map. Group 2 starts at 100 percent with 60000 hit points
// and loses 52000; the 8000 left are 13.3 percent, shown as 14. The map redraws once, after the
// battle, although the new hit points arrive while it is still on.
TEST_F(GuildActivitiesRoadTest, HubChapterAttackResultAndRedraw) {
    ASSERT_NO_FATAL_FAILURE(enterGuild(kTuesday1330));
    legion().openDungeonUI();
    // The window can show before the reply has filled it, so the wait asks for both the window and
    // the base info.
    ASSERT_TRUE(waitFor(
        [this] { return client.isShown(eUI::UI_DungeonMain) && legion().dungeon().dungeonBaseInfo; }));
    ASSERT_TRUE(settled());
    client.runFor(1);
    auto hub = client.window<DungeonMain>(eUI::UI_DungeonMain);
    ASSERT_TRUE(hub);
    EXPECT_EQ(client.text("//Label_times"), "剩余次数:3") << "4 free at 13:30 and 1 bought, 2 made";
    // The next free attempt is due at 14:00, half an hour after the fixed time.
    EXPECT_EQ(legion().getNextAddTime(), kTuesday1330 + 30 * 60);
    EXPECT_EQ(client.text("//Panel_tile1//Label_name"), "第1章");
    EXPECT_EQ(hub->shownChapters(), (std::vector<std::int64_t>{1, 2}))
        << "the open chapter and the first closed";
    EXPECT_EQ(client.text("//Panel_tile2//Label_need"), "需通关第1章");
    EXPECT_GE(hub->redraws(), 1);

    hub->touchChapter(1);
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_DungeonMap); }));
    ASSERT_TRUE(settled());
    auto map = client.window<DungeonMap>(eUI::UI_DungeonMap);
    ASSERT_TRUE(map);
    EXPECT_EQ(legion().calcOneLevelPercent(2), 100);
    map->touchGroup(2);
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_DungeonLevel); }));
    EXPECT_EQ(client.text("//Label_gx"), "数量: 190~210");
    // The map may have redrawn several times by now, so the later checks count from here and not
    // from zero.
    const int redrawsBefore = map->redraws();
    client.window<DungeonLevel>(eUI::UI_DungeonLevel)->fight();
    EXPECT_FALSE(client.isOpen(eUI::UI_DungeonLevel)) << "the dialog closes as the attack goes";
    // Exactly one attack request has to reach the server; its content is then read from the
    // server's side to prove that chapter 1 and group 2 were sent.
    ASSERT_TRUE(waitFor([this] { return received(PktType::CS_FactionDupStartAtk) == 1; }));
    const auto sent =
        server.lastReceived<pkt::CS_FactionDupStartAtk>(packetId(PktType::CS_FactionDupStartAtk));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->dupid, 1);
    EXPECT_EQ(sent->duppos, 2);
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_LEGION);

    ASSERT_TRUE(battleOver(eUI::UI_LegionFightEnd)) << "stuck at step " << BattleManager::getStepIndex();
    ASSERT_TRUE(legion().getCurAtkCompleteData());
    EXPECT_EQ(legion().getCurAtkCompleteData()->hurt, 52000);
    EXPECT_EQ(legion().getCurAtkCompleteData()->islastatk, 0) << "group 2 holds 60000";
    EXPECT_EQ(map->redraws(), redrawsBefore) << "the sync came, the battle is still on";
    // The result window has to be closed before the redraw: until then the battle counts as still
    // on.
    ASSERT_TRUE(tapAway(eUI::UI_LegionFightEnd, "Panel_Bg"));
    ASSERT_TRUE(waitFor([&] { return map->redraws() == redrawsBefore + 1; }))
        << "one redraw once the battle ends";
    // A further second shows that no second redraw follows the first.
    client.runFor(1);
    EXPECT_EQ(map->redraws(), redrawsBefore + 1);
    EXPECT_EQ(legion().calcOneLevelPercent(2), 14) << "8000 of 60000 left, rounded up";
    // One of the three attempts shown in the hub has been used.
    EXPECT_EQ(legion().getCanAtkTimes(), 2);
}

// One attempt was bought before, so three more bring the count to 4. They cost 20, 30 and 30,
// together 80, which leaves 4920 coupons, and they raise the attempts from 3 to 6.
TEST_F(GuildActivitiesRoadTest, PurchasesArePricedByTheServer) {
    ASSERT_NO_FATAL_FAILURE(enterGuild(kTuesday1330));
    legion().getDungeonBaseInfo();
    ASSERT_TRUE(waitFor([] { return legion().dungeon().dungeonBaseInfo.has_value(); }));
    ASSERT_TRUE(settled());
    // The client sends its own total along with the number, and the purchase goes through because
    // that total matches the server's.
    legion().buyAtkTime(legion().calcBuyPrice(3), 3);
    ASSERT_TRUE(waitFor([] { return legion().getBuyCnt() == 4; }));
    EXPECT_EQ(roleState().money[kCoupons], 5000 - (20 + 30 + 30));
    EXPECT_EQ(legion().getCanAtkTimes(), 3 + 3);
    // A total that is not the server's own price is refused.
    legion().buyAtkTime(10, 1);
    // A refusal changes neither count nor balance, so there is nothing to wait for except the
    // traffic coming to rest.
    ASSERT_TRUE(settled());
    EXPECT_EQ(legion().getBuyCnt(), 4);
    EXPECT_EQ(roleState().money[kCoupons], 5000 - 80);
}

// The fight takes one of the three attempts and its damage is stored rounded up, so 12345.2 is
// read as 12346.
TEST_F(GuildActivitiesRoadTest, BossFightInTheBonusHours) {
    ASSERT_NO_FATAL_FAILURE(enterGuild(kTuesday1145));
    // The boss state is renewed by a one-second clock, so 1.5 s is enough for it to notice the
    // time set in enterGuild.
    client.runFor(1.5);
    EXPECT_EQ(legion().getLegionBossState(), legionBossStateEnum::AdditionFight);
    client.open(eUI::UI_LegionBoss_MainUI);
    // The reply to this request fills the boss data and the attempts label; the fight below needs
    // both.
    sendLegionBoss_Main();
    ASSERT_TRUE(waitFor([] { return legion().getLegionBossData().has_value(); }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(client.text("//Label_times"), "3");
    client.window<LegionBossMainUI>(eUI::UI_LegionBoss_MainUI)->onClickFight();
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_LEGIONBOSS_BATTLE);
    ASSERT_TRUE(battleOver(eUI::UI_LegionBoss_FightEndUI))
        << "stuck at step " << BattleManager::getStepIndex();
    ASSERT_TRUE(legion().getBossFightData());
    EXPECT_EQ(legion().getBossFightData()->dechp, 12346) << "12345.2 rounded up";
    EXPECT_EQ(legion().getLegionBossData()->FightTime, 2);

    client.window<LegionBossMainUI>(eUI::UI_LegionBoss_MainUI)->tryBuyFightTimes();
    // The purchase window shows at once, without a round trip to the server.
    ASSERT_TRUE(client.isShown(eUI::UI_CommonBuyTimesUI));
}

// Walks a whole draw: open, deal, exchange, collect. The hand starts with three lucky cards, the
// exchange replaces the three unlucky ones and leaves five lucky, and after the collect the
// server's fresh info no longer reports a waiting hand.
TEST_F(GuildActivitiesRoadTest, FirstPrayPressAfterEnteringOpensTheDrawAndDealsAndCollects) {
    ASSERT_NO_FATAL_FAILURE(enterGuild(kTuesday1330));
    // This is the request the pray button makes. Although it is the first since entering, its
    // reply opens the window, because the player asked for it.
    sendGetDrawInfoEvent();
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_LegionDrawCard); }))
        << "the first press opens it";
    ASSERT_TRUE(settled());
    EXPECT_EQ(client.text("//Label_left"), "剩余翻牌次数:2") << "two free deals at guild level 2";
    auto* deal = dynamic_cast<engine::ui::Widget*>(client.find("//Button_deal"));
    ASSERT_NE(deal, nullptr);
    EXPECT_TRUE(deal->isTouchEnabled());
    EXPECT_TRUE(visible(deal));
    ASSERT_TRUE(engine::ui::tap(*deal));
    ASSERT_TRUE(waitFor([] {
        const auto& info = LegionDrawDataPool::get().getInfoData();
        return info && info->pray_count == 1;
    }));
    auto draw = client.window<LegionDrawCard>(eUI::UI_LegionDrawCard);
    ASSERT_TRUE(draw);
    // The cards are dealt and turn one by one before the hand's buttons show.
    client.runFor(3);
    EXPECT_TRUE(visible(client.find("//Button_collect")));
    EXPECT_EQ(draw->shownPool(), 3) << "the fixture's hand holds three lucky cards";
    ASSERT_TRUE(engine::ui::tap(*client.find("//Button_change")));
    // Six cards less three lucky ones leave three positions to exchange.
    ASSERT_TRUE(waitFor([] { return LegionDrawDataPool::get().getChangeList().size() == 3; }));
    // Exchanged cards turn together, so a single turn's time is enough; the 0.05 s is a margin for
    // the last step.
    client.runFor(LegionDrawCard::kTurnSeconds + 0.05);
    EXPECT_EQ(draw->shownPool(), 5);
    ASSERT_TRUE(engine::ui::tap(*client.find("//Button_collect")));
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_CommonAwardTips); }));
    ASSERT_TRUE(settled());
    const auto& info = LegionDrawDataPool::get().getInfoData();
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->flag) << "the fresh info after collecting";
}

// The sacrifice over the devserver: the window opens on the server's info; a legendary sacrifice takes the 30
// coupons it shows and pays the contribution, experience and progress it shows; a second one and a second
// collection are refused; the box whose need the progress reached pays the reward its window shows.
TEST_F(GuildActivitiesRoadTest, SacrificeChargesWhatItShowsAndPaysTheReachedBoxOnce) {
    ASSERT_NO_FATAL_FAILURE(enterGuild(kTuesday1330));
    // Set on the server's guild directly, and chosen so that the 3 points of this sacrifice end at
    // 21: past the 20 that box 1 needs and short of box 2. The client hears of the 18 through the
    // base info asked for next.
    guild(15)->base.facpray = 18;
    LegionMsg::getLegionBaseInfo();
    ASSERT_TRUE(waitFor([] { return legion().getCurSfcProgress() == 18; }));
    ASSERT_TRUE(settled());
    client.open(eUI::UI_SacrificeLayer);
    ASSERT_TRUE(settled());
    EXPECT_EQ(client.text("//Label_progress"), "当前进度：18");
    EXPECT_EQ(client.text("//Label_board"), "暂无祭祀记录");
    EXPECT_EQ(client.text("//Label_price2"), "30礼券");
    // Read before the sacrifice, so the check tests the gain of 500 and not a fixed balance.
    const double contribution = roleState().money[RewardType::jtgx];

    ASSERT_TRUE(client.tap("//Button_kind2"));
    ASSERT_TRUE(client.tap("//Button_confirm"));
    // The flag turns on with the reply; after that the server's money, the guild's record and the
    // client's copies are checked apart, since each could go wrong alone.
    ASSERT_TRUE(waitFor([] { return legion().isSacrifice(); }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(roleState().money[kCoupons], 5000 - 30);
    EXPECT_EQ(roleState().money[RewardType::jtgx], contribution + 500);
    EXPECT_EQ(PlayerData::get().getJTGX(), contribution + 500) << "the client heard of the grant";
    EXPECT_EQ(guild(15)->base.facpray, 21u);
    EXPECT_EQ(guild(15)->base.facexp, 150u + 50u);
    EXPECT_EQ(legion().getExp(), 200u);
    // The gains popup comes after the start animation, so the wait covers its length and a small
    // margin.
    client.runFor(SacrificeLayer::kStartSeconds + 0.1);
    ASSERT_TRUE(client.isOpen(eUI::UI_AttrTips));
    EXPECT_EQ(client.text("//Text_tips_3"), "个人贡献+500");
    client.close(eUI::UI_AttrTips);
    client.step();
    EXPECT_EQ(client.text("//Label_progress"), "当前进度：21");
    EXPECT_EQ(client.text("//Label_count"), "今日祭祀：1次");
    EXPECT_EQ(client.text("//Label_board"),
              "成员" + role().name + "进行了传奇献祭仪式，为公会增加了50点经验");

    // Box 1 of guild level 2 needs 20 and holds one item 40100.
    const std::uint32_t held = roleState().items[40100];
    ASSERT_TRUE(client.tap("//Image_box1"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SacrificeBox); }));
    ASSERT_TRUE(client.tap("//Button_collect"));
    ASSERT_TRUE(waitFor([] { return legion().isCollectedSfcRwd(1); }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(roleState().items[40100], held + 1);
    // Goes straight to the server, past the window, whose collect button has already given way for
    // an opened box.
    legion().openSfcBox(1);
    ASSERT_TRUE(settled());
    EXPECT_EQ(roleState().items[40100], held + 1) << "a box pays once";
    legion().openSfcBox(2);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(legion().isCollectedSfcRwd(2)) << "box 2 needs more progress";

    // A second sacrifice on the same day, of another kind: a tip answers it, and neither coupons
    // nor guild progress move.
    legion().startSfc(1);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(tipShown("今日已祭祀，请明日再来"));
    EXPECT_EQ(roleState().money[kCoupons], 5000 - 30);
    EXPECT_EQ(guild(15)->base.facpray, 21u);
    // The client's guild record is dropped and asked for again, so the flag read below comes from
    // the server's answer and not from the earlier reply.
    g_getLegionActor().setBaseInfo(std::nullopt);
    LegionMsg::getLegionBaseInfo();
    ASSERT_TRUE(waitFor([] { return legion().isHaveLegion(); }));
    EXPECT_TRUE(legion().isSacrifice()) << "the base record says the role sacrificed";
}

}  // namespace
}  // namespace legionhubtest
