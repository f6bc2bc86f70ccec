/*
 * Keeps a button's three picture paths, picks the one to show from the widget's bright and
 * highlighted flags, and ties the button's size to its normal picture. Loading the normal picture
 * records its natural size, which becomes the content size while the widget follows its content.
 * Scale-9 mode switches that following off and blocks it until the mode ends.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

Button::Button() {
    setTouchEnabled(true);
    Widget::ignoreContentAdaptWithSize(true);
}

Button::Ptr Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                           TextureResType type) {
    Ptr button = create();
    button->loadTextures(normal, pressed, disabled, type);
    return button;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& path, TextureResType type) {
    normal_ = path;
    textureType_ = type;
    // Recorded even when the size is not followed, so that ignoreContentAdaptWithSize(true) can
    // apply it later without loading again.
    naturalSize_ = naturalTextureSize(path, type);
    if (isIgnoreContentAdaptWithSize()) {
        setContentSize(naturalSize_);
    }
}

void Button::loadTexturePressed(const std::string& path, TextureResType) {
    pressed_ = path;
}

void Button::loadTextureDisabled(const std::string& path, TextureResType) {
    disabled_ = path;
}

ButtonState Button::getDisplayState() const {
    // Tested first, so a highlighted button that is not bright still counts as disabled.
    if (!isBright()) {
        return ButtonState::Disabled;
    }
    return isHighlighted() ? ButtonState::Pressed : ButtonState::Normal;
}

const std::string& Button::getDisplayedTexture() const {
    switch (getDisplayState()) {
        case ButtonState::Pressed:
            return pressed_.empty() ? normal_ : pressed_;
        case ButtonState::Disabled:
            return disabled_.empty() ? normal_ : disabled_;
        case ButtonState::Normal:
            break;
    }
    return normal_;
}

void Button::setScale9Enabled(bool enabled) {
    // Turning the mode off does not resume size following; that takes a call to
    // ignoreContentAdaptWithSize(true) afterwards.
    scale9_ = enabled;
    if (enabled) {
        Widget::ignoreContentAdaptWithSize(false);
    }
}

void Button::ignoreContentAdaptWithSize(bool ignore) {
    // In scale-9 mode a request for true is passed on as false, so a stretched button keeps the
    // size it was given.
    Widget::ignoreContentAdaptWithSize(ignore && !scale9_);
    if (isIgnoreContentAdaptWithSize()) {
        setContentSize(naturalSize_);
    }
}

void Button::copyPropertiesFrom(const Node& source) {
    Widget::copyPropertiesFrom(source);
    if (const auto* button = dynamic_cast<const Button*>(&source)) {
        // Fields are assigned directly, so no loader runs and resizes the copy. A new property has
        // to be added here or clones lose it.
        normal_ = button->normal_;
        pressed_ = button->pressed_;
        disabled_ = button->disabled_;
        textureType_ = button->textureType_;
        naturalSize_ = button->naturalSize_;
        titleText_ = button->titleText_;
        titleFontSize_ = button->titleFontSize_;
        titleFontName_ = button->titleFontName_;
        titleColor_ = button->titleColor_;
        pressedActionEnabled_ = button->pressedActionEnabled_;
        zoomScale_ = button->zoomScale_;
        scale9_ = button->scale9_;
        capInsets_ = button->capInsets_;
    }
}

}  // namespace engine::ui
