/*
 * Keeps custom event and keyboard listeners in one list and calls the matching ones in priority
 * order. A dispatch works on a sorted copy of the matches, so callbacks may add, remove or
 * dispatch again while it runs. Removal only marks a listener; the entry is erased once no
 * dispatch is in progress. A listener bound to a node is called only while that node is alive and
 * running.
 */
#include "engine/base/EventDispatcher.h"

#include "engine/base/Crash.h"
#include "engine/base/Node.h"

#include <algorithm>

namespace engine {

EventDispatcher::ListenerId EventDispatcher::addCustomEventListener(
    const std::string& name, std::function<void(const std::any&)> callback, int priority,
    const std::shared_ptr<Node>& owner) {
    Listener listener;
    listener.id = nextId_++;
    listener.eventName = name;
    listener.priority = priority;
    listener.custom = std::move(callback);
    listener.owner = owner;
    // Remembered apart from the owner: once the node is gone, an expired owner would look the same
    // as none given.
    listener.bound = owner != nullptr;
    listeners_.push_back(std::move(listener));
    return listeners_.back().id;
}

EventDispatcher::ListenerId EventDispatcher::addKeyboardListener(std::function<void(KeyCode)> callback,
                                                                 const std::shared_ptr<Node>& owner,
                                                                 int priority) {
    Listener listener;
    listener.id = nextId_++;
    listener.keyboard = true;
    listener.priority = priority;
    listener.key = std::move(callback);
    listener.owner = owner;
    listener.bound = owner != nullptr;
    listeners_.push_back(std::move(listener));
    return listeners_.back().id;
}

void EventDispatcher::removeListener(ListenerId id) {
    for (Listener& listener : listeners_) {
        if (listener.id == id) {
            listener.removed = true;
        }
    }
    // An unknown id marks nothing, but this still drops listeners whose owner has died.
    prune();
}

void EventDispatcher::removeAllListeners() {
    for (Listener& listener : listeners_) {
        listener.removed = true;
    }
    prune();
}

std::vector<EventDispatcher::Listener> EventDispatcher::snapshot(bool keyboard,
                                                                 const std::string& name) const {
    std::vector<Listener> selected;
    for (const Listener& listener : listeners_) {
        if (listener.removed || listener.keyboard != keyboard || (!keyboard && listener.eventName != name)) {
            continue;
        }
        selected.push_back(listener);
    }
    // Lower priorities come first and equal ones keep the order of registration: priorities 5, 0,
    // 5 run as second, first, third.
    std::stable_sort(selected.begin(), selected.end(),
                     [](const Listener& a, const Listener& b) { return a.priority < b.priority; });
    return selected;
}

void EventDispatcher::prune() {
    // Dispatches can nest. An inner one that ends takes the depth from 2 to 1 and erases nothing;
    // the outermost brings it to 0 and cleans up.
    if (dispatchDepth_ > 0) {
        return;
    }
    std::erase_if(listeners_, [](const Listener& listener) {
        return listener.removed || (listener.bound && listener.owner.expired());
    });
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, const std::any& data) {
    ++dispatchDepth_;
    for (const Listener& listener : snapshot(false, name)) {
        // Removed by an earlier listener of this dispatch.
        auto live = std::find_if(listeners_.begin(), listeners_.end(),
                                 [&](const Listener& l) { return l.id == listener.id && !l.removed; });
        if (live == listeners_.end()) {
            continue;
        }
        // The shared pointer keeps the node alive until its callback returns, even if the callback
        // drops the last other reference.
        std::shared_ptr<Node> owner = listener.owner.lock();
        if (listener.bound && (!owner || !owner->isRunning())) {
            continue;
        }
        // An exception goes to the crash handler, so the remaining listeners still run and the
        // depth is still lowered.
        guardedCall("custom event", [&] { listener.custom(data); });
    }
    --dispatchDepth_;
    prune();
}

void EventDispatcher::dispatchKey(KeyCode key) {
    ++dispatchDepth_;
    for (const Listener& listener : snapshot(true, {})) {
        // The copy's own flag dates from the start of the dispatch, so the current list is asked
        // whether the listener is still registered.
        auto live = std::find_if(listeners_.begin(), listeners_.end(),
                                 [&](const Listener& l) { return l.id == listener.id && !l.removed; });
        if (live == listeners_.end()) {
            continue;
        }
        std::shared_ptr<Node> owner = listener.owner.lock();
        if (listener.bound && (!owner || !owner->isRunning())) {
            continue;
        }
        guardedCall("keyboard", [&] { listener.key(key); });
    }
    --dispatchDepth_;
    prune();
}

}  // namespace engine
