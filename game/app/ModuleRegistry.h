#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Modules by path ("app/scene/MainScene"). A module is C++ code that registers its message handlers, event
// listeners and data pools when it is "loaded"; each area registers a loader per module path it owns. Loading
// runs the loader once; a module already loaded is not run again until it is forgotten.
namespace ModuleRegistry {

using Loader = std::function<void()>;

// Registers (or replaces) the loader of a path.
void add(const std::string& path, Loader loader);
bool has(std::string_view path);
bool isLoaded(std::string_view path);

enum class LoadResult { Loaded, AlreadyLoaded, NotBuilt };
// Runs the module's loader the first time; a path without a loader is marked loaded and reported as not
// built (logged once). Nothing is caught: a loader that throws leaves the module unloaded.
LoadResult require(const std::string& path);
// Drops the module from the loaded set, so the next require runs it again.
void forget(std::string_view path);

std::size_t loadedCount();
// Forgets which modules were loaded; the registrations stay.
void resetLoaded();
// Drops registrations and loaded marks alike.
void clear();

}  // namespace ModuleRegistry
