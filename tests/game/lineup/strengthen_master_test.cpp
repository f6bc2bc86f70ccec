/*
 * Checks how the strengthen master turns worn equipment and treasures into master levels,
 * remembered rises and window texts. A small config table is put in place, and wear sends the
 * inventory and lineup that dress position 1. In each category the lowest value among the pieces
 * decides: the highest row whose needlevel it reaches gives the level, and 0 means none.
 * changeUpdate compares a position's kept record with its present figures, while updateData builds
 * the texts and percentages for the windows.
 */
#include "game/lineup/LineupFixture.h"

#include "app/public/config/TextTable.h"
#include "app/ui/knight/StrengthenMasterData.h"

namespace lineuptest {
namespace {

using Levels = std::map<int, std::int64_t>;

class StrengthenMasterTest : public LineupTest {
  protected:
    void SetUp() override {
        LineupTest::SetUp();
        // The row of pos other needs level 0, so any value would reach it; the checks below rely
        // on rows being picked by pos as well as by needlevel.
        replace("qianghuadashi", R"([
            {"defineid": 1, "pos": "equipQH", "level": 1, "needlevel": 10, "qianghuadashivalue": {"atk": 100}},
            {"defineid": 2, "pos": "equipQH", "level": 2, "needlevel": 25, "qianghuadashivalue": {"atk": 200, "maxhp": 500}},
            {"defineid": 3, "pos": "equipQH", "level": 3, "needlevel": 30, "qianghuadashivalue": {"atk": 300, "maxhp": 900}},
            {"defineid": 4, "pos": "equipJL", "level": 1, "needlevel": 2, "qianghuadashivalue": {"atkpercent": 0.01}},
            {"defineid": 5, "pos": "equipCL", "level": 1, "needlevel": 1, "qianghuadashivalue": {"maxhp": 100}},
            {"defineid": 6, "pos": "fabaoQH", "level": 1, "needlevel": 5, "qianghuadashivalue": {"def": 40}},
            {"defineid": 7, "pos": "fabaoJL", "level": 1, "needlevel": 1, "qianghuadashivalue": {"mdef": 40}},
            {"defineid": 8, "pos": "other", "level": 1, "needlevel": 0, "qianghuadashivalue": {"atk": 1}}])");
        heroes({hero("main", 20001, 30), hero("back", 21001)});
    }

    // Position 1 wearing the pieces: strengthen levels of weapon, body, head, gridle (0: not worn), refine
    // and jewel levels for all four, and the two treasures' strengthen levels (0: not worn).
    void wear(std::array<std::uint32_t, 4> strengthen, std::uint32_t refine, std::uint32_t jewel,
              std::array<std::uint32_t, 2> treasures) {
        std::vector<pkt::InventoryEquipment> pieces;
        // Index 0 is the hero, 1 to 4 the equipment and 5 to 6 the treasures, hence the i + 1 and
        // i + 5 below.
        std::vector<std::string> uuids{"main", "", "", "", "", "", ""};
        for (std::size_t i = 0; i < strengthen.size(); ++i) {
            if (strengthen[i] > 0) {
                const std::string uuid = "piece" + std::to_string(i);
                pieces.push_back(
                    equipment(uuid, static_cast<std::uint32_t>(10001 + i), strengthen[i], refine, jewel));
                uuids[i + 1] = uuid;
            }
        }
        std::vector<pkt::InventoryFabao> seals;
        for (std::size_t i = 0; i < treasures.size(); ++i) {
            if (treasures[i] > 0) {
                const std::string uuid = "seal" + std::to_string(i);
                // The refine level of a treasure is fixed at 1, just enough for the fabaoJL row.
                seals.push_back(treasure(uuid, static_cast<std::uint32_t>(15001 + i), treasures[i], 1));
                uuids[i + 5] = uuid;
            }
        }
        equipmentList(pieces);
        treasureList(seals);
        lineup({slots(uuids)}, {"back"});
    }

    StrengthenMasterData& master() { return StrengthenMasterData::get(); }
};

TEST_F(StrengthenMasterTest, MasterLevels) {
    struct Case {
        const char* name;
        std::array<std::uint32_t, 4> strengthen;
        std::uint32_t refine;
        std::uint32_t jewel;
        std::array<std::uint32_t, 2> treasures;
        bool activeEquip;
        bool activeFaBao;
        // Keys of the map: 1 equipQH, 2 equipJL, 3 fabaoQH, 4 fabaoJL, 5 equipCL, which is not the
        // order of the table's rows.
        Levels levels;
    };
    // In the first case the lowest strengthen level, 25, meets needlevel 25 but not 30, which
    // gives level 2. In the second both treasures are worn yet inactive, because a missing
    // equipment piece switches off the whole record. In the last an equipment refine level of 1
    // misses the 2 of equipJL, while the treasures' 1 meets fabaoJL.
    const Case cases[] = {
        {"the lowest of 30, 25, 40, 28 reaches the row of 25",
         {30, 25, 40, 28},
         2,
         1,
         {5, 6},
         true,
         true,
         {{1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        {"three of the four pieces",
         {30, 30, 30, 0},
         2,
         1,
         {5, 5},
         false,
         false,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        {"all four pieces and one treasure",
         {30, 30, 30, 30},
         2,
         1,
         {5, 0},
         true,
         false,
         {{1, 3}, {2, 1}, {3, 0}, {4, 0}, {5, 1}}},
        {"a lowest value below every first row",
         {9, 30, 30, 30},
         1,
         0,
         {4, 9},
         true,
         true,
         {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 0}}},
    };
    for (const Case& c : cases) {
        wear(c.strengthen, c.refine, c.jewel, c.treasures);
        const MasterRecord& record = master().allLevelData().at(1);
        EXPECT_EQ(master().getActive(1), (std::pair{c.activeEquip, c.activeFaBao})) << c.name;
        EXPECT_EQ(record.level, c.levels) << c.name;
        EXPECT_EQ(record.equipData.size(), c.activeEquip ? 4u : 0u) << c.name;
    }
    EXPECT_EQ(master().getActive(7), (std::pair{false, false})) << "a reinforcement's record is inactive";
    EXPECT_EQ(master().allLevelData().at(7).level.at(1), 0);
    EXPECT_EQ(master().getActive(3), (std::pair{false, false})) << "a position without a record";
}

TEST_F(StrengthenMasterTest, AChangeRemembersTheRiseOfItsPosition) {
    wear({24, 30, 30, 30}, 2, 1, {5, 5});
    ASSERT_EQ(master().allLevelData().at(1).level.at(1), 1);
    // Only piece0 changes, from 24 to 25, which reaches the second row. The list alone leaves the
    // kept record at level 1, so changeUpdate still finds the old level to compare with.
    equipmentList({equipment("piece0", 10001, 25, 2, 1), equipment("piece1", 10002, 30, 2, 1),
                   equipment("piece2", 10003, 30, 2, 1), equipment("piece3", 10004, 30, 2, 1)});
    master().changeUpdate(1);
    EXPECT_EQ(master().getUpgradeData(), (Levels{{1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    EXPECT_EQ(master().getCurOperateData().srcData.at(1), 1);
    EXPECT_EQ(master().getCurOperateData().curData.at(1), 2);

    // wear gave position 4 no slot. The call still creates a record there, but the remembered
    // change goes on describing position 1.
    master().changeUpdate(4);
    EXPECT_EQ(master().allLevelData().at(4).level.at(1), 0) << "an empty record for a position without one";
    EXPECT_EQ(master().getUpgradeData().at(1), 1) << "the previous change stays";
    EXPECT_EQ(master().getCurOperateData().curData.at(1), 2);
}

TEST_F(StrengthenMasterTest, RowsOfALevelAndTheWindowsTexts) {
    const MasterRows none = StrengthenMasterData::getCsvDataWithLevel(1, 0);
    EXPECT_EQ(none.current, nullptr);
    ASSERT_NE(none.next, nullptr);
    EXPECT_EQ(none.next->level, 1);
    const MasterRows top = StrengthenMasterData::getCsvDataWithLevel(1, 3);
    ASSERT_NE(top.current, nullptr);
    EXPECT_EQ(top.next, top.current) << "beyond the top the next row is the top row";
    // Past the top row there is no current row, just as at level 0, so callers must test current
    // before reading it.
    EXPECT_EQ(StrengthenMasterData::getCsvDataWithLevel(1, 9).current, nullptr);
    EXPECT_EQ(StrengthenMasterData::csvData(1).size(), 3u) << "rows of another pos are left out";

    wear({24, 30, 30, 30}, 2, 1, {5, 5});
    // The row after level 1 needs 25, so a piece at 24 shows 96 percent and one at 30 shows 120:
    // the percentage is not capped at 100.
    master().updateData(1);
    const MasterShowData& equipment = master().getEquipShowData();
    ASSERT_EQ(equipment.goods.size(), 4u);
    EXPECT_EQ(equipment.goods[0].progressText.at("qh"), "24/25");
    EXPECT_DOUBLE_EQ(equipment.goods[0].percent.at("qh"), 96);
    EXPECT_EQ(equipment.goods[1].progressText.at("qh"), "30/25")
        << "the head is listed in the record's order";
    EXPECT_GT(equipment.goods[1].percent.at("qh"), 100);
    EXPECT_EQ(equipment.goods[0].icon, "icon/equipment/10001.png");
    const MasterBlock& strengthen = equipment.desc.at("qh");
    EXPECT_EQ(strengthen.titleText, gamedata::getConsStr(110092, {1}));
    EXPECT_EQ(strengthen.leftAttrText, strengthen.titleText + "\n攻击+100");
    // The row names atk before maxhp, so this order comes from the text building, not from the
    // table.
    EXPECT_EQ(strengthen.rightAttrText, gamedata::getConsStr(110092, {2}) + "\n" +
                                            gamedata::getConsStr(110100, {25}) + "\n生命+500\n攻击+200")
        << "two header lines, then the heaviest attribute first";
    ASSERT_TRUE(equipment.desc.contains("cl"));
    // Both treasures are worn here, so this build fills the group that the last check finds still
    // in place.
    EXPECT_FALSE(master().getFaBaoShowData().goods.empty());

    // Four pieces at 9 keep the equipment active but below the first needlevel of 10, so the
    // current side shows a fixed text.
    wear({9, 9, 9, 9}, 0, 0, {0, 0});
    master().updateData(1);
    EXPECT_EQ(master().getEquipShowData().desc.at("qh").leftAttrText, gamedata::getConsStr(110084))
        << "no master level yet";
    EXPECT_EQ(master().getFaBaoShowData().goods.size(), 2u)
        << "an inactive treasure group keeps the last one built";
}

}  // namespace
}  // namespace lineuptest
