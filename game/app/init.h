#pragma once

#include <string>
#include <vector>

// The core start (`app/init`): the runtime core and the shared window machinery, loaded once each, in a
// fixed order (the global constants and the notifications read config tables while they load, so they come
// after the config loader; the last schema module needs the schema machinery).
namespace CoreStart {

const std::vector<std::string>& coreModules();

// Registers the loaders of the runtime core's own modules; safe to call again.
void registerCoreModules();

// Loads the core modules in order.
void run();

}  // namespace CoreStart
