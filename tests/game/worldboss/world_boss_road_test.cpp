// A player over the devserver opens the world boss on a Wednesday at 12:30 server time, picks a camp,
// attacks the boss and claims the honour milestone the hit reached; a purchase at the wrong total is refused;
// a demon rising in a checkpoint fight prompts after it and is attacked from its prompt.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerWorldBoss.h"

#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/redPackets/RedPacketsWindowIds.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"
#include "app/ui/shouzuruqing/ShouzuruqingWindowIds.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"

#include "support/ProbeWindow.h"

#include "engine/base/Clock.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TouchInput.h"

#include <initializer_list>

namespace {

// 2026-12-30 12:30:00 in UTC+8, a Wednesday.
constexpr double kWednesdayNoon = 1'798'603'200 + 30 * 60;

using WorldBossRoadTest = LoginRoadFixture;

TEST_F(WorldBossRoadTest, ACampIsPickedTheBossAttackedAndAnHonourMilestoneClaimed) {
    // The login must succeed before anything else, since the world boss is opened from a logged-in
    // session.
    ASSERT_NE(logInToMainCity(), nullptr);
    engine::Clock::setFixed(kWednesdayNoon);
    // The award popup is replaced by a probe so that the claim further down can tell whether a
    // reward was shown.
    probeWindow(eUI::UI_CommonAwardTips);
    WorldBossActor& boss = g_getWorldBossActor();
    boss.openUI();
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_WorldBoss); }));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(boss.getIsActivated());
    // At 12:30 no full hour has passed since noon and nothing has been bought or used, so the
    // allowance is the base of 10.
    EXPECT_EQ(client.text("//Label_count_tip"), "挑战次数：10");

    // The player has no camp yet, so touching the boss leads to the camp chooser instead of a
    // fight. Confirming the camp sends the attack without another touch.
    ASSERT_TRUE(client.tap("//Image_boss"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SELECT_CAMP); }));
    ASSERT_TRUE(client.tap("//Button_camp1"));
    ASSERT_TRUE(client.tap("//Button_yes"));
    // The fight result and the damage of the hit are stored separately, so the test waits for both
    // before it reads either.
    ASSERT_TRUE(
        waitFor([&] { return boss.getFightEndData().has_value() && boss.getFightHurt().has_value(); }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(boss.getFormation(), 1);
    EXPECT_EQ(*boss.getFightHurt(), devserver::worldboss::kHitDamage);
    EXPECT_EQ(boss.getCanAttackTimes(), 9);
    // No battle is played here, so its end is announced by hand. The window holds back its redraw
    // until the hit and the battle end have both come; without this event the labels would still
    // show 10 attempts and full health.
    EventManager::sendEvent(evt::BATTLE_OVER{eFightType::FT_WORLDBOSS});
    client.step();
    EXPECT_EQ(client.text("//Label_count_tip"), "挑战次数：9");
    EXPECT_EQ(client.text("//Text_life_value"), "95万/100万");
    // The main city's windows stay open under the boss and name their own buttons alike.
    const auto inBoss = [this](std::string_view path) {
        return engine::ui::findByName(client.window(eUI::UI_WorldBoss)->frameNode.get(), path);
    };
    ASSERT_NE(inBoss("//Image_tips"), nullptr);
    EXPECT_TRUE(inBoss("//Image_tips")->isVisible()) << "the honour of the hit reached milestone 1";

    // The red packets' overlays of the main city lie over every window.
    for (const WindowId overlay : std::initializer_list<WindowId>{
             eUI::UI_RedPackets_MainUI, eUI::UI_RedPackets_TipsUI, eUI::UI_CommonNewMessage}) {
        client.close(overlay);
    }
    client.step();
    // The tap goes to the widget found inside the boss window, because a search by path across all
    // windows could hit a button of the main city.
    ASSERT_TRUE(engine::ui::tap(*dynamic_cast<engine::ui::Widget*>(inBoss("//Button_reward"))));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_WorldBossRwdRank); }));
    ASSERT_TRUE(client.tap("//Panel_common_list//Image_get"));
    // The popup window being present is not enough; the test waits until the probe has recorded an
    // opening.
    ASSERT_TRUE(waitFor([this] {
        const auto popup = client.window<ProbeWindowUI>(eUI::UI_CommonAwardTips);
        return popup && !popup->opened.empty();
    }));
    // Claimed rows move to the end of the list, so the milestone just claimed is found at the last
    // position, not at the first.
    EXPECT_TRUE(boss.getRewardInfo(MBossRewardType::ry, boss.getRewardCount(MBossRewardType::ry))->iscollect);
    // The second flag covers honour. The hit reached one milestone only, and with that claimed
    // nothing is left to light it.
    EXPECT_FALSE(std::get<1>(boss.checkRedPoint()));
}

TEST_F(WorldBossRoadTest, ThePurchaseIsPricedByTheServer) {
    ASSERT_NE(logInToMainCity(), nullptr);
    engine::Clock::setFixed(kWednesdayNoon);
    devserver::Session* session = server.latestSession(devserver::Side::Game);
    ASSERT_NE(session, nullptr);
    // The balance is set on both sides: the client checks its own purse before it sends, and the
    // server charges the one it keeps.
    server.roleState(*session)->money[RewardType::unbind] = 1000;
    PlayerData::get().MoneyBag[RewardType::unbind] = 1000;
    WorldBossActor& boss = g_getWorldBossActor();
    boss.openUI();
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_WorldBoss); }));
    ASSERT_TRUE(idle());

    // Three purchases from the first of the day cost 20 + 20 + 30 = 70. The client sends the total
    // it is given, so the wrong one gets as far as the server and is refused there.
    boss.buyTimes(20, 3);
    ASSERT_TRUE(idle());
    EXPECT_EQ(boss.getBuyTimes(), 0) << "3 attempts cost 70, not 20";
    boss.buyTimes(static_cast<double>(boss.calcBuyPrice(3)), 3);
    ASSERT_TRUE(idle());
    EXPECT_EQ(boss.getBuyTimes(), 3);
    // Only the accepted purchase was charged: 1000 - 70 = 930. Had the refused one cost anything,
    // the balance would be lower.
    EXPECT_EQ(server.roleState(*session)->money[RewardType::unbind], 930);
}

TEST_F(WorldBossRoadTest, ADemonRisingInACheckpointFightIsAttackedFromItsPrompt) {
    devserver::Character* role = logInToMainCity();
    ASSERT_NE(role, nullptr);
    const std::optional<std::int64_t> tokens = PlayerData::get().warTokenKind();
    ASSERT_TRUE(tokens);
    // Enough tokens are held for the attack, which would otherwise lead to the shop instead of a
    // fight.
    PlayerData::get().AutoIncValue[*tokens].curcount = 5;
    // An open battle window marks the checkpoint fight as running, and a probe is enough for that.
    probeWindow(eUI::UI_BATTLE);
    client.open(eUI::UI_BATTLE);
    client.step();
    ASSERT_TRUE(devserver::worldboss::raiseDemon(server, 37, 2));
    // The record arrives at once even during the fight; only the prompt is held back.
    ASSERT_TRUE(waitFor([] { return GlMonsterUpData().contains(PlayerData::get().getPalyerId()); }));
    EXPECT_FALSE(client.isOpen(eUI::UI_MOSHENTIPS)) << "the checkpoint fight is still on";
    // The battle window is closed before the battle end is announced, so that the prompt finds no
    // fight still on the screen.
    client.close(eUI::UI_BATTLE);
    EventManager::sendEvent(evt::BATTLE_OVER{eFightType::FT_Dup_Normal});
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_MOSHENTIPS); }));
    for (const WindowId overlay : {eUI::UI_RedPackets_MainUI, eUI::UI_RedPackets_TipsUI}) {
        client.close(overlay);
    }
    client.step();
    const auto prompt = client.window(eUI::UI_MOSHENTIPS);
    ASSERT_TRUE(engine::ui::tap(
        *dynamic_cast<engine::ui::Widget*>(engine::ui::findByName(prompt->frameNode.get(), "//Button_ok"))));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_MOSHENDETAIL); }));
    const auto detail = client.window(eUI::UI_MOSHENDETAIL);
    ASSERT_TRUE(engine::ui::tap(*dynamic_cast<engine::ui::Widget*>(
        engine::ui::findByName(detail->frameNode.get(), "//Button_putong"))));
    // The fight data and the report that lowers the demon's health come separately. The wait
    // further down covers the report, and the reference taken to the table's record lets it see
    // the new health.
    ASSERT_TRUE(waitFor([] { return GlMonsterFightData().data.has_value(); }));
    ASSERT_TRUE(idle());
    const GlMonsterUpRecord& demon = GlMonsterUpData().at(PlayerData::get().getPalyerId());
    EXPECT_TRUE(waitFor([&demon] { return demon.curhp < devserver::worldboss::kDemonHp; }, 3));
    EXPECT_EQ(demon.curhp, devserver::worldboss::kDemonHp - devserver::worldboss::kDemonHit)
        << "the report lowers it";
    // The ordinary attack button sends type 1; the full attack is type 2.
    EXPECT_EQ(GlMonsterFightData().pvmtype, 1);
}

}  // namespace
