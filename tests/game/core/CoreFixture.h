/*
 * Gives each core test its own folder tree and puts the process-wide singletons back to a known
 * state around it. SetUp makes the folders, resets everything, then points the file and settings
 * singletons at the new folders; TearDown resets first and deletes the folders last. A derived
 * fixture that overrides either method has to call the one here.
 */
#pragma once

#include "app/AppEntry.h"
#include "app/Game.h"
#include "app/ModuleRegistry.h"
#include "app/PushManager.h"
#include "app/ResLoadMgr.h"
#include "app/global/AsynMsgCall.h"
#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/global/TimerMgr.h"
#include "app/network/NetInit.h"
#include "app/public/config/GameDataLoader.h"
#include "app/sdkMgr/SdkMgr.h"
#include "config/Config.h"
#include "engine/base/Clock.h"
#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Log.h"
#include "engine/base/SourceRoot.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Native.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/TouchInput.h"
#include "launcher/Boot.h"
#include "launcher/Launcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// Each case starts from a clean runtime core: a fresh temporary data folder, a virtual clock, default
// configuration for a desktop build, no run-time registrations, and the default hooks. The resource root is a
// temporary folder too, holding only the launcher's two layouts from the repo's res/ui/.
class CoreFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart, and the counter keeps
        // the cases of one process apart.
        root_ = std::filesystem::temp_directory_path() /
                ("hg_core_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
        // A folder left by an earlier process with the same id would otherwise bring its files
        // into this case.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "data");
        std::filesystem::create_directories(root_ / "res" / "ui");
        for (const char* layout : {"common_upgradeLayer.json", "common_NewMessageBox.json"}) {
            std::filesystem::copy_file(std::filesystem::path(HG_SOURCE_ROOT) / "res" / "ui" / layout,
                                       root_ / "res" / "ui" / layout);
        }
        // Must come before the paths are set: resetAll also resets FileUtils and clears the file
        // path of UserDefault.
        resetAll();
        engine::FileUtils::get().setResourceRoot(root_.string());
        engine::FileUtils::get().setWritablePath((root_ / "data").string());
        engine::UserDefault::get().setFilePath((root_ / "data" / "UserDefault.sqlite").string());
        engine::Clock::setFixed(1'700'000'000);
    }

    void TearDown() override {
        // Closes the UserDefault file while its folder still exists.
        resetAll();
        engine::Clock::useSystemClock();
        // With an error code, a failed delete does not throw out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // Runs both before and after a case, so it must cope with singletons the case never used. A
    // new singleton that keeps state needs its reset here, or one case's state reaches the next.
    static void resetAll() {
        engine::HttpClient::get().cancelAll();
        engine::Director::get().reset();
        engine::setCrashHandler(nullptr);
        EventManager::reset();
        TimerMgr::reset();
        AsynMsgCall::clear();
        CoreHooks::reset();
        Config::reset();
        engine::Native::get().reset();
        NetInit::reset();
        engine::net::NetManager::GetShareNetManager().reset();
        ModuleRegistry::clear();
        ResLoadMgr::reset();
        Launcher::reset();
        Boot::reset();
        SdkMgr::reset();
        PushManager::reset();
        AppEntry::reset();
        Game::get().reset();
        gamedata::GameDataLoader::get().reset();
        engine::ui::resetUiState();
        engine::UserDefault::get().close();
        engine::UserDefault::get().setFilePath("");
        engine::FileUtils::get().reset();
    }

    // Makes missing parent folders and replaces an existing file. Binary mode keeps line ends as
    // given.
    void writeFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Ends with a slash, so callers append a relative name directly, as in dataDir() + "upd/".
    std::string dataDir() const { return (root_ / "data").string() + "/"; }

    std::filesystem::path root_;

  private:
    // A static inside a function needs no definition in a source file, and every fixture derived
    // from this one counts on the same value.
    static int& counter() {
        static int value = 0;
        return value;
    }
};
