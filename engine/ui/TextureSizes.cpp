/*
 * Answers how large a picture is from a JSON table instead of from the picture itself. Lookups and
 * set go through ensureLoaded, which fills the map on first use; sizeOf then tries the exact name,
 * the folder's wildcard and the default size, in that order.
 */
#include "engine/ui/TextureSizes.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <nlohmann/json.hpp>

namespace engine::ui {
namespace {

constexpr const char* kTableName = "texture_sizes.json";

// Leaves out untouched on failure, so a bad "default" entry keeps the default size that was in
// force.
bool readSize(const nlohmann::json& value, Size& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        return false;
    }
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

}  // namespace

// The instance is never deleted, so it can still be used while other static objects are being
// destroyed.
TextureSizes& TextureSizes::get() {
    static TextureSizes* instance = new TextureSizes();
    return *instance;
}

void TextureSizes::ensureLoaded() {
    if (loaded_) {
        return;
    }
    // Set before the file is read, so a missing or broken table is tried once and not again on
    // each lookup until reset.
    loaded_ = true;
    FileUtils& files = FileUtils::get();
    if (files.fullPathForFilename(kTableName).empty()) {
        return;
    }
    const std::optional<std::string> text = files.getStringFromFile(kTableName);
    if (!text) {
        return;
    }
    // The last argument turns exceptions off; bad JSON comes back as a discarded value, tested
    // next.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log::error("TextureSizes: '{}' is not a JSON object; every picture has the default size", kTableName);
        return;
    }
    const nlohmann::json* table = &root;
    if (root.contains("sizes") && root["sizes"].is_object()) {
        table = &root["sizes"];
        if (root.contains("default") && !readSize(root["default"], defaultSize_)) {
            log::error("TextureSizes: '{}' has a bad default size", kTableName);
        }
    }
    for (const auto& [name, value] : table->items()) {
        Size size;
        if (!readSize(value, size)) {
            log::error("TextureSizes: bad size for '{}' in '{}'", name, kTableName);
            continue;
        }
        sizes_.try_emplace(name, size);
    }
}

// A name ending in "/*" stands for every picture of that folder (the hero figures, one per hero id), unless
// the picture has an entry of its own.
Size TextureSizes::sizeOf(const std::string& path) {
    ensureLoaded();
    if (const auto found = sizes_.find(path); found != sizes_.end()) {
        return found->second;
    }
    if (const std::size_t slash = path.find_last_of('/'); slash != std::string::npos) {
        if (const auto folder = sizes_.find(path.substr(0, slash + 1) + "*"); folder != sizes_.end()) {
            return folder->second;
        }
    }
    return defaultSize_;
}

bool TextureSizes::contains(const std::string& path) {
    ensureLoaded();
    if (sizes_.count(path) != 0) {
        return true;
    }
    const std::size_t slash = path.find_last_of('/');
    return slash != std::string::npos && sizes_.count(path.substr(0, slash + 1) + "*") != 0;
}

void TextureSizes::set(const std::string& path, Size size) {
    // Loading first lets the assignment below replace the size from the table.
    ensureLoaded();
    sizes_[path] = size;
}

// Sizes given through set are dropped along with those from the file.
void TextureSizes::reset() {
    loaded_ = false;
    defaultSize_ = kDefaultSize;
    sizes_.clear();
}

}  // namespace engine::ui
