#pragma once

// Each case starts from a clean helper library: an empty config loader on a fresh folder (tables are written
// next to the assertions that read them), a fresh player state, a virtual clock, a running scene and a clean
// widget layer, event bus and audio record.

#include "app/ModuleRegistry.h"
#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/global/helper/GlobalFunState.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/common/CommonServices.h"
#include "engine/armature/ArmatureData.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scene.h"
#include "engine/base/SourceRoot.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common_testing {

// 2023-11-14 22:13:20 UTC, a Tuesday; 2023-11-15 06:13:20 at UTC+8.
inline constexpr std::int64_t kNow = 1'700'000'000;

// Inventory contents through the inventory's own list handlers (records need their config rows).
inline void giveStacks(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& stacks) {
    std::vector<pkt::InventoryItem> items;
    for (const auto& [defineid, count] : stacks) {
        pkt::InventoryItem item;
        item.defineid = defineid;
        item.count = count;
        items.push_back(item);
    }
    InventoryData::get().onRecvDataList("useitem", items);
}

inline pkt::InventoryPartner hero(std::string uuid, std::uint32_t defineid, std::uint8_t tplevel = 0,
                                  std::uint8_t fslevel = 0) {
    pkt::InventoryPartner record;
    record.uuid = std::move(uuid);
    record.defineid = defineid;
    record.level = 1;
    record.tplevel = tplevel;
    record.fslevel = fslevel;
    return record;
}

inline void giveHeroes(const std::vector<pkt::InventoryPartner>& heroes) {
    InventoryData::get().onRecvPartnerList("updateall", heroes);
}

class CommonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "hg_common_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::filesystem::create_directories(folder_ / "data");
        // The shipped tables, so that code reading tables a case does not write finds them; a case
        // replaces the ones it asserts on.
        for (const auto& entry : std::filesystem::directory_iterator(std::string(HG_SOURCE_ROOT) + "/data")) {
            if (entry.path().extension() == ".json") {
                std::filesystem::copy_file(entry.path(), folder_ / "data" / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
        resetAll();
        gamedata::loader().setDataFolder((folder_ / "data").string());
        engine::UserDefault::get().setFilePath((folder_ / "UserDefault.sqlite").string());
        engine::Clock::setFixed(static_cast<double>(kNow));
        scene = engine::Scene::create();
        engine::Director::get().runWithScene(scene);
    }

    void TearDown() override {
        scene.reset();
        resetAll();
        engine::UserDefault::get().close();
        engine::UserDefault::get().setFilePath("");
        engine::Clock::useSystemClock();
        engine::Clock::resetUtcOffset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Loads the feature modules that fill the ports a case asks through, as the game's start does: the helper
    // library reaches features only through ports.
    static void loadModules(std::initializer_list<const char*> paths) {
        for (const char* path : paths) {
            ModuleRegistry::forget(path);
            ASSERT_EQ(ModuleRegistry::require(path), ModuleRegistry::LoadResult::Loaded) << path;
        }
    }

    static void resetAll() {
        CoreHooks::reset();
        BagServices::reset();
        CommonServices::reset();
        engine::Director::get().reset();
        engine::ui::resetUiState();
        engine::Audio::get().reset();
        engine::ArmatureDataManager::get().reset();
        EventManager::reset();
        gamedata::loader().reset();
        GlobalFun::resetHelperState();
        PlayerData::get().reset();
        InventoryData::get().initData();
    }

    // Forgets every table read so far, so that tables written after this are read again.
    void forgetTables() {
        gamedata::loader().reset();
        gamedata::loader().setDataFolder((folder_ / "data").string());
    }

    // Writes `data/<name>.json` of the case (the loader keeps a table once read).
    void table(std::string_view name, std::string_view json) {
        std::ofstream out(folder_ / "data" / (std::string(name) + ".json"), std::ios::binary);
        out << json;
    }

    std::filesystem::path folder_;
    std::shared_ptr<engine::Scene> scene;
    engine::LogCapture log_;
};

}  // namespace common_testing
