/*
 * Tests points against a panel's clip area and copies a panel's properties for cloning.
 */
#include "engine/ui/Layout.h"

namespace engine::ui {

bool Layout::clipContainsWorldPoint(Vec2 worldPoint) const {
    const Size size = getContentSize();
    // The point is brought into the panel's own space, so a rotated or scaled panel is tested by
    // its true shape, not its bounding box.
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

void Layout::copyPropertiesFrom(const Node& source) {
    Widget::copyPropertiesFrom(source);
    if (const auto* layout = dynamic_cast<const Layout*>(&source)) {
        clippingEnabled_ = layout->clippingEnabled_;
        layoutType_ = layout->layoutType_;
        backGroundColorType_ = layout->backGroundColorType_;
        backGroundColor_ = layout->backGroundColor_;
        backGroundColorOpacity_ = layout->backGroundColorOpacity_;
        backGroundImage_ = layout->backGroundImage_;
        backGroundImageScale9_ = layout->backGroundImageScale9_;
    }
}

}  // namespace engine::ui
