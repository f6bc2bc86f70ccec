#pragma once

#include <string>
#include <vector>

// The module list: every module the staged loader loads after boot, in load order. Its first 66 entries are
// fixed (schemas, item model, main scene, monster parts, main screen and first features); the feature modules
// follow, and the list ends with "app/ui/shareCharge/shareChargeMsg". A module listed twice loads once.
const std::vector<std::string>& GameScriptConfig();

// The modules of the login phase, in order: the login scene, the message boxes, the login windows.
const std::vector<std::string>& loginPhaseModules();

// Registered modules that nothing has loaded, each logged as an error: after the whole list has loaded, such
// a module is one whose registrar names a path no list holds, so its handlers were never registered.
std::vector<std::string> reportUnloadedModules();

namespace GameModule {
// Loads the login-phase modules (through reloadScript).
void init();
}  // namespace GameModule

void reloadScript();
