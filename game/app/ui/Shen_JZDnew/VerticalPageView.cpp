/*
 * Drives item nodes inside a host panel from a layout model. Every frame the model is advanced,
 * and the pass it reports decides whether positions, look and stacking are written to the nodes;
 * touch phases go the other way, from the panel into the model. The item list and the model's list
 * run in parallel under 1-based page indexes, so both must change together. The panel's callbacks
 * and the items hold the view weakly, which leaves its lifetime to its owner.
 */
#include "app/ui/Shen_JZDnew/VerticalPageView.h"

#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/base/Crash.h"
#include "engine/base/StateReset.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr float kPressedScale = 1.1f;
constexpr int kBackgroundZ = 0;
constexpr int kForegroundZ = 100;

// Overwrites whatever opacity a descendant had of its own, since the same value is written to the
// whole subtree.
void setOpacityInTree(engine::Node& node, std::uint8_t opacity) {
    node.setOpacity(opacity);
    for (const auto& child : node.getChildren()) {
        setOpacityInTree(*child, opacity);
    }
}

// The per-frame update bound to each panel, so that a new view on the panel replaces the earlier one's.
std::unordered_map<const engine::Node*, engine::Scheduler::Handle>& boundUpdates() {
    // The key is a bare address, so an entry must not outlive its panel; the cleanup hook added in
    // bind erases it.
    static std::unordered_map<const engine::Node*, engine::Scheduler::Handle> updates;
    return updates;
}

}  // namespace

// ---- the item ----

PageItem::Ptr PageItem::create(engine::Size size, engine::Node::Ptr content) {
    // The size has to be set before the container, because setContainer reads it for the default
    // panel and for the centre: a 200 by 100 item puts its content at (100, 50).
    auto item = std::make_shared<PageItem>();
    item->setContentSize(size);
    item->setAnchorPoint({0.5f, 0.5f});
    item->setContainer(std::move(content));
    return item;
}

// Leaves container_ non-null whatever is passed, which addChildEx and the animation methods rely
// on when they dereference it unchecked.
void PageItem::setContainer(engine::Node::Ptr content) {
    if (container_) {
        container_->removeFromParent();
    }
    if (!content) {
        auto panel = engine::ui::Layout::create();
        panel->setContentSize(getContentSize());
        content = panel;
    }
    content->setAnchorPoint({0.5f, 0.5f});
    content->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(content.get())) {
        widget->setSwallowTouches(false);
    }
    container_ = std::move(content);
    addChild(container_);
}

void PageItem::addChildEx(const engine::Node::Ptr& node) {
    container_->addChild(node);
}

// Runs on the container rather than the item, because the view's apply rewrites the item's own
// position on its passes.
void PageItem::runUpAndDownAni(double seconds, float distance) {
    GlobalFun::UpAndDownAni(container_.get(), seconds, distance);
}

// Stops every action on the container, not just the up-and-down one.
void PageItem::stopUpAndDownAni() {
    container_->stopAllActions();
}

// Gives -1 both when the view is gone and when the view no longer lists the item, as after a
// removal, which leaves pageView_ set.
int PageItem::getIdx() const {
    const auto view = pageView_.lock();
    return view ? view->getItemIndex(this) : -1;
}

void PageItem::doClickListener(bool flag) {
    if (clickListener_) {
        clickListener_(this, flag);
    }
}

// touchFlag_ remembers a press that may still become a click. If an event arrives while the view
// auto-scrolls, the flag is dropped and the scale restored, so a later Ended does not click even
// when the scrolling has stopped by then. A null widget is tracked the same way, only without
// scaling.
void PageItem::onTouchEvent(engine::ui::Widget* widget, engine::ui::TouchEventType type) {
    using engine::ui::TouchEventType;
    const auto view = pageView_.lock();
    if (view && view->isAutoScrolling()) {
        if (touchFlag_ && widget != nullptr) {
            widget->setScale(1);
        }
        touchFlag_ = false;
        return;
    }
    switch (type) {
        case TouchEventType::Began:
            if (widget != nullptr) {
                widget->setScale(kPressedScale);
            }
            touchFlag_ = true;
            break;
        case TouchEventType::Moved:
            break;
        case TouchEventType::Ended:
            if (touchFlag_) {
                // The listener runs before the fall-through restores the scale and clears the
                // flag.
                clickCheck();
            }
            [[fallthrough]];
        case TouchEventType::Canceled:
            if (widget != nullptr) {
                widget->setScale(1);
            }
            touchFlag_ = false;
            break;
    }
}

// ---- the page view ----

VerticalPageView::VerticalPageView(engine::ui::Layout::Ptr panel, VerticalLayout::Kind kind)
    : panel_(std::move(panel)), layout_(kind, panel_->getContentSize().width) {
    // The layout's width is read from panel_, not from the parameter, which has been moved from by
    // then; this depends on panel_ being declared before layout_.
    panel_->setSwallowTouches(true);
    panel_->setTouchEnabled(true);
}

// Binding is a separate step after construction because the callbacks need a weak pointer, which
// exists only once a shared pointer owns the view. The null check comes first since the
// constructor dereferences the panel.
VerticalPageView::Ptr VerticalPageView::create(engine::ui::Layout::Ptr panel) {
    if (!panel) {
        throw engine::ScriptError("VerticalPageView needs a panel");
    }
    Ptr view(new VerticalPageView(std::move(panel), VerticalLayout::Kind::Page));
    bind(view);
    return view;
}

void VerticalPageView::bind(const Ptr& view) {
    engine::ui::Layout* panel = view->panel_.get();
    std::weak_ptr<VerticalPageView> weak = view;
    auto& updates = boundUpdates();
    const auto earlier = updates.find(panel);
    if (earlier != updates.end()) {
        panel->unschedule(earlier->second);
    } else {
        // Added only when the panel has no entry yet, so rebinding the same panel swaps the handle
        // without piling up hooks.
        panel->addCleanupHook([panel] { boundUpdates().erase(panel); });
    }
    updates[panel] = panel->scheduleUpdate([weak](double seconds) {
        if (const auto self = weak.lock()) {
            self->update(seconds);
        }
    });
    UIExtends::onTouch(
        panel,
        [weak](const UIExtends::TouchEvent& event) {
            if (const auto self = weak.lock()) {
                self->onTouchCallback(event.name);
            }
        },
        true);
}

PageItem::Ptr VerticalPageView::createItem(engine::Size size, engine::Node::Ptr content) {
    return PageItem::create(size, std::move(content));
}

// Appends to the model and to childItems_ in one go, so the third item added is page 3 in both. No
// position is written here; that happens when a later frame's pass reaches apply.
void VerticalPageView::addItem(const PageItem::Ptr& item) {
    if (!item) {
        throw engine::ScriptError("VerticalPageView::addItem without an item");
    }
    layout_.addItem(item->getContentSize());
    childItems_.push_back(item);
    item->setPageView(weak_from_this());
    panel_->addChild(item);
}

void VerticalPageView::removeItem(const PageItem* item) {
    removeItemByIndex(getItemIndex(item));
}

// The range check is left to the model: childItems_ is indexed only after it has accepted the
// index. An item the view does not hold arrives from removeItem as -1.
void VerticalPageView::removeItemByIndex(int index) {
    if (!layout_.removeItemByIndex(index)) {
        return;
    }
    // The copy keeps the node alive between erasing its list entry and detaching it. Page 3 is
    // element 2 of the vector.
    const PageItem::Ptr keep = childItems_[static_cast<std::size_t>(index - 1)];
    childItems_.erase(childItems_.begin() + (index - 1));
    keep->removeFromParent();
}

void VerticalPageView::removeAllItems() {
    panel_->removeAllChildren();
    childItems_.clear();
    layout_.removeAllItems();
    // The background was detached along with the items, but background_ still owns it, so it can
    // be added again.
    if (background_) {
        panel_->addChild(background_, kBackgroundZ);
    }
}

PageItem* VerticalPageView::getItem(int index) const {
    return index >= 1 && index <= getItemsNum() ? childItems_[static_cast<std::size_t>(index - 1)].get()
                                                : nullptr;
}

// Compares by address and searches linearly; the result is 1-based, or -1 when nothing matches.
int VerticalPageView::getItemIndex(const PageItem* item) const {
    const auto found = std::find_if(childItems_.begin(), childItems_.end(),
                                    [item](const PageItem::Ptr& entry) { return entry.get() == item; });
    return found == childItems_.end() ? -1 : static_cast<int>(found - childItems_.begin()) + 1;
}

void VerticalPageView::setCanSelectFunc(SelectTest test) {
    if (!test) {
        // An empty test is passed on as null, because wrapping it in the lambda would give the
        // model a callable that looks set and throws when called.
        layout_.setCanSelectFunc(nullptr);
        return;
    }
    // The test is called with the view, which outlives none of its own callbacks.
    layout_.setCanSelectFunc([this, test = std::move(test)](int index) { return test(*this, index); });
}

void VerticalPageView::setBackground(const engine::Node::Ptr& node) {
    if (background_) {
        background_->removeFromParent();
    }
    background_ = node;
    if (background_) {
        panel_->addChild(background_, kBackgroundZ);
    }
    // The call is virtual, so in the scroll view it places the foreground as well.
    updateLayer();
}

void VerticalPageView::updateLayer() {
    if (background_) {
        const float panelHeight = panel_->getContentSize().height;
        // The height counts as displayed: a picture 1000 high at a vertical scale of 1.5 enters as
        // 1500. The last argument is true for the background and false for the foreground.
        background_->setPosition(layout_.layerPosition(
            background_->getContentSize().height * background_->getScaleY(), panelHeight, true));
    }
}

// Vector element i shows the model's page i + 1. Scale, opacity and visibility are written for the
// Page kind only, so in a scroll view those stay as the item's owner set them.
void VerticalPageView::apply(bool withZorder) {
    for (std::size_t i = 0; i < childItems_.size(); ++i) {
        PageItem& item = *childItems_[i];
        const VerticalLayout::Display& shown = layout_.display(static_cast<int>(i) + 1);
        item.setPosition(shown.x, shown.y);
        if (layout_.kind() == VerticalLayout::Kind::Page) {
            item.setScale(shown.scale);
            setOpacityInTree(item, shown.opacity);
            item.setVisible(shown.visible);
        }
        if (withZorder) {
            item.setLocalZOrder(shown.zOrder);
        }
    }
}

void VerticalPageView::update(double seconds) {
    const VerticalLayout::Pass pass = layout_.update(seconds);
    if (pass == VerticalLayout::Pass::None) {
        return;
    }
    // A Scroll pass moves the items but leaves their stacking order untouched; the other passes
    // that get here write it too.
    apply(pass != VerticalLayout::Pass::Scroll);
    updateLayer();
}

void VerticalPageView::onTouchCallback(const std::string& phase) {
    if (phase == "began") {
        layout_.touchBegan(panel_->getTouchBeganPosition());
    } else if (phase == "moved") {
        layout_.touchMoved(panel_->getTouchMovePosition());
    } else {
        layout_.touchEnded();
    }
}

// ---- the scroll view ----

VerticalScrolView::VerticalScrolView(engine::ui::Layout::Ptr panel)
    : VerticalPageView(std::move(panel), VerticalLayout::Kind::Scroll) {}

VerticalScrolView::Ptr VerticalScrolView::create(engine::ui::Layout::Ptr panel) {
    if (!panel) {
        throw engine::ScriptError("VerticalScrolView needs a panel");
    }
    Ptr view(new VerticalScrolView(std::move(panel)));
    bind(view);
    return view;
}

// Without content the item gets a zero size and an empty panel of that size as its container.
PageItem::Ptr VerticalScrolView::createItem(const engine::Node::Ptr& content) {
    return PageItem::create(content ? content->getContentSize() : engine::Size{}, content);
}

void VerticalScrolView::setFrontground(const engine::Node::Ptr& node) {
    if (frontground_) {
        frontground_->removeFromParent();
    }
    frontground_ = node;
    if (frontground_) {
        panel_->addChild(frontground_, kForegroundZ);
    }
    updateLayer();
}

// The base call must come first: it clears the whole panel, foreground included, and restores only
// the background.
void VerticalScrolView::removeAllItems() {
    VerticalPageView::removeAllItems();
    if (frontground_) {
        panel_->addChild(frontground_, kForegroundZ);
    }
}

void VerticalScrolView::updateLayer() {
    VerticalPageView::updateLayer();
    if (frontground_) {
        const float panelHeight = panel_->getContentSize().height;
        frontground_->setPosition(layout_.layerPosition(
            frontground_->getContentSize().height * frontground_->getScaleY(), panelHeight, false));
    }
}

// After a state reset the map is empty, so the next bind of a panel takes the first-time path and
// adds a cleanup hook.
HG_REGISTER_STATE("VerticalPageView", [] { boundUpdates().clear(); });
