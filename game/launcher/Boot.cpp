#include "launcher/Boot.h"

#include "app/public/config/GameDataLoader.h"
#include "config/Config.h"
#include "engine/base/Clock.h"
#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Native.h"
#include "launcher/Launcher.h"
#include "launcher/LauncherScene.h"

#include <vector>

namespace Boot {
namespace {

struct State {
    std::optional<FileList> srcFlist;
    bool configLoaded = false;
    bool ran = false;
    Options options;
};

State& state() {
    // kept across resets: reset in its place by TestClient::resetAll
    static State instance;
    return instance;
}

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

void readPackagedList() {
    auto& files = engine::FileUtils::get();
    state().srcFlist.reset();
    files.addSearchPath("res/");
    const std::string full = files.fullPathForFilename(Launcher::fListName);
    if (full.empty()) {
        engine::log::info("boot: no packaged file list");
        return;
    }
    state().srcFlist = FileList::readFile(full);
}

void startLauncher() {
    // A failure while the launcher loads reaches the crash handler, then is printed.
    const bool ok = engine::guardedCall("launcher", [] {
        Launcher::load();
        auto scene = LauncherScene::create(state().options.launcher);
        Launcher::runWithScene(scene);
        if (state().options.afterLauncherStarted) {
            state().options.afterLauncherStarted(scene);
        }
    });
    if (!ok) {
        engine::log::error("boot: the launcher failed to start");
    }
}

}  // namespace

std::string updateRoot() {
    return withSlash(engine::FileUtils::get().writablePath()) + kUpdateFolder;
}

void AddSearchPath() {
    auto& files = engine::FileUtils::get();
    const std::string root = updateRoot();
    std::vector<std::string> paths;
    for (const char* folder : GameResPath) {
        const std::string updated = root + folder;
        if (files.isDirectoryExist(updated)) {
            paths.push_back(updated);
        }
    }
    for (const char* folder : GameResPath) {
        paths.emplace_back(folder);
    }
    files.setSearchPaths(paths);
    gamedata::GameDataLoader::get().setUpdateDataFolder(root + kUpdateDataFolder);
}

const std::optional<FileList>& SrcFlist() {
    return state().srcFlist;
}

void run(const Options& options) {
    State& s = state();
    if (!s.ran) {
        s.options = options;
        s.ran = true;
    }
    engine::Native::get().call("setKeepScreenOn", {{"value", true}});
    readPackagedList();
    AddSearchPath();
    if (!s.configLoaded) {
        if (!s.options.configPath.empty()) {
            Config::load(s.options.configPath, engine::Native::get().targetPlatform(),
                         engine::Clock::nowSeconds());
        }
        s.configLoaded = true;
    }
    installCrashHandler();
    startLauncher();
}

void rerun() {
    run(state().options);
}

std::string crashHandler(const std::string& message, const std::string& trace) {
    const std::string text = message + "\n" + trace;
    const std::string rule(35, '=');
    engine::log::error("{}", rule);
    engine::log::error("{}", text);
    if (Launcher::isLoaded()) {
        Launcher::gameDataCollection(1000, text);
    }
    engine::log::error("{}", rule);
    if (isDesktop(Config::get().platform)) {
        engine::Native::get().showAlert("", "崩溃了：" + text, "确定", "取消", [](int pressed) {
            if (pressed == 1) {
                engine::Director::get().end();
                engine::Native::get().exitApp();
            } else {
                engine::log::info("玩家选择了 NO 按钮");
            }
        });
    }
    return text;
}

void installCrashHandler() {
    engine::setCrashHandler(
        [](const std::string& message, const std::string& trace) { crashHandler(message, trace); });
}

void reset() {
    state() = State{};
}

}  // namespace Boot
