/*
 * Keeps an ordered list of items that are also children of the scroll view's inner container, and
 * stands them in a column or a row. Inserts and removes change items_ and call requestLayout,
 * which marks the list and queues a weak reference to it; settleLayout or layOutPending later runs
 * refreshView once for the whole batch. The setters of margin, gravity and size run refreshView at
 * once. After a clone the items are known only as child indices, so code that reads items_ goes
 * through resolveItems first.
 */
#include "engine/ui/ListView.h"

#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Shared by all lists. The entries are weak, so waiting for a layout keeps no list alive.
std::vector<std::weak_ptr<Node>>& pendingLists() {
    static std::vector<std::weak_ptr<Node>> lists;
    return lists;
}

}  // namespace

ListView::ListView() {
    setDirection(ScrollDirection::Vertical);
}

ListView::ListView(Bare bare) : ScrollView(bare) {}

Node::Ptr ListView::createCloneInstance() const {
    // The copies of the items take their positions from here.
    settleLayout();
    // make_shared cannot reach the protected constructor, so the object is made with new from
    // inside the class.
    return std::shared_ptr<ListView>(new ListView(Bare{}));
}

// Turns the child indices noted by copyPropertiesFrom into pointers to this list's own children:
// the order {2, 0, 1} makes items_ children 2, 0 and 1. It works once, and an index without a
// child is dropped, so it must not run before the copied children are in the container. It is
// const over mutable members because plain getters trigger it.
void ListView::resolveItems() const {
    if (!itemsPending_) {
        return;
    }
    itemsPending_ = false;
    const std::vector<Node::Ptr>& children = getInnerContainer()->getChildren();
    items_.clear();
    for (std::size_t index : pendingItemOrder_) {
        if (index < children.size()) {
            items_.push_back(children[index]);
        }
    }
    pendingItemOrder_.clear();
}

const std::vector<Node::Ptr>& ListView::getItems() const {
    resolveItems();
    return items_;
}

std::size_t ListView::getItemCount() const {
    resolveItems();
    return items_.size();
}

Node* ListView::getItem(std::size_t index) const {
    const std::vector<Node::Ptr>& items = getItems();
    return index < items.size() ? items[index].get() : nullptr;
}

long ListView::getIndex(const Node* item) const {
    resolveItems();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == item) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

void ListView::setItemModel(const Node::Ptr& model) {
    itemModel_ = model;
}

void ListView::pushBackDefaultItem() {
    insertDefaultItem(getItemCount());
}

void ListView::insertDefaultItem(std::size_t index) {
    if (!itemModel_) {
        log::error("ListView '{}': no item model for a default item", getName());
        return;
    }
    // Each item is a fresh clone, so the template never gets a parent here and can serve again.
    Node::Ptr item = itemModel_->clone();
    // A hidden template makes hidden copies; the copies are meant to show.
    item->setVisible(true);
    insertCustomItem(item, index);
}

void ListView::pushBackCustomItem(const Node::Ptr& item) {
    insertCustomItem(item, getItemCount());
}

void ListView::insertCustomItem(const Node::Ptr& item, std::size_t index) {
    if (!item) {
        return;
    }
    // This also refuses an item this list holds already, since its parent is then the inner
    // container.
    if (item->getParent() != nullptr) {
        log::error("ListView '{}': item '{}' already has a parent", getName(), item->getName());
        return;
    }
    // Must come before the insert below: a later resolve clears items_ and would lose the new
    // item.
    resolveItems();
    getInnerContainer()->addChild(item);
    // With 3 items an index of 10 becomes 3, the end, which keeps the insert iterator in range.
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
    requestLayout();
}

void ListView::removeItem(std::size_t index) {
    resolveItems();
    if (index >= items_.size()) {
        return;
    }
    // This copy of the pointer keeps the node alive between the erase and removeFromParent.
    const Node::Ptr item = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    item->removeFromParent();
    if (selectedIndex_ >= static_cast<long>(items_.size())) {
        selectedIndex_ = -1;
    }
    requestLayout();
}

void ListView::removeLastItem() {
    if (getItemCount() != 0) {
        // getItemCount has resolved the items just before, so items_ can be read directly, and the
        // count is not zero, so the subtraction cannot wrap.
        removeItem(items_.size() - 1);
    }
}

void ListView::removeAllItems() {
    resolveItems();
    // The items are taken out first, so code that runs while a node leaves its parent finds an
    // empty list, and the loop walks a vector nobody else can change.
    const std::vector<Node::Ptr> items = std::move(items_);
    items_.clear();
    for (const Node::Ptr& item : items) {
        item->removeFromParent();
    }
    selectedIndex_ = -1;
    requestLayout();
}

std::size_t ListView::shownRows(std::size_t listed, std::string_view what) {
    // Exactly 1000 rows pass without a log entry; 1200 give 1000 and one.
    if (listed <= kMaxItems) {
        return listed;
    }
    log::repeatedError(std::string("shown rows ") + std::string(what),
                       "{}: {} rows listed, the first {} shown", what, listed, kMaxItems);
    return kMaxItems;
}

// Puts the layout off so that a run of inserts pays for one. A direct refreshView clears the flag
// but leaves the queue entry, so a list can stand in the queue twice; the second entry then finds
// the flag clear and does nothing.
void ListView::requestLayout() {
    if (layoutPending_) {
        return;
    }
    const std::weak_ptr<Node> self = weak_from_this();
    if (self.expired()) {
        // Not owned by a shared pointer: nothing could find it later.
        refreshView();
        return;
    }
    layoutPending_ = true;
    // The initialiser of a static local runs once, so both hooks are registered a single time, at
    // the first layout that is put off.
    static const bool polled = [] {
        Director::get().addFramePoller(&ListView::layOutPending);
        Node::setBeforeWorldQuery(&ListView::layOutPending);
        return true;
    }();
    (void)polled;
    pendingLists().push_back(self);
}

void ListView::settleLayout() const {
    if (layoutPending_) {
        // The cast lets const readers and createCloneInstance bring the layout up to date before
        // they use positions.
        const_cast<ListView*>(this)->refreshView();
    }
}

void ListView::layOutPending() {
    std::vector<std::weak_ptr<Node>> lists;
    // The queue is emptied before any layout runs: a request made during the loop goes into the
    // new queue and waits for the next call, and cannot disturb the vector being walked.
    lists.swap(pendingLists());
    for (const std::weak_ptr<Node>& entry : lists) {
        if (const Node::Ptr node = entry.lock()) {
            // The cast holds because requestLayout, a ListView method, is what fills the queue.
            // Lists destroyed meanwhile fail to lock and are skipped.
            static_cast<const ListView&>(*node).settleLayout();
        }
    }
}

void ListView::setItemsMargin(float margin) {
    itemsMargin_ = margin;
    refreshView();
}

void ListView::setGravity(ListViewGravity gravity) {
    gravity_ = gravity;
    refreshView();
}

void ListView::setContentSize(Size size) {
    // The base goes first, since refreshView reads the new size through getContentSize.
    ScrollView::setContentSize(size);
    refreshView();
}

// Works in two passes: the first adds up the extents to size the container, the second places the
// items in it. The size has to come first because a column is filled downwards from the
// container's top edge.
void ListView::refreshView() {
    // Cleared before the work, because asking for the container's size settles a pending layout,
    // and this method asks for it below; a flag still set would start the layout again from inside
    // itself.
    layoutPending_ = false;
    resolveItems();
    const Size view = getContentSize();
    const bool horizontal = getDirection() == ScrollDirection::Horizontal;
    float total = 0;
    for (const Node::Ptr& item : items_) {
        const Size size = item->getBoundingBox().size;
        total += horizontal ? size.width : size.height;
    }
    if (!items_.empty()) {
        // Margins stand only between items: three items 40 high with a margin of 10 make 140. The
        // empty check keeps size() - 1 from wrapping.
        total += itemsMargin_ * static_cast<float>(items_.size() - 1);
    }
    // The container is never smaller than the view. With a total of 140, a view 100 high gives 140
    // and scrolls; a view 200 high gives 200, and the items start at its top.
    const Size inner = horizontal ? Size(std::max(total, view.width), view.height)
                                  : Size(view.width, std::max(total, view.height));
    const bool resized = inner != getInnerContainerSize();

    // y grows upwards, so a column starts at the top and counts down. With a height of 200, items
    // of 40 and a margin of 10, the lower edges fall at 160, 110 and 60.
    float cursor = horizontal ? 0 : inner.height;
    for (const Node::Ptr& item : items_) {
        const Rect box = item->getBoundingBox();
        Vec2 lowerLeft;
        if (horizontal) {
            // In a row every gravity other than Top and Bottom centres the item; in a column every
            // one other than Right and CenterHorizontal puts it at the left.
            float y = (inner.height - box.size.height) / 2;
            if (gravity_ == ListViewGravity::Top) {
                y = inner.height - box.size.height;
            } else if (gravity_ == ListViewGravity::Bottom) {
                y = 0;
            }
            lowerLeft = {cursor, y};
            cursor += box.size.width + itemsMargin_;
        } else {
            float x = 0;
            if (gravity_ == ListViewGravity::Right) {
                x = inner.width - box.size.width;
            } else if (gravity_ == ListViewGravity::CenterHorizontal) {
                x = (inner.width - box.size.width) / 2;
            }
            cursor -= box.size.height;
            lowerLeft = {x, cursor};
            cursor -= itemsMargin_;
        }
        // The item is shifted by the distance its box has to travel, so its anchor need not be
        // known: position 50 with a box starting at 30 and a target of 0 gives 20.
        item->setPosition(item->getPosition() + (lowerLeft - box.origin));
    }
    if (resized) {
        setInnerContainerSize(inner);
    } else {
        resizeInnerContainer(inner);
    }
}

Vec2 ListView::containerPositionFor(std::size_t index, Vec2 positionRatioInView, Vec2 itemAnchor) const {
    const Node* item = getItem(index);
    // Without such an item the present position is the answer, so a jump or scroll to it goes
    // nowhere.
    if (item == nullptr) {
        return getInnerContainerPosition();
    }
    const Rect box = item->getBoundingBox();
    const Vec2 itemPoint{box.minX() + itemAnchor.x * box.size.width,
                         box.minY() + itemAnchor.y * box.size.height};
    const Size view = getContentSize();
    const Vec2 viewPoint{positionRatioInView.x * view.width, positionRatioInView.y * view.height};
    // The container must move so that the item's point meets the view's point. An item from y 100
    // to 140 with anchor 0.5 has its point at 120; the middle of a view 200 high is 100, so the
    // container goes to y -20, before clamping.
    return clampPosition(viewPoint - itemPoint);
}

void ListView::jumpToItem(std::size_t index, Vec2 positionRatioInView, Vec2 itemAnchor) {
    stopAutoScroll();
    applyPosition(containerPositionFor(index, positionRatioInView, itemAnchor));
}

void ListView::scrollToItem(std::size_t index, Vec2 positionRatioInView, Vec2 itemAnchor, float seconds) {
    startAutoScroll(containerPositionFor(index, positionRatioInView, itemAnchor), seconds, true);
}

void ListView::interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) {
    // A handler may drop the last outside reference to the list; this one keeps it alive until the
    // method returns.
    const auto keepAlive = weak_from_this().lock();
    ScrollView::interceptTouchEvent(type, sender, touch);
    if (type == TouchEventType::Moved || type == TouchEventType::Canceled) {
        return;
    }
    const std::vector<Node::Ptr>& items = getItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The touched widget may be the item itself or something nested in it. When neither
        // matches any item, the earlier selection stays.
        if (items[i].get() == sender || items[i]->isAncestorOf(sender)) {
            selectedIndex_ = static_cast<long>(i);
            break;
        }
    }
    if (sender->isHighlighted()) {
        fireListEvent(type == TouchEventType::Began ? ListViewEventType::OnSelectedItemStart
                                                    : ListViewEventType::OnSelectedItemEnd);
    }
}

void ListView::fireListEvent(ListViewEventType type) {
    if (!listCallback_) {
        return;
    }
    // The listener runs from a copy, so it may call addEventListener on this list without
    // destroying the function being executed.
    const EventCallback callback = listCallback_;
    guardedCall("list view listener", [&] { callback(this, type); });
}

void ListView::copyPropertiesFrom(const Node& source) {
    ScrollView::copyPropertiesFrom(source);
    const auto* list = dynamic_cast<const ListView*>(&source);
    if (list == nullptr) {
        return;
    }
    const std::vector<Node::Ptr>& sourceChildren = list->getInnerContainer()->getChildren();
    pendingItemOrder_.clear();
    for (const Node::Ptr& item : list->getItems()) {
        // Pointers would lead to the source's nodes, so places among the children are noted
        // instead. getItems resolves the source first, which makes a clone of a clone work too.
        const auto found = std::find(sourceChildren.begin(), sourceChildren.end(), item);
        if (found != sourceChildren.end()) {
            pendingItemOrder_.push_back(static_cast<std::size_t>(found - sourceChildren.begin()));
        }
    }
    itemsPending_ = true;
    items_.clear();
    // Both lists share the one template, which is only ever cloned here. The listener and the
    // selected index are not taken over.
    itemModel_ = list->itemModel_;
    itemsMargin_ = list->itemsMargin_;
    gravity_ = list->gravity_;
}

}  // namespace engine::ui
