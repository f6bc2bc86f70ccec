// Every reference the shipped data makes resolves: the ids of the config tables, the texts, the sounds, the
// armatures with their bones and movements, and the layouts with their pictures. Each case walks everything
// and lists every miss with its table, row and column, so that one run shows the whole repair.

#include "DataFixture.h"

#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gamedata::testing {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

const fs::path kRoot = HG_SOURCE_ROOT;
// The packaged folders that names resolve in, in the client's search order.
constexpr std::array<std::string_view, 3> kSearchFolders{"res/", "res/ui/", "res/animation/"};
// Not config tables: the scripted first battles (battle replies) and the client's configuration.
const std::set<std::string, std::less<>> kNotTables{"config", "battleInfoMan", "battleInfoWoman"};

// Pictures the project does not ship and the drawing side stands in for by design, by folder. With
// `naturalSize` the placeholder's size matters, so texture_sizes.json must give it.
struct PlaceholderCase {
    // Matched as a plain prefix of the picture path, so the closing slash matters: without it
    // "icon" would also cover a name such as "icons2/a.png".
    std::string_view folder;
    std::string_view reason;
    bool naturalSize = false;
};
constexpr std::array kPlaceholderCases{
    PlaceholderCase{"pic/battlemap/",
                    "battle maps: the map placeholder is laid out at the map's natural size", true},
    PlaceholderCase{"battle/hero/",
                    "fighter pictures on the figure's bones: the original art is not shipped"},
    PlaceholderCase{"pic/knight/", "full-body hero pictures: the original art is not shipped"},
    PlaceholderCase{"icon/", "item icons: the original art is not shipped; the cell shows a placeholder"},
};
// Layout pictures come from every folder of the interface art, none of which is shipped: each widget draws a
// placeholder with the picture's name.
constexpr std::string_view kLayoutPictureReason = "interface art of the layouts is not shipped";

// The figure every hero and monster stands on, unless its model names an armature of its own.
constexpr std::string_view kCommonFigure = "gongyong";
// The bone a hit effect hosted on the fighter ("hero") hangs from.
constexpr std::string_view kHitEffectBone = "renwu1";

// Parsing runs with exceptions off. A missing file reads as empty text, and that, like malformed
// JSON, gives a discarded value instead of a throw, so callers must test the result with
// is_discarded() or is_object().
Json readJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

// Ids come as numbers or as text: 12, 12.0 and "12" all give 12, while 12.5, "12a", an empty text
// and null give nothing. Callers must keep "no number" apart from the number 0.
std::optional<std::int64_t> integerOf(const Json& value) {
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    // Converting to an integer drops the fraction, so the two sides are equal only for a whole
    // number.
    if (value.is_number_float() && value.get<double>() == static_cast<double>(value.get<std::int64_t>())) {
        return value.get<std::int64_t>();
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::int64_t parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // from_chars stops at the first character it can't use and still reports success, so the
        // end pointer must be compared too or "12a" would pass as 12.
        if (error == std::errc() && end == text.data() + text.size()) {
            return parsed;
        }
    }
    return std::nullopt;
}

// dump() puts quotes around a string; taking the text itself keeps them out of the messages and
// out of the file names built from a value.
std::string show(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Looks at the characters alone and doesn't parse: "101" and "-1" pass, an empty key doesn't.
bool isNumericKey(std::string_view key) {
    return !key.empty() && key.find_first_not_of("0123456789-") == std::string_view::npos;
}

// The rows of a table as the loader keys them: numeric keys of an object (its other keys are named sections,
// walked as rows of that name), or the entries of a list from 1.
void forEachRow(const Json& table, const std::function<void(const std::string&, const Json&)>& visit) {
    // A value that is neither a list nor an object, such as a table that failed to parse, has no
    // rows and is passed over silently; SetUp has already reported it.
    if (table.is_array()) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            visit(std::to_string(i + 1), table[i]);
        }
    } else if (table.is_object()) {
        for (const auto& [key, row] : table.items()) {
            visit(isNumericKey(key) ? key : "section " + key, row);
        }
    }
}

// The values under a dotted column path; lists, and records keyed by number, are walked through at every step
// and at the end, so a column of lists of records gives every record's field. An empty path is the row
// itself.
void valuesAt(const Json& value, std::string_view path, const std::function<void(const Json&)>& visit) {
    // Lists are split before the path is looked at, so a list uses up no path step. For
    // "listitem.jump", a row whose listitem is a list of three records gives three jump values.
    if (value.is_array()) {
        for (const Json& item : value) {
            valuesAt(item, path, visit);
        }
        return;
    }
    // With the path used up, an object is handed over whole, not field by field.
    if (path.empty()) {
        visit(value);
        return;
    }
    const std::size_t dot = path.find('.');
    const std::string key(path.substr(0, dot));
    const std::string_view rest = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    // A plain value with path left over has no such column. Nothing is visited, so an absent
    // column is not a miss by itself.
    if (!value.is_object()) {
        return;
    }
    // A field of that very name wins over the walk through numbered children below.
    if (const auto it = value.find(key); it != value.end()) {
        valuesAt(*it, rest, visit);
        return;
    }
    // One key that is not a number marks this as an ordinary record that simply lacks the column.
    // Without this test the walk would go down into unrelated fields and could find the same name
    // there.
    for (const auto& [childKey, child] : value.items()) {
        if (!isNumericKey(childKey)) {
            return;
        }
    }
    for (const Json& child : value) {
        // The path is passed on unshortened, because the level of number keys is not part of it.
        valuesAt(child, path, visit);
    }
}

// Answers whether the name is a file under at least one search folder. Callers pass names relative
// to those folders, such as "sound/12.mp3", which is looked for first as res/sound/12.mp3.
bool isResourceFile(std::string_view name) {
    for (const std::string_view folder : kSearchFolders) {
        if (fs::is_regular_file(kRoot / folder / fs::path(std::string(name)))) {
            return true;
        }
    }
    return false;
}

// Gathers misses as text instead of failing at the first one; each test creates its own and
// expects it to be empty at the end.
class Misses {
  public:
    void add(std::string_view where, std::string_view what) {
        lines_.push_back(std::string(where) + ": " + std::string(what));
    }
    // Builds the place from table, row and column and hands it to the two-part form, so the lines
    // read alike whichever form is used.
    void add(std::string_view table, std::string_view row, std::string_view column, std::string_view what) {
        add(std::string(table) + " row " + std::string(row) + " column " + std::string(column), what);
    }
    bool empty() const { return lines_.empty(); }
    std::string report() const {
        std::string text = std::to_string(lines_.size()) + " references do not resolve:";
        for (const std::string& line : lines_) {
            text += "\n  " + line;
        }
        return text;
    }

  private:
    std::vector<std::string> lines_;
};

// One armature as the checks need it: the file it was read from, its bones with their parents and
// the names of its movements.
struct Armature {
    std::string file;
    // Bone name to parent name. An empty parent marks a bone that hangs from nothing, so the keys
    // are the complete set of bones.
    std::map<std::string, std::string> parentOf;
    std::set<std::string> movements;
};

// Holds the data twice: tables_ has the raw JSON, which the tests walk for references, and the
// loader is asked whether the row a reference names exists.
class DataIntegrityTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        useSampleData();
        for (const auto& entry : fs::directory_iterator(kRoot / "data")) {
            const std::string name = entry.path().stem().string();
            if (entry.path().extension() == ".json" && !kNotTables.contains(name)) {
                Json table = readJson(entry.path());
                // ADD_FAILURE fails the test but lets it run on. The discarded table is still
                // stored under its name, so later lookups find an entry and the other tables are
                // checked in the same run.
                if (table.is_discarded()) {
                    ADD_FAILURE() << "data/" << name << ".json is not JSON; its references are not checked";
                }
                tables_.emplace(name, std::move(table));
            }
        }
    }

    // Asks the loader, not tables_, so the name must be one the loader knows. The id passes
    // through a double, which is exact up to 2^53.
    bool hasRow(std::string_view table, std::int64_t id) {
        return loader().getConfigByID(table, TableId(static_cast<double>(id))) != nullptr;
    }

    // Why a reward entry of (type, id) cannot be shown, or nothing.
    std::optional<std::string> rewardMiss(std::int64_t type, std::int64_t id) {
        // The reward types whose id is a row of an item table. Several types share one table, so
        // the type can't be told back from the table.
        static const std::map<std::int64_t, std::string_view> kItemTables{
            {RewardType::partner, "partnerbase"}, {RewardType::equip, "equipmentbase"},
            {RewardType::fabao, "equipmentbase"}, {RewardType::commodity, "commoditys"},
            {RewardType::wing, "wings"},          {RewardType::dress, "dress"},
            {RewardType::aq, "anqimentbase"},     {RewardType::soulwp, "equipmentbase"},
            {RewardType::soulwpsp, "commoditys"}, {RewardType::soultool, "hunqimentbase"},
        };
        // An entry of type 0 and id 0 is an empty slot. Type 0 with another id goes on to the
        // checks below.
        if (type == 0 && id == 0) {
            return std::nullopt;
        }
        if (const auto table = kItemTables.find(type); table != kItemTables.end()) {
            if (!hasRow(table->second, id)) {
                return "reward type " + std::to_string(type) + ": no " + std::string(table->second) +
                       " row " + std::to_string(id);
            }
            return std::nullopt;
        }
        // For a type outside the map the entry's own id is not looked up. What must exist is the
        // commoditys row that stands for the type as a whole.
        const std::optional<std::int64_t> standIn = SpecialRewardTypeDefineid(type);
        if (!standIn) {
            return "reward type " + std::to_string(type) + " is no item kind, currency or counter";
        }
        if (!hasRow("commoditys", *standIn)) {
            return "reward type " + std::to_string(type) + ": no commoditys row " + std::to_string(*standIn) +
                   " stands for it";
        }
        return std::nullopt;
    }

    // Turns the two raw values into numbers, then records what rewardMiss says about them under
    // the given place. With ownPiece set, a commodity of id 0 is accepted too.
    void checkReward(Misses& misses, std::string_view where, const Json& type, const Json& id,
                     bool ownPiece = false) {
        const std::optional<std::int64_t> typeNumber = integerOf(type);
        const std::optional<std::int64_t> idNumber =
            id.is_null() ? std::optional<std::int64_t>(0) : integerOf(id);
        if (!typeNumber || !idNumber) {
            misses.add(where, "reward (" + show(type) + ", " + show(id) + ") is not numeric");
            return;
        }
        // Must come before rewardMiss, which would look for a commoditys row 0.
        if (ownPiece && *typeNumber == RewardType::commodity && *idNumber == 0) {
            return;
        }
        if (const std::optional<std::string> miss = rewardMiss(*typeNumber, *idNumber)) {
            misses.add(where, *miss);
        }
    }

    // Reads every armature file: the packaged one and each effect of the interface-effect folder.
    std::map<std::string, Armature> readArmatures(Misses& misses) {
        // The packaged file goes first, so when an effect file repeats one of its armatures, the
        // miss is listed under the effect file and names the packaged one.
        std::vector<fs::path> files{kRoot / "res/animation/armatures.json"};
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / "res/uieffect")) {
            if (entry.path().extension() == ".ExportJson") {
                files.push_back(entry.path());
            }
        }
        std::map<std::string, Armature> armatures;
        for (const fs::path& path : files) {
            const std::string file = fs::relative(path, kRoot).string();
            const Json root = readJson(path);
            // An unreadable file arrives here as a discarded value and is reported like one
            // without the list. The contains test must come before root["armatures"], since the
            // const operator[] requires the key to be there.
            if (!root.is_object() || !root.contains("armatures") || !root["armatures"].is_array()) {
                misses.add(file, "no \"armatures\" list");
                continue;
            }
            for (const Json& item : root["armatures"]) {
                const std::string name = item.value("name", "");
                Armature armature{file, {}, {}};
                for (const Json& bone : item.value("bones", Json::array())) {
                    // A bone may be written as a bare name, which means it has no parent, or as a
                    // record with name and parent.
                    if (bone.is_string()) {
                        armature.parentOf[bone.get<std::string>()] = "";
                    } else {
                        armature.parentOf[bone.value("name", "")] = bone.value("parent", "");
                    }
                }
                // The bones must have been read by now, because the frame events are checked
                // against them. An event with no bone name is accepted.
                for (const Json& movement : item.value("movements", Json::array())) {
                    armature.movements.insert(movement.value("name", ""));
                    for (const Json& event : movement.value("events", Json::array())) {
                        const std::string bone = event.value("bone", "");
                        if (!bone.empty() && !armature.parentOf.contains(bone)) {
                            misses.add(file + " armature " + name, "frame event '" + event.value("name", "") +
                                                                       "' names no bone '" + bone + "'");
                        }
                    }
                }
                // Runs after all bones are in, since a bone may be listed before its parent. A
                // bone that names itself as parent is a miss as well.
                for (const auto& [bone, parent] : armature.parentOf) {
                    if (!parent.empty() && (parent == bone || !armature.parentOf.contains(parent))) {
                        misses.add(file + " armature " + name,
                                   "bone '" + bone + "' has no parent '" + parent + "'");
                    }
                }
                // Names are shared across all the files. The earlier file must be read out before
                // the assignment below replaces the entry with the later armature.
                if (armatures.contains(name)) {
                    misses.add(file, "armature '" + name + "' is also in " + armatures[name].file);
                }
                armatures[name] = std::move(armature);
            }
        }
        return armatures;
    }

    // Calls visit(row, value) for each value of the column of the table; a missing table is itself a miss.
    void forEachValue(Misses& misses, std::string_view table, std::string_view column,
                      const std::function<void(const std::string&, const Json&)>& visit) {
        const auto found = tables_.find(table);
        if (found == tables_.end()) {
            misses.add(table, "no such table in data/");
            return;
        }
        // The row key is handed on with each value found under the column, so ten entries of one
        // list are all reported under the row that holds them.
        forEachRow(found->second, [&](const std::string& row, const Json& value) {
            valuesAt(value, column, [&](const Json& leaf) { visit(row, leaf); });
        });
    }

    // Raw tables by file name without extension, refilled by SetUp for each test. The transparent
    // comparison lets find() take a string_view, while at() is given a std::string.
    std::map<std::string, Json, std::less<>> tables_;
};

// Reward records, whatever the table calls their fields: a reward type and a definition id.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kRewardFields{{
    {"RewardType", "DefineID"},
    {"RewardType", "defineid"},
    {"rewardtype", "id"},
    {"rewardtype", "defineid"},
    {"enctype", "id"},
    {"itemtype", "itemid"},
    {"mtype1", "mid1"},
    {"mtype2", "mid2"},
    {"mtype3", "mid3"},
}};

// Rewards and prices stored as (reward type, definition id, count) lists.
struct Column {
    // A table with one of its columns; the lists of reward triples, own-piece costs and sounds
    // share it.
    std::string_view table;
    std::string_view column;
};
constexpr std::array kRewardTriples{
    Column{"commoditycompose", "src"},
    Column{"commoditycompose", "use"},
};
// Costs in which item 0 stands for the piece of the item being developed.
constexpr std::array kOwnPieceCosts{
    Column{"anqi_upstage", "use"},
};
// The count fields of the reward records: a record of id 0 and count 0 is an empty slot.
constexpr std::array<std::string_view, 3> kCountFields{"Count", "num", "count"};

// A record with id 0 and num 0 is empty, but id 0 with num 5 is not and gets checked. An id that
// is no number, null included, never makes a slot empty.
bool isEmptySlot(const Json& record, const Json& id) {
    if (integerOf(id) != 0) {
        return false;
    }
    for (const std::string_view field : kCountFields) {
        // The first count field present decides, and a record without any of them is not taken as
        // empty.
        if (const auto count = record.find(std::string(field)); count != record.end()) {
            return integerOf(*count) == 0;
        }
    }
    return false;
}

// The path is compared in the form the reward walk builds it, with a dot after each step: records
// directly in the column "use" have the path "use.". Records nested deeper under further names
// don't match.
bool ownPieceCost(std::string_view table, std::string_view path) {
    for (const Column& column : kOwnPieceCosts) {
        if (table == column.table && path == std::string(column.column) + ".") {
            return true;
        }
    }
    return false;
}

// Finds rewards by shape, not by table: each object at any depth in each table that holds one of
// the field pairs counts as a reward. Two sets fall outside that shape and get loops of their own
// below, the plain triples and the dropReward table, which has its type and id as keys.
TEST_F(DataIntegrityTest, EveryRewardCostAndShopGoodNamesAKnownTypeAndAnExistingItem) {
    Misses misses;
    for (const auto& entry : tables_) {
        const std::string& name = entry.first;
        forEachRow(entry.second, [&](const std::string& row, const Json& value) {
            // A std::function, because the lambda has to call itself through the reference it
            // captures.
            std::function<void(const Json&, const std::string&)> walk = [&](const Json& node,
                                                                            const std::string& path) {
                if (node.is_array()) {
                    for (const Json& item : node) {
                        walk(item, path);
                    }
                    return;
                }
                if (!node.is_object()) {
                    return;
                }
                // All pairs are tried on the same record, with no stop at the first match, since
                // one record may hold several rewards, as with mtype1 to mtype3.
                for (const auto& [typeKey, idKey] : kRewardFields) {
                    const auto type = node.find(typeKey);
                    const auto id = node.find(idKey);
                    if (type != node.end() && id != node.end() && !isEmptySlot(node, *id)) {
                        checkReward(misses, name + " row " + row + " column " + path + std::string(typeKey),
                                    *type, *id, ownPieceCost(name, path));
                    }
                }
                // Children are walked even when the record itself was a reward. Number keys add
                // nothing to the path, so {"src": {"1": {...}}} reports the same "src." as a list
                // would, and ownPieceCost can match both forms.
                for (const auto& [key, child] : node.items()) {
                    walk(child, isNumericKey(key) ? path : path + key + ".");
                }
            };
            walk(value, "");
        });
    }
    // at() throws for a table that is not there, which fails the test.
    for (const Column& column : kRewardTriples) {
        forEachRow(tables_.at(std::string(column.table)), [&](const std::string& row, const Json& value) {
            const auto list = value.find(std::string(column.column));
            // The column is optional per row, but a value that is present must have exactly three
            // entries. The first two are checked; the count is not.
            if (list == value.end()) {
                return;
            }
            if (!list->is_array() || list->size() != 3) {
                misses.add(column.table, row, column.column, "not a (type, id, count) list: " + list->dump());
                return;
            }
            checkReward(misses,
                        std::string(column.table) + " row " + row + " column " + std::string(column.column),
                        (*list)[0], (*list)[1]);
        });
    }
    // The item sources are keyed by reward type, then by definition id.
    for (const auto& [type, items] : tables_.at("dropReward").items()) {
        for (const auto& [id, sources] : items.items()) {
            // Object keys are text. Wrapped as JSON strings they pass through the text case of
            // integerOf, so a key that is no number is reported as not numeric.
            checkReward(misses, "dropReward type " + type + " id " + id, Json(type), Json(id));
        }
    }
    EXPECT_TRUE(misses.empty()) << misses.report();
}

// Columns holding ids of rows of another table that the client looks up, the enemy formations that the
// guild dungeon, the guild boss, the team dungeon and the master challenge name, and the monsters standing in
// those formations; 0 (or an empty text) names nothing. The checkpoints' monster teams, which only the server
// reads, are left out.
struct IdColumn {
    // The column is a path as valuesAt takes it: "limiteditem.itemid" goes into nested records,
    // and an empty path, as for sp_compose, takes the row itself as the id.
    std::string_view table;
    std::string_view column;
    std::string_view target;
};
// The table of an entry must be a file read into tables_, while the target is a name given to the
// loader. That is why MonsterDefine can be a target while the model columns are read from
// MonsterDefine1 to MonsterDefine3.
constexpr std::array kIdColumns{
    IdColumn{"dup_check_point", "EnterChapter", "dup_chapter"},
    IdColumn{"dup_check_point", "ShowPartnerId", "partnerbase"},
    IdColumn{"dup_check_point", "preBattleTalk", "storyTalkPoint"},
    IdColumn{"dup_check_point", "afterBattleTalk", "storyTalkPoint"},
    IdColumn{"dup_chapter", "ShowPartnerId", "partnerbase"},
    IdColumn{"storyTalkPoint", "heroDefineid", "partnerbase"},
    IdColumn{"gonghuiboss", "MonsterFormation", "MonsterFormation"},
    IdColumn{"hstz", "MonsterFormation", "MonsterFormation"},
    IdColumn{"faction_dup", "formation", "MonsterFormation"},
    IdColumn{"gongzhanshenjie", "MonsterFormation", "MonsterFormation"},
    IdColumn{"MonsterFormation", "pos0", "MonsterDefine"},
    IdColumn{"MonsterFormation", "pos1", "MonsterDefine"},
    IdColumn{"MonsterFormation", "pos2", "MonsterDefine"},
    IdColumn{"MonsterFormation", "pos3", "MonsterDefine"},
    IdColumn{"MonsterFormation", "pos4", "MonsterDefine"},
    IdColumn{"MonsterFormation", "pos5", "MonsterDefine"},
    IdColumn{"MonsterDefine1", "modelID", "modal"},
    IdColumn{"MonsterDefine2", "modelID", "modal"},
    IdColumn{"MonsterDefine3", "modelID", "modal"},
    IdColumn{"partnerbase", "skill", "skill"},
    IdColumn{"partnerbase", "upskill", "skill"},
    IdColumn{"partnerbase", "maxskill", "skill"},
    IdColumn{"partnerbase", "goldskill", "skill"},
    IdColumn{"partnerbase", "qicaiskill", "skill"},
    IdColumn{"hejiskill", "skill", "skill"},
    IdColumn{"hejiskill", "upskill", "skill"},
    IdColumn{"hejiskill", "maxskill", "skill"},
    IdColumn{"hejiskill", "goldskill", "skill"},
    IdColumn{"hejiskill", "qicaiskill", "skill"},
    IdColumn{"dress", "skill", "skill"},
    IdColumn{"anqimentbase", "skilllist", "skill"},
    IdColumn{"skill", "beateffect", "effect"},
    IdColumn{"skill", "atkeffect1", "effect"},
    IdColumn{"commoditys", "getway", "getWay"},
    IdColumn{"equipmentbase", "getway", "getWay"},
    IdColumn{"dress", "comid", "commoditys"},
    IdColumn{"dress", "limiteditem.itemid", "commoditys"},
    IdColumn{"sp_compose", "", "commoditys"},
    // The window a row's go button opens.
    IdColumn{"day7", "listitem.jump", "ui"},
    // Texts by text id.
    IdColumn{"activity", "namestrid", "String"},
    IdColumn{"activity", "titlestrid", "String"},
    IdColumn{"activity", "descstrid", "String"},
    IdColumn{"activity", "listitemstrid", "String"},
    IdColumn{"day7", "tabstrid", "String"},
    IdColumn{"day7", "listitem.listitemstrid", "String"},
    IdColumn{"hdjj", "namestrid", "String"},
    IdColumn{"hdjj", "descstrid", "String"},
    IdColumn{"hdjj", "tabnonamelist", "String"},
    IdColumn{"luckydrawtable", "tabnonamelist", "String"},
    IdColumn{"horse_event", "itemstring", "String"},
    IdColumn{"jdxl", "info", "String"},
    IdColumn{"jdxl", "info4", "String"},
    IdColumn{"jdxl", "info5", "String"},
    IdColumn{"tequanjihuo", "des", "String"},
    IdColumn{"vip", "tequan", "String"},
};

// Takes each listed column through three steps: an empty value is skipped, a value that is no
// integer is a miss, and an integer other than 0 must be a row of the target.
TEST_F(DataIntegrityTest, EveryIdColumnNamesAnExistingRow) {
    Misses misses;
    for (const IdColumn& column : kIdColumns) {
        forEachValue(misses, column.table, column.column, [&](const std::string& row, const Json& value) {
            if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) {
                return;
            }
            const std::optional<std::int64_t> id = integerOf(value);
            if (!id) {
                misses.add(column.table, row, column.column, "'" + show(value) + "' is no id");
            } else if (*id != 0 && !hasRow(column.target, *id)) {
                misses.add(column.table, row, column.column,
                           "no " + std::string(column.target) + " row " + show(value));
            }
        });
    }
    EXPECT_TRUE(misses.empty()) << misses.report();
}

// The enemy formations as the shipped data names them: rows 1 to 19 of choosetype 0, the telling rows
// exactly, and a formation for every difficulty of the team dungeon.
TEST_F(DataIntegrityTest, TheEnemyFormationsHoldTheRowsTheDataNames) {
    const Json& formations = tables_.at("MonsterFormation");
    // Gives the ids at pos0 to pos5. A position the row lacks shows as -1, which sets it apart
    // from 0 for nobody, and a row that doesn't exist gives an empty list; either way the
    // comparison fails and prints what was found.
    const auto positions = [&](std::int64_t id) {
        std::vector<std::int64_t> standing;
        const auto row = formations.find(std::to_string(id));
        for (int pos = 0; row != formations.end() && pos < 6; ++pos) {
            standing.push_back(row->value("pos" + std::to_string(pos), std::int64_t{-1}));
        }
        return standing;
    };
    for (std::int64_t id = 1; id <= 19; ++id) {
        const auto row = formations.find(std::to_string(id));
        // ASSERT, not EXPECT, because the next line reads through the iterator and must not do so
        // at the end.
        ASSERT_NE(row, formations.end()) << "formation " << id;
        EXPECT_EQ(row->value("choosetype", -1), 0) << "formation " << id;
    }
    EXPECT_EQ(positions(1), (std::vector<std::int64_t>{10001, 11570, 10001, 0, 0, 0}));
    EXPECT_EQ(positions(2), (std::vector<std::int64_t>{0, 0, 0, 10002, 11571, 10002}));
    EXPECT_EQ(positions(15), (std::vector<std::int64_t>{10016, 10017, 10013, 10017, 10019, 10017}));
    const Json& teamDungeon = tables_.at("gongzhanshenjie");
    ASSERT_FALSE(teamDungeon.empty());
    // Presence is asked of all difficulties, while the exact formation is pinned for the first
    // two. The indexed at() below needs this table to be a list.
    for (const Json& row : teamDungeon) {
        EXPECT_TRUE(row.contains("MonsterFormation")) << "difficulty " << row.value("defineid", 0);
    }
    EXPECT_EQ(teamDungeon.at(0).value("MonsterFormation", 0), 910001);
    EXPECT_EQ(teamDungeon.at(1).value("MonsterFormation", 0), 910002);
}

// Sound numbers, played from "sound/<number>.mp3"; 0 plays nothing.
constexpr std::array kSoundColumns{
    Column{"effect", "soundId"},
    Column{"partnerbase", "sound"},
    Column{"MonsterDefine1", "skillsound"},
    Column{"MonsterDefine2", "skillsound"},
    Column{"MonsterDefine3", "skillsound"},
};

// Stricter than the id columns on blanks: null or an empty text gives no number here and is a
// miss, so silence has to be written as 0.
TEST_F(DataIntegrityTest, EverySoundTheDataNamesIsShipped) {
    Misses misses;
    for (const Column& column : kSoundColumns) {
        forEachValue(misses, column.table, column.column, [&](const std::string& row, const Json& value) {
            const std::optional<std::int64_t> number = integerOf(value);
            if (!number) {
                // The file name is built from the parsed number, not from the raw text, so "0012"
                // would look for 12.mp3.
                misses.add(column.table, row, column.column, "'" + show(value) + "' is no sound number");
            } else if (*number != 0 && !isResourceFile("sound/" + std::to_string(*number) + ".mp3")) {
                misses.add(column.table, row, column.column,
                           "no res/sound/" + std::to_string(*number) + ".mp3");
            }
        });
    }
    EXPECT_TRUE(misses.empty()) << misses.report();
}

// Armature names in data, with the movements each must hold.
struct ArmatureColumn {
    // An empty movements list asks only that the armature exists. The vector member is why the
    // column list is a local and not constexpr.
    std::string_view table;
    std::string_view column;
    std::vector<std::string_view> movements;
};

// Reading the armatures already records broken bones and repeated names. Then come the names in
// the listed columns, and last the figures, which must carry whatever bones and movements the
// effects and skills use on them.
TEST_F(DataIntegrityTest, ArmatureBonesHangTogetherAndEveryArmatureTheDataNamesExists) {
    Misses misses;
    const std::map<std::string, Armature> armatures = readArmatures(misses);
    const auto known = [&](const std::string& name) { return armatures.contains(name); };

    const std::vector<ArmatureColumn> columns{
        {"effect", "effectRes", {}},
        {"skill", "bulletRes", {}},
        {"wings", "effect", {}},
        // Played in the windows and before a hidden weapon's attack.
        {"anqimentbase", "armature_name", {"Animation1", "fx"}},
        {"anqimentbase", "method_attack", {}},
    };
    for (const ArmatureColumn& column : columns) {
        forEachValue(misses, column.table, column.column, [&](const std::string& row, const Json& value) {
            // A value that is not text is treated like an empty name and names no armature.
            const std::string name = value.is_string() ? value.get<std::string>() : std::string();
            if (name.empty()) {
                return;
            }
            const auto armature = armatures.find(name);
            if (armature == armatures.end()) {
                misses.add(column.table, row, column.column, "no armature '" + name + "'");
                return;
            }
            for (const std::string_view movement : column.movements) {
                if (!armature->second.movements.contains(std::string(movement))) {
                    misses.add(column.table, row, column.column,
                               "armature '" + name + "' has no movement '" + std::string(movement) + "'");
                }
            }
        });
    }

    // The figures: the common one, and each model that names an armature rather than a picture.
    std::map<std::string, std::string> figures{{std::string(kCommonFigure), "the common figure"}};
    forEachValue(misses, "modal", "resName", [&](const std::string& row, const Json& value) {
        const std::string name = value.is_string() ? value.get<std::string>() : std::string();
        // An extension means the model is a picture, which the layout and picture test looks up
        // under battle/hero/. Here only names without one count, and emplace keeps the first row
        // that named the figure as its source.
        if (!name.empty() && fs::path(name).extension().empty()) {
            figures.emplace(name, "modal row " + row);
        }
    });
    // One effect with parent "hero" is enough to require the hit bone of all the figures, since
    // any fighter may be the one hit.
    bool hostedOnFighter = false;
    forEachValue(misses, "effect", "parent", [&](const std::string&, const Json& value) {
        hostedOnFighter = hostedOnFighter || value == "hero";
    });
    // Collected as a set, so a movement that many skills share is reported once per figure.
    std::set<std::string> hitMovements;
    forEachValue(misses, "skill", "beatanim", [&](const std::string&, const Json& value) {
        if (value.is_string() && !value.get<std::string>().empty()) {
            hitMovements.insert(value.get<std::string>());
        }
    });
    for (const auto& [name, source] : figures) {
        // A missing figure is listed once and skipped; its bones and movements can't be checked,
        // and at() below would throw.
        if (!known(name)) {
            misses.add(source, "no figure armature '" + name + "'");
            continue;
        }
        const Armature& figure = armatures.at(name);
        if (hostedOnFighter && !figure.parentOf.contains(std::string(kHitEffectBone))) {
            misses.add(source, "figure '" + name + "' has no bone '" + std::string(kHitEffectBone) +
                                   "' for the hit effects hosted on the fighter");
        }
        // Each figure is held against each hit movement: with 3 figures and 4 movements, 12 pairs
        // are tested.
        for (const std::string& movement : hitMovements) {
            if (!figure.movements.contains(movement)) {
                misses.add(source, "figure '" + name + "' has no movement '" + movement +
                                       "' that skills play on a hit");
            }
        }
    }
    EXPECT_TRUE(misses.empty()) << misses.report();
}

// Layouts named by data, by the folder the game loads them from.
struct LayoutColumn {
    std::string_view table;
    std::string_view column;
    std::string_view folder;
};
constexpr std::array kLayoutColumns{
    LayoutColumn{"cartoonMap", "csbName", ""},
    LayoutColumn{"dup_chapter", "stagemap", "stagemap/"},
};

// The layout file a layout name loads: its extension, if any, becomes ".json".
std::string layoutFile(std::string name) {
    const std::size_t dot = name.find_last_of('.');
    const std::size_t slash = name.find_last_of('/');
    // A dot counts as the start of an extension only after the last slash: "stagemap/a.csb"
    // becomes "stagemap/a.json", while "v1.2/a" keeps its folder and becomes "v1.2/a.json".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        name.erase(dot);
    }
    return name + ".json";
}

// Gives the first case whose folder starts the path, or null when there is none. The pointer leads
// into the constexpr table and stays valid.
const PlaceholderCase* placeholderFor(std::string_view picture) {
    for (const PlaceholderCase& entry : kPlaceholderCases) {
        if (picture.starts_with(entry.folder)) {
            return &entry;
        }
    }
    return nullptr;
}

bool wellFormedPicture(std::string_view picture) {
    const std::string extension = fs::path(std::string(picture)).extension().string();
    // A leading slash would make the path absolute, and joining it to the root would then discard
    // the root. The extension test is case-sensitive, so ".PNG" is refused.
    return !picture.starts_with('/') && picture.find("..") == std::string_view::npos &&
           picture.find('\\') == std::string_view::npos && (extension == ".png" || extension == ".jpg");
}

// Pictures named by tables must be shipped or fall under a placeholder case. Pictures named inside
// layouts need only a proper file name, but a layout that another layout includes must exist.
TEST_F(DataIntegrityTest, EveryLayoutAndPictureResolvesOrIsAPlaceholderByDesign) {
    Misses misses;
    const Json sizes = readJson(kRoot / "res/texture_sizes.json");
    // The order matters: the form is checked before the path touches the file system, and a
    // shipped picture needs neither a placeholder case nor a listed size.
    const auto checkPicture = [&](std::string_view where, const std::string& picture) {
        if (!wellFormedPicture(picture)) {
            misses.add(where, "'" + picture + "' is not a picture file name");
            return;
        }
        if (isResourceFile(picture)) {
            return;
        }
        const PlaceholderCase* placeholder = placeholderFor(picture);
        if (placeholder == nullptr) {
            // If the sizes file can't be read, contains() is false, so each battle map that isn't
            // shipped is reported as having no size.
            misses.add(where, "picture '" + picture + "' is not shipped and is no placeholder case");
        } else if (placeholder->naturalSize &&
                   !(sizes.contains("sizes") && sizes["sizes"].contains(picture))) {
            misses.add(where, "picture '" + picture + "' has no size in res/texture_sizes.json (" +
                                  std::string(placeholder->reason) + ")");
        }
    };

    for (const LayoutColumn& column : kLayoutColumns) {
        forEachValue(misses, column.table, column.column, [&](const std::string& row, const Json& value) {
            const std::string name = value.is_string() ? value.get<std::string>() : std::string();
            if (!name.empty() && !isResourceFile(layoutFile(std::string(column.folder) + name))) {
                misses.add(column.table, row, column.column,
                           "no layout '" + std::string(column.folder) + name + "'");
            }
        });
    }
    forEachValue(misses, "dup_check_point", "battleBg", [&](const std::string& row, const Json& value) {
        if (value.is_string() && !value.get<std::string>().empty()) {
            checkPicture("dup_check_point row " + row + " column battleBg",
                         "pic/battlemap/" + value.get<std::string>() + ".png");
        }
    });
    forEachValue(misses, "modal", "resName", [&](const std::string& row, const Json& value) {
        const std::string name = value.is_string() ? value.get<std::string>() : std::string();
        // The counterpart of the figure check: names with an extension are pictures, and those
        // without one are armatures.
        if (!fs::path(name).extension().empty()) {
            checkPicture("modal row " + row + " column resName", "battle/hero/" + name);
        }
    });
    forEachValue(misses, "knightPicPos", "imagename", [&](const std::string& row, const Json& value) {
        // show() takes the name as number or text. An empty text would give "pic/knight/.png",
        // which fs::path sees as a file without extension, so it is reported.
        checkPicture("knightPicPos row " + row + " column imagename", "pic/knight/" + show(value) + ".png");
    });
    // Goes through the loader's typed rows, because commodityIconPath builds the path from a
    // CommodityRow and not from raw JSON.
    for (const auto& [id, item] : loader().table<CommodityRow>().rows()) {
        checkPicture("commoditys row " + std::to_string(id) + " columns iconpath, icon",
                     commodityIconPath(*item));
    }

    static constexpr std::array<std::string_view, 5> kPictureFields{
        "texture", "backgroundImage", "crossTexture", "pressedTexture", "charMapFile"};
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / "res/ui")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const std::string layout = fs::relative(entry.path(), kRoot).string();
        const Json root = readJson(entry.path());
        if (!root.is_object()) {
            misses.add(layout, "not a layout (a JSON object)");
            continue;
        }
        // Goes down through "children" and carries the names met on the way, so a miss reads like
        // "/panel/title". A node without a name shows as "?".
        std::function<void(const Json&, const std::string&)> walk = [&](const Json& node,
                                                                        const std::string& at) {
            if (node.is_array()) {
                for (const Json& child : node) {
                    walk(child, at);
                }
                return;
            }
            if (!node.is_object()) {
                return;
            }
            const std::string here = at + "/" + node.value("name", std::string("?"));
            if (node.value("type", "") == "ProjectNode") {
                // A ProjectNode brings in another layout by file. It must name one, and layoutFile
                // turns its extension into ".json" before the lookup.
                const std::string file = node.value("file", "");
                if (file.empty() || !isResourceFile(layoutFile(file))) {
                    misses.add(layout + " node " + here, "no layout '" + file + "'");
                }
            }
            for (const std::string_view field : kPictureFields) {
                const auto picture = node.find(std::string(field));
                // Absent, empty and non-text fields are passed over. isResourceFile is
                // deliberately not asked here, as the art itself may be absent.
                if (picture != node.end() && picture->is_string() && !picture->get<std::string>().empty() &&
                    !wellFormedPicture(picture->get<std::string>())) {
                    misses.add(layout + " node " + here, std::string(field) + " '" +
                                                             picture->get<std::string>() +
                                                             "' is not a picture file name");
                }
            }
            if (const auto children = node.find("children"); children != node.end()) {
                walk(*children, here);
            }
        };
        // A layout either wraps its top node in "root" or is that node itself.
        walk(root.contains("root") ? root["root"] : root, "");
    }
    EXPECT_TRUE(misses.empty()) << misses.report()
                                << "\n(layout pictures may be absent: " << kLayoutPictureReason << ")";
}

}  // namespace
}  // namespace gamedata::testing
