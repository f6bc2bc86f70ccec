// A new account plays the guide over the devserver as a player would: the game's own module list is loaded,
// the autopilot registers, creates the character and plays the first battle, and from there every step the
// guide shows is done by a touch at its target's centre through the touch path, with whatever is drawn above
// the target taking it. A step whose target the touch does not reach, or that does not move on, fails with
// the guide row, the step and what took the touch.

#include "game/login/LoginRoadFixture.h"

#include "app/global/EVT.h"
#include "app/public/BagPacket.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuideTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginAutopilot.h"
#include "app/ui/bag/InventoryUI.h"
#include "app/ui/guide/GuideFilterUI.h"
#include "app/ui/guide/GuideManager.h"
#include "app/ui/knight/LevelupUI.h"
#include "app/ui/wanfa/WanFaUI.h"

#include "engine/base/Clock.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Virtual seconds one step may stay on screen before it counts as a soft-lock.
constexpr double kStepLimit = 60;
// Virtual seconds between two looks at the screen, about a player's pace.
constexpr double kLookSeconds = 0.3;

class GuideRoadTest : public LoginRoadFixture {
  protected:
    // From the login screen, the module list loading behind it as the game loads it.
    GuideRoadTest() : LoginRoadFixture(TestClient::Phase::Login) {
        // The statistics a module sends go to this run's devserver, not to the run command's port.
        Config::get().deployment.statisticsEndpoint = server.httpBase() + "/stat/collect";
        EventManager::registEvent(EVT::BATTLE_OVER,
                                  EventHandler([this](const EventArgs&) { fighting = false; }), this);
    }
    ~GuideRoadTest() override {
        EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, this);
        LoginAutopilot::stop();
    }

    static bool within(const engine::Node* node, const engine::Node* root) {
        for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
            if (at == root) {
                return true;
            }
        }
        return false;
    }
    static std::string nameOf(const engine::Node& node) {
        const engine::Node* parent = node.getParent();
        return (parent != nullptr ? parent->getName() + "/" : std::string()) + node.getName();
    }

    std::string windowsOpen() {
        std::string names;
        for (const WindowId id : client.order()) {
            names += std::to_string(static_cast<int>(id)) + (client.isShown(id) ? " " : "(hidden) ");
        }
        return names;
    }

    std::string where() const {
        const GuideManager& guide = GuideManager::get();
        const gamedata::GuideStep* step = guide.currentStep();
        std::ostringstream out;
        out << "guide row " << guide.currentRow() << " step " << (step != nullptr ? step->pos : 0);
        if (step != nullptr) {
            out << " (window " << step->locatorUI << " " << step->locatorNode << ")";
        }
        return out.str();
    }

    // Touches the located target's centre as a finger would: true when the target (or a part of it) took
    // the touch; otherwise a failure naming what took it.
    bool touchTarget(const GuideFilterUI& filter) {
        const engine::Node* target = filter.lockedWidget();
        const engine::Rect rect = *filter.targetRect();
        const engine::Vec2 centre{rect.minX() + rect.size.width / 2, rect.minY() + rect.size.height / 2};
        auto& dispatcher = engine::ui::TouchDispatcher::get();
        const std::vector<std::shared_ptr<engine::Node>> took = dispatcher.touchBegan(centre);
        dispatcher.touchEnded(centre);
        std::string others;
        for (const auto& node : took) {
            if (within(node.get(), target) || within(target, node.get())) {
                return true;
            }
            if (!within(node.get(), filter.frameNode.get())) {
                others += (others.empty() ? "" : ", ") + nameOf(*node);
            }
        }
        ADD_FAILURE() << where() << ": the touch at its target did not reach it; it was taken by "
                      << (others.empty() ? std::string("nothing") : others);
        return false;
    }

    // Plays on until `done`; `going` turns false (with a failure) once the road cannot go on, or when a guide
    // step stays on screen past the step limit.
    bool playUntil(const std::function<bool()>& done, double virtualSeconds, bool& going) {
        std::int64_t lastPos = -1;
        double since = engine::Clock::now();
        return client.runUntil(
            [&] {
                if (!going || done()) {
                    return true;
                }
                const gamedata::GuideStep* step = GuideManager::get().currentStep();
                const std::int64_t pos = step != nullptr ? step->pos : 0;
                if (pos != lastPos) {
                    lastPos = pos;
                    since = engine::Clock::now();
                } else if (pos != 0 && engine::Clock::now() - since > kStepLimit) {
                    ADD_FAILURE() << where() << " stays on screen for " << kStepLimit
                                  << " s: the road is stuck";
                    going = false;
                    return true;
                }
                going = playOn();
                return !going;
            },
            virtualSeconds);
    }

    // One look at the screen, done as a player would; false once the road cannot go on.
    bool playOn() {
        GameScene* scene = GameScene::current();
        if (scene == nullptr || !scene->isMainScene || engine::Clock::now() - lastLook < kLookSeconds) {
            return true;
        }
        lastLook = engine::Clock::now();
        if (client.isShown(eUI::UI_StoryTalk)) {
            client.tap("//Panel_click");
            return true;
        }
        if (client.isShown(eUI::UI_CommonYesOrNo)) {
            // The skip question: go on with the guide.
            client.tap("//Button_1");
            return true;
        }
        for (const auto& [window, panel] :
             {std::pair<WindowId, const char*>{eUI::UI_DUP_NORMAL_WIN, "Panel_Bg"},
              std::pair<WindowId, const char*>{eUI::UI_DROP_REWARD, "Panel_bg"},
              std::pair<WindowId, const char*>{eUI::UI_DUP_STORY, "Panel_Bg"}}) {
            if (auto shown = client.window(window); shown && client.isShown(window)) {
                if (engine::Node* node =
                        engine::ui::findByName(shown->frameNode.get(), std::string("//") + panel)) {
                    engine::ui::tap(*node);
                }
                return true;
            }
        }
        const auto filter = client.window<GuideFilterUI>(eUI::UI_GuideFilter);
        if (filter && client.isShown(eUI::UI_GuideFilter) && filter->targetRect() &&
            filter->lockTimeLeft() <= 0 && filter->lockedWidget() != nullptr) {
            const gamedata::GuideStep* step = GuideManager::get().currentStep();
            if (step != nullptr) {
                touched.insert(step->pos);
            }
            return touchTarget(*filter);
        }
        if (client.isShown(eUI::UI_QuickUseTypeOne) && confirmQuickUse) {
            client.tap("//Button_ok");
            return true;
        }
        // A level-up popup no guide step points at is closed by a touch, once its first second is over.
        if (auto popup = client.window<LevelupUI>(eUI::UI_LevelupUI);
            popup && client.isShown(eUI::UI_LevelupUI) && GuideManager::get().currentRow() == 0) {
            if (popupSince < 0) {
                popupSince = engine::Clock::now();
            } else if (engine::Clock::now() - popupSince > 1.2 && popup->getBtn() != nullptr) {
                engine::ui::tap(*popup->getBtn());
                popupSince = -1;
            }
            return true;
        }
        popupSince = -1;
        if (fighting || GuideManager::get().currentRow() != 0 || client.isOpen(eUI::UI_BATTLE) ||
            client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM) || client.isShown(eUI::UI_WAITINGLAYER) ||
            PlayerData::get().getLevel() >= fightUntilLevel) {
            return true;
        }
        // Nothing on screen waits for the player: the furthest main-line checkpoint open to the role is
        // fought.
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        devserver::Character* role = session != nullptr ? server.roleOf(*session) : nullptr;
        if (role == nullptr) {
            ADD_FAILURE() << "no role on the game side";
            return false;
        }
        devserver::RoleState& state = server.stateOf(*role);
        const devserver::DungeonRules rules = server.rulesFor(*role, state);
        for (const std::uint32_t id : kCheckpoints) {
            const devserver::DungeonCheckpoint* checkpoint = server.dungeonTables().checkpoint(id);
            if (checkpoint != nullptr && rules.checkpointOpen(*checkpoint) &&
                rules.attemptsLeft(*checkpoint) > 0 && PlayerData::get().getTiLi() >= checkpoint->stamina) {
                fighting = ChapterMsg::reqEnterDup(1, id, checkpoint->stamina);
                fights += fighting ? 1 : 0;
                return fighting;
            }
        }
        ADD_FAILURE() << "no checkpoint left to fight at level " << PlayerData::get().getLevel()
                      << " with stamina " << PlayerData::get().getTiLi();
        return false;
    }

    // The main-line checkpoints, furthest first.
    static constexpr std::uint32_t kCheckpoints[] = {203, 201, 103, 102, 101};

    std::set<std::int64_t> touched;
    double lastLook = -1;
    double popupSince = -1;
    // Checkpoints are fought while the level is below this.
    std::int64_t fightUntilLevel = 0;
    bool fighting = false;
    std::size_t fights = 0;
    // The count chooser the level-5 row opens is confirmed as it shows.
    bool confirmQuickUse = false;

    // Plays on, fighting while below `level`, until the guide rests at that level or higher.
    bool playToLevel(std::int64_t level, double virtualSeconds) {
        fightUntilLevel = level;
        bool going = true;
        const bool reached = playUntil(
            [&] {
                return PlayerData::get().getLevel() >= level && GuideManager::get().currentRow() == 0 &&
                       !fighting && !client.isOpen(eUI::UI_BATTLE) && !client.isShown(eUI::UI_LevelupUI) &&
                       !client.isShown(eUI::UI_WAITINGLAYER);
            },
            virtualSeconds, going);
        return reached && going;
    }
};

TEST_F(GuideRoadTest, ANewAccountPlaysEveryGuideRowItMeetsByTouchingEachTarget) {
    client.enterLoginScene();
    LoginAutopilot::start();
    ASSERT_TRUE(inMainScene()) << "the autopilot registers, creates the character and enters";
    ASSERT_TRUE(client.runUntil(
        [this] { return client.log().contains("autopilot: the main scene is entered"); }, kFightVirtualLimit))
        << "the first battle plays to its end";

    // The rows a new account meets: those up to the first that waits for a level the road does not reach.
    const std::vector<gamedata::GuideRow*> rows = gamedata::loader().table<gamedata::GuideRow>().sequence();
    ASSERT_GE(rows.size(), 3U);
    std::vector<std::int64_t> met;
    for (std::size_t r = 0; r < 3; ++r) {
        for (const gamedata::GuideStep& step : rows[r]->progress) {
            met.push_back(step.pos);
        }
    }
    const auto allDone = [&] {
        const GuideManager& guide = GuideManager::get();
        return guide.currentRow() == 0 && std::all_of(met.begin(), met.end(), [&](std::int64_t pos) {
                   return guide.getPosFlag(pos) != 0;
               });
    };

    bool going = true;
    const bool finished = playUntil(allDone, 600, going);
    ASSERT_TRUE(finished) << where() << ": the guide rows of a new account are not all done";
    ASSERT_TRUE(going);
    ASSERT_TRUE(allDone());
    for (const std::int64_t pos : met) {
        const gamedata::GuideStep* step = nullptr;
        for (const gamedata::GuideRow* row : rows) {
            for (const gamedata::GuideStep& s : row->progress) {
                if (s.pos == pos) {
                    step = &s;
                }
            }
        }
        ASSERT_NE(step, nullptr);
        if (step->command == gamedata::GuideCommand::GC_FINGER_HINT && step->locatorUI != 1200) {
            EXPECT_TRUE(touched.count(pos)) << "step " << pos << " was done by a touch on its target";
        }
    }
    EXPECT_EQ(PlayerData::get().getLevel(), 2) << "the first win takes the character to level 2";

    // The player fights on; the level-5 row (open the bag, use an item) starts when that level's popup is
    // closed, and is played by touches like the others.
    ASSERT_GE(rows.size(), 4U);
    ASSERT_EQ(rows[3]->type, 2) << "a player-level row";
    ASSERT_EQ(rows[3]->param, 5);
    fightUntilLevel = 5;
    const int usesBefore = server.countReceived(packetId(PktType::C2S_InventoryUseItem));
    const auto levelRowDone = [&] {
        const GuideManager& guide = GuideManager::get();
        return guide.currentRow() == 0 &&
               std::all_of(rows[3]->progress.begin(), rows[3]->progress.end(),
                           [&](const gamedata::GuideStep& step) { return guide.getPosFlag(step.pos) != 0; });
    };
    const bool levelRow = playUntil(levelRowDone, 1200, going);
    ASSERT_TRUE(levelRow) << where() << ": the level-5 row is not done (level "
                          << PlayerData::get().getLevel() << ", " << fights << " fights, "
                          << (fighting ? "in a fight" : "no fight") << ", windows " << windowsOpen() << ")";
    ASSERT_TRUE(going);
    EXPECT_EQ(PlayerData::get().getLevel(), 5) << "the experience of the fights climbs the level table";
    for (const gamedata::GuideStep& step : rows[3]->progress) {
        EXPECT_TRUE(touched.count(step.pos)) << "step " << step.pos << " was done by a touch on its target";
    }
    // The bag's first item is a count-chooser item: its window opens, and the player confirms one.
    ASSERT_TRUE(client.runUntil([&] { return client.isShown(eUI::UI_QuickUseTypeOne); }, 10))
        << windowsOpen();
    const std::int64_t energy = PlayerData::get().getJingLi();
    ASSERT_TRUE(client.tap("//Button_ok"));
    ASSERT_TRUE(client.runUntil(
        [&] {
            return server.countReceived(packetId(PktType::C2S_InventoryUseItem)) > usesBefore &&
                   !client.isShown(eUI::UI_WAITINGLAYER);
        },
        30))
        << "the confirmed count is used";
    const auto use = server.lastReceived<pkt::CS_InventoryUseItem>(packetId(PktType::C2S_InventoryUseItem));
    ASSERT_TRUE(use);
    devserver::Session* session = server.latestSession(devserver::Side::Game);
    ASSERT_NE(session, nullptr);
    const devserver::RoleState& held = *server.roleState(*session);
    ASSERT_TRUE(client.runUntil(
        [&] {
            return InventoryData::get().GetItemCount(ItemShowType::nomalcom, use->defineid) ==
                   static_cast<std::int64_t>(held.items.at(use->defineid));
        },
        5))
        << "the bag shows what the server holds after the use";
    ASSERT_EQ(use->defineid, 40002u) << "the energy pill leads the bag";
    EXPECT_EQ(PlayerData::get().getJingLi(), energy + 10 * static_cast<std::int64_t>(use->usecount))
        << "an energy pill gives 10 energy";
    EXPECT_EQ(PlayerData::get().getJingLi(), static_cast<std::int64_t>(held.energy))
        << "the energy the item gave is shown and held";
    EXPECT_EQ(PlayerData::get().getTiLi(), static_cast<std::int64_t>(held.stamina));
    for (const auto& line : client.log().lines()) {
        EXPECT_NE(line.level, engine::log::Level::Error) << line.text;
    }
}

// A new account plays on past level 10 over the devserver: the arena opens from the modes hub, a stamina
// potion from the bag gives its 25 stamina, and the rename is charged and kept.
TEST_F(GuideRoadTest, ANewAccountPlaysPastLevelTenIntoTheArenaUsesAPotionAndRenamesItself) {
    client.enterLoginScene();
    LoginAutopilot::start();
    ASSERT_TRUE(inMainScene());
    ASSERT_TRUE(
        client.runUntil([this] { return client.log().contains("autopilot: the main scene is entered"); },
                        kFightVirtualLimit));
    confirmQuickUse = true;
    ASSERT_TRUE(playToLevel(11, 3000)) << where() << ": level " << PlayerData::get().getLevel() << " after "
                                       << fights << " fights, windows " << windowsOpen();
    devserver::Session* session = server.latestSession(devserver::Side::Game);
    ASSERT_NE(session, nullptr);
    devserver::Character& role = *server.roleOf(*session);
    const devserver::RoleState& held = *server.roleState(*session);
    EXPECT_EQ(PlayerData::get().getLevel(), static_cast<std::int64_t>(role.level));
    EXPECT_GE(role.level, 11u);
    EXPECT_EQ(PlayerData::get().getTiLi(), static_cast<std::int64_t>(held.stamina));

    // The arena, open from level 10: its tile in the modes hub opens it and its ladder comes.
    client.open(eUI::UI_WanFaUI);
    ASSERT_TRUE(client.runUntil(
        [this] { return client.isShown(eUI::UI_WanFaUI) && !client.isShown(eUI::UI_WAITINGLAYER); }, 10));
    auto hub = client.window<WanFaUI>(eUI::UI_WanFaUI);
    ASSERT_TRUE(hub);
    engine::Node* tile = hub->getBtn(1);
    ASSERT_NE(tile, nullptr);
    const int ladders = server.countReceived(packetId(PktType::C2S_ArenaPlayerList));
    ASSERT_TRUE(engine::ui::tap(*tile));
    ASSERT_TRUE(client.runUntil(
        [this] { return client.isShown(eUI::UI_ArenaUI) && !client.isShown(eUI::UI_WAITINGLAYER); }, 10))
        << windowsOpen();
    EXPECT_GT(server.countReceived(packetId(PktType::C2S_ArenaPlayerList)), ladders)
        << "the ladder is asked for";
    client.close(eUI::UI_ArenaUI);
    client.close(eUI::UI_WanFaUI);

    // A stamina potion from the bag.
    client.open(eUI::UI_INVENTORY);
    ASSERT_TRUE(client.runUntil([this] { return client.isShown(eUI::UI_INVENTORY); }, 5));
    auto bag = client.window<InventoryUI>(eUI::UI_INVENTORY);
    ASSERT_TRUE(bag);
    engine::ui::Widget* use = nullptr;
    for (int index = 1; index <= 8 && use == nullptr; ++index) {
        engine::ui::Widget* button = bag->getObjectBtn(index);
        engine::Node* cell = button != nullptr ? button->getParent() : nullptr;
        auto* name = cell != nullptr ? dynamic_cast<engine::ui::Text*>(under(*cell, "Label_name")) : nullptr;
        use = name != nullptr && name->getString() == "体力药水" ? button : nullptr;
    }
    ASSERT_NE(use, nullptr) << "the new account's stamina potions are in the bag";
    const std::int64_t stamina = PlayerData::get().getTiLi();
    const std::uint32_t potions = held.items.at(40100);
    ASSERT_TRUE(engine::ui::tap(*use));
    ASSERT_TRUE(client.runUntil(
        [this] { return client.isShown(eUI::UI_CommonAwardTips) && !client.isShown(eUI::UI_WAITINGLAYER); },
        10))
        << "the reward popup shows what the potion gave";
    EXPECT_EQ(PlayerData::get().getTiLi(), stamina + 25) << "a stamina potion gives 25 stamina";
    EXPECT_EQ(held.stamina, static_cast<std::uint32_t>(stamina + 25)) << "and the server holds it";
    EXPECT_EQ(held.items.at(40100), potions - 1);
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, 40100),
              static_cast<std::int64_t>(potions - 1));
    client.close(eUI::UI_CommonAwardTips);
    client.close(eUI::UI_INVENTORY);

    // The rename: the first costs 200 diamonds.
    const double diamonds = held.money.at(RewardType::liquan);
    client.open(eUI::UI_RoleChangeNameUI);
    ASSERT_TRUE(client.runUntil([this] { return client.isShown(eUI::UI_RoleChangeNameUI); }, 5));
    ASSERT_TRUE(client.type("//TextField_1", "新的名号"));
    ASSERT_TRUE(client.tap("//Button_ok"));
    ASSERT_TRUE(client.runUntil(
        [this] { return !client.isOpen(eUI::UI_RoleChangeNameUI) && !client.isShown(eUI::UI_WAITINGLAYER); },
        30))
        << "the answer closes the box";
    EXPECT_EQ(PlayerData::get().name, "新的名号");
    EXPECT_EQ(role.name, "新的名号");
    EXPECT_DOUBLE_EQ(held.money.at(RewardType::liquan), diamonds - 200);
    EXPECT_DOUBLE_EQ(PlayerData::get().getNewUnBind(), diamonds - 200);
    EXPECT_TRUE(client.isOpen(eUI::UI_Main)) << "the connection holds";
    for (const auto& line : client.log().lines()) {
        EXPECT_NE(line.level, engine::log::Level::Error) << line.text;
    }
}

}  // namespace
