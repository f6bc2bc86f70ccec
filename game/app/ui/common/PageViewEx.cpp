/*
 * Turns a ring of widgets around the centre of a panel. Each item keeps a place on a straight
 * line, unrealX, and its drawn position, scale and opacity are derived from the distance between
 * that place and center_, so a movement changes unrealX first and the drawing follows. Drags reach
 * movePages through handleMoveLogic; a release starts a glide in scrollToPage, which the panel's
 * frame update carries on through autoScroll into the same movePages. The ring does not turn until
 * setCurPageIndex has picked a current item and laid out the others around it.
 */
#include "app/ui/common/PageViewEx.h"

#include "app/ui/common/PageGlide.h"
#include "app/ui/extends/UIExtends.h"
#include "engine/base/Crash.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Each descendant gets the same value, so an opacity that a child had of its own is overwritten,
// not scaled.
void setOpacityInTree(engine::Node& node, std::uint8_t opacity) {
    node.setOpacity(opacity);
    for (const auto& child : node.getChildren()) {
        setOpacityInTree(*child, opacity);
    }
}

}  // namespace

std::shared_ptr<PageViewEx> PageViewEx::create(std::shared_ptr<engine::ui::Layout> panel) {
    if (!panel) {
        throw engine::ScriptError("PageViewEx needs a panel");
    }
    std::shared_ptr<PageViewEx> carousel(new PageViewEx(std::move(panel)));
    // The carousel owns the panel and the panel holds the update callback; a shared pointer
    // captured there would form a cycle that keeps both alive. With the weak one, a frame or touch
    // after the carousel is gone does nothing.
    std::weak_ptr<PageViewEx> weak = carousel;
    carousel->panel_->scheduleUpdate([weak](double dt) {
        if (const auto self = weak.lock()) {
            self->update(dt);
        }
    });
    UIExtends::onTouch(carousel->panel_.get(), [weak](const UIExtends::TouchEvent& event) {
        if (const auto self = weak.lock()) {
            self->onTouchCallback(event.name);
        }
    });
    return carousel;
}

PageViewEx::PageViewEx(std::shared_ptr<engine::ui::Layout> panel) : panel_(std::move(panel)) {
    panel_->setSwallowTouches(true);
    panel_->setTouchEnabled(true);
    // Read once here, so a later resize of the panel does not shift the centre the other methods
    // measure from.
    center_ = panel_->getContentSize().width / 2;
}

void PageViewEx::addItem(const engine::ui::Widget::Ptr& item, std::optional<int> index) {
    if (!item) {
        return;
    }
    // With three items, index 2 puts the new one between the first and the second, while index 3
    // equals the count and appends. The new item starts with unrealX 0 and curPageIndex_ stays as
    // it is.
    if (index && *index >= 1 && *index < getItemsNum()) {
        childItems_.insert(childItems_.begin() + (*index - 1), Item{item, 0});
    } else {
        childItems_.push_back(Item{item, 0});
    }
    panel_->addChild(item);
}

void PageViewEx::removeItem(const engine::ui::Widget* item) {
    const auto found = std::find_if(childItems_.begin(), childItems_.end(),
                                    [item](const Item& entry) { return entry.widget.get() == item; });
    if (found == childItems_.end()) {
        return;
    }
    // Holds the widget across the erase, which drops the ring's own reference, so that it can
    // still be detached. curPageIndex_ is not adjusted here, which is why movePages and
    // handleMoveLogic check it against the count.
    const engine::ui::Widget::Ptr keep = found->widget;
    childItems_.erase(found);
    keep->removeFromParent();
}

void PageViewEx::removeItemByIndex(int index) {
    if (index < 1 || index > getItemsNum()) {
        return;
    }
    const engine::ui::Widget::Ptr keep = at(index).widget;
    keep->removeFromParent();
    childItems_.erase(childItems_.begin() + (index - 1));
}

void PageViewEx::removeAllItems() {
    panel_->removeAllChildren();
    childItems_.clear();
}

engine::ui::Widget* PageViewEx::getItem(int index) const {
    if (index < 1 || index > getItemsNum()) {
        throw engine::ScriptError("out of range");
    }
    return at(index).widget.get();
}

float PageViewEx::getUnrealX(int index) const {
    return index >= 1 && index <= getItemsNum() ? at(index).unrealX : 0;
}

// Brings an index back into 1 to the count: with five items, 6 becomes 1 and -1 becomes 4. The
// ring must not be empty, since a count of 0 changes nothing in either loop.
int PageViewEx::wrap(int index) const {
    const int count = getItemsNum();
    while (index > count) {
        index -= count;
    }
    while (index < 1) {
        index += count;
    }
    return index;
}

float PageViewEx::slotWidth(int index) const {
    return 2 * margin_ + at(index).widget->getContentSize().width;
}

void PageViewEx::setCurPageIndex(int index) {
    if (index < 1 || index > getItemsNum()) {
        return;
    }
    curPageIndex_ = index;
    updateView();
}

eWeightDirection PageViewEx::getWeightDirection() const {
    if (curPageIndex_ < 1 || curPageIndex_ > getItemsNum()) {
        return eWeightDirection::WD_Right;
    }
    return at(curPageIndex_).unrealX < center_ ? eWeightDirection::WD_Left : eWeightDirection::WD_Right;
}

// The order matters: the drawing steps read unrealX, and updateItemsPosition may move the opposite
// item to the other side before scale and opacity are computed.
void PageViewEx::updateView() {
    calcUnrealPos();
    updateItemsPosition();
    updateItemsScale();
    updateItemsOpacity();
}

// The current item and those after it go to the right, the rest to the left. With five items, item
// 1 current and slots of 100, items 1, 2 and 3 stand at 0, 100 and 200 from the centre, items 5
// and 4 at -100 and -200. The offset multiplies the item's own slot width, so even spacing relies
// on equal widths.
void PageViewEx::calcUnrealPos() {
    const int count = getItemsNum();
    const int half = (count + 1) / 2;
    for (int i = 1; i <= half; ++i) {
        const int index = wrap(curPageIndex_ + i - 1);
        at(index).unrealX = center_ + static_cast<float>(i - 1) * slotWidth(index);
    }
    for (int i = 1; i <= count - half; ++i) {
        const int index = wrap(curPageIndex_ - i);
        at(index).unrealX = center_ - static_cast<float>(i) * slotWidth(index);
    }
}

// Needs a valid curPageIndex_, which both callers check. With a current width of 100, an item 100
// away is drawn 85 from the centre at height 27, one 200 away 144.5 from the centre at height 54.
void PageViewEx::updateItemsPosition() {
    const int count = getItemsNum();
    const float width = at(curPageIndex_).widget->getContentSize().width;
    for (Item& item : childItems_) {
        const float distance = std::abs(item.unrealX - center_);
        // Each further item width of distance shortens the rest by 15 %.
        const float squeezed = width > 0 ? distance * std::pow(0.85f, distance / width) : distance;
        const float x = item.unrealX < center_ ? center_ - squeezed : center_ + squeezed;
        item.widget->setPosition(x, 0.27f * distance);
    }
    // In an even ring the item half a turn away fits either end. It goes to the side the current
    // item does not lean to, at an unchanged distance from it.
    if (count % 2 == 0) {
        Item& current = at(curPageIndex_);
        Item& opposite = at(wrap(curPageIndex_ + count / 2));
        const float distance = std::abs(opposite.unrealX - current.unrealX);
        opposite.unrealX = getWeightDirection() == eWeightDirection::WD_Left ? current.unrealX + distance
                                                                             : current.unrealX - distance;
    }
}

// visibleMinScale is reached at a distance of center_, the panel's edge, and is not a floor. With
// 0.5 and a centre of 200, the scale is 0.75 at distance 100, 0.5 at 200 and 0 from 400 on.
void PageViewEx::updateItemsScale() {
    for (Item& item : childItems_) {
        const float distance = std::abs(item.unrealX - center_);
        const float scale = center_ > 0 ? 1 - distance * (1 - visibleMinScale) / center_ : 1;
        item.widget->setScale(std::max(0.0f, scale));
    }
}

void PageViewEx::updateItemsOpacity() {
    for (Item& item : childItems_) {
        const float distance = std::abs(item.unrealX - center_);
        const float opacity = center_ > 0 ? 255 - distance * (255 - visibleMinOpacity) / center_ : 255;
        // The clamp has to come before the cast, because converting a float outside the range of
        // the integer type is undefined.
        setOpacityInTree(*item.widget, static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
    }
}

void PageViewEx::movePages(float dx) {
    const int count = getItemsNum();
    // Before the window chose a current item there is no ring to turn.
    if (curPageIndex_ < 1 || curPageIndex_ > count) {
        return;
    }
    const float slot = slotWidth(curPageIndex_);
    const int half = (count + 1) / 2;
    // With five items and slots of 100, both limits lie 270 from the centre, 70 beyond the
    // outermost resting places at 200.
    const float leftLimit = center_ - (static_cast<float>(count - half) + 0.7f) * slot;
    const float rightLimit = center_ + (static_cast<float>(half) - 0.3f) * slot;
    for (Item& item : childItems_) {
        item.unrealX += dx;
    }
    // The ends follow from the current index: with five items and 3 current they are 1 and 5. One
    // call carries at most one item over, to one slot beyond the item at the other end.
    Item& leftmost = at(wrap(curPageIndex_ - (half - 1)));
    Item& rightmost = at(wrap(curPageIndex_ - half));
    if (dx < 0 && leftmost.unrealX < leftLimit) {
        leftmost.unrealX = rightmost.unrealX + slot;
    } else if (dx > 0 && rightmost.unrealX > rightLimit) {
        rightmost.unrealX = leftmost.unrealX - slot;
    }
    calcNewCurIndex();
    updateItemsPosition();
    updateItemsScale();
    updateItemsOpacity();
}

void PageViewEx::calcNewCurIndex() {
    const Item& current = at(curPageIndex_);
    const float width = current.widget->getContentSize().width;
    if (width <= 0) {
        return;
    }
    const float distance = std::abs(current.unrealX - center_);
    // The current item gives way at about 0.8 of its width: at width 100, a distance of 70 gives 0
    // steps and 90 gives 1. If it went right, the item before it takes over, as that one follows
    // from the left.
    int steps = engine::floorWhole<int>(distance / width + 0.2f);
    if (steps == 0) {
        return;
    }
    steps %= getItemsNum();
    curPageIndex_ = current.unrealX > center_ ? wrap(curPageIndex_ - steps) : wrap(curPageIndex_ + steps);
    if (turnPageCallback_) {
        // The listener may let go of the carousel or set another listener; the held pointers and
        // the copied function last until the call returns.
        const auto keepPanel = panel_;
        const auto keepSelf = shared_from_this();
        const TurnPageCallback callback = turnPageCallback_;
        callback(eEventType::ET_TurnPage, curPageIndex_);
    }
}

void PageViewEx::scrollToPage(int index) {
    if (index < 1 || index > getItemsNum() || curPageIndex_ < 1) {
        return;
    }
    autoScrollTarget_ = index;
    // Positive when the item has to travel right. An item 30 right of the centre gives -30,
    // direction left and a speed of 150 per second. At distance 0 the speed is 0 and the next
    // frame ends the glide.
    autoScrollDistance_ = center_ - at(index).unrealX;
    autoScrollSpeed_ = std::abs(autoScrollDistance_) / static_cast<float>(kGlideSeconds);
    autoScrollDirection_ = autoScrollDistance_ > 0 ? eScrollDirection::SD_Right : eScrollDirection::SD_Left;
    isAutoScrolling_ = true;
}

void PageViewEx::update(double dt) {
    if (isAutoScrolling_) {
        autoScroll(dt);
    }
}

void PageViewEx::autoScroll(double dt) {
    const pageglide::Step step = pageglide::step(autoScrollDistance_, autoScrollSpeed_, dt,
                                                 autoScrollDirection_ == eScrollDirection::SD_Left);
    if (step.finished) {
        // Cleared before movePages, because the turn callback run in there may call scrollToPage,
        // and clearing the flag afterwards would cancel that new glide.
        isAutoScrolling_ = false;
    }
    movePages(step.move);
}

// A name other than began and moved counts as a release and glides the current item to the centre,
// but only ended can be a tap. isScrollFlag_ stays set until the next began, so a drag that
// returns to its start is no tap.
void PageViewEx::onTouchCallback(const std::string& name) {
    if (name == "began") {
        isScrollFlag_ = false;
        touchBeganPos_ = panel_->getTouchBeganPosition();
        return;
    }
    if (name == "moved") {
        const engine::Vec2 position = panel_->getTouchMovePosition();
        if (touchBeganPos_ && position.distance(*touchBeganPos_) > kTapTravel) {
            isScrollFlag_ = true;
        }
        handleMoveLogic(position);
        return;
    }
    if (name == "ended" && !isScrollFlag_) {
        reportTap(panel_->getTouchEndPosition());
    }
    touchBeganPos_.reset();
    oldMovePos_.reset();
    scrollToPage(curPageIndex_);
}

void PageViewEx::handleMoveLogic(engine::Vec2 position) {
    const engine::Vec2 last = oldMovePos_.value_or(touchBeganPos_.value_or(position));
    oldMovePos_ = position;
    if (curPageIndex_ < 1 || curPageIndex_ > getItemsNum()) {
        return;
    }
    float dx = position.x - last.x;
    const float slot = slotWidth(curPageIndex_);
    // movePages carries one item at most to the other end, so a single event must not turn the
    // ring by more than a slot.
    if (std::abs(dx) > slot) {
        dx = std::copysign(slot, dx);
    }
    movePages(dx);
}

void PageViewEx::reportTap(engine::Vec2 worldPoint) {
    const engine::Vec2 point = panel_->convertToNodeSpace(worldPoint);
    for (const Item& item : childItems_) {
        const engine::ui::Widget& widget = *item.widget;
        const engine::Size size = widget.getContentSize();
        const float width = size.width * widget.getScaleX();
        const float height = size.height * widget.getScaleY();
        const engine::Vec2 anchor = widget.getAnchorPoint();
        // The box uses the drawn size in panel coordinates: an item 200 wide, scaled to 0.5,
        // anchored at its middle and placed at 300 covers 250 to 350.
        const engine::Rect box(widget.getPositionX() - anchor.x * width,
                               widget.getPositionY() - anchor.y * height, width, height);
        if (box.containsPoint(point)) {
            if (clickedCallback_) {
                const auto keepPanel = panel_;
                const auto keepSelf = shared_from_this();
                const ClickedCallback callback = clickedCallback_;
                callback(eEventType::ET_Clicked, item.widget.get());
            }
            // The first hit in list order wins. Leaving here also keeps the loop from going on
            // over childItems_ after a callback that may have changed it.
            return;
        }
    }
}
