/*
 * Reaches the window host by casting the current scene.
 */
#include "app/ui/GameUI/WindowHost.h"

#include "app/Game.h"

#include "engine/base/Scene.h"

WindowHost* WindowHost::current() {
    // Null when the scene has gone or is no host.
    return dynamic_cast<WindowHost*>(Game::get().curScene.lock().get());
}
