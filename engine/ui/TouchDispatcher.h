#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine::ui {

// Touch handling for a node that is not a widget (a modal layer that takes every touch, a menu of its own).
// It takes part in the same ordering as the widgets, at its node's place in the scene.
struct TouchListener {
    // Returns whether the listener claims the touch; only a claimed touch reaches the other handlers.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    // A swallowing listener keeps a touch it claims from the nodes below it.
    bool swallowTouches = false;
};

// Delivers touches to the running scene, topmost first. The order is the reverse of the drawing order: a
// node's children with a z-order of 0 or more (higher z first, later arrival first), then the node itself,
// then its children with a negative z-order. A hidden node hides its subtree; a clipping node whose clip does
// not hold the point hides its children. Each candidate that claims the touch receives its moves and its end;
// a swallowing claimant stops the search. Every handler runs through the crash boundary, and a node is held
// alive while its handler runs, so that a window may close itself from its own button.
class TouchDispatcher {
  public:
    using ListenerId = int;

    static TouchDispatcher& get();

    // The listener lives while the node does, or until removed; it is skipped while the node is not running.
    ListenerId addListener(const std::shared_ptr<Node>& node, TouchListener listener);
    void removeListener(ListenerId id);
    void removeListenersOf(const Node* node);

    // Returns the claimants, topmost first. A new touch with the id of one under way cancels that one first.
    std::vector<std::shared_ptr<Node>> touchBegan(Vec2 worldPoint, int touchId = 0);
    void touchMoved(Vec2 worldPoint, int touchId = 0);
    void touchEnded(Vec2 worldPoint, int touchId = 0);
    // Ends the touch as cancelled, at its last position.
    void touchCancelled(int touchId = 0);

    bool isTouchActive(int touchId = 0) const { return active_.count(touchId) != 0; }
    // The candidates that a touch at this point would be offered to, topmost first (touch-enabled widgets and
    // nodes with listeners), before any of them is asked.
    std::vector<std::shared_ptr<Node>> candidatesAt(Vec2 worldPoint) const;
    // The claimants of the touch begun last, topmost first, those still alive: where a test's press went
    // once its handlers have run (and maybe closed what they were on).
    std::vector<std::shared_ptr<Node>> lastClaimed() const;

    // Drops every listener and every touch under way.
    void reset();

  private:
    TouchDispatcher() = default;

    struct ListenerEntry {
        ListenerId id = 0;
        std::weak_ptr<Node> node;
        const Node* address = nullptr;
        TouchListener listener;
    };
    struct Candidate {
        std::shared_ptr<Node> node;
        Widget* widget = nullptr;
        std::vector<ListenerId> listeners;
    };
    struct Claimant {
        std::weak_ptr<Node> node;
        Widget* widget = nullptr;
        ListenerId listener = 0;
    };
    struct ActiveTouch {
        Touch touch;
        std::vector<Claimant> claimants;
    };
    enum class Phase { Moved, Ended, Cancelled };

    std::vector<Candidate> collect(Vec2 worldPoint) const;
    void collectFrom(const std::shared_ptr<Node>& node, Vec2 worldPoint,
                     const std::multimap<const Node*, ListenerId>& listenersByNode,
                     std::vector<Candidate>& out) const;
    const ListenerEntry* findListener(ListenerId id) const;
    void deliver(int touchId, Vec2 worldPoint, Phase phase);
    void prune();

    std::vector<ListenerEntry> listeners_;
    std::map<int, ActiveTouch> active_;
    std::vector<std::weak_ptr<Node>> lastClaimed_;
    ListenerId nextListenerId_ = 1;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine::ui
