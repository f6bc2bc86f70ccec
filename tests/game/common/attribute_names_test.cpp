// Every attribute the data gives a hero, a wing, an outfit or a soul weapon has a shown name: the info
// windows label each stat through the name table, which falls back to the raw key.

#include "app/global/helper/HeroRules.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "engine/base/SourceRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

Json sampleTable(const std::string& name) {
    std::ifstream in(std::filesystem::path(HG_SOURCE_ROOT) / "data" / (name + ".json"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

// The attribute maps of the tables the info windows read: every key found there has a shown name.
TEST(AttributeNames, EveryAttributeTheDataGivesHasAShownName) {
    const struct {
        const char* table;
        std::vector<const char*> columns;
    } sources[] = {
        {"wings", {"basevalue", "jllevelvalue"}},
        {"equipmentbase", {"basevalue", "qhlevelvalue", "jllevelvalue", "djlevelvalue", "shlevelvalue"}},
        {"dresstaozhuang", {"addvalue", "addvalue_pve", "addvalue_pvp", "addvalue_info"}},
        {"dress", {"addvalue"}},
    };
    std::set<std::string> keys{"hurtsub", "pvpdamadd", "pvpdamsub"};
    for (const auto& source : sources) {
        const Json rows = sampleTable(source.table);
        ASSERT_TRUE(rows.is_object() || rows.is_array()) << source.table;
        for (const Json& row : rows) {
            for (const char* column : source.columns) {
                const Json map = row.value(column, Json::object());
                if (!map.is_object()) {
                    continue;
                }
                for (const auto& [key, value] : map.items()) {
                    if (value.is_number()) {
                        keys.insert(key);
                    }
                }
            }
        }
    }
    for (const std::string_view key : CONF_PARTNER_ATTR::all) {
        keys.insert(std::string(key));
    }
    for (const std::string& key : keys) {
        EXPECT_NE(GlobalFun::ProtyName(key), key) << "no shown name for the attribute " << key;
    }
}

}  // namespace
