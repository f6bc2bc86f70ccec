/*
 * Applies the whole effect of an action in a single update and ignores the progress value. The
 * actions that change the node skip a null target, while CallFunc runs without one and may hand
 * its function a null node.
 */
#include "engine/actions/InstantActions.h"

#include "engine/base/Crash.h"
#include "engine/base/Node.h"

namespace engine {

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> function) {
    return std::make_shared<CallFunc>(std::move(function));
}

std::shared_ptr<CallFunc> CallFunc::create(std::function<void(Node*)> function) {
    return std::make_shared<CallFunc>(std::move(function));
}

void CallFunc::update(double) {
    // Copies: the function may drop the last reference to this action (a node removing itself).
    if (function_) {
        const auto function = function_;
        guardedCall("CallFunc", function);
    } else if (nodeFunction_) {
        const auto function = nodeFunction_;
        // Read before the call, so that the lambda uses only locals and no member of this action.
        Node* target = target_;
        guardedCall("CallFunc", [&] { function(target); });
    }
}

std::shared_ptr<Action> CallFunc::clone() const {
    // The form that is set picks the overload; if both are empty, the copy does nothing either.
    if (nodeFunction_) {
        return create(nodeFunction_);
    }
    return create(function_);
}

void Show::update(double) {
    if (target_) {
        target_->setVisible(true);
    }
}

void Hide::update(double) {
    if (target_) {
        target_->setVisible(false);
    }
}

void ToggleVisibility::update(double) {
    if (target_) {
        target_->setVisible(!target_->isVisible());
    }
}

void RemoveSelf::update(double) {
    if (target_) {
        // Has to stay the last step, since the removal may release this action.
        target_->removeFromParent(cleanup_);
    }
}

void Place::update(double) {
    if (target_) {
        target_->setPosition(position_);
    }
}

}  // namespace engine
