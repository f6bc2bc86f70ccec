#include "app/ModuleRegistry.h"

#include "engine/base/Log.h"

#include <map>
#include <optional>
#include <set>

namespace ModuleRegistry {
namespace {

using LoaderMap = std::map<std::string, Loader, std::less<>>;

struct Registry {
    LoaderMap loaders;
    std::set<std::string, std::less<>> loaded;
    // What clear() restores: the loaders as they stood at its first call, which a test makes before it
    // registers anything, so only what the static registrars put in before main.
    std::optional<LoaderMap> staticLoaders;
    // Paths that two registrars claimed, before logging is up; reported at the first require.
    std::vector<std::string> duplicates;
};

// Function-local so that a registrar in any translation unit finds it constructed, whatever the order of
// static initialisation.
Registry& registry() {
    // kept across resets: reset in its place by TestClient::resetAll
    static Registry instance;
    return instance;
}

void reportDuplicates() {
    auto& duplicates = registry().duplicates;
    for (const std::string& path : duplicates) {
        engine::log::error("module {} is registered by two registrars; the later one is used", path);
    }
    duplicates.clear();
}

}  // namespace

bool registerModule(std::string path, Loader loader) {
    Registry& r = registry();
    auto [at, inserted] = r.loaders.try_emplace(std::move(path));
    if (!inserted) {
        r.duplicates.push_back(at->first);
    }
    at->second = std::move(loader);
    return true;
}

void add(const std::string& path, Loader loader) {
    registry().loaders[path] = std::move(loader);
}

bool has(std::string_view path) {
    return registry().loaders.contains(path);
}

bool isLoaded(std::string_view path) {
    return registry().loaded.contains(path);
}

std::vector<std::string> paths() {
    std::vector<std::string> all;
    for (const auto& [path, loader] : registry().loaders) {
        all.push_back(path);
    }
    return all;
}

LoadResult require(const std::string& path) {
    reportDuplicates();
    Registry& r = registry();
    if (r.loaded.contains(path)) {
        return LoadResult::AlreadyLoaded;
    }
    const auto found = r.loaders.find(path);
    if (found == r.loaders.end()) {
        r.loaded.insert(path);
        engine::log::debug("module {} has no loader of its own; nothing to load", path);
        return LoadResult::NoLoader;
    }
    // Copied: a loader may register further modules while it runs.
    const Loader loader = found->second;
    if (loader) {
        loader();
    }
    r.loaded.insert(path);
    return LoadResult::Loaded;
}

void forget(std::string_view path) {
    auto& loaded = registry().loaded;
    const auto found = loaded.find(path);
    if (found != loaded.end()) {
        loaded.erase(found);
    }
}

std::size_t loadedCount() {
    return registry().loaded.size();
}

void resetLoaded() {
    registry().loaded.clear();
}

void clear() {
    Registry& r = registry();
    if (!r.staticLoaders) {
        r.staticLoaders = r.loaders;
    }
    r.loaders = *r.staticLoaders;
    r.loaded.clear();
}

}  // namespace ModuleRegistry
