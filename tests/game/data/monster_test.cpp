/*
 * Checks name plates, skill sounds, missing-row logging and the demon boss rules against small
 * tables that the fixture fills before each test. Rows are fetched by id through loader() and
 * passed to the free functions under test, so every expected value can be traced to the JSON in
 * SetUp or to an argument of the call.
 */
#include "DataFixture.h"

#include "app/public/config/MonsterTables.h"

namespace gamedata::testing {
namespace {

class MonsterTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        table("MonsterDefine1",
              R"([{"defineid": 50001, "name": "山贼", "skilllist": [11001, 11002], "skillsound": 9001},
                                    {"defineid": 60001, "name": "主角", "skilllist": [10001]},
                                    {"defineid": 50002, "name": "哑巴", "skilllist": [11001], "skillsound": 0}])");
        table(
            "MonsterUprising",
            R"({"37": {"defineid": 37, "name": "魔将", "color": 2, "icon": "21002", "playerLevel": 35, "formation": 4001, "monsterparam": 2},
                                     "39": {"defineid": 39, "name": "魔将", "color": 4, "icon": "21002", "playerLevel": 35, "formation": 4003, "monsterparam": 3.5}})");
    }
};

TEST_F(MonsterTest, NamePlates) {
    const MonsterRow* bandit = loader().row<MonsterRow>(50001);
    const MonsterRow* self = loader().row<MonsterRow>(60001);
    const NamePlate fromFighter = monsterNamePlate("另一个名字", *bandit, "玩家");
    EXPECT_EQ(fromFighter.name, "另一个名字") << "the fighter record's name wins";
    EXPECT_FALSE(fromFighter.fromRow);
    EXPECT_EQ(monsterNamePlate("", *bandit, "玩家").name, "山贼");
    // With no fighter name given, row 60001 shows the player's name instead of its own, while row
    // 50001 above keeps the name in its row.
    const NamePlate mainHero = monsterNamePlate("", *self, "玩家");
    EXPECT_EQ(mainHero.name, "玩家");
    EXPECT_EQ(mainHero.color, ColorType::Blue);
    EXPECT_TRUE(mainHero.fromRow) << "the caller adds the breakthrough prefix";
}

TEST_F(MonsterTest, SkillShouts) {
    const MonsterRow* bandit = loader().row<MonsterRow>(50001);
    EXPECT_EQ(monsterShoutSound(*bandit, 11002, false), 9001);
    EXPECT_EQ(monsterShoutSound(*bandit, 11001, true), 0) << "the normal attack shouts nothing";
    EXPECT_EQ(monsterShoutSound(*bandit, 12345, false), 0) << "a skill not in the list shouts nothing";
    // Skill 11001 is in this row's list and is not flagged as the normal attack, so the 0 can only
    // come from the row's own skillsound.
    EXPECT_EQ(monsterShoutSound(*loader().row<MonsterRow>(50002), 11001, false), 0);
}

TEST_F(MonsterTest, MissingMonsterIsLoggedForItsReader) {
    EXPECT_EQ(monsterForReader(424242, "battle fighter view"), nullptr);
    EXPECT_TRUE(log_.containsError("battle fighter view: config table 'MonsterDefine' has no row 424242"));
}

TEST_F(MonsterTest, DemonInvasionBosses) {
    const MonsterUprisingRow* boss = loader().row<MonsterUprisingRow>(39);
    // The row id is player level plus colour: 35 + 4 = 39 here, and 35 + 2 = 37 for the other row.
    EXPECT_EQ(boss->defineid, boss->playerLevel + boss->color);
    EXPECT_EQ(boss->portraitHeroId(), 21002);
    EXPECT_DOUBLE_EQ(boss->monsterparam, 3.5);
    EXPECT_EQ(demonFallbackPicture(*boss), "pic/knight/21002.png");
    struct Case {
        std::int64_t color;
        const char* word;
    };
    // The words do not simply climb with the colour: 5 has a word of its own, while 6 and 7 go
    // back to the word of 4. A colour without a grade, such as 9, gives an empty word.
    for (const auto& c : {Case{1, "普通"}, Case{2, "普通"}, Case{3, "勇猛"}, Case{4, "无双"}, Case{5, "疯狂"},
                          Case{6, "无双"}, Case{7, "无双"}, Case{9, ""}}) {
        EXPECT_EQ(demonGradeWord(c.color), c.word) << c.color;
    }
    // The expected time is built from MonsterLife() itself, so a changed duration for colour 4
    // does not break this check. Colour 12 yields no time at all.
    EXPECT_EQ(demonEscapeTime(1000, 4), 1000 + MonsterLife().at(4));
    EXPECT_FALSE(demonEscapeTime(1000, 12).has_value());
}

}  // namespace
}  // namespace gamedata::testing
