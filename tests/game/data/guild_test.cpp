/*
 * Checks guild levels, captions, member caps, skill bonuses, the sacrifice bar and dungeon
 * chapters against small tables that the fixture loads before each test. Rows without a defineid,
 * as in the study table, are found by their place in the array, counted from 1.
 */
#include "DataFixture.h"

#include "app/public/config/GuildTables.h"

namespace gamedata::testing {
namespace {

class GuildTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        table("faction", R"([
          {"defineid": 1, "maxexp": 1000, "members": 20, "maxpray": 100, "item1": [4, 1, 1, 20], "item2": [4, 1, 1, 40], "item3": [4, 1, 1, 60], "item4": [4, 1, 1, 80]},
          {"defineid": 2, "maxexp": 2000, "members": 25, "maxpray": 200, "item1": [4, 1, 1, 50], "item2": [4, 1, 1, 100], "item3": [4, 1, 1, 120], "item4": [4, 1, 1, 160]}
        ])");
        table("faction_study", R"([{"Att_Add": [{"atk": 10}]}, {"Att_Add": [{"atk": 20}, {"atk": 40}]},
          {}, {}, {}, {}, {}, {}, {}, {"Att_Add": [{"chengyuan": 2}, {"chengyuan": 5}]}])");
        table(
            "faction_dup",
            R"([{"defineid": 1, "cityname": "黑风寨", "item1": [[4, 1, 1, 5]], "item2": [[4, 2, 1, 3], [4, 3, 1, 2]]},
                                 {"defineid": 2, "cityname": "落霞谷"}])");
    }
};

TEST_F(GuildTest, LevelsCapsAndCaptions) {
    EXPECT_EQ(guildMaxLevel(), 2);
    EXPECT_EQ(guildExpCaption(1, 300), "300/1000");
    EXPECT_EQ(guildExpCaption(2, 5000), "5000/∞");
    EXPECT_EQ(guildMemberCap(2, 0), 25) << "without the member skill the cap is `members`";
    // The tenth study row holds the member skill, and its entry for the level is the whole bonus,
    // not a step to add up: level 2 gives 25 + 5 = 30, not 25 + 2 + 5.
    EXPECT_EQ(guildMemberCap(2, 2), 30);
    // Skill 1 at level 1 gives 10 and skill 2 at level 2 gives 40; level 9 of skill 2 has no entry
    // and adds nothing, hence 50.
    EXPECT_EQ(guildSkillBonus({{1, 1}, {2, 2}, {2, 9}}), (AttrMap{{"atk", 50}}));
}

TEST_F(GuildTest, SacrificeBarFillsInFiveSegments) {
    const FactionRow* level = loader().row<FactionRow>(1);
    struct Case {
        std::int64_t progress;
        double percent;
    };
    // Level 1 has its marks at 20, 40, 60 and 80 of 100, so the expected percent equals the
    // progress until 150 is held at 100.
    for (const auto& c : {Case{0, 0}, Case{10, 10}, Case{20, 20}, Case{40, 40}, Case{70, 70}, Case{90, 90},
                          Case{100, 100}, Case{150, 100}}) {
        EXPECT_DOUBLE_EQ(sacrificeProgressPercent(*level, c.progress), c.percent) << c.progress;
    }
}

TEST_F(GuildTest, DungeonChaptersAndAttacks) {
    EXPECT_EQ(guildDupChapterName(0), "黑风寨") << "chapter 0 takes the name of chapter 1";
    EXPECT_EQ(guildDupChapterName(2), "落霞谷");
    const FactionDupRow* chapter = loader().row<FactionDupRow>(1);
    ASSERT_EQ(chapter->pools.size(), 2u) << "pools run up to the first missing item column";
    EXPECT_EQ(chapter->pools[1].size(), 2u);
    EXPECT_TRUE(loader().row<FactionDupRow>(2)->pools.empty());
}

}  // namespace
}  // namespace gamedata::testing
