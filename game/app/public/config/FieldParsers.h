#pragma once

// Compound column encodings of the spreadsheet export and their parsed shapes. The shipped data carries the
// parsed shapes; the load passes below also accept a table whose cells still hold the text forms, and they
// compute the derived columns (the running experience totals of `partnershengji`) at load, so the data files
// never carry them.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gamedata {

// Pieces between occurrences of a one-character separator; empty pieces kept, "" gives one empty piece.
std::vector<std::string> SplitString(std::string_view text, char separator);

// The nested separator parser: `separators` holds one to three characters, outermost first. Not a text or
// "none" gives an empty result. At the last level a piece is a key and a number; the level before it merges
// the pairs into one map (or keeps them as a list of (key, number) with `asList`); earlier levels give lists.
Json ParseSeparated(const Json& value, std::string_view separators, bool asList = false, int level = 1);

// Numbers joined by one separator; "none" gives an empty list, a piece that is no number leaves a null hole.
Json ParseNumberList(const Json& value, char separator);

// Typed forms of the encodings above.
AttrMap parseAttributeMap(const Json& value);                                  // atk+120|def+60
std::vector<std::pair<std::string, double>> parsePairList(const Json& value);  // a|1;b|2
std::vector<AttrMap> parseGroupedAttributeMaps(const Json& value);             // atk+10|def+5;maxhp+100
std::vector<std::optional<double>> parseNumberList(const Json& value, char separator);
// Triples joined by "-", joined by ";", as records with the three given field names.
Json parseRewardList(const Json& value, const std::array<std::string_view, 3>& fieldNames);

// Per-table passes: each rewrites the text-form cells of its table in place and leaves parsed cells alone.
void Parse_partnerpeiyang(ConfigTable& table);
void Parse_partnertianming(ConfigTable& table);
void Parse_partneryuanfen(ConfigTable& table);
void Parse_qianghuadashi(ConfigTable& table);
void Parse_sanguozhi(ConfigTable& table);
void Parse_taozhuang(ConfigTable& table);
void Parse_partnertianfu(ConfigTable& table);
void Parse_Dress(ConfigTable& table);
void Parse_DressTaozhuang(ConfigTable& table);
void Parse_partnerjuexing(ConfigTable& table);
void Parse_partnerchengzhang(ConfigTable& table);
void Parse_partnerfactor(ConfigTable& table);
void Parse_partnershengji(ConfigTable& table);
void Parse_MonsterDefine(ConfigTable& table);
void Parse_Jdxl(ConfigTable& table);
void Parse_mission_cd_reward(ConfigTable& table);

// Runs the pass of the table's name, if it has one. The loader calls it on every table it loads.
void applyLoadPasses(ConfigTable& table);

// `GetSpCompose`: the fragment item ids a composable item is made from (entry 1 tells the kind); null when
// the item has no `sp_compose` row.
const std::vector<std::int64_t>* GetSpCompose(const TableId& itemId);

// `MonsterReward`: the demon-invasion merit rewards, six level bands per row.
struct MonsterRewardRow {
    static constexpr std::string_view kTable = "MonsterReward";
    static constexpr int kBands = 6;
    std::int64_t defineid = 0;
    std::array<std::int64_t, kBands + 1> needgx{};             // [band], 0 for an empty cell
    std::array<std::vector<std::int64_t>, kBands + 1> item{};  // [band]: reward type, id, count

    void onLoaded(const Json& raw, ReadContext& context);
};
HG_CONFIG_ROW(MonsterRewardRow, defineid);

// `MUConfigLevel`: ascending level bounds, one per merit band.
const std::vector<std::int64_t>& MUConfigLevel();
void setMUConfigLevel(std::vector<std::int64_t> bounds);
// The band (1-based) that holds the level; the last band also takes levels below the first bound.
int meritBand(std::int64_t level, const std::vector<std::int64_t>& bounds);

// `GetGongAwardByLevel`: merit needed at the band of the level (0 for an empty cell); nothing without a row.
std::optional<std::int64_t> GetGongAwardByLevel(const TableId& rewardId, std::int64_t level);
// `GetGongAwardByLevelExt`: the reward (type, id, count) of that band; nothing without a row.
std::optional<std::vector<std::int64_t>> GetGongAwardByLevelExt(const TableId& rewardId, std::int64_t level);

// The indexes a server build derives from whole tables. The client never builds them; they are here so that
// tools and a server build can.
struct JdxlEventEntry {
    std::int64_t eventid = 0;
    std::int64_t enctype = 0;
    std::int64_t id = 0;
    std::int64_t num = 0;
    double odds = 0;
    std::int64_t desc = 0;
};

struct DerivedIndexes {
    std::map<std::int64_t, std::vector<std::int64_t>> equipMentBase;             // g_EquipMentBase, by colour
    std::map<std::int64_t, std::vector<std::int64_t>> fabao;                     // g_Fabao
    std::map<std::int64_t, std::vector<std::int64_t>> equipSp;                   // g_EquipSp
    std::map<std::int64_t, std::vector<std::int64_t>> partnerSp;                 // g_PartnerSp
    std::map<std::int64_t, std::map<std::int64_t, JdxlEventEntry>> jdxlEvent;    // g_JdxlEvent
    std::map<std::int64_t, std::map<std::int64_t, JdxlEventEntry>> jdxlBdEvent;  // g_JdxlBdEvent
    std::map<std::int64_t, std::vector<std::int64_t>> fateMembers;
    std::map<std::int64_t, std::vector<std::int64_t>> heroesByPairMark;
    std::vector<std::int64_t> lowHeroIds;
    std::vector<std::int64_t> highHeroIds;
    std::map<std::int64_t, std::map<std::int64_t, std::vector<std::int64_t>>> heroesByFactionColour;
};

void Parse_equipmentbase(DerivedIndexes& indexes);
void Parse_partnerbase(DerivedIndexes& indexes);
void Parse_commoditys(DerivedIndexes& indexes);
void Gen_YuanFen(DerivedIndexes& indexes);
void Parse_JdxlEvent(DerivedIndexes& indexes);
// All five, in the server build's order.
DerivedIndexes buildDerivedIndexes();

std::vector<std::int64_t> GetYuanConfig(const DerivedIndexes& indexes, std::int64_t heroId);
std::vector<std::int64_t> GetComposeConfig(const DerivedIndexes& indexes, std::int64_t pairMark);
// A uniformly drawn id below 21000 (`low`) or from 21000 up; nothing when that list is empty.
std::optional<std::int64_t> GetRandomPartnerId(const DerivedIndexes& indexes, bool low, std::mt19937& random);
// A uniformly drawn hero of that faction and colour, 0 when there is none.
std::int64_t GetRandomPartnerEx(const DerivedIndexes& indexes, std::int64_t faction, std::int64_t colour,
                                std::mt19937& random);

}  // namespace gamedata
