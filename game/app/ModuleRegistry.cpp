#include "app/ModuleRegistry.h"

#include "engine/base/Log.h"

#include <map>
#include <set>

namespace ModuleRegistry {
namespace {

struct Registry {
    std::map<std::string, Loader, std::less<>> loaders;
    std::set<std::string, std::less<>> loaded;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

void add(const std::string& path, Loader loader) {
    registry().loaders[path] = std::move(loader);
}

bool has(std::string_view path) {
    return registry().loaders.contains(path);
}

bool isLoaded(std::string_view path) {
    return registry().loaded.contains(path);
}

LoadResult require(const std::string& path) {
    Registry& r = registry();
    if (r.loaded.contains(path)) {
        return LoadResult::AlreadyLoaded;
    }
    const auto found = r.loaders.find(path);
    if (found == r.loaders.end()) {
        r.loaded.insert(path);
        engine::log::debug("module {} is not built; nothing to load", path);
        return LoadResult::NotBuilt;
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
    registry().loaders.clear();
    registry().loaded.clear();
}

}  // namespace ModuleRegistry
