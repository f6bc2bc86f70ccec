/*
 * Declares a touchable button whose look is derived on demand instead of stored. The widget's
 * flags give the display state, and the state gives the picture path. The title, zoom and cap
 * inset setters just keep values for whoever draws the button, while the normal picture and the
 * scale-9 flag also affect its size.
 */
#pragma once

#include "engine/ui/ImageView.h"

#include <string>

namespace engine::ui {

// Derived by getDisplayState and not stored, so it cannot fall out of step with the widget's
// flags.
enum class ButtonState { Normal, Pressed, Disabled };

// A button with normal, pressed and disabled pictures and a title. Not bright (or disabled) it shows its
// disabled picture; pressed (highlighted) it shows its pressed picture; a missing picture falls back to the
// normal one. Touch enabled from the start.
class Button : public Widget {
  public:
    using Ptr = std::shared_ptr<Button>;

    Button();
    static Ptr create() { return std::make_shared<Button>(); }
    static Ptr create(const std::string& normal, const std::string& pressed = "",
                      const std::string& disabled = "", TextureResType type = TextureResType::Local);
    std::string typeName() const override { return "Button"; }

    // The type goes to the three loaders, but the normal one alone stores it and measures its
    // picture.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::Local);
    void loadTextureNormal(const std::string& path, TextureResType type = TextureResType::Local);
    void loadTexturePressed(const std::string& path, TextureResType type = TextureResType::Local);
    void loadTextureDisabled(const std::string& path, TextureResType type = TextureResType::Local);
    const std::string& getNormalFile() const { return normal_; }
    const std::string& getPressedFile() const { return pressed_; }
    const std::string& getDisabledFile() const { return disabled_; }

    ButtonState getDisplayState() const;
    // Refers to one of the path members, so the reference lasts no longer than the button and
    // changes when that path is loaded again. It is empty when neither the state's picture nor the
    // normal one is set.
    const std::string& getDisplayedTexture() const;
    // False for a highlighted button that is not bright, since Disabled wins.
    bool isPressed() const { return getDisplayState() == ButtonState::Pressed; }

    void setTitleText(std::string text) { titleText_ = std::move(text); }
    const std::string& getTitleText() const { return titleText_; }
    void setTitleFontSize(float size) { titleFontSize_ = size; }
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleFontName(std::string name) { titleFontName_ = std::move(name); }
    const std::string& getTitleFontName() const { return titleFontName_; }
    void setTitleColor(Color3B color) { titleColor_ = color; }
    Color3B getTitleColor() const { return titleColor_; }

    // The press zoom is the renderer's; the flag and scale are kept.
    void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
    bool isPressedActionEnabled() const { return pressedActionEnabled_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    // Stores the insets without turning scale-9 on.
    void setCapInsets(Rect insets) { capInsets_ = insets; }
    Rect getCapInsets() const { return capInsets_; }
    // The normal picture's own size, which differs from the content size once the button is
    // stretched or sized by hand.
    Size getVirtualRendererSize() const { return naturalSize_; }
    void ignoreContentAdaptWithSize(bool ignore) override;

  protected:
    // Supplies the blank button that copyPropertiesFrom can then fill.
    Node::Ptr createCloneInstance() const override { return create(); }
    void copyPropertiesFrom(const Node& source) override;

  private:
    std::string normal_;
    std::string pressed_;
    std::string disabled_;
    TextureResType textureType_ = TextureResType::Local;
    // Written by loadTextureNormal and by copying; the pressed and disabled pictures do not affect
    // it.
    Size naturalSize_;
    std::string titleText_;
    float titleFontSize_ = 20;
    std::string titleFontName_;
    Color3B titleColor_;
    bool pressedActionEnabled_ = false;
    float zoomScale_ = 0.1f;
    bool scale9_ = false;
    Rect capInsets_;
};

}  // namespace engine::ui
