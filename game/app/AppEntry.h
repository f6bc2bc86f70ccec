#pragma once

// The app entry, loaded once by the launcher's enter-app step: loads the core modules, hooks the app's
// background and foreground events (priority 1), then runs `init` and `start` of the game object.
namespace AppEntry {

// Everything the entry sets up before the game starts: the core modules with their hooks, the two
// listeners, and the game object's `init` with the login-phase modules. Once only. The game then enters the
// login scene, whose staged loader walks the module list; the test client loads that list at once instead
// (`ResLoadMgr::loadAll`), so both run with the same modules and hooks.
void install();
// `install`, then `start` of the game object.
void load();
bool isLoaded();

// The two listeners, in the order of their steps.
void onEnterBackground();
void onEnterForeground();

// Removes the listeners and forgets the load, for the next test.
void reset();

}  // namespace AppEntry
