/*
 * Holds a panel's background, layout and clipping settings and answers questions about its
 * clipping. The setters only store values, with no layout or drawing done here. Clipping is asked
 * in two steps: clipsChildren tells whether it applies, and the point test and the world rectangle
 * tell where.
 */
#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine::ui {

enum class LayoutType { Absolute, Vertical, Horizontal, Relative };
// None is the default, so a colour set on its own leaves the type at None; the layout loader sets
// Solid along with the colour.
enum class BackGroundColorType { None, Solid, Gradient };

// The panel of the layout editor: a widget with a background (colour or picture) that may clip its children.
// Its layout type is kept as data; children stay where they are put.
class Layout : public Widget {
  public:
    using Ptr = std::shared_ptr<Layout>;

    Layout() = default;
    static Ptr create() { return std::make_shared<Layout>(); }
    std::string typeName() const override { return "Layout"; }

    virtual void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }
    void setLayoutType(LayoutType type) { layoutType_ = type; }
    LayoutType getLayoutType() const { return layoutType_; }

    void setBackGroundColorType(BackGroundColorType type) { backGroundColorType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return backGroundColorType_; }
    void setBackGroundColor(Color3B color) { backGroundColor_ = color; }
    Color3B getBackGroundColor() const { return backGroundColor_; }
    void setBackGroundColorOpacity(std::uint8_t opacity) { backGroundColorOpacity_ = opacity; }
    std::uint8_t getBackGroundColorOpacity() const { return backGroundColorOpacity_; }
    void setBackGroundImage(const std::string& path) { backGroundImage_ = path; }
    const std::string& getBackGroundImageFile() const { return backGroundImage_; }
    void setBackGroundImageScale9Enabled(bool enabled) { backGroundImageScale9_ = enabled; }
    bool isBackGroundImageScale9Enabled() const { return backGroundImageScale9_; }

    // The two answers below do not look at this flag, so it has to be asked first.
    bool clipsChildren() const override { return clippingEnabled_; }
    // The panel's own rectangle.
    bool clipContainsWorldPoint(Vec2 worldPoint) const override;
    // The upright box around the panel: for a rotated panel it is larger than the area
    // clipContainsWorldPoint accepts.
    std::optional<Rect> clipWorldRect() const override { return getWorldBoundingBox(); }

  protected:
    Node::Ptr createCloneInstance() const override { return create(); }
    void copyPropertiesFrom(const Node& source) override;

  private:
    bool clippingEnabled_ = false;
    LayoutType layoutType_ = LayoutType::Absolute;
    BackGroundColorType backGroundColorType_ = BackGroundColorType::None;
    Color3B backGroundColor_;
    // Kept apart from the colour, which has no alpha of its own; 255 is opaque.
    std::uint8_t backGroundColorOpacity_ = 255;
    std::string backGroundImage_;
    bool backGroundImageScale9_ = false;
};

}  // namespace engine::ui
