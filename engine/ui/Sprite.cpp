/*
 * Reads sprite sheets from JSON into a shared table of frames kept by name, and gives sprites
 * their picture from a frame or from a whole texture file. A sheet name is resolved to a real file
 * and parsed, and its readable entries become immutable shared frames tagged with the name that
 * was asked for. That same name is the key of the use counts, so adding, releasing and removing a
 * sheet must use one spelling. A sprite holds the pointer to its frame and takes its texture path
 * and size from it, so later changes to the table do not reach it.
 */
#include "engine/ui/Sprite.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/TextureSizes.h"

#include <nlohmann/json.hpp>

namespace engine::ui {
namespace {

// Swaps the part after the last dot, or appends when the file name has none. A dot before the last
// slash belongs to a folder: "ui/common.plist" becomes "ui/common.json", while "ui.v2/common"
// becomes "ui.v2/common.json".
std::string withExtension(const std::string& file, const std::string& extension) {
    const std::size_t slash = file.find_last_of('/');
    const std::size_t dot = file.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? file.substr(0, dot) : file) + extension;
}

// The sheet file to read for the name asked: itself, or the JSON stand-in of a ".plist".
std::string resolveSheet(const std::string& file) {
    FileUtils& files = FileUtils::get();
    if (!files.fullPathForFilename(file).empty()) {
        return file;
    }
    const std::string json = withExtension(file, ".json");
    // A missing ".json" name maps to itself, so it is not looked up a second time. An empty result
    // means not found.
    return json != file && !files.fullPathForFilename(json).empty() ? json : std::string();
}

// The count must match exactly, and out needs room for that many floats. On false, out may already
// hold some of the values.
bool readNumbers(const nlohmann::json& value, std::size_t count, float* out) {
    if (!value.is_array() || value.size() != count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) {
            return false;
        }
        out[i] = value[i].get<float>();
    }
    return true;
}

// Takes a bare array of four numbers or an object with "rect"; nothing else is required. An
// optional field of the wrong type or length is skipped and its default stays.
bool readFrame(const nlohmann::json& value, SpriteFrame& frame) {
    float rect[4];
    if (value.is_array()) {
        if (!readNumbers(value, 4, rect)) {
            return false;
        }
    } else if (!value.is_object() || !value.contains("rect") || !readNumbers(value["rect"], 4, rect)) {
        return false;
    }
    frame.rect = {rect[0], rect[1], rect[2], rect[3]};
    // Set first, so that a frame without a usable "sourceSize" measures as its rect: [120, 0, 64,
    // 64] gives 64 by 64.
    frame.originalSize = frame.rect.size;
    if (!value.is_object()) {
        return true;
    }
    float pair[2];
    if (value.contains("rotated") && value["rotated"].is_boolean()) {
        frame.rotated = value["rotated"].get<bool>();
    }
    if (value.contains("offset") && readNumbers(value["offset"], 2, pair)) {
        frame.offset = {pair[0], pair[1]};
    }
    if (value.contains("sourceSize") && readNumbers(value["sourceSize"], 2, pair)) {
        frame.originalSize = {pair[0], pair[1]};
    }
    return true;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::get() {
    // Created on the first call and never deleted, so it still exists for objects destroyed late
    // in the program's exit.
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return *instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& file) {
    auto uses = fileUses_.find(file);
    if (uses != fileUses_.end()) {
        // A repeated load does not read the file, so frames removed by name in between do not come
        // back.
        ++uses->second;
        return true;
    }
    const std::string sheet = resolveSheet(file);
    if (sheet.empty()) {
        log::error("SpriteFrameCache: sprite sheet '{}' not found", file);
        return false;
    }
    const std::optional<std::string> text = FileUtils::get().getStringFromFile(sheet);
    // With exceptions off, bad JSON comes back as a discarded value, and unreadable text gives a
    // null one. The check below turns both away.
    const nlohmann::json root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (root.is_discarded() || !root.is_object() || !root.contains("frames") || !root["frames"].is_object()) {
        log::error("SpriteFrameCache: sprite sheet '{}' is malformed (expected an object with \"frames\")",
                   sheet);
        return false;
    }
    const std::string texture = root.contains("texture") && root["texture"].is_string()
                                    ? root["texture"].get<std::string>()
                                    : withExtension(file, ".png");
    for (const auto& [name, value] : root["frames"].items()) {
        SpriteFrame frame;
        if (!readFrame(value, frame)) {
            log::error("SpriteFrameCache: bad frame '{}' in '{}'", name, sheet);
            // A bad entry is left out, and the sheet still counts as loaded.
            continue;
        }
        frame.name = name;
        frame.texture = texture;
        // The name asked for, not the resolved sheet, because removal compares it with the key of
        // fileUses_.
        frame.sourceFile = file;
        // A frame of the same name from another sheet is replaced and now belongs to this file, so
        // removing the earlier sheet leaves it in place.
        frames_[name] = std::make_shared<const SpriteFrame>(std::move(frame));
    }
    // Counted only after success: a failed load leaves no entry, and the next call tries the file
    // again.
    fileUses_[file] = 1;
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& file) {
    fileUses_.erase(file);
    std::erase_if(frames_, [&](const auto& entry) { return entry.second->sourceFile == file; });
}

bool SpriteFrameCache::releaseSpriteFramesFromFile(const std::string& file) {
    auto uses = fileUses_.find(file);
    if (uses == fileUses_.end()) {
        return false;
    }
    // After two loads, the first release brings the count to 1 and keeps the frames; the second
    // brings it to 0 and drops them.
    if (--uses->second > 0) {
        return false;
    }
    removeSpriteFramesFromFile(file);
    return true;
}

int SpriteFrameCache::fileUseCount(const std::string& file) const {
    const auto uses = fileUses_.find(file);
    return uses == fileUses_.end() ? 0 : uses->second;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame frame) {
    if (frame.originalSize == Size()) {
        frame.originalSize = frame.rect.size;
    }
    // Copied out because the right side of the assignment below runs first and empties the frame.
    std::string name = frame.name;
    frames_[std::move(name)] = std::make_shared<const SpriteFrame>(std::move(frame));
}

SpriteFramePtr SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    const auto found = frames_.find(name);
    if (found != frames_.end()) {
        frames_.erase(found);
    }
}

void SpriteFrameCache::reset() {
    frames_.clear();
    fileUses_.clear();
}

Sprite::Ptr Sprite::create(const std::string& texturePath) {
    Ptr sprite = create();
    sprite->setTexture(texturePath);
    return sprite;
}

Sprite::Ptr Sprite::createWithSpriteFrameName(const std::string& frameName) {
    Ptr sprite = create();
    sprite->setSpriteFrame(frameName);
    return sprite;
}

Sprite::Ptr Sprite::createWithSpriteFrame(SpriteFramePtr frame) {
    Ptr sprite = create();
    sprite->setSpriteFrame(std::move(frame));
    return sprite;
}

void Sprite::setTexture(const std::string& path) {
    texture_ = path;
    // Without a frame, getSpriteFrameName gives "" again, which marks a whole texture.
    frame_.reset();
    setContentSize(path.empty() ? Size() : TextureSizes::get().sizeOf(path));
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFramePtr frame = SpriteFrameCache::get().getSpriteFrameByName(frameName);
    if (!frame) {
        log::error("Sprite: sprite frame '{}' not found", frameName);
        return false;
    }
    setSpriteFrame(std::move(frame));
    return true;
}

void Sprite::setSpriteFrame(SpriteFramePtr frame) {
    // Null changes nothing; the current picture stays.
    if (!frame) {
        return;
    }
    texture_ = frame->texture;
    setContentSize(frame->originalSize);
    // Moved last, since the lines above still read from it.
    frame_ = std::move(frame);
}

void Sprite::copyPropertiesFrom(const Node& source) {
    Node::copyPropertiesFrom(source);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&source)) {
        texture_ = sprite->texture_;
        frame_ = sprite->frame_;
        flippedX_ = sprite->flippedX_;
        flippedY_ = sprite->flippedY_;
        grayed_ = sprite->grayed_;
    }
}

}  // namespace engine::ui
