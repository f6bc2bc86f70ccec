/*
 * Finds which nodes lie under a new touch, offers it to them from the top down, and remembers
 * under the touch id those that claim it. Later moves, the end or a cancel go through deliver
 * straight to these claimants, with no second hit test, so a finger that leaves a node still
 * reports to it. Handlers may add or remove listeners, close nodes or start other touches while
 * they run, so the code copies what it needs first and looks listeners up by id each time.
 */
#include "engine/ui/TouchDispatcher.h"

#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine::ui {

TouchDispatcher& TouchDispatcher::get() {
    static TouchDispatcher* instance = new TouchDispatcher();
    return *instance;
}

TouchDispatcher::ListenerId TouchDispatcher::addListener(const std::shared_ptr<Node>& node,
                                                         TouchListener listener) {
    // Real ids start at 1, so 0 tells the caller that nothing was added.
    if (!node) {
        return 0;
    }
    prune();
    ListenerEntry entry;
    entry.id = nextListenerId_++;
    entry.node = node;
    entry.address = node.get();
    entry.listener = std::move(listener);
    listeners_.push_back(std::move(entry));
    return listeners_.back().id;
}

void TouchDispatcher::removeListener(ListenerId id) {
    std::erase_if(listeners_, [&](const ListenerEntry& entry) { return entry.id == id; });
}

// Compares the stored address and not the weak pointer, so it also finds entries whose node has
// already expired.
void TouchDispatcher::removeListenersOf(const Node* node) {
    std::erase_if(listeners_, [&](const ListenerEntry& entry) { return entry.address == node; });
}

void TouchDispatcher::prune() {
    std::erase_if(listeners_, [](const ListenerEntry& entry) { return entry.node.expired(); });
}

// The pointer leads into listeners_ and holds only until that vector changes, which a handler can
// cause. Copy what is needed before calling one.
const TouchDispatcher::ListenerEntry* TouchDispatcher::findListener(ListenerId id) const {
    for (const ListenerEntry& entry : listeners_) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

// Adds the candidates of one subtree, topmost first. For a node P with children at z-orders 2, 0
// and -1, the order is the child at 2, the child at 0, P itself, then the child at -1, each child
// bringing its own subtree.
void TouchDispatcher::collectFrom(const std::shared_ptr<Node>& node, Vec2 worldPoint,
                                  const std::multimap<const Node*, ListenerId>& listenersByNode,
                                  std::vector<Candidate>& out) const {
    if (!node->isVisible()) {
        return;
    }
    const auto* clipper = dynamic_cast<const Clipper*>(node.get());
    const bool childrenReachable =
        clipper == nullptr || !clipper->clipsChildren() || clipper->clipContainsWorldPoint(worldPoint);
    // A clip that misses the point removes only the children; the node itself can still become a
    // candidate below.
    const std::vector<Node::Ptr> children =
        childrenReachable ? node->sortedChildren() : std::vector<Node::Ptr>{};
    // Relies on sortedChildren being in ascending z-order, so that one position divides the
    // negative children from the rest.
    auto firstNonNegative = std::find_if(children.begin(), children.end(),
                                         [](const Node::Ptr& child) { return child->getLocalZOrder() >= 0; });
    // A reverse iterator made from firstNonNegative refers to the element before it. This loop
    // therefore ends after the first non-negative child, and the later loop, starting from the
    // same position, begins with the topmost negative one.
    for (auto it = children.rbegin(); it != std::make_reverse_iterator(firstNonNegative); ++it) {
        collectFrom(*it, worldPoint, listenersByNode, out);
    }

    Candidate candidate;
    candidate.node = node;
    auto* widget = dynamic_cast<Widget*>(node.get());
    if (widget != nullptr && widget->isTouchEnabled()) {
        candidate.widget = widget;
    }
    const auto [first, last] = listenersByNode.equal_range(node.get());
    for (auto it = first; it != last; ++it) {
        candidate.listeners.push_back(it->second);
    }
    if (candidate.widget != nullptr || !candidate.listeners.empty()) {
        out.push_back(std::move(candidate));
    }

    for (auto it = std::make_reverse_iterator(firstNonNegative); it != children.rend(); ++it) {
        collectFrom(*it, worldPoint, listenersByNode, out);
    }
}

std::vector<TouchDispatcher::Candidate> TouchDispatcher::collect(Vec2 worldPoint) const {
    std::vector<Candidate> out;
    // Items inserted since the last frame stand where the hit test looks for them.
    ListView::layOutPending();
    Scene* scene = Director::get().getRunningScene();
    if (scene == nullptr) {
        return out;
    }
    // Built once per search so that the walk need not scan all listeners at each node. Equal keys
    // keep their insertion order, so listeners of one node are asked in the order they were added.
    std::multimap<const Node*, ListenerId> listenersByNode;
    for (const ListenerEntry& entry : listeners_) {
        // A node that died and left its address to a new one must not inherit its listeners.
        const auto node = entry.node.lock();
        if (node && node.get() == entry.address) {
            listenersByNode.emplace(entry.address, entry.id);
        }
    }
    collectFrom(scene->sharedPtr(), worldPoint, listenersByNode, out);
    return out;
}

std::vector<std::shared_ptr<Node>> TouchDispatcher::candidatesAt(Vec2 worldPoint) const {
    std::vector<std::shared_ptr<Node>> nodes;
    for (Candidate& candidate : collect(worldPoint)) {
        nodes.push_back(std::move(candidate.node));
    }
    return nodes;
}

std::vector<std::shared_ptr<Node>> TouchDispatcher::touchBegan(Vec2 worldPoint, int touchId) {
    if (isTouchActive(touchId)) {
        touchCancelled(touchId);
    }
    prune();
    EditBox::touchBeganAt(worldPoint);
    ActiveTouch state;
    state.touch.id = touchId;
    state.touch.location = worldPoint;
    state.touch.previousLocation = worldPoint;
    state.touch.startLocation = worldPoint;
    state.touch.serial = nextSerial_++;
    // Stored before any handler runs, so isTouchActive is already true inside onBegan.
    active_[touchId] = state;

    std::vector<std::shared_ptr<Node>> claimed;
    // The list is fixed here and holds its nodes alive. Handlers can still change the scene, which
    // is why running and touch-enabled are tested again for each candidate.
    const std::vector<Candidate> candidates = collect(worldPoint);
    bool swallowed = false;
    for (const Candidate& candidate : candidates) {
        if (swallowed) {
            break;
        }
        if (!candidate.node->isRunning()) {
            continue;
        }
        if (candidate.widget != nullptr && candidate.widget->isTouchEnabled()) {
            // Starts as false, so a handler that fails before it returns claims nothing.
            bool claims = false;
            guardedCall("touch began", [&] { claims = candidate.widget->onTouchBegan(state.touch); });
            if (claims) {
                active_[touchId].claimants.push_back({candidate.node, candidate.widget, 0});
                claimed.push_back(candidate.node);
                // Read only after a claim: a swallowing widget that declines lets the touch pass
                // on. When it does swallow, the listeners on its own node are not asked either.
                swallowed = candidate.widget->isSwallowTouches();
            }
        }
        for (ListenerId id : candidate.listeners) {
            if (swallowed) {
                break;
            }
            const ListenerEntry* entry = findListener(id);
            if (entry == nullptr || !entry->listener.onBegan) {
                continue;
            }
            // The function is copied and the flag read before the call, because the handler may
            // remove its own listener or add others, and either can invalidate entry.
            const auto onBegan = entry->listener.onBegan;
            const bool swallows = entry->listener.swallowTouches;
            bool claims = false;
            guardedCall("touch began", [&] { claims = onBegan(state.touch); });
            if (claims) {
                active_[touchId].claimants.push_back({candidate.node, nullptr, id});
                // A node can claim both as a widget and through listeners. Its claims come one
                // after another, so comparing with the last element is enough to list it once.
                if (claimed.empty() || claimed.back() != candidate.node) {
                    claimed.push_back(candidate.node);
                }
                swallowed = swallows;
            }
        }
    }
    // Kept as weak pointers, so that remembering the last press does not keep a closed window
    // alive.
    lastClaimed_.assign(claimed.begin(), claimed.end());
    return claimed;
}

std::vector<std::shared_ptr<Node>> TouchDispatcher::lastClaimed() const {
    std::vector<std::shared_ptr<Node>> alive;
    for (const std::weak_ptr<Node>& node : lastClaimed_) {
        if (std::shared_ptr<Node> held = node.lock()) {
            alive.push_back(std::move(held));
        }
    }
    return alive;
}

void TouchDispatcher::deliver(int touchId, Vec2 worldPoint, Phase phase) {
    auto found = active_.find(touchId);
    if (found == active_.end()) {
        return;
    }
    Touch& touch = found->second.touch;
    touch.previousLocation = touch.location;
    touch.location = worldPoint;
    touch.serial = nextSerial_++;
    // Event and claimants are copied because a handler may begin, cancel or reset touches, which
    // would change the entry in active_.
    const Touch event = touch;
    const std::vector<Claimant> claimants = found->second.claimants;
    if (phase != Phase::Moved) {
        // Erased before the handlers run: inside onEnded or onCancelled the touch no longer counts
        // as active, and a new one with the same id can begin there without cancelling this one.
        active_.erase(found);
    }
    for (const Claimant& claimant : claimants) {
        // The lock holds the node through its handler, and with it the plain widget pointer stored
        // beside it.
        const std::shared_ptr<Node> node = claimant.node.lock();
        if (!node || !node->isRunning()) {
            continue;
        }
        if (claimant.widget != nullptr) {
            Widget* widget = claimant.widget;
            guardedCall("touch", [&] {
                switch (phase) {
                    case Phase::Moved:
                        widget->onTouchMoved(event);
                        break;
                    case Phase::Ended:
                        widget->onTouchEnded(event);
                        break;
                    case Phase::Cancelled:
                        widget->onTouchCancelled(event);
                        break;
                }
            });
            continue;
        }
        const ListenerEntry* entry = findListener(claimant.listener);
        if (entry == nullptr) {
            continue;
        }
        // Copied whole so that the handler can remove its own listener while it runs.
        const TouchListener listener = entry->listener;
        const auto& handler = phase == Phase::Moved   ? listener.onMoved
                              : phase == Phase::Ended ? listener.onEnded
                                                      : listener.onCancelled;
        if (handler) {
            guardedCall("touch", [&] { handler(event); });
        }
    }
}

void TouchDispatcher::touchMoved(Vec2 worldPoint, int touchId) {
    deliver(touchId, worldPoint, Phase::Moved);
}

void TouchDispatcher::touchEnded(Vec2 worldPoint, int touchId) {
    deliver(touchId, worldPoint, Phase::Ended);
}

void TouchDispatcher::touchCancelled(int touchId) {
    auto found = active_.find(touchId);
    if (found == active_.end()) {
        return;
    }
    deliver(touchId, found->second.touch.location, Phase::Cancelled);
}

// Touches under way end without a call to onCancelled. The id counters run on, so a listener id
// kept from before cannot match a listener added later.
void TouchDispatcher::reset() {
    listeners_.clear();
    active_.clear();
    lastClaimed_.clear();
}

}  // namespace engine::ui
