#pragma once

#include "launcher/FileList.h"
#include "launcher/LauncherScene.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The boot entry and the crash handler.
namespace Boot {

// The four resource folders, in search order.
inline constexpr std::array<const char*, 4> GameResPath{"src/", "res/", "res/ui/", "res/animation/"};
inline constexpr const char* kUpdateFolder = "upd/";
// Hot-updated config tables, under the update root.
inline constexpr const char* kUpdateDataFolder = "data/";

// The writable folder + "upd/".
std::string updateRoot();

// Rebuilds the search paths from scratch: each folder of GameResPath that exists under the update root, then
// the four packaged folders, in the same order. The config loader is pointed at the update root's "data/"
// too, so a hot-updated table wins over the packaged one.
void AddSearchPath();

// The packaged file list as the boot read it; nothing when it is missing or not a valid list.
const std::optional<FileList>& SrcFlist();

struct Options {
    // The configuration file; "" keeps the configuration already in force.
    std::string configPath;
    // What the launcher scene does on entering the app and at each update step (tests replace them).
    LauncherScene::Options launcher;
    // Called right after the launcher scene runs, with it.
    std::function<void(const std::shared_ptr<LauncherScene>&)> afterLauncherStarted;
};

// The boot sequence: search paths, packaged file list, configuration (once per process), crash handler, then
// the launcher scene under a protected call. Running it again (the launcher does after deleting the update
// folder) rebuilds the search paths, re-reads the packaged list and starts the launcher anew.
void run(const Options& options = {});
// Runs the boot again with the options of the first run.
void rerun();

// The crash handler: the separator lines, the text, the statistics report and (desktop builds) the alert
// whose first button ends the app. Returns the text it built: the message followed by the trace.
std::string crashHandler(const std::string& message, const std::string& trace);
// Installs crashHandler as the engine's handler of uncaught errors.
void installCrashHandler();

// Forgets what the boot keeps (packaged list, loaded configuration, options), for the next test.
void reset();

}  // namespace Boot
