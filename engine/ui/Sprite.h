#pragma once

#include "engine/base/Node.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::ui {

// One picture of a sprite sheet.
struct SpriteFrame {
    std::string name;
    std::string texture;  // the sheet's picture, or the picture itself for a frame made from a file
    Rect rect;            // where it lies in the sheet
    bool rotated = false;
    Vec2 offset;
    Size originalSize;       // the untrimmed size: what a sprite showing the frame measures
    std::string sourceFile;  // the sheet file that added it; "" for frames added by code
};
using SpriteFramePtr = std::shared_ptr<const SpriteFrame>;

// Frames by name, loaded from sprite sheets. The sheets are small JSON files standing in for the ".plist"
// ones (a ".plist" name that does not exist is read from the ".json" file of the same base name):
//   { "texture": "ui/common.png",
//     "frames": { "btn_ok.png": { "rect": [0, 0, 120, 48], "rotated": false, "offset": [0, 0],
//                                  "sourceSize": [120, 48] },
//                 "icon.png": [120, 0, 64, 64] } }
// "texture" defaults to the sheet's base name with ".png"; "sourceSize" to the rect's size.
// Each file keeps a count of the loads asked for it, so that the windows sharing a sheet can release it.
// Sprites hold their frames, so removing a sheet never breaks a sprite on the screen.
class SpriteFrameCache {
  public:
    static SpriteFrameCache& get();

    // Counts one use of the file; it is read on the first. False (logged) when it is missing or malformed.
    bool addSpriteFramesWithFile(const std::string& file);
    // Drops the file's frames at once, whatever its count.
    void removeSpriteFramesFromFile(const std::string& file);
    // One use less; at zero the file's frames are dropped. Returns whether they were.
    bool releaseSpriteFramesFromFile(const std::string& file);
    int fileUseCount(const std::string& file) const;
    bool isFileLoaded(const std::string& file) const { return fileUseCount(file) > 0; }

    void addSpriteFrame(SpriteFrame frame);
    // Null when no frame has that name (not logged: callers probe with it).
    SpriteFramePtr getSpriteFrameByName(std::string_view name) const;
    void removeSpriteFrameByName(std::string_view name);
    std::size_t frameCount() const { return frames_.size(); }

    void reset();

  private:
    SpriteFrameCache() = default;

    std::map<std::string, SpriteFramePtr, std::less<>> frames_;
    std::unordered_map<std::string, int> fileUses_;
};

// A picture on the screen: a whole texture file or a frame of a sprite sheet. Its content size is the
// picture's natural size (TextureSizes for files, the frame's original size for frames).
class Sprite : public Node {
  public:
    using Ptr = std::shared_ptr<Sprite>;

    Sprite() = default;
    // Stops the actions while the sprite is still whole: an animation that restores its frame touches it.
    ~Sprite() override { stopAllActions(); }
    static Ptr create() { return std::make_shared<Sprite>(); }
    static Ptr create(const std::string& texturePath);
    // A sprite without a picture (and a logged error) when the frame is unknown.
    static Ptr createWithSpriteFrameName(const std::string& frameName);
    static Ptr createWithSpriteFrame(SpriteFramePtr frame);
    std::string typeName() const override { return "Sprite"; }

    void setTexture(const std::string& path);
    const std::string& getTexture() const { return texture_; }
    // False (logged, the picture unchanged) when the frame is unknown.
    bool setSpriteFrame(const std::string& frameName);
    void setSpriteFrame(SpriteFramePtr frame);
    SpriteFramePtr getSpriteFrame() const { return frame_; }
    // The shown frame's name; "" for a whole texture.
    std::string getSpriteFrameName() const { return frame_ ? frame_->name : std::string(); }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setGrayed(bool grayed) { grayed_ = grayed; }
    bool isGrayed() const { return grayed_; }

  protected:
    Node::Ptr createCloneInstance() const override { return create(); }
    void copyPropertiesFrom(const Node& source) override;

  private:
    std::string texture_;
    SpriteFramePtr frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool grayed_ = false;
};

}  // namespace engine::ui
