/*
 * Computes where each page of a vertical view is drawn, keeping the scroll position `unrealY`
 * apart from the `Display` values derived from it. Touches and paging calls mostly just change
 * state; `update`, run once per frame, then does one piece of work and refreshes the displays. The
 * elastic offset is added when positions are read and is not written into `unrealY`, so a
 * spring-back needs no repair of the positions. Scrolling does change `unrealY`, and the current
 * page index follows from how far the pages have moved.
 */
#include "app/ui/Shen_JZDnew/VerticalLayout.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>

namespace {

// Items above the current place stack together from this many item heights up.
constexpr float kStackHeights = 1.9f;
// The scale falls to its minimum over this many item heights.
constexpr float kShrinkHeights = 4;
// A page counts as passed once 80 % of an item height is covered.
constexpr float kIndexMargin = 0.2f;

// Rounds and clamps before narrowing, since a value outside 0 to 255 would not fit the byte: -3
// gives 0 and 300 gives 255.
std::uint8_t opacityOf(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

// `center_.y` is 0, so the current page rests with its lower edge on the panel's bottom edge.
VerticalLayout::VerticalLayout(Kind kind, float panelWidth)
    : kind_(kind),
      center_{panelWidth / 2, 0},
      maxBounceLenght_(kind == Kind::Page ? kPageBounce : kScrollBounce) {}

void VerticalLayout::addItem(engine::Size contentSize) {
    // A size of 1 by 1 means that none was set. It must be fixed before `h()` is used below, or
    // the second page would be placed by the wrong height.
    if (itemSize_.width == 1 && itemSize_.height == 1) {
        itemSize_ = contentSize;
    }
    Item item;
    // Stacks upwards from the last item: with a height of 100 the pages start at 0, 100 and 200.
    item.unrealY = items_.empty() ? 0 : items_.back().unrealY + h();
    items_.push_back(item);
    requestDoLayout_ = true;
}

bool VerticalLayout::removeItemByIndex(int index) {
    if (index < 1 || index > getItemsNum()) {
        return false;
    }
    // Runs from the end so that each place is read before it is overwritten. Removing page 2 from
    // 0, 100, 200, 300 turns 300 into 200 and 200 into 100, and the erase leaves 0, 100, 200. A
    // forward loop would copy 100 into both later pages.
    for (std::size_t i = items_.size() - 1; i >= static_cast<std::size_t>(index); --i) {
        items_[i].unrealY = items_[i - 1].unrealY;
    }
    items_.erase(items_.begin() + (index - 1));
    // The current page stays, unless the list became shorter than it.
    curPageIndex_ = std::max(1, std::min(curPageIndex_, getItemsNum()));
    requestDoLayout_ = true;
    return true;
}

// The item size is kept, so pages added afterwards are still spaced by the old one.
void VerticalLayout::removeAllItems() {
    items_.clear();
    curPageIndex_ = 1;
}

float VerticalLayout::getUnrealY(int index) const {
    return index >= 1 && index <= getItemsNum() ? items_[static_cast<std::size_t>(index - 1)].unrealY : 0;
}

const VerticalLayout::Display& VerticalLayout::display(int index) const {
    // A shared default gives out-of-range calls something valid to refer to. References to real
    // items last only until the list changes.
    static const Display none;
    return index >= 1 && index <= getItemsNum() ? items_[static_cast<std::size_t>(index - 1)].display : none;
}

// Jumps without a scroll and without the page callback. The index must be set before
// `calcUnrealPos`, which measures every page from it, and a running scroll is dropped because its
// distance belonged to the old positions.
void VerticalLayout::setCurPageIndex(int index) {
    if (index < 1 || index > getItemsNum()) {
        return;
    }
    curPageIndex_ = index;
    calcUnrealPos();
    isAutoScrolling_ = false;
    autoScrollDistance_ = 0;
    requestDoLayout_ = true;
}

void VerticalLayout::scrollToPage(int index) {
    if (index < 1 || index > getItemsNum()) {
        return;
    }
    // Signed distance still to travel: a page at 100 gives -100, so the pages move down, at 100 /
    // 0.4 = 250 points per second. The index is left alone here; `calcNewCurIndex` changes it on
    // the way.
    autoScrollDistance_ = center_.y - items_[static_cast<std::size_t>(index - 1)].unrealY;
    autoScrollSpeed_ = std::abs(autoScrollDistance_) / static_cast<float>(kScrollSeconds);
    autoScrollDirection_ =
        autoScrollDistance_ > 0 ? eVerticalScrollDirection::SD_Up : eVerticalScrollDirection::SD_Down;
    isAutoScrolling_ = true;
}

bool VerticalLayout::nextPage() {
    if (curPageIndex_ >= getItemsNum() || !canSelect(curPageIndex_ + 1)) {
        return false;
    }
    scrollToPage(curPageIndex_ + 1);
    return true;
}

bool VerticalLayout::prePage() {
    if (curPageIndex_ <= 1) {
        return false;
    }
    scrollToPage(curPageIndex_ - 1);
    return true;
}

bool VerticalLayout::canTurnPrePage() const {
    // Going back needs no selectable test in the scroll kind.
    return curPageIndex_ > 1 && (kind_ == Kind::Scroll || canSelect(curPageIndex_ - 1));
}

bool VerticalLayout::canTurnNextPage() const {
    return curPageIndex_ < getItemsNum() && canSelect(curPageIndex_ + 1);
}

bool VerticalLayout::canSelect(int index) const {
    // Without a test function every page may be selected.
    return !selectStateFunc_ || selectStateFunc_(index);
}

void VerticalLayout::setBounceState(eBounceState state) {
    bounceState_ = state;
    if (state == eBounceState::BOUNCE) {
        // The speed is fixed once from the offset at release, so any offset takes the same 0.2 s:
        // 100 points spring back at 500 per second.
        autoBounceSpeed_ = std::abs(curBounceLength_) / static_cast<float>(kBounceSeconds);
    } else if (state == eBounceState::NONE) {
        curBounceLength_ = 0;
        autoBounceSpeed_ = 0;
    }
}

void VerticalLayout::setBounceLength(float length) {
    // The limit must not be negative, because `std::clamp` needs its lower bound to be no greater
    // than the upper.
    curBounceLength_ = std::clamp(length, -maxBounceLenght_, maxBounceLenght_);
}

void VerticalLayout::changeBounceLength(float change) {
    setBounceLength(curBounceLength_ + change);
}

void VerticalLayout::touchBegan(engine::Vec2 position) {
    // Two references are kept: this one measures the whole travel for a page turn, the other the
    // step since the last move.
    turnPagePos_ = position;
    oldMovePos_ = position;
}

void VerticalLayout::touchMoved(engine::Vec2 position) {
    if (isAutoScrolling_) {
        // Moves during a scroll turn nothing; each becomes the new reference of the threshold.
        turnPagePos_ = position;
        oldMovePos_ = position;
        return;
    }
    // Without a previous position the step is 0, and a step of 0 counts as `SD_Down`.
    const float dy = position.y - oldMovePos_.value_or(position).y;
    const auto direction = dy > 0 ? eVerticalScrollDirection::SD_Up : eVerticalScrollDirection::SD_Down;
    switch (bounceState_) {
        case eBounceState::NONE: {
            // Travel must exceed 50 points: from 300, a move to 350 turns nothing and one to 351
            // does. The turn starts a scroll, and moves during it reset the reference, so a long
            // drag needs fresh travel for the next page.
            const bool passed = std::abs(position.y - turnPagePos_.y) > kTurnTravel;
            if (direction == eVerticalScrollDirection::SD_Up) {
                if (canTurnPrePage()) {
                    if (passed) {
                        prePage();
                    }
                } else if (kind_ == Kind::Page) {
                    // Upward pull at a page that cannot turn back. The scroll kind does not get
                    // here and ignores such a move.
                    changeBounceLength(dy);
                    setBounceState(eBounceState::DRAG);
                    oldDragDir_ = eVerticalScrollDirection::SD_Up;
                }
            } else if (canTurnNextPage()) {
                if (passed) {
                    nextPage();
                }
            } else {
                // Both kinds stretch here, when the next page is absent or not selectable. `dy` is
                // 0 or negative, so the offset goes downwards.
                changeBounceLength(dy);
                setBounceState(eBounceState::DRAG);
                oldDragDir_ = eVerticalScrollDirection::SD_Down;
            }
            break;
        }
        case eBounceState::DRAG:
            // Moving back shrinks the offset. One of 30 and a step of -40 gives -10, which ends
            // the drag below, and the state `NONE` sets the offset to 0.
            changeBounceLength(dy);
            if ((oldDragDir_ == eVerticalScrollDirection::SD_Up && curBounceLength_ <= 0) ||
                (oldDragDir_ == eVerticalScrollDirection::SD_Down && curBounceLength_ >= 0)) {
                // Back through the start point: the same touch may turn pages again.
                setBounceState(eBounceState::NONE);
            }
            break;
        case eBounceState::BOUNCE:
            // Travel made during the spring-back must not count towards the next page turn.
            turnPagePos_ = position;
            break;
    }
    oldMovePos_ = position;
}

void VerticalLayout::touchEnded() {
    oldMovePos_.reset();
    oldDragDir_.reset();
    // Only a stretched view needs to spring back. A running page scroll carries on after the
    // finger lifts.
    if (bounceState_ == eBounceState::DRAG) {
        setBounceState(eBounceState::BOUNCE);
    }
}

VerticalLayout::Pass VerticalLayout::update(double seconds) {
    // A due layout takes the whole frame, so a bounce or scroll does not advance until the next
    // one.
    if (requestDoLayout_) {
        showAll(true);
        requestDoLayout_ = false;
        return Pass::Layout;
    }
    if (bounceState_ == eBounceState::BOUNCE) {
        autoBounce(seconds);
        return Pass::Bounce;
    }
    // `touchMoved` changes just the offset, so the new positions are worked out here. A scroll
    // waits, with its remaining distance intact, while a drag or bounce lasts.
    if (bounceState_ == eBounceState::DRAG) {
        showAll(true);
        return Pass::Drag;
    }
    if (isAutoScrolling_) {
        autoScroll(seconds);
        return Pass::Scroll;
    }
    return Pass::None;
}

engine::Vec2 VerticalLayout::layerPosition(float layerHeight, float panelHeight, bool lowerBound) const {
    const float x = itemSize_.width / 2;
    if (items_.empty()) {
        return {x, 0};
    }
    const float range = layerHeight - panelHeight;
    const float first = items_.front().display.y;
    // Moves the backdrop in proportion to page 1. With a range of 1000, ten pages of 100 and page
    // 1 drawn at -450, y is -450. It reads `display`, so the value is that of the last display
    // pass, elastic offset included.
    float y = range * first / (h() * static_cast<float>(getItemsNum()));
    y = std::min(y, 0.0f);
    if (lowerBound) {
        y = std::max(y, -range);
    }
    return {x, y};
}

void VerticalLayout::calcUnrealPos() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // The cast to `int` keeps the difference signed for pages below the current one: with page
        // 3 current and a height of 100, the pages lie at -200, -100, 0, 100.
        items_[i].unrealY = center_.y + static_cast<float>(static_cast<int>(i) + 1 - curPageIndex_) * h();
    }
}

void VerticalLayout::movePages(float amount) {
    for (Item& item : items_) {
        item.unrealY += amount;
    }
    // The index is updated first, so the page callback runs before the displays show the new
    // positions. Z-order is skipped because it depends on page numbers, not on movement.
    calcNewCurIndex();
    showAll(false);
}

void VerticalLayout::calcNewCurIndex() {
    if (curPageIndex_ < 1 || curPageIndex_ > getItemsNum()) {
        return;
    }
    const float current = items_[static_cast<std::size_t>(curPageIndex_ - 1)].unrealY;
    // With a height of 100, a shift of 75 gives floor(0.95) = 0 and one of 85 gives floor(1.05) =
    // 1. The new current page is then just 15 away, so the index does not flip back.
    const int steps = engine::floorWhole<int>(std::abs(current - center_.y) / h() + kIndexMargin);
    if (steps == 0) {
        return;
    }
    // If the current page has risen above the bottom place, a lower-numbered page is arriving
    // there; if it has sunk, a higher one is.
    curPageIndex_ = current > center_.y ? std::max(1, curPageIndex_ - steps)
                                        : std::min(getItemsNum(), curPageIndex_ + steps);
    if (turnPageCallback_) {
        turnPageCallback_(curPageIndex_);
    }
}

void VerticalLayout::autoScroll(double seconds) {
    float step = autoScrollSpeed_ * static_cast<float>(seconds);
    if (autoScrollDirection_ == eVerticalScrollDirection::SD_Down) {
        // The negative distance counts up to 0, and the last step is cut to what remains so that
        // the page lands exactly. State is cleared before `movePages`, because the page callback
        // may start another scroll whose values would otherwise be wiped.
        if (autoScrollDistance_ + step >= 0) {
            step = -autoScrollDistance_;
            isAutoScrolling_ = false;
            autoScrollDistance_ = 0;
        } else {
            autoScrollDistance_ += step;
        }
        movePages(-step);
    } else {
        if (autoScrollDistance_ - step <= 0) {
            step = autoScrollDistance_;
            isAutoScrolling_ = false;
            autoScrollDistance_ = 0;
        } else {
            autoScrollDistance_ -= step;
        }
        movePages(step);
    }
}

void VerticalLayout::autoBounce(double seconds) {
    const float step = autoBounceSpeed_ * static_cast<float>(seconds);
    // The limits at 0 prevent overshoot. The frame that reaches 0 still ends in `BOUNCE`; the next
    // call finds 0 and switches to `NONE`.
    if (curBounceLength_ > 0) {
        curBounceLength_ = std::max(0.0f, curBounceLength_ - step);
    } else if (curBounceLength_ < 0) {
        curBounceLength_ = std::min(0.0f, curBounceLength_ + step);
    } else {
        setBounceState(eBounceState::NONE);
    }
    showAll(true);
}

void VerticalLayout::showAll(bool withZorder) {
    ++displayPasses_;
    // Must come before the scale step, which replaces the `x` set here for the page kind.
    updateItemsPosition();
    updateItemsScale();
    updateItemsOpacity();
    if (withZorder) {
        updateItemsLocalZorder();
    }
}

void VerticalLayout::updateItemsPosition() {
    const float c = center_.y;
    for (Item& item : items_) {
        // With a height of 100, a page at 250 is drawn at 190, so distant pages pile up. Half a
        // height is added below because `Display` holds centres.
        const float shown = kind_ == Kind::Page ? std::min(y(item), c + kStackHeights * h()) : y(item);
        item.display.x = center_.x;
        item.display.y = shown + h() / 2;
    }
}

void VerticalLayout::updateItemsScale() {
    if (kind_ != Kind::Page) {
        return;
    }
    const float k = (1 - visibleMinScale) / (kShrinkHeights * h());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        // Uses the uncapped position, so pages in the pile still differ in scale. With a minimum
        // of 0.6 and a height of 100, a page 200 above gets 0.8; if `center_.x` is 300, an even
        // page then stands at 240 and an odd one at 360.
        const float above = y(item) - center_.y;
        const float s = above >= 0 ? std::max(0.0f, 1 - k * above) : 1.0f;
        item.display.scale = s;
        // Page numbers from 1: even pages drift left, odd ones right.
        const bool even = (i + 1) % 2 == 0;
        item.display.x = even ? center_.x * s : center_.x * (2 - s);
    }
}

void VerticalLayout::updateItemsOpacity() {
    if (kind_ != Kind::Page) {
        return;
    }
    const float c = center_.y;
    const float k = (255 - visibleMinOpacity) / h();
    for (Item& item : items_) {
        const float at = y(item);
        Display& shown = item.display;
        // Reset first, because a page hidden in an earlier pass may have come back into range.
        shown.visible = true;
        // Full opacity holds from the bottom place to two heights above it, and the third height
        // fades. With a height of 100 and a minimum of 0, a page at 240 gets 255 - 2.55 * 40 =
        // 153. Below the bottom place the fade takes one height.
        if (at > c + 2 * h() && at < c + 3 * h()) {
            shown.opacity = opacityOf(std::max(0.0f, 255 - k * (at - (c + 2 * h()))));
        } else if (at >= c + 3 * h()) {
            shown.visible = false;
        } else if (at > c - h() && at < c) {
            shown.opacity = opacityOf(std::max(0.0f, 255 - k * (c - at)));
        } else if (at <= c - h()) {
            shown.visible = false;
        } else {
            shown.opacity = 255;
        }
    }
}

void VerticalLayout::updateItemsLocalZorder() {
    const int n = getItemsNum();
    for (int i = 1; i <= n; ++i) {
        // Lower pages lie in front: three pages get 4, 3 and 2.
        items_[static_cast<std::size_t>(i - 1)].display.zOrder = n - i + 2;
    }
    if (kind_ == Kind::Scroll && n > 0) {
        // The others have at least 2, so this puts page 1 behind them all in the scroll kind.
        items_.front().display.zOrder = 1;
    }
}
