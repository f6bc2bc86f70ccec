#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The staged loader: loads the module list ten
// modules per frame behind the login screen, then calls the one pending callback on the next frame.
namespace ResLoadMgr {

using Callback = std::function<void()>;

inline constexpr int kModulesPerFrame = 10;

// Starts or restarts loading; nothing when everything is loaded. A restart keeps the position.
void start();
// True when the list is exhausted (the callback is then not kept: the caller runs its step itself);
// otherwise keeps the callback as the pending one, replacing an earlier one, and returns false.
bool isLoaded(Callback callback = nullptr);

// One per-frame step, as the schedule runs it.
void step();
// The rest of the list at once, then what the last step does (the report of unloaded modules, the pending
// callback): for a client that does not wait behind a login screen.
void loadAll();
bool isRunning();
// 1-based position of the next module to load.
std::size_t index();

// The list the loader walks; GameScriptConfig by default, a test may give its own.
void setModuleList(std::vector<std::string> modules);
const std::vector<std::string>& moduleList();

// Idle again at the start of the list; the list goes back to GameScriptConfig.
void reset();

}  // namespace ResLoadMgr
