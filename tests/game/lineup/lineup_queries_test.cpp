/*
 * Checks the functions that answer questions about the stored lineup: domain level, who wears
 * what, positions and names, outfits and fate links. The tests put heroes and a formation in
 * through the client, then call the queries, which read that shared state. A test that changes the
 * state midway has to push the new lineup or clear the table before asking again. The last test
 * uses no lineup and compares the opening levels of the positions with the config.
 */
#include "game/lineup/LineupFixture.h"
#include "support/TestClient.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/LineupPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/enum/LineupEnums.h"
#include "app/ui/knight/FormationStore.h"

#include <fmt/format.h>

namespace lineuptest {
namespace {

// Every test starts with the extra reinforcement kinds and a domain table of four known rows, so
// the expected levels can be worked out by hand.
class LineupQueriesTest : public LineupTest {
  protected:
    void SetUp() override {
        LineupTest::SetUp();
        // Reinforcement candidates 31001-31006 of quality 3, one of quality 2; domain rows at 30, 40, 50, 60.
        std::string rows;
        for (int i = 1; i <= 7; ++i) {
            // Doubled braces are how fmt writes a single one. The comma goes in front of every row
            // but the first, which keeps the joined text valid JSON.
            rows +=
                fmt::format(R"({}"{}": {{"defineid": {}, "name": "援军{}", "color": {}, "pos": "partner"}})",
                            i > 1 ? "," : "", 31000 + i, 31000 + i, i, i == 7 ? 2 : 3);
        }
        // Merged rather than replaced, because `reinforce` and other tests also need the sample
        // heroes such as 20001. The domain table below is replaced, so that it has exactly four
        // rows.
        merge("partnerbase", "{" + rows + "}");
        replace("partneryuanjun", R"([{"needlevel": 30, "addvalue": [10, 100, 5, 5, 0.01, 0.01]},
                                      {"needlevel": 40, "addvalue": [20, 200, 10, 10, 0.02, 0.02]},
                                      {"needlevel": 50, "addvalue": [30, 300, 15, 15, 0.03, 0.03]},
                                      {"needlevel": 60, "addvalue": [40, 400, 20, 20, 0.04, 0.04]}])");
    }

    // Reinforcements at the levels ("" for an empty position); 31007 is the one of quality 2.
    void reinforce(const std::vector<int>& levels, bool lowQuality = false) {
        std::vector<pkt::InventoryPartner> list{hero("main", 20001, 30)};
        std::vector<std::string> back;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::string uuid = "back" + std::to_string(i + 1);
            // Each position gets a kind of its own, 31001 onwards. With `lowQuality` only the
            // first changes, to 31007; the others keep quality 3.
            const auto kind = static_cast<std::uint32_t>(lowQuality && i == 0 ? 31007 : 31001 + i);
            if (levels[i] > 0) {
                // The level is narrowed to eight bits, so values in the tables must stay below
                // 256. Level 0 means no hero at all.
                list.push_back(hero(uuid, kind, static_cast<std::uint8_t>(levels[i])));
            }
            // An empty position is still written, so the later ones keep their places. A shorter
            // `levels` list leaves its last positions out altogether.
            back.push_back(levels[i] > 0 ? uuid : "");
        }
        heroes(list);
        lineup({slots({"main"})}, back);
    }
};

TEST_F(LineupQueriesTest, DomainLevels) {
    struct Case {
        const char* name;
        std::vector<int> levels;
        bool lowQuality;
        std::int64_t level;
        bool activated;
    };
    // The weakest reinforcement decides. In the first case the lowest level is 47, which meets 30
    // and 40 but not 50, so the result is 2. All six positions must be filled and none may hold
    // quality 2; otherwise the level is 0 however high the heroes are.
    const Case cases[] = {
        {"the lowest of 52, 47, 60, 47, 55, 71 reaches two rows", {52, 47, 60, 47, 55, 71}, false, 2, true},
        {"everyone past the last row", {80, 90, 61, 70, 99, 60}, false, 4, true},
        {"exactly the first row's need", {30, 30, 30, 30, 30, 30}, false, 1, true},
        {"one below the first row's need", {29, 60, 60, 60, 60, 60}, false, 0, false},
        {"one position empty", {60, 60, 60, 60, 60, 0}, false, 0, false},
        {"one hero of quality 2, whatever the levels", {90, 90, 90, 90, 90, 90}, true, 0, false},
        {"five reinforcements only", {60, 60, 60, 60, 60}, false, 0, false},
    };
    for (const Case& c : cases) {
        // Clears the previous case's formation, so a result cannot carry over.
        clearFormationTable();
        reinforce(c.levels, c.lowQuality);
        EXPECT_EQ(getLingYuLevel(), c.level) << c.name;
        EXPECT_EQ(isLingYuActivated(), c.activated) << c.name;
        EXPECT_EQ(isHaveLowQuality(), c.lowQuality) << c.name;
    }
    // Level 0 has no row and gives six zeros, so a caller can add the values without checking
    // first.
    EXPECT_EQ(getAttrAddByLv(0), std::vector<double>(6, 0.0));
    EXPECT_EQ(getAttrAddByLv(2), (std::vector<double>{20, 200, 10, 10, 0.02, 0.02}));
    EXPECT_EQ(getAttrAddByLv(5), std::vector<double>(6, 0.0)) << "no row 5";
    EXPECT_EQ(getLingYuNeedLevel(0), 0);
    // Levels count rows from 1, so level 3 is the third row, the one needing 50.
    EXPECT_EQ(getLingYuNeedLevel(3), 50);
    EXPECT_EQ(getLingYuMaxLevel(), 4);
}

TEST_F(LineupQueriesTest, WornSearchesStopAtTheFirstMatchAndThePositionScanAtTheLast) {
    heroes({hero("main", 20001, 30), hero("second", 21001), hero("back", 21002)});
    pkt::FormationPartnerPacket msg;
    // "sword" is worn at positions 1 and 2 on purpose, so that a search stopping at the first
    // match and one running to the end give different answers.
    msg.partners = {slots({"main", "sword", "", "", "", "seal"}), slots({"second", "sword"})};
    // Slot types count from 1 and the list from 0, hence the minus one.
    msg.partners[1].uuidlist[FormationPosType::soulwp - 1] = "soul";
    msg.backpartners = {"back"};
    client().push(PktType::S2C_PlayerFormation, msg);

    struct Case {
        const char* name;
        WornAt found;
        WornAt expected;
    };
    // The calls run while this array is being filled, so the formation must already have been
    // pushed. The reinforcement is found at 7, since the six battle positions come before it; a
    // search limited to six misses it.
    const Case cases[] = {
        {"the empty uuid answers at once", isFormationPartner(""), {true, 0}},
        {"a reinforcement within all twelve", isFormationPartner("back"), {true, 7}},
        {"a reinforcement within the first six", isFormationPartner("back", 6), {false, 0}},
        {"a uuid worn twice answers the lower position", isFormationEquipment("sword"), {true, 1}},
        {"the soul-weapon slot counts as equipment", isFormationEquipment("soul"), {true, 2}},
        {"the soul-weapon search", isFormationHb("soul"), {true, 2}},
        {"a treasure", isFormationFabao("seal"), {true, 1}},
        {"a treasure is no equipment", isFormationEquipment("seal"), {false, 0}},
        {"nothing worn", isFormationWing("wing"), {false, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.found, c.expected) << c.name;
    }
    EXPECT_EQ(getEquipPos("sword"), (std::pair{2, static_cast<int>(FormationPosType::weapon)}))
        << "the scan of every position answers the last";
    EXPECT_EQ(getEquipPos("nobody"), std::nullopt);
    EXPECT_EQ(getEquipPos(""), std::nullopt) << "an empty slot holds no uuid";
    // A reinforcement counts as being in battle too; `isYuanJun` is what tells it from a hero at a
    // battle position.
    EXPECT_TRUE(isBattle("back"));
    EXPECT_TRUE(isYuanJun("back"));
    EXPECT_FALSE(isYuanJun("second"));
    const CarryList carried = getCarryList(1);
    EXPECT_EQ(carried.equipment[0], "sword");
    // The seal is counted as a treasure, not as equipment, so each count is 1.
    EXPECT_EQ(carried.equipCount, 1);
    EXPECT_EQ(carried.treasureCount, 1);
}

TEST_F(LineupQueriesTest, PositionsAndNames) {
    heroes({hero("main", 20001, 30), hero("h2", 21001), hero("h3", 21002), hero("h4", 21003),
            hero("h5", 21004), hero("h6", 21004), hero("back", 21002)});
    lineup({slots({"main"}), slots({"h2"}), slots({""}), slots({"h4"})}, {"back"});
    // Position 3 has an entry with an empty hero uuid. It counts as free and comes before 5 and 6,
    // which have no entry.
    EXPECT_EQ(getNextNeedUpPos(), 3);
    EXPECT_EQ(getBattleHero(false), (std::vector<std::string>{"main", "h2", "h4"}));
    EXPECT_EQ(getBattleHeroCount(), 4u) << "with the reinforcement";
    EXPECT_EQ(getOnePartnerName(1), "玩家甲") << "the main hero carries the player's name";
    EXPECT_EQ(getOnePartnerName(2), "青云剑客");
    EXPECT_EQ(getOnePartnerName(3), "none");
    EXPECT_FALSE(getPartnerHadEquip(7, FormationPosType::weapon)) << "a reinforcement has no equipment slots";
    // 13 lies past the twelve positions and must answer false.
    EXPECT_FALSE(getPartnerHadEquip(13, FormationPosType::partner));
    EXPECT_TRUE(isMainPlayer("main"));
    // Position 3 holds an empty uuid as well, but an empty uuid must never pass for the main hero.
    EXPECT_FALSE(isMainPlayer(""));

    lineup({slots({"main"}), slots({"h2"}), slots({"h3"}), slots({"h4"}), slots({"h5"}), slots({"h6"})});
    EXPECT_EQ(getNextNeedUpPos(), 0) << "full, whatever the reinforcements hold";

    clearFormationTable();
    // With no formation there is no main hero, so callers must be ready for null.
    EXPECT_EQ(getMainPartner(), nullptr);
    EXPECT_EQ(getBattleHeroCount(), 0u);
    EXPECT_FALSE(isMainPlayer("main"));
    EXPECT_TRUE(getBuZhenTable().empty());
}

TEST_F(LineupQueriesTest, OwnedOutfitsAndTimedOnes) {
    // The time is read once, so the end times below all relate to the same moment.
    const std::int64_t now = GlobalFun::getServerTime();
    pkt::FormationPartnerPacket msg;
    // Outfit 1 has end time 0 and is still owned, because the end time matters only for the timed
    // kind. Outfit 2 ends exactly now and is gone; outfit 3 has 60 seconds left.
    msg.dresslist = {{1, 1, 0},
                     {2, kTimedDressKind, static_cast<std::uint32_t>(now)},
                     {3, kTimedDressKind, static_cast<std::uint32_t>(now + 60)}};
    msg.usedress = 3;
    client().push(PktType::S2C_PlayerFormation, msg);
    std::vector<std::int64_t> owned = getHadDressIDList();
    // Sorted first, so the test does not depend on the order in which the ids are returned.
    std::sort(owned.begin(), owned.end());
    EXPECT_EQ(owned, (std::vector<std::int64_t>{1, 3})) << "a timed outfit ending now is gone";
    EXPECT_EQ(getCurDressID(), 3);
    EXPECT_TRUE(isGetWithDress(3));
    EXPECT_FALSE(isGetWithDress(2));
    EXPECT_EQ(getHadDressIDmType(3), kTimedDressKind);
    EXPECT_EQ(getHadDressIDmType(9), 1) << "not owned";
    EXPECT_EQ(getHadDressIdendTime(9), 0);
    // This one returns the list with the expired outfit still in it, unlike `getHadDressIDList`.
    EXPECT_EQ(getDressHave().size(), 3u);
}

TEST_F(LineupQueriesTest, FateLinksListTheActiveOnesFirst) {
    merge("partnerbase", R"({"21001": {"defineid": 21001, "name": "青云剑客", "color": 5, "pos": "partner",
                                       "yuanfen": [3, 1]},
                             "21002": {"defineid": 21002, "name": "紫霞仙子", "color": 6, "pos": "partner"}})");
    heroes({hero("main", 20001, 30), hero("sword", 21001), hero("fairy", 21002)});
    // The table lists link 3 before link 1, but only link 1 is met here. The query must therefore
    // move 1 to the front, and the table's order alone would fail the checks.
    lineup({slots({"main"}), slots({"sword"}), slots({"fairy"})});
    const AllFateLinks links = calcAllPartnerYuanFen();
    // There is an entry for each of the six battle positions, even though only three heroes stand.
    ASSERT_EQ(links.positions.size(), 6u);
    const PositionFateLinks& sword = links.positions.at(2);
    EXPECT_EQ(sword.activeYFList, (std::vector<std::int64_t>{1})) << "the pair stands together";
    ASSERT_EQ(sword.all.size(), 2u);
    EXPECT_TRUE(sword.all[0].active);
    EXPECT_EQ(sword.all[0].defineid, 1);
    EXPECT_EQ(sword.all[0].name, "青紫双侠");
    EXPECT_FALSE(sword.all[1].active);
    EXPECT_EQ(sword.all[1].defineid, 3);
    // Only active links are counted; the unmet link 3 is not.
    EXPECT_EQ(links.total, 1);
    EXPECT_TRUE(links.positions.at(4).all.empty()) << "an empty position";
}

TEST(LineupOpenLevels, ThePositionsOpenAtTheirLevelLimitRows) {
    TestClient client;
    // Both arrays are indexed by the position itself, so entry 2 belongs to position 2. The loop
    // starts there and leaves entries 0 and 1 unchecked.
    for (int position = 2; position <= 12; ++position) {
        const std::int64_t function = kPositionOpenFunction[static_cast<std::size_t>(position)];
        EXPECT_EQ(gamedata::getOpenLevel(function), FormationLockLevel[static_cast<std::size_t>(position)])
            << "position " << position << " (function " << function << ")";
    }
    // The end iterator is exclusive, so this covers positions 2 to 6.
    EXPECT_EQ((std::vector<std::int64_t>(FormationLockLevel.begin() + 2, FormationLockLevel.begin() + 7)),
              (std::vector<std::int64_t>{2, 3, 9, 16, 25}));
}

}  // namespace
}  // namespace lineuptest
