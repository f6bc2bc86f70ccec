/*
 * Gives a picture widget its size from the picture it shows. loadTexture looks the natural size up
 * and keeps it, and the widget's content size follows it while adaptation is on.
 */
#include "engine/ui/ImageView.h"

#include "engine/base/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureSizes.h"

namespace engine::ui {

Size naturalTextureSize(const std::string& path, TextureResType type) {
    if (path.empty()) {
        return {};
    }
    // Frames are looked for first even for a Local picture. A missing Plist frame is logged and
    // then still looked up in the size table.
    if (const SpriteFramePtr frame = SpriteFrameCache::get().getSpriteFrameByName(path)) {
        return frame->originalSize;
    }
    if (type == TextureResType::Plist) {
        log::error("ImageView: sprite frame '{}' not found", path);
    }
    return TextureSizes::get().sizeOf(path);
}

ImageView::ImageView() {
    Widget::ignoreContentAdaptWithSize(true);
}

ImageView::Ptr ImageView::create(const std::string& path, TextureResType type) {
    Ptr image = create();
    image->loadTexture(path, type);
    return image;
}

void ImageView::loadTexture(const std::string& path, TextureResType type) {
    texture_ = path;
    textureType_ = type;
    // Kept even when the widget does not adapt, so that turning adaptation on later can apply it
    // without another lookup.
    naturalSize_ = naturalTextureSize(path, type);
    if (isIgnoreContentAdaptWithSize()) {
        setContentSize(naturalSize_);
    }
}

// Turning nine-slice off again does not bring adaptation back; that takes a call to
// ignoreContentAdaptWithSize.
void ImageView::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    if (enabled) {
        Widget::ignoreContentAdaptWithSize(false);
    }
}

void ImageView::ignoreContentAdaptWithSize(bool ignore) {
    // A nine-slice picture always stretches to the widget.
    Widget::ignoreContentAdaptWithSize(ignore && !scale9_);
    if (isIgnoreContentAdaptWithSize()) {
        setContentSize(naturalSize_);
    }
}

void ImageView::copyPropertiesFrom(const Node& source) {
    Widget::copyPropertiesFrom(source);
    // Assigned directly rather than through loadTexture, so cloning looks nothing up.
    if (const auto* image = dynamic_cast<const ImageView*>(&source)) {
        texture_ = image->texture_;
        textureType_ = image->textureType_;
        naturalSize_ = image->naturalSize_;
        scale9_ = image->scale9_;
        capInsets_ = image->capInsets_;
    }
}

}  // namespace engine::ui
