#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Modules by path ("app/scene/MainScene"). A module is C++ code that registers its message handlers, event
// listeners and data pools when it is "loaded"; each area registers a loader per module path it owns. Loading
// runs the loader once; a module already loaded is not run again until it is forgotten.
//
// Areas register from static registrars in their own files (before main, in any order: the registry is a
// function-local static), e.g. HG_REGISTER_MODULE("app/ui/bag/Init", [] { BagMsg::registerHandlers(); });
namespace ModuleRegistry {

using Loader = std::function<void()>;

// For static registrars: registers the loader and returns true for the registrar to hold. Safe before main:
// the registry is a function-local static and nothing here logs. A path registered twice keeps the later
// loader and is reported at the first require.
bool registerModule(std::string path, Loader loader);
// Registers (or replaces) the loader of a path.
void add(const std::string& path, Loader loader);
bool has(std::string_view path);
bool isLoaded(std::string_view path);
// Every path with a loader, in path order.
std::vector<std::string> paths();

enum class LoadResult { Loaded, AlreadyLoaded, NoLoader };
// Runs the module's loader the first time; a path without a loader (a path of the module list whose code
// another module loads here) is marked loaded and reported so (logged once). Nothing is caught: a loader that
// throws leaves the module unloaded.
LoadResult require(const std::string& path);
// Drops the module from the loaded set, so the next require runs it again.
void forget(std::string_view path);

std::size_t loadedCount();
// Forgets which modules were loaded; the registrations stay.
void resetLoaded();
// For tests: forgets the loaded marks and every registration made since the first clear(), and puts back
// any loader those replaced. A test suite clears before it registers anything, so what survives is exactly
// what the static registrars registered before main (they never run again).
void clear();

}  // namespace ModuleRegistry

#define HG_MODULE_REGISTRAR_INNER(line) kModuleRegistered##line
#define HG_MODULE_REGISTRAR(line) HG_MODULE_REGISTRAR_INNER(line)
// Registers a built-in module from its area's source file, once per program.
#define HG_REGISTER_MODULE(path, ...)                              \
    namespace {                                                    \
    [[maybe_unused]] const bool HG_MODULE_REGISTRAR(__COUNTER__) = \
        ::ModuleRegistry::registerModule(path, __VA_ARGS__);       \
    }                                                              \
    static_assert(true, "HG_REGISTER_MODULE ends with a semicolon")
