// The rules of the star-up, jewel temper and forging pages on the sample tables (forging on the shipped
// `equip_duanjin` rows): payment ways and reply lines, the automatic star-up's stops, the multi-temper count
// and the order of the animated holes, the next action's cost, forging costs, orbs and the element ring, and
// the rows the forging preview compares.

#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GrowthTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/bag/EquipForgeRules.h"
#include "app/ui/bag/EquipJewelRules.h"
#include "app/ui/bag/EquipStarRules.h"
#include "support/DataFolder.h"
#include "support/TestClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The red and gold ids form one forging pair, and the fragment id pays for both of them. The
// expected values below rest on these three belonging together.
constexpr std::int64_t kRedWeapon = 10001;
constexpr std::int64_t kGoldWeapon = 10101;
constexpr std::int64_t kWeaponFragment = 49101;

// Gives each test a fresh client, so the forging table that one test writes into the client's
// temporary folder is set up for that test alone.
class EquipPageRulesTest : public ::testing::Test {
  protected:
    TestClient client;
};

// The count is (4 - level) x holes + holes - count, held to five, where count is the number of
// holes already one level above the rest. A fresh jewel has 25 tempers left and asks 5. At level 5
// the formula gives -5 + 5 = 0, so a finished jewel needs no special case.
TEST_F(EquipPageRulesTest, MultiTemperAsksTheTempersLeftUpToFive) {
    struct Case {
        std::int64_t holes, quenchlevel, quenchcount, expected;
    };
    const Case cases[] = {
        {5, 0, 0, 5},  // a fresh jewel asks the most
        {5, 4, 3, 2},  // two holes left below level 5
        {5, 2, 3, 5},  // (4 - 2) x 5 + 5 - 3 = 12, capped
        {4, 4, 3, 1},  // the last hole
        {6, 4, 0, 5},  // six left, capped
        {5, 5, 0, 0},  // every hole at 5: nothing to ask
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EquipJewelRules::getClCount(c.holes, c.quenchlevel, c.quenchcount), c.expected)
            << c.holes << " holes, level " << c.quenchlevel << ", " << c.quenchcount << " above";
    }
}

// The arguments are the starting hole, the number of tempers and the number of holes. Five tempers
// on four holes come back to the hole they started from, so a hole may appear twice in the list.
TEST_F(EquipPageRulesTest, TemperedHolesRunInOrderAndWrapToTheFirst) {
    EXPECT_EQ(EquipJewelRules::temperedHoles(4, 3, 5), (std::vector<std::int64_t>{4, 5, 1}));
    EXPECT_EQ(EquipJewelRules::temperedHoles(4, 5, 4), (std::vector<std::int64_t>{4, 1, 2, 3, 4}));
    EXPECT_EQ(EquipJewelRules::temperedHoles(0, 2, 5), (std::vector<std::int64_t>{5, 1}))
        << "0 is the last hole";
    EXPECT_TRUE(EquipJewelRules::temperedHoles(1, 3, 0).empty()) << "a piece without holes animates none";

    // Quench level 2 with a count of 3: the first three holes stand one level higher, at 3, and
    // the other two at 2.
    const pkt::EquipJewelData jewel{1, 0, 2, 3};
    std::vector<std::int64_t> levels;
    for (std::int64_t hole = 1; hole <= 5; ++hole) {
        levels.push_back(EquipJewelRules::holeLevel(jewel, hole));
    }
    EXPECT_EQ(levels, (std::vector<std::int64_t>{3, 3, 3, 2, 2}));
    EXPECT_EQ(EquipJewelRules::modeOf(jewel), EquipJewelRules::Mode::temper);
    EXPECT_EQ(EquipJewelRules::modeOf({1, 0, 5, 0}), EquipJewelRules::Mode::advance)
        << "advance from level 5";
}

// One cost list serves both actions, chosen by the quench level. Below 5 it is the price of a
// temper at the present stage; at 5 it is the price of advancing to the following stage.
TEST_F(EquipPageRulesTest, TheNextActionCostsATemperThenTheNextStagesAdvance) {
    const bag::EquipJewelRow* row = itemloader::GetEquipJewelCfg("weapon", 6);
    ASSERT_NE(row, nullptr);
    // An empty list becomes the pair 0, 0, so a missing cost fails the comparison; calling front()
    // on an empty vector would be undefined.
    const auto first = [](const std::vector<gamedata::RewardEntry>& list) {
        return list.empty()
                   ? std::pair<std::int64_t, std::int64_t>{0, 0}
                   : std::pair<std::int64_t, std::int64_t>{list.front().DefineID, list.front().Count};
    };
    EXPECT_EQ(first(EquipJewelRules::costList(*row, {1, 0, 2, 0})),
              (std::pair<std::int64_t, std::int64_t>{40063, 1}));
    EXPECT_EQ(first(EquipJewelRules::costList(*row, {1, 0, 5, 0})),
              (std::pair<std::int64_t, std::int64_t>{40063, 10}))
        << "at level 5 the advance to stage 2";
    // Upgrade also holds stage 0, so its last index is the number of the top stage.
    const auto top = static_cast<std::uint32_t>(row->Upgrade.size() - 1);
    EXPECT_TRUE(EquipJewelRules::costList(*row, {top, 0, 5, 0}).empty()) << "no advance past the top stage";
    EXPECT_EQ(EquipJewelRules::nextStage(*row, top), nullptr);

    // The arguments are the progress before, the progress after, the full bar and whether the
    // stage rose. Within a stage the gain is 60 - 40 = 20. Across a rise it is what was left of
    // the old bar plus the new progress, 100 - 80 + 0 = 20; a plain difference would be -80.
    EXPECT_DOUBLE_EQ(EquipJewelRules::advanceGain(40, 60, 100, false), 20);
    EXPECT_DOUBLE_EQ(EquipJewelRules::advanceGain(80, 0, 100, true), 20)
        << "a risen stage resets the progress";

    // A default reply carries retcode 0 and counts; the nonzero code makes it a refusal.
    pkt::S2C_EquipJewelImprove reply;
    EXPECT_TRUE(EquipJewelRules::replyCounts(reply));
    reply.retcode = 3;
    EXPECT_FALSE(EquipJewelRules::replyCounts(reply));
}

TEST_F(EquipPageRulesTest, TalentLinesAreRedUpToTheJewelsStage) {
    const bag::EquipJewelRow* row = itemloader::GetEquipJewelCfg("weapon", 6);
    ASSERT_NE(row, nullptr);
    const auto lines = EquipJewelRules::talentLines(*row, 2);
    ASSERT_EQ(lines.size(), row->Upgrade.size() - 1) << "stage 0 is not listed";
    // Line i describes stage i + 1, so at stage 2 the lines at index 0 and 1 are reached and index
    // 2 is not.
    EXPECT_TRUE(lines[0].reached);
    EXPECT_TRUE(lines[1].reached);
    EXPECT_FALSE(lines[2].reached);
    EXPECT_EQ(lines[0].text.rfind("宝石进阶等级达到1：", 0), 0u) << lines[0].text;

    // A place glows when its own hole stands at level 5. At quench level 4 with a count of 2,
    // holes 1 and 2 are at 5 and hole 3 is still at 4. With level 3 and count 4 the best holes
    // reach just 4, so even the first stays dark.
    EXPECT_TRUE(EquipJewelRules::talentPlaceGlows({1, 0, 5, 0}, 4));
    EXPECT_TRUE(EquipJewelRules::talentPlaceGlows({1, 0, 4, 2}, 2));
    EXPECT_FALSE(EquipJewelRules::talentPlaceGlows({1, 0, 4, 2}, 3));
    EXPECT_FALSE(EquipJewelRules::talentPlaceGlows({1, 0, 3, 4}, 1));
}

// Currency ways take their amount from the row and leave the define id at 0. Way 3 looks the
// fragment up from the piece's define id, which is why the same row can be priced for the red and
// the gold weapon. Way 2 still returns a cost here, with amount 0, while an unknown way returns
// none.
TEST_F(EquipPageRulesTest, PaymentWaysTakeTheirCurrencyOrTheOwnFragment) {
    const gamedata::EquipUpstarRow* row = gamedata::currentStarRow(kRedWeapon, 0);
    ASSERT_NE(row, nullptr);
    struct Case {
        int way;
        std::int64_t rewardType, defineId, amount;
    };
    const Case cases[] = {{1, RewardType::bind, 0, 5000},
                          {2, RewardType::unbind, 0, 0},
                          {3, RewardType::commodity, kWeaponFragment, 2}};
    for (const Case& c : cases) {
        const auto cost = EquipStarRules::payCost(*row, kRedWeapon, c.way);
        ASSERT_TRUE(cost.has_value()) << "way " << c.way;
        EXPECT_EQ(cost->rewardType, c.rewardType) << "way " << c.way;
        EXPECT_EQ(cost->defineId, c.defineId) << "way " << c.way;
        EXPECT_EQ(cost->amount, c.amount) << "way " << c.way;
    }
    EXPECT_EQ(EquipStarRules::payCost(*row, kGoldWeapon, 3)->defineId, kWeaponFragment)
        << "a gold piece pays with the fragment of its pre-gold piece";
    EXPECT_FALSE(EquipStarRules::payCost(*row, kRedWeapon, 4).has_value());
    // Way 2 has amount 0 in this row, so a stored choice of 2 is replaced by way 1.
    EXPECT_EQ(gamedata::chosenPayment(*row, 2), 1) << "a hidden way gives way to the first shown";

    const pkt::EquipExData empty = EquipStarRules::starRecordOf(pkt::InventoryEquipment{});
    EXPECT_EQ(empty.upstarlevel, 0);
    EXPECT_EQ(empty.upstarlucky, 0u);
    EXPECT_FLOAT_EQ(empty.upstarsuc, 100) << "an empty star list reads as bonus 100";
}

// issuc decides the headline and which amount is shown: experience on success, luck on failure.
// isdou matters just within a success, where 2 and 3 have headlines of their own and any other
// value keeps the plain one.
TEST_F(EquipPageRulesTest, TheReplyIsReadByIssucAlone) {
    struct Case {
        std::uint8_t issuc, isdou;
        const char* headline;
        bool badge;
        const char* amount;
    };
    const Case cases[] = {
        {1, 1, "升星成功！", false, "经验值+12"},
        {1, 2, "暴击1.5倍！", true, "经验值+12"},
        {1, 3, "暴击2倍！", true, "经验值+12"},
        {1, 7, "升星成功！", true, "经验值+12"},  // any isdou but 1 shows the badge
        {0, 3, "升星失败!", false, "幸运值+9"},
        {2, 1, "升星失败!", false, "幸运值+9"},  // only 1 is a success
    };
    for (const Case& c : cases) {
        // The 12 is the experience and the last 9 the luck. The two 99s fill fields that must not
        // turn up in either line.
        pkt::SC_EquipUpStarRet reply{"u", 1, 5, c.issuc, c.isdou, 12, 99, 99, 9};
        const EquipStarRules::ReplyLines lines = EquipStarRules::replyLines(reply);
        // The byte fields are cast to int because a stream would print them as characters.
        EXPECT_EQ(lines.headline, c.headline) << "issuc " << int(c.issuc) << " isdou " << int(c.isdou);
        EXPECT_EQ(lines.criticalBadge, c.badge) << "issuc " << int(c.issuc) << " isdou " << int(c.isdou);
        EXPECT_EQ(lines.amountLine, c.amount) << "issuc " << int(c.issuc) << " isdou " << int(c.isdou);
    }
}

// Stars outside the rows, 0 below and 6 above, give a pair of zeros, so callers get a value for
// any star tried here.
TEST_F(EquipPageRulesTest, ValuesAroundAStarAndTheStarStrip) {
    EXPECT_EQ(EquipStarRules::valuesAroundStar(kRedWeapon, 1), (std::pair<double, double>{50, 70}));
    EXPECT_EQ(EquipStarRules::valuesAroundStar(kRedWeapon, 2), (std::pair<double, double>{170, 210}));
    EXPECT_EQ(EquipStarRules::valuesAroundStar(kRedWeapon, 0), (std::pair<double, double>{0, 0}));
    EXPECT_EQ(EquipStarRules::valuesAroundStar(kRedWeapon, 6), (std::pair<double, double>{0, 0}))
        << "above the rows";

    // The first argument is how many stars there can be, the second how many are held. Ten of ten
    // fill all seven places, and the 10 - 7 = 3 stars left over put the first three into the
    // second tier. Two of five light places 1 and 2.
    const auto strip = EquipStarRules::starStrip(10, 10);
    ASSERT_EQ(strip.size(), 7u) << "at most seven places";
    for (std::size_t i = 0; i < strip.size(); ++i) {
        EXPECT_TRUE(strip[i].lit);
        EXPECT_EQ(strip[i].secondTier, i < 3) << "place " << i + 1 << " of 10 stars";
    }
    const auto partial = EquipStarRules::starStrip(5, 2);
    EXPECT_EQ(partial.size(), 5u);
    EXPECT_TRUE(partial[1].lit);
    EXPECT_FALSE(partial[2].lit);

    EXPECT_EQ(EquipStarRules::successStarPlaces(5), 3);
    EXPECT_EQ(EquipStarRules::successStarPlaces(6), 5);
    EXPECT_EQ(EquipStarRules::successStarPlaces(7), 7);
}

// handle() answers whether an attempt is to be sent now. A tap switches it on, and while on, each
// shown reply asks for another attempt. Every listed stop switches it off, a second tap among
// them, and a late reply then finds it off.
TEST_F(EquipPageRulesTest, AutoStarUpStopsOnEveryStopAndRepeatsOtherwise) {
    using Event = EquipStarRules::AutoStarUp::Event;
    for (const Event stop :
         {Event::starGained, Event::attemptNotSent, Event::tabChanged, Event::itemChanged, Event::tapped}) {
        EquipStarRules::AutoStarUp autoStarUp;
        ASSERT_TRUE(autoStarUp.handle(Event::tapped)) << "the first tap starts it with an attempt";
        EXPECT_TRUE(autoStarUp.handle(Event::replyShown)) << "a reply without a star asks the next attempt";
        EXPECT_FALSE(autoStarUp.handle(stop));
        EXPECT_FALSE(autoStarUp.on());
        EXPECT_FALSE(autoStarUp.handle(Event::replyShown)) << "a reply still in flight sends nothing more";
    }
}

TEST_F(EquipPageRulesTest, ForgingCostsFollowTheShippedTable) {
    // The table has to be written before the first cost is asked for.
    DataFolder data(client.tempDir() / "forging-data");
    std::string rows = "[";
    for (int level = 1; level <= 25; ++level) {
        // Integer division sets the count by stage: 3 below level 5, then 5 for levels 5 to 9, 10
        // for 10 to 14, up to 25 at level 25. Fragments are due at multiples of five, four per
        // level, so row 5 takes 20 and row 25 takes 100.
        const int count = level < 5 ? 3 : (level / 5) * 5;
        const int fragments = level % 5 == 0 ? level * 4 : 0;
        // The literal is wrapped in std::string because the comma before it is a char pointer, and
        // two char pointers cannot be added.
        rows += (level > 1 ? "," : "") + std::string(R"({"defineid": )") + std::to_string(level) +
                R"(, "use": [{"enctype": 4, "id": 40385, "num": )" + std::to_string(count) +
                R"(}], "piece": )" + std::to_string(fragments) + R"(, "skills": {}})";
    }
    data.table("equip_duanjin", rows + "]");
    struct Case {
        std::int64_t level, material, fragments;
    };
    // The cost is read from the row of the level being reached: level 4 pays row 5 with 5 and 20,
    // and level 13 pays row 14 with 10 and none.
    const Case cases[] = {{0, 3, 0}, {3, 3, 0}, {4, 5, 20}, {9, 10, 40}, {13, 10, 0}, {24, 25, 100}};
    for (const Case& c : cases) {
        const auto costs = EquipForgeRules::getDJCost(kRedWeapon, c.level);
        // The fragment entry stays in the list even when its number is 0, so the order is fixed:
        // material first, fragment second.
        ASSERT_EQ(costs.size(), 2u) << "level " << c.level;
        EXPECT_EQ(costs[0].id, 40385) << "level " << c.level;
        EXPECT_EQ(costs[0].kind, 4) << "level " << c.level;
        EXPECT_EQ(costs[0].num, c.material) << "level " << c.level;
        EXPECT_FALSE(costs[0].fragment);
        EXPECT_EQ(costs[1].id, kWeaponFragment) << "level " << c.level;
        EXPECT_TRUE(costs[1].fragment);
        EXPECT_EQ(costs[1].num, c.fragments) << "level " << c.level;
    }
    EXPECT_EQ(EquipForgeRules::topLevel(), 25);
    EXPECT_TRUE(EquipForgeRules::getDJCost(kRedWeapon, 25).empty()) << "no cost at the top";
    EXPECT_FALSE(EquipForgeRules::turnsGold(24));
    EXPECT_TRUE(EquipForgeRules::turnsGold(25)) << "level 25 turns the piece gold";
}

// Five levels make a stage: 13 is 13 / 5 = 2 stages and 3 steps, and 25 is 5 stages and 0 steps.
TEST_F(EquipPageRulesTest, LevelsShowAsStageAndStepWithOrbsAndRing) {
    EXPECT_EQ(EquipForgeRules::levelLabel(0), "当前0阶0级");
    EXPECT_EQ(EquipForgeRules::levelLabel(1), "当前0阶1级");
    EXPECT_EQ(EquipForgeRules::levelLabel(13), "当前2阶3级");
    EXPECT_EQ(EquipForgeRules::levelLabel(25), "当前5阶0级");

    // Four orbs stand for steps 1 to 4, as the fifth step completes the stage. Step 3 lights three
    // orbs and the two lines between them.
    const EquipForgeRules::Orbs orbs = EquipForgeRules::stepOrbs(13);
    EXPECT_EQ(orbs.lit, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(orbs.lines, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(EquipForgeRules::stepOrbs(5).lit, (std::vector<bool>{false, false, false, false}))
        << "a completed stage starts its orbs grey";

    struct Ball {
        std::int64_t stage;
        bool grey, lit;
    };
    // The lambda returns nothing because ASSERT_EQ leaves through a plain return. The size check
    // comes first since the loop indexes both lists.
    const auto check = [](std::int64_t level, const std::vector<Ball>& expected) {
        const auto ring = EquipForgeRules::elementRing(level);
        ASSERT_EQ(ring.size(), expected.size());
        for (std::size_t i = 0; i < ring.size(); ++i) {
            EXPECT_EQ(ring[i].stage, expected[i].stage) << "level " << level << " ball " << i + 1;
            EXPECT_EQ(ring[i].grey, expected[i].grey) << "level " << level << " ball " << i + 1;
            EXPECT_EQ(ring[i].lit, expected[i].lit) << "level " << level << " ball " << i + 1;
        }
    };
    // The ring starts at the stage in progress and wraps from 5 to 1. Finished stages are lit, the
    // one in progress is neither grey nor lit, and later ones are grey. At level 25 there is no
    // sixth stage, so stage 5 leads and all five are lit.
    check(13, {{3, false, false}, {4, true, false}, {5, true, false}, {1, false, true}, {2, false, true}});
    check(0, {{1, false, false}, {2, true, false}, {3, true, false}, {4, true, false}, {5, true, false}});
    check(25, {{5, false, true}, {1, false, true}, {2, false, true}, {3, false, true}, {4, false, true}});
    // Image and animation numbers do not follow the stage number, so they have to be looked up.
    EXPECT_EQ(EquipForgeRules::elementImage(1), "fushi3");
    EXPECT_EQ(EquipForgeRules::elementImage(5), "fushi4");
    EXPECT_EQ(EquipForgeRules::stageAnimation(1), 2);
    EXPECT_EQ(EquipForgeRules::stageAnimation(4), 1);
}

// The pair can be found from either side, so the page works the same before and after the piece
// has turned gold.
TEST_F(EquipPageRulesTest, ThePreviewComparesTheRedPieceWithItsGoldVersion) {
    EXPECT_EQ(EquipForgeRules::forgePair(kRedWeapon).gold, kGoldWeapon);
    EXPECT_EQ(EquipForgeRules::forgePair(kGoldWeapon).red, kRedWeapon) << "a gold record is the gold side";
    EXPECT_EQ(EquipForgeRules::mainAttribute(kRedWeapon), "atk");

    pkt::InventoryEquipment piece;
    piece.defineid = kRedWeapon;
    piece.djlevel = 7;
    const auto rows = EquipForgeRules::previewRows(piece);
    ASSERT_EQ(rows.size(), 5u);
    // Left uses the piece's own level and right the top level, both at 50 per level: 7 x 50 = 350
    // and 25 x 50 = 1250.
    EXPECT_EQ(rows[2].left, "350") << "the red side's forging row at level 7 (7 x 50)";
    EXPECT_EQ(rows[2].right, "1250") << "the gold side's at the top level 25 of the red definition";
    EXPECT_EQ(rows[1].left, "20") << "growth of the red definition";
    EXPECT_EQ(rows[1].right, "40") << "growth of the gold definition";

    pkt::InventoryEquipment gold = piece;
    gold.defineid = kGoldWeapon;
    gold.djlevel = 25;
    // The record already carries the gold id here, yet the left column still shows the red growth
    // of 20, found through the pair.
    const auto promotion = EquipForgeRules::promotionRows(gold);
    ASSERT_EQ(promotion.size(), 3u);
    EXPECT_EQ(promotion[1].left, "20");
    EXPECT_EQ(promotion[1].right, "40");
}

}  // namespace
