// The source tree's contract: which folders may include which, and which files are still stand-ins.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::filesystem::path kGame = std::filesystem::path(HG_SOURCE_ROOT) / "game";

std::vector<std::filesystem::path> sourceFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kGame)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string relativeToGame(const std::filesystem::path& file) {
    return std::filesystem::relative(file, kGame).generic_string();
}

// The marker a stand-in starts with; the real module replaces the whole file, so no includer changes.
constexpr std::string_view kMarker = "// stand-in: ";

std::map<std::string, std::string> filesWithMarker() {
    std::map<std::string, std::string> found;
    for (const std::filesystem::path& file : sourceFiles()) {
        std::ifstream in(file);
        std::string first;
        std::getline(in, first);
        if (first.starts_with(kMarker)) {
            found["game/" + relativeToGame(file)] = first.substr(kMarker.size());
        }
    }
    return found;
}

TEST(SourceTree, TheStandInsLeftAreTheseWithTheirSubsystems) {
    // Shrinks as the owners arrive: a real module replaces the file and its line goes from here.
    const std::map<std::string, std::string> expected{
        {"game/app/global/helper/RewardEnums.h", "shared enumerations"},
        {"game/app/global/helper/standins/ActivityDataPool.h", "activity centre"},
        {"game/app/global/helper/standins/ActivityGoldDay.h", "activity centre"},
        {"game/app/global/helper/standins/ActivityNoticeData.h", "activity centre"},
        {"game/app/global/helper/standins/AncientRuinsDataPool.h", "challenge dungeons"},
        {"game/app/global/helper/standins/AnswerDataPool.h", "small timed events"},
        {"game/app/global/helper/standins/ArenaRankingList.h", "arenas"},
        {"game/app/global/helper/standins/BadgeData.h", "social"},
        {"game/app/global/helper/standins/CleanupExDataPool.h", "story dungeons"},
        {"game/app/global/helper/standins/CrossServerDataPoll.h", "cross-server PvP"},
        {"game/app/global/helper/standins/Day7TargetDataPool.h", "seven-day events"},
        {"game/app/global/helper/standins/DayTaskData.h", "seven-day and daily-task"},
        {"game/app/global/helper/standins/DesignationData.h", "social"},
        {"game/app/global/helper/standins/DragonDataPool.h", "cross-server PvP"},
        {"game/app/global/helper/standins/DrawLineMsg.h", "small timed events"},
        {"game/app/global/helper/standins/EncCenterData.h", "social"},
        {"game/app/global/helper/standins/FamousPersonData.h", "social"},
        {"game/app/global/helper/standins/FeatureServices.h", "several later features"},
        {"game/app/global/helper/standins/FestivalActivityDataPool.h", "seven-day and festival events"},
        {"game/app/global/helper/standins/FormationStore.h", "heroes"},
        {"game/app/global/helper/standins/GenericArenaDataPool.h", "arenas"},
        {"game/app/global/helper/standins/GlMonsterFightData.h", "world boss and demon invasion"},
        {"game/app/global/helper/standins/GlazeBallMsg.h", "small timed events"},
        {"game/app/global/helper/standins/GmShopData.h", "activity pages"},
        {"game/app/global/helper/standins/GroupDupDataPool.h", "challenge dungeons"},
        {"game/app/global/helper/standins/HallOfFameMsg.h", "social"},
        {"game/app/global/helper/standins/HorseDataPool.h", "small timed events"},
        {"game/app/global/helper/standins/KaiFuJJ.h", "activity pages"},
        {"game/app/global/helper/standins/KuangDongDataPoll.h", "small timed events"},
        {"game/app/global/helper/standins/LuckyDrawActivityDataPool.h", "small timed events"},
        {"game/app/global/helper/standins/LuckyHappyMsg.h", "small timed events"},
        {"game/app/global/helper/standins/MailDataPool.h", "social"},
        {"game/app/global/helper/standins/MidasDataPool.h", "small timed events"},
        {"game/app/global/helper/standins/MoShenInfoDialog.h", "world boss and demon invasion"},
        {"game/app/global/helper/standins/MoShenMsg.h", "world boss and demon invasion"},
        {"game/app/global/helper/standins/MysteryDataPool.h", "mini-games"},
        {"game/app/global/helper/standins/NightFairDataPool.h", "small timed events"},
        {"game/app/global/helper/standins/OnLineCheckData.h", "social"},
        {"game/app/global/helper/standins/PeakArenaDataPool.h", "arenas"},
        {"game/app/global/helper/standins/PeakRoadDataPool.h", "arenas"},
        {"game/app/global/helper/standins/RedPacketsDataPool.h", "recharge promotions"},
        {"game/app/global/helper/standins/RouletteDataPool.h", "seven-day and festival events"},
        {"game/app/global/helper/standins/SJZDData.h", "challenge dungeons"},
        {"game/app/global/helper/standins/SeaShipMsg.h", "small timed events"},
        {"game/app/global/helper/standins/ShenHeMsg.h", "soul-master cards"},
        {"game/app/global/helper/standins/ShenYouMainUI.h", "outfits and god blessing"},
        {"game/app/global/helper/standins/Shen_JZDProtocol.h", "challenge dungeons"},
        {"game/app/global/helper/standins/ShopScoreDataMgr.h", "store"},
        {"game/app/global/helper/standins/ShouChongMainUI.h", "recharge promotions"},
        {"game/app/global/helper/standins/SkillType.h", "battle"},
        {"game/app/global/helper/standins/SoulWpForgingMsg.h", "soul weapons"},
        {"game/app/global/helper/standins/StoreUI.h", "store"},
        {"game/app/global/helper/standins/TreasureComposeUI.h", "treasures"},
        {"game/app/global/helper/standins/VelkarisDataPool.h", "world boss and academy pass"},
        {"game/app/global/helper/standins/WJJingShengDataPool.h", "hero growth"},
        {"game/app/global/helper/standins/WorldBossActor.h", "world boss"},
        {"game/app/global/helper/standins/WorldMainMsg.h", "small timed events"},
        {"game/app/global/helper/standins/chargeMsg.h", "store and recharge"},
        {"game/app/global/helper/standins/shareChargeMsg.h", "recharge promotions"},
    };
    const std::map<std::string, std::string> found = filesWithMarker();
    for (const auto& [file, subsystem] : found) {
        EXPECT_FALSE(subsystem.empty()) << file << " has a marker without a subsystem";
        const auto listed = expected.find(file);
        EXPECT_TRUE(listed != expected.end())
            << file << " carries the stand-in marker but is not listed here";
        if (listed != expected.end()) {
            EXPECT_EQ(listed->second, subsystem) << file;
        }
    }
    for (const auto& [file, subsystem] : expected) {
        EXPECT_TRUE(found.contains(file)) << file << " no longer carries the marker: take it off the list";
    }
}

TEST(SourceTree, EveryHeaderInTheStandInFolderCarriesTheMarker) {
    const std::map<std::string, std::string> found = filesWithMarker();
    for (const std::filesystem::path& file : sourceFiles()) {
        const std::string path = "game/" + relativeToGame(file);
        if (path.starts_with("game/app/global/helper/standins/") && file.extension() == ".h") {
            EXPECT_TRUE(found.contains(path)) << path << " sits with the stand-ins without the marker";
        }
    }
}

enum class Layer { Protocol, Config, Global, Scene, UiCommon, Ui, Other };

Layer layerOf(const std::string& path) {
    if (path.starts_with("app/public/config/")) {
        return Layer::Config;
    }
    if (path.starts_with("app/public/") && std::count(path.begin(), path.end(), '/') == 2) {
        return Layer::Protocol;
    }
    if (path.starts_with("app/global/")) {
        return Layer::Global;
    }
    if (path.starts_with("app/scene/")) {
        return Layer::Scene;
    }
    if (path.starts_with("app/ui/common/")) {
        return Layer::UiCommon;
    }
    if (path.starts_with("app/ui/")) {
        return Layer::Ui;
    }
    return Layer::Other;
}

// A folder of app/ui/ that holds one feature (not the shared furniture, helpers or widget extensions).
bool isFeatureFolder(const std::string& path) {
    static const std::regex feature(R"(^app/ui/([^/]+)/)");
    std::smatch match;
    if (!std::regex_search(path, match, feature)) {
        return false;
    }
    static const std::set<std::string> shared{"common", "helper", "extends", "MsgBoxMgr"};
    return !shared.contains(match[1].str());
}

bool allowed(const std::string& from, const std::string& to) {
    const Layer source = layerOf(from);
    const Layer target = layerOf(to);
    const bool engine = to.starts_with("engine/");
    switch (source) {
        case Layer::Protocol:
            return engine || target == Layer::Protocol;
        case Layer::Config:
            return engine || target == Layer::Protocol || target == Layer::Config;
        case Layer::Global:
            return target != Layer::Scene && target != Layer::Ui && target != Layer::UiCommon;
        case Layer::UiCommon:
            return !isFeatureFolder(to);
        default:
            return true;
    }
}

TEST(SourceTree, IncludesPointTheAllowedWayApartFromTodaysExceptions) {
    // Today's crossings, file by file. The list may only shrink: a new crossing fails, and so does a
    // listed one that is gone.
    const std::set<std::string> exceptions{
        "app/global/helper/Checks.cpp -> app/scene/GameScene.h",
        "app/global/helper/Checks.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/global/helper/Checks.cpp -> app/ui/common/shop/ShopPurchaseUI.h",
        "app/global/helper/HeroRules.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/global/helper/HeroRules.cpp -> app/ui/common/dropinfo/DropinfoComposeData.h",
        "app/global/helper/HeroRules.cpp -> app/ui/helper/GlobalFunLayout.h",
        "app/global/helper/ItemDisplay.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/global/helper/ItemDisplay.cpp -> app/ui/boxEquipment/service/BoxEquip_Service.h",
        "app/global/helper/TimeFormats.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/global/helper/TopStatus.cpp -> app/scene/GameScene.h",
        "app/global/helper/TopStatus.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/global/helper/TopStatus.cpp -> app/ui/extends/UIExtends.h",
        "app/global/helper/TopStatus.cpp -> app/ui/helper/GlobalFunLayout.h",
        "app/global/helper/standins/AncientRuinsDataPool.cpp -> app/scene/GameScene.h",
        "app/global/helper/standins/AncientRuinsDataPool.cpp -> app/ui/MainModule/FenZhengquickEntry.h",
        "app/global/helper/standins/AncientRuinsDataPool.cpp -> app/ui/MainModule/MainCityEvents.h",
        "app/global/helper/standins/CleanupExDataPool.h -> app/ui/common/transition/TransitionManager.h",
        "app/global/helper/standins/CrossServerDataPoll.cpp -> app/scene/GameScene.h",
        "app/global/helper/standins/CrossServerDataPoll.cpp -> app/ui/MainModule/FenZhengquickEntry.h",
        "app/global/helper/standins/CrossServerDataPoll.cpp -> app/ui/MainModule/MainCityEvents.h",
        "app/global/helper/standins/DragonDataPool.cpp -> app/scene/GameScene.h",
        "app/global/helper/standins/DragonDataPool.cpp -> app/ui/MainModule/FenZhengquickEntry.h",
        "app/global/helper/standins/DragonDataPool.cpp -> app/ui/MainModule/MainCityEvents.h",
        "app/global/helper/standins/FamousPersonData.cpp -> app/scene/GameScene.h",
        "app/global/helper/standins/FamousPersonData.cpp -> app/ui/wanfa/SortType.h",
        "app/global/helper/standins/FeatureServices.cpp -> app/scene/GameScene.h",
        "app/global/helper/standins/FeatureServices.cpp -> app/ui/FubenModule/ChapterDataPool.h",
        "app/global/helper/standins/FeatureServices.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/global/helper/standins/FeatureServices.cpp -> app/ui/MainModule/FenZhengquickEntry.h",
        "app/global/helper/standins/FeatureServices.cpp -> app/ui/MainModule/MainCityEvents.h",
        "app/global/helper/standins/GenericArenaDataPool.cpp -> app/ui/MainModule/FenZhengquickEntry.h",
        "app/global/helper/standins/GenericArenaDataPool.cpp -> app/ui/MainModule/MainCityEvents.h",
        "app/global/helper/standins/GroupDupDataPool.cpp -> app/scene/GameScene.h",
        "app/global/helper/standins/GroupDupDataPool.cpp -> app/ui/MainModule/FenZhengquickEntry.h",
        "app/global/helper/standins/GroupDupDataPool.cpp -> app/ui/MainModule/MainCityEvents.h",
        "app/global/helper/standins/HorseDataPool.cpp -> app/ui/MainModule/MainCityEvents.h",
        "app/global/helper/standins/KaiFuJJ.cpp -> app/ui/MainModule/MainCityEvents.h",
        "app/global/helper/standins/KuangDongDataPoll.cpp -> app/scene/GameScene.h",
        "app/global/helper/standins/KuangDongDataPoll.cpp -> app/ui/MainModule/FenZhengquickEntry.h",
        "app/global/helper/standins/KuangDongDataPoll.cpp -> app/ui/MainModule/MainCityEvents.h",
        "app/global/helper/standins/MidasDataPool.cpp -> app/scene/GameScene.h",
        "app/global/helper/standins/MoShenMsg.cpp -> app/ui/MainModule/FenZhengquickEntry.h",
        "app/global/helper/standins/MoShenMsg.cpp -> app/ui/MainModule/MainCityEvents.h",
        "app/global/helper/standins/MoShenMsg.cpp -> app/ui/common/transition/TransitionManager.h",
        "app/global/helper/standins/PeakArenaDataPool.cpp -> app/scene/GameScene.h",
        "app/global/helper/standins/PeakArenaDataPool.cpp -> app/ui/MainModule/FenZhengquickEntry.h",
        "app/global/helper/standins/PeakArenaDataPool.cpp -> app/ui/MainModule/MainCityEvents.h",
        "app/global/helper/standins/PeakRoadDataPool.cpp -> app/ui/MainModule/FenZhengquickEntry.h",
        "app/global/helper/standins/PeakRoadDataPool.cpp -> app/ui/MainModule/MainCityEvents.h",
        "app/global/helper/standins/RedPacketsDataPool.cpp -> app/ui/wanfa/SortType.h",
        "app/global/helper/standins/RedPacketsDataPool.cpp -> app/ui/wanfa/WanFaEvents.h",
        "app/global/helper/standins/SJZDData.cpp -> app/ui/wanfa/WanFaEvents.h",
        "app/global/helper/standins/SJZDData.cpp -> app/ui/wanfa/WanFaRedPont.h",
        "app/global/helper/standins/Shen_JZDProtocol.cpp -> app/ui/MainModule/FenZhengquickEntry.h",
        "app/global/helper/standins/Shen_JZDProtocol.cpp -> app/ui/MainModule/MainCityEvents.h",
        "app/global/helper/standins/ShopScoreDataMgr.h -> app/ui/MainModule/ShopType.h",
        "app/global/helper/standins/ShouChongMainUI.cpp -> app/scene/GameScene.h",
        "app/global/helper/standins/ShouChongMainUI.cpp -> app/ui/eUI.h",
        "app/global/helper/standins/StoreUI.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/global/helper/standins/StoreUI.cpp -> app/ui/common/shop/ShopPurchasePowerUI.h",
        "app/global/helper/standins/StoreUI.h -> app/ui/common/shop/PurchaseHost.h",
        "app/ui/common/BarrageData.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/ui/common/SystemSetUp.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/ui/common/TopBarUI.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/ui/common/baseInfo/BaseInfoTreasureMainUI.cpp -> app/ui/guide/GuideManager.h",
        "app/ui/common/baseInfo/BaseInfoTreasureMainUI.cpp -> app/ui/guide/GuideTargets.h",
        "app/ui/common/dropinfo/DropInfoJueXingUI.cpp -> app/ui/bag/InventoryMsg.h",
        "app/ui/common/dropinfo/DropinfoComposeUI.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/ui/common/quickuse/QuickComposeUI.cpp -> app/ui/bag/InventoryMsg.h",
        "app/ui/common/quickuse/QuickComposeUI.cpp -> app/ui/boxEquipment/service/BoxEquip_Service.h",
        "app/ui/common/quickuse/QuickUseTypeOneUI.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/ui/common/quickuse/QuickUseTypeOneUI.cpp -> app/ui/bag/InventoryMsg.h",
        "app/ui/common/quickuse/QuickUseTypeThreeUI.cpp -> app/ui/bag/InventoryMsg.h",
        "app/ui/common/quickuse/QuickUseTypeTwoUI.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/ui/common/quickuse/QuickUseTypeTwoUI.cpp -> app/ui/bag/InventoryMsg.h",
        "app/ui/common/shop/ShopPurchasePowerUI.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/ui/common/shop/ShopPurchaseUI.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/ui/common/shop/ShopPurchaseUI.cpp -> app/ui/guide/GuideManager.h",
        "app/ui/common/shop/ShopPurchaseUI.cpp -> app/ui/guide/GuideTargets.h",
        "app/ui/common/transition/ItemSources.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/ui/common/transition/ItemSources.cpp -> app/ui/legion/LegionActor.h",
        "app/ui/common/transition/TransitionManager.cpp -> app/ui/FubenModule/ChapterDataPool.h",
        "app/ui/common/transition/TransitionManager.cpp -> app/ui/FubenModule/ChapterMsg.h",
        "app/ui/common/transition/TransitionManager.cpp -> app/ui/LoginModule/PlayerData.h",
        "app/ui/common/transition/TransitionManager.cpp -> app/ui/MainModule/ShopType.h",
        "app/ui/common/transition/TransitionManager.cpp -> app/ui/bag/ComposeWindows.h",
        "app/ui/common/transition/TransitionManager.cpp -> app/ui/bag/InventoryUI.h",
        "app/ui/common/transition/TransitionManager.cpp -> app/ui/legion/LegionActor.h",
    };
    static const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::set<std::string> crossings;
    for (const std::filesystem::path& file : sourceFiles()) {
        const std::string from = relativeToGame(file);
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (std::regex_search(line, match, include) && !allowed(from, match[1].str())) {
                crossings.insert(from + " -> " + match[1].str());
            }
        }
    }
    for (const std::string& crossing : crossings) {
        EXPECT_TRUE(exceptions.contains(crossing)) << "new include against the layers: " << crossing;
    }
    for (const std::string& exception : exceptions) {
        EXPECT_TRUE(crossings.contains(exception))
            << "no longer crosses, take it off the list: " << exception;
    }
}

TEST(SourceTree, TheLayerRulesCatchEachDirection) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"app/public/PacketEnum.h", "engine/net/Schema.h", true},
        {"app/public/PacketEnum.h", "app/public/config/GameDataLoader.h", false},
        {"app/public/config/ItemTables.h", "app/public/PacketEnum.h", true},
        {"app/public/config/ItemTables.h", "app/global/EventManager.h", false},
        {"app/public/bagsystem/InventoryData.cpp", "app/ui/bag/InventoryMsg.h", true},
        {"app/global/EventManager.cpp", "app/scene/GameScene.h", false},
        {"app/global/helper/Checks.cpp", "app/ui/common/TopBarUI.h", false},
        {"app/global/helper/Checks.cpp", "app/network/NetInit.h", true},
        {"app/ui/common/TopBarUI.cpp", "app/ui/helper/GlobalFunLayout.h", true},
        {"app/ui/common/TopBarUI.cpp", "app/ui/MainModule/RedPoint.h", false},
        {"app/ui/common/TopBarUI.cpp", "app/ui/GameUI.h", true},
        {"app/ui/bag/InventoryUI.cpp", "app/ui/MainModule/RedPoint.h", true},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(allowed(item.from, item.to), item.allowed) << item.from << " -> " << item.to;
    }
}

}  // namespace
