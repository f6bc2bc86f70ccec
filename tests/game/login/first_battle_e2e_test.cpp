// A fresh character's first battle over the devserver, on the autopilot's road as `scripts/run --fresh` takes
// it: the account registers, the character is created, the main scene opens on the scripted battle of the
// character's sex, its talks are tapped through, and the main scene counts as entered only once BATTLE_OVER
// has come and the start bar shows.

#include "game/login/LoginRoadFixture.h"

#include "app/global/EVT.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginAutopilot.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/BattleEvents.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FirstBattleRoadTest : public LoginRoadFixture {
  protected:
    ~FirstBattleRoadTest() override {
        LoginAutopilot::stop();
        for (const EvtId id : {EVT::BATTLE_OVER, EVT::BATTLE_SHOW_RESULT, EVT::GUIDE_STORYSTART, EVT::UI_SHOW,
                               EVT::ENTER_MAIN}) {
            EventManager::removeObjectAllFunc(id, this);
        }
    }

    void on(EvtId id, EventHandler handler) { EventManager::registEvent(id, std::move(handler), this); }

    // The road's milestones in the order they came.
    std::vector<std::string> road;
};

TEST_F(FirstBattleRoadTest, AFreshCharacterPlaysTheScriptedFirstBattleToTheStartBar) {
    int results = 0;
    int enterMain = 0;
    on(EVT::BATTLE_OVER, [this](const EventArgs& args) {
        road.push_back("BATTLE_OVER " + std::to_string(args.get<std::int64_t>(0)));
    });
    on(EVT::BATTLE_SHOW_RESULT, [&](const EventArgs&) { ++results; });
    on(EVT::GUIDE_STORYSTART, [this](const EventArgs& args) {
        road.push_back("talk " + std::to_string(args.get<int>(0)) + " on layer " +
                       std::to_string(UiTable::row(eUI::UI_StoryTalk)->UiType));
    });
    on(EVT::UI_SHOW, [this](const EventArgs& args) {
        const int id = args.get<int>(0);
        if (id == static_cast<int>(eUI::UI_BATTLE_BEFORE_ANIM) || id == static_cast<int>(eUI::UI_STARTBAR)) {
            road.push_back(std::string(eUIToString(id)));
        }
    });
    on(EVT::ENTER_MAIN, [&](const EventArgs&) { ++enterMain; });

    client.enterLoginScene();
    LoginAutopilot::start();
    ASSERT_TRUE(inMainScene()) << "the autopilot registers, creates the character and enters";
    ASSERT_TRUE(BattleManager::isFirstBattle());
    EXPECT_TRUE(client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM));
    const int job = PlayerData::get().getJob();
    const FighterGroupList* own = BattleDataPool::get().getOneGroupHero(eArmyType::AT_Friend, 1);
    ASSERT_NE(own, nullptr);
    const auto at2 =
        std::find_if(own->begin(), own->end(), [](const FighterPtr& f) { return f->battlePos == 2; });
    ASSERT_NE(at2, own->end());
    EXPECT_EQ((*at2)->defineid, job == 1 ? 20001U : 20002U) << "the record of the character's sex";

    // The battle plays on virtual time; nothing of it needs the server.
    const auto entered = [this] { return client.log().contains("autopilot: the main scene is entered"); };
    ASSERT_TRUE(client.runUntil(entered, 300)) << "stuck at step " << BattleManager::getStepIndex();
    // The bar opens while the battle window still covers the screen, and shows again once it has gone.
    EXPECT_EQ(road, (std::vector<std::string>{"UI_BATTLE_BEFORE_ANIM", "talk 10001 on layer 3",
                                              "talk 10002 on layer 3", "BATTLE_OVER 0", "UI_STARTBAR",
                                              "UI_STARTBAR"}));
    EXPECT_EQ(results, 0) << "no result window";
    EXPECT_EQ(enterMain, 2) << "the features start again after the battle";
    EXPECT_TRUE(client.isShown(eUI::UI_STARTBAR));
    EXPECT_TRUE(client.isOpen(eUI::UI_Main));
    EXPECT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CHAPTER); }))
        << "a new character's guide takes it from the main city to the first chapter";
    EXPECT_FALSE(client.isOpen(eUI::UI_BATTLE));
    EXPECT_FALSE(BattleManager::isFirstBattle());
    EXPECT_EQ(UiTable::row(eUI::UI_StoryTalk)->UiType, 4);
    EXPECT_EQ(BattleDataPool::get().getTotalStep(), 0);

    // The autopilot's own account of it, in order.
    std::vector<std::string> said;
    for (const auto& line : client.log().lines()) {
        if (line.text.rfind("autopilot: the ", 0) == 0 &&
            (line.text.find("first battle") != std::string::npos ||
             line.text.find("main scene") != std::string::npos)) {
            said.push_back(line.text);
        }
    }
    EXPECT_EQ(said, (std::vector<std::string>{"autopilot: the first battle plays",
                                              "autopilot: the first battle is over",
                                              "autopilot: the main scene is entered"}));
    EXPECT_TRUE(client.log().contains("autopilot: the story talk goes on"));
    EXPECT_FALSE(client.log().containsError("对话数据错误")) << "both talks have their lines";
}

// The battle's casts and the info windows read the skill table through one row type: with two, each built its
// rows apart, and the first battle after an info window logged the second type.
TEST_F(FirstBattleRoadTest, TheBattleAndTheInfoWindowsShareTheSkillRows) {
    engine::LogCapture log;
    const auto* kind = gamedata::loader().row<baseinfo::SkillRow>(10002);
    const auto* cast = gamedata::loader().row<battleactor::SkillRow>(10002);
    ASSERT_NE(kind, nullptr);
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(static_cast<const void*>(kind), static_cast<const void*>(cast)) << "one row for both";
    EXPECT_EQ(kind->SkillType, 2);
    EXPECT_EQ(cast->skillname, "破军");
    EXPECT_FALSE(log.containsError("second row type"));
}

}  // namespace
