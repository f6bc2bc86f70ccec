/*
 * Boots the game once and connects the app's background and foreground events to notifications and
 * game events. The launcher reaches load through the registered entry; load runs install for the
 * modules and listeners, then starts the game. The shared state record holds the loaded flag and
 * the listener ids that reset needs to undo this.
 */
#include "app/AppEntry.h"

#include "app/Game.h"
#include "app/PushManager.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/init.h"
#include "app/sdkMgr/SdkMgr.h"
#include "config/Config.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "launcher/LauncherScene.h"

namespace AppEntry {
namespace {

// Registers during static initialisation; the constant exists only for that side effect.
[[maybe_unused]] const bool kEntryRegistered = LauncherScene::registerAppEntry([] { load(); });

struct State {
    bool loaded = false;
    engine::EventDispatcher::ListenerId background = 0;
    engine::EventDispatcher::ListenerId foreground = 0;
};

State& state() {
    // kept across resets: reset in its place by TestClient::resetAll
    static State instance;
    return instance;
}

}  // namespace

void onEnterBackground() {
    engine::log::info("onEnterBackground");
    engine::Audio::get().stopAllEffects();
    PushManager::scheduleNotifications();
    EventManager::sendEvent(EVT::ENTERBACKGROUND);
}

void onEnterForeground() {
    engine::log::info("onEnterForeground");
    PushManager::removeAllNotifications();
    const Config& config = Config::get();
    if (isIos(config.platform) && !config.IOS_JAILBREAK) {
        SdkMgr::orderChare();
    }
    EventManager::sendEvent(EVT::ENTERFOREGROUND);
}

void install() {
    State& s = state();
    if (s.loaded) {
        return;
    }
    // Set before the work, so a call that comes back in while the core modules load returns at
    // once.
    s.loaded = true;
    CoreStart::run();
    auto& dispatcher = engine::Director::get().eventDispatcher();
    s.background = dispatcher.addCustomEventListener(
        engine::kAppEnterBackgroundEvent, [](const auto&) { onEnterBackground(); }, 1);
    s.foreground = dispatcher.addCustomEventListener(
        engine::kAppEnterForegroundEvent, [](const auto&) { onEnterForeground(); }, 1);
    Game::get().init();
}

void load() {
    // An earlier install counts as loaded too: load then returns without calling start.
    if (state().loaded) {
        return;
    }
    install();
    Game::get().start();
}

bool isLoaded() {
    return state().loaded;
}

void reset() {
    State& s = state();
    auto& dispatcher = engine::Director::get().eventDispatcher();
    // An id of 0 means no listener was added, as when install never ran.
    if (s.background != 0) {
        dispatcher.removeListener(s.background);
    }
    if (s.foreground != 0) {
        dispatcher.removeListener(s.foreground);
    }
    s = State{};
}

}  // namespace AppEntry
