/*
 * Runs timed and instant actions from one shared list, which update() walks once per call in
 * insertion order. Removal is in two phases: entries are first marked, then purged when no walk is
 * in progress, so callbacks may add or remove actions while the list is being stepped. Targets are
 * matched by address, with a weak pointer beside it to notice the death of nodes held by
 * shared_ptr.
 */
#include "engine/base/Action.h"

#include "engine/base/Crash.h"
#include "engine/base/Node.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    started_ = true;
}

bool ActionInterval::isDone() const {
    // Without started_, an action of zero duration would count as done before it had begun.
    return started_ && elapsed_ + kActionTimeEpsilon >= duration_;
}

void ActionInterval::step(double dt) {
    elapsed_ += dt;
    double progress = 1.0;
    // The final step always sends exactly 1.0, even on overshoot: with a duration of 1 s and steps
    // of 0.4, progress is 0.4, 0.8, then 1.0 at 1.2 s. The duration test also keeps a zero
    // duration away from the division.
    if (duration_ > 0 && elapsed_ + kActionTimeEpsilon < duration_) {
        progress = std::clamp(elapsed_ / duration_, 0.0, 1.0);
    }
    update(progress);
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(double) {
    // Set before update(), so code called from there already sees the action as done.
    done_ = true;
    update(1.0);
}

ActionManager& ActionManager::get() {
    // Never destroyed: nodes that die at exit still unregister here.
    static ActionManager* instance = new ActionManager();
    return *instance;
}

Action* ActionManager::addAction(std::shared_ptr<Action> action, Node* target) {
    if (!action || !target) {
        return nullptr;
    }
    Entry entry;
    entry.action = action;
    entry.target = target->weak_from_this();
    entry.targetAddress = target;
    // Tells a target that never had a shared_ptr owner from one that had an owner and died later;
    // both would give a null lock() in update().
    entry.owned = !entry.target.expired();
    // The entry is listed before the action starts, so lookups made during the start already find
    // it. The list shares ownership, and the returned pointer is only borrowed.
    entries_.push_back(std::move(entry));
    action->startWithTarget(target);
    return action.get();
}

void ActionManager::removeAction(Action* action) {
    for (Entry& entry : entries_) {
        if (entry.action.get() == action && !entry.removed) {
            // Marked before stop(), so a nested removal from inside stop() skips this entry. The
            // entry itself stays in the list, and in size(), until the next purge.
            entry.removed = true;
            entry.action->stop();
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (Entry& entry : entries_) {
        if (entry.targetAddress == target && !entry.removed) {
            entry.removed = true;
            entry.action->stop();
        }
    }
    // Erasing during update() would shift the entries under its index, so the purge is then left
    // to the end of that walk.
    if (!updating_) {
        purgeRemoved();
    }
}

void ActionManager::forgetTarget(const Node* target) {
    // A later node at the same address must not start paused.
    std::erase(pausedTargets_, target);
    for (Entry& entry : entries_) {
        if (entry.targetAddress == target) {
            entry.removed = true;
        }
    }
    if (!updating_) {
        purgeRemoved();
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (Entry& entry : entries_) {
        // Only the first live match in insertion order is removed; another action with the same
        // tag keeps running.
        if (entry.targetAddress == target && !entry.removed && entry.action->getTag() == tag) {
            entry.removed = true;
            entry.action->stop();
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& entry : entries_) {
        if (entry.targetAddress == target && !entry.removed && entry.action->getTag() == tag) {
            return entry.action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.targetAddress == target && !entry.removed;
    }));
}

void ActionManager::pauseTarget(const Node* target) {
    if (target && !isTargetPaused(target)) {
        pausedTargets_.push_back(target);
    }
}

void ActionManager::resumeTarget(const Node* target) {
    std::erase(pausedTargets_, target);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    return std::find(pausedTargets_.begin(), pausedTargets_.end(), target) != pausedTargets_.end();
}

void ActionManager::update(double dt) {
    updating_ = true;
    // Actions added by a callback wait for the next update: with three entries at the start, a
    // fourth appended during the walk is not stepped in this one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (entries_[i].removed || isTargetPaused(entries_[i].targetAddress)) {
            continue;
        }
        // Hold the target and the action: a completion callback may remove the node or stop the action.
        std::shared_ptr<Node> target = entries_[i].target.lock();
        std::shared_ptr<Action> action = entries_[i].action;
        if (!entries_[i].owned) {
            // Target not held by shared_ptr: use the address, the node removes its actions when it dies.
            if (!entries_[i].targetAddress->isRunning()) {
                continue;
            }
        } else if (!target) {
            entries_[i].removed = true;
            continue;
        } else if (!target->isRunning()) {
            continue;
        }
        guardedCall("action", [&] { action->step(dt); });
        // The entry is looked up again by index because the step may have appended actions and
        // reallocated the list. If the step already removed this action, stop() is not called a
        // second time.
        if (i < entries_.size() && !entries_[i].removed && action->isDone()) {
            entries_[i].removed = true;
            action->stop();
        }
    }
    // Cleared before the purge, so that node destructors run by it can purge the entries they mark
    // themselves.
    updating_ = false;
    purgeRemoved();
}

// Dropping an action can destroy the node its callback held, and that node's destructor comes back here
// (forgetTarget): the list is settled first, and the dropped entries die only after it.
void ActionManager::purgeRemoved() {
    // The stable form keeps the survivors in the order they were added, which is their stepping
    // order: A, B (removed), C becomes A, C, with B moved to the dropped list.
    const auto kept = std::stable_partition(entries_.begin(), entries_.end(),
                                            [](const Entry& entry) { return !entry.removed; });
    std::vector<Entry> dropped(std::make_move_iterator(kept), std::make_move_iterator(entries_.end()));
    entries_.erase(kept, entries_.end());
}

void ActionManager::reset() {
    pausedTargets_.clear();
    for (Entry& entry : entries_) {
        // Actions are dropped without stop(). When called from inside update(), the marks make the
        // rest of the walk skip these entries.
        entry.removed = true;
    }
    if (!updating_) {
        purgeRemoved();
    }
}

}  // namespace engine
