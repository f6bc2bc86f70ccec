/*
 * Drives an inner action through a curve: start and stop are forwarded to it, and each progress
 * value passes through ease() before it reaches the inner update.
 */
#include "engine/actions/EaseActions.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

std::shared_ptr<ActionInterval> orEmpty(std::shared_ptr<ActionInterval> inner) {
    if (!inner) {
        log::error("ease: null action, nothing to run");
        return DelayTime::create(0);
    }
    return inner;
}

}  // namespace

ActionEase::ActionEase(std::shared_ptr<ActionInterval> inner)
    : IntervalAction(0), inner_(orEmpty(std::move(inner))) {
    // Set here, since the duration is known only once orEmpty has ruled out a null action.
    duration_ = inner_->getDuration();
}

void ActionEase::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    IntervalAction::stop();
}

void ActionEase::update(double progress) {
    inner_->update(ease(progress));
}

}  // namespace engine
