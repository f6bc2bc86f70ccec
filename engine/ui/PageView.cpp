/*
 * Gives every page the size of the view, places the pages in order inside the inner container and
 * tracks which one is current. Adding, removing and resizing end in layoutPages, which places
 * everything again and jumps to the current page. A released drag, scrollToPage and turnToPage
 * meet in turnTo, which changes the index at once and reports the turn when the scroll ends. After
 * a clone the pages are held as child indices until resolvePages looks them up.
 */
#include "engine/ui/PageView.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine::ui {

PageView::PageView() {
    setDirection(ScrollDirection::Horizontal);
}

PageView::PageView(Bare bare) : ScrollView(bare) {}

Node::Ptr PageView::createCloneInstance() const {
    // The constructor is protected, so make_shared could not call it.
    return std::shared_ptr<PageView>(new PageView(Bare{}));
}

// Looks up the pages noted by copyPropertiesFrom among this view's own children. It may run only
// once the copied children are in place: indices past the end are dropped and the order is then
// forgotten.
void PageView::resolvePages() const {
    if (!pagesPending_) {
        return;
    }
    pagesPending_ = false;
    const std::vector<Node::Ptr>& children = getInnerContainer()->getChildren();
    pages_.clear();
    for (std::size_t index : pendingPageOrder_) {
        if (index < children.size()) {
            pages_.push_back(children[index]);
        }
    }
    pendingPageOrder_.clear();
}

const std::vector<Node::Ptr>& PageView::getPages() const {
    resolvePages();
    return pages_;
}

Node* PageView::getPage(std::size_t index) const {
    const std::vector<Node::Ptr>& pages = getPages();
    return index < pages.size() ? pages[index].get() : nullptr;
}

void PageView::addPage(const Node::Ptr& page) {
    insertPage(page, getPages().size());
}

void PageView::insertPage(const Node::Ptr& page, std::size_t index) {
    if (!page) {
        return;
    }
    // Resolving later would clear pages_ and drop the page inserted below.
    resolvePages();
    if (std::find(pages_.begin(), pages_.end(), page) != pages_.end() || page->getParent() != nullptr) {
        log::error("PageView '{}': page '{}' is already placed", getName(), page->getName());
        return;
    }
    getInnerContainer()->addChild(page);
    index = std::min(index, pages_.size());
    pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(index), page);
    // The first page becomes the current one; -1 is kept for a view without pages.
    if (currentPage_ < 0) {
        currentPage_ = 0;
    }
    layoutPages();
}

void PageView::removePage(const Node* page) {
    resolvePages();
    const auto found =
        std::find_if(pages_.begin(), pages_.end(), [&](const Node::Ptr& held) { return held.get() == page; });
    if (found != pages_.end()) {
        removePageAtIndex(static_cast<std::size_t>(found - pages_.begin()));
    }
}

void PageView::removePageAtIndex(std::size_t index) {
    resolvePages();
    if (index >= pages_.size()) {
        return;
    }
    // Holds the page until it has left its parent, after the erase has given up the view's own
    // reference.
    const Node::Ptr page = pages_[index];
    pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(index));
    page->removeFromParent();
    // With pages 0 to 2 and page 2 current, removing one gives min(2, 1) = 1. Removing the only
    // page gives min(0, -1) = -1, the mark for no pages.
    currentPage_ = std::min(currentPage_, static_cast<long>(pages_.size()) - 1);
    layoutPages();
}

void PageView::removeAllPages() {
    resolvePages();
    const std::vector<Node::Ptr> pages = std::move(pages_);
    pages_.clear();
    for (const Node::Ptr& page : pages) {
        page->removeFromParent();
    }
    // Set before layoutPages, which asks positionForPage for the place of this index.
    currentPage_ = -1;
    layoutPages();
}

// Gives the container position at which a page fills the view. In a row of pages 300 wide, page 2
// needs x -600. In a stack of three pages 200 high, page 0 is the uppermost and needs y -400,
// while page 2 lies at the container's origin and needs 0.
Vec2 PageView::positionForPage(long index) const {
    const Size view = getContentSize();
    const auto count = static_cast<long>(getPages().size());
    if (index < 0) {
        return {0, 0};
    }
    if (getDirection() == ScrollDirection::Vertical) {
        return {0, -static_cast<float>(count - 1 - index) * view.height};
    }
    return {-static_cast<float>(index) * view.width, 0};
}

void PageView::layoutPages() {
    resolvePages();
    const Size view = getContentSize();
    const bool vertical = getDirection() == ScrollDirection::Vertical;
    const auto count = static_cast<float>(pages_.size());
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const Node::Ptr& page = pages_[i];
        // The size is set before the page is placed, because the bounding box read below depends
        // on it.
        page->setContentSize(view);
        const auto slot = static_cast<float>(i);
        const Vec2 lowerLeft =
            vertical ? Vec2(0, (count - 1 - slot) * view.height) : Vec2(slot * view.width, 0);
        // Moves the page by the distance between its box and its slot, whatever its anchor is.
        page->setPosition(page->getPosition() + (lowerLeft - page->getBoundingBox().origin));
    }
    resizeInnerContainer(vertical ? Size(view.width, count * view.height)
                                  : Size(count * view.width, view.height));
    // A scroll under way was aimed at a place in the old layout, so it is stopped before the jump
    // to the current page.
    stopAutoScroll();
    applyPosition(positionForPage(currentPage_));
}

void PageView::setCurrentPageIndex(long index) {
    const auto count = static_cast<long>(getPages().size());
    // This return also protects the clamp below, whose upper bound would be -1, under its lower
    // one. With 4 pages, index 9 becomes 3 and -2 becomes 0.
    if (count == 0) {
        return;
    }
    currentPage_ = std::clamp(index, 0L, count - 1);
    stopAutoScroll();
    applyPosition(positionForPage(currentPage_));
}

void PageView::scrollToPage(long index, float seconds) {
    if (index < 0 || index >= static_cast<long>(getPages().size())) {
        return;
    }
    // currentPage_ is passed by value, so turnTo still knows the old page after it has overwritten
    // the member.
    turnTo(index, seconds, currentPage_, PageTurnSource::Scroll, false);
}

void PageView::turnToPage(long index, float seconds) {
    if (index < 0 || index >= static_cast<long>(getPages().size())) {
        return;
    }
    turnTo(index, seconds, currentPage_, PageTurnSource::Scroll, true);
}

void PageView::turnTo(long index, float seconds, long indexBefore, PageTurnSource source,
                      bool reportSamePage) {
    // The index changes before the scroll starts, since a scroll of 0 seconds can finish, and call
    // the listener, inside startAutoScroll.
    currentPage_ = index;
    std::weak_ptr<Node> weak = weak_from_this();
    startAutoScroll(positionForPage(index), seconds, true,
                    [this, weak, index, indexBefore, source, reportSamePage] {
                        // The weak pointer tells whether the view still exists when the scroll
                        // ends. Sliding back from a short drag has index equal to indexBefore and
                        // stays silent, unless reportSamePage asks for the report.
                        if (weak.lock() && (index != indexBefore || reportSamePage)) {
                            // Stored just before the event, so the listener can read the source of
                            // this very turn.
                            turnSource_ = source;
                            firePageEvent();
                        }
                    });
}

void PageView::onTouchReleased() {
    const auto count = static_cast<long>(getPages().size());
    // A scroll already running has its own target, and the release leaves it alone.
    if (count == 0 || isAutoScrolling()) {
        return;
    }
    const Size view = getContentSize();
    const bool vertical = getDirection() == ScrollDirection::Vertical;
    // How far the drag has moved the container from where the current page rests. With pages 300
    // wide and page 1 current, the rest position is x -300; a drag to -460 gives an offset of -160
    // and a pull of 160, which passes the default threshold of 150 and turns to page 2.
    const Vec2 offset = getInnerContainerPosition() - positionForPage(currentPage_);
    // Positive when the drag pulls the next page in.
    const float pull = vertical ? offset.y : -offset.x;
    if (pull == 0) {
        return;
    }
    const float threshold =
        usingCustomThreshold_ ? customThreshold_ : (vertical ? view.height : view.width) / 2;
    // Stays on the current page when the pull is too short or there is no neighbour on that side,
    // and turnTo then slides back.
    long target = currentPage_;
    if (pull >= threshold && currentPage_ < count - 1) {
        target = currentPage_ + 1;
    } else if (pull <= -threshold && currentPage_ > 0) {
        target = currentPage_ - 1;
    }
    turnTo(target, kTurnSeconds, currentPage_, PageTurnSource::Drag, false);
}

void PageView::setCustomScrollThreshold(float points) {
    // A threshold of 0 would make every slight drag turn the page, so only positive values are
    // taken. A refused value leaves the earlier setting in force.
    if (points <= 0) {
        log::error("PageView '{}': turn threshold {} refused", getName(), points);
        return;
    }
    customThreshold_ = points;
    usingCustomThreshold_ = true;
}

void PageView::setContentSize(Size size) {
    // Comes first, as layoutPages sizes the pages from getContentSize.
    ScrollView::setContentSize(size);
    layoutPages();
}

void PageView::firePageEvent() {
    if (!pageCallback_) {
        return;
    }
    // Copied so that the listener may replace itself while it runs.
    const EventCallback callback = pageCallback_;
    guardedCall("page view listener", [&] { callback(this, PageViewEventType::Turning); });
}

void PageView::copyPropertiesFrom(const Node& source) {
    ScrollView::copyPropertiesFrom(source);
    const auto* view = dynamic_cast<const PageView*>(&source);
    if (view == nullptr) {
        return;
    }
    const std::vector<Node::Ptr>& sourceChildren = view->getInnerContainer()->getChildren();
    pendingPageOrder_.clear();
    for (const Node::Ptr& page : view->getPages()) {
        // Notes where each page stands among the source's children, because this view's own copies
        // of them are not there to point at yet.
        const auto found = std::find(sourceChildren.begin(), sourceChildren.end(), page);
        if (found != sourceChildren.end()) {
            pendingPageOrder_.push_back(static_cast<std::size_t>(found - sourceChildren.begin()));
        }
    }
    pagesPending_ = true;
    pages_.clear();
    currentPage_ = view->currentPage_;
    customThreshold_ = view->customThreshold_;
    usingCustomThreshold_ = view->usingCustomThreshold_;
}

}  // namespace engine::ui
