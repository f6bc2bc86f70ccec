/*
 * Plays skill effects and bullets on a real scene by stepping the director by hand, and checks
 * which movement they choose, when they end and that they end once. The fixture resets the
 * engine's shared managers around each test and puts layer effects on the scene, as nothing else
 * here does so. The last two tests turn to the loader: which files it remembers, what unloading
 * forgets and which names it refuses. They write their own effect file into a temporary folder
 * that is removed when the test ends.
 */
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/skill/ArtEffect.h"
#include "app/ui/battle/skill/BattleHelper.h"
#include "engine/base/SourceRoot.h"

#include "engine/armature/ArmatureData.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scene.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

namespace battleskill {
namespace {

class ArtEffectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The managers are shared by the whole process, so each test starts from a reset. The
        // search path and the scene have to follow it.
        engine::Director::get().reset();
        engine::ArmatureDataManager::get().reset();
        engine::FileUtils::get().reset();
        engine::FileUtils::get().addSearchPath(std::string(HG_SOURCE_ROOT) + "/res/");
        scene = engine::Scene::create();
        engine::Director::get().runWithScene(scene);
        // The battle window's part: layer effects go on the scene.
        EventManager::registEvent(EventHandler([this](const evt::ADD_EFFECT_TO_BATTLE& effect) {
                                      if (std::dynamic_pointer_cast<engine::Armature>(effect.node)) {
                                          // An armature has to be in the running scene to be
                                          // stepped by the main loop, and without this its
                                          // movement would never reach an end.
                                          scene->addChild(effect.node, 1);
                                      }
                                  }),
                                  this);
    }
    void TearDown() override {
        // The handler captures this fixture and its scene, so it goes first. Live effects and
        // loaded files are then dropped before the managers they came from are reset.
        EventManager::removeObjectAllFunc(EVT::ADD_EFFECT_TO_BATTLE, this);
        ArtEffect::dropAll();
        BattleHelper::clearAllCach();
        engine::Director::get().reset();
        engine::ArmatureDataManager::get().reset();
        engine::FileUtils::get().reset();
    }
    // Steps of 0.05 s, rounded up: run(0.2) makes 4 and run(0.12) makes 3. The small margin keeps
    // the rounding error of the repeated sum from adding a step.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            engine::Director::get().mainLoop(0.05);
        }
    }
    // A row that plays once on the effect layer. Tests change just the fields they are about.
    static gamedata::EffectRow row(const std::string& res) {
        gamedata::EffectRow made;
        made.defineid = 1;
        made.effectType = "skill";
        made.effectRes = res;
        made.needTexture = 1;
        made.parent = "effectlayer";
        return made;
    }

    std::shared_ptr<engine::Scene> scene;
};

TEST_F(ArtEffectTest, MovementChoiceBySide) {
    struct Case {
        std::string res;
        int side;
        std::string movement;
    };
    // One effect uses "play" for both sides, while the other has a movement per side, its name
    // ending in _u for the friend and _d for the enemy.
    const Case cases[] = {
        {"effect_jianqi", eArmyType::AT_Friend, "play"},
        {"effect_jianqi", eArmyType::AT_Enemy, "play"},
        {"skill_sample", eArmyType::AT_Friend, "skill_sample_u"},
        {"skill_sample", eArmyType::AT_Enemy, "skill_sample_d"},
    };
    for (const auto& c : cases) {
        auto effect = ArtEffectOnBattle::create(row(c.res), c.side);
        ASSERT_TRUE(effect->getEffect());
        std::string started;
        effect->getEffect()->getAnimation().setMovementEventCallFunc(
            [&started](engine::Armature*, engine::MovementEventType type, const std::string& id) {
                if (type == engine::MovementEventType::START) {
                    started = id;
                }
            });
        effect->play();
        run(0.1);
        EXPECT_EQ(effect->getEffect()->getAnimation().getCurrentMovementID(), c.movement) << c.res << c.side;
    }
}

TEST_F(ArtEffectTest, LoopingEffectEndsAfterItsDurationAndFlightEndsOnce) {
    auto looping = row("effect_jianqi");
    looping.IsLoop = 1;
    // The duration is in milliseconds: 3000 is 3 s, so there is no end after 2.9 s and one by 3.1
    // s.
    looping.duration = 3000;
    auto effect = ArtEffectOnBattle::create(looping, eArmyType::AT_Friend);
    int calls = 0;
    effect->setFinishCallback([&calls] { ++calls; });
    effect->play();
    run(2.9);
    EXPECT_EQ(calls, 0);
    run(0.2);
    EXPECT_EQ(calls, 1);
    // An ended effect lets go of its armature, so getEffect is empty afterwards.
    EXPECT_FALSE(effect->getEffect());

    // Flies 100 units at 1000 per second: lands at 0.1 s, before the 0.5 s movement ends.
    auto flying = row("effect_jianqi");
    flying.positionX = 0;
    flying.targetX = 100;
    flying.speed = 1000;
    auto mover = ArtEffectOnBattle::create(flying, eArmyType::AT_Enemy);
    int landed = 0;
    mover->setFinishCallback([&landed] { ++landed; });
    // Held by the test, because the position is read after the landing, when the effect may no
    // longer give its armature.
    auto armature = mover->getEffect();
    // The enemy flies towards smaller x: from 500 over 100 units to 400.
    armature->setPosition({500, 0});
    mover->play();
    mover->fly(eArmyType::AT_Enemy);
    run(0.2);
    EXPECT_EQ(landed, 1);
    // The enemy's flight goes the other way.
    EXPECT_NEAR(armature->getPositionX(), 400, 1e-3);
    // Runs past the movement's own end at 0.5 s, which must not call the finish callback a second
    // time.
    run(1.0);
    EXPECT_EQ(landed, 1);
}

TEST_F(ArtEffectTest, AnEffectWithoutItsFigureHostStillEnds) {
    // A caster without an attack animation offers no "hero" or "herobase" host; the skill waits for the end.
    for (const char* parent : {"hero", "herobase"}) {
        auto onFigure = row("effect_jianqi");
        onFigure.parent = parent;
        // The null host is the case in question. The callback must still come, or the waiting
        // skill would hang.
        auto effect = ArtEffectOnHero::create(onFigure, nullptr, eArmyType::AT_Friend);
        int calls = 0;
        effect->setFinishCallback([&calls] { ++calls; });
        effect->play();
        run(0.1);
        EXPECT_EQ(calls, 1) << parent;
        // Longer than the movement could last, so a late second call would show up.
        run(2);
        EXPECT_EQ(calls, 1) << parent;
    }
}

TEST_F(ArtEffectTest, BulletFliesAtTheBattleSpeedFacingItsFlight) {
    int hits = 0;
    auto bullet = Bullet::create({0, 0}, {0, 500}, [&hits] { ++hits; });
    ASSERT_TRUE(bullet->attachEffect("effect_jianqi"));
    EXPECT_NEAR(bullet->getModal()->getRotation(), 0, 1e-4);
    // 500 units in 0.2 s is a speed of 2500 units per second. The shot is therefore still flying
    // after 0.15 s and has hit by 0.25 s. Flying straight up needs no turn, hence the rotation of
    // 0.
    EXPECT_NEAR(bullet->flightSeconds(), 0.2, 1e-9);
    bullet->fire();
    run(0.15);
    EXPECT_EQ(hits, 0);
    run(0.1);
    EXPECT_EQ(hits, 1);

    auto empty = Bullet::create({0, 0}, {1, 1}, nullptr);
    EXPECT_FALSE(empty->attachEffect(""));
}

TEST_F(ArtEffectTest, LoaderRemembersEachFileOnceAndUnloadsAll) {
    // The effect's own file, in a resource folder of this test: the loader must read it again after the
    // unload, so it has to be on disk.
    std::string pattern = (std::filesystem::temp_directory_path() / "hg_battleskill_XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's in place, so pattern must be a writable
    // string and is copied into folder only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const std::filesystem::path file = folder / "battle/effect/effect_jianqi/effect_jianqi.ExportJson";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"armatures": [{"name": "effect_jianqi", "fps": 60, "bones": ["Layer1"],
        "movements": [{"name": "play", "frames": 30}]}]})";
    engine::FileUtils::get().addSearchPath(folder.string() + "/", true);
    // The destructor removes the folder on each way out, including the early return of a failed
    // ASSERT.
    struct RemoveFolder {
        std::filesystem::path path;
        ~RemoveFolder() { std::filesystem::remove_all(path); }
    } const cleanup{folder};

    // An empty name gives null and leaves no trace in the list of loaded files.
    EXPECT_EQ(BattleHelper::createEffect(""), nullptr);
    EXPECT_EQ(BattleHelper::createAnimWithExportJson(""), nullptr);
    EXPECT_TRUE(BattleHelper::loadedFiles().empty());

    auto scaled = BattleHelper::createEffect("effect_jianqi", 0.55F);
    ASSERT_TRUE(scaled);
    EXPECT_FLOAT_EQ(scaled->getScaleX(), 0.55F);
    BattleHelper::createEffect("effect_jianqi");
    const std::string path = "battle/effect/effect_jianqi/effect_jianqi.ExportJson";
    // Two effects from one file leave a single entry, named by its path relative to the search
    // folder.
    EXPECT_EQ(BattleHelper::loadedFiles(), (std::set<std::string>{path}));
    EXPECT_TRUE(engine::ArmatureDataManager::get().isFileRegistered(path));

    BattleHelper::clearAllCach();
    EXPECT_TRUE(BattleHelper::loadedFiles().empty());
    EXPECT_FALSE(engine::ArmatureDataManager::get().isFileRegistered(path));
    // The manager must know the file again after the unload, which shows that clearing doesn't
    // block a later load.
    BattleHelper::createEffect("effect_jianqi");
    EXPECT_TRUE(engine::ArmatureDataManager::get().isFileRegistered(path));
}

TEST_F(ArtEffectTest, TableNamesThatLeaveTheSearchPathsLoadNothing) {
    // A real effect file, and a folder beside it that a name could step out of again.
    std::string pattern = (std::filesystem::temp_directory_path() / "hg_battleskill_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const std::string real = "battle/effect/effect_jianqi/effect_jianqi.ExportJson";
    std::filesystem::create_directories((folder / real).parent_path());
    // Both "up" folders have to exist, since the file system resolves "up/.." only through a real
    // directory. Without them the lookup would fail for the wrong reason.
    std::filesystem::create_directories(folder / "battle/effect/up");
    std::filesystem::create_directories(folder / "battle/effect/effect_jianqi/up");
    std::ofstream(folder / real)
        << R"({"armatures": [{"name": "effect_jianqi", "fps": 60, "bones": ["Layer1"],
        "movements": [{"name": "play", "frames": 30}]}]})";
    engine::FileUtils::get().addSearchPath(folder.string() + "/", true);
    struct RemoveFolder {
        std::filesystem::path path;
        ~RemoveFolder() { std::filesystem::remove_all(path); }
    } const cleanup{folder};

    using Maker = engine::Armature::Ptr (*)(const std::string&);
    // All makers share one signature here. createEffect needs a lambda because it also takes a
    // scale, and default arguments are not carried by a function pointer.
    const std::pair<const char*, Maker> makers[] = {
        {"createAnimWithJson", BattleHelper::createAnimWithJson},
        {"createAnimWithExportJson", BattleHelper::createAnimWithExportJson},
        {"createEffect", [](const std::string& name) { return BattleHelper::createEffect(name, 0.5F); }},
        {"createEffectWithJson", BattleHelper::createEffectWithJson},
        {"createUiEffect", BattleHelper::createUiEffect},
        {"creatUiEffectWithJson", BattleHelper::creatUiEffectWithJson},
    };
    // "up/../effect_jianqi" makes createEffect's path step back onto the real file above.
    const char* names[] = {"up/../effect_jianqi", "../../secret", "/etc/passwd", "a\\b", "http://x", "a//b"};
    for (const auto& [maker, make] : makers) {
        for (const char* name : names) {
            // A new capture for each call, so the error has to come from this name and this maker.
            engine::LogCapture log;
            EXPECT_EQ(make(name), nullptr) << maker << " " << name;
            EXPECT_TRUE(log.containsError("is not a resource path")) << maker << " " << name;
        }
    }
    // createEffect puts the name in twice, as folder and as file, which gives this path for
    // "up/../effect_jianqi".
    const std::string stepOut = "battle/effect/up/../effect_jianqi/up/../effect_jianqi.ExportJson";
    // Shows that the file could be reached by this path, so the nulls above come from the name
    // being refused and not from a missing file.
    ASSERT_TRUE(engine::FileUtils::get().isFileExist(stepOut)) << "the step out would reach the file";
    EXPECT_TRUE(BattleHelper::loadedFiles().empty());
    EXPECT_FALSE(engine::ArmatureDataManager::get().isFileRegistered(stepOut)) << "the step out read nothing";

    // The skill looks built from such rows end without loading anything.
    EXPECT_FALSE(ArtEffectOnBattle::create(row("up/../effect_jianqi"), eArmyType::AT_Friend)->getEffect());
    EXPECT_FALSE(Bullet::create({0, 0}, {0, 100}, nullptr)->attachEffect("up/../effect_jianqi"));
    // Effects that failed to load must not stay in the list of live ones.
    EXPECT_EQ(ArtEffect::liveCount(), 0u);
    EXPECT_FALSE(engine::ArmatureDataManager::get().isFileRegistered(stepOut));

    // The counterpart to the refusals: the same file loads by its plain name, so the data itself
    // is good.
    ASSERT_TRUE(BattleHelper::createEffect("effect_jianqi")) << "the plain name loads";
    EXPECT_TRUE(engine::ArmatureDataManager::get().isFileRegistered(real));
}

}  // namespace
}  // namespace battleskill
