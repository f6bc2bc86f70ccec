/*
 * Checks the rules and the window of the world boss: opening hours, attempt prices, the hourly
 * allowance, camps, attacks, revivals and purchases. Most tests fix the clock, open the boss with
 * a hand-built info reply, then tap, push replies or send events, and read the shared record, the
 * labels and the packets sent. The order matters, since the allowance and the open state are
 * worked out from the clock when the info arrives and change later only when a step or update sees
 * a new time. An own battle needs two signals, the hit and the battle end, before the window
 * redraws.
 */
#include "game/worldboss/WorldBossFixture.h"

#include "app/public/WorldBossPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/common/shop/CommonBuyTimesUI.h"
#include "app/ui/crossserver/SelectCampUI.h"
#include "app/ui/knight/ItemTempMgr.h"
#include "app/ui/shouzuruqing/WorldBossEvents.h"
#include "app/ui/shouzuruqing/WorldBossUI.h"

#include "support/ProbeWindow.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace worldbosstest {
namespace {

// The price belongs to the nth purchase of the day, not to a total. The cases take both edges of
// each step, so a boundary moved by one fails: purchase 6 still costs 30 and purchase 7 costs 50.
TEST(WorldBossRules, AttemptPricesFollowTheStepsOfTheDay) {
    const std::vector<std::pair<std::int64_t, std::int64_t>> cases{
        {1, 20},  {2, 20},   {3, 30},   {6, 30},   {7, 50},   {12, 50},  {13, 80},
        {19, 80}, {20, 120}, {29, 120}, {30, 150}, {36, 150}, {37, 200}, {50, 200}};
    for (const auto& [n, price] : cases) {
        EXPECT_EQ(WorldBossActor::getTimesPrice(n), price) << "purchase " << n;
    }
}

TEST(WorldBossRules, TheBossOpensWednesdayAndFridayFromNoonToEightServerTime) {
    // No fixture runs for this suite, so the offset the hours are read in is set here; another
    // test could have left a different one behind.
    GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
    struct Case {
        std::int64_t time;
        bool open;
    };
    // Noon is inside the opening and eight o'clock is already outside, hence the pairs one second
    // apart. The last case is a Saturday, one day of seconds after Friday.
    const std::vector<Case> cases{
        {at(kWednesday, 11, 59, 59), false}, {at(kWednesday, 12), true},
        {at(kWednesday, 19, 59, 59), true},  {at(kWednesday, 20), false},
        {at(kTuesday, 12, 30), false},       {at(kFriday, 15, 40), true},
        {at(kFriday + 86400, 13), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorldBossActor::isOpenAt(c.time), c.open) << c.time;
    }
}

class WorldBossStateTest : public WorldBossTest {};

TEST_F(WorldBossStateTest, PurchasesAreSummedFromTheAttemptsBoughtToday) {
    setClock(at(kFriday, 15, 40));
    openBoss(info(0, 1, 0));
    // With nothing bought, three attempts are purchases 1 to 3: 20 + 20 + 30. With five bought,
    // two more are purchases 6 and 7: 30 + 50.
    EXPECT_EQ(boss().calcBuyPrice(3), 70);
    openBoss(info(0, 1, 5));
    EXPECT_EQ(boss().calcBuyPrice(2), 80);
}

TEST_F(WorldBossStateTest, TheAllowanceCountsTheHoursSinceNoonAtOpening) {
    struct Case {
        int hour;
        int minute;
        std::uint8_t bought;
        std::int64_t allowance;
    };
    // The allowance is 10, plus the full hours since noon, plus the attempts bought: 12:05 with 3
    // bought gives 10 + 0 + 3 = 13, 15:40 with 2 gives 10 + 3 + 2 = 15, and 19:59 with none gives
    // 10 + 7 = 17. Started hours count for nothing.
    for (const Case& c : std::vector<Case>{{12, 5, 3, 13}, {15, 40, 2, 15}, {19, 59, 0, 17}}) {
        setClock(at(kWednesday, c.hour, c.minute));
        openBoss(info(0, 1, c.bought));
        EXPECT_EQ(boss().getMaxAttackTimes(), c.allowance) << c.hour << ":" << c.minute;
    }
}

TEST_F(WorldBossStateTest, OneMoreAttemptAtEachFullHourWhileTheWindowIsOpen) {
    setClock(at(kFriday, 15, 40));
    // The arguments are the attempts used, the camp and the attempts bought. The allowance is 15
    // at this time, and the 4 used leave the 11 on the label.
    openBoss(info(4, 1, 2));
    ASSERT_TRUE(client_->isShown(eUI::UI_WorldBoss));
    EXPECT_EQ(client_->text("//Label_count_tip"), "挑战次数：11");
    EXPECT_EQ(client_->text("//Label_count_add_tip"), "20分00秒后恢复一次");

    // The step lets the running boss object notice the new hour. The allowance goes from 15 to 16,
    // and a step one second later must not grant a second attempt for the same hour.
    setClock(at(kFriday, 16));
    client_->step();
    EXPECT_EQ(boss().getMaxAttackTimes(), 16);
    EXPECT_EQ(client_->text("//Label_count_tip"), "挑战次数：12");
    setClock(at(kFriday, 16, 0, 1));
    client_->step();
    EXPECT_EQ(client_->text("//Label_count_add_tip"), "59分59秒后恢复一次") << "counts down to 17:00:00";
    EXPECT_EQ(boss().getMaxAttackTimes(), 16);
}

// The full hour's attempt is the record's own rule: no window is open here, so none shows the wait, and the
// clock the windows draw from still goes out.
TEST_F(WorldBossStateTest, TheFullHourGrantsAnAttemptWithNoWindowShowingTheWait) {
    setClock(at(kFriday, 15, 40));
    // The record is filled directly instead of through an info reply, which would open the window.
    boss().setBossInfo({WorldBossActor::bossOf(bossRecord())});
    boss().setMyInfo(info(4, 1, 2).myinfo);
    ASSERT_FALSE(client_->isShown(eUI::UI_WorldBoss));
    ASSERT_EQ(boss().getMaxAttackTimes(), 15);
    std::vector<evt::world_boss_clock> clocks;
    EventManager::registEvent(
        EventHandler([&clocks](const evt::world_boss_clock& clock) { clocks.push_back(clock); }), this);

    setClock(at(kFriday, 16));
    // The elapsed time passed is zero, so the hour change can only be noticed from the clock
    // itself.
    boss().update(0);
    EXPECT_EQ(boss().getMaxAttackTimes(), 16);
    setClock(at(kFriday, 16, 0, 1));
    boss().update(0);
    EXPECT_EQ(boss().getMaxAttackTimes(), 16) << "one attempt an hour";
    // The handler writes into a vector local to this test and must be gone before that vector is.
    EventManager::removeObjectAllFunc(evt::world_boss_clock::hgEventId, this);

    ASSERT_EQ(clocks.size(), 2u);
    // On the full hour itself the wait reads zero, and the next hour's wait begins one second
    // later. The remaining time runs to eight o'clock, and the revival countdown is empty because
    // no boss is reviving.
    EXPECT_EQ(clocks[0].addTimes, "00分00秒后恢复一次");
    EXPECT_EQ(clocks[0].overTime, "04:00:00");
    EXPECT_EQ(clocks[0].countdown, std::optional<std::string>(""));
    EXPECT_EQ(clocks[1].addTimes, "59分59秒后恢复一次");
    EXPECT_EQ(clocks[1].overTime, "03:59:59");
}

TEST_F(WorldBossStateTest, NoonAndEightOClockSwitchTheOpenWindow) {
    setClock(at(kWednesday, 11, 59, 58));
    openBoss(info(0, 1, 0));
    EXPECT_FALSE(client_->find("//Panel_boss")->isVisible());
    const std::size_t before = client_->sentCount(PktType::CS_MBossGetInfo);
    // Two steps at the same second show that the request goes out once at the change and is not
    // repeated on the next frame.
    setClock(at(kWednesday, 12));
    client_->step();
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_MBossGetInfo), before + 1) << "one fresh info request at noon";
    // Until this reply arrives the window has no fresh data to switch to; with it the boss panel
    // appears, and the allowance is the bare 10 of the noon hour.
    push(PktType::SC_MBossGetInfoRet, info(0, 1, 0));
    clearCover();
    EXPECT_TRUE(client_->find("//Panel_boss")->isVisible());
    EXPECT_EQ(boss().getMaxAttackTimes(), 10);

    // At eight the step closes the activity and asks for the top ranking, because the closed
    // window shows the best players in place of the boss.
    setClock(at(kWednesday, 20));
    const std::size_t ranks = client_->sentCount(PktType::CS_MBossGetRank);
    client_->step();
    EXPECT_FALSE(boss().getIsActivated());
    EXPECT_TRUE(client_->find("//Panel_bg_1")->isVisible());
    const auto top = client_->lastSent<pkt::CS_MBossGetRank>(PktType::CS_MBossGetRank);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->ranktype, MBOSSRankType::TOP);
    EXPECT_EQ(client_->sentCount(PktType::CS_MBossGetRank), ranks + 1);
    EventManager::sendEvent(EVT::UPDATE_WORLD_BOSS_UI);
    EXPECT_EQ(client_->sentCount(PktType::CS_MBossGetRank), ranks + 2) << "every closed redraw asks again";

    // Honour from ten thousand up is shown in whole units of ten thousand, the rest cut off:
    // 123456 becomes 12. Below that it is shown in full. With two players ranked, the third place
    // stays blank.
    push(PktType::SC_MBossGetRankRet,
         pkt::SC_MBossGetRankRet{
             MBOSSRankType::TOP, 0, {{"甲", 4, 1, 10, 123456, "会"}, {"乙", 2, 1, 10, 800, "会"}}});
    EXPECT_EQ(client_->text("//Image_rank1/Text2"), "12万荣誉");
    EXPECT_EQ(client_->text("//Image_rank2/Text2"), "800荣誉");
    EXPECT_EQ(client_->text("//Image_rank3/Text1"), "");
}

TEST_F(WorldBossStateTest, ARevivingBossCountsDownAndCannotBeTouched) {
    const std::int64_t now = at(kWednesday, 13);
    setClock(now);
    // The record names the second at which the boss can be attacked again and the player who
    // struck the last blow. While that second lies ahead, the countdown replaces the health text
    // and the image takes no touch.
    openBoss(info(0, 1, 0, 0, bossRecord(4, static_cast<std::uint32_t>(now + 1), "乙")));
    EXPECT_FALSE(boss().getIsCanAttack());
    EXPECT_TRUE(client_->find("//Panel_nextTips")->isVisible());
    EXPECT_FALSE(client_->find("//Text_life_value")->isVisible());
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(client_->find("//Image_boss"))->isTouchEnabled());
    EXPECT_EQ(client_->text("//Text_next_time"), "1");
    EXPECT_EQ(client_->text("//Text_next_tips1"), "乙对世界BOSS造成最后一击，");

    // No message arrives here: the step alone ends the revival once the clock reaches the stored
    // second.
    setClock(now + 1);
    client_->step();
    EXPECT_TRUE(boss().getIsCanAttack());
    EXPECT_TRUE(client_->find("//Text_life_value")->isVisible());
    EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(client_->find("//Image_boss"))->isTouchEnabled());
    EXPECT_EQ(client_->text("//Text_life_value"), "60万/100万");

    // A record that arrives with its revival second equal to the present counts as already
    // revived, so the comparison must include that second.
    openBoss(info(0, 1, 0, 0, bossRecord(4, static_cast<std::uint32_t>(now + 1))));
    EXPECT_TRUE(boss().getIsCanAttack()) << "attackable from its very second";
}

TEST_F(WorldBossStateTest, WithoutACampTheBossOpensTheCampChooser) {
    setClock(at(kWednesday, 12, 30));
    // Camp 0 means none has been chosen, so the ranking panel is hidden and a touch asks for a
    // camp before any attack is sent.
    openBoss(info(0, 0, 0));
    EXPECT_FALSE(client_->find("//Panel_RankInfo")->isVisible());
    ASSERT_TRUE(client_->tap("//Image_boss"));
    const auto chooser = client_->window<ProbeWindowUI>(eUI::UI_SELECT_CAMP);
    ASSERT_TRUE(chooser && !chooser->opened.empty());
    EXPECT_EQ(chooser->opened.get<SelectCampUI::Args>(0).bonus, 300);
    EXPECT_EQ(client_->sentCount(PktType::CS_MBossQuestPk), 0u);

    // The chooser is a probe and cannot pick, so its choice is made on the boss object directly.
    // The attack follows the server's reply, not the choice.
    boss().selectFormation(2);
    EXPECT_EQ(client_->lastSent<pkt::CS_MBossSelectZy>(PktType::CS_MBossSelectZy)->zy, 2);
    push(PktType::SC_MBossSelectZyRet, pkt::SC_MBossSelectZyRet{2});
    EXPECT_EQ(client_->sentCount(PktType::CS_MBossQuestPk), 1u) << "the chosen camp attacks at once";
    clearCover();
    EXPECT_TRUE(client_->find("//Panel_RankInfo")->isVisible());
    EXPECT_EQ(client_->text("//Text_rankInfoTitle"), "邪\n恶\n荣\n誉");
}

TEST_F(WorldBossStateTest, AttackErrorsShowTheirTipsAndKeepTheAttempts) {
    setClock(at(kWednesday, 12, 30));
    // All ten attempts are used, so the client refuses by itself and no request goes out.
    openBoss(info(10, 1, 0));
    ASSERT_TRUE(client_->tap("//Image_boss"));
    EXPECT_EQ(client_->sentCount(PktType::CS_MBossQuestPk), 0u);
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), "今日攻打次数已用尽");

    // Three used attempts leave seven, so from here the requests do reach the server and its error
    // codes decide the tip. Code 5 is refused without a tip. No refusal may use up an attempt or
    // leave a fight result behind.
    openBoss(info(3, 1, 0));
    const std::vector<std::pair<std::uint8_t, std::string>> cases{
        {1, "Vashtor，等级不满足条件"},   {2, "BOSS重生中，请稍后攻打"},  {3, "Vashtor，请选择阵营"},
        {4, "Vashtor，攻打人数已达上限"}, {6, "Vashtor，攻打次数已用完"}, {5, ""}};
    for (const auto& [err, tip] : cases) {
        // Tips from the previous case would otherwise be read as this one's, which matters most
        // for the code that shows none.
        tips_.clear();
        ASSERT_TRUE(client_->tap("//Image_boss"));
        push(PktType::SC_MBossQuestPkRet, pkt::SC_MBossQuestPkRet{err, 0, 0, 0});
        // The cover left by the request is cleared so that the next round can touch the boss
        // again.
        clearCover();
        EXPECT_EQ(tips_.empty() ? "" : tips_.back(), tip) << int{err};
        EXPECT_EQ(boss().getCanAttackTimes(), 7) << int{err};
        EXPECT_FALSE(boss().getFightEndData()) << int{err};
    }
}

TEST_F(WorldBossStateTest, TheOwnBattleRedrawsOnceBothTheHitAndTheBattleEndHaveCome) {
    setClock(at(kWednesday, 12, 30));
    openBoss(info(0, 1, 0));
    ASSERT_TRUE(client_->tap("//Image_boss"));
    ASSERT_EQ(client_->sentCount(PktType::CS_MBossQuestPk), 1u);
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_WORLDBOSS);
    // An error code of 0 accepts the attack. The attempt is used up at this reply, 10 - 1 = 9,
    // before the battle has ended.
    push(PktType::SC_MBossQuestPkRet, pkt::SC_MBossQuestPkRet{0, 5, 70, 20});
    clearCover();
    EXPECT_EQ(boss().getCanAttackTimes(), 9);
    EXPECT_EQ(client_->sentCount(PktType::CS_MBossGetTop4), 1u);

    // The own hit is stored and taken off the health at once, 600000 - 40000 = 560000; only the
    // redraw waits, so that the window does not give away the result while the battle is running.
    redraws_ = 0;
    push(PktType::SC_MBossBroadcast, pkt::SC_MBossBroadcast{kMe, 40000});
    EXPECT_EQ(redraws_, 0) << "the hit alone waits for the battle end";
    EXPECT_EQ(boss().getFightHurt(), 40000);
    EXPECT_EQ(boss().boss()->curhp, 560000);
    EventManager::sendEvent(evt::BATTLE_OVER{eFightType::FT_WORLDBOSS});
    EXPECT_EQ(redraws_, 1);

    // The other order: the battle end first, then another player's hit.
    EventManager::sendEvent(evt::BATTLE_OVER{eFightType::FT_WORLDBOSS});
    EXPECT_EQ(redraws_, 1) << "the battle end alone waits for a hit";
    // A hit by another player completes the pair as well. It lowers the boss but must not
    // overwrite the player's own damage, which stays 40000.
    push(PktType::SC_MBossBroadcast, pkt::SC_MBossBroadcast{"乙", 1000});
    EXPECT_EQ(redraws_, 2);
    EXPECT_EQ(boss().getFightHurt(), 40000) << "another's hit is not the own damage";
    const auto popup = client_->window<ProbeWindowUI>(eUI::UI_AttrTips);
    ASSERT_TRUE(popup && !popup->opened.empty()) << "another's hit rises as a popup";
    // The popup's lines are handed over through ItemTempMgr and read back by type, so a null here
    // means that something else was left there.
    const auto* shown = ItemTempMgr::get().tempAs<knight::AttrTipsLines>();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->lines.size(), 1u);
    EXPECT_EQ(shown->lines[0].line, 4u);
    EXPECT_EQ(shown->lines[0].text, "乙产生了1000点伤害");
    EXPECT_EQ(shown->lines[0].tone, knight::AttrTipsLine::Tone::gain);
}

TEST_F(WorldBossStateTest, ARevivalByTheOwnBlowWaitsForTheBattleRedraw) {
    setClock(at(kWednesday, 12, 30));
    openBoss(info(0, 1, 0));
    redraws_ = 0;
    // The last argument names who struck the final blow. When it is the player, the new level is
    // stored at once but the redraw is left to the battle end; a blow by anyone else redraws
    // immediately.
    push(PktType::SC_MBossRelive, pkt::SC_MBossRelive{{bossRecord(5, 0, kMe)}});
    EXPECT_EQ(redraws_, 0);
    EXPECT_EQ(boss().getBossLevel(), 5u);
    push(PktType::SC_MBossRelive, pkt::SC_MBossRelive{{bossRecord(6, 0, "乙")}});
    EXPECT_EQ(redraws_, 1);
}

TEST_F(WorldBossStateTest, BuyingAttemptsChecksTheCouponsAndAddsTheReply) {
    setClock(at(kWednesday, 12, 30));
    openBoss(info(0, 1, 2));
    // 40 coupons are too few for the two attempts tried below, which are purchases 3 and 4 of the
    // day at 30 each.
    PlayerData::get().MoneyBag[RewardType::unbind] = 40;
    ASSERT_TRUE(client_->tap("//Button_add"));
    const auto dialog = client_->window<ProbeWindowUI>(eUI::UI_CommonBuyTimesUI);
    ASSERT_TRUE(dialog && !dialog->opened.empty());
    const auto args = dialog->opened.get<CommonBuyTimesUI::Args>(0);
    EXPECT_EQ(args.canbuy, 3) << "VIP 0 buys 5 a day, 2 bought";
    EXPECT_EQ(args.calcfun(2), 60);
    // The dialog is a probe, so its confirm callback is called by hand with the price and the
    // count. The purse is checked inside the callback, before anything is sent.
    args.callback(args.calcfun(2), 2);
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_MBossBuyTimes), 0u);
    EXPECT_TRUE(client_->window<ProbeWindowUI>(eUI::UI_ShopGoldNotEnough)) << "too few coupons";

    PlayerData::get().MoneyBag[RewardType::unbind] = 1000;
    args.callback(args.calcfun(2), 2);
    const auto sent = client_->lastSent<pkt::CS_MBossBuyTimes>(PktType::CS_MBossBuyTimes);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->useunbind, 60u);
    EXPECT_EQ(sent->buycount, 2u);
    // The reply carries the attempts just bought, not the day's total: 2 + 2 = 4, and the
    // allowance becomes 10 + 4 = 14.
    push(PktType::SC_MBossBuyTimesRet, pkt::SC_MBossBuyTimesRet{2});
    clearCover();
    EXPECT_EQ(boss().getBuyTimes(), 4);
    EXPECT_EQ(client_->text("//Label_count_tip"), "挑战次数：14");
}

TEST_F(WorldBossStateTest, AnInfoReplyWithAnErrorOpensNothing) {
    setClock(at(kWednesday, 12, 30));
    pkt::SC_MBossGetInfoRet refused = info(0, 1, 0);
    // Any data that comes with an error must be ignored: no window opens and the boss object does
    // not start its updates.
    refused.err = 1;
    openBoss(refused);
    EXPECT_FALSE(client_->isOpen(eUI::UI_WorldBoss));
    EXPECT_FALSE(boss().isUpdating());
}

TEST_F(WorldBossStateTest, ClosingTheWindowLeavesAndLeavingTheSceneDiscardsTheObject) {
    setClock(at(kWednesday, 12, 30));
    openBoss(info(0, 1, 0));
    EXPECT_TRUE(boss().isUpdating());
    // Closing tells the server that the player has left and stops the updates, but keeps the
    // object; only leaving the scene discards it.
    client_->close(eUI::UI_WorldBoss);
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_MBossLeave), 1u);
    EXPECT_FALSE(boss().isUpdating());
    const std::vector<std::string> plan = MainSceneExit::plan();
    // The plan lists its steps as a number and a name, so the expected entry is built from the
    // enum value and keeps matching if the steps are renumbered.
    const std::string step =
        std::to_string(static_cast<int>(MainSceneExit::Step::WorldBoss)) + " WorldBossActor";
    EXPECT_NE(std::find(plan.begin(), plan.end(), step), plan.end());
    MainSceneExit::run(client_->scene());
    EXPECT_FALSE(g_hasWorldBossActor());
}

}  // namespace
}  // namespace worldbosstest
