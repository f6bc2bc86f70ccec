// The battle window: the curtain that opens it, the map and its scroll between waves, the round, wave,
// combo, damage and drop indicators, the screen effects, and the whole road from the curtain to BATTLE_OVER,
// with the battles that once never ended.

#include "BattleWindowFixture.h"

#include "app/global/EVT.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/BattleEvents.h"
#include "app/ui/battle/actor/Actor.h"
#include "app/ui/battle/skill/BattleSkillPlayer.h"
#include "app/ui/battle/window/BattleBeforeAnim.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/armature/ArmatureData.h"
#include "engine/base/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace battlewindowtest {
namespace {

// Start heights below are offsets from this y. For the 1430-high map the offset is 145, half of
// 1430 - 1140, where 1140 is the height that leaves the map at the centre.
constexpr float kCentreY = 480;

class BattleCurtainTest : public BattleWindowTest {};

TEST_F(BattleCurtainTest, TheWindowOpensAtTheFrameEventBeneathTheCurtainWhichSwallowsTouches) {
    setBattle({.fightType = eFightType::FT_Arena, .withFighters = true});
    // The curtain's own animation file, with its "ChuXian" frame event.
    client.writeResource("uieffect/effect_kaichang_wu/effect_kaichang_wu.ExportJson",
                         R"({"armatures": [{"name": "effect_kaichang_wu", "fps": 30, "bones": ["Layer1"],
                             "movements": [{"name": "play", "frames": 45, "events": [
                               {"name": "ChuXian", "frame": 15, "bone": "Layer1"}]}]}]})");
    int appeared = 0;
    // The handler is a named object because the same one has to be handed to unregistEvent at the
    // end; it counts into a local variable and must not outlive this test.
    const EventHandler listener([&appeared](const EventArgs&) { ++appeared; });
    EventManager::registEvent(EVT::BATTLE_MAP_APPER, listener);
    client.open(eUI::UI_BATTLE_BEFORE_ANIM);
    EXPECT_FALSE(client.isOpen(eUI::UI_BATTLE));
    // "ChuXian" is frame 15 of 45 at 30 frames a second.
    client.runFor(0.4);
    // At 0.4 s the frame event is still ahead, since 15 / 30 = 0.5 s. The next 0.2 s carry the
    // clock to 0.6 s, just past it.
    EXPECT_FALSE(client.isOpen(eUI::UI_BATTLE));
    client.runFor(0.2);
    ASSERT_TRUE(client.isOpen(eUI::UI_BATTLE));
    ASSERT_TRUE(client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM));
    const std::vector<WindowId> order = client.order();
    ASSERT_GE(order.size(), 2U);
    // order() lists the topmost window first, so index 0 is the one that meets a touch before the
    // others.
    EXPECT_EQ(order[0], eUI::UI_BATTLE_BEFORE_ANIM) << "the curtain stays above the battle window";
    EXPECT_EQ(appeared, 0);
    auto battle = client.window<BattleUI>(eUI::UI_BATTLE);
    client.tap("//btn_fight");
    EXPECT_FALSE(battle->isJumpClicked()) << "a tap during the curtain reaches nothing";
    // The animation lasts 45 / 30 = 1.5 s. This run brings the total to 1.6 s, after which the
    // curtain has closed and BATTLE_MAP_APPER has come exactly once.
    client.runFor(1.0);
    EXPECT_FALSE(client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM));
    EXPECT_EQ(appeared, 1);
    EXPECT_TRUE(client.isOpen(eUI::UI_BATTLE));
    EventManager::unregistEvent(EVT::BATTLE_MAP_APPER, listener);
}

class BattleMapTest : public BattleWindowTest {
  protected:
    // Sets the size the window reads for the default background, 2_1. Call it before the window
    // opens, because the start position is worked out from this height at opening.
    void mapHeight(float height) {
        engine::ui::TextureSizes::get().set("pic/battlemap/2_1.png", {640, height});
    }
    float mapY() { return node("bgImg")->getPosition().y; }
};

TEST_F(BattleMapTest, ATallMapStartsByTheNumberOfWavesAndAOneScreenMapAtTheCentre) {
    struct Case {
        float height;
        int waves;
        float y;
    };
    // Three waves start the tall map at 480 + 145 = 625, two at 480 and one at 335. Five waves
    // give the same 625 as three, so the offset stops growing there. The 1140-high map stays at
    // 480 even with three waves.
    for (const Case& c :
         {Case{1430, 3, kCentreY + 145}, Case{1430, 2, kCentreY}, Case{1430, 1, kCentreY - 145},
          Case{1430, 5, kCentreY + 145}, Case{1140, 3, kCentreY}}) {
        mapHeight(c.height);
        openBattle({.enemyWaves = c.waves});
        EXPECT_FLOAT_EQ(mapY(), c.y) << c.height << " high, " << c.waves << " waves";
        client.close(eUI::UI_BATTLE);
        // The short run lets the close take effect before the next case opens the same window
        // again.
        client.runFor(0.1);
    }
}

TEST_F(BattleMapTest, TheBackgroundIsTheCheckpointsForDungeonsRandomForTheGuildBossAndElseTheDefault) {
    // The expected name comes from the game data, so the test follows the table when the
    // checkpoint's background changes. The assertion guards the dereference in the first case
    // below.
    const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(101);
    ASSERT_NE(row, nullptr);
    struct Case {
        std::int64_t fightType;
        std::optional<std::int64_t> checkpoint;
        std::string name;
    };
    // The first case takes the row's background, or 2_1 when that field is empty. The second is a
    // dungeon whose checkpoint id yields no background and falls back to 2_1. The third shows that
    // an arena battle ignores a checkpoint even when one is set.
    for (const Case& c :
         {Case{eFightType::FT_Dup_Normal, 101, row->battleBg.empty() ? "2_1" : row->battleBg},
          Case{eFightType::FT_Dup_Elite, 999999, "2_1"}, Case{eFightType::FT_Arena, 101, "2_1"}}) {
        auto battle = openBattle({.fightType = c.fightType, .checkpoint = c.checkpoint});
        EXPECT_EQ(battle->backgroundName(), c.name) << c.fightType;
        const auto* image = dynamic_cast<engine::ui::ImageView*>(node("bgImg"));
        EXPECT_EQ(image->getRenderFile(), "pic/battlemap/" + c.name + ".png");
        client.close(eUI::UI_BATTLE);
        client.runFor(0.1);
    }
    const std::set<std::string> legionMaps{"1_1", "1_3", "2_1", "2_3", "3_1",
                                           "3_3", "4_3", "5_3", "6_3", "7_1"};
    std::set<std::string> seen;
    // The draw is random, so one opening proves little. With even chances, 40 openings would show
    // three names or fewer with a probability below 1e-18, which keeps the last check steady.
    for (int i = 0; i < 40; ++i) {
        auto battle = openBattle({.fightType = eFightType::FT_LEGIONBOSS_BATTLE});
        EXPECT_EQ(legionMaps.count(battle->backgroundName()), 1U) << battle->backgroundName();
        seen.insert(battle->backgroundName());
        client.close(eUI::UI_BATTLE);
        client.runFor(0.05);
    }
    // Asking for all ten names would be too strict: with even draws, about one run in seven would
    // miss at least one of them in 40 openings.
    EXPECT_GT(seen.size(), 3U) << "the guild boss draws among its ten maps";
}

TEST_F(BattleMapTest, EachWaveScrollsATallMapAndTheFightersHopWhileAOneScreenMapStays) {
    for (const float height : {1430.0F, 1140.0F}) {
        mapHeight(height);
        // The key is the player's name followed by the setting, and it is written before the
        // window opens so that the battle starts with this speed.
        GlobalFun::SaveKey("阿青_BattleTimeScale", "1.5");
        setBattle({.enemyWaves = 3, .withFighters = true});
        client.open(eUI::UI_BATTLE);
        // On the full road this event arrives as the curtain ends. Here the window is opened
        // without a curtain, so the test sends it to let wave 1 enter.
        EventManager::sendEvent(EVT::BATTLE_MAP_APPER);
        client.runFor(1.5);
        ASSERT_EQ(BattleManager::getCurGroupIndex(), 1) << "wave 1 entered";
        const float start = mapY();
        EventManager::sendEvent(EVT::BATTLE_MAP_MOVE);
        // The wait is built from the configured jump time plus a margin of 0.2 s, so a changed
        // jumpTime needs no new number here.
        client.runFor(BattleCfg().jumpTime * 1.5 + 0.2);
        // With three waves the tall map starts at 625 and one scroll takes it down 145 to 480. The
        // one-screen map must still be where it was before the event.
        EXPECT_FLOAT_EQ(mapY(), height > 1200 ? kCentreY : start) << height;
        // Wave 2 comes in with its banner.
        ASSERT_TRUE(client.runUntil([] { return BattleManager::getCurGroupIndex() == 2; }, 5)) << height;
        client.close(eUI::UI_BATTLE);
        client.runFor(0.1);
        // The wave index is held statically by BattleManager and outlives the window, so it is
        // reset before the second height expects to see wave 1 enter.
        BattleManager::reset();
    }
}

class BattleIndicatorTest : public BattleWindowTest {};

TEST_F(BattleIndicatorTest, TheRoundLimitFollowsTheServerBattleType) {
    struct Case {
        int serverType;
        std::string text;
    };
    // The limits are 20, 13 and 5 for the three server types. Round 7 lies beyond the last limit
    // and is still shown as sent, so the text does not clamp the round.
    for (const Case& c : {Case{g_BattleType::Normal, "7/20"}, Case{g_BattleType::DupDailyRound, "7/13"},
                          Case{g_BattleType::LegionBoss, "7/5"}}) {
        openBattle({.serverType = c.serverType});
        EventManager::sendEvent(EVT::BATTLE_UPDATE_ROUND, 7);
        EXPECT_EQ(client.text("//text_round"), c.text);
        client.close(eUI::UI_BATTLE);
        client.runFor(0.1);
    }
}

TEST_F(BattleIndicatorTest, TheComboShowsFromTwoAndStaysTwoSecondsFromTheLatestCount) {
    openBattle({});
    // A count of 1 is not yet a combo and must leave the panel hidden.
    EventManager::sendEvent(EVT::BATTLE_LIANJI_TIME, 1);
    EXPECT_FALSE(visible("panel_lianji"));
    EventManager::sendEvent(EVT::BATTLE_LIANJI_TIME, 2);
    EXPECT_TRUE(visible("panel_lianji"));
    client.runFor(1.5);
    EventManager::sendEvent(EVT::BATTLE_LIANJI_TIME, 3);
    EXPECT_EQ(client.text("//FontLabel_lianji"), "3");
    // This ends 3.0 s after the count of 2 but 1.5 s after the count of 3. A hold that still ran
    // from the first count would have hidden the panel a second ago.
    client.runFor(1.5);
    EXPECT_TRUE(visible("panel_lianji")) << "the second count restarted the hold";
    // Now 2.2 s have passed since the count of 3, more than the two-second hold.
    client.runFor(0.7);
    EXPECT_FALSE(visible("panel_lianji"));
}

TEST_F(BattleIndicatorTest, ASecondTotalDamageReplacesTheFirstAndRestartsItsHold) {
    openBattle({});
    EventManager::sendEvent(EVT::BATTLE_TOTAL_HURT, 1234.7);
    EXPECT_TRUE(visible("panel_hurt"));
    // The fraction is cut off, not rounded: 1234.7 shows as 1234, where rounding would give 1235.
    EXPECT_EQ(client.text("//FontLabel_hurt"), "1234");
    client.runFor(1.5);
    EventManager::sendEvent(EVT::BATTLE_TOTAL_HURT, 88.0);
    EXPECT_EQ(client.text("//FontLabel_hurt"), "88");
    engine::Node* label = node("FontLabel_hurt");
    const float panelWidth = node("panel_hurt")->getContentSize().width;
    // The number changed from four digits to two, so its label has to be placed anew: its left
    // edge plus its new width must meet the panel's right edge.
    EXPECT_FLOAT_EQ(label->getPosition().x + label->getContentSize().width, panelWidth) << "right-aligned";
    // The picture hangs on the label's left edge with a gap of 15, so it has to move whenever the
    // width of the number changes.
    EXPECT_FLOAT_EQ(node("Image_hurt")->getPosition().x, label->getPosition().x - 15);
    // This point is 3.0 s after the first total and 1.5 s after the second, so the panel is
    // visible only if the second total restarted the hold. The further 0.6 s reach 2.1 s, past its
    // end.
    client.runFor(1.5);
    EXPECT_TRUE(visible("panel_hurt"));
    client.runFor(0.6);
    EXPECT_FALSE(visible("panel_hurt"));
}

TEST_F(BattleIndicatorTest, DropCountersCountCardsAndSkippedWavesOnlyWhenShown) {
    openBattle({});
    ASSERT_TRUE(visible("panel_drop"));
    EXPECT_EQ(client.text("//text_wujiang"), "0");
    // Direct increments are added at once and without a card: 2 partners and 3 commodities go to
    // their own counters, and the equip counter stays at 0.
    EventManager::sendEvent(EVT::DRIECT_INC_DROP, std::map<std::int64_t, std::int64_t>{
                                                      {RewardType::partner, 2}, {RewardType::commodity, 3}});
    EXPECT_EQ(client.text("//text_wujiang"), "2");
    EXPECT_EQ(client.text("//text_zhuanbei"), "0");
    EXPECT_EQ(client.text("//text_daoju"), "3");
    pkt::OneReward drop;
    drop.RewardType = RewardType::equip;
    drop.defineid = 30001;
    drop.count = 1;
    // A dropped reward takes the slower way: its card flies from the given point, and the counter
    // rises when the flight is over, not when the event is sent.
    EventManager::sendEvent(EVT::SHOW_DROP_CARD, engine::Vec2{320, 700}, drop);
    EXPECT_EQ(client.text("//text_zhuanbei"), "0") << "the card is still flying";
    client.runFor(3);
    EXPECT_EQ(client.text("//text_zhuanbei"), "1");
    EXPECT_EQ(node("effectLayer")->getChildren().size(), 0U) << "the card is gone";
    client.close(eUI::UI_BATTLE);
    client.runFor(0.1);

    BattleUiCfg cfg;
    // The choice is part of the window's configuration, so it needs a fresh window. Both drop
    // events must then do nothing: no counters are kept and no card enters the effect layer.
    cfg.showDrop = false;
    auto battle = openBattle({.cfg = cfg});
    EXPECT_FALSE(visible("panel_drop"));
    EventManager::sendEvent(EVT::SHOW_DROP_CARD, engine::Vec2{320, 700}, drop);
    EventManager::sendEvent(EVT::DRIECT_INC_DROP,
                            std::map<std::int64_t, std::int64_t>{{RewardType::partner, 2}});
    EXPECT_TRUE(battle->dropCounters().empty());
    EXPECT_EQ(node("effectLayer")->getChildren().size(), 0U);
}

TEST_F(BattleIndicatorTest, TheShakeReturnsTheFieldAndASkipEmptiesTheEffectLayer) {
    openBattle({});
    EventManager::sendEvent(EVT::BATTLE_SHACK_SCREEN);
    client.runFor(0.2);
    // The tolerance of 0.5 allows for the movement being advanced in frames, which need not land
    // exactly on 0.2 s.
    EXPECT_NEAR(node("bgPanel")->getPosition().y, 10, 0.5) << "up 10 in the first 0.2 s";
    // A new shake starts again from the field's place instead of adding to the one under way.
    EventManager::sendEvent(EVT::BATTLE_SHACK_SCREEN);
    // The first shake has lifted the field by about 10. If the second began from there, its moves
    // of up 10, down 20 and back up 10 would leave the field 10 too high.
    EXPECT_EQ(node("bgPanel")->getPosition(), engine::Vec2(0, 0));
    client.runFor(0.4);
    EXPECT_NEAR(node("bgPanel")->getPosition().y, -10, 0.5) << "then down 20";
    // The clock is now 0.7 s into the second shake, and the exact comparison shows that no
    // remainder of the movement is left on the field.
    client.runFor(0.3);
    EXPECT_EQ(node("bgPanel")->getPosition(), engine::Vec2(0, 0));
    EventManager::sendEvent(EVT::ADD_EFFECT_TO_BATTLE, engine::Node::create(), engine::Vec2{10, 20});
    // The point is optional. An effect sent without one still joins the layer, which the count of
    // 2 shows.
    EventManager::sendEvent(EVT::ADD_EFFECT_TO_BATTLE, engine::Node::create());
    ASSERT_EQ(node("effectLayer")->getChildren().size(), 2U);
    EXPECT_EQ(node("effectLayer")->getChildren()[0]->getPosition(), engine::Vec2(10, 20));
    EventManager::sendEvent(EVT::ADD_EFFECT_TO_BATTLE, engine::Node::create(), engine::Vec2{0, 0},
                            eHostType::HT_MapLayer);
    EventManager::sendEvent(EVT::BATTLE_CLEAR_EFFECT);
    EXPECT_TRUE(node("effectLayer")->getChildren().empty());
}

TEST_F(BattleIndicatorTest, FightersOutsideTheFourteenPositionsAreRefused) {
    openBattle({});
    engine::Node* layer = node("battleLayer");
    const std::size_t before = layer->getChildren().size();
    // These are the values just outside both ends of the range 1 to 14, and a negative one. Each
    // must leave the layer's child count unchanged and write an error that names the position.
    for (const int pos : {0, 15, -1}) {
        EventManager::sendEvent(EVT::ADD_HERO_TO_BATTLE, engine::Node::create(), pos);
    }
    EXPECT_EQ(layer->getChildren().size(), before);
    // The upper end itself is accepted, so the check refuses from 15 on and not from 14.
    EventManager::sendEvent(EVT::ADD_HERO_TO_BATTLE, engine::Node::create(), 14);
    EXPECT_EQ(layer->getChildren().size(), before + 1);
    for (const char* refused : {"position 0 cannot", "position 15 cannot", "position -1 cannot"}) {
        EXPECT_TRUE(client.log().containsError(refused)) << refused;
    }
}

TEST_F(BattleIndicatorTest, ThePictureOfTheFieldWaitsForAFighterOnIt) {
    auto window = openBattle({});
    // The layer has children before any fighter arrives, so counting children cannot tell whether
    // the field is empty. isEntering() has to look for a visible fighter instead, as the next
    // steps show.
    ASSERT_FALSE(node("battleLayer")->getChildren().empty()) << "the layout's own layers lie on the field";
    EXPECT_TRUE(window->isEntering()) << "an empty field";
    auto hidden = engine::Node::create();
    hidden->setVisible(false);
    EventManager::sendEvent(EVT::ADD_HERO_TO_BATTLE, hidden, 1);
    EXPECT_TRUE(window->isEntering()) << "a fighter not yet shown";
    EventManager::sendEvent(EVT::ADD_HERO_TO_BATTLE, engine::Node::create(), 8);
    EXPECT_FALSE(window->isEntering());
}

TEST_F(BattleIndicatorTest, DelayedCallsDieWithTheWindow) {
    openBattle({});
    int calls = 0;
    EventManager::sendEvent(EVT::BATTLE_DELAY_PERFORM, 0.5, std::function<void()>([&calls] { ++calls; }));
    EventManager::sendEvent(EVT::BATTLE_DELAY_PERFORM, 5.0, std::function<void()>([&calls] { ++calls; }));
    // The 0.5 s call is due within this second, while the 5 s call is still pending when the
    // window closes. The later 6 s run passes its due time, and the count must stay at 1.
    client.runFor(1);
    EXPECT_EQ(calls, 1);
    client.close(eUI::UI_BATTLE);
    client.runFor(6);
    EXPECT_EQ(calls, 1);
}

class BattleRoadTest : public BattleWindowTest {};

TEST_F(BattleRoadTest, FromTheCurtainToBattleOverWithoutAResultWindowForAFriendDuel) {
    setBattle({.fightType = eFightType::None, .enemyWaves = 1, .withFighters = true});
    std::vector<std::int64_t> over;
    const EventHandler listener(
        [&over](const EventArgs& args) { over.push_back(args.get<std::int64_t>(0)); });
    EventManager::registEvent(EVT::BATTLE_OVER, listener);
    client.open(eUI::UI_BATTLE_BEFORE_ANIM);
    // Each stage has its own time limit, so a failure shows where the road stopped: the window's
    // opening, the curtain's end or the window's own close. The test closes nothing itself.
    ASSERT_TRUE(client.runUntil([this] { return client.isOpen(eUI::UI_BATTLE); }, 3));
    EXPECT_EQ(BattleManager::getStepPlayer(), &battleskill::BattleSkillPlayer::get())
        << "the window plays its steps with the skill sequencing";
    ASSERT_TRUE(client.runUntil([this] { return !client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM); }, 3));
    ASSERT_TRUE(client.runUntil([this] { return !client.isOpen(eUI::UI_BATTLE); }, 10))
        << "an empty step queue ends, the dispatch stops a battle without fight type";
    // One entry means that the battle ended once; a second BATTLE_OVER would fail here.
    EXPECT_EQ(over.size(), 1U);
    // The scheduler is shared by the whole client, so a battle speed left on it would carry over
    // to everything after the battle.
    EXPECT_DOUBLE_EQ(engine::Director::get().scheduler().getTimeScale(), 1);
    EventManager::unregistEvent(EVT::BATTLE_OVER, listener);
}

// Battles that once never ended, played from the curtain with the real window, its intros and its steps.
class BattleHangTest : public BattleWindowTest {
  protected:
    void SetUp() override {
        BattleWindowTest::SetUp();
        // Lines for the talks before wave 1 of talk groups 1 and 10000, so that each waits for its taps.
        const std::filesystem::path update = client.tempDir() / "update_data";
        std::filesystem::create_directories(update);
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // loader below therefore reads a complete file.
        std::ofstream(update / "storyTalkPoint.json") << R"({
  "500": [{"heroDefineid": 0, "showName": "", "location": 1, "talkText": "来者何人？"}],
  "10001": [{"heroDefineid": 0, "showName": "", "location": 1, "talkText": "醒醒，敌人来了！"}]
})";
        // path::string() gives no trailing slash, so one is added. The folder has to be set before
        // reloadConfig, which then reads the talk table again with the lines written above.
        gamedata::loader().setUpdateDataFolder(update.string() + "/");
        gamedata::loader().reloadConfig("storyTalkPoint");
        EventManager::registEvent(EVT::GUIDE_STORYSTART, talkOpened_);
        EventManager::registEvent(EVT::BATTLE_OVER, battleOver_);
    }
    void TearDown() override {
        // Both handlers capture this fixture, so they are taken off before the base class tears
        // down and the fixture goes away.
        EventManager::unregistEvent(EVT::GUIDE_STORYSTART, talkOpened_);
        EventManager::unregistEvent(EVT::BATTLE_OVER, battleOver_);
        BattleWindowTest::TearDown();
    }

    // Builds a reply with one own group and one enemy group per wave. Positions count from 0 here:
    // own fighters take 0 upward and enemies 7 upward, so {0, 1} gives an empty first wave and a
    // second with one fighter at 7. The client counts the same places from 1.
    static pkt::SC_BattleReply reply(int ownFighters, std::vector<int> enemiesPerWave,
                                     std::vector<pkt::OneBattleQueue> steps, int serverType) {
        pkt::SC_BattleReply made;
        made.win = 1;
        made.battletype = static_cast<std::uint8_t>(serverType);
        pkt::FighterGroup own;
        for (int i = 0; i < ownFighters; ++i) {
            own.fighterlist.push_back(fighter(static_cast<std::uint8_t>(i)));
        }
        made.down.push_back(own);
        for (const int count : enemiesPerWave) {
            pkt::FighterGroup enemies;
            for (int i = 0; i < count; ++i) {
                enemies.fighterlist.push_back(fighter(static_cast<std::uint8_t>(7 + i)));
            }
            // A count of 0 still adds its group, so the wave exists but has nobody in it, which is
            // what the empty-wave cases need.
            made.up.push_back(enemies);
        }
        made.battlequeue = std::move(steps);
        return made;
    }

    // Taps the talk that shows now, if any.
    void tapTalk() {
        if (client.isShown(eUI::UI_StoryTalk)) {
            client.tap("//Panel_click");
        }
    }

    // From the curtain to the window's close, tapping through the talks; false when it does not end in time.
    bool playToTheEnd(double timeoutSeconds) {
        client.open(eUI::UI_BATTLE_BEFORE_ANIM);
        // The condition is also the driver: each time it is checked it first taps an open talk. It
        // needs BATTLE_OVER as well as both windows closed, since closed windows alone would also
        // fit a battle that never started. Clear battleOver before a second run, or an old entry
        // meets the first part at once.
        return client.runUntil(
            [this] {
                tapTalk();
                return !battleOver.empty() && !client.isOpen(eUI::UI_BATTLE) &&
                       !client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM);
            },
            timeoutSeconds);
    }

    // Talk ids in the order in which the talks opened.
    std::vector<int> talks;
    // The scheduler's time scale at the moment each talk opened, with the same indices as talks.
    std::vector<double> talkSpeeds;
    // The fight type carried by each BATTLE_OVER, so its size is also the number of endings.
    std::vector<std::int64_t> battleOver;

  private:
    EventHandler talkOpened_{[this](const EventArgs& args) {
        talks.push_back(args.get<int>(0));
        talkSpeeds.push_back(engine::Director::get().scheduler().getTimeScale());
    }};
    EventHandler battleOver_{
        [this](const EventArgs& args) { battleOver.push_back(args.get<std::int64_t>(0)); }};
};

// One step of the queue, in the reply's positions counted from 0: strike(0, 7) lets the first own
// fighter act on the first enemy place.
pkt::OneBattleQueue strike(std::uint8_t from, std::uint8_t to) {
    pkt::OneBattleQueue step;
    step.srclist.push_back(pkt::FighterPos{from});
    step.skillid = 10001;
    pkt::TargetInfo target;
    target.pos = to;
    step.targetinfolist.push_back(target);
    return step;
}

TEST_F(BattleHangTest, EachFormerHangEndsInTime) {
    struct Case {
        const char* name;
        pkt::SC_BattleReply reply;
        std::optional<std::int64_t> talkGroup;
        std::vector<int> talks;
    };
    // The first three cases have a wave without fighters, the second of them with a step aimed at
    // the missing enemy. The fourth has a full wave but nothing to play, and the last two must
    // wait for a talk. Group 1 opens talk 500 and group 10000 opens talk 10001.
    const Case cases[] = {
        {"an enemy group without fighters", reply(1, {0}, {}, g_BattleType::Normal), std::nullopt, {}},
        {"an enemy group without fighters and a step for it",
         reply(1, {0}, {strike(0, 7)}, g_BattleType::Normal),
         std::nullopt,
         {}},
        {"an empty first wave before a full one",
         reply(1, {0, 1}, {}, g_BattleType::Normal),
         std::nullopt,
         {}},
        {"an empty step queue", reply(1, {1}, {}, g_BattleType::Normal), std::nullopt, {}},
        {"a talk before wave 1", reply(1, {1}, {strike(0, 7)}, g_BattleType::Normal), 1, {500}},
        {"a scripted battle with a talk before wave 1",
         reply(2, {1}, {}, g_BattleType::BattlePlay),
         10000,
         {10001}},
    };
    for (const Case& c : cases) {
        // The records belong to the fixture and would otherwise carry the previous case's talks
        // and ending into this one.
        talks.clear();
        battleOver.clear();
        // The tutorial flag keeps a talk group without a checkpoint.
        BattleManager::setFirstBattle(c.talkGroup.has_value());
        BattleManager::setBattleTalkGroupId(c.talkGroup);
        BattleDataPool& pool = BattleDataPool::get();
        pool.initForomServerData(c.reply);
        pool.setBattleType(eFightType::None);
        // An expectation rather than an assertion, so one battle that hangs is named and the
        // remaining cases still run.
        EXPECT_TRUE(playToTheEnd(20)) << c.name << " never ends";
        // Comparing the whole list checks both the fight type and that there was a single ending.
        EXPECT_EQ(battleOver, std::vector<std::int64_t>{eFightType::None}) << c.name;
        EXPECT_EQ(talks, c.talks) << c.name;
        client.runFor(0.1);
        BattleManager::reset();
    }
}

TEST_F(BattleHangTest, AScriptedBattleTalksBeforeWaveOneThenBringsItsHeroesOnAndEnds) {
    BattleManager::setFirstBattle(true);
    BattleManager::setBattleTalkGroupId(10000);
    // The saved speed is 2 so that the scale of 1 recorded when the talk opens shows a real
    // change, not just the default.
    GlobalFun::SaveKey("阿青_BattleTimeScale", "2");
    BattleDataPool::get().initForomServerData(reply(2, {1}, {}, g_BattleType::BattlePlay));
    client.open(eUI::UI_BATTLE_BEFORE_ANIM);
    ASSERT_TRUE(client.runUntil([this] { return client.isShown(eUI::UI_StoryTalk); }, 5))
        << "the talk before wave 1 opens";
    EXPECT_EQ(talks, std::vector<int>{10001});
    EXPECT_EQ(talkSpeeds, std::vector<double>{1}) << "talks play at normal speed";
    EXPECT_EQ(BattleManager::getCurGroupIndex(), 0) << "wave 1 waits for the talk";
    EXPECT_EQ(BattleDataPool::get().getLiveEnemyNum(), 0);
    // No tap is sent during these 3 s, so neither time nor the waiting battle may move past the
    // talk by itself.
    client.runFor(3);
    EXPECT_EQ(BattleManager::getCurGroupIndex(), 0) << "and keeps waiting while it shows";

    ASSERT_TRUE(client.runUntil(
        [this] {
            tapTalk();
            return !client.isOpen(eUI::UI_StoryTalk);
        },
        5));
    // Gives null while a position has no fighter or its fighter has no actor yet, so the
    // assertions below must pass before a figure is used.
    const auto figure = [](int pos) {
        const FighterPtr model = BattleDataPool::get().getHeroByPos(pos);
        return model && model->getActor() ? model->getActor()->getRootNode() : nullptr;
    };
    // The reply placed the two heroes at 0 and 1, which are positions 1 and 2 here.
    ASSERT_NE(figure(1), nullptr);
    ASSERT_NE(figure(2), nullptr);
    EXPECT_EQ(BattleManager::getCurGroupIndex(), 1) << "wave 1 entered after the talk";
    EXPECT_FALSE(figure(1)->isVisible()) << "the heroes wait below the field for their entrance";
    ASSERT_TRUE(client.runUntil([&] { return figure(2)->isVisible(); }, 5)) << "position 2 leads";
    // Checked as soon as position 2 appears: the two entrances have to be separate, and a joint
    // one would already show position 1.
    EXPECT_FALSE(figure(1)->isVisible());
    ASSERT_TRUE(client.runUntil([&] { return figure(1)->isVisible(); }, 5)) << "then the others";
    ASSERT_TRUE(client.runUntil([this] { return !battleOver.empty() && !client.isOpen(eUI::UI_BATTLE); }, 20))
        << "the scripted battle stops without a result window";
    EXPECT_EQ(battleOver, std::vector<std::int64_t>{eFightType::None});
    // The test set this flag at its start and does not clear it, so the battle's own ending must
    // have done so.
    EXPECT_FALSE(BattleManager::isFirstBattle());
}

}  // namespace
}  // namespace battlewindowtest
