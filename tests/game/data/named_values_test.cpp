// The sample tables hold the values that the rules' worked examples name, so that each example can be played
// on the shipped data as it stands.

#include "DataFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace gamedata::testing {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Reads a sample file from the source tree, not from the tables that the fixture tests fill in.
// Parsing runs with exceptions off, so a missing or malformed file gives a discarded value. That
// value is neither array nor object, so rowsOf() returns no rows for it and contains() is false.
Json table(const std::string& name) {
    std::ifstream in(fs::path(HG_SOURCE_ROOT) / "data" / (name + ".json"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

// The rows of a keyed table or of a list.
std::vector<Json> rowsOf(const Json& t) {
    std::vector<Json> rows;
    if (t.is_array()) {
        rows.assign(t.begin(), t.end());
    } else if (t.is_object()) {
        for (const auto& [key, row] : t.items()) {
            // Only keys made wholly of digits count as rows: "12" is kept, "note" is skipped. The
            // empty key needs its own test because all_of is true for an empty range. The row
            // counts compared further down depend on this filter.
            if (!key.empty() &&
                std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

// True if at least one row passes the test; a table without rows gives false. The file is read
// again on each call.
bool anyRow(const std::string& name, const std::function<bool(const Json&)>& test) {
    const std::vector<Json> rows = rowsOf(table(name));
    return std::any_of(rows.begin(), rows.end(), test);
}

TEST(NamedSampleValues, TheWorkedExamplesFindTheirValuesInTheSampleTables) {
    const Json vipTimes = table("viptimes");
    const Json sharePay = table("sharepay_num");
    const Json vlkMission = table("vlkmission");
    const Json jinjie = table("soulwp_jinjie");
    // Every condition is worked out while this array is built, before the first expectation runs.
    const struct {
        const char* what;
        bool held;
    } cases[] = {
        {"a wing of quality 1", anyRow("wings", [](const Json& r) { return r.value("color", 0) == 1; })},
        {"a wing of quality 7", anyRow("wings", [](const Json& r) { return r.value("color", 0) == 7; })},
        {"a soulwp_jinjie row opening at advance levels 5 and 10 only",
         anyRow("soulwp_jinjie",
                [](const Json& r) {
                    // A row without the field counts as an empty object. Two entries in total plus
                    // both keys means exactly 5 and 10, so a row that also opens at 15 does not
                    // match.
                    const Json open = r.value("isopenlist", Json::object());
                    return open.size() == 2 && open.contains("5") && open.contains("10");
                })},
        {"a soulwp_jinjie row opening at 6, 12, 18 and 24 (kept beside it)",
         anyRow("soulwp_jinjie",
                [](const Json& r) {
                    const Json open = r.value("isopenlist", Json::object());
                    return open.size() == 4 && open.contains("6") && open.contains("24");
                })},
        {"each soul weapon with a soulwp_jinjie row is defined",
         std::all_of(jinjie.begin(), jinjie.end(),
                     [defined = table("equipmentbase")](const Json& r) {
                         // JSON keys are text, so the numeric id is turned into a string for the
                         // lookup. The capture loads equipmentbase once for the whole scan.
                         return defined.contains(std::to_string(r.value("defineid", 0)));
                     })},
        {"a rare hero in partnerbase",
         anyRow("partnerbase", [](const Json& r) { return r.value("israre", 0) == 1; })},
        {"a daily task whose lowest reward band is level 40",
         [] {
             // A task's bands are separate rows that share a MissionID, so the ids are gathered
             // first and the lowest level is then searched for each id.
             const std::vector<Json> bands = rowsOf(table("mission_cd_reward"));
             const Json tasks = table("mission_cd");
             std::set<std::int64_t> ids;
             for (const Json& band : bands) {
                 ids.insert(band.value("MissionID", 0));
             }
             return std::any_of(ids.begin(), ids.end(), [&](std::int64_t id) {
                 // -1 means that no band has been seen yet. Bands at 60 and then 40 take it from
                 // -1 to 60 to 40. Each id came from a band, so at least one row matches it.
                 std::int64_t lowest = -1;
                 for (const Json& band : bands) {
                     if (band.value("MissionID", 0) == id) {
                         const std::int64_t level = band.value("Level", 0);
                         lowest = lowest < 0 ? level : std::min(lowest, level);
                     }
                 }
                 const std::string key = std::to_string(id);
                 // contains() must come before the lookup, because operator[] on a const JSON
                 // object requires the key to exist. The same order guards the lookups in the
                 // cases below.
                 return lowest == 40 && tasks.contains(key) && tasks[key].value("GroupType", 0) == 1;
             });
         }()},
        {"viptimes level 4 needs a coin of 300",
         vipTimes.contains("4") && vipTimes["4"].value("coin", 0) == 300},
        {"viptimes coins rise with the level",
         [&] {
             // Starting at -1 lets level 0 cost 0 coins and still count as a rise. After that each
             // level must cost strictly more: 0 then 300 passes, 300 then 300 fails.
             std::int64_t last = -1;
             // The walk starts at level 0 and ends at the first level that has no row.
             for (int level = 0; vipTimes.contains(std::to_string(level)); ++level) {
                 const std::int64_t coin = vipTimes[std::to_string(level)].value("coin", 0);
                 if (coin <= last) {
                     return false;
                 }
                 last = coin;
             }
             return true;
         }()},
        {"the first sharepay_num tier is 500",
         sharePay.contains("1") && sharePay["1"].value("Money", 0) == 500},
        {"vlkmission holds task 4", vlkMission.contains("4")},
        {"an ordinary jdxlevent find of 3",
         anyRow("jdxlevent",
                [](const Json& r) { return r.value("eventtype", 0) == 2 && r.value("num", 0) == 3; })},
        {"vip has at least 15 levels", rowsOf(table("vip")).size() >= 15},
        {"viptimes has a row for every vip level and level 0",
         rowsOf(vipTimes).size() == rowsOf(table("vip")).size() + 1},
    };
    // EXPECT_TRUE carries on after a failure, so one run names every value that the tables lack.
    for (const auto& c : cases) {
        EXPECT_TRUE(c.held) << c.what;
    }
}

}  // namespace
}  // namespace gamedata::testing
