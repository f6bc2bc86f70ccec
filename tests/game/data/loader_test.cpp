/*
 * Pins down how the shared loader turns JSON data files into raw tables and typed rows, and what
 * it logs or throws when a file, a row or a cell is bad. A test writes files with table(), reads
 * them back through loader() and compares the captured log. A loaded table stays in memory, so a
 * rewritten file is not seen before reloadConfig() or reset(), and after a reset the data folder
 * is set again before the next read. Typed views build their rows on demand, which is why several
 * tests call rows() before they look at the log.
 */
#include "DataFixture.h"

#include "app/public/config/GodBlessingTable.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/config/MonsterTables.h"
#include "app/public/config/TextTable.h"

#include "engine/base/Director.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace gamedata::testing {
namespace {

class LoaderTest : public DataTest {};

// Holds one column of each kind the reader converts: whole number, fraction, text, flag, list and
// attribute map. The initial values are what a row keeps when its column is absent or bad.
struct Sample {
    // The table that calls without a name go to, such as table<Sample>(), row<Sample>(1) and
    // section<Sample>("Group").
    static constexpr std::string_view kTable = "sample";
    std::int64_t defineid = 0;
    std::int64_t big = 0;
    double rate = 0;
    std::string label;
    bool flag = false;
    std::vector<std::int64_t> ids;
    AttrMap attrs;
};
// These names are both the members and the JSON columns; one left out would keep its default
// whatever the file says. Their order is the one columnNames() gives.
HG_CONFIG_ROW(Sample, defineid, big, rate, label, flag, ids, attrs);

// A table whose rows are the sample's with two more columns.
struct WiderSample : Sample {
    // Hides the base's kTable; without it table<WiderSample>() would go to "sample".
    static constexpr std::string_view kTable = "wider_sample";
    std::int64_t extra = 0;
    std::vector<std::int64_t> more;
};
// Names the added columns alone; the base's come from its own list and are read first.
HG_CONFIG_ROW_EXTENDING(WiderSample, Sample, extra, more);

// A large data file is parsed into a document of its own and a small one copied out of the shared parser's
// (from 1 MB on): trailing spaces take the same JSON through the large files' road.
constexpr std::size_t kLargePadding = std::size_t{4} << 20;
// Runs the same text both ways: as written, and with 4 x 1024 x 1024 spaces added, well past the 1
// MB mark.
const std::size_t kPaddings[] = {0, kLargePadding};

// JSON allows blanks after the value, so the padded file means the same as the short one. The text
// is taken by value, which leaves the caller's unpadded.
std::string padded(std::string text, std::size_t padding) {
    text.append(padding, ' ');
    return text;
}

TEST_F(LoaderTest, KeyFormsOfTheDataFile) {
    // Positions count from 1, so 7, 9 and 11 become rows 1, 2 and 4, and the null leaves 3 empty.
    // That makes three rows in all but a sequence of two.
    table("listed", R"([{"defineid": 7}, {"defineid": 9}, null, {"defineid": 11}])");
    table("keyed", R"({"7204": {"v": 1}, "14310": {"v": 2}, "Group": [{"Group": 1}]})");

    const ConfigTable* listed = loader().getTable("listed");
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->size(), 3u);
    EXPECT_EQ((*listed->row(2))["defineid"], 9) << "a list is keyed by position, not by defineid";
    EXPECT_EQ(listed->row(3), nullptr) << "a null entry leaves a gap";
    EXPECT_EQ(listed->sequenceLength(), 2u) << "an in-order walk stops at the first gap";

    const ConfigTable* keyed = loader().getTable("keyed");
    EXPECT_EQ((*keyed->row(14310))["v"], 2);
    EXPECT_EQ(keyed->row(1), nullptr);
    // A key that is no number, like "Group", becomes a section and is kept apart from the rows.
    ASSERT_NE(keyed->section("Group"), nullptr);
    EXPECT_TRUE(keyed->section("Group")->is_array());
}

TEST_F(LoaderTest, IdsAsNumbersOrNumericTexts) {
    table("level_limit", R"({"24": {"defineid": 24, "OpenLevel": 25, "VipLevel": 0, "des": "帮会"}})");
    const Json* byNumber = loader().getConfigByID("level_limit", 24);
    struct Case {
        TableId id;
        bool found;
    };
    // A numeric text may have blanks around it and a fraction type may hold a whole number; 24.5,
    // a text with a letter inside, an empty text and an empty id match nothing. None of these
    // refusals may write to the log, which is checked at the end.
    const Case cases[] = {{TableId(24), true},     {TableId("24"), true},   {TableId(24.0), true},
                          {TableId(" 24 "), true}, {TableId("2x4"), false}, {TableId(""), false},
                          {TableId(), false},      {TableId(24.5), false}};
    for (const auto& c : cases) {
        const Json* row = loader().getConfigByID("level_limit", c.id);
        EXPECT_EQ(row != nullptr, c.found) << "id '" << c.id.text() << "'";
        if (c.found) {
            EXPECT_EQ(row, byNumber) << "id '" << c.id.text() << "' finds the same row object";
        }
    }
    EXPECT_EQ(loader().row<LevelLimitRow>("24"), loader().row<LevelLimitRow>(24));
    EXPECT_TRUE(log_.lines().empty()) << "missing rows are silent";
}

TEST_F(LoaderTest, EmptyNameGivesNothingAndCachesNothing) {
    // An empty name is answered with null and silence, unlike the name of an absent file, which
    // throws in the next test.
    EXPECT_EQ(loader().getTable(""), nullptr);
    EXPECT_EQ(loader().getConfigByID("", 1), nullptr);
    EXPECT_EQ(loader().row<Sample>("", 1), nullptr);
    EXPECT_FALSE(loader().isLoaded(""));
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(LoaderTest, MissingTableEndsTheActionWithItsNameAndIsNotCached) {
    // The second round shows that the failure was not remembered: it must throw again just as the
    // first did, so a file that arrives later can still be loaded.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            loader().getTable("no_such_table");
            // Reached when nothing was thrown; FAIL() leaves the test at once.
            FAIL() << "a missing table must raise";
        } catch (const ConfigError& error) {
            EXPECT_EQ(error.table(), "no_such_table");
            EXPECT_NE(std::string(error.what()).find("no_such_table"), std::string::npos);
        }
        EXPECT_FALSE(loader().isLoaded("no_such_table"));
    }
    EXPECT_TRUE(log_.containsError("no_such_table"));
    EXPECT_THROW(loader().row<Sample>("no_such_table", 1), engine::ScriptError)
        << "typed reads fail the same way";
}

TEST_F(LoaderTest, UnreadableTablesAreReportedOnceAndServedWithoutRows) {
    struct Case {
        const char* name;
        const char* content;
    };
    // Seven ways to be unusable: cut short, empty, a bare number, a bare text, and three lists
    // with entries that are no records. Unlike an absent file, such a table must not throw, for
    // one bad file would otherwise end each action that touches it.
    const Case cases[] = {
        {"broken", R"({"1": {"a": )"},
        {"empty", ""},
        {"scalar", "42"},
        {"text", R"("rows")"},
        // A list whose entries are no records would count each as a row: three VIP levels from [1,2,3].
        {"vip", "[1,2,3]"},
        {"mixed", R"([{"defineid": 1}, "2"])"},
        {"bomlist", "\xEF\xBB\xBF[1, 2, 3]"},  // read by the second parser
    };
    for (const auto& c : cases) {
        table(c.name, c.content);
        // Each round reads the table twice, so a report made per use would give six lines for a
        // table instead of one.
        for (int use = 0; use < 3; ++use) {
            const ConfigTable* served = nullptr;
            ASSERT_NO_THROW(served = loader().getTable(c.name)) << c.name;
            ASSERT_NE(served, nullptr) << c.name;
            EXPECT_EQ(served->size(), 0u) << c.name;
            EXPECT_EQ(loader().getConfigByID(c.name, 1), nullptr) << c.name;
        }
        // The empty result is kept as loaded, which is what holds the report to a single line.
        EXPECT_TRUE(loader().isLoaded(c.name)) << c.name;
    }
    std::size_t errors = 0;
    for (const auto& line : log_.lines()) {
        errors += line.text.find("served without rows") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(errors, std::size(cases)) << "one error line per broken table, not one per use";
    EXPECT_TRUE(log_.containsError("config table 'vip': the data file"));
    // Entries are counted from 1: [1,2,3] fails at its first, the mixed list at its second, after
    // a good record.
    EXPECT_TRUE(log_.containsError("lists entry 1, which is not a record"));
    EXPECT_TRUE(log_.containsError("lists entry 2, which is not a record")) << "the mixed list";

    // Lists of lists (ladders) and keyed scalars are tables as before.
    table("ladder", R"([[{"a": 1}], [{"a": 2}]])");
    // "Group" is a section and does not count, so the two numbered keys give a size of 2.
    table("keyed", R"({"301": 1, "302": 2, "Group": []})");
    EXPECT_EQ(loader().getTable("ladder")->size(), 2u);
    EXPECT_EQ(loader().getTable("keyed")->size(), 2u);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// One compiler tells of its address sanitizer through __has_feature, another through
// __SANITIZE_ADDRESS__. Should both hold, the two definitions are identical, and repeating a macro
// that way is allowed.
#define HG_LOADER_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HG_LOADER_SANITIZED 1
#endif

// Works on Linux: the second number in statm is the count of resident pages. 25600 pages of 4096
// bytes give 100. The division rounds down, and if the file cannot be read the result is 0.
std::size_t residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Rows of a well-formed table, to at least `bytes`.
std::string manyRows(std::size_t bytes) {
    std::string text = "[";
    // Stops with the first row that reaches the size, so the text can run over by less than one
    // row.
    for (int row = 1; text.size() < bytes; ++row) {
        text += R"({"defineid": )" + std::to_string(row) + R"(, "label": "abcdefghijklmnopqrstuvwxyz"},)";
    }
    // Turns the last comma into the closing bracket without changing the length. With `bytes` at 1
    // or less no row is added and the opening bracket would be overwritten, so ask for more.
    text.back() = ']';
    return text;
}

// A damaged table as large as a table may be (an update cut short) is served without rows, and what its
// failed parse took is given back: at 60 MB it held some 600 MB for the rest of the run.
TEST_F(LoaderTest, ALargeDamagedTableKeepsNoMemoryAfterItsParse) {
#ifdef HG_LOADER_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory on purpose";
#endif
    {
        // A row takes 54 characters and its number, so the overrun and the broken tail together
        // stay below the 100 held back. The file is therefore refused for its damage and not for
        // its size. The inner block frees the text before memory is measured.
        std::string text = manyRows(GameDataLoader::kMaxTableBytes - 100);
        // Undoes the closing bracket; the record begun after it never ends. The error thus sits at
        // the very end, after the parser has taken in nearly everything.
        text.back() = ',';
        table("damaged", text + R"({"defineid": )");
    }
    const std::size_t before = residentMegabytes();
    const ConfigTable* served = loader().getTable("damaged");
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(served->size(), 0u);
    EXPECT_TRUE(log_.containsError("config table 'damaged'"));
    EXPECT_TRUE(log_.containsError("is not valid JSON"));
    // Some growth is normal for an allocator, so 64 MB is allowed, far less than a parsed table of
    // this size would hold.
    EXPECT_LT(residentMegabytes(), before + 64) << "held from " << before << " MB";
}

// A well-formed table past the size a table may take is not read: parsed, a 60 MB one held 640 MB for the
// whole run. One just within the size is read whole.
TEST_F(LoaderTest, ATablePastItsSizeIsServedWithoutRowsAndTakesNoMemory) {
#ifdef HG_LOADER_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory on purpose";
#endif
    std::size_t within = 0;
    {
        const std::string text = manyRows(GameDataLoader::kMaxTableBytes - 100);
        // Each row has exactly one opening brace and its label none, so counting braces gives the
        // number of rows to expect.
        within = static_cast<std::size_t>(std::count(text.begin(), text.end(), '{'));
        // Filled up with blanks to exactly the limit, while the next file is one byte longer. The
        // pair shows that the limit itself is still accepted.
        table("within", padded(text, GameDataLoader::kMaxTableBytes - text.size()));
        table("past", padded(text, GameDataLoader::kMaxTableBytes - text.size() + 1));
    }
    const std::size_t before = residentMegabytes();
    // Read before "within": loading the good table takes real memory and would spoil the
    // comparison with `before`.
    const ConfigTable* past = loader().getTable("past");
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->size(), 0u);
    EXPECT_TRUE(log_.containsError("config table 'past'"));
    EXPECT_TRUE(log_.containsError("more than the " + std::to_string(GameDataLoader::kMaxTableBytes) +
                                   " a table may take"));
    // The margin is tighter than for the damaged table, since this file is turned away before any
    // parsing.
    EXPECT_LT(residentMegabytes(), before + 8) << "held from " << before << " MB";
    EXPECT_EQ(loader().getTable("within")->size(), within);
}

// A row missing for every element of a long server list is one line and one count, not a line each.
TEST_F(LoaderTest, AMissingRowNamedOverAndOverIsLoggedOnceWithACount) {
    table("godspeed", R"({"1": [{"ActType": [1, 2, 3]}]})");
    for (int i = 0; i < 100000; ++i) {
        // The id is 4294967295, the largest 32-bit unsigned number; the log must show it whole and
        // not as -1.
        ASSERT_EQ(loader().requireRow<GodLadder>("godspeed", std::int64_t{4294967295}, "god blessing"),
                  nullptr);
    }
    EXPECT_EQ(log_.lines().size(), 1u);
    EXPECT_TRUE(log_.containsError("god blessing: config table 'godspeed' has no row 4294967295; skipped"));
    // Running one frame writes out the count of what was held back: 100000 calls less the one
    // logged gives 99999, and the log has two lines.
    engine::Director::get().mainLoop(1.0 / 30);
    EXPECT_TRUE(log_.containsError("(99999 more like it)"));
    EXPECT_EQ(log_.lines().size(), 2u);
    log_.clear();
    EXPECT_EQ(loader().requireRow<GodLadder>("godspeed", std::int64_t{7}, "god blessing"), nullptr);
    EXPECT_TRUE(log_.containsError("has no row 7")) << "a later frame logs it again";
}

TEST_F(LoaderTest, NamesThatLeaveTheDataFolderAreRefused) {
    table("plain", "[]");
    // Both kinds of slash are refused, and so are two dots in a row, even in "a..b" where they
    // lead nowhere.
    const char* refused[] = {"../plain", "sub/plain", "sub\\plain", "..", "a..b"};
    for (const char* name : refused) {
        EXPECT_FALSE(GameDataLoader::isAcceptedTableName(name)) << name;
        EXPECT_THROW(loader().getTable(name), ConfigError) << name;
        EXPECT_TRUE(log_.containsError("refused")) << name;
    }
    // The file "plain" exists, so the refusals above come from the form of the name.
    EXPECT_NO_THROW(loader().getTable("plain"));
}

TEST_F(LoaderTest, RowsAreSharedAndWritable) {
    table("sample", R"({"1": {"defineid": 1, "label": "old"}})");
    auto& first = loader().table<Sample>();
    auto& second = loader().table<Sample>();
    EXPECT_EQ(&first, &second);
    // find() hands out the stored row and no copy, so changing it changes the table for everyone
    // until it is dropped.
    first.find(1)->label = "new";
    EXPECT_EQ(loader().row<Sample>(1)->label, "new") << "a write is seen by every later reader";
    EXPECT_EQ(loader().getTable("sample"), loader().getTable("sample"));
}

TEST_F(LoaderTest, TypedColumnsReadWithDefaultsAndReportBadCells) {
    table("sample", R"({
      "1": {"defineid": 1, "big": 5000000000, "rate": 0.35, "label": 12, "flag": 1, "ids": [3, 4], "attrs": {"atk": 120}},
      "2": {"defineid": 2, "big": "9007199254740993", "rate": "2.5", "ids": {"1": 7, "3": 9}, "attrs": []},
      "3": {"defineid": 3, "big": "none", "rate": "", "label": "x"},
      "4": {"defineid": 4, "big": "lots", "rate": [1], "ids": 5, "flag": "maybe"},
      "5": 17
    })");
    // Row 1 has the expected types, row 2 has texts where numbers belong, row 3 holds unset cells,
    // row 4 bad ones, and row 5 is no record at all.
    const auto& rows = loader().table<Sample>();
    const Sample* full = rows.find(1);
    EXPECT_EQ(full->big, 5000000000) << "numbers pass 2^32";
    EXPECT_DOUBLE_EQ(full->rate, 0.35);
    EXPECT_EQ(full->label, "12") << "a digit-only text exported as a number";
    EXPECT_TRUE(full->flag);
    EXPECT_EQ(full->ids, (std::vector<std::int64_t>{3, 4}));
    EXPECT_DOUBLE_EQ(full->attrs.at("atk"), 120);

    const Sample* texts = rows.find(2);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; a conversion by way of double
    // would end in 2.
    EXPECT_EQ(texts->big, 9007199254740993) << "decimal text converts without loss";
    EXPECT_DOUBLE_EQ(texts->rate, 2.5);
    // Keys 1 and 3 are filled, so position 2 is made up with a 0 and the 9 stays third.
    EXPECT_EQ(texts->ids, (std::vector<std::int64_t>{7, 0, 9})) << "a keyed list keeps positions";
    EXPECT_TRUE(texts->attrs.empty()) << "an empty list stands for an empty map";

    const Sample* unset = rows.find(3);
    // "none" and an empty text mean an unset number and are not reported, whereas "lots" in row 4
    // is.
    EXPECT_EQ(unset->big, 0);
    EXPECT_EQ(unset->rate, 0);
    EXPECT_TRUE(unset->ids.empty()) << "a missing column reads as its type's default";
    EXPECT_FALSE(log_.containsError("row 3"));

    ASSERT_NE(rows.find(4), nullptr) << "a bad cell keeps its default; the row stays";
    for (const char* column : {"'big'", "'rate'", "'ids'", "'flag'"}) {
        EXPECT_TRUE(log_.containsError(std::string("'sample' row 4 column ") + column)) << column;
    }
    EXPECT_EQ(rows.find(5), nullptr) << "a row that is not a record is left out";
    EXPECT_TRUE(log_.containsError("'sample' row 5"));
}

// Whole numbers from 0 up are unsigned in a JSON parse; the raw rows keep every kind exactly.
bool sameJson(const Json& a, const Json& b) {
    // The types are compared first because Json's own == treats 5 and 5.0 as equal, and a changed
    // number kind would slip through.
    if (a.type() != b.type() || a.size() != b.size()) {
        return false;
    }
    if (a.is_object()) {
        for (const auto& [key, value] : a.items()) {
            // With sizes equal, finding each key of one object in the other proves the key sets
            // the same, so no pass the other way is needed.
            if (!b.contains(key) || !sameJson(value, b.at(key))) {
                return false;
            }
        }
        return true;
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!sameJson(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
    return a == b;
}

TEST_F(LoaderTest, RawRowsAreWhatAJsonParseOfTheFileGives) {
    // Covers each number kind, escapes, nested values, doubled keys, different spellings of one
    // id, a list with a gap, a byte order mark and a number too long for 64 bits.
    const std::string cases[] = {
        R"({"1": {"i": 5, "n": -5, "u": 18446744073709551615, "d": 2.5, "e": 1e3, "s": "\u6000\n\"", "t": true,
                  "f": false, "z": null, "l": [1, [2, {"a": []}], {}], "o": {"b": {"c": 1}}}})",
        R"({"1": {"v": 1, "v": 2}, "1": {"v": 3}, "Group": [1], "Group": {"g": 2}})",
        R"({"1": {"v": 1}, "01": {"v": 2}, " 1": {"v": 3}, "3": 4, "2": [5]})",
        // A bare 7 in a list is no row (see UnreadableTablesAreReportedOnceAndServedWithoutRows); [7] is.
        R"([{"v": 1}, null, {"v": [1.5, "x"]}, [7]])",
        "\xEF\xBB\xBF{\"1\": {\"v\": 1}}",
        R"({"1": {"v": 123456789012345678901234567890}})",
    };
    int number = 0;
    for (const std::size_t padding : kPaddings) {
        for (const auto& text : cases) {
            // Six texts at two paddings give twelve names. A name used twice would be answered
            // from the table already loaded.
            const std::string name = "raw" + std::to_string(++number);
            table(name, padded(text, padding));
            const Json parsed = Json::parse(text);
            std::map<std::int64_t, Json> expectedRows;
            std::map<std::string, Json> expectedSections;
            if (parsed.is_array()) {
                for (std::size_t i = 0; i < parsed.size(); ++i) {
                    if (!parsed[i].is_null()) {
                        // Nulls are left out but still take up a position, so the fourth text has
                        // rows 1, 3 and 4.
                        expectedRows.emplace(static_cast<std::int64_t>(i + 1), parsed[i]);
                    }
                }
            } else {
                for (const auto& [key, value] : parsed.items()) {
                    if (const auto id = numericKey(key)) {
                        // emplace keeps the first entry, so when two keys give the same id the one
                        // met first in items() is the row expected from the loader.
                        expectedRows.emplace(*id, value);
                    } else {
                        expectedSections.emplace(key, value);
                    }
                }
            }
            const ConfigTable* raw = loader().getTable(name);
            ASSERT_NE(raw, nullptr) << name;
            // The size is asked before any row has been read, so it must be right without the rows
            // having been built.
            EXPECT_EQ(raw->size(), expectedRows.size()) << name;
            // One row asked for alone first, then the whole table.
            ASSERT_NE(raw->row(expectedRows.begin()->first), nullptr) << name;
            EXPECT_TRUE(sameJson(*raw->row(expectedRows.begin()->first), expectedRows.begin()->second))
                << name;
            // rows() makes the rest of the rows; the loop below then finds the one read alone
            // among them.
            ASSERT_EQ(raw->rows().size(), expectedRows.size()) << name;
            for (const auto& [key, value] : expectedRows) {
                ASSERT_NE(raw->row(key), nullptr) << name << " row " << key;
                EXPECT_TRUE(sameJson(*raw->row(key), value))
                    << name << " row " << key << ": " << raw->row(key)->dump();
            }
            EXPECT_EQ(raw->sections().size(), expectedSections.size()) << name;
            for (const auto& [key, value] : expectedSections) {
                ASSERT_NE(raw->section(key), nullptr) << name << " section " << key;
                EXPECT_TRUE(sameJson(*raw->section(key), value)) << name << " section " << key;
            }
        }
    }
    EXPECT_TRUE(log_.lines().empty());
}

// Typed rows are read from the parsed file; reading them from the raw rows' JSON gives the same rows and the
// same reports.
TEST_F(LoaderTest, TypedRowsReadTheSameFromTheParsedFileAsFromTheirJson) {
    const std::string text = R"({
      "1": {"defineid": 1, "big": 5000000000, "rate": 0.35, "label": 12, "flag": 1, "ids": [3, 4], "attrs": {"atk": 120}},
      "2": {"defineid": 2, "big": "9007199254740993", "rate": "2.5", "ids": {"1": 7, "3": 9}, "attrs": []},
      "3": {"defineid": 3, "big": "none", "rate": "", "label": "x", "label": "y"},
      "4": {"defineid": 4, "big": "lots", "rate": [1], "ids": 5, "flag": "maybe", "attrs": {"atk": "12", "hit": null}},
      "5": {"big": 18446744073709551615, "rate": 18446744073709551615, "label": 18446744073709551615, "flag": 0.5},
      "6": {"big": -3, "rate": -0, "label": 1.5, "flag": false, "ids": {"2": 5, "x": 1, "0": 2}, "attrs": {"a": {}}},
      "7": {"big": 2.5, "rate": true, "label": true, "flag": "", "ids": [[1], null, "4", 1e2], "attrs": "atk"},
      "8": {"big": {}, "rate": null, "label": [], "flag": {}, "ids": {}, "attrs": {"hit": "0.5", "hit": 1}}
    })";
    for (const std::size_t padding : kPaddings) {
        SCOPED_TRACE(padding == 0 ? "a small file" : "a large file");
        log_.clear();
        table("sample", padded(text, padding));
        // The second round writes the same table name again, and without the reload it would test
        // the small file twice.
        loader().reloadConfig("sample");
        const auto& typed = loader().table<Sample>();
        // Builds all rows now, so that their reports are complete before the log is copied and
        // cleared for the other reading.
        typed.rows();
        auto parsedReports = log_.lines();
        log_.clear();

        std::vector<std::string> jsonReports;
        // Above the 56 cells that eight rows of seven columns hold, so the reports of this reading
        // are not cut short.
        int budget = 100;
        for (const auto& [key, value] : loader().getTable("sample")->rows()) {
            const auto fromJson = buildRow<Sample>(*value, "sample", std::to_string(key), budget);
            const Sample* fromFile = typed.find(key);
            ASSERT_NE(fromFile, nullptr) << "row " << key;
            const auto columns = [](const Sample& row) {
                // Ties all seven columns into one comparison. A column added to Sample must be
                // added here too, or a difference in it goes unseen.
                return std::tie(row.defineid, row.big, row.rate, row.label, row.flag, row.ids, row.attrs);
            };
            EXPECT_TRUE(columns(*fromFile) == columns(*fromJson)) << "row " << key;
        }
        EXPECT_EQ(typed.size(), 8u);
        std::vector<std::string> parsed;
        std::vector<std::string> json;
        for (const auto& line : parsedReports) {
            parsed.push_back(line.text);
        }
        for (const auto& line : log_.lines()) {
            json.push_back(line.text);
        }
        // The two readings may meet the cells in a different order; what has to agree is the set
        // of reports, repeats included.
        std::sort(parsed.begin(), parsed.end());
        std::sort(json.begin(), json.end());
        EXPECT_EQ(parsed, json);
        // Guards the comparison above, which two empty lists would also pass.
        EXPECT_GE(parsed.size(), 12u) << "the bad cells are reported";
    }
}

TEST_F(LoaderTest, AnExtendingRowReadsTheBaseColumnsThenItsOwn) {
    // The base's seven columns stand first and in their own order, followed by the two added ones.
    EXPECT_EQ(columnNames<WiderSample>(),
              (std::vector<std::string>{"defineid", "big", "rate", "label", "flag", "ids", "attrs", "extra",
                                        "more"}));
    table("wider_sample", R"({
      "1": {"defineid": 1, "big": 7, "label": "a", "ids": [2], "extra": 3, "more": [4, 5]},
      "2": {"defineid": 2, "extra": "lots", "rate": 0.5}
    })");
    const auto& rows = loader().table<WiderSample>();
    const WiderSample* full = rows.find(1);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(std::tie(full->defineid, full->big, full->label, full->ids, full->extra, full->more),
              std::make_tuple(1, 7, "a", std::vector<std::int64_t>{2}, 3, std::vector<std::int64_t>{4, 5}));
    const WiderSample* partial = rows.find(2);
    ASSERT_NE(partial, nullptr);
    EXPECT_DOUBLE_EQ(partial->rate, 0.5) << "a base column";
    EXPECT_EQ(partial->extra, 0) << "a bad cell of an own column keeps its default";
    EXPECT_TRUE(log_.containsError("'extra'"));
}

TEST_F(LoaderTest, AReloadReadsTheFileAsItNowStands) {
    // Writes rows 1 to `count`, each labelled with the version's text and its id, such as "b5". A
    // row left over from another version or found under a wrong id shows in its label.
    const auto rowsOf = [](int count, const std::string& label) {
        std::string text = "{";
        for (int id = 1; id <= count; ++id) {
            text += (id == 1 ? "" : ",") + std::string("\"") + std::to_string(id) + R"(": {"defineid": )" +
                    std::to_string(id) + R"(, "label": ")" + label + std::to_string(id) + "\"}";
        }
        return text + "}";
    };
    // Large files after small ones and the other way round: a large table dropped leaves its document to a
    // later large file, which must read as itself.
    const std::tuple<int, std::string, std::size_t> versions[] = {
        {3000, "long label text ", 0},
        {5, "b", 0},
        {2000, "c", 0},
        {2000, "d", 0},
        {3000, "large ", kLargePadding},
        {5, "e", kLargePadding},
        {2000, "f", 0},
        {2000, "g", kLargePadding + kLargePadding / 2},
        {40, "h", kLargePadding}};
    for (const auto& [count, label, padding] : versions) {
        table("sample", padded(rowsOf(count, label), padding));
        loader().reloadConfig("sample");
        const auto& rows = loader().table<Sample>();
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(count)) << label;
        // Looks at the first and the last row, each by three roads: the view, the lookup by row
        // type and the raw JSON. All must have moved on to the new file; versions with the same
        // count, like "c" and "d", differ in nothing but the label.
        for (const int id : {1, count}) {
            EXPECT_EQ(rows.find(id)->label, label + std::to_string(id));
            EXPECT_EQ(loader().row<Sample>(id)->label, label + std::to_string(id));
            EXPECT_EQ((*loader().getConfigByID("sample", id))["label"], label + std::to_string(id));
        }
    }
    // The typed view remembered by row type goes with the tables; the next read is of the file as it is.
    loader().reset();
    loader().setDataFolder(folder_.string());
    table("sample", rowsOf(2, "after reset "));
    ASSERT_NE(loader().row<Sample>(2), nullptr);
    EXPECT_EQ(loader().row<Sample>(2)->label, "after reset 2");
    // The new file has two rows, while the table before the reset had forty; a view that outlived
    // the reset would still find row 3.
    EXPECT_EQ(loader().row<Sample>(3), nullptr);
}

TEST_F(LoaderTest, BadCellsOfOneTableAreCappedInTheLog) {
    std::string rows = "[";
    for (int i = 0; i < 50; ++i) {
        rows += std::string(i == 0 ? "" : ",") + R"({"big": "bad"})";
    }
    table("sample", rows + "]");
    // Walks the whole table, since bad cells are reported when their row is built.
    loader().table<Sample>().rows();
    int reported = 0;
    for (const auto& line : log_.lines()) {
        reported += line.text.find("column 'big'") != std::string::npos ? 1 : 0;
    }
    // Fifty rows with one bad cell each, and 30 named as not shown, put the budget at 20 lines.
    // The rest are told in a single closing line.
    EXPECT_EQ(reported, TableView<Sample>::kErrorBudget);
    EXPECT_TRUE(log_.containsError("30 more bad cells not shown"));
}

// A typed view builds a row when it is first read and the rest when every row is walked; rows read
// one by one and by the walk are the same objects, each row is read and reported once.
TEST_F(LoaderTest, TypedRowsAreBuiltOnFirstUseAndStayTheSharedRows) {
    table("sample", R"({"1": {"defineid": 1, "label": "a"}, "2": {"defineid": 2, "big": "lots"},
                        "3": 17, "4": {"defineid": 4, "label": "d"}, "6": {"defineid": 6, "label": "f"}})");
    auto& view = loader().table<Sample>();
    EXPECT_TRUE(log_.lines().empty()) << "no row is read before a reader asks";

    // Row 4 is read and written before the walk. If rows() built it afresh, the pointer would
    // differ and the label would be "d" again.
    Sample* fourth = view.find(4);
    ASSERT_NE(fourth, nullptr);
    fourth->label = "written";
    EXPECT_EQ(view.find(5), nullptr) << "a key the file lacks";
    EXPECT_EQ(view.find(3), nullptr) << "a row that is not a record";
    // Asking twice checks that a row found to be no record is remembered as such: the log may hold
    // one line about it at the end.
    EXPECT_EQ(view.find(3), nullptr) << "and again";
    EXPECT_EQ(view.find(2)->big, 0);
    EXPECT_EQ(view.find(2), view.find(2));

    const auto& rows = view.rows();
    std::vector<std::int64_t> keys;
    for (const auto& [key, row] : rows) {
        keys.push_back(key);
    }
    // Row 3 is no record and 5 is not in the file, so neither has an entry and the walk never
    // meets a null row.
    EXPECT_EQ(keys, (std::vector<std::int64_t>{1, 2, 4, 6}));
    EXPECT_EQ(rows.at(4).get(), fourth) << "the walk finds the row read before it";
    EXPECT_EQ(rows.at(4)->label, "written");
    EXPECT_EQ(rows.at(6)->label, "f");
    EXPECT_EQ(view.find(1), rows.at(1).get());
    EXPECT_EQ(view.size(), 4u);
    // The sequence runs from 1 and ends before the unusable row 3, which leaves rows 1 and 2.
    EXPECT_EQ(loader().table<Sample>().sequence().size(), 2u);

    int notRecord = 0;
    int badCell = 0;
    for (const auto& line : log_.lines()) {
        notRecord += line.text.find("'sample' row 3") != std::string::npos ? 1 : 0;
        badCell += line.text.find("'sample' row 2 column 'big'") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(notRecord, 1);
    EXPECT_EQ(badCell, 1);
}

// A view half built when its table is read again, by a reload or from a hot update's folder, is gone
// with it: every row after that, read one by one or walked, is of the file as it now stands.
TEST_F(LoaderTest, HalfBuiltViewsFollowAReloadAndTheUpdateFolder) {
    table("sample", R"({"1": {"defineid": 1, "label": "old 1"}, "2": {"defineid": 2, "label": "old 2"}})");
    // Row 1 is built and row 2 is not, so the reload meets a view with both kinds.
    EXPECT_EQ(loader().row<Sample>(1)->label, "old 1");

    table("sample", R"({"1": {"defineid": 1, "label": "new 1"}, "2": {"defineid": 2, "label": "new 2"},
                        "3": {"defineid": 3, "label": "new 3"}})");
    loader().reloadConfig("sample");
    EXPECT_EQ(loader().row<Sample>(2)->label, "new 2");
    EXPECT_EQ(loader().row<Sample>(1)->label, "new 1");
    EXPECT_EQ(loader().table<Sample>().size(), 3u);

    const std::filesystem::path update = folder_ / "update";
    std::filesystem::create_directories(update);
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the loader reads it.
    std::ofstream(update / "sample.json") << R"({"2": {"defineid": 2, "label": "hot 2"}})";
    loader().setUpdateDataFolder(update.string());
    EXPECT_EQ(loader().row<Sample>(3)->label, "new 3")
        << "a table already loaded stays until it is read again";
    loader().reloadConfig("sample");
    // The update's file replaces the table and is not merged with it: it has row 2 alone, so 1 and
    // 3 are gone.
    EXPECT_EQ(loader().row<Sample>(3), nullptr);
    EXPECT_EQ(loader().row<Sample>(2)->label, "hot 2");
    ASSERT_EQ(loader().table<Sample>().rows().size(), 1u);
    EXPECT_EQ(loader().table<Sample>().rows().begin()->second->label, "hot 2");
}

TEST_F(LoaderTest, MonsterPartsMergeByDefineidAndLaterPartsWin) {
    // The parts are lists, but the merged table goes by defineid. Part 3 replaces 50001 and its
    // entry without an id is reported and left out, which leaves 50001, 60001 and 150002.
    table("MonsterDefine1", R"([{"defineid": 50001, "name": "a"}, {"defineid": 150002, "name": "b"}])");
    table("MonsterDefine2", R"([{"defineid": 60001, "name": "c"}])");
    table("MonsterDefine3", R"([{"defineid": 50001, "name": "a3"}, {"name": "no id"}])");
    // There is no part 4, so this one is never reached.
    table("MonsterDefine5", R"([{"defineid": 99999, "name": "past the gap"}])");

    const ConfigTable* merged = loader().getTable("MonsterDefine");
    EXPECT_EQ(merged->size(), 3u);
    EXPECT_EQ(loader().row<MonsterRow>(50001)->name, "a3");
    EXPECT_EQ(loader().row<MonsterRow>(150002)->name, "b");
    EXPECT_EQ(loader().row<MonsterRow>(99999), nullptr) << "the merge stops at the first missing part";
    // Position 1 in the part and id 60001 in the merge lead to one object, so a change made
    // through either is seen in both.
    EXPECT_EQ(merged->row(60001), loader().getTable("MonsterDefine2")->row(1))
        << "rows are the parts' own objects";
    EXPECT_TRUE(log_.containsError("'MonsterDefine3' row 2"));
}

TEST_F(LoaderTest, BrokenMonsterPartIsLoggedAndTheMergeGoesOn) {
    table("MonsterDefine1", R"([{"defineid": 1, "name": "one"}])");
    table("MonsterDefine2", R"([{"defineid": 2, "name": )");
    table("MonsterDefine3", R"([{"defineid": 3, "name": "three"}])");
    // A broken part still counts as present, with no rows, and the merge goes on past it; an
    // absent part ends it.
    EXPECT_EQ(loader().getTable("MonsterDefine")->size(), 2u);
    EXPECT_NE(loader().row<MonsterRow>(3), nullptr) << "parts after a broken one still merge";
    EXPECT_TRUE(log_.containsError("config table 'MonsterDefine2'"));
}

TEST_F(LoaderTest, NoMonsterPartAtAllIsAnEmptyTableAndLogged) {
    // With no parts at all the merged table is empty and a line is logged, where other absent
    // tables throw.
    EXPECT_EQ(loader().getTable("MonsterDefine")->size(), 0u);
    EXPECT_EQ(loader().row<MonsterRow>(1), nullptr);
    EXPECT_TRUE(log_.containsError("no part file 'MonsterDefine1'"));
}

TEST_F(LoaderTest, MonsterMergeUsesPartsLoadedEarlierAndReloads) {
    table("MonsterDefine1", R"([{"defineid": 1, "name": "one"}])");
    loader().getTable("MonsterDefine1");
    table("MonsterDefine1", R"([{"defineid": 1, "name": "changed on disk"}])");
    EXPECT_EQ(loader().row<MonsterRow>(1)->name, "one") << "an already loaded part is not read again";
    table("MonsterDefine2", R"([{"defineid": 2, "name": "two"}])");
    // Drops the merged table but not the parts in memory: part 1 keeps its old text, while part 2,
    // not read before, comes in from disk.
    loader().reloadConfig("MonsterDefine");
    EXPECT_EQ(loader().row<MonsterRow>(1)->name, "one");
    EXPECT_NE(loader().row<MonsterRow>(2), nullptr) << "a reload merges again";
}

TEST_F(LoaderTest, ReviewModeOverridesVipLevelsOnIosOnly) {
    const char* rows =
        R"({"1": {"defineid": 1, "OpenLevel": 30, "VipLevel": 4}, "2": {"defineid": 2, "OpenLevel": 5, "VipLevel": 0}})";
    struct Case {
        DevicePlatform platform;
        bool review;
        std::int64_t vip;
    };
    // iOS and review mode must both hold for the level 4 to become 0; the other three cases each
    // lack one of them.
    const Case cases[] = {{DevicePlatform::IOS, true, 0},
                          {DevicePlatform::Android, true, 4},
                          {DevicePlatform::IOS, false, 4},
                          {DevicePlatform::Desktop, true, 4}};
    for (const auto& c : cases) {
        // The choice is made while the table loads, so each case starts with no tables and sets
        // mode and platform before its first read.
        loader().reset();
        loader().setDataFolder(folder_.string());
        table("level_limit", rows);
        loader().setReviewMode(c.review);
        loader().setPlatform(c.platform);
        EXPECT_EQ(loader().row<LevelLimitRow>(1)->VipLevel, c.vip)
            << static_cast<int>(c.platform) << c.review;
        // Flipping the mode afterwards changes nothing, because the row already loaded is not
        // worked out again.
        loader().setReviewMode(!c.review);
        EXPECT_EQ(loader().row<LevelLimitRow>(1)->VipLevel, c.vip) << "the first load decides";
    }
}

TEST_F(LoaderTest, SectionsAreTypedAndShared) {
    table("groups", R"({"301": 1, "Group": {"defineid": 5, "label": "g"}})");
    Sample* section = loader().section<Sample>("groups", "Group");
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->label, "g");
    // The second call must give the same object, so a section is shared and writable just like a
    // row; an unknown section gives null.
    EXPECT_EQ(loader().section<Sample>("groups", "Group"), section);
    EXPECT_EQ(loader().section<Sample>("groups", "Other"), nullptr);
}

// Lookups remember the last table of a row type (by name, or the type's own for sections) until a table is
// dropped: another name, a reload and a reset must each reach the table as it now stands.
TEST_F(LoaderTest, RememberedTablesFollowTheNameAndEveryDrop) {
    table("one", R"({"1": {"defineid": 1, "label": "one"}})");
    table("two", R"({"1": {"defineid": 1, "label": "two"}})");
    // Goes to another table, back again, and then to the same one twice, so both a remembered
    // table and a change of name are tried.
    for (const std::string_view name : {"one", "two", "one", "one"}) {
        ASSERT_NE(loader().row<Sample>(name, 1), nullptr) << name;
        EXPECT_EQ(loader().row<Sample>(name, 1)->label, name);
    }
    table("one", R"({"1": {"defineid": 1, "label": "reloaded"}})");
    loader().reloadConfig("one");
    EXPECT_EQ(loader().row<Sample>("one", 1)->label, "reloaded");
    EXPECT_EQ(loader().requireRow<Sample>("one", 42, "a reader"), nullptr);
    EXPECT_TRUE(log_.containsError("no row 42")) << "the missing id is named as it was given";

    table("sample", R"({"Group": {"defineid": 5, "label": "before"}})");
    // Without a table name the section is looked up in Sample's own table, and the next check
    // compares it with the call that names it.
    Sample* section = loader().section<Sample>("Group");
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section, loader().section<Sample>("sample", "Group"));
    loader().reset();
    loader().setDataFolder(folder_.string());
    table("sample", R"({"Group": {"defineid": 5, "label": "after"}})");
    ASSERT_NE(loader().section<Sample>("Group"), nullptr);
    EXPECT_EQ(loader().section<Sample>("Group")->label, "after");
    // The file of "one" still has its last text, so the same label comes back although the table
    // was dropped by the reset.
    EXPECT_EQ(loader().row<Sample>("one", 1)->label, "reloaded");
}

TEST_F(LoaderTest, SecondRowTypeOfOneTableIsReported) {
    table("sample", R"([{"defineid": 1}])");
    loader().table<Sample>();
    // The table already has a view of Sample rows; asking for it as another row type is logged, as
    // writes through one view would not show in the other.
    loader().table<MonsterRow>("sample");
    EXPECT_TRUE(log_.containsError("second row type"));
}

TEST_F(LoaderTest, ResetDropsTablesAndTextsFollow) {
    table("String", R"({"5": {"defineid": 5, "CH": "旧"}})");
    EXPECT_TRUE(loadTexts());
    EXPECT_EQ(getText(5), "旧");
    loader().reset();
    loader().setDataFolder(folder_.string());
    table("String", R"({"5": {"defineid": 5, "CH": "新"}})");
    // loadTexts() is not called again: after the reset getText() must find its way to the new
    // table and not to the row it read before.
    EXPECT_EQ(getText(5), "新");
}

TEST(Split, PiecesBetweenLiteralSeparators) {
    struct Case {
        std::string text;
        std::string separator;
        std::vector<std::string> pieces;
    };
    // A text with n separators gives n + 1 pieces, empty ones included, so "a;;b;" has four and an
    // empty text one. The separator is taken literally: "." splits at dots and is no pattern.
    const Case cases[] = {
        {"51-0-500", "-", {"51", "0", "500"}},
        {"a;;b;", ";", {"a", "", "b", ""}},
        {"", ",", {""}},
        {"12", "2", {"1", ""}},
        {";x", ";", {"", "x"}},
        {"a.b.c", ".", {"a", "b", "c"}},
        {"a<>b<>", "<>", {"a", "b", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(split(c.text, c.separator), c.pieces) << c.text << " at " << c.separator;
    }
    // An empty separator gives no value at all, which a caller can tell from the single empty
    // piece of an empty text.
    EXPECT_FALSE(split("anything", "").has_value());
    EXPECT_FALSE(split("", "").has_value());
}

TEST_F(LoaderTest, OldTowerFloorsReadTheirGroupRow) {
    table("sjzdenc", R"({"3": {"defineid": 3, "enclist": [[{"enctype": 52, "id": 0, "num": 10}]]},
                       "6": {"defineid": 6, "enclist": [[{"enctype": 52, "id": 0, "num": 20}], []]}})");
    struct Case {
        std::int64_t floor;
        std::int64_t row;
    };
    // Three floors share the row of the highest: 1 to 3 read row 3 and 4 to 6 read row 6. Floor 7
    // would need row 9, which the table lacks, and floors below 1 have none. A 0 in the second
    // place stands for no row.
    const Case cases[] = {{1, 3}, {3, 3}, {4, 6}, {6, 6}, {7, 0}, {0, 0}, {-2, 0}};
    for (const auto& c : cases) {
        const SjzdEncRow* row = GetSjzdEncList(c.floor);
        EXPECT_EQ(row == nullptr ? 0 : row->defineid, c.row) << "floor " << c.floor;
    }
    EXPECT_EQ(GetSjzdEncList(5)->enclist.size(), 2u);
    EXPECT_EQ(GetSjzdEncList(2)->enclist[0][0].num, 10);
}

}  // namespace
}  // namespace gamedata::testing
