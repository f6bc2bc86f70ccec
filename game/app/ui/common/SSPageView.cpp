/*
 * Shows one container-sized page at a time and lets a drag slide the row of pages. The current
 * page rests at position 0, so its offset tells how far a drag has gone, and a horizontal release
 * turns that offset into a glide to a neighbour or back. Changes to the pages mostly set
 * doLayoutDirty_, and doLayout later puts the pages in place. Both the glide and that delayed
 * layout run from the frame callback, so onUpdate has to be called once for them to work.
 */
#include "app/ui/common/SSPageView.h"

#include "app/ui/common/PageGlide.h"
#include "app/ui/extends/UIExtends.h"
#include "engine/base/Crash.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<SSPageView> SSPageView::create(std::shared_ptr<engine::ui::Layout> container) {
    if (!container) {
        throw engine::ScriptError("SSPageView needs a container");
    }
    std::shared_ptr<SSPageView> pager(new SSPageView(std::move(container)));
    // The container's touch callback gets a weak pointer because the pager itself owns the
    // container; a shared one could keep both alive for good.
    std::weak_ptr<SSPageView> weak = pager;
    UIExtends::onTouch(
        pager->pageview_.get(),
        [weak](const UIExtends::TouchEvent& event) {
            if (const auto self = weak.lock()) {
                self->onTouchEvent(event.name);
            }
        },
        true);
    return pager;
}

SSPageView::SSPageView(std::shared_ptr<engine::ui::Layout> container) : pageview_(std::move(container)) {
    pageview_->setTouchEnabled(true);
    pageview_->setClippingEnabled(true);
    rightBoundary_ = pageview_->getContentSize().width;
}

void SSPageView::onUpdate() {
    if (updateInstalled_) {
        return;
    }
    // The flag keeps a second call from scheduling another callback. weak_from_this needs an
    // existing shared owner, so this cannot be done in the constructor.
    updateInstalled_ = true;
    std::weak_ptr<SSPageView> weak = weak_from_this();
    pageview_->scheduleUpdate([weak](double dt) {
        if (const auto self = weak.lock()) {
            self->update(dt);
            // Runs after the glide, so a page change made by the listener at the end of a glide is
            // laid out in the same frame.
            self->doLayout();
        }
    });
}

void SSPageView::setCustomScrollThreshold(float points) {
    if (points <= 0) {
        throw engine::ScriptError("Invalid threshold!");
    }
    customScrollThreshold_ = points;
    usingCustomScrollThreshold_ = true;
}

void SSPageView::setDirection(Direction direction) {
    direction_ = direction;
    rightBoundary_ = containerExtent();
    doLayoutDirty_ = true;
}

float SSPageView::containerExtent() const {
    const engine::Size size = pageview_->getContentSize();
    return direction_ == Direction::HORIZONTAL ? size.width : size.height;
}

bool SSPageView::holds(const engine::ui::Widget* page) const {
    return std::any_of(pages_.begin(), pages_.end(), [page](const auto& held) { return held.get() == page; });
}

void SSPageView::prepareChildren(const engine::ui::Widget::Ptr& page) {
    // A drag that starts on a button of a page must still move the pages.
    for (const auto& child : page->getChildren()) {
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(child.get())) {
            widget->setSwallowTouches(false);
        }
    }
}

void SSPageView::addPage(const engine::ui::Widget::Ptr& page) {
    if (!page || holds(page.get())) {
        return;
    }
    prepareChildren(page);
    pageview_->addChild(page);
    pages_.push_back(page);
    // An index of -1 stands for no pages; the first page added becomes the current one.
    if (curPageIdx_ == -1) {
        curPageIdx_ = 1;
    }
    doLayoutDirty_ = true;
    // Lays out at once, so added pages are in place even before onUpdate was called. As doLayout
    // stops a running glide, adding a page ends it.
    doLayout();
}

void SSPageView::insertPage(const engine::ui::Widget::Ptr& page, int index) {
    if (index < 1 || !page || holds(page.get())) {
        return;
    }
    if (index > getPageCount()) {
        addPage(page);
        return;
    }
    prepareChildren(page);
    // curPageIdx_ keeps its number, not its page: with pages A and B and B current as 2, inserting
    // at 1 makes A the current page at the next layout.
    pages_.insert(pages_.begin() + (index - 1), page);
    pageview_->addChild(page);
    if (curPageIdx_ == -1) {
        curPageIdx_ = 1;
    }
    doLayoutDirty_ = true;
}

void SSPageView::removePage(const engine::ui::Widget* page) {
    if (page == nullptr || !holds(page)) {
        return;
    }
    const auto found =
        std::find_if(pages_.begin(), pages_.end(), [page](const auto& held) { return held.get() == page; });
    // Keeps the page alive after the erase, so that it can still be taken off the container.
    const engine::ui::Widget::Ptr keep = *found;
    pages_.erase(found);
    keep->removeFromParent();
    // Removing the only page leaves 0 here, which handleReleaseLogic rejects and doLayout turns
    // into -1.
    if (curPageIdx_ > getPageCount()) {
        curPageIdx_ = getPageCount();
    }
    doLayoutDirty_ = true;
}

void SSPageView::removePageAtIndex(int index) {
    if (index < 1 || index > getPageCount()) {
        return;
    }
    removePage(pages_[static_cast<std::size_t>(index - 1)].get());
}

// Jumps without a glide and without telling the listener; the pages move at the next doLayout.
void SSPageView::setCurPageIndex(int index) {
    if (index < 1 || index > getPageCount()) {
        return;
    }
    curPageIdx_ = index;
    doLayoutDirty_ = true;
}

void SSPageView::scrollToPage(int index) {
    if (index < 1 || index > getPageCount() || direction_ != Direction::HORIZONTAL) {
        return;
    }
    // The index changes when the glide starts, while the listener hears of it only when the glide
    // ends.
    curPageIdx_ = index;
    // The target has to reach 0, so a page at 250 gives -250 and a glide to the left. A page
    // already at 0 gives speed 0, and the next frame finishes the glide and still calls the
    // listener.
    autoScrollDistance_ = -pages_[static_cast<std::size_t>(index - 1)]->getPositionX();
    autoScrollDirection_ = autoScrollDistance_ > 0 ? AutoScrollDirection::RIGHT : AutoScrollDirection::LEFT;
    autoScrollSpeed_ = std::abs(autoScrollDistance_) / static_cast<float>(kSlideSeconds);
    isAutoScrolling_ = true;
}

// The position is taken as the page's lower edge along the scroll axis, so in a vertical pager
// this is the bottom and rightEdge the top.
float SSPageView::leftEdge(const engine::ui::Widget& page) const {
    return direction_ == Direction::HORIZONTAL ? page.getPositionX() : page.getPositionY();
}

float SSPageView::rightEdge(const engine::ui::Widget& page) const {
    const engine::Size size = page.getContentSize();
    return leftEdge(page) + (direction_ == Direction::HORIZONTAL ? size.width : size.height);
}

void SSPageView::movePages(float offset) {
    if (pages_.empty()) {
        return;
    }
    // The pages never pass either end of the container, whichever way the last drag went.
    if (touchMoveDirection_ == TouchDirection::LEFT && rightBoundaryChild_ != nullptr) {
        // In a container 400 wide with the last page's right edge at 430, an offset of -50 would
        // end at 380, so it is cut to -30. The same offset then goes to all pages, which keeps
        // them side by side.
        if (rightEdge(*rightBoundaryChild_) + offset <= rightBoundary_) {
            offset = rightBoundary_ - rightEdge(*rightBoundaryChild_);
        }
    } else if (touchMoveDirection_ == TouchDirection::RIGHT && leftBoundaryChild_ != nullptr) {
        if (leftEdge(*leftBoundaryChild_) + offset >= leftBoundary_) {
            offset = leftBoundary_ - leftEdge(*leftBoundaryChild_);
        }
    }
    for (const auto& page : pages_) {
        if (direction_ == Direction::HORIZONTAL) {
            page->setPositionX(page->getPositionX() + offset);
        } else {
            page->setPositionY(page->getPositionY() + offset);
        }
    }
}

void SSPageView::onTouchEvent(const std::string& name) {
    if (name == "began") {
        previousPosition_ = pageview_->getTouchBeganPosition();
    } else if (name == "moved") {
        handleMoveLogic(pageview_->getTouchMovePosition());
    } else {
        handleReleaseLogic();
    }
}

void SSPageView::handleMoveLogic(engine::Vec2 position) {
    // Without an earlier position the step is 0 and the pages stay put. A step of 0 also leaves
    // the last drag direction as it was.
    const engine::Vec2 step = position - previousPosition_.value_or(position);
    previousPosition_ = position;
    float offset = 0;
    if (direction_ == Direction::HORIZONTAL) {
        offset = step.x;
        if (step.x < 0) {
            touchMoveDirection_ = TouchDirection::LEFT;
        } else if (step.x > 0) {
            touchMoveDirection_ = TouchDirection::RIGHT;
        }
    } else {
        offset = step.y;
        if (step.y < 0) {
            touchMoveDirection_ = TouchDirection::DOWN;
        } else if (step.y > 0) {
            touchMoveDirection_ = TouchDirection::UP;
        }
    }
    movePages(offset);
}

// Picks the glide from the current page's offset. With a width of 400 and no custom threshold the
// limit is 200: at -220 the next page comes in, at 220 the previous one, and at -150 the same page
// slides back.
void SSPageView::handleReleaseLogic() {
    previousPosition_.reset();
    if (pages_.empty() || direction_ != Direction::HORIZONTAL || curPageIdx_ < 1) {
        return;
    }
    const float x = pages_[static_cast<std::size_t>(curPageIdx_ - 1)]->getPositionX();
    float threshold = customScrollThreshold_;
    if (!usingCustomScrollThreshold_) {
        // Taken from the width again at each release as long as no custom value was set, because
        // the flag stays false; the limit thus follows a resized container.
        threshold = pageview_->getContentSize().width / 2;
        customScrollThreshold_ = threshold;
    }
    if (x <= -threshold) {
        if (curPageIdx_ >= getPageCount()) {
            movePages(x);
        } else {
            scrollToPage(curPageIdx_ + 1);
        }
    } else if (x >= threshold) {
        if (curPageIdx_ <= 1) {
            movePages(x);
        } else {
            scrollToPage(curPageIdx_ - 1);
        }
    } else if (x != 0) {
        scrollToPage(curPageIdx_);
    }
}

void SSPageView::update(double dt) {
    if (isAutoScrolling_) {
        autoScroll(dt);
    }
}

void SSPageView::autoScroll(double dt) {
    const pageglide::Step step = pageglide::step(autoScrollDistance_, autoScrollSpeed_, dt,
                                                 autoScrollDirection_ == AutoScrollDirection::LEFT);
    movePages(step.move);
    if (step.finished) {
        // Cleared before the listener runs, so that a scrollToPage called from it starts a new
        // glide that is not cancelled here. The pages have already made their last move by then.
        isAutoScrolling_ = false;
        fireTurning();
    }
}

void SSPageView::fireTurning() {
    if (!listener_) {
        return;
    }
    // The window may close itself from its listener.
    const auto keepPanel = pageview_;
    const auto keepSelf = shared_from_this();
    const Listener listener = listener_;
    listener(Event{"TURNING", pageview_.get()});
}

void SSPageView::doLayout() {
    if (!doLayoutDirty_) {
        return;
    }
    doLayoutDirty_ = false;
    // An empty list has to leave here, because the clamp below needs an upper bound of at least 1.
    if (pages_.empty()) {
        curPageIdx_ = -1;
        leftBoundaryChild_ = nullptr;
        rightBoundaryChild_ = nullptr;
        return;
    }
    curPageIdx_ = std::clamp(curPageIdx_, 1, getPageCount());
    // A running glide was measured from the old positions and would push the newly placed pages
    // away from 0. It ends without a call to the listener.
    isAutoScrolling_ = false;
    const engine::Size size = pageview_->getContentSize();
    rightBoundary_ = containerExtent();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        // With page 2 current and a width of 400, pages 1, 2 and 3 go to -400, 0 and 400. In a
        // vertical pager the sign is turned, so later pages lie below.
        const float place = static_cast<float>(static_cast<int>(i) + 1 - curPageIdx_);
        if (direction_ == Direction::HORIZONTAL) {
            pages_[i]->setPosition(place * size.width, 0);
        } else {
            pages_[i]->setPosition(0, -place * size.height);
        }
        pages_[i]->setContentSize(size);
    }
    // movePages stops drags at these two pages, so they have to be chosen again after the list or
    // its order changes.
    leftBoundaryChild_ = pages_.front();
    rightBoundaryChild_ = pages_.back();
}
