#pragma once

#include "engine/base/Node.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::ui {

// One finger on the screen, in world coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
    // Unique per delivered event: a widget that one event reaches twice (directly and through a descendant)
    // acts on it once.
    std::uint64_t serial = 0;
};

enum class TouchEventType { Began, Moved, Ended, Canceled };

// A node that shields part of its subtree: a touch outside the clip never reaches its children, and the
// children count as unseen outside it.
class Clipper {
  public:
    virtual ~Clipper() = default;
    virtual bool clipsChildren() const = 0;
    virtual bool clipContainsWorldPoint(Vec2 worldPoint) const = 0;
    // The clip as a world rectangle, when it is one (an inverted stencil is not).
    virtual std::optional<Rect> clipWorldRect() const = 0;
};

// Visible through every ancestor and, where an ancestor clips, at least partly inside its clip.
bool isVisibleOnScreen(const Node& node);

// The base of every widget: touch and click handling, enabled and bright state, and the touch positions.
// A widget claims a touch when it is touch enabled, enabled through all its widget ancestors, visible and hit
// (the dispatcher already skipped it when a clipping ancestor hides the point). A claimed touch that ends
// while the finger is still on the widget fires Ended and the click listener; one that ends elsewhere, or
// that a scroll view took over, fires Canceled.
class Widget : public Node, public Clipper {
  public:
    using Ptr = std::shared_ptr<Widget>;
    using TouchCallback = std::function<void(Widget*, TouchEventType)>;
    using ClickCallback = std::function<void(Widget*)>;

    Widget() = default;
    static Ptr create() { return std::make_shared<Widget>(); }
    std::string typeName() const override { return "Widget"; }

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // Disabling also dims the widget (bright off), as the layout editor's widgets do.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // This widget and every widget above it are enabled.
    bool isEnabledInTree() const;
    virtual void setBright(bool bright);
    bool isBright() const { return bright_; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    // A swallowing widget keeps a touch it claims from the nodes below it (the default).
    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }
    // Whether this widget's touches are shown to its widget ancestors (scroll views take drags that way).
    void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
    bool isPropagateTouchEvents() const { return propagateTouchEvents_; }
    // Drawn in gray; the renderer's concern, kept so that code and tests can read it.
    void setGrayed(bool grayed) { grayed_ = grayed; }
    bool isGrayed() const { return grayed_; }
    // True: the content size follows the widget's own picture or text; false: it keeps the size it is given.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreContentAdapt_; }

    // One listener of each kind; a later call replaces the earlier one.
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    Vec2 getTouchBeganPosition() const { return touchBeganPosition_; }
    Vec2 getTouchMovePosition() const { return touchMovePosition_; }
    Vec2 getTouchEndPosition() const { return touchEndPosition_; }

    // Whether the world point falls on the widget's own rectangle (0, 0, width, height).
    virtual bool hitTest(Vec2 worldPoint) const;

    // Entry points of the touch dispatcher.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    // A touch of a descendant widget, shown to the nearest widget ancestor first; the base passes it upwards.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch);
    // Called by an ancestor that takes over the touch (a scroll view starting to drag): the touch ends as
    // Canceled and the widget no longer looks pressed.
    void loseTouchFocus();

    // The nearest ancestor that is a widget.
    Widget* getWidgetParent() const;
    // Where layout children go (scroll views: their inner container).
    virtual Node& childContainer() { return *this; }

    bool clipsChildren() const override { return false; }
    bool clipContainsWorldPoint(Vec2) const override { return true; }
    std::optional<Rect> clipWorldRect() const override { return std::nullopt; }

  protected:
    Node::Ptr createCloneInstance() const override { return create(); }
    void copyPropertiesFrom(const Node& source) override;

    // Calls the touch listener (and the click listener for Ended) through the crash boundary.
    void fireTouchEvent(TouchEventType type);
    void propagateTouchEvent(TouchEventType type, const Touch& touch);
    // Hooks for the look of pressed, normal and disabled states.
    virtual void onDisplayStateChanged() {}

  private:
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool swallowTouches_ = true;
    bool propagateTouchEvents_ = true;
    bool grayed_ = false;
    bool ignoreContentAdapt_ = false;
    bool focusLost_ = false;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    Vec2 touchBeganPosition_;
    Vec2 touchMovePosition_;
    Vec2 touchEndPosition_;
};

// Clones a node and returns the copy as its own type (null when the type differs).
template <class T>
std::shared_ptr<T> cloneAs(const Node& node) {
    return std::dynamic_pointer_cast<T>(node.clone());
}

}  // namespace engine::ui
