#pragma once

#include "engine/ui/Layout.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::ui {

enum class ScrollDirection { None, Vertical, Horizontal, Both };
enum class ScrollEventType {
    ScrollToTop,     // the content's top edge reached the view's top edge
    ScrollToBottom,  // the content's bottom edge reached the view's bottom edge
    ScrollToLeft,
    ScrollToRight,
    Scrolling,       // the content moved during a drag or an automatic scroll
    ContainerMoved,  // the content moved, for any reason
    ScrollingBegan,  // a drag started moving the content
    ScrollingEnded,  // that drag was released
    AutoscrollEnded,
};

// The content panel of a scroll view; its own type so that a cloned scroll view finds its clone.
class ScrollInnerContainer final : public Layout {
  public:
    static std::shared_ptr<ScrollInnerContainer> create() { return std::make_shared<ScrollInnerContainer>(); }
    std::string typeName() const override { return "ScrollInnerContainer"; }

  protected:
    Node::Ptr createCloneInstance() const override { return create(); }
};

// A clipped view onto a larger inner container. The container is at least as large as the view and its
// position stays within bounds: x from (view width - inner width) to 0, y from (view height - inner height)
// to 0; y at its lowest shows the top of the content. A drag on the view, or a drag that starts on a widget
// inside it and travels more than kChildFocusCancelOffset points, moves the content (the widget's touch then
// ends as Canceled). There is no inertia or bounce: the content stops where the finger leaves it. Automatic
// scrolls (scrollTo*) run as actions on the frame clock. Children added through this class go into the inner
// container, as the layout editor's scroll views do.
class ScrollView : public Layout {
  public:
    using Ptr = std::shared_ptr<ScrollView>;
    using EventCallback = std::function<void(ScrollView*, ScrollEventType)>;

    static constexpr float kChildFocusCancelOffset = 15;
    static constexpr int kAutoScrollActionTag = 0x5C0011;

    ScrollView();
    static Ptr create() { return std::make_shared<ScrollView>(); }
    std::string typeName() const override { return "ScrollView"; }

    void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection getDirection() const { return direction_; }

    Layout* getInnerContainer() const;
    // At least the view's size; the content then shows its top-left corner.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    // Clamped into the bounds.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const;
    // The lowest and highest positions the container may take.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {0, 0}; }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToTopLeft();
    void jumpToTopRight();
    void jumpToBottomLeft();
    void jumpToBottomRight();
    // 0: the top (left), 100: the bottom (right).
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(Vec2 percent);
    void scrollToTop(float seconds, bool attenuated = true);
    void scrollToBottom(float seconds, bool attenuated = true);
    void scrollToLeft(float seconds, bool attenuated = true);
    void scrollToRight(float seconds, bool attenuated = true);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated = true);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated = true);
    void scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated = true);
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;
    bool isAutoScrolling() const { return autoScrolling_; }
    void stopAutoScroll();
    // A drag is moving the content.
    bool isScrolling() const { return dragging_; }

    // Kept as data: there is no bounce, inertia or scroll bar.
    void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
    bool isBounceEnabled() const { return bounceEnabled_; }
    void setInertiaScrollEnabled(bool enabled) { inertiaEnabled_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertiaEnabled_; }
    void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBarEnabled_; }

    // The listener hears of no event that its own call causes (it moved the content itself).
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    // Children go into the inner container.
    void addChild(const Node::Ptr& child);
    void addChild(const Node::Ptr& child, int localZOrder);
    void addChild(const Node::Ptr& child, int localZOrder, int tag);
    void addChild(const Node::Ptr& child, int localZOrder, const std::string& name);
    void removeAllChildren(bool cleanup = true);
    const std::vector<Node::Ptr>& getChildren() const;
    std::size_t getChildrenCount() const { return getChildren().size(); }
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    Node& childContainer() override { return *getInnerContainer(); }

    void setContentSize(Size size) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) override;

  protected:
    struct Bare {};
    explicit ScrollView(Bare);

    Node::Ptr createCloneInstance() const override;
    void copyPropertiesFrom(const Node& source) override;

    // Every change of the container's position or size ends here.
    virtual void onInnerContainerMoved() {}
    // A subclass that lays its content out lazily does it here; every read of the container's size or
    // position, and every move of it, asks first.
    virtual void settleLayout() const {}
    virtual void handlePressLogic(const Touch& touch);
    virtual void handleMoveLogic(const Touch& touch);
    virtual void handleReleaseLogic(const Touch& touch);
    // After a press (direct or through a child) is released.
    virtual void onTouchReleased() {}

    Vec2 clampPosition(Vec2 position) const;
    // Moves the container to the clamped position and fires the events of the move.
    void applyPosition(Vec2 position);
    // Resizes the container (at least the view) and clamps its position; no jump.
    void resizeInnerContainer(Size size);
    // Slides the container to the position over `seconds`; `onArrived` runs when it gets there (not when
    // the scroll is stopped first).
    void startAutoScroll(Vec2 target, float seconds, bool attenuated, std::function<void()> onArrived = {});
    void fireScrollEvent(ScrollEventType type);
    // The drag's travel in this view's space since the press.
    Vec2 dragTravel() const { return dragTravel_; }
    bool isNewEvent(const Touch& touch);

  private:
    friend class AutoScrollAction;
    void autoScrollArrived(const std::function<void()>& onArrived);

    mutable std::weak_ptr<Layout> inner_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool bounceEnabled_ = false;
    bool inertiaEnabled_ = true;
    bool scrollBarEnabled_ = true;
    bool autoScrolling_ = false;
    bool dragging_ = false;
    bool childFocusTaken_ = false;
    // The listener is running.
    bool firing_ = false;
    Vec2 lastDragPoint_;
    Vec2 dragTravel_;
    std::uint64_t lastSerial_ = 0;
    EventCallback eventCallback_;
};

}  // namespace engine::ui
