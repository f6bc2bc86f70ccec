#pragma once

#include <string>
#include <string_view>
#include <vector>

// The hooks of the four hook bags that nobody has installed yet, as "<bag>.<hook>": once the modules have
// loaded, each is a port its owner forgot to fill.
namespace HookReport {

std::vector<std::string> neutralHooks();
// A hook bag kept above this floor names its unset hooks through this, once, before main.
using NeutralHooks = std::vector<std::string> (*)();
bool addHookBag(std::string_view bag, NeutralHooks list);
// One error line naming them (nothing when every hook is installed).
void logNeutralHooks();

}  // namespace HookReport
