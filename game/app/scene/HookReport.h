#pragma once

#include <string>
#include <vector>

// The hooks of the four hook bags that nobody has installed yet, as "<bag>.<hook>": what a run is still
// missing of the subsystems built later.
namespace HookReport {

std::vector<std::string> neutralHooks();
// One log line naming them (nothing when every hook is installed).
void logNeutralHooks();

}  // namespace HookReport
