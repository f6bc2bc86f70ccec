#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine::ui {

// Local: a picture file; Plist: a frame of the sprite-frame cache.
enum class TextureResType { Local, Plist };

// The natural size of a picture: a frame's original size, else the texture-size table.
Size naturalTextureSize(const std::string& path, TextureResType type);

// A picture. By default the widget takes the picture's natural size; nine-slice pictures, and widgets told
// not to adapt, keep the size they are given.
class ImageView : public Widget {
  public:
    using Ptr = std::shared_ptr<ImageView>;

    ImageView();
    static Ptr create() { return std::make_shared<ImageView>(); }
    static Ptr create(const std::string& path, TextureResType type = TextureResType::Local);
    std::string typeName() const override { return "ImageView"; }

    void loadTexture(const std::string& path, TextureResType type = TextureResType::Local);
    const std::string& getRenderFile() const { return texture_; }
    TextureResType getRenderFileType() const { return textureType_; }
    Size getVirtualRendererSize() const { return naturalSize_; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(Rect insets) { capInsets_ = insets; }
    Rect getCapInsets() const { return capInsets_; }
    void ignoreContentAdaptWithSize(bool ignore) override;

  protected:
    Node::Ptr createCloneInstance() const override { return create(); }
    void copyPropertiesFrom(const Node& source) override;

  private:
    std::string texture_;
    TextureResType textureType_ = TextureResType::Local;
    Size naturalSize_;
    bool scale9_ = false;
    Rect capInsets_;
};

}  // namespace engine::ui
