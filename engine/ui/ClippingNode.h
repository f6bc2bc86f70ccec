#pragma once

#include "engine/ui/Widget.h"

#include <memory>

namespace engine::ui {

// Shows its children only inside its stencil: a rectangle or a circle in its own space (a stencil node counts
// by its bounding box). Inverted, it shows them only outside. Touches follow what is shown.
class ClippingNode : public Node, public Clipper {
  public:
    using Ptr = std::shared_ptr<ClippingNode>;

    ClippingNode() = default;
    static Ptr create() { return std::make_shared<ClippingNode>(); }
    static Ptr create(Rect stencilRect);
    std::string typeName() const override { return "ClippingNode"; }

    void setStencilRect(Rect rect);
    void setStencilCircle(Vec2 centre, float radius);
    // The node's bounding box, in this node's space, becomes the stencil rectangle.
    void setStencil(const Node::Ptr& stencil);
    const Node::Ptr& getStencil() const { return stencil_; }
    void clearStencil();
    bool hasStencil() const { return shape_ != Shape::None; }
    Rect getStencilRect() const { return rect_; }

    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    bool clipsChildren() const override { return hasStencil(); }
    bool clipContainsWorldPoint(Vec2 worldPoint) const override;
    std::optional<Rect> clipWorldRect() const override;

  protected:
    Node::Ptr createCloneInstance() const override { return create(); }
    void copyPropertiesFrom(const Node& source) override;

  private:
    enum class Shape { None, Rectangle, Circle };
    Shape shape_ = Shape::None;
    Rect rect_;
    Vec2 centre_;
    float radius_ = 0;
    Node::Ptr stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine::ui
