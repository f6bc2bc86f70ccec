// A daily task of the sample data is dealt no earlier than the feature it asks for opens: a task at level 1
// that needs the elite dungeon (level 50) could not be done for forty-nine levels.

#include "engine/base/SourceRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

using Json = nlohmann::json;

Json readTable(const std::string& name) {
    std::ifstream in(std::filesystem::path(HG_SOURCE_ROOT) / "data" / (name + ".json"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

// Task kinds (`EnumName`) -> the `level_limit` function whose window they are done in.
const std::map<std::string, int> kTaskFunction{
    {"D_EliteDup", 37},  // the elite chapters' button
    {"D_Arena", 8},      // the arena
};

TEST(TaskOpenLevel, NoTaskIsDealtBeforeTheFeatureItAsksForOpens) {
    const Json tasks = readTable("mission_cd");
    const Json limits = readTable("level_limit");
    ASSERT_TRUE(tasks.is_object() && limits.is_object());
    int checked = 0;
    for (const auto& [id, row] : tasks.items()) {
        const auto function = kTaskFunction.find(row.value("EnumName", ""));
        if (function == kTaskFunction.end()) {
            continue;
        }
        const Json& limit = limits[std::to_string(function->second)];
        ASSERT_TRUE(limit.is_object()) << "function " << function->second;
        ++checked;
        EXPECT_GE(row.value("OpenLevel", 0), limit.value("OpenLevel", 0))
            << "task " << id << " " << row.value("Describe", "") << " is dealt before "
            << limit.value("des", "") << " opens";
    }
    EXPECT_GE(checked, 2);
}

}  // namespace
