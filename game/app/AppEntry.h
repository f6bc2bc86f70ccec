#pragma once

// The app entry, loaded once by the launcher's enter-app step: loads the core modules, hooks the app's
// background and foreground events (priority 1), then runs `init` and `start` of the game object.
namespace AppEntry {

void load();
bool isLoaded();

// The two listeners, in the order of their steps.
void onEnterBackground();
void onEnterForeground();

// Removes the listeners and forgets the load, for the next test.
void reset();

}  // namespace AppEntry
