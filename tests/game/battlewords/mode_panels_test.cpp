// The mode panels of the battle window: which fight type shows which panel, and how each panel follows the
// driver's events; the rules behind their numbers.

#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/battle/mode/BattleModePanels.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBoss.h"

#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace battlewordstest {
namespace {

// Builds an empty container that can be found by name. The parent shares ownership, so callers may
// drop the returned pointer and keep a bare one for as long as the tree lives.
engine::Node::Ptr named(const std::string& name, engine::Node* parent) {
    engine::Node::Ptr node = engine::ui::Layout::create();
    node->setName(name);
    parent->addChild(node);
    return node;
}

// A real Text node rather than a container, because the text() helper casts to Text before reading
// the string.
engine::Node::Ptr label(const std::string& name, engine::Node* parent) {
    auto text = engine::ui::Text::create();
    text->setName(name);
    parent->addChild(text);
    return text;
}

// The part of the battle layout the panels use: "uiLayer" with the four mode panels.
class ModePanelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_.enterMainScene();
        root_ = engine::Node::create();
        client_.scene().addChild(root_);
        engine::Node* ui = named("uiLayer", root_.get()).get();
        auto condition = named("panel_win_condition", ui);
        label("title", named("panel_1", condition.get()).get());
        auto second = named("panel_2", condition.get());
        label("title", second.get());
        label("value", second.get());
        auto merit = named("panel_gongxun", ui);
        label("value", named("panel_1", merit.get()).get());
        label("value", named("panel_2", merit.get()).get());
        auto extra = named("panel_drop_extral", ui);
        for (const char* name : {"panel_1", "panel_2", "panel_3"}) {
            auto part = named(name, extra.get());
            label("title", part.get());
            label("value", part.get());
        }
        auto duel = named("panel_pvp", ui);
        for (const char* name : {"panel_friend", "panel_enemy"}) {
            auto card = named(name, duel.get());
            named("head", card.get());
            label("text_name", card.get());
            label("text_power", card.get());
            named("img_frist", card.get());
        }
        // Hidden from the start, so a panel found visible later was shown by the code under test.
        for (const char* name : {"panel_win_condition", "panel_gongxun", "panel_drop_extral"}) {
            find(name)->setVisible(false);
        }
        // The store is global, and one test below puts it into the bonus period; without the reset
        // that state would carry over into later tests.
        LegionBossStore::get().reset();
    }
    void TearDown() override {
        // Event handlers are registered for the window, while events are sent globally. They are
        // removed here so that no event can reach panels that are about to be destroyed.
        window_->unregistAllEvents();
        g_clearLegionActor();
    }

    // The day record names chapter 1 unfinished, so it is the chapter under attack.
    static void attackChapterOne() {
        pkt::SC_FactionGetDupBaseInfoRet day{};
        day.duplist.push_back(pkt::OneFactionDupInfo{1, false, {}, {}, {}});
        g_getLegionActor().setDungeonBaseInfo(day);
    }
    engine::Node* find(const std::string& path) const {
        return engine::ui::findByName(root_.get(), "//" + path);
    }
    std::string text(const std::string& panel, const std::string& part, const std::string& name) const {
        auto* node = dynamic_cast<engine::ui::Text*>(find(panel)->getChildByName(part)->getChildByName(name));
        return node != nullptr ? node->getString() : "<none>";
    }
    // Not the SetUp of the test framework: each test calls this one itself. It stores fight type
    // and level in the shared data pool before the panels are built, and a second call replaces
    // the panels of the first.
    void setUp(std::int64_t fightType, std::optional<std::int64_t> level = std::nullopt) {
        BattleDataPool::get().setBattleType(fightType);
        BattleUiCfg cfg;
        cfg.currlevel = level;
        BattleDataPool::get().setBattleUiCfg(cfg);
        WidgetBinder layout(*window_, *root_, "battle layout");
        panels_ = std::make_unique<BattleModePanels>(*window_, layout);
    }

    TestClient client_;
    engine::Node::Ptr root_;
    std::shared_ptr<GameUI> window_ = std::make_shared<GameUI>();
    // Members are destroyed in reverse order, so the panels, which were given references to the
    // window and the layout, go before window_ and root_.
    std::unique_ptr<BattleModePanels> panels_;
};

TEST_F(ModePanelsTest, EachFightTypeShowsOnlyItsOwnPanel) {
    struct Case {
        std::int64_t type;
        const char* shown;
    };
    // The guild panel shows only when a chapter is under attack; without this line the FT_LEGION
    // case would find it hidden.
    attackChapterOne();
    for (const Case& c :
         {Case{eFightType::FT_SJZD, "panel_win_condition"}, Case{eFightType::FT_MoShen, "panel_gongxun"},
          Case{eFightType::FT_LEGION, "panel_drop_extral"}, Case{eFightType::FT_Dup_Normal, ""}}) {
        for (const char* name : {"panel_win_condition", "panel_gongxun", "panel_drop_extral"}) {
            find(name)->setVisible(false);
        }
        setUp(c.type, 2);
        panels_->initPanels();
        for (const char* name : {"panel_win_condition", "panel_gongxun", "panel_drop_extral"}) {
            // The empty name of the normal dungeon case equals no panel name, so that case
            // requires all three panels to be hidden.
            EXPECT_EQ(find(name)->isVisible(), std::string(name) == c.shown)
                << name << " for type " << c.type;
        }
        // The next setUp destroys the current panels, so their handlers must be gone first.
        window_->unregistAllEvents();
    }
}

TEST_F(ModePanelsTest, RoundLimitFollowsTheRoundCounter) {
    setUp(eFightType::FT_SJZD, 2);  // win within 8 rounds
    panels_->showWinCondition();
    EXPECT_EQ(text("panel_win_condition", "panel_1", "title"), "在8回合内获胜");
    EXPECT_EQ(text("panel_win_condition", "panel_2", "title"), "当前回合：");
    EXPECT_EQ(text("panel_win_condition", "panel_2", "value"), "0");
    EventManager::sendEvent(EVT::BATTLE_UPDATE_ROUND, 3);
    EXPECT_EQ(text("panel_win_condition", "panel_2", "value"), "3");
}

TEST_F(ModePanelsTest, FallenCountIgnoresTheHiddenWeaponAndTheEnemy) {
    setUp(eFightType::FT_SJZD, 4);  // at most 2 own deaths
    panels_->showWinCondition();
    EXPECT_EQ(text("panel_win_condition", "panel_1", "title"), "我方死亡不超过2人");
    // Of the five positions sent, 7 is the place of the own hidden weapon, and 9 and 14 belong to
    // the enemy, which leaves 3 and 6. The order is mixed so that a wrong count cannot come out
    // right by stopping early.
    for (const int pos : {3, 7, 9, 14, 6}) {
        EventManager::sendEvent(EVT::BATTLE_POS_DIE, pos);
    }
    EXPECT_EQ(text("panel_win_condition", "panel_2", "value"), "2") << "only positions 3 and 6 count";
}

TEST_F(ModePanelsTest, TowerLevelWithoutConditionOrWithAllEnemiesStaysHidden) {
    for (const std::optional<std::int64_t> level :
         {std::optional<std::int64_t>(1), std::optional<std::int64_t>(99), std::optional<std::int64_t>()}) {
        setUp(eFightType::FT_SJZD, level);
        // Shown on purpose first: the panel starts out hidden, so without this line the test would
        // pass even if showWinCondition did nothing.
        find("panel_win_condition")->setVisible(true);
        panels_->showWinCondition();
        EXPECT_FALSE(find("panel_win_condition")->isVisible()) << level.value_or(-1);
    }
}

TEST_F(ModePanelsTest, MeritCountsWholeDamageAndOnePerThousand) {
    setUp(eFightType::FT_MoShen);
    panels_->showGongxun();
    EXPECT_EQ(text("panel_gongxun", "panel_1", "value"), "0");
    // 999.5 tests both roundings: the damage is cut to 999 instead of rounded to 1000, and the
    // merit, one per full thousand, stays at 0.
    EventManager::sendEvent(EVT::BATTLE_UPDATE_HURT, 999.5);
    EXPECT_EQ(text("panel_gongxun", "panel_1", "value"), "999");
    EXPECT_EQ(text("panel_gongxun", "panel_2", "value"), "0");
    EventManager::sendEvent(EVT::BATTLE_UPDATE_HURT, 2000.0);
    EXPECT_EQ(text("panel_gongxun", "panel_2", "value"), "2");
}

TEST_F(ModePanelsTest, ContributionGrowsFromTheBaseWithTheDamage) {
    attackChapterOne();  // base 190
    setUp(eFightType::FT_LEGION);
    const double cap = static_cast<double>(g_getLegionActor().getCurLvMemCnt());
    // The number of members divides the enemy's total hit points below, so zero must be ruled out
    // before the share is computed.
    ASSERT_GT(cap, 0);
    panels_->enemyTotalHp = 1'000'000;
    panels_->showGongXian();
    EXPECT_FALSE(find("panel_drop_extral")->getChildByName("panel_1")->isVisible());
    EXPECT_EQ(text("panel_drop_extral", "panel_3", "value"), "190");
    const double share = 1'000'000 / cap;
    // Half a share would give exactly 10, where a tiny floating-point error could show 199. With
    // 0.525 the bonus is 0.525 * 20 = 10.5, and 190 + 10.5 is cut to a stable 200.
    const double damage = share * 0.525;  // a bonus of 10.5
    EventManager::sendEvent(EVT::BATTLE_UPDATE_HURT, damage);
    EXPECT_EQ(text("panel_drop_extral", "panel_2", "value"), std::to_string(static_cast<long long>(damage)));
    EXPECT_EQ(text("panel_drop_extral", "panel_3", "value"), "200")
        << "about half a share earns about half the bonus";
    // Three shares would earn 60, but the bonus is capped at 20, so the value stops at 190 + 20 =
    // 210.
    EventManager::sendEvent(EVT::BATTLE_UPDATE_HURT, share * 3);
    EXPECT_EQ(text("panel_drop_extral", "panel_3", "value"), "210") << "the bonus stops at 20";
}

TEST_F(ModePanelsTest, GuildDungeonWithoutAnAttackedChapterShowsNothing) {
    setUp(eFightType::FT_LEGION);
    panels_->showGongXian();
    EXPECT_FALSE(find("panel_drop_extral")->isVisible());
}

TEST_F(ModePanelsTest, GuildBossOutsideTheBonusPeriodStartsAtOnce) {
    setUp(eFightType::FT_LEGIONBOSS_BATTLE);
    int started = 0;
    panels_->showLegionBossAddtion([&started] { ++started; });
    EXPECT_EQ(started, 1);
    // From here on the same call must wait: the callback is kept until the labels have played, so
    // the count stays at 1 right after it and reaches 2 once 3.6 s have run.
    LegionBossStore::get().state = legionBossStateEnum::AdditionFight;
    panels_->showLegionBossAddtion([&started] { ++started; });
    EXPECT_EQ(started, 1) << "in the bonus period the labels play first";
    client_.runFor(3.6);
    EXPECT_EQ(started, 2);
}

TEST(ModeRules, WinConditionTexts) {
    // A normal win has no extra condition, so the result is empty and there is nothing to show.
    EXPECT_FALSE(winConditionTexts(g_BattleWinType::Normal, 0));
    const auto hp = winConditionTexts(g_BattleWinType::HpLeft, 60);
    ASSERT_TRUE(hp);
    EXPECT_EQ(hp->title, "我方总血量高于60%");
    EXPECT_EQ(hp->subtitle, "我方血量：");
    EXPECT_EQ(hp->firstValue, "100%");
}

// The percentage is cut, not rounded: 2000 of 3000 is 66.67 and shows 66%. One point left of 3000
// shows 0% although the side still lives, and a negative loss goes above 100% because nothing caps
// it.
TEST(ModeRules, HitPointsLeftNeverRoundUp) {
    EXPECT_EQ(hpLeftText(3000, 1000), "66%");
    EXPECT_EQ(hpLeftText(3000, 0), "100%");
    EXPECT_EQ(hpLeftText(3000, 2999), "0%");
    EXPECT_EQ(hpLeftText(3000, -300), "110%") << "healing counts back";
}

// The arguments are base, damage, enemy hit points and members. One share is 3,000,000 / 30 =
// 100,000, so 50,000 damage earns half of the 20 bonus (190 + 10 = 200), and 400,000, four shares,
// still earns only 20.
TEST(ModeRules, ContributionTable) {
    struct Case {
        double damage;
        double expected;
    };
    for (const Case& c : {Case{0, 190}, Case{50'000, 200}, Case{100'000, 210}, Case{400'000, 210}}) {
        EXPECT_DOUBLE_EQ(guildContribution(190, c.damage, 3'000'000, 30), c.expected) << c.damage;
    }
    EXPECT_DOUBLE_EQ(guildContribution(10, 1000.0 / 20, 1000, 20), 30)
        << "damage of one member's share adds 20";
    EXPECT_DOUBLE_EQ(guildContribution(10, 1000, 1000, 20), 30) << "the share is capped at 20";
    // Half a share: 1000 / 20 = 50 per member, so 25 damage adds 10 to the base of 10.
    EXPECT_DOUBLE_EQ(guildContribution(10, 25, 1000, 20), 20);
}

}  // namespace
}  // namespace battlewordstest
