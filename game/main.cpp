// The client: boots through the launcher (hot update off unless asked for) to the point where the login scene
// opens, running the frame loop at 30 frames a second without drawing. `--window` draws it in a window a
// person plays in (until the window closes); `--screenshots DIR` walks the login road with the autopilot,
// offscreen, saves the screen each time a window opens and exits once the bag is saved.
//
//   client [--config FILE] [--root DIR] [--data-dir DIR] [--update] [--keep-running]
//          [--window | --screenshots DIR]

#include "app/Game.h"
#include "app/public/config/GameDataLoader.h"
#include "config/Config.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/SourceRoot.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Native.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TouchInput.h"
#include "launcher/Boot.h"
#include "launcher/Launcher.h"
#include "launcher/LauncherScene.h"

#ifdef HG_RENDER
#include "shell/ClientShell.h"
#endif

#include <signal.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

namespace {

// A signal only raises this flag; the frame loop reads it and the ordinary way out runs.
// kept across resets: the client binary's own, set by a signal once; no test links it
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int signal) {
    stopSignal = signal;
}

void catchStopSignals() {
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT}) {
        sigaction(signal, &action, nullptr);
    }
}

// The store is a singleton never destroyed, and the writes a lock refused live in it until it is closed:
// every return from main closes it, so they are kept for the next start.
struct StoreClosing {
    StoreClosing() = default;
    StoreClosing(const StoreClosing&) = delete;
    StoreClosing& operator=(const StoreClosing&) = delete;
    ~StoreClosing() { engine::UserDefault::get().close(); }
};

// The screenshot road, from the boot to the bag.
[[maybe_unused]] constexpr int kScreenshotSeconds = 150;

// The boot is given up once it stands still this long before the login scene: no transfer in flight (each
// has bounds of its own, up to half an hour for one that trickles) and the launcher in the same phase. An
// update that moves is never cut, however long it takes. HG_BOOT_STANDSTILL_SECONDS shortens it for tests.
int bootStandstillSeconds() {
    const char* text = std::getenv("HG_BOOT_STANDSTILL_SECONDS");
    int seconds = 0;
    if (text != nullptr) {
        const std::string_view value(text);
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
        if (error == std::errc() && end == value.data() + value.size() && seconds > 0) {
            return seconds;
        }
    }
    return 120;
}

struct Arguments {
    std::string configPath;
    std::string root = HG_SOURCE_ROOT;
    std::string dataDir;
    bool update = false;
    bool keepRunning = false;
    bool window = false;
    std::string screenshotDir;
    bool valid = true;
};

Arguments parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--config" && hasValue) {
            args.configPath = argv[++i];
        } else if (arg == "--root" && hasValue) {
            args.root = argv[++i];
        } else if (arg == "--data-dir" && hasValue) {
            args.dataDir = argv[++i];
        } else if (arg == "--update") {
            args.update = true;
        } else if (arg == "--keep-running") {
            args.keepRunning = true;
        } else if (arg == "--window") {
            args.window = true;
        } else if (arg == "--screenshots" && hasValue) {
            args.screenshotDir = argv[++i];
        } else {
            std::fprintf(stderr, "client: unknown argument %s\n", arg.c_str());
            args.valid = false;
        }
    }
    // Made absolute once: the file layer reads a relative path through its search paths, not from the
    // working folder, so a relative root would find no table.
    if (!args.root.empty()) {
        std::filesystem::path root = std::filesystem::absolute(args.root).lexically_normal();
        if (!root.has_filename() && root.has_parent_path()) {
            root = root.parent_path();
        }
        args.root = root.string();
    }
    if (args.configPath.empty()) {
        args.configPath = args.root + "/data/config.json";
    }
    if (args.window && !args.screenshotDir.empty()) {
        std::fprintf(stderr, "client: --window and --screenshots exclude each other\n");
        args.valid = false;
    }
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Arguments args = parse(argc, argv);
    if (!args.valid) {
        std::fprintf(
            stderr,
            "usage: client [--config FILE] [--root DIR] [--data-dir DIR] [--update] [--keep-running]\n"
            "              [--window | --screenshots DIR]\n");
        return 2;
    }
    catchStopSignals();
    const StoreClosing storeClosing;
    const bool screenshots = !args.screenshotDir.empty();
    const bool drawn = args.window || screenshots;
#ifdef HG_RENDER
    std::unique_ptr<shell::ClientShell> shell;
    if (drawn) {
        if (screenshots) {
            // The screenshot road is the autopilot's.
            setenv("HG_AUTOPILOT", "1", 1);
        }
        shell::ShellOptions shellOptions;
        shellOptions.screenshotDir = args.screenshotDir;
        shell = shell::ClientShell::start(shellOptions);
        if (!shell) {
            std::printf("client: no window could be opened\n");
            return 1;
        }
    }
#else
    if (drawn) {
        std::fprintf(stderr,
                     "client: built without the renderer (install SDL2 with scripts/setup, rebuild)\n");
        return 2;
    }
#endif
    auto& files = engine::FileUtils::get();
    files.setResourceRoot(args.root);
    if (!args.dataDir.empty() && !files.setWritablePath(args.dataDir)) {
        return 1;
    }
    // The packaged config tables live in the source tree's data folder, outside the resource search paths;
    // the boot puts the update root's "data/" in front of it.
    gamedata::GameDataLoader::get().setDataFolder(args.root + "/data/");

    std::shared_ptr<LauncherScene> launcher;
    Boot::Options options;
    options.configPath = args.configPath;
    options.afterLauncherStarted = [&](const std::shared_ptr<LauncherScene>& scene) {
        launcher = scene;
        // A developer asking for the update on a desktop build, where the configuration forces it off.
        if (args.update) {
            Launcher::state().needUpdate = true;
        }
    };
    Boot::run(options);
    std::printf("client: booted, launcher running (update %s)\n",
                Launcher::state().needUpdate ? "on" : "off");

    auto& director = engine::Director::get();
    const double frame = 1.0 / 30;
    const auto started = std::chrono::steady_clock::now();
    const int standstillSeconds = bootStandstillSeconds();
    auto lastMove = started;
    std::optional<LauncherScene::Phase> lastPhase;
    bool reported = false;
    while (!director.isEnded() && !engine::Native::get().exitRequested() && stopSignal == 0) {
        const auto frameStart = std::chrono::steady_clock::now();
        director.mainLoop(frame);
        if (launcher && launcher->messageBox().visible) {
            const auto& box = launcher->messageBox();
            std::printf("client: launcher asks: %s\n", box.text.c_str());
            if (box.type == 2) {
                // Answered as a player would: a tap on the box's yes button.
                const engine::Node* yes = engine::ui::findByName(launcher->messageBoxLayer(), "//Button_yes");
                if (yes == nullptr || !engine::ui::tap(*yes)) {
                    std::printf("client: the launcher's box cannot be answered\n");
                    return 1;
                }
            } else {
                std::printf("client: the update failed; exiting\n");
                return 1;
            }
        }
        if (Game::get().started && !reported) {
            reported = true;
            std::printf("client: entered the app; the login scene opens\n");
            if (!args.keepRunning && !drawn) {
                return 0;
            }
        }
#ifdef HG_RENDER
        if (shell && shell->finished()) {
            std::printf("client: %zu screenshots written to %s\n", shell->screenshots().size(),
                        args.screenshotDir.c_str());
            return 0;
        }
        if (screenshots &&
            std::chrono::steady_clock::now() - started > std::chrono::seconds(kScreenshotSeconds)) {
            std::printf("client: the screenshot road did not reach the bag in %d s\n", kScreenshotSeconds);
            return 1;
        }
#endif
        if (!reported) {
            const auto now = std::chrono::steady_clock::now();
            const auto phase = launcher ? std::optional(launcher->phase()) : std::nullopt;
            if (engine::HttpClient::get().pendingCount() > 0 || phase != lastPhase) {
                lastMove = now;
                lastPhase = phase;
            } else if (now - lastMove > std::chrono::seconds(standstillSeconds)) {
                std::printf("client: the boot stood still for %d s before the login scene\n",
                            standstillSeconds);
                return 1;
            }
        }
        std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(frame));
    }
    if (stopSignal != 0) {
        std::printf("client: signal %d; the client ends\n", static_cast<int>(stopSignal));
        return 0;
    }
    std::printf("client: the frame loop ended\n");
    return 0;
}
