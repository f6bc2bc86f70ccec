/*
 * Turns touches into highlight changes and listener calls, and answers whether a node can be seen
 * or hit. onTouchBegan claims a touch; the later handlers use the state it sets, above all
 * highlighted_ and focusLost_, to tell a click from a cancelled press. With propagation on, widget
 * ancestors see an event before the widget's own listeners do, so one that calls loseTouchFocus
 * still turns a release into Canceled. Listeners may remove widgets, so handlers hold a shared
 * pointer to themselves while they run.
 */
#include "engine/ui/Widget.h"

#include "engine/base/Crash.h"

namespace engine::ui {
namespace {

// Shared edges do not count: a row that ends exactly where the view starts is not seen.
bool overlaps(const Rect& clip, const Rect& box) {
    // An empty box has no area to share with the clip, so its origin is tested as a point.
    if (box.size.width <= 0 || box.size.height <= 0) {
        return clip.containsPoint(box.origin);
    }
    // With a clip from y 0 to 100, a row starting at y 100 gives 100 < 100, which is false, so it
    // is unseen; one starting at 99 is seen.
    return box.minX() < clip.maxX() && clip.minX() < box.maxX() && box.minY() < clip.maxY() &&
           clip.minY() < box.maxY();
}

}  // namespace

bool isVisibleOnScreen(const Node& node) {
    if (!node.isVisibleInTree()) {
        return false;
    }
    const Rect box = node.getWorldBoundingBox();
    for (const Node* ancestor = node.getParent(); ancestor != nullptr; ancestor = ancestor->getParent()) {
        const auto* clipper = dynamic_cast<const Clipper*>(ancestor);
        if (clipper == nullptr || !clipper->clipsChildren()) {
            continue;
        }
        const std::optional<Rect> clip = clipper->clipWorldRect();
        // A clip that is no rectangle cannot rule the node out here, so the walk goes on.
        if (clip && !overlaps(*clip, box)) {
            return false;
        }
    }
    return true;
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    setBright(enabled);
}

bool Widget::isEnabledInTree() const {
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget != nullptr && !widget->enabled_) {
            return false;
        }
    }
    return true;
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    onDisplayStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    // onTouchMoved may call this on each move, so the look is refreshed only on a real change.
    if (highlighted_ == highlighted) {
        return;
    }
    highlighted_ = highlighted;
    onDisplayStateChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    ignoreContentAdapt_ = ignore;
}

bool Widget::hitTest(Vec2 worldPoint) const {
    const Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0) {
        return false;
    }
    // Testing in the node's own space lets the rectangle stay unrotated and unscaled whatever
    // transforms apply above it.
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!isEnabledInTree() || !isVisibleInTree() || !hitTest(touch.location)) {
        return false;
    }
    const auto keepAlive = weak_from_this().lock();
    // Clears the mark an earlier touch may have left; with it still set, this touch could not end
    // as a click.
    focusLost_ = false;
    touchBeganPosition_ = touch.location;
    touchMovePosition_ = touch.location;
    setHighlighted(true);
    if (propagateTouchEvents_) {
        propagateTouchEvent(TouchEventType::Began, touch);
    }
    fireTouchEvent(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    const auto keepAlive = weak_from_this().lock();
    touchMovePosition_ = touch.location;
    // Once focus is lost, moving back onto the widget must not light it up again.
    if (!focusLost_) {
        setHighlighted(hitTest(touch.location));
    }
    if (propagateTouchEvents_) {
        propagateTouchEvent(TouchEventType::Moved, touch);
    }
    fireTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    const auto keepAlive = weak_from_this().lock();
    touchEndPosition_ = touch.location;
    if (propagateTouchEvents_) {
        propagateTouchEvent(TouchEventType::Ended, touch);
    }
    // Read after the ancestors saw the event, since they may have taken the touch, and before the
    // highlight is cleared.
    const bool pressed = highlighted_ && !focusLost_;
    setHighlighted(false);
    fireTouchEvent(pressed ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::onTouchCancelled(const Touch& touch) {
    const auto keepAlive = weak_from_this().lock();
    touchEndPosition_ = touch.location;
    setHighlighted(false);
    if (propagateTouchEvents_) {
        propagateTouchEvent(TouchEventType::Canceled, touch);
    }
    fireTouchEvent(TouchEventType::Canceled);
}

// The sender stays the touched widget all the way up: for C inside A inside S, both A and S are
// shown C.
void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) {
    if (Widget* parent = getWidgetParent()) {
        const auto keepAlive = parent->weak_from_this().lock();
        parent->interceptTouchEvent(type, sender, touch);
    }
}

void Widget::loseTouchFocus() {
    focusLost_ = true;
    setHighlighted(false);
}

Widget* Widget::getWidgetParent() const {
    for (Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            return widget;
        }
    }
    return nullptr;
}

void Widget::fireTouchEvent(TouchEventType type) {
    // Copies: a listener may replace itself or remove the widget.
    if (touchCallback_) {
        const TouchCallback callback = touchCallback_;
        guardedCall("widget touch listener", [&] { callback(this, type); });
    }
    if (type == TouchEventType::Ended && clickCallback_) {
        const ClickCallback callback = clickCallback_;
        guardedCall("widget click listener", [&] { callback(this); });
    }
}

void Widget::propagateTouchEvent(TouchEventType type, const Touch& touch) {
    if (Widget* parent = getWidgetParent()) {
        const auto keepAlive = parent->weak_from_this().lock();
        parent->interceptTouchEvent(type, this, touch);
    }
}

// Listeners, the highlight and the touch positions are not copied: a clone needs its own
// listeners.
void Widget::copyPropertiesFrom(const Node& source) {
    Node::copyPropertiesFrom(source);
    const auto* widget = dynamic_cast<const Widget*>(&source);
    if (widget == nullptr) {
        return;
    }
    touchEnabled_ = widget->touchEnabled_;
    enabled_ = widget->enabled_;
    bright_ = widget->bright_;
    swallowTouches_ = widget->swallowTouches_;
    propagateTouchEvents_ = widget->propagateTouchEvents_;
    grayed_ = widget->grayed_;
    ignoreContentAdapt_ = widget->ignoreContentAdapt_;
}

}  // namespace engine::ui
