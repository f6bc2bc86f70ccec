/*
 * Decides which part of its children a node shows and which touches may reach them. The setters
 * reduce a stencil to a shape in the node's own space; the point test uses that exact shape, while
 * the clip rectangle uses rect_ carried into world space. Both start from shape_, which tells
 * whether there is a stencil.
 */
#include "engine/ui/ClippingNode.h"

namespace engine::ui {

ClippingNode::Ptr ClippingNode::create(Rect stencilRect) {
    Ptr node = create();
    node->setStencilRect(stencilRect);
    return node;
}

void ClippingNode::setStencilRect(Rect rect) {
    shape_ = Shape::Rectangle;
    rect_ = rect;
}

void ClippingNode::setStencilCircle(Vec2 centre, float radius) {
    shape_ = Shape::Circle;
    centre_ = centre;
    radius_ = radius;
    // The enclosing square serves clipWorldRect: centre (50, 50) and radius 20 give {30, 30, 40,
    // 40}.
    rect_ = {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

void ClippingNode::setStencil(const Node::Ptr& stencil) {
    stencil_ = stencil;
    if (stencil) {
        // The box is read once, so moving the stencil later has no effect until it is set again.
        setStencilRect(stencil->getBoundingBox());
    } else {
        clearStencil();
    }
}

void ClippingNode::clearStencil() {
    shape_ = Shape::None;
    stencil_.reset();
}

bool ClippingNode::clipContainsWorldPoint(Vec2 worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    bool inside = false;
    switch (shape_) {
        case Shape::None:
            return true;
        case Shape::Rectangle:
            inside = rect_.containsPoint(local);
            break;
        case Shape::Circle:
            inside = local.distance(centre_) <= radius_;
            break;
    }
    // Inversion swaps the two outcomes. Without a stencil the method has already returned true,
    // inverted or not.
    return inside != inverted_;
}

std::optional<Rect> ClippingNode::clipWorldRect() const {
    // An inverted stencil shows what lies around the shape, which one rectangle cannot describe.
    if (!hasStencil() || inverted_) {
        return std::nullopt;
    }
    return nodeToWorldTransform().applyToRect(rect_);
}

void ClippingNode::copyPropertiesFrom(const Node& source) {
    Node::copyPropertiesFrom(source);
    if (const auto* clipping = dynamic_cast<const ClippingNode*>(&source)) {
        shape_ = clipping->shape_;
        rect_ = clipping->rect_;
        centre_ = clipping->centre_;
        radius_ = clipping->radius_;
        // Cloned so that the two nodes do not share one stencil node.
        stencil_ = clipping->stencil_ ? clipping->stencil_->clone() : nullptr;
        inverted_ = clipping->inverted_;
        alphaThreshold_ = clipping->alphaThreshold_;
    }
}

}  // namespace engine::ui
