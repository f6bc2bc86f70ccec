// The speed, skip and barrage buttons of the battle window: the speed a level unlocks and remembers, the
// skip rules per fight type, the world-boss countdown, the channel skip and the barrage switch.

#include "BattleWindowFixture.h"
#include "support/TestClient.h"

#include "app/global/helper/Checks.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/window/BattleControls.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Director.h"

namespace battlewindowtest {
namespace {

// Read inside the cases: the tables are not reachable while the suite is being listed.
std::int64_t vipSkipLevel() {
    return GlobalFun::getOpenVipLevel(BattleControls::kFuncVipSkip);
}

// The speed stays text here, so a case can tell an empty or unreadable value from a number.
std::string savedSpeed() {
    return BattleDataPool::get().getBattleTimeScale();
}

class BattleSpeedTest : public BattleWindowTest {};

// The speed played and the speed saved are checked apart. At level 20 a saved 3 plays as 2 but
// stays saved as 3, and the same text plays as 3 at level 30. Only the row without a button writes
// a value of its own.
TEST_F(BattleSpeedTest, TheStartingSpeedFollowsLevelVipAndTheSavedSpeed) {
    const std::int64_t tripleVip = GlobalFun::getOpenVipLevel(BattleControls::kFuncTripleSpeed);
    // With a level of 0 the second row would be the same player as the first and could not show
    // the VIP lift.
    ASSERT_GT(tripleVip, 0) << "the triple-speed row must give a VIP level";
    struct Case {
        std::int64_t level;
        std::int64_t vip;
        std::string saved;
        double speed;
        bool button;
        std::string savedAfter;
    };
    const Case cases[] = {
        {3, 0, "", 2, false, "2"},          // below level 5: no button, runs and saves 2
        {3, tripleVip, "3", 3, true, "3"},  // the VIP lift counts as level 25
        {20, 0, "3", 2, true, "3"},         // cut to the row's top speed, the saved text stays
        {20, 0, "", 1.5, true, ""},         // nothing saved
        {30, 0, "3", 3, true, "3"},
        {30, 0, "2.5", 2.5, true, "2.5"},    // no entry matches: plays it, cycle from entry 1
        {30, 0, "fast", 1.5, true, "fast"},  // unreadable text: the default
    };
    for (const Case& c : cases) {
        player(c.level, c.vip);
        // The key begins with the player name given in SetUp; if the two differ, the saved speed
        // is not found. It is written before the window opens, because the starting speed is
        // settled then.
        GlobalFun::SaveKey("阿青_BattleTimeScale", c.saved);
        auto battle = openBattle({});
        ASSERT_TRUE(battle);
        const std::string label = "level " + std::to_string(c.level) + " vip " + std::to_string(c.vip) +
                                  " saved \"" + c.saved + "\"";
        EXPECT_DOUBLE_EQ(battle->getTimeScale(), c.speed) << label;
        EXPECT_EQ(visible("btn_back"), c.button) << label;
        EXPECT_EQ(savedSpeed(), c.savedAfter) << label;
        client.close(eUI::UI_BATTLE);
        client.runFor(0.1);
    }
}

// At level 20 with 1.5 saved, the first press gives 2. The second meets the locked entry, shows
// the tip and stays at 2. The third gives 1.5 and not another tip, so the place in the cycle moves
// on even when the speed does not.
TEST_F(BattleSpeedTest, PressesCycleTheUnlockedSpeedsAndSaveEachChoice) {
    struct Case {
        std::int64_t level;
        std::string saved;
        std::vector<double> presses;
        // Runs parallel to presses and must be as long, since both are read with the same index.
        std::vector<bool> tipAfter;
    };
    const Case cases[] = {
        // Levels 5 to 24 reach 2, then the locked third entry shows the triple-speed tip and stays at 2. A
        // saved 3 is cut to 2, which stands at entry 2: the first press already meets the locked entry.
        {20, "3", {2, 1.5, 2, 2}, {true, false, false, true}},
        {20, "1.5", {2, 2, 1.5, 2}, {false, true, false, false}},
        {30, "1.5", {2, 3, 1.5, 2}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        player(c.level, 0);
        GlobalFun::SaveKey("阿青_BattleTimeScale", c.saved);
        auto battle = openBattle({});
        ASSERT_TRUE(battle);
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            // A tip left open by the press before would be taken for one raised by this press.
            client.close(eUI::UI_CommonUIShowTips);
            ASSERT_TRUE(client.tap("//btn_back"));
            const std::string label = "level " + std::to_string(c.level) + " press " + std::to_string(i + 1);
            EXPECT_DOUBLE_EQ(battle->getTimeScale(), c.presses[i]) << label;
            // The window and the scheduler each hold the speed and have to agree after each press.
            EXPECT_DOUBLE_EQ(engine::Director::get().scheduler().getTimeScale(), c.presses[i]) << label;
            // A press that meets the locked entry saves too: in the first case the saved 3 has
            // become 2 after one press. The text is compared as a number, so "2" and "2.0" would
            // both pass.
            EXPECT_EQ(std::stod(savedSpeed()), c.presses[i]) << label;
            EXPECT_EQ(!tip().empty(), c.tipAfter[i]) << label << ": " << tip();
            const auto* button = dynamic_cast<engine::ui::Button*>(node("btn_back"));
            EXPECT_EQ(button->getNormalFile(), BattleControls::speedIcon(c.presses[i])) << label;
        }
        client.close(eUI::UI_BATTLE);
        client.runFor(0.1);
    }
}

TEST(BattleSpeedIcons, EachSpeedHasItsIconAndOthersTheFirst) {
    EXPECT_EQ(BattleControls::speedIcon(1.5), "battle/jiasu_1.png");
    EXPECT_EQ(BattleControls::speedIcon(2), "battle/jiasu_2.png");
    EXPECT_EQ(BattleControls::speedIcon(3), "battle/jiasu_3.png");
    // A speed such as 2.5 can be in play when it was saved, so it needs an icon although it is not
    // in the cycle.
    EXPECT_EQ(BattleControls::speedIcon(2.5), "battle/jiasu_1.png");
}

class BattleSkipTest : public BattleWindowTest {};

// Where a fight type has a rule, the rule overrides showJump: the first main-line fight and the
// daily rows set it to false and still expect the button. One VIP level below the limit is
// refused, while the limit itself passes even in a lost battle.
TEST_F(BattleSkipTest, TheVipRuleOfEachFightTypeDecidesTheButtonAndThePress) {
    const std::int64_t vipSkip = vipSkipLevel();
    ASSERT_GT(vipSkip, 0);
    struct Case {
        const char* name;
        std::int64_t fightType;
        // Empty means that no star result is given, as in a first fight; the main line then
        // refuses like it does for 2 stars.
        std::optional<std::int64_t> star;
        bool showJump;
        bool win;
        std::int64_t vip;
        bool bright;
        std::string refusal;  // empty: the press skips
    };
    // The expected texts are built from the same constants and the same VIP level as the limit, so
    // a change in the tables does not break the cases.
    const std::string starsOrVip = GlobalFun::getConsStr(BattleControls::kTextStarsOrVip, 3, vipSkip);
    const std::string vipOnly = GlobalFun::getConsStr(BattleControls::kTextVipOnly, vipSkip);
    const std::string winOrVip = GlobalFun::getConsStr(BattleControls::kTextWinOrVip, vipSkip);
    const Case cases[] = {
        {"main line 2 stars", eFightType::FT_Dup_Normal, 2, true, true, vipSkip - 1, false, starsOrVip},
        {"main line 3 stars", eFightType::FT_Dup_Normal, 3, true, true, 0, true, ""},
        {"main line first fight", eFightType::FT_Dup_Normal, std::nullopt, false, true, 0, false, starsOrVip},
        {"main line 2 stars VIP", eFightType::FT_Dup_Normal, 2, true, false, vipSkip, true, ""},
        {"elite 2 stars", eFightType::FT_Dup_Elite, 2, true, true, 0, false, starsOrVip},
        {"story 1 star", eFightType::FT_Dup_Gerneral, 1, true, true, 0, false, vipOnly},
        {"daily won, hidden by its settings", eFightType::FT_Dup_Vip, std::nullopt, false, true, 0, true, ""},
        {"daily lost", eFightType::FT_Dup_Vip, std::nullopt, false, false, 0, false, winOrVip},
        {"sea trial won", eFightType::FT_Dup_Train, std::nullopt, false, true, 0, false, winOrVip},
        {"tower won", eFightType::FT_SJZD, std::nullopt, true, true, 0, true, ""},
        {"tower lost", eFightType::FT_SJZD, std::nullopt, true, false, 0, false, vipOnly},
        {"arena: no rule", eFightType::FT_Arena, std::nullopt, true, false, 0, true, ""},
    };
    for (const Case& c : cases) {
        player(30, c.vip);
        BattleUiCfg cfg;
        cfg.showJump = c.showJump;
        cfg.Star = c.star;
        auto battle = openBattle({.fightType = c.fightType, .win = c.win, .cfg = cfg});
        ASSERT_TRUE(battle) << c.name;
        const auto* button = dynamic_cast<engine::ui::Button*>(node("btn_fight"));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << c.name;
        // Grey is only a look here. The button stays touchable so that the press can answer with
        // the reason.
        EXPECT_EQ(button->isBright(), c.bright) << c.name;
        ASSERT_TRUE(client.tap("//btn_fight")) << c.name << ": a greyed skip button still takes the press";
        EXPECT_EQ(battle->isJumpClicked(), c.refusal.empty()) << c.name;
        EXPECT_EQ(tip(), c.refusal) << c.name;
        client.close(eUI::UI_CommonUIShowTips);
        client.close(eUI::UI_BATTLE);
        client.runFor(0.1);
    }
}

TEST_F(BattleSkipTest, AFeatureThatHidesTheButtonWithoutARuleKeepsItHidden) {
    BattleUiCfg cfg;
    cfg.showJump = false;
    // This fight type has no skip rule, so showJump decides alone. The rows above with a rule show
    // the button despite the same setting.
    openBattle({.fightType = eFightType::FT_JDXL, .cfg = cfg});
    EXPECT_FALSE(visible("btn_fight"));
}

TEST_F(BattleSkipTest, ADemonBattleWithItsSkipClosedShowsTheNotOpenTipAndGoesOn) {
    player(1, 0);
    // Guards the premise: if level 1 already had this skip open, the press would not be refused.
    ASSERT_FALSE(GlobalFun::funcIsOpen(BattleControls::kFuncMoShenSkip));
    auto battle = openBattle({.fightType = eFightType::FT_MoShen});
    ASSERT_TRUE(client.tap("//btn_fight"));
    EXPECT_FALSE(battle->isJumpClicked());
    EXPECT_NE(tip(), "");
}

TEST_F(BattleSkipTest, TheSkipWorksOnceAndThenRefusesHighlights) {
    auto battle = openBattle({.fightType = eFightType::FT_Arena});
    // The highlight has to be in place before the skip, otherwise its removal below would prove
    // nothing.
    EventManager::sendEvent(EVT::BATTLE_MASK_HERO, std::set<int>{1, 8});
    ASSERT_TRUE(battle->maskedPositions().has_value());
    EXPECT_TRUE(visible("maskLayer"));
    ASSERT_TRUE(client.tap("//btn_fight"));
    EXPECT_TRUE(battle->isJumpClicked());
    EXPECT_FALSE(battle->maskedPositions().has_value()) << "the skip undoes the highlight";
    EXPECT_FALSE(visible("maskLayer"));
    EventManager::sendEvent(EVT::BATTLE_MASK_HERO, std::set<int>{2, 9});
    EXPECT_FALSE(battle->maskedPositions().has_value()) << "no highlight after the skip";
    // The tap finds nothing to press, unlike the greyed button of the VIP cases, which still
    // accepts it.
    EXPECT_FALSE(client.tap("//btn_fight")) << "the skip button takes no more touches";
}

TEST_F(BattleSkipTest, TheWorldBossCountdownRunsInRealSecondsAtEverySpeed) {
    // Each speed is both saved and set on the manager, and all three must give the same readings
    // after the same real time.
    for (const double speed : {1.5, 2.0, 3.0}) {
        GlobalFun::SaveKey("阿青_BattleTimeScale", speed);
        auto battle = openBattle({.fightType = eFightType::FT_WORLDBOSS});
        const auto* button = dynamic_cast<engine::ui::Button*>(node("btn_fight"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(client.text("//Text_LeftTime"), "00:05");
        EXPECT_FALSE(button->isBright());
        EXPECT_FALSE(client.tap("//btn_fight")) << "held while the countdown runs";
        BattleManager::setBattleTimeScale(speed);
        // The scene's heartbeat gets scaled seconds; the countdown must still take 5 real ones.
        client.runFor(4.5);
        EXPECT_EQ(client.text("//Text_LeftTime"), "00:01") << speed;
        EXPECT_FALSE(button->isBright()) << speed;
        // Brings the total to 5.2 real seconds, just past the end, where the button lights up and
        // takes the press.
        client.runFor(0.7);
        EXPECT_EQ(client.text("//Text_LeftTime"), "00:00") << speed;
        EXPECT_TRUE(button->isBright()) << speed;
        EXPECT_TRUE(client.tap("//btn_fight")) << speed;
        EXPECT_TRUE(battle->isJumpClicked()) << speed;
        // The scale is global and would speed up the next round and later tests.
        BattleManager::setBattleTimeScale(1);
        client.close(eUI::UI_BATTLE);
        client.runFor(0.1);
    }
}

TEST(BattleChannelSkip, AListedChannelOrTheBuildFlagSkipsEverything) {
    // Not called below; it provides the running client in which the channel lookups are made.
    TestClient client;
    EXPECT_TRUE(BattleControls::canJump("1001"));
    EXPECT_FALSE(BattleControls::canJump("0"));
    EXPECT_FALSE(BattleControls::canJump("no such channel"));
}

TEST(BattleCountdownText, WholeSecondsRoundUp) {
    EXPECT_EQ(BattleControls::countdownText(5), "00:05");
    EXPECT_EQ(BattleControls::countdownText(4.2), "00:05");
    EXPECT_EQ(BattleControls::countdownText(0.01), "00:01");
    EXPECT_EQ(BattleControls::countdownText(0), "00:00");
}

class BattleBarrageTest : public BattleWindowTest {};

// The first row sits exactly on the limits, level 15 and VIP 3. The rows with VIP 2 and level 14
// miss one of them by one, and the others change the switch or the fight type.
TEST_F(BattleBarrageTest, TheButtonNeedsVipLevelTypeAndTheSwitch) {
    struct Case {
        const char* name;
        std::int64_t level;
        std::int64_t vip;
        std::int64_t fightType;
        std::string key;
        bool shown;
    };
    const Case cases[] = {
        {"all met", 15, 3, eFightType::FT_Dup_Elite, "1", true},
        {"switch never written", 15, 3, eFightType::FT_Dup_Normal, "", false},
        {"switch off", 15, 3, eFightType::FT_Dup_Normal, "0", false},
        {"VIP 2", 15, 2, eFightType::FT_Dup_Normal, "1", false},
        {"level 14", 14, 3, eFightType::FT_Dup_Normal, "1", false},
        {"arena", 15, 3, eFightType::FT_Arena, "1", false},
        {"demon", 15, 3, eFightType::FT_MoShen, "1", true},
    };
    for (const Case& c : cases) {
        player(c.level, c.vip);
        // An empty value stands for a switch that was never written, and it counts as off.
        GlobalFun::SaveKey(BattleControls::kBarrageKey, c.key);
        openBattle({.fightType = c.fightType});
        EXPECT_EQ(visible("Button_Barrage"), c.shown) << c.name;
        client.close(eUI::UI_BATTLE);
        client.runFor(0.1);
    }
}

TEST_F(BattleBarrageTest, TheSettingEventShowsAndHidesTheButton) {
    openBattle({.fightType = eFightType::FT_Dup_Normal});
    EXPECT_FALSE(visible("Button_Barrage"));
    // The player from SetUp has VIP 0, too low for the button to show on opening. The event shows
    // it all the same, so it sets the visibility without asking for the VIP level again.
    EventManager::sendEvent(EVT::BATTLE_BARRAGE, 1);
    EXPECT_TRUE(visible("Button_Barrage"));
    EventManager::sendEvent(EVT::BATTLE_BARRAGE, 0);
    EXPECT_FALSE(visible("Button_Barrage"));
}

}  // namespace
}  // namespace battlewindowtest
