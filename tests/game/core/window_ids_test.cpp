#include "app/ui/GameUI/WindowId.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/arena/ArenaWindowIds.h"
#include "app/ui/boxEquipment/BoxEquipmentWindowIds.h"

#include "engine/base/Log.h"
#include "engine/base/SourceRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace {

// A switch takes the ids as case labels wherever they are declared.
constexpr int branchOf(WindowId id) {
    switch (id) {
        case eUI::UI_ArenaUI:
            return 1;
        case eUI::UI_ArenaRankUI:
            return 2;
        default:
            return 0;
    }
}
static_assert(branchOf(eUI::UI_ArenaRankUI) == 2 && branchOf(eUI::UI_ArenaUI) == 1);

TEST(WindowIds, EveryNumberIsGivenOnceAndTheDataAndTheFixedOnesKeepTheirs) {
    // The gathered table holds every id the program declares, in eUI.h or in a feature's own header.
    const std::span<const WindowName> gathered = WindowIds::gathered();
    EXPECT_TRUE(WindowIds::checkWindowIds(gathered));
    std::set<std::string_view> names;
    for (const WindowName& id : gathered) {
        EXPECT_TRUE(names.insert(id.name).second) << id.name;
    }
    EXPECT_TRUE(std::ranges::is_sorted(gathered, {}, &WindowName::name));

    // Every window the registry lists by number has its id, in the folder that owns it or in eUI.h.
    std::ifstream file(std::string(HG_SOURCE_ROOT) + "/data/ui.json");
    const nlohmann::json rows = nlohmann::json::parse(file);
    ASSERT_GT(rows.size(), 500u);
    for (const auto& [key, row] : rows.items()) {
        EXPECT_TRUE(eUIFromInt(std::stoi(key)).has_value()) << key << " " << row.value("ClassName", "");
    }

    // The numbers the guide, the data and the local server name, wherever the id is declared.
    const std::pair<std::string_view, int> fixed[] = {{"UI_STARTBAR", 4},
                                                      {"UI_SHOPSCORE", 10},
                                                      {"UI_Knight", 40},
                                                      {"UI_CHECKPOINT", 51},
                                                      {"UI_CHECKPOINT_INFO", 53},
                                                      {"UI_StoryTalk", 141},
                                                      {"UI_LevelupUI", 1200},
                                                      {"UI_SJZDNEW_GODADDRESSUI", 4210},
                                                      {"UI_ArenaRankUI", 131},
                                                      {"BaseInfoAnqiMainUI", 1115022},
                                                      {"UI_PromotionIntegral", 20720}};
    for (const auto& [name, number] : fixed) {
        ASSERT_EQ(eUIFromName(name), static_cast<WindowId>(number)) << name;
        EXPECT_EQ(eUIToString(number), name);
    }
    EXPECT_EQ(toInt(eUI::BaseInfoAnqiMainUI), 1115022);
    EXPECT_EQ(eUIToString(eUI::UI_ArenaRankUI), "UI_ArenaRankUI");
    EXPECT_EQ(eUIToString(-7), "");
    EXPECT_EQ(eUIFromInt(-7), std::nullopt);
    EXPECT_EQ(eUIFromName("UI_NoSuchWindow"), std::nullopt);

    engine::LogCapture log;
    const WindowName repeated[] = {
        {eUI::UI_ArenaUI, "a"}, {eUI::UI_ArenaRankUI, "b"}, {eUI::UI_ArenaUI, "c"}};
    EXPECT_FALSE(WindowIds::checkWindowIds(repeated));
    EXPECT_TRUE(log.contains("repeatWindowId: " + std::to_string(toInt(eUI::UI_ArenaUI))));
}

}  // namespace
