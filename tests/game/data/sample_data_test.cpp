/*
 * Checks the JSON tables in the data directory in three ways: as raw text, as typed rows and as
 * related facts. The raw scan reads the files itself, because a repeated key can no longer be seen
 * once a table is loaded. The other tests share a fixture that points the loader at the sample
 * data. One of them loads a long list of tables through their row types, then reads the log, so
 * the loads have to come first. The remaining tests pin values and links between tables, such as
 * star limits against checkpoints and currencies against commodity names.
 */
#include "DataFixture.h"

#include "app/public/config/AvatarTables.h"
#include "app/public/config/BattleModelTables.h"
#include "app/public/config/CounterTables.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/EquipDevTables.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/EventTables.h"
#include "app/public/config/FieldParsers.h"
#include "app/public/config/GodBlessingTable.h"
#include "app/public/config/GrowthTables.h"
#include "app/public/config/GuideTable.h"
#include "app/public/config/GuildTables.h"
#include "app/public/config/HeroGrowthTables.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/HiddenWeaponTables.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/config/MonsterTables.h"
#include "app/public/config/OutfitTables.h"
#include "app/public/config/RobotTables.h"
#include "app/public/config/RuinsTables.h"
#include "app/public/config/ServerTables.h"
#include "app/public/config/ShopTables.h"
#include "app/public/config/SkillTables.h"
#include "app/public/config/SoulToolTables.h"
#include "app/public/config/TalentTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/config/TitleTables.h"
#include "app/public/enum/RewardEnums.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gamedata::testing {
namespace {

// Fixture for the tests that go through the loader. It adds to DataTest the choice of the sample
// data and a helper that loads one table and checks its columns.
class SampleDataTest : public DataTest {
  protected:
    // This override hides the base version, so DataTest::SetUp() has to be called by name, and the
    // sample data is selected after it.
    void SetUp() override {
        DataTest::SetUp();
        useSampleData();
    }

    // Loads the table through its row type and checks that every declared column stands in some row, so a
    // misspelt member of a row type shows here instead of reading its default forever.
    template <class Row>
    std::size_t rows(std::string_view name) {
        // The typed load comes first, since this is the step that turns the cells into Row
        // members. The count goes back to the caller, which decides whether an empty table is a
        // failure.
        const std::size_t count = loader().table<Row>(name).size();
        // The branch is dropped at compile time for a Row that does not satisfy ColumnRow, so such
        // a type needs no columnNames() and is merely counted.
        if constexpr (ColumnRow<Row>) {
            std::set<std::string, std::less<>> present;
            // The raw JSON rows are walked here, not the typed ones, because a typed member holds
            // a value even when its column is absent. The names are gathered over all rows: with
            // rows {"a": 1} and {"b": 2}, a type declaring a and b passes, so a column may be
            // missing from many rows.
            for (const auto& [key, row] : loader().getTable(name)->rows()) {
                for (const auto& [column, value] : row->items()) {
                    present.insert(column);
                }
            }
            for (const auto& column : columnNames<Row>()) {
                // The check runs one way: a column in the data that the row type does not declare
                // goes unreported. Names in kRuntimeColumns are excused in whichever table they
                // appear. An empty table has no present columns, so its other declared columns are
                // all reported. The failure is not fatal, and one run lists every missing column.
                if (!present.contains(column) && !kRuntimeColumns.contains(column)) {
                    ADD_FAILURE() << "column '" << column << "' of table '" << name
                                  << "' is in no sample row";
                }
            }
        }
        return count;
    }

    // Columns written at run time or computed at load rather than shipped.
    inline static const std::set<std::string, std::less<>> kRuntimeColumns = {"isActive", "total_exp_base"};
};

// Finds keys repeated within one JSON object, at any depth. The loader keeps the last of a repeated key,
// so a second row under a used id silently replaces the first (an item that two features both claimed).
class RepeatedKeys : public nlohmann::json::json_sax_t {
  public:
    // Key names in the order the repeats were met. A key that stands three times in one object is
    // listed twice, and the name carries no path to its object.
    std::vector<std::string> repeated;

    // Each object gets its own empty set, so equal keys in different objects do not clash. In
    // {"1": {"id": 1}, "2": {"id": 2}} the two "id" keys land in separate sets and nothing is
    // reported.
    bool start_object(std::size_t) override {
        keys_.emplace_back();
        return true;
    }
    // Dropping the inner set puts the enclosing object's set back on top, so keys that follow a
    // nested object are again compared with their own siblings.
    bool end_object() override {
        keys_.pop_back();
        return true;
    }
    // insert() returns false in its second member when the name is already in the set of the
    // innermost open object. Returning true even then keeps the parser going, so one pass collects
    // every repeat. The empty() test guards back(), which is undefined on an empty vector.
    bool key(std::string& name) override {
        if (!keys_.empty() && !keys_.back().insert(name).second) {
            repeated.push_back(name);
        }
        return true;
    }
    // Values play no part in the scan. These handlers exist because the SAX interface declares
    // them pure virtual, and they return true because false would stop the parse.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // This result becomes the result of sax_parse, so returning false is what makes malformed text
    // fail the test's parse check.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    // A stack with one set per object still open, the innermost at the back. Arrays push nothing,
    // since they have no keys.
    std::vector<std::set<std::string>> keys_;
};

// Works on the text of the files without the loader or the fixture, so it also covers tables that
// no other test here names.
TEST(SampleDataFiles, NoTableRepeatsAKey) {
    std::size_t files = 0;
    // The iterator does not go into subdirectories, so just the .json files lying directly in data
    // are scanned.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(HG_SOURCE_ROOT) + "/data")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(entry.path());
        // The whole file is read into memory first. A file that cannot be opened yields empty
        // text, which is not valid JSON and therefore fails the parse check below.
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A fresh handler per file keeps the repeats of one table out of the message for the next.
        RepeatedKeys scan;
        EXPECT_TRUE(nlohmann::json::sax_parse(text, &scan)) << entry.path().filename() << " does not parse";
        EXPECT_TRUE(scan.repeated.empty())
            << entry.path().filename() << " repeats " << ::testing::PrintToString(scan.repeated);
        ++files;
    }
    // Without this the test would pass on a directory holding no tables, as the loop would check
    // nothing. At least 11 files must have been scanned.
    EXPECT_GT(files, 10u);
}

// Every shipped table reads through its row type without a bad cell.
TEST_F(SampleDataTest, EveryTableReadsClean) {
    // Building this array does the work: each rows() call loads its table and reports missing
    // columns before the loops below start. The table name is passed beside the type because some
    // types serve two tables, as ShopGoodsRow does for GMshop and infiniteshop, and each must then
    // supply the declared columns. A table left out of the list gets no column check here.
    const std::pair<std::string_view, std::size_t> counts[] = {
        {"String", rows<TextRow>("String")},
        {"level_limit", rows<LevelLimitRow>("level_limit")},
        {"guide", rows<GuideRow>("guide")},
        {"dup_chapter", rows<DupChapterRow>("dup_chapter")},
        {"dup_check_point", rows<DupCheckPointRow>("dup_check_point")},
        {"VoidBattleCheckPoint", rows<VoidBattleCheckPointRow>("VoidBattleCheckPoint")},
        {"VoidBattleFieldScore", rows<VoidBattleFieldScoreRow>("VoidBattleFieldScore")},
        {"sjzdenc", rows<SjzdEncRow>("sjzdenc")},
        {"faction", rows<FactionRow>("faction")},
        {"faction_dup", rows<FactionDupRow>("faction_dup")},
        {"faction_study", rows<FactionStudyRow>("faction_study")},
        {"MonsterDefine", rows<MonsterRow>("MonsterDefine")},
        {"MonsterUprising", rows<MonsterUprisingRow>("MonsterUprising")},
        {"MonsterReward", rows<MonsterRewardRow>("MonsterReward")},
        {"modal", rows<ModalRow>("modal")},
        {"effect", rows<EffectRow>("effect")},
        {"growSkillDesc", rows<GrowSkillDesc>("growSkillDesc")},
        {"hejiskill", rows<HejiSkillRow>("hejiskill")},
        {"arena_name", rows<ArenaNameRow>("arena_name")},
        {"arena_robot", rows<ArenaRobotRow>("arena_robot")},
        {"fabao_mulct_robot", rows<FabaoMulctRobotRow>("fabao_mulct_robot")},
        {"partnerbase", rows<PartnerBaseRow>("partnerbase")},
        {"partnerchengzhang", rows<GrowthRow>("partnerchengzhang")},
        {"partnerfengshen", rows<PartnerFengshenRow>("partnerfengshen")},
        {"jinjiangchengzhang", rows<GoldGrowthRow>("jinjiangchengzhang")},
        {"partnershengji", rows<PartnerShengjiRow>("partnershengji")},
        {"partnerjuexing", rows<PartnerJuexingRow>("partnerjuexing")},
        {"partnerjuexingshuxing", rows<PartnerJuexingShuxingRow>("partnerjuexingshuxing")},
        {"partnerjuexingshuxingex", rows<PartnerJuexingShuxingExRow>("partnerjuexingshuxingex")},
        {"partnerfengshenconsume", rows<PartnerFengshenConsumeRow>("partnerfengshenconsume")},
        {"partnerhunling", rows<PartnerHunlingRow>("partnerhunling")},
        {"partnertianfu", rows<PartnerTianfuRow>("partnertianfu")},
        {"partnerpromotionattr", rows<PromotionTree>("partnerpromotionattr")},
        {"dress", rows<DressRow>("dress")},
        {"dressqianghua", rows<DressQianghuaRow>("dressqianghua")},
        {"dresstupo", rows<DressTupoRow>("dresstupo")},
        {"dressskill", rows<DressSkillRow>("dressskill")},
        {"dresstaozhuang", rows<DressTaozhuangRow>("dresstaozhuang")},
        {"godspeed", rows<GodLadder>("godspeed")},
        {"partnerautoinc", rows<PartnerAutoIncRow>("partnerautoinc")},
        {"partnergender", rows<PartnerGenderRow>("partnergender")},
        {"commoditys", rows<CommodityRow>("commoditys")},
        {"commoditysuse", rows<CommodityUseRow>("commoditysuse")},
        {"jxcom", rows<JxcomSection>("jxcom")},
        {"sp_compose", rows<std::vector<std::int64_t>>("sp_compose")},
        {"avatar", rows<AvatarRow>("avatar")},
        {"badge", rows<BadgeRow>("badge")},
        {"title", rows<TitleRow>("title")},
        {"GMshop", rows<ShopGoodsRow>("GMshop")},
        {"infiniteshop", rows<ShopGoodsRow>("infiniteshop")},
        {"arenashop", rows<ArenaShopRow>("arenashop")},
        {"equipmentbase", rows<EquipmentBaseRow>("equipmentbase")},
        {"equip_jinglianskill", rows<JinglianSkillRow>("equip_jinglianskill")},
        {"taozhuang", rows<TaozhuangRow>("taozhuang")},
        {"equip_upstar", rows<EquipUpstarRow>("equip_upstar")},
        {"equip_qianghua", rows<EquipQianghuaRow>("equip_qianghua")},
        {"equip_jinglian", rows<EquipJinglianRow>("equip_jinglian")},
        {"equip_duanjin", rows<EquipDuanjinRow>("equip_duanjin")},
        {"fabao_qianghua", rows<FabaoQianghuaRow>("fabao_qianghua")},
        {"fabao_huahun", rows<FabaoHuahunRow>("fabao_huahun")},
        {"anqimentbase", rows<AnqiBaseRow>("anqimentbase")},
        {"anqi_lvup", rows<AnqiLvupRow>("anqi_lvup")},
        {"anqi_upstage", rows<AnqiUpstageRow>("anqi_upstage")},
        {"anqi_taozhuang", rows<AnqiTaozhuangRow>("anqi_taozhuang")},
        {"hunqimentbase", rows<HunqiBaseRow>("hunqimentbase")},
        {"hunqi_lvup", rows<HunqiLvupRow>("hunqi_lvup")},
        {"hunqi_fushuxing", rows<HunqiFushuxingRow>("hunqi_fushuxing")},
        {"hunqi_taozhuang", rows<HunqiTaozhuangRow>("hunqi_taozhuang")},
        {"douzhentu", rows<DouzhentuRow>("douzhentu")},
        {"RTGGradinfo", rows<RTGGradRow>("RTGGradinfo")},
        {"nightfairbuff", rows<NightFairBuffRow>("nightfairbuff")},
        {"nightfairmix", rows<NightFairMixRow>("nightfairmix")},
        {"day7", rows<Day7Day>("day7")},
        {"activity", rows<ActivityRow>("activity")},
        {"hdjj", rows<HdjjRow>("hdjj")},
        {"luckydrawtable", rows<LuckyDrawRow>("luckydrawtable")},
        {"Return", rows<ReturnRow>("Return")},
        {"DJQ", rows<DJQRow>("DJQ")},
        {"RedPacket", rows<RedPacketRow>("RedPacket")},
        {"BeginnerGiftProb", rows<BeginnerGiftProbRow>("BeginnerGiftProb")},
        {"MidasTouchProb", rows<MidasTouchProbRow>("MidasTouchProb")},
        {"RTGPowerzone", rows<RTGPowerzoneRow>("RTGPowerzone")},
        {"SeaShipLib", rows<SeaShipLibRow>("SeaShipLib")},
        {"horse", rows<HorseRow>("horse")},
        {"hunshou", rows<HunshouRow>("hunshou")},
        {"hunshoujiangchi", rows<HunshouJiangchiRow>("hunshoujiangchi")},
        {"ligaturedrawlib", rows<LigatureDrawLibRow>("ligaturedrawlib")},
        {"ligaturepointlib", rows<LigaturePointRow>("ligaturepointlib")},
        {"mysteriousmine", rows<MysteriousMineRow>("mysteriousmine")},
        {"mysteriousmine_liuli", rows<GlazeMineRow>("mysteriousmine_liuli")},
        {"eternalreward", rows<EternalRewardRow>("eternalreward")},
    };
    // A table that loads with no rows logs nothing by itself that this test could count on, so
    // emptiness is checked apart from the log.
    for (const auto& [name, count] : counts) {
        EXPECT_GT(count, 0u) << name;
    }
    // This table is expected to have no rows, which is why it stays out of the list above, where a
    // count of 0 fails.
    EXPECT_TRUE(loader().getTable("musicConfig")->rows().empty());
    EXPECT_NE(dailyGroups(), nullptr);
    // The log is read last so that it holds whatever the loads and dailyGroups() wrote. Any line
    // counts as a failure, whatever its level.
    for (const auto& line : log_.lines()) {
        ADD_FAILURE() << "sample data logged: " << line.text;
    }
}

// Pins counts, ids and texts of the sample data to exact values. A deliberate change of the data,
// such as one more level limit row, has to be made here as well.
TEST_F(SampleDataTest, TheShapesTheFeaturesRelyOn) {
    EXPECT_EQ(loader().table<LevelLimitRow>().size(), 92u);
    EXPECT_EQ(getOpenLevel(72), 0);
    EXPECT_EQ(loader().table<MonsterUprisingRow>().size(), 31u);
    EXPECT_EQ(loader().row<MonsterUprisingRow>(39)->color, 4);
    EXPECT_EQ(loader().row<MonsterRow>(50003)->name, "黑风寨主·怒") << "part 3 replaces part 1";
    EXPECT_TRUE(isMainPlayerType(20001));
    EXPECT_TRUE(isMainPlayerType(20002));
    // total_exp_base is one of the kRuntimeColumns for this reason: no row of the file needs to
    // hold it, yet the loaded row must have it filled.
    EXPECT_EQ(loader().row<PartnerShengjiRow>(3)->total_exp_base, 150) << "totals are computed, not shipped";
    EXPECT_EQ(forgingMaxLevel(), 25);
    EXPECT_EQ(GetTiLiOverLimit(), 500);
    EXPECT_EQ(counterConfig(kCounterEnergy)->recoverinterval, 1800);

    std::set<std::string> slots;
    // The set folds the many units into their distinct positions. Comparing it whole catches a
    // missing position as well as an additional or misspelt one; units of another typeId are left
    // out.
    for (const auto& [id, unit] : loader().table<EquipmentBaseRow>().rows()) {
        if (unit->typeId == "equip") {
            slots.insert(unit->pos);
        }
    }
    EXPECT_EQ(slots, (std::set<std::string>{"body", "gridle", "head", "weapon"}));
    // The two lookups have to agree: the single id found for 15001 is also the first of the two
    // ids in its compose list.
    EXPECT_EQ(getFragIDWithTargetID(15001), 46301);
    EXPECT_EQ(*GetSpCompose(15001), (std::vector<std::int64_t>{46301, 46302}));
    for (const auto& [id, row] : loader().table<GuideRow>().rows()) {
        for (const auto& step : row->progress) {
            // Both sides are booleans, so the check asks that text and parsed call are present
            // together or absent together. A filled locatorNode whose call was not parsed gives
            // false against true and fails; the same holds for func and funcCall.
            EXPECT_EQ(step.locatorNode.empty(), !step.locatorCall.has_value()) << "guide step " << step.pos;
            EXPECT_EQ(step.func.empty(), !step.funcCall.has_value()) << "guide step " << step.pos;
        }
    }
    for (const std::int64_t text :
         {kTextFuncClosed, kTextFuncClosedWithVip, kTextCounterFull, kTextUseBetween}) {
        EXPECT_FALSE(getText(text).empty()) << text;
    }
    // The arguments fill the text in order, numbers and strings mixed: 16 becomes the level, 2 the
    // VIP level and the last one the name of the feature.
    EXPECT_EQ(getConsStr(kTextFuncClosedWithVip, {16, 2, "日常副本"}), "16级或VIP2开启日常副本");
}

// A star box opens once its chapter's stars reach its limit; a checkpoint gives at most three stars, so a
// limit above three per checkpoint of the chapter can never be reached.
TEST_F(SampleDataTest, EveryStarBoxCanBeReachedByItsChaptersCheckpoints) {
    constexpr std::int64_t kStarsPerCheckpoint = 3;
    std::map<std::int64_t, std::int64_t> checkpoints;
    for (const auto& [id, row] : loader().table<DupCheckPointRow>().rows()) {
        // The map creates a missing chapter with 0, so the first checkpoint of a chapter counts as
        // 1.
        ++checkpoints[row->EnterChapter];
    }
    std::size_t boxes = 0;
    // The raw table is used because the star limits are the column names of each row, not values
    // under fixed columns. The row key is the chapter.
    for (const auto& [key, row] : loader().getTable("dup_chapter_star_reward")->rows()) {
        const std::int64_t chapter = key;
        EXPECT_NE(loader().row<DupChapterRow>(chapter), nullptr)
            << "star boxes of an unknown chapter " << chapter;
        // A chapter with 8 checkpoints gives 24 stars, so a box at 24 passes and one at 25 fails.
        // A chapter without checkpoints gets 0 here, and then each of its boxes fails.
        const std::int64_t reachable = checkpoints[chapter] * kStarsPerCheckpoint;
        for (const auto& [limit, rewards] : row->items()) {
            // The limit arrives as text and is converted; a column name that does not start with a
            // number makes stoll throw, which fails the test. A limit of 0 would be met with no
            // stars at all.
            EXPECT_GT(std::stoll(limit), 0) << chapter;
            EXPECT_LE(std::stoll(limit), reachable)
                << "chapter " << chapter << " gives " << reachable << " stars; its box asks for " << limit;
            ++boxes;
        }
    }
    // Keeps the test from passing on a star box table that has no boxes to compare.
    EXPECT_GT(boxes, 0u);
}

TEST_F(SampleDataTest, EachCurrencyShowsAsItsOwnCommodity) {
    // The currencies' commodity rows kept their ids when the reward types took the server's numbers, so the
    // lookup no longer follows the numbers: a slip there shows another currency's name and icon.
    const std::pair<std::int64_t, std::string_view> currencies[] = {
        {RewardType::bind, "银币"},
        {RewardType::unbind, "礼券"},
        {RewardType::liquan, "钻石"},
        {RewardType::jh, "将魂"},
        {RewardType::zg, "战功"},
        {RewardType::wm, "威名"},
        {RewardType::sw, "声望"},
        {RewardType::jtgx, "军团贡献"},
        {RewardType::jf, "推广积分"},
        {RewardType::xz, "争霸点"},
        {RewardType::teampvpjf, "团战积分"},
        {RewardType::hsdblj, "皇室礼券"},
        {RewardType::anqiygb, "远古币"},
        {RewardType::bcrystal, "蓝水晶"},
        {RewardType::pcrystal, "紫水晶"},
        {RewardType::ocrystal, "橙水晶"},
        {RewardType::jinli, "金粒"},
        {RewardType::pddjf, "夺宝积分"},
        {RewardType::tfb, "晋升币"},
        {RewardType::liulibi, "琉璃币"},
        {RewardType::rongyubi, "荣誉币"},
        {RewardType::horsebind, "赛马奖卷"},
        {RewardType::soulcrystal, "魂晶"},
        {RewardType::douhunshi, "斗武石"},
        {RewardType::wubaojf, "古龙币"},
        {RewardType::jingji, "竞技点券"},
        {RewardType::xuefen, "学分"},
        {RewardType::baokukey, "宝库钥匙"},
        {RewardType::DaliyScore, "日常积分"},
    };
    // Follows the path from reward type to commodity id to raw row to name. The first two checks
    // are fatal since the lines after them dereference the result, while a wrong name lets the
    // loop go on, so a group of swapped currencies shows in one run.
    for (const auto& [type, name] : currencies) {
        const std::optional<std::int64_t> commodity = SpecialRewardTypeDefineid(type);
        ASSERT_TRUE(commodity.has_value()) << "reward type " << type;
        const Json* row = loader().getConfigByID("commoditys", *commodity);
        ASSERT_NE(row, nullptr) << "reward type " << type << ", commodity " << *commodity;
        // A row without a name yields the empty default, which matches none of the expected names
        // and so fails too.
        EXPECT_EQ(row->value("name", std::string()), name) << "reward type " << type;
    }
    // These types stand for many different items, so no single commodity id could describe them
    // and the lookup must return nothing.
    for (const std::int64_t item : {RewardType::partner, RewardType::commodity, RewardType::soultool}) {
        EXPECT_FALSE(SpecialRewardTypeDefineid(item).has_value())
            << "an item kind shows its own row: " << item;
    }
}

}  // namespace
}  // namespace gamedata::testing
