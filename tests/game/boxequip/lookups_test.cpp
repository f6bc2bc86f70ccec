// The hidden-weapon lookups over the sample tables: shown levels, caps and breakthroughs, how many levels
// the holdings pay for, bonuses, costs with the weapon's own piece, masters, skills, sets and the raised
// errors of missing rows.

#include "game/boxequip/BoxEquipFixture.h"

#include "app/ui/handbook/NewHandBookData.h"
#include "engine/base/Crash.h"

namespace {

using namespace boxequiptest;
namespace S = BoxEquip_Service;

// Breakthrough levels are stored but not shown, so shown = stored - stored / 11 in whole numbers:
// 21 - 1 = 20, 22 - 2 = 20 and 77 - 7 = 70. Stored 10 and 11 therefore look the same to the
// player.
TEST(BoxEquipShownLevel, EveryEleventhLevelAddsNoShownLevel) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {{0, 0},   {10, 10}, {11, 10}, {12, 11},
                                                           {21, 20}, {22, 20}, {77, 70}};
    for (const auto& [stored, shown] : cases) {
        EXPECT_EQ(S::boxEquipLevelToShowLevel(stored), shown) << stored;
    }
}

// Breakthroughs at 11 and 22 and a top level of 24 split the path into caps 10, 21 and 24. The
// current cap is the one for the stored level; the next cap is the one that holds after one more
// level.
TEST_F(BoxEquipTest, CapsStopBeforeTheNextBreakthrough) {
    struct Case {
        std::uint32_t level;
        std::int64_t cap;
        std::int64_t nextCap;
        bool breakthroughNext;
    };
    // The two caps differ just before a breakthrough: at 10 the weapon is stopped at 10, but one
    // level on it may reach 21. Level 24 is also at its cap, yet needs no breakthrough because
    // nothing follows.
    const Case cases[] = {
        {0, 10, 10, false}, {10, 10, 21, true}, {11, 21, 21, false}, {21, 21, 24, true}, {24, 24, 24, false},
    };
    for (const Case& c : cases) {
        // The same uuid is pushed again with another level, so each lookup has to read the current
        // list.
        own({weapon("w", kCrossbow, c.level)});
        EXPECT_EQ(S::getBoxEquipCurrentMaxUpLevelByUUID("w"), c.cap) << c.level;
        EXPECT_EQ(S::getBoxEquipNextMaxUpLevelByUUID("w"), c.nextCap) << c.level;
        EXPECT_EQ(S::isNeedBreakThroughNowForUUID("w"), c.breakthroughNext) << c.level;
        EXPECT_EQ(S::getBoxEquipMaxUplevelByUUID("w"), 24);
    }
}

// Levels are paid one after another from the holdings, and the count stops at the first one that
// coins or items cannot cover, or at the cap. From 11 the cap is 21, hence at most ten.
TEST_F(BoxEquipTest, QhCountSumsTheCostsOfEveryLevelUpToTheCap) {
    struct Case {
        const char* name;
        std::uint32_t level;
        std::uint32_t items;
        double coins;
        std::int64_t count;
    };
    // From 11 the next ten levels cost 12000, 13000, ... soul coins and one item each.
    const Case cases[] = {
        {"plenty runs to the cap", 11, 100, 1e9, 10},
        {"three items pay three levels", 11, 3, 1e9, 3},
        {"25000 coins pay 12000 + 13000", 11, 100, 25000, 2},
        {"one coin short of two levels", 11, 100, 24999, 1},
        {"the next level alone is short", 11, 100, 11999, 0},
        {"no item at all", 11, 0, 1e9, 0},
        {"a breakthrough next is never counted", 10, 100, 1e9, 0},
        {"from 0 the ten levels cost 55000", 0, 10, 55000, 10},
    };
    for (const Case& c : cases) {
        own({weapon("w", kCrossbow, c.level)});
        // A count of 0 still pushes a stack of the item, so an empty stack must pay for nothing,
        // just like a missing one.
        hold({{kLevelItem, c.items}}, c.coins);
        EXPECT_EQ(S::getQhCount("w"), c.count) << c.name;
    }
}

TEST_F(BoxEquipTest, BonusesAndAttributesAtLevelAndStage) {
    struct Case {
        std::int64_t stage;
        std::int64_t level;
        double protection;
        double damage;
        double atk;
    };
    // Each stage adds 0.02 protection and 3000 attack: stage 5 gives 0.05 + 5 * 0.02 = 0.15 and
    // 15000 attack. Level 11 adds 0.011 damage and 220 attack on the base of 500.
    const Case cases[] = {
        {0, 0, 0.05, 0.02, 500},
        {1, 0, 0.07, 0.02, 3500},
        {5, 11, 0.15, 0.02 + 0.011, 500 + 220 + 15000},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(S::calculateBoxEquipUpStagePlusAttr(kCrossbow, c.stage).value, c.protection)
            << c.stage;
        EXPECT_DOUBLE_EQ(S::calculateBoxEquipUpLevelPlusAttr(kCrossbow, c.level).value, c.damage) << c.level;
        const std::vector<S::AttrEntry> attrs = S::calculateBoxEquipPropertyAt(kCrossbow, c.stage, c.level);
        ASSERT_EQ(attrs.size(), 4u);
        // Attack is looked up by its short name, so the test does not depend on the order of the
        // four attributes.
        const auto atk = std::find_if(attrs.begin(), attrs.end(),
                                      [](const S::AttrEntry& e) { return e.proShortName == "atk"; });
        ASSERT_NE(atk, attrs.end());
        EXPECT_DOUBLE_EQ(atk->value, c.atk) << c.stage << "/" << c.level;
    }
    EXPECT_EQ(S::calculateBoxEquipUpStagePlusAttr(kCrossbow, 0).proName, "护佑加成");
    EXPECT_EQ(S::calculateBoxEquipUpLevelPlusAttr(kCrossbow, 0).proName, "伤害加成");
    const std::vector<S::StageEntry> stages = S::getBoxEquipUpstageInfos(kCrossbow);
    ASSERT_EQ(stages.size(), 5u);
    EXPECT_EQ(stages[0].upDescription, "[进阶1]攻击提升3000，护佑加成提升至7%");
    // A stage entry holds the step of 0.02 that the stage adds, while its description names the
    // total reached, 5% + 2% = 7%.
    EXPECT_DOUBLE_EQ(stages[0].plusAttr.value, 0.02);
}

// Cost entries pair the amount needed with the amount held. A stage lists piece, item, then coins;
// a level lists coins, then the item, so callers cannot assume one order for both.
TEST_F(BoxEquipTest, StageCostsShowTheWeaponsOwnPieceAndTheHeldAmounts) {
    own({weapon("w", kCrossbow, 3, 0)});
    hold({{kPiece, 12}, {kLevelItem, 2}}, 70000);
    const std::vector<S::CostEntry> stage = S::getUpStageCastByUUID("w");
    ASSERT_EQ(stage.size(), 3u);
    EXPECT_EQ(stage[0].defineid, kPiece) << "id 0 of a stage row is the weapon's own piece";
    EXPECT_EQ(stage[0].IhaveCount, 12);
    EXPECT_EQ(stage[0].castNeed, 20);
    EXPECT_EQ(stage[1].defineid, kLevelItem);
    EXPECT_EQ(stage[1].IhaveCount, 2);
    EXPECT_EQ(stage[1].castNeed, 10);
    EXPECT_EQ(stage[2].rewardType, RewardType::bind);
    // Coins are no inventory item, so their entry gets its defineid from the reward type, and the
    // held amount comes from the money bag.
    EXPECT_EQ(stage[2].defineid, SpecialRewardTypeDefineid(RewardType::bind).value());
    EXPECT_EQ(stage[2].IhaveCount, 70000);
    const std::vector<S::CostEntry> level = S::getUplevelCastByUUID("w");
    ASSERT_EQ(level.size(), 2u);
    EXPECT_EQ(level[0].castNeed, 4000) << "the cost of stored level + 1";
    EXPECT_EQ(level[1].defineid, kLevelItem);
    EXPECT_EQ(level[1].IhaveCount, 2);
}

TEST_F(BoxEquipTest, MastersSkillsAndTheirEdges) {
    // One weapon sits below the first master with no stage, the other just past level 11 at the
    // top stage, so both ends of the lookups are covered.
    own({weapon("low", kCrossbow, 0), weapon("mastered", kCrossbow, 12, 5)});
    const S::MasterTotal atZero = S::getBoxEquipMasterTotalInfoAtAGevenLevelByUUID("low");
    EXPECT_EQ(atZero.masterLevel, 0) << "level 0 reads the row of level 1";
    const S::MasterTotal mastered = S::getBoxEquipMasterTotalInfoAtAGevenLevelByUUID("mastered");
    EXPECT_EQ(mastered.masterLevel, 1);
    ASSERT_EQ(mastered.totalAttr.size(), 4u);
    EXPECT_DOUBLE_EQ(mastered.totalAttr[0].value, 100);
    EXPECT_DOUBLE_EQ(mastered.plusAttr.value, 0.01);

    const std::vector<S::MasterEntry> masters = S::getBoxEquipMasterInfos(kCrossbow);
    ASSERT_EQ(masters.size(), 2u);
    EXPECT_EQ(masters[0].activeAtLevel, 11);
    EXPECT_EQ(masters[1].masterLevel, 2);
    // The second argument is a stage, not a level: the path has five stages, so 12 has no row and
    // raises.
    EXPECT_THROW(S::getBoxEquipUpstageInfoAtGivenLevel(kCrossbow, 12), engine::ScriptError);

    EXPECT_EQ(S::getBoxEquipActivedSkillList(kCrossbow, 0), (std::vector<std::int64_t>{8001, 8011}));
    // Stage 5 replaces 8011 by 8016 and keeps 8001, so the list holds the current form of the
    // skill, not all earlier ones.
    EXPECT_EQ(S::getActivedSkillListByUUID("mastered"), (std::vector<std::int64_t>{8001, 8016}));
    // The suffix is the stage, 5, and not the stored level, 12. At stage 0 it is left out rather
    // than shown as +0.
    EXPECT_EQ(S::getBoxEquipNameByUUID("mastered", true), "破风弩+5");
    EXPECT_EQ(S::getBoxEquipNameByUUID("low", true), "破风弩");
    PlayerData::get().level = 34;
    // The result follows the player's level, one master per five levels: 34 / 5 = 6. It is not
    // limited by the two masters of this weapon's path.
    EXPECT_EQ(S::getBoxEquipMaxMasterLevel(), 6);
}

TEST_F(BoxEquipTest, MissingRowsRaiseWithTheRowNamed) {
    // The weapon is owned but its type has no row, so lookups by uuid get past the ownership check
    // and must fail at the table.
    own({weapon("ghost-type", 99999)});
    // Returns the message of a ScriptError, or "no error" when the call returns normally, so a
    // lookup that fails to raise shows up as a text mismatch.
    const auto raised = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const engine::ScriptError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(raised([] { S::boxEquipRow(99999); }), "Do not have box equipment which defineid is:99999");
    EXPECT_EQ(raised([] { S::getQhCount("ghost-type"); }),
              "Do not have box equipment which defineid is:99999");
    // Two failures are kept apart: 40063 exists but is not a piece, while 1 does not exist at all.
    EXPECT_EQ(raised([] { S::getBoxPieceName(40063); }), "The defineid:40063 is not a defineid of box piece");
    EXPECT_EQ(raised([] { S::getBoxPieceName(1); }), "Do not have box piece which defineid is:1");
    // Levels end at 24 and stages at 5, so 25 and 6 are the first values without a row.
    EXPECT_EQ(raised([] { S::getUplevelCast(kCrossbow, 25); }),
              "没有在匣兵器强化配置表中找到匣兵器defineid为70001,强化等级为25的配置");
    EXPECT_EQ(raised([] { S::getUpStageCast(kCrossbow, 6); }),
              "do not have stageup data for stage:6 of box equip which defineid is:70001");
    EXPECT_EQ(raised([] { S::getBoxEquipLevel("nobody"); }),
              "error, do not have box equipment which uuid is:nobody");
    // A raised error must also reach the client log, not just the caller.
    EXPECT_TRUE(client_->log().containsError("Do not have box equipment"));
}

TEST_F(BoxEquipTest, ActiveSetsComeFirstAndTheirValuesMerge) {
    data_->table("anqi_taozhuang", R"([
        {"defineid": 1, "Name": "机关套", "AddType": 3, "AddValue": {"atk": 300, "maxhp": 3000}},
        {"defineid": 2, "Name": "暗器套", "AddType": 3, "AddValue": {"atk": 100}},
        {"defineid": 3, "Name": "空套", "AddType": 3, "AddValue": {"def": 5}}])");
    // The unit field ties a weapon to its set: 70001 and 70002 belong to set 1, 70003 and 70004 to
    // set 2, and set 3 has no members.
    data_->table("anqimentbase", R"({
        "70001": {"defineid": 70001, "name": "a", "unit": 1, "uppath": 1000},
        "70002": {"defineid": 70002, "name": "b", "unit": 1, "uppath": 1000},
        "70003": {"defineid": 70003, "name": "c", "unit": 2, "uppath": 1000},
        "70004": {"defineid": 70004, "name": "d", "unit": 2, "uppath": 1000}})");
    // Collection is read from the handbook records, not from the weapons owned. Here set 1 still
    // lacks 70002.
    g_getNewHandBookData().RecvRecordData(HandBook::aq, {70003, 70004, 70001});
    const auto [sets, totals] = S::getMyBoxEquipGroupInfos();
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].groupDefineid, 2) << "complete, listed before set 1";
    EXPECT_EQ(sets[1].groupDefineid, 3) << "a set without members counts as active";
    EXPECT_EQ(sets[2].groupDefineid, 1);
    EXPECT_FALSE(sets[2].isActive);
    EXPECT_EQ(sets[2].allBoxEquip.size(), 2u);
    EXPECT_EQ(totals.activeCount, 2);
    // Only active sets add to the totals: atk 100 from set 2 and def 5 from set 3. The 300 atk and
    // the maxhp of set 1 stay out.
    ASSERT_EQ(totals.upvalues.size(), 2u);
    EXPECT_EQ(totals.upvalues[0].proShortName, "atk");
    EXPECT_DOUBLE_EQ(totals.upvalues[0].value, 100);
    EXPECT_EQ(totals.upvalues[1].proShortName, "def");

    g_getNewHandBookData().RecvRecordData(HandBook::aq, {70001, 70002, 70003, 70004});
    const auto [all, merged] = S::getMyBoxEquipGroupInfos();
    EXPECT_EQ(merged.activeCount, 3);
    EXPECT_DOUBLE_EQ(merged.upvalues[0].value, 100 + 300) << "a key already present adds up";
}

}  // namespace
