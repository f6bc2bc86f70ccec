// The sea-trial win (the conditions met with their rewards, the accumulated stars) and the foe-invasion
// win's line naming the beaten foe, opened through the result dispatch as a battle ends.

#include "FightEndFixture.h"
#include "support/TestClient.h"

#include "app/global/GlobaVar.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/FubenModule/ChapterTables.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/fightend/FightEndDupUI.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RichText.h"

namespace fightendtest {

namespace {

// Stores a finished battle and its dungeon result in the shared data pools, lets dispatch() open
// the matching win window, and reads the nodes that window built. The first tests call
// metConditions directly, with no window open, to pin how flags turn into texts and rewards. The
// window tests keep one order: register the real window, fill the pools, dispatch, and play the
// cells before a tap can end the battle. The pools and PlayerData are singletons that the window
// reads for itself, so their data has to be in place before dispatch.
constexpr std::uint32_t kSeaTrial = 70101;
constexpr std::uint32_t kFoe = 1001;

// passed carries one flag per condition, in the order of the checkpoint's conditions. star is this
// fight's own count, separate from the record that keepCheckpoint stores.
ChapterDataPool::DupResult seaTrial(std::vector<std::uint32_t> passed, std::uint8_t star = 1) {
    ChapterDataPool::DupResult result;
    result.Type = 7;
    result.DefineID = kSeaTrial;
    result.WinFlag = true;
    result.Star = star;
    result.Exp = 80;
    result.PassedStar = std::move(passed);
    return result;
}

TEST(TrainConditionsTest, OnlyConditionsFlaggedOneCountInTheirOrder) {
    TestClient client;
    struct Case {
        std::vector<std::uint32_t> passed;
        std::vector<std::string> texts;
        std::vector<std::int64_t> rewards;
    };
    // A flag counts when it equals 1, so {2, 1, 0} meets the second condition alone. That
    // condition's reward has DefineID 0 and is still listed, which keeps rewards in step with
    // texts. The fourth flag of the last case has no condition behind it and adds nothing.
    const std::vector<Case> cases{
        {{1, 0, 1}, {"全员存活", "阵亡不超过1人"}, {40100, 40002}},
        {{0, 0, 0}, {}, {}},
        {{}, {}, {}},
        {{2, 1, 0}, {"5回合内获胜"}, {0}},
        {{1, 1, 1, 1}, {"全员存活", "5回合内获胜", "阵亡不超过1人"}, {40100, 0, 40002}},
    };
    for (const Case& c : cases) {
        const FightEndTrainWinUI::Conditions met = FightEndTrainWinUI::metConditions(seaTrial(c.passed));
        EXPECT_EQ(met.texts, c.texts) << ::testing::PrintToString(c.passed);
        std::vector<std::int64_t> ids;
        for (const auto& reward : met.rewards) {
            ids.push_back(reward.DefineID);
        }
        EXPECT_EQ(ids, c.rewards) << ::testing::PrintToString(c.passed);
    }
}

TEST(TrainConditionsTest, MissingRowsAreLoggedAndLeaveWhatTheyCould) {
    TestClient client;
    ChapterDataPool::DupResult result = seaTrial({1, 1, 1});
    result.DefineID = 101;  // a main-line checkpoint: no condition texts, one reward
    const FightEndTrainWinUI::Conditions met = FightEndTrainWinUI::metConditions(result);
    // Three met flags still give three entries, left empty where no text was found. Rewards behave
    // differently: a missing one is left out, so the two lists can differ in length here.
    EXPECT_EQ(met.texts, (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(met.rewards.size(), 1U);
    std::size_t errors = 0;
    for (const auto& line : client.log().lines()) {
        const bool ours = line.text.find("sea trial 101") != std::string::npos;
        // The && binds tighter than the ?:, so a line adds 1 when it is an error and also names
        // this checkpoint. Unrelated errors logged by the client do not disturb the count.
        errors += line.level == engine::log::Level::Error && ours ? 1 : 0;
    }
    EXPECT_EQ(errors, 3U) << "the missing texts once, the two missing rewards each";
}

class TrainWinTest : public FightEndTest {
  public:
    void SetUp() override {
        FightEndTest::SetUp();
        useRealWindow(eUI::UI_Train_Win, "FightEndTrainWinUI");
    }
    // The checkpoint's record as the dungeon messages keep it, with its stars so far.
    static void keepCheckpoint(std::uint8_t star) {
        pkt::S2C_GetCheckPoints list;
        list.Type = 7;
        list.ChapterID = 17001;
        pkt::S2C_GetCheckPointInfo point;
        // DefineID and Type match those of seaTrial, so the saved result and this record speak of
        // the same checkpoint.
        point.DefineID = kSeaTrial;
        point.Type = 7;
        point.Star = star;
        list.Container = {point};
        ChapterDataPool::get().initCheckPointsFromServer(list);
    }
};

TEST_F(TrainWinTest, ShowsTheAccumulatedStarsAndTheMetConditionsAndTheTapEndsTheBattle) {
    keepCheckpoint(3);
    PlayerData::get().level = 5;  // below the cap, so the experience shows as a number
    setBattle(losses(1, 6));
    // losses(1, 6) is given no battle type, so the type is set afterwards and before dispatch,
    // which opens the window that belongs to it.
    BattleDataPool::get().setBattleType(eFightType::FT_Dup_Train);
    ChapterDataPool::get().saveDupResult(seaTrial({1, 0, 1}, 1));
    dispatch();
    auto window = client().window<FightEndBaseUI>(eUI::UI_Train_Win);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getFightResult(), eFightResult::FR_ShengLi) << "one own fighter died";
    EXPECT_TRUE(visible("//ProjectNode_Star//Panel_Star_3/Image_highlight"))
        << "the checkpoint's three stars, not this fight's one";
    EXPECT_EQ(text("//ProjectNode_Train//Text_str1"), "全员存活");
    // Met conditions are packed without gaps: flags {1, 0, 1} put the third condition's text in
    // the second slot and leave the third slot hidden. The reward icons are packed the same way.
    EXPECT_EQ(text("//ProjectNode_Train//Text_str2"), "阵亡不超过1人");
    EXPECT_FALSE(visible("//ProjectNode_Train//Text_str3"));
    EXPECT_EQ(text("//ProjectNode_Train//Panel_icon1/Text_num"), "x2");
    EXPECT_EQ(text("//ProjectNode_Train//Panel_icon2/Text_num"), "x1");
    EXPECT_FALSE(visible("//ProjectNode_Train//Panel_icon3"));
    EXPECT_EQ(text("//ProjectNode_Train//Text_exp"), "80");
    EXPECT_TRUE(window->bindMisses().empty()) << ::testing::PrintToString(window->bindMisses());

    EXPECT_FALSE(client().tap("//Panel_di")) << "not armed while the banner plays";
    playCells();
    // Playing the cells to their end arms the window. The refused tap above left it open, so the
    // count of one battle end below belongs to the second tap.
    ASSERT_TRUE(window->isArmed());
    ASSERT_TRUE(client().tap("//Panel_di"));
    client().runFor(0.5);
    EXPECT_FALSE(client().isOpen(eUI::UI_Train_Win));
    EXPECT_EQ(battleOvers, 1);
}

TEST_F(TrainWinTest, NothingMetShowsTheNoConditionText) {
    keepCheckpoint(1);
    setBattle(of(eFightType::FT_Dup_Train));
    ChapterDataPool::get().saveDupResult(seaTrial({0, 0, 0}));
    dispatch();
    ASSERT_TRUE(client().isOpen(eUI::UI_Train_Win));
    // With nothing met, one text stands in for the list and the reward panel is hidden instead of
    // being shown empty.
    EXPECT_EQ(text("//ProjectNode_Train//Text_nonew"), "本次试炼未达成任何条件");
    EXPECT_FALSE(visible("//ProjectNode_Train//Panel_item"));
}

class FoeWinTest : public FightEndTest {
  public:
    void SetUp() override {
        FightEndTest::SetUp();
        useRealWindow(eUI::UI_FightEndEnemyWinUI, "FightEndEnemyWinUI");
    }
    // Goes through DupResult::from, so the packet's conversion is tested along with the window.
    // The foe list is consulted when the window opens, so a test that expects a name calls listFoe
    // first.
    void winAgainst(std::uint32_t foeId) {
        setBattle(of(eFightType::FT_ENEMYINVASION));
        pkt::S2C_ChallengeFoe foe;
        foe.FoeID = foeId;
        foe.WinFlag = true;
        ChapterDataPool::get().saveDupResult(ChapterDataPool::DupResult::from(foe));
        dispatch();
    }
    static void listFoe(std::uint32_t foeId) {
        pkt::DupFoeInfo foe;
        foe.FoeID = foeId;
        foe.ChapterID = 12001;
        ChapterDataPool::get().saveEnemyInvasion({foe});
    }
    // Searches the whole scene by node name, so the size shows both whether a line was built and
    // whether an older one was left behind.
    std::vector<engine::Node*> lines() {
        return engine::ui::findAllByName(&client().scene(), FightEndEnemyWinUI::kLineName);
    }
};

TEST_F(FoeWinTest, TheLineNamesTheFoeInItsColourAndKeepsMarkupInTheNameAsText) {
    // The name holds a font tag, an ampersand and quotes. Read as markup it would split into other
    // elements or lose characters, so an exact match of parts[1] shows it was kept as text.
    const std::string name = "<font color=\"FF0000\">假</font>&\"名\"";
    gamedata::loader().row<FoeInvasionRow>(kFoe)->Name = name;
    listFoe(kFoe);
    winAgainst(kFoe);
    ASSERT_TRUE(client().isOpen(eUI::UI_FightEndEnemyWinUI));
    EXPECT_FALSE(visible("//Text_desc2")) << "the line stands in the label's place";
    const std::vector<engine::Node*> found = lines();
    ASSERT_EQ(found.size(), 1U);
    auto* line = dynamic_cast<engine::ui::RichText*>(found[0]);
    ASSERT_NE(line, nullptr);
    const auto& parts = line->getElements();
    ASSERT_EQ(parts.size(), 3U) << "the name opened no markup of its own";
    EXPECT_EQ(parts[0].text, "成功击退了");
    EXPECT_EQ(parts[1].text, name);
    EXPECT_EQ(parts[2].text, "，外敌已被驱逐！");
    // Foe colours count from 1 and the array from 0, so colour 3 is index 2.
    const Color3B blue = GlobaVar::COLOR_ARRAY[2];
    EXPECT_EQ(parts[1].color, (engine::Color3B{blue.r, blue.g, blue.b})) << "the foe's colour 3";
    EXPECT_EQ(parts[0].color, (engine::Color3B{255, 240, 200})) << "the label's own colour";
    EXPECT_EQ(parts[0].fontSize, 22);
    auto* label = dynamic_cast<engine::ui::Text*>(client().find("//Text_desc2"));
    ASSERT_NE(label, nullptr);
    const engine::Size size = line->getLaidOutSize();
    // The line's position is its lower left corner while the label's is its centre, so half the
    // laid-out size is added. A line of 200 by 30 at (100, 50) would be centred on (200, 65).
    EXPECT_EQ(line->getPosition() + engine::Vec2(size.width / 2, size.height / 2), label->getPosition())
        << "centred on the label";
}

TEST_F(FoeWinTest, ShowingAgainRebuildsTheLineWithoutReplayingTheCells) {
    listFoe(kFoe);
    winAgainst(kFoe);
    auto window = client().window<FightEndBaseUI>(eUI::UI_FightEndEnemyWinUI);
    ASSERT_TRUE(window);
    playCells();
    ASSERT_TRUE(window->isArmed());
    // Hiding keeps the window object alive, so opening it again shows the same one. It must
    // replace its line and stay armed, which is why the tap below works without a second
    // playCells.
    client().hide(eUI::UI_FightEndEnemyWinUI, true);
    client().step();
    client().open(eUI::UI_FightEndEnemyWinUI);
    client().step();
    EXPECT_EQ(lines().size(), 1U) << "one line, not one per showing";
    EXPECT_TRUE(window->isArmed());
    ASSERT_TRUE(client().tap("//Panel_Root"));
    client().runFor(0.5);
    EXPECT_EQ(battleOvers, 1);
}

TEST_F(FoeWinTest, AFoeMissingFromTheListIsLoggedAndTheWindowStillEndsTheBattle) {
    // No listFoe call comes first, so the lookup fails. That costs the window its line, but arming
    // and the closing tap must still work or the player would be stuck in the battle.
    winAgainst(kFoe);
    ASSERT_TRUE(client().isOpen(eUI::UI_FightEndEnemyWinUI));
    bool logged = false;
    for (const auto& line : client().log().lines()) {
        logged = logged || (line.level == engine::log::Level::Error &&
                            line.text.find("foe 1001 is not in the foe list") != std::string::npos);
    }
    EXPECT_TRUE(logged);
    EXPECT_TRUE(lines().empty());
    playCells();
    ASSERT_TRUE(client().tap("//Panel_Root"));
    client().runFor(0.5);
    EXPECT_EQ(battleOvers, 1);
}

// The chapter dungeons hold foes the tables may not know; such a foe is listed but has no name to show.
TEST_F(FoeWinTest, AListedFoeWithoutItsTableRowIsNotNamed) {
    constexpr std::uint32_t kUnknownFoe = 999999;
    // This check and the next one fix the cause: the foe is in the list and its table row is
    // absent. The logged message is the same as for an unlisted foe, so the log alone could not
    // tell the two cases apart.
    ASSERT_EQ(gamedata::loader().row<FoeInvasionRow>(kUnknownFoe), nullptr);
    listFoe(kUnknownFoe);
    ASSERT_NE(ChapterDataPool::get().getEnemyDataWithFoeID(kUnknownFoe), nullptr);
    winAgainst(kUnknownFoe);
    ASSERT_TRUE(client().isOpen(eUI::UI_FightEndEnemyWinUI));
    bool logged = false;
    for (const auto& line : client().log().lines()) {
        logged = logged || (line.level == engine::log::Level::Error &&
                            line.text.find("foe 999999 is not in the foe list") != std::string::npos);
    }
    EXPECT_TRUE(logged);
    EXPECT_TRUE(lines().empty()) << "no line names a foe without a name";
}

}  // namespace
}  // namespace fightendtest
