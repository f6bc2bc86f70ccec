#pragma once

#include <string>
#include <vector>

// The hooks of the four hook bags that nobody has installed yet, as "<bag>.<hook>": once the modules have
// loaded, each is a port its owner forgot to fill.
namespace HookReport {

std::vector<std::string> neutralHooks();
// One error line naming them (nothing when every hook is installed).
void logNeutralHooks();

}  // namespace HookReport
