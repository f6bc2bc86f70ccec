/*
 * Scrolls by moving one inner container inside a clipped view, with the container's offset held
 * between a negative minimum and 0 on each axis. Jumps, timed scrolls and drags end in
 * applyPosition, which clamps the target, moves the container and tells the listener. Timed
 * scrolls get there through an action that calls back into the view on each update. Touches arrive
 * through the view's own handlers or through a child's interception, and share one set of drag
 * state. Child management is redirected to the container, so code that needs the container itself
 * must go through Node's versions.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Action.h"
#include "engine/base/Crash.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Moves a scroll view's container from where it stands to a target over a duration.
class AutoScrollAction : public ActionInterval {
  public:
    AutoScrollAction(double seconds, Vec2 target, bool attenuated, std::function<void()> onArrived)
        : ActionInterval(seconds),
          target_(target),
          attenuated_(attenuated),
          onArrived_(std::move(onArrived)) {}

    // The start point is read here and not at construction, so a clone or a restarted action
    // leaves from where the container then stands. A target of another type gives a null view, and
    // update then does nothing.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        view_ = dynamic_cast<ScrollView*>(target);
        start_ = view_ ? view_->getInnerContainerPosition() : Vec2();
        arrived_ = false;
    }

    void update(double progress) override {
        // A listener may stop this scroll while it runs: work on a copy and look again afterwards.
        ScrollView* view = view_;
        if (view == nullptr || arrived_) {
            return;
        }
        const auto keepAlive = view->weak_from_this().lock();
        // Attenuation is a cubic ease-out: at progress 0.5 the factor is 1 - 0.5^3 = 0.875, so a
        // scroll from 0 to -200 already stands at -175.
        const double eased = attenuated_ ? 1.0 - std::pow(1.0 - progress, 3.0) : progress;
        view->applyPosition(start_ + (target_ - start_) * static_cast<float>(eased));
        if (progress >= 1.0 && view_ != nullptr) {
            // Set before the callback, so an update reached again from inside it, or coming after
            // it, does not report a second arrival.
            arrived_ = true;
            // A copy, because the listener may stop or replace this action while the function is
            // still in use.
            const std::function<void()> onArrived = onArrived_;
            view->autoScrollArrived(onArrived);
        }
    }

    void stop() override {
        // Clearing the view is what update checks after its listener calls: a scroll stopped
        // during its last step does not report an arrival.
        view_ = nullptr;
        ActionInterval::stop();
    }

    std::shared_ptr<Action> clone() const override {
        return std::make_shared<AutoScrollAction>(duration_, target_, attenuated_, onArrived_);
    }

  private:
    ScrollView* view_ = nullptr;
    Vec2 start_;
    Vec2 target_;
    bool attenuated_ = false;
    bool arrived_ = false;
    std::function<void()> onArrived_;
};

ScrollView::ScrollView() : ScrollView(Bare{}) {
    auto inner = ScrollInnerContainer::create();
    inner_ = inner;
    // The qualified call makes the container a child of the view. The class's own addChild would
    // hand it to the container itself.
    Node::addChild(inner);
}

ScrollView::ScrollView(Bare) {
    setTouchEnabled(true);
    setClippingEnabled(true);
}

// A clone starts without a container, so that a copied one among its children can be adopted by
// getInnerContainer and does not stand beside a second one.
Node::Ptr ScrollView::createCloneInstance() const {
    return std::shared_ptr<ScrollView>(new ScrollView(Bare{}));
}

// The weak reference is a cache; the child list owns the container. When the cache is empty, the
// view's direct children are searched by type, and the first match is remembered.
Layout* ScrollView::getInnerContainer() const {
    if (auto inner = inner_.lock()) {
        return inner.get();
    }
    for (const Node::Ptr& child : Node::getChildren()) {
        if (auto inner = std::dynamic_pointer_cast<ScrollInnerContainer>(child)) {
            inner_ = inner;
            return inner.get();
        }
    }
    // Only a scroll view built without one gets here; it gets one now.
    auto inner = ScrollInnerContainer::create();
    inner->setContentSize(getContentSize());
    inner_ = inner;
    const_cast<ScrollView*>(this)->Node::addChild(inner);
    return inner.get();
}

Size ScrollView::getInnerContainerSize() const {
    settleLayout();
    return getInnerContainer()->getContentSize();
}

Vec2 ScrollView::getInnerContainerPosition() const {
    settleLayout();
    return getInnerContainer()->getPosition();
}

// Lowest offset on each axis. A view 100 high with a container 300 high gives -200: y = -200 shows
// the top of the content and y = 0 the bottom. Capping at 0 keeps the range valid for std::clamp
// when the content is no larger than the view.
Vec2 ScrollView::minContainerOffset() const {
    const Size view = getContentSize();
    const Size inner = getInnerContainerSize();
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clampPosition(Vec2 position) const {
    const Vec2 low = minContainerOffset();
    return {std::clamp(position.x, low.x, 0.0f), std::clamp(position.y, low.y, 0.0f)};
}

// The container is kept at least as large as the view: 50x300 asked for in a 100x100 view gives
// 100x300. The size is set before the position is clamped, because the clamp reads the new size.
// No scroll events are fired from here, but the moved hook runs.
void ScrollView::resizeInnerContainer(Size size) {
    const Size view = getContentSize();
    Layout* inner = getInnerContainer();
    inner->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    inner->setPosition(clampPosition(inner->getPosition()));
    onInnerContainerMoved();
}

// Besides resizing, this puts the view back at the top left of the content.
void ScrollView::setInnerContainerSize(Size size) {
    resizeInnerContainer(size);
    applyPosition({0, minContainerOffset().y});
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    applyPosition(position);
}

// The view's size must change first, since the container's minimum size and offset range are
// worked out from it.
void ScrollView::setContentSize(Size size) {
    Layout::setContentSize(size);
    resizeInnerContainer(getInnerContainerSize());
}

void ScrollView::applyPosition(Vec2 position) {
    settleLayout();
    Layout* inner = getInnerContainer();
    const Vec2 old = inner->getPosition();
    const Vec2 next = clampPosition(position);
    // A move that clamping reduces to nothing is silent: pushing against an edge already reached
    // repeats no event.
    if (next == old) {
        return;
    }
    inner->setPosition(next);
    // A listener may release the last outside reference to the view, and members are still used
    // after the events. Locking the weak pointer gives null for an object no shared_ptr owns,
    // where shared_from_this would throw.
    const auto keepAlive = weak_from_this().lock();
    fireScrollEvent(ScrollEventType::ContainerMoved);
    if (dragging_ || autoScrolling_) {
        fireScrollEvent(ScrollEventType::Scrolling);
    }
    // Read after the first events, so that a resize made by the listener counts. The edge events
    // need a change on their own axis and room to scroll there, so content that fits the view
    // reports no edges.
    const Vec2 low = minContainerOffset();
    if (next.y != old.y && next.y == low.y && low.y < 0) {
        fireScrollEvent(ScrollEventType::ScrollToTop);
    }
    if (next.y != old.y && next.y == 0 && low.y < 0) {
        fireScrollEvent(ScrollEventType::ScrollToBottom);
    }
    if (next.x != old.x && next.x == 0 && low.x < 0) {
        fireScrollEvent(ScrollEventType::ScrollToLeft);
    }
    if (next.x != old.x && next.x == low.x && low.x < 0) {
        fireScrollEvent(ScrollEventType::ScrollToRight);
    }
    onInnerContainerMoved();
}

void ScrollView::fireScrollEvent(ScrollEventType type) {
    // A listener that moves its own view (a map rescaled as it scrolls) would hear of that move, move it
    // again and never return: what it does while it is told is not told to it again.
    if (!eventCallback_ || firing_) {
        return;
    }
    const auto keepAlive = weak_from_this().lock();
    // The copy keeps the running function alive if the listener replaces or clears the callback.
    const EventCallback callback = eventCallback_;
    // One flag covers all event types. Events raised during a call are dropped, not queued, though
    // the moves behind them still take effect.
    firing_ = true;
    guardedCall("scroll view listener", [&] { callback(this, type); });
    firing_ = false;
}

// Like the other jumps, it first ends a running auto scroll, whose next update would otherwise
// pull the container away again. The other axis keeps its place.
void ScrollView::jumpToTop() {
    stopAutoScroll();
    applyPosition({getInnerContainerPosition().x, minContainerOffset().y});
}

void ScrollView::jumpToBottom() {
    stopAutoScroll();
    applyPosition({getInnerContainerPosition().x, 0});
}

void ScrollView::jumpToLeft() {
    stopAutoScroll();
    applyPosition({0, getInnerContainerPosition().y});
}

void ScrollView::jumpToRight() {
    stopAutoScroll();
    applyPosition({minContainerOffset().x, getInnerContainerPosition().y});
}

void ScrollView::jumpToTopLeft() {
    stopAutoScroll();
    applyPosition({0, minContainerOffset().y});
}

void ScrollView::jumpToTopRight() {
    stopAutoScroll();
    applyPosition(minContainerOffset());
}

void ScrollView::jumpToBottomLeft() {
    stopAutoScroll();
    applyPosition({0, 0});
}

void ScrollView::jumpToBottomRight() {
    stopAutoScroll();
    applyPosition({minContainerOffset().x, 0});
}

namespace {

// Vertical percent counts from the top, where y is lowest: with lowY = -200, 25 percent gives -200
// + 50 = -150. Values outside 0 to 100 are not rejected here; 150 gives 100, which applyPosition
// clamps to 0.
float percentToY(float percent, float lowY) {
    return lowY - percent / 100.0f * lowY;
}
// Horizontal percent counts from the left, where x is 0: with lowX = -200, 25 percent gives -50.
float percentToX(float percent, float lowX) {
    return percent / 100.0f * lowX;
}

}  // namespace

void ScrollView::jumpToPercentVertical(float percent) {
    stopAutoScroll();
    applyPosition({getInnerContainerPosition().x, percentToY(percent, minContainerOffset().y)});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    stopAutoScroll();
    applyPosition({percentToX(percent, minContainerOffset().x), getInnerContainerPosition().y});
}

void ScrollView::jumpToPercentBothDirection(Vec2 percent) {
    stopAutoScroll();
    const Vec2 low = minContainerOffset();
    applyPosition({percentToX(percent.x, low.x), percentToY(percent.y, low.y)});
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    startAutoScroll({getInnerContainerPosition().x, minContainerOffset().y}, seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    startAutoScroll({getInnerContainerPosition().x, 0}, seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    startAutoScroll({0, getInnerContainerPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
    startAutoScroll({minContainerOffset().x, getInnerContainerPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    startAutoScroll({getInnerContainerPosition().x, percentToY(percent, minContainerOffset().y)}, seconds,
                    attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    startAutoScroll({percentToX(percent, minContainerOffset().x), getInnerContainerPosition().y}, seconds,
                    attenuated);
}

void ScrollView::scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated) {
    const Vec2 low = minContainerOffset();
    startAutoScroll({percentToX(percent.x, low.x), percentToY(percent.y, low.y)}, seconds, attenuated);
}

// Inverse of percentToY: y = -150 with a minimum of -200 gives 50 / 200 = 25 percent. Without room
// to scroll the answer is 0, which also avoids dividing by zero.
float ScrollView::getScrolledPercentVertical() const {
    const float low = minContainerOffset().y;
    return low == 0 ? 0 : (getInnerContainerPosition().y - low) / -low * 100.0f;
}

float ScrollView::getScrolledPercentHorizontal() const {
    const float low = minContainerOffset().x;
    return low == 0 ? 0 : getInnerContainerPosition().x / low * 100.0f;
}

void ScrollView::startAutoScroll(Vec2 target, float seconds, bool attenuated,
                                 std::function<void()> onArrived) {
    stopAutoScroll();
    // Set before the first move, so that applyPosition reports Scrolling even for a scroll without
    // duration.
    autoScrolling_ = true;
    if (seconds <= 0) {
        applyPosition(target);
        autoScrollArrived(onArrived);
        return;
    }
    // The target is clamped before the action interpolates. Otherwise a linear scroll from -200
    // towards 100 would reach the edge at 0 after two thirds of the time and stand still for the
    // rest.
    auto action =
        std::make_shared<AutoScrollAction>(seconds, clampPosition(target), attenuated, std::move(onArrived));
    action->setTag(kAutoScrollActionTag);
    runAction(action);
}

void ScrollView::autoScrollArrived(const std::function<void()>& onArrived) {
    const auto keepAlive = weak_from_this().lock();
    // Cleared before the callbacks, so that a new scroll started by one of them keeps its own
    // flag.
    autoScrolling_ = false;
    fireScrollEvent(ScrollEventType::AutoscrollEnded);
    if (onArrived) {
        guardedCall("scroll view arrival", onArrived);
    }
}

// Ends the scroll without AutoscrollEnded and without the arrival callback; those belong to
// scrolls that reach their target.
void ScrollView::stopAutoScroll() {
    if (!autoScrolling_) {
        return;
    }
    autoScrolling_ = false;
    stopActionByTag(kAutoScrollActionTag);
}

// The same touch event can come both through the view's own handler and through
// interceptTouchEvent; the serial lets the first one through. Press, move and release share the
// stored value, so it must differ from one event to the next, not just between fingers.
bool ScrollView::isNewEvent(const Touch& touch) {
    if (touch.serial == lastSerial_) {
        return false;
    }
    lastSerial_ = touch.serial;
    return true;
}

void ScrollView::handlePressLogic(const Touch& touch) {
    if (!isNewEvent(touch)) {
        return;
    }
    // A finger put down halts a running auto scroll where it stands.
    stopAutoScroll();
    dragging_ = false;
    childFocusTaken_ = false;
    lastDragPoint_ = convertToNodeSpace(touch.location);
    dragTravel_ = {};
}

void ScrollView::handleMoveLogic(const Touch& touch) {
    if (!isNewEvent(touch)) {
        return;
    }
    const Vec2 point = convertToNodeSpace(touch.location);
    Vec2 delta = point - lastDragPoint_;
    // Updated before the direction is looked at, so movement across the permitted axis does not
    // build up into a later step.
    lastDragPoint_ = point;
    if (direction_ == ScrollDirection::Vertical) {
        delta.x = 0;
    } else if (direction_ == ScrollDirection::Horizontal) {
        delta.y = 0;
    } else if (direction_ == ScrollDirection::None) {
        return;
    }
    dragTravel_ += delta;
    if (delta == Vec2()) {
        return;
    }
    // The drag begins with the first movement along a permitted axis, not with the press. The flag
    // is set before the events so that the move below also reports Scrolling.
    if (!dragging_) {
        dragging_ = true;
        fireScrollEvent(ScrollEventType::ScrollingBegan);
    }
    // Added to the current position, which the listener may just have changed. Overshoot is not
    // stored: after dragging 30 past an edge, moving back by 10 moves the container by 10 at once.
    applyPosition(getInnerContainerPosition() + delta);
}

void ScrollView::handleReleaseLogic(const Touch& touch) {
    if (!isNewEvent(touch)) {
        return;
    }
    childFocusTaken_ = false;
    const auto keepAlive = weak_from_this().lock();
    // A press that did not become a drag ends without ScrollingEnded, but onTouchReleased runs in
    // both cases.
    if (dragging_) {
        dragging_ = false;
        fireScrollEvent(ScrollEventType::ScrollingEnded);
    }
    onTouchReleased();
}

// A touch that the base class refuses leaves the drag state and any auto scroll untouched.
bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!Layout::onTouchBegan(touch)) {
        return false;
    }
    handlePressLogic(touch);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    Layout::onTouchMoved(touch);
    handleMoveLogic(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    Layout::onTouchEnded(touch);
    handleReleaseLogic(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    Layout::onTouchCancelled(touch);
    handleReleaseLogic(touch);
}

// Lets a drag begin on a child widget. Until the touch has travelled beyond the threshold, the
// child keeps it and no move is passed on from here.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) {
    switch (type) {
        case TouchEventType::Began:
            handlePressLogic(touch);
            break;
        case TouchEventType::Moved: {
            const float travel = touch.location.distance(sender->getTouchBeganPosition());
            if (childFocusTaken_ || travel > kChildFocusCancelOffset) {
                // Stays set until the next press or release, so returning to within the threshold
                // does not stop the drag. The last drag point still dates from the press if no
                // other move was handled, so the first step covers the whole distance travelled.
                childFocusTaken_ = true;
                sender->loseTouchFocus();
                handleMoveLogic(touch);
            }
            break;
        }
        case TouchEventType::Ended:
        case TouchEventType::Canceled:
            handleReleaseLogic(touch);
            break;
    }
}

void ScrollView::addChild(const Node::Ptr& child) {
    getInnerContainer()->addChild(child);
}

void ScrollView::addChild(const Node::Ptr& child, int localZOrder) {
    getInnerContainer()->addChild(child, localZOrder);
}

void ScrollView::addChild(const Node::Ptr& child, int localZOrder, int tag) {
    getInnerContainer()->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(const Node::Ptr& child, int localZOrder, const std::string& name) {
    getInnerContainer()->addChild(child, localZOrder, name);
}

void ScrollView::removeAllChildren(bool cleanup) {
    getInnerContainer()->removeAllChildren(cleanup);
}

// Gives the content, not the container, to match addChild.
const std::vector<Node::Ptr>& ScrollView::getChildren() const {
    return getInnerContainer()->getChildren();
}

Node* ScrollView::getChildByName(std::string_view name) const {
    return getInnerContainer()->getChildByName(name);
}

Node* ScrollView::getChildByTag(int tag) const {
    return getInnerContainer()->getChildByTag(tag);
}

// Takes over scroll settings when the source is a scroll view too; otherwise just what Layout
// copies. A drag or auto scroll in progress is not among the values copied here.
void ScrollView::copyPropertiesFrom(const Node& source) {
    Layout::copyPropertiesFrom(source);
    if (const auto* view = dynamic_cast<const ScrollView*>(&source)) {
        direction_ = view->direction_;
        bounceEnabled_ = view->bounceEnabled_;
        inertiaEnabled_ = view->inertiaEnabled_;
        scrollBarEnabled_ = view->scrollBarEnabled_;
    }
}

}  // namespace engine::ui
