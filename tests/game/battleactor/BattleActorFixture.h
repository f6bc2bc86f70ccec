/*
 * Provides the stage on which battle figures are tested: a client in the main scene, a layer for
 * the figures and a driver that records instead of acting. SetUp resets the shared pools, loads
 * the test armatures and installs the driver before a test makes a fighter. A test calls fighter()
 * for the model and placed() for its figure. The figure then reaches the layer through an event
 * and reports to the driver as the client steps. TearDown takes the driver away again, because it
 * is a member of the fixture and ends with it.
 */
#pragma once

// A clean client on the main scene with a battle layer that takes the figures, and a driver that records
// every report the figures and fighter models send.

#include "app/global/EventManager.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/actor/Actor.h"
#include "app/ui/battle/actor/ActorDriver.h"
#include "app/ui/battle/actor/BattlePools.h"
#include "app/ui/battle/actor/Hero.h"

#include "support/TestClient.h"

#include "engine/armature/ArmatureData.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace battleactortest {

// Burn, poison and freeze in this driver's numbering.
inline constexpr std::uint32_t kBurn = 24;
inline constexpr std::uint32_t kCanNotMove = 27;

// Keeps each report in a counter or list and starts nothing in return. A test therefore has to
// play the driver's part itself, for instance by ending the skill effects.
class RecordingDriver final : public ActorDriver {
  public:
    void incDamage(double amount) override { damage += amount; }
    void decHp(double amount) override { lost += amount; }
    void playHitedEffectFinish(int count) override { finishedCalls.push_back(count); }
    // The record is kept even when no look comes of it: effect 0 returns null, and other ids
    // return a new node placed under host.
    std::shared_ptr<engine::Node> playBuffEffect(const TargetRecord& record) override {
        buffPlays.push_back(record);
        if (record.effectid == 0) {
            return nullptr;
        }
        auto look = engine::Node::create();
        host->addChild(look);
        return look;
    }
    // Types 24, 25 and 26 count as damage over time, while 27 does not.
    bool isDamageOverTime(std::uint32_t type) const override {
        return type == kBurn || type == 25 || type == 26;
    }
    void afterSkillNameHide() override { ++namesHidden; }
    void shootBulletOrPlaySkillEffect() override { ++shots; }
    void attackFinish() override { ++attackFinishes; }
    // Positions 1 to 7 are the friendly side and those from 8 on the enemy side. Position 3 gives
    // x = 300 - 2 * 100 = 100 and y = 300, position 4 gives (300, 200), and position 9 gives (900,
    // 300).
    engine::Vec2 getHeroPosition(int battlePos) const override {
        // Two rows per side; the enemy side stands to the right.
        const float x = battlePos > 7 ? 800.0F + 100.0F * static_cast<float>((battlePos - 8) % 3)
                                      : 300.0F - 100.0F * static_cast<float>((battlePos - 1) % 3);
        const float y = ((battlePos - 1) % 7) < 3 ? 300.0F : 200.0F;
        return {x, y};
    }
    // A constant scale keeps a figure's size independent of where it stands, so the sign of its
    // scale can be read as its facing.
    double calcScale(engine::Vec2) const override { return 1; }
    bool isFriendPos(int battlePos) const override { return battlePos >= 1 && battlePos <= 7; }
    void removeHero(int battlePos) override { removed.push_back(battlePos); }

    double damage = 0;
    double lost = 0;
    std::vector<int> finishedCalls;
    std::vector<TargetRecord> buffPlays;
    int namesHidden = 0;
    int shots = 0;
    int attackFinishes = 0;
    std::vector<int> removed;
    // Parent of the buff looks. SetUp puts it into the layer, so they are part of the running
    // scene.
    engine::Node::Ptr host = engine::Node::create();
};

// The common body and one two-sided attack animation whose "attack" frame comes 0.2 s in.
inline constexpr std::string_view kArmatures = R"({"armatures": [
  {"name": "gongyong", "fps": 60,
   "bones": ["renwu1", {"name": "renwu1_xuying1", "parent": "renwu1"}, {"name": "renwu1_xuying2", "parent": "renwu1"},
             "taizi1", {"name": "bullet1", "x": 0, "y": 80}],
   "movements": [{"name": "battle_idle", "frames": 48, "loop": true}, {"name": "hurt", "duration": 0.3}]},
  {"name": "skill_sample", "fps": 60, "bones": ["renwu1", "renwu1_xuying1", "taizi1", "bullet1"],
   "movements": [
     {"name": "skill_sample_u", "frames": 30, "events": [{"name": "attack", "frame": 12, "bone": "bullet1"}]},
     {"name": "skill_sample_d", "frames": 30, "events": [{"name": "attack", "frame": 12, "bone": "bullet1"}]}]}
]})";

class BattleActorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client.enterMainScene();
        // The pools are shared by the whole process, so a figure used by an earlier test could
        // otherwise be handed out again with its old state.
        ActorPoll::pool().reset();
        HeroPoll::pool().reset();
        Actor::resetClassState();
        engine::ArmatureDataManager::get().loadFromJsonText("battleactor_test.json", kArmatures);
        layer = engine::Node::create();
        client.scene().addCCNode(layer);
        layer->addChild(driver.host);
        // The driver is passed as a plain pointer, so it must be withdrawn before this fixture is
        // destroyed.
        setActorDriver(&driver);
        // Takes the place of the battle window: it adds a figure under its own depth order. A
        // figure announced again while it still has a parent is left where it is.
        EventManager::registEvent(EVT::ADD_HERO_TO_BATTLE, EventHandler([this](const EventArgs& args) {
                                      auto node = args.get<engine::Node::Ptr>(0);
                                      if (node->getParent() == nullptr) {
                                          layer->addChild(node, node->getLocalZOrder());
                                      }
                                  }));
        EventManager::registEvent(EVT::BATTLE_POS_DIE, EventHandler([this](const EventArgs& args) {
                                      fallenPositions.push_back(args.get<int>(0));
                                  }));
    }

    void TearDown() override {
        // Withdrawn before the pools are reset, so clearing them no longer reports to this driver.
        setActorDriver(nullptr);
        ActorPoll::pool().reset();
        HeroPoll::pool().reset();
    }

    // A fighter model of the given side and kind, placed on the battlefield with its figure.
    std::shared_ptr<Hero> fighter(int battlePos, std::uint32_t defineid = 21001,
                                  std::uint8_t type = FighterType::FT_Player, double hp = 100) {
        pkt::Fighter record;
        record.pos = static_cast<std::uint8_t>(battlePos);
        record.defineid = defineid;
        record.fightertype = type;
        record.maxhp = 100;
        record.hp = hp;
        record.quality = 3;
        // Makes the model from the record, with quality 3 and at most 100 hit points. Its figure
        // comes from placed(), so a test can still change the model in between.
        auto hero = HeroPoll::getHero();
        hero->initFromServerPackage(record);
        return hero;
    }

    // Creates the figure and stands it at the model's battle position. The result is null when no
    // figure could be made, so callers check it first.
    std::shared_ptr<Actor> placed(const std::shared_ptr<Hero>& hero) {
        auto actor = hero->createActor();
        if (actor) {
            actor->bindToBattlePos(hero->battlePos);
        }
        return actor;
    }

    TestClient client;
    RecordingDriver driver;
    engine::Node::Ptr layer;
    std::vector<int> fallenPositions;
};

}  // namespace battleactortest
