/*
 * Rewrites the text cells of raw config tables into JSON lists, maps and records, and derives
 * lookup indexes from the finished tables. `applyLoadPasses` picks a table's pass by its name, and
 * the pass changes the rows in place with the shared splitters. `buildDerivedIndexes` then reads
 * whole tables through the loader, so it must run after the passes: the fate links, for one, are
 * followed only where their cells are already lists. The merit award lookups share one replaceable
 * list of level bounds, and the random hero pickers draw from the indexes with the caller's
 * generator.
 */
#include "app/public/config/FieldParsers.h"

#include "app/public/config/ConfigValue.h"
#include "app/public/config/GameDataLoader.h"
#include "engine/base/Log.h"

#include <functional>
#include <unordered_map>

namespace gamedata {
namespace {

// The text of a cell as the splitter sees it: numbers count as their decimal text.
std::optional<std::string> cellText(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // A list cell holding a single value may arrive as a number; turning it into text lets the
    // same splitter make a one-element list of it.
    if (value.is_number()) {
        return numberText(value.get<double>());
    }
    return std::nullopt;
}

Json numberOrNull(std::string_view piece) {
    // A piece that is no number becomes null instead of being dropped, so the pieces after it keep
    // their positions.
    const auto number = parseNumber(piece);
    return number ? numberJson(*number) : Json();
}

bool isTextCell(const Json& row, std::string_view column) {
    const auto found = row.find(column);
    // False for a missing column as well as for one already parsed, so a pass guarded by this
    // check leaves both alone and can run twice.
    return found != row.end() && found->is_string();
}

// A missing column, a cell of another type and text that is no integer all read as 0, so callers
// cannot tell them from a real 0.
std::int64_t intCell(const Json& row, std::string_view column) {
    const auto found = row.find(column);
    if (found == row.end()) {
        return 0;
    }
    if (found->is_number()) {
        return wholeNumber(found->get<double>()).value_or(0);
    }
    if (found->is_string()) {
        return parseInteger(found->get_ref<const std::string&>()).value_or(0);
    }
    return 0;
}

std::string textCell(const Json& row, std::string_view column) {
    const auto found = row.find(column);
    if (found == row.end()) {
        return {};
    }
    return cellText(*found).value_or("");
}

template <class Body>
void forEachRecord(ConfigTable& table, Body&& body) {
    for (auto& [key, row] : table.mutableRows()) {
        // Rows that are not JSON objects, such as plain lists, are skipped, so a body may look up
        // columns by name without checking.
        if (row->is_object()) {
            body(key, *row);
        }
    }
}

void parseAttributeColumn(ConfigTable& table, std::string_view column) {
    forEachRecord(table, [&](std::int64_t, Json& row) {
        if (isTextCell(row, column)) {
            row[std::string(column)] = ParseSeparated(row[std::string(column)], "|+");
        }
    });
}

// A reward-list text cell becomes a list of records under `target`; the text stays when the names differ.
void parseRewardColumn(ConfigTable& table, std::string_view source, std::string_view target,
                       const std::array<std::string_view, 3>& names) {
    forEachRecord(table, [&](std::int64_t, Json& row) {
        // With equal names the text is overwritten by its records; with different names the target
        // is filled only when the row lacks it, so a ready-made list wins.
        if (isTextCell(row, source) && (source == target || !row.contains(target))) {
            row[std::string(target)] = parseRewardList(row[std::string(source)], names);
        }
    });
}

}  // namespace

std::vector<std::string> SplitString(std::string_view text, char separator) {
    // A one-character separator is never empty, so the split always has its pieces.
    return *split(text, std::string_view(&separator, 1));
}

// Splits recursively, one separator per level, with `level` counted from 1. The last separator
// parts a key from its number and the one before it parts the pairs. With ";|+", the text
// "atk+5|def+3;maxhp+10" gives [{"atk":5,"def":3},{"maxhp":10}]. As a list with ";|", "1|20;2|30"
// gives [["1",20],["2",30]], where the keys stay text.
Json ParseSeparated(const Json& value, std::string_view separators, bool asList, int level) {
    const int depth = static_cast<int>(separators.size());
    // The two innermost levels produce an object unless a list is asked for, and outer levels an
    // array. An empty result follows the same rule, so callers can iterate it like a filled one.
    const bool mapShaped = !asList && level >= depth - 1;
    const auto emptyResult = [&] { return mapShaped ? Json::object() : Json::array(); };
    if (depth == 0 || level < 1 || level > depth || !value.is_string()) {
        return emptyResult();
    }
    const auto& text = value.get_ref<const std::string&>();
    // The recursion passes through here too, so "none" can also stand for a single empty group
    // inside a longer text.
    if (text == "none") {
        return emptyResult();
    }
    const auto pieces = SplitString(text, separators[static_cast<std::size_t>(level - 1)]);
    if (level == depth) {
        // Pieces after the second are ignored. A key without a valid number is left out of a map,
        // but stays in a list as [key, null].
        const Json number = pieces.size() > 1 ? numberOrNull(pieces[1]) : Json();
        if (asList) {
            return Json::array({pieces[0], number});
        }
        Json single = Json::object();
        if (!number.is_null()) {
            single[pieces[0]] = number;
        }
        return single;
    }
    if (level == depth - 1) {
        Json result = asList ? Json::array() : Json::object();
        for (const auto& piece : pieces) {
            Json pair = ParseSeparated(Json(piece), separators, asList, level + 1);
            if (asList) {
                result.push_back(std::move(pair));
            } else {
                // Pairs are merged into one object, so when a key occurs twice the later number
                // replaces the earlier.
                for (auto& [key, number] : pair.items()) {
                    result[key] = std::move(number);
                }
            }
        }
        return result;
    }
    Json result = Json::array();
    for (const auto& piece : pieces) {
        result.push_back(ParseSeparated(Json(piece), separators, asList, level + 1));
    }
    return result;
}

// Accepts text or a number and keeps one entry per piece: "3;x;5" split at ';' gives [3, null, 5].
// "none" and cells of other types give an empty list.
Json ParseNumberList(const Json& value, char separator) {
    Json result = Json::array();
    const auto text = cellText(value);
    if (!text || *text == "none") {
        return result;
    }
    for (const auto& piece : SplitString(*text, separator)) {
        result.push_back(numberOrNull(piece));
    }
    return result;
}

AttrMap parseAttributeMap(const Json& value) {
    AttrMap map;
    const Json parsed = ParseSeparated(value, "|+");
    for (const auto& [key, number] : parsed.items()) {
        // `ParseSeparated` has already left out keys without a number, so each value here converts
        // to double.
        map[key] = number.get<double>();
    }
    return map;
}

std::vector<std::pair<std::string, double>> parsePairList(const Json& value) {
    std::vector<std::pair<std::string, double>> pairs;
    for (const auto& pair : ParseSeparated(value, ";|", true)) {
        // Pairs whose second part is no number are dropped. Unlike the map form, order and
        // repeated keys are kept.
        if (pair.size() == 2 && pair[1].is_number()) {
            pairs.emplace_back(pair[0].get<std::string>(), pair[1].get<double>());
        }
    }
    return pairs;
}

std::vector<AttrMap> parseGroupedAttributeMaps(const Json& value) {
    std::vector<AttrMap> groups;
    for (const auto& group : ParseSeparated(value, ";|+")) {
        // A map is added even for an empty group, so a group's index still matches its position in
        // the text.
        AttrMap& map = groups.emplace_back();
        for (const auto& [key, number] : group.items()) {
            map[key] = number.get<double>();
        }
    }
    return groups;
}

std::vector<std::optional<double>> parseNumberList(const Json& value, char separator) {
    std::vector<std::optional<double>> numbers;
    for (const auto& entry : ParseNumberList(value, separator)) {
        numbers.push_back(entry.is_null() ? std::nullopt : std::optional<double>(entry.get<double>()));
    }
    return numbers;
}

// Each ';' part becomes a record whose '-' pieces take the field names in order. With the names
// type, goods and count, "1-1001-5" gives {"type":1,"goods":1001,"count":5}.
Json parseRewardList(const Json& value, const std::array<std::string_view, 3>& fieldNames) {
    Json records = Json::array();
    const auto text = cellText(value);
    if (!text || *text == "none" || text->empty()) {
        return records;
    }
    for (const auto& triple : SplitString(*text, ';')) {
        // A trailing or doubled ';' leaves an empty part, which would otherwise become a
        // meaningless record.
        if (triple.empty()) {
            continue;
        }
        const auto parts = SplitString(triple, '-');
        Json record = Json::object();
        for (std::size_t i = 0; i < fieldNames.size(); ++i) {
            // A piece missing at the end counts as 0, while one that is present but no number
            // becomes null: "1-1001" has a third field of 0.
            record[std::string(fieldNames[i])] = i < parts.size() ? numberOrNull(parts[i]) : Json(0);
        }
        records.push_back(std::move(record));
    }
    return records;
}

void Parse_partnerpeiyang(ConfigTable& table) {
    forEachRecord(table, [](std::int64_t, Json& row) {
        if (isTextCell(row, "pyrandom") || (row.contains("pyrandom") && row["pyrandom"].is_number())) {
            row["pyrandom"] = ParseNumberList(row["pyrandom"], ';');
        }
        // Rows that already carry `pyminvalue` keep their bounds, and without a `pyrandom` list
        // the number of grades is unknown.
        if (row.contains("pyminvalue") || !row.contains("pyrandom") || !row["pyrandom"].is_array()) {
            return;
        }
        Json minima = Json::array();
        Json maxima = Json::array();
        // Columns count from 1 and the lists from 0: a `pyvalue2` of "5;9" puts 5 in pyminvalue[1]
        // and 9 in pymaxvalue[1]. A missing bound becomes null, which keeps both lists as long as
        // `pyrandom`.
        for (std::size_t grade = 1; grade <= row["pyrandom"].size(); ++grade) {
            const Json bounds = ParseNumberList(row.value("pyvalue" + std::to_string(grade), Json()), ';');
            minima.push_back(!bounds.empty() ? bounds[0] : Json());
            maxima.push_back(bounds.size() > 1 ? bounds[1] : Json());
        }
        row["pyminvalue"] = std::move(minima);
        row["pymaxvalue"] = std::move(maxima);
    });
}

void Parse_partnertianming(ConfigTable& table) {
    forEachRecord(table, [](std::int64_t, Json& row) {
        if (isTextCell(row, "directup")) {
            // Parsed as a list of pairs, so steps keep their order and repeated keys survive.
            row["directup"] = ParseSeparated(row["directup"], ";|", true);
        }
    });
}

// `Gen_YuanFen` later follows these member lists and skips a link whose `yuanfen` is still text.
void Parse_partneryuanfen(ConfigTable& table) {
    forEachRecord(table, [](std::int64_t, Json& row) {
        if (isTextCell(row, "yuanfen")) {
            row["yuanfen"] = ParseNumberList(row["yuanfen"], '-');
        }
    });
    parseAttributeColumn(table, "yuanfenvalue");
}

void Parse_qianghuadashi(ConfigTable& table) {
    parseAttributeColumn(table, "qianghuadashivalue");
}

void Parse_sanguozhi(ConfigTable& table) {
    parseAttributeColumn(table, "sgzvalue");
    parseAttributeColumn(table, "sgzitem");
}

void Parse_taozhuang(ConfigTable& table) {
    forEachRecord(table, [](std::int64_t, Json& row) {
        if (isTextCell(row, "taozhuangvalue")) {
            // One attribute map per bonus step, in the order of the text, since a step's position
            // decides how many pieces it needs.
            row["taozhuangvalue"] = ParseSeparated(row["taozhuangvalue"], ";|+");
        }
    });
}

void Parse_partnertianfu(ConfigTable& table) {
    parseAttributeColumn(table, "addvalue");
}

void Parse_Dress(ConfigTable& table) {
    forEachRecord(table, [](std::int64_t, Json& row) {
        if (isTextCell(row, "skilllist")) {
            row["skilllist"] = ParseNumberList(row["skilllist"], '-');
        }
    });
    parseAttributeColumn(table, "addvalue");
}

void Parse_DressTaozhuang(ConfigTable& table) {
    parseAttributeColumn(table, "addvalue");
}

void Parse_partnerjuexing(ConfigTable& table) {
    forEachRecord(table, [](std::int64_t, Json& row) {
        if (row.contains("jxitems") || !row.contains("jxitems1")) {
            return;
        }
        Json items = Json::array();
        // Collecting stops at the first missing column, so with `jxitems1`, `jxitems2` and
        // `jxitems4` present only the first two are taken.
        for (int column = 1; column <= 9 && row.contains("jxitems" + std::to_string(column)); ++column) {
            items.push_back(ParseNumberList(row["jxitems" + std::to_string(column)], '-'));
        }
        row["jxitems"] = std::move(items);
    });
}

void Parse_partnerchengzhang(ConfigTable& table) {
    forEachRecord(table, [](std::int64_t, Json& row) {
        for (const char* column : {"atk", "maxhp", "def", "mdef"}) {
            if (!isTextCell(row, column)) {
                continue;
            }
            // The cell holds a base and a growth part, and both are read before the cell is
            // overwritten. An `atk` of "120|5" leaves atk = 120 and per.atk = 5; a missing or
            // invalid part counts as 0.
            const Json numbers = ParseNumberList(row[column], '|');
            row[column] = !numbers.empty() && !numbers[0].is_null() ? numbers[0] : Json(0);
            if (!row.contains("per") || !row["per"].is_object()) {
                row["per"] = Json::object();
            }
            row["per"][column] = numbers.size() > 1 && !numbers[1].is_null() ? numbers[1] : Json(0);
        }
    });
}

void Parse_partnerfactor(ConfigTable& table) {
    forEachRecord(table, [](std::int64_t, Json& row) {
        if (row.contains("baseuse") && (row["baseuse"].is_string() || row["baseuse"].is_number())) {
            const Json numbers = ParseNumberList(row["baseuse"], '|');
            // The nested braces build a JSON object, because each inner pair starts with a string.
            // The `partner` share is fixed at 0 here, whereas `otheruse` takes it from the second
            // number: "3|2" gives tuposhi 3 and partner 2.
            row["baseuse"] = {{"tuposhi", !numbers.empty() ? numbers[0] : Json()}, {"partner", 0}};
        }
        if (row.contains("otheruse") && (row["otheruse"].is_string() || row["otheruse"].is_number())) {
            const Json numbers = ParseNumberList(row["otheruse"], '|');
            row["otheruse"] = {{"tuposhi", !numbers.empty() ? numbers[0] : Json()},
                               {"partner", numbers.size() > 1 ? numbers[1] : Json()}};
        }
    });
}

// Every row gets the running sums of the eight experience columns over the levels up to its own.
void Parse_partnershengji(ConfigTable& table) {
    static const std::array<std::string, 8> kColumns = {"exp_base",   "exp_color1", "exp_color2",
                                                        "exp_color3", "exp_color4", "exp_color5",
                                                        "exp_color6", "exp_color7"};
    // The sums carry over from row to row, so the totals are right only when rows are visited in
    // ascending level order. An `exp_base` of 10, 20 and 30 over three levels gives
    // `total_exp_base` 10, 30 and 60.
    std::array<double, 8> sums{};
    forEachRecord(table, [&](std::int64_t key, Json& row) {
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            const auto found = row.find(kColumns[i]);
            std::optional<double> value;
            if (found != row.end() && found->is_number()) {
                value = found->get<double>();
            } else if (found != row.end() && found->is_string()) {
                value = parseNumber(found->get_ref<const std::string&>());
            }
            if (!value) {
                engine::log::error("config table '{}' row {} column '{}': expected a number; counted as 0",
                                   table.name(), key, kColumns[i]);
            }
            // A missing or invalid cell adds 0 after being logged, so the row still gets its total
            // column, equal to the previous row's sum.
            sums[i] += value.value_or(0.0);
            row["total_" + kColumns[i]] = numberJson(sums[i]);
        }
    });
}

void Parse_MonsterDefine(ConfigTable& table) {
    forEachRecord(table, [](std::int64_t, Json& row) {
        // `skills` keeps its raw value, and a row that already has a `skilllist` is left as it is.
        if (!row.contains("skilllist") && row.contains("skills")) {
            row["skilllist"] = ParseNumberList(row["skills"], '-');
        }
    });
}

// Serves both `jdxl` and `t_sj`. Each list goes to a new column, so the source text stays
// readable, and a column the table lacks is passed over.
void Parse_Jdxl(ConfigTable& table) {
    parseRewardColumn(table, "enclist", "enc", {"enctype", "id", "num"});
    parseRewardColumn(table, "patrol", "patrolList", {"patroltype", "id", "num"});
    parseRewardColumn(table, "reward", "rewardlist", {"rewardtype", "id", "num"});
}

void Parse_mission_cd_reward(ConfigTable& table) {
    // Source and target are the same column here, so the text itself is replaced by the records.
    parseRewardColumn(table, "Reward", "Reward", {"type", "goods", "count"});
}

void applyLoadPasses(ConfigTable& table) {
    // Names must match exactly, including case, and a table without an entry here stays as loaded.
    // A new pass takes effect only once it is listed.
    static const std::unordered_map<std::string_view, void (*)(ConfigTable&)> kPasses = {
        {"partnerpeiyang", Parse_partnerpeiyang},
        {"partnertianming", Parse_partnertianming},
        {"partneryuanfen", Parse_partneryuanfen},
        {"qianghuadashi", Parse_qianghuadashi},
        {"sanguozhi", Parse_sanguozhi},
        {"taozhuang", Parse_taozhuang},
        {"partnertianfu", Parse_partnertianfu},
        {"dress", Parse_Dress},
        {"dresstaozhuang", Parse_DressTaozhuang},
        {"partnerjuexing", Parse_partnerjuexing},
        {"partnerchengzhang", Parse_partnerchengzhang},
        {"partnerfactor", Parse_partnerfactor},
        {"partnershengji", Parse_partnershengji},
        {"MonsterDefine", Parse_MonsterDefine},
        {"jdxl", Parse_Jdxl},
        {"t_sj", Parse_Jdxl},
        {"mission_cd_reward", Parse_mission_cd_reward},
    };
    if (const auto found = kPasses.find(table.name()); found != kPasses.end()) {
        found->second(table);
    }
}

const std::vector<std::int64_t>* GetSpCompose(const TableId& itemId) {
    return loader().row<std::vector<std::int64_t>>("sp_compose", itemId);
}

void MonsterRewardRow::onLoaded(const Json& raw, ReadContext& context) {
    // Bands count from 1 to match `meritBand`, so element 0 of both arrays is not filled here.
    for (int band = 1; band <= kBands; ++band) {
        readColumn(raw, "needgx" + std::to_string(band), needgx[static_cast<std::size_t>(band)], context);
        readColumn(raw, "item" + std::to_string(band), item[static_cast<std::size_t>(band)], context);
    }
}

namespace {
// The rows of a whole table for the index builders.
const ConfigTable::Rows& rowsOf(std::string_view name) {
    // A missing table yields this shared empty set, so the builders can loop without a null check.
    static const ConfigTable::Rows kNone;
    const ConfigTable* table = loader().getTable(name);
    return table == nullptr ? kNone : table->rows();
}

// One bound per band of the six `MonsterReward` bands.
std::vector<std::int64_t>& meritBounds() {
    // kept across resets: config read once and kept, or checked against the loader's generation
    static std::vector<std::int64_t> bounds = {1, 40, 60, 80, 100, 120};
    return bounds;
}
}  // namespace

const std::vector<std::int64_t>& MUConfigLevel() {
    return meritBounds();
}

void setMUConfigLevel(std::vector<std::int64_t> bounds) {
    // Both award lookups use the new bounds from the next call on. `MUConfigLevel` returns a
    // reference to this same vector, so iterators taken from it earlier must not be used
    // afterwards.
    meritBounds() = std::move(bounds);
}

// A band includes its lower bound and excludes its upper. With the default bounds, level 39 is in
// band 1, 40 in band 2, 119 in band 5, and 120 or more in band 6, the open-ended last one.
int meritBand(std::int64_t level, const std::vector<std::int64_t>& bounds) {
    for (std::size_t band = 0; band + 1 < bounds.size(); ++band) {
        if (level >= bounds[band] && level < bounds[band + 1]) {
            return static_cast<int>(band + 1);
        }
    }
    return static_cast<int>(bounds.size());
}

std::optional<std::int64_t> GetGongAwardByLevel(const TableId& rewardId, std::int64_t level) {
    const MonsterRewardRow* row = loader().row<MonsterRewardRow>(rewardId);
    if (row == nullptr) {
        return std::nullopt;
    }
    const int band = meritBand(level, MUConfigLevel());
    // An empty optional means the reward id is unknown, while 0 means the band lies outside the
    // row's columns, which replaced bounds can cause. The check also guards the array access.
    return band >= 1 && band <= MonsterRewardRow::kBands ? row->needgx[static_cast<std::size_t>(band)] : 0;
}

std::optional<std::vector<std::int64_t>> GetGongAwardByLevelExt(const TableId& rewardId, std::int64_t level) {
    const MonsterRewardRow* row = loader().row<MonsterRewardRow>(rewardId);
    if (row == nullptr) {
        return std::nullopt;
    }
    const int band = meritBand(level, MUConfigLevel());
    if (band < 1 || band > MonsterRewardRow::kBands) {
        // An empty list marks a band without a column, as distinct from the empty optional for an
        // unknown reward id.
        return std::vector<std::int64_t>{};
    }
    return row->item[static_cast<std::size_t>(band)];
}

// Only the "equip" and "fabao" kinds are indexed, each by colour; rows of other kinds are left
// out. A row without a colour lands under 0.
void Parse_equipmentbase(DerivedIndexes& indexes) {
    for (const auto& [key, row] : rowsOf("equipmentbase")) {
        const std::string kind = textCell(*row, "typeid");
        if (kind == "equip") {
            indexes.equipMentBase[intCell(*row, "color")].push_back(key);
        } else if (kind == "fabao") {
            indexes.fabao[intCell(*row, "color")].push_back(key);
        }
    }
}

void Parse_partnerbase(DerivedIndexes& indexes) {
    for (const auto& [key, row] : rowsOf("partnerbase")) {
        // Heroes with no `bothmark` are gathered under mark 0. The next statement splits the ids
        // at 21000: 20999 counts as low, 21000 as high.
        indexes.heroesByPairMark[intCell(*row, "bothmark")].push_back(key);
        (key < 21000 ? indexes.lowHeroIds : indexes.highHeroIds).push_back(key);
        indexes.heroesByFactionColour[intCell(*row, "faction")][intCell(*row, "color")].push_back(key);
    }
}

// Only the two fragment kinds are indexed; a row whose `pos` is anything else is passed over.
void Parse_commoditys(DerivedIndexes& indexes) {
    for (const auto& [key, row] : rowsOf("commoditys")) {
        const std::string kind = textCell(*row, "pos");
        if (kind == "equipmentsp") {
            indexes.equipSp[intCell(*row, "color")].push_back(key);
        } else if (kind == "partnersp") {
            indexes.partnerSp[intCell(*row, "color")].push_back(key);
        }
    }
}

void Gen_YuanFen(DerivedIndexes& indexes) {
    const ConfigTable* links = loader().getTable("partneryuanfen");
    if (links == nullptr) {
        return;
    }
    for (const auto& [heroId, row] : rowsOf("partnerbase")) {
        const auto linkList = row->find("yuanfen");
        // A hero whose link column is absent or not a list gets no entry at all, which
        // `GetYuanConfig` answers with an empty list.
        if (linkList == row->end() || !linkList->is_array()) {
            continue;
        }
        for (const auto& linkId : *linkList) {
            const Json* link =
                linkId.is_number() ? links->row(wholeNumber(linkId.get<double>()).value_or(0)) : nullptr;
            if (link == nullptr || !link->contains("yuanfen") || !(*link)["yuanfen"].is_array()) {
                continue;
            }
            for (const auto& member : (*link)["yuanfen"]) {
                if (member.is_number()) {
                    // Members of all the hero's links go into one list without removing repeats,
                    // so a member named by two links appears twice.
                    indexes.fateMembers[heroId].push_back(wholeNumber(member.get<double>()).value_or(0));
                }
            }
        }
    }
}

void Parse_JdxlEvent(DerivedIndexes& indexes) {
    for (const auto& [key, row] : rowsOf("jdxlevent")) {
        const std::int64_t land = intCell(*row, "landid");
        // Indexing with [] creates the land's entry in both maps before the type is checked, so a
        // land with no matching event still has empty maps to look up.
        auto& ordinary = indexes.jdxlEvent[land];
        auto& riots = indexes.jdxlBdEvent[land];
        const std::int64_t type = intCell(*row, "eventtype");
        // Type 2 goes to the ordinary events and type 3 to the riots; other types are not indexed.
        if (type != 2 && type != 3) {
            continue;
        }
        JdxlEventEntry entry;
        entry.eventid = key;
        entry.enctype = intCell(*row, "enctype");
        entry.id = intCell(*row, "id");
        entry.num = intCell(*row, "num");
        // Read as a double because `intCell` yields whole numbers only; a missing column gives 0.
        entry.odds = row->value("odds", 0.0);
        entry.desc = intCell(*row, "desc");
        (type == 2 ? ordinary : riots)[key] = entry;
    }
}

// The indexes hold copied ids and values, not links to the rows, so they must be built again after
// the tables change.
DerivedIndexes buildDerivedIndexes() {
    DerivedIndexes indexes;
    Parse_equipmentbase(indexes);
    Parse_partnerbase(indexes);
    Parse_commoditys(indexes);
    Gen_YuanFen(indexes);
    Parse_JdxlEvent(indexes);
    return indexes;
}

std::vector<std::int64_t> GetYuanConfig(const DerivedIndexes& indexes, std::int64_t heroId) {
    const auto found = indexes.fateMembers.find(heroId);
    return found == indexes.fateMembers.end() ? std::vector<std::int64_t>{} : found->second;
}

std::vector<std::int64_t> GetComposeConfig(const DerivedIndexes& indexes, std::int64_t pairMark) {
    // Returns a copy of the hero ids under the mark, and an empty list for an unknown mark, so it
    // cannot be told from a mark without heroes.
    const auto found = indexes.heroesByPairMark.find(pairMark);
    return found == indexes.heroesByPairMark.end() ? std::vector<std::int64_t>{} : found->second;
}

std::optional<std::int64_t> GetRandomPartnerId(const DerivedIndexes& indexes, bool low,
                                               std::mt19937& random) {
    const auto& ids = low ? indexes.lowHeroIds : indexes.highHeroIds;
    // Must come before the draw: with no ids, `size() - 1` would wrap around to a huge upper
    // bound.
    if (ids.empty()) {
        engine::log::error("GetRandomPartnerId: no hero id {} 21000", low ? "below" : "from");
        return std::nullopt;
    }
    std::uniform_int_distribution<std::size_t> pick(0, ids.size() - 1);
    return ids[pick(random)];
}

// Returns 0 when no hero has this faction and colour, and unlike `GetRandomPartnerId` logs
// nothing, so the caller has to check for 0 before using the id.
std::int64_t GetRandomPartnerEx(const DerivedIndexes& indexes, std::int64_t faction, std::int64_t colour,
                                std::mt19937& random) {
    const auto byFaction = indexes.heroesByFactionColour.find(faction);
    if (byFaction == indexes.heroesByFactionColour.end()) {
        return 0;
    }
    const auto byColour = byFaction->second.find(colour);
    if (byColour == byFaction->second.end() || byColour->second.empty()) {
        return 0;
    }
    // The distribution includes both ends, hence the − 1: three heroes give an index from 0 to 2,
    // each equally likely.
    std::uniform_int_distribution<std::size_t> pick(0, byColour->second.size() - 1);
    return byColour->second[pick(random)];
}

}  // namespace gamedata
