/*
 * Implements a tree of nodes in which parents own their children by shared pointer and children
 * point back through a raw parent_. Attaching to a running parent enters the child at once;
 * detaching exits it, cleans it up if asked, and only then clears parent_. Transforms, visibility,
 * opacity and colour are worked out on demand by walking up parent_, with nothing cached. Actions
 * and timers are handed to the ActionManager and the Director's scheduler, and the timer handles
 * are kept in schedules_ so that they can be paused or cancelled with the node. Handlers may
 * change the tree while it is being walked, so the lifecycle methods loop over copies.
 */
#include "engine/base/Node.h"

#include "engine/base/Action.h"
#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// One counter for the nodes of all parents. It only grows, so a later arrival sorts after earlier
// ones of the same z order.
std::uint64_t g_nextArrival = 1;

}  // namespace

Node::Node() = default;

// Only detaches and cancels: exit handlers, cleanup hooks and cleanup events do not run from here,
// so whoever needs them must remove the node with cleanup first.
Node::~Node() {
    // Children outlive no parent pointer to us.
    for (const Ptr& child : children_) {
        // A child can live on through a shared pointer held elsewhere, and its walks up the tree
        // must then stop at it.
        child->parent_ = nullptr;
    }
    // The manager was handed this node as a raw pointer, so it is told before the address becomes
    // invalid.
    ActionManager::get().forgetTarget(this);
    for (Scheduler::Handle handle : schedules_) {
        Director::get().scheduler().unschedule(handle);
    }
}

void Node::addChild(const Ptr& child) {
    attachChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(const Ptr& child, int localZOrder) {
    attachChild(child, localZOrder);
}

void Node::addChild(const Ptr& child, int localZOrder, int tag) {
    if (child) {
        // Set before attaching, because attaching to a running parent calls the child's enter
        // handlers, which may look at the tag.
        child->tag_ = tag;
    }
    attachChild(child, localZOrder);
}

void Node::addChild(const Ptr& child, int localZOrder, const std::string& name) {
    if (child) {
        child->name_ = name;
    }
    attachChild(child, localZOrder);
}

// The addChild overloads all end here. Null and the node itself are ignored silently; a child that
// has a parent is logged and left where it is, so it must be removed there first.
void Node::attachChild(const Ptr& child, int localZOrder) {
    if (!child || child.get() == this) {
        return;
    }
    if (child->parent_ != nullptr) {
        log::error("Node::addChild: child '{}' already has a parent", child->name_);
        return;
    }
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = g_nextArrival++;
    children_.push_back(child);
    // Last, so that enter handlers find the child already linked and ordered. Under a parent that
    // is not running, the child waits for the parent's own onEnter.
    if (running_) {
        child->onEnter();
    }
}

void Node::detachChild(std::size_t index, bool cleanupChild) {
    // Keep the child alive through its exit and cleanup handlers, which may drop other references to it.
    Ptr child = children_[index];
    if (child->running_) {
        child->onExit();
    }
    if (cleanupChild) {
        child->cleanup();
    }
    // The handlers may have changed the child list; find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
    }
    // Cleared after the exit and cleanup handlers, so that they can still reach the parent.
    child->parent_ = nullptr;
}

// If the parent held the last reference, the node is destroyed during this call, so the caller
// must not use it afterwards without a reference of its own.
void Node::removeFromParent(bool cleanupSelf) {
    if (parent_ != nullptr) {
        parent_->removeChild(this, cleanupSelf);
    }
}

void Node::removeChild(Node* child, bool cleanupChild) {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanupChild);
            return;
        }
    }
}

void Node::removeChildByName(std::string_view name, bool cleanupChild) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanupChild);
    }
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanupChild);
    }
}

void Node::removeAllChildren(bool cleanupChildren) {
    std::vector<Ptr> taken;
    // The list is emptied first, so handlers see a node without children, and a child they add
    // stays instead of being removed by this loop.
    taken.swap(children_);
    for (const Ptr& child : taken) {
        if (child->running_) {
            child->onExit();
        }
        if (cleanupChildren) {
            child->cleanup();
        }
        child->parent_ = nullptr;
    }
}

// Returns a sorted copy and leaves children_ in the order added. Children with (z, arrival) of
// (1,5), (0,7) and (1,2) come out as (0,7), (1,2), (1,5).
std::vector<Node::Ptr> Node::sortedChildren() const {
    std::vector<Ptr> sorted = children_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Ptr& left, const Ptr& right) {
        if (left->localZOrder_ != right->localZOrder_) {
            return left->localZOrder_ < right->localZOrder_;
        }
        return left->orderOfArrival_ < right->orderOfArrival_;
    });
    return sorted;
}

Node* Node::getChildByName(std::string_view name) const {
    for (const Ptr& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (const Ptr& child : children_) {
        if (child->tag_ == tag) {
            return child.get();
        }
    }
    return nullptr;
}

// Direct children are tried first, then each child's whole subtree in turn. With a repeated name,
// a deep match under the first child therefore wins over a shallower one under the second.
Node* Node::findDescendant(std::string_view name) const {
    for (const Ptr& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    for (const Ptr& child : children_) {
        if (Node* found = child->findDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

bool Node::isAncestorOf(const Node* node) const {
    // Starts at the node's parent, so a node is not its own ancestor, and null gives false.
    for (const Node* current = node ? node->parent_ : nullptr; current; current = current->parent_) {
        if (current == this) {
            return true;
        }
    }
    return false;
}

void Node::setLocalZOrder(int z) {
    localZOrder_ = z;
    // A fresh arrival number puts the node after its siblings of equal z order, even when z has
    // not changed.
    orderOfArrival_ = g_nextArrival++;
}

// Scales, then rotates, then shifts. Rotation is in degrees and negated, so positive values turn
// clockwise when y points up.
AffineTransform Node::nodeToParentTransform() const {
    const float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    AffineTransform t;
    t.a = cosine * scaleX_;
    t.b = sine * scaleX_;
    t.c = -sine * scaleY_;
    t.d = cosine * scaleY_;
    const Vec2 anchor = getAnchorPointInPoints();
    // The shift is chosen so that the anchor lands on position_. With the anchor at (50,25)
    // points, scale 2, no rotation and position (200,100), it is (100,50), and 50*2 + 100 = 200.
    t.tx = position_.x - (anchor.x * t.a + anchor.y * t.c);
    t.ty = position_.y - (anchor.x * t.b + anchor.y * t.d);
    return t;
}

namespace {
void (*g_beforeWorldQuery)() = nullptr;
}  // namespace

// Holds one hook for all nodes: a new one replaces the last, and null turns it off.
void Node::setBeforeWorldQuery(void (*hook)()) {
    g_beforeWorldQuery = hook;
}

AffineTransform Node::nodeToWorldTransform() const {
    // Runs before any transform is read, so changes the hook makes to nodes count in this result.
    // A hook that itself asks for a world transform enters this method again.
    if (g_beforeWorldQuery != nullptr) {
        g_beforeWorldQuery();
    }
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        t = t.followedBy(p->nodeToParentTransform());
    }
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverse();
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    // The AR forms measure from the anchor instead of the node's origin, so (0,0) here gives the
    // anchor's place in the world.
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// Covers the node's own size in its parent's space; children that reach outside it are not
// included.
Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, size_.width, size_.height});
}

Rect Node::getWorldBoundingBox() const {
    return nodeToWorldTransform().applyToRect({0, 0, size_.width, size_.height});
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->visible_) {
            return false;
        }
    }
    return true;
}

std::uint8_t Node::getDisplayedOpacity() const {
    double value = opacity_;
    // Stops at the first ancestor that does not cascade, leaving out that one and those above it.
    // Opacity 128 under a cascading parent of 128 gives 128*128/255 = 64.25, so 64; rounding once
    // at the end keeps errors from adding up.
    for (const Node* p = parent_; p != nullptr && p->cascadeOpacity_; p = p->parent_) {
        value = value * p->opacity_ / 255.0;
    }
    return static_cast<std::uint8_t>(std::lround(value));
}

Color3B Node::getDisplayedColor() const {
    double r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p != nullptr && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255.0;
        g = g * p->color_.g / 255.0;
        b = b * p->color_.b / 255.0;
    }
    return {static_cast<std::uint8_t>(std::lround(r)), static_cast<std::uint8_t>(std::lround(g)),
            static_cast<std::uint8_t>(std::lround(b))};
}

void Node::onEnter() {
    // Set before the event, so a child added by an enter handler is entered at once by
    // attachChild.
    running_ = true;
    // A handler may drop the last outside reference; this keeps the node alive until the method
    // returns. For a node not held by a shared_ptr it is simply null.
    auto keepAlive = weak_from_this().lock();
    dispatchNodeEvent(NodeEvent::Enter);
    // Copy: an enter handler may add or remove children.
    const std::vector<Ptr> children = children_;
    for (const Ptr& child : children) {
        // Skips children that a handler has removed meanwhile or that have already entered.
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    auto keepAlive = weak_from_this().lock();
    const std::vector<Ptr> children = children_;
    for (const Ptr& child : children) {
        if (child->running_) {
            child->onExit();
        }
    }
    // Children exit first, while this node still counts as running; its own exit handlers already
    // see it stopped.
    running_ = false;
    dispatchNodeEvent(NodeEvent::Exit);
}

void Node::cleanup() {
    auto keepAlive = weak_from_this().lock();
    stopAllActions();
    unscheduleAll();
    std::vector<std::function<void()>> hooks;
    // Taking the hooks out first means each one runs once, and a hook added meanwhile waits for
    // the next cleanup.
    hooks.swap(cleanupHooks_);
    for (auto& hook : hooks) {
        guardedCall("node cleanup", hook);
    }
    dispatchNodeEvent(NodeEvent::Cleanup);
    const std::vector<Ptr> children = children_;
    for (const Ptr& child : children) {
        child->cleanup();
    }
}

void Node::addNodeEventListener(std::function<void(NodeEvent)> listener) {
    eventListeners_.push_back(std::move(listener));
}

void Node::addCleanupHook(std::function<void()> hook) {
    cleanupHooks_.push_back(std::move(hook));
}

void Node::dispatchNodeEvent(NodeEvent event) {
    // Works on a copy, so a listener may add another without upsetting the loop; the new one is
    // first called for a later event.
    const auto listeners = eventListeners_;
    for (const auto& listener : listeners) {
        guardedCall("node event", [&] { listener(event); });
    }
}

Action* Node::runAction(std::shared_ptr<Action> action) {
    return ActionManager::get().addAction(std::move(action), this);
}

void Node::stopAllActions() {
    ActionManager::get().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    ActionManager::get().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    ActionManager::get().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return ActionManager::get().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return ActionManager::get().numberOfRunningActionsInTarget(this);
}

// Affects this node's own actions and timers only; children are not paused with it.
void Node::pause() {
    ActionManager::get().pauseTarget(this);
    for (Scheduler::Handle handle : schedules_) {
        Director::get().scheduler().pause(handle);
    }
}

void Node::resume() {
    ActionManager::get().resumeTarget(this);
    for (Scheduler::Handle handle : schedules_) {
        Director::get().scheduler().resume(handle);
    }
}

Scheduler::Handle Node::scheduleUpdate(std::function<void(double)> update) {
    return schedule(std::move(update), 0);
}

Scheduler::Handle Node::schedule(std::function<void(double)> callback, double interval, int repeat,
                                 double delay) {
    std::weak_ptr<Node> weak = weak_from_this();
    // False for a node that no shared_ptr holds, as inside its constructor. The weak pointer then
    // tells nothing, and the destructor's unschedule is what ends the calls.
    const bool owned = !weak.expired();
    Node* self = this;
    auto handle = Director::get().scheduler().schedule(
        [weak, owned, self, callback = std::move(callback)](double dt) {
            // Also holds the node through the callback, which may remove it from the tree. While
            // the node is not running, the call is made but the callback is skipped.
            Ptr alive = weak.lock();
            if (owned && !alive) {
                return;
            }
            if (self->isRunning()) {
                callback(dt);
            }
        },
        interval, repeat, delay);
    schedules_.push_back(handle);
    return handle;
}

Scheduler::Handle Node::scheduleOnce(std::function<void()> callback, double delay) {
    return schedule([callback = std::move(callback)](double) { callback(); }, 0, 0, delay);
}

void Node::unschedule(Scheduler::Handle handle) {
    Director::get().scheduler().unschedule(handle);
    schedules_.erase(std::remove(schedules_.begin(), schedules_.end(), handle), schedules_.end());
}

void Node::unscheduleAll() {
    for (Scheduler::Handle handle : schedules_) {
        Director::get().scheduler().unschedule(handle);
    }
    schedules_.clear();
}

// Copies the subtree in children_ order, so siblings of equal z order keep their relative order
// through new arrival numbers.
Node::Ptr Node::clone() const {
    Ptr copy = createCloneInstance();
    copy->copyPropertiesFrom(*this);
    for (const Ptr& child : children_) {
        copy->addChild(child->clone(), child->localZOrder_);
    }
    return copy;
}

// Listeners, hooks, actions, timers and the running state are not carried over. A new property has
// to be added here, or clones will keep its default.
void Node::copyPropertiesFrom(const Node& source) {
    name_ = source.name_;
    tag_ = source.tag_;
    userData_ = source.userData_;
    localZOrder_ = source.localZOrder_;
    position_ = source.position_;
    anchor_ = source.anchor_;
    size_ = source.size_;
    scaleX_ = source.scaleX_;
    scaleY_ = source.scaleY_;
    rotation_ = source.rotation_;
    visible_ = source.visible_;
    opacity_ = source.opacity_;
    cascadeOpacity_ = source.cascadeOpacity_;
    color_ = source.color_;
    cascadeColor_ = source.cascadeColor_;
}

}  // namespace engine
