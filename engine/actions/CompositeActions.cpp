/*
 * Builds larger actions out of finite ones: in order, side by side, repeated, or at another speed.
 * Sequence, Spawn and Repeat take time as seconds through step() or as a fraction through
 * update(); both lead to seekTo(), which moves a playhead and passes children the difference.
 * Running a child may stop or restart its parent, so starting and stopping advance runId_, and a
 * loop that sees it change leaves the state alone. Clones get their own copies of the children,
 * since a child holds the state of its run.
 */
#include "engine/actions/CompositeActions.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// The duration sums and the run loops dereference every child unchecked, so nulls have to go
// before the list is stored.
std::vector<FiniteTimeActionPtr> withoutNulls(std::vector<FiniteTimeActionPtr> actions, const char* owner) {
    const auto nulls = std::erase(actions, nullptr);
    if (nulls > 0) {
        log::error("{}: {} null action(s) left out", owner, nulls);
    }
    return actions;
}

// A zero-length delay stands in for null, so inner_ can be used without checks.
FiniteTimeActionPtr orEmpty(FiniteTimeActionPtr action, const char* owner) {
    if (!action) {
        log::error("{}: null action, nothing to run", owner);
        return DelayTime::create(0);
    }
    return action;
}

// clone() returns the base Action type. Should a copy not be a FiniteTimeAction, the cast gives
// null, which the constructors log and then drop or replace.
FiniteTimeActionPtr cloneOf(const FiniteTimeActionPtr& action) {
    return std::dynamic_pointer_cast<FiniteTimeAction>(action->clone());
}

std::vector<FiniteTimeActionPtr> clonesOf(const std::vector<FiniteTimeActionPtr>& actions) {
    std::vector<FiniteTimeActionPtr> copies;
    copies.reserve(actions.size());
    for (const auto& action : actions) {
        copies.push_back(cloneOf(action));
    }
    return copies;
}

// One endless child makes the sum infinite, and update() then ignores progress.
double sumOfDurations(const std::vector<FiniteTimeActionPtr>& actions) {
    double total = 0;
    for (const auto& action : actions) {
        total += action->getDuration();
    }
    return total;
}

double longestDuration(const std::vector<FiniteTimeActionPtr>& actions) {
    double longest = 0;
    for (const auto& action : actions) {
        longest = std::max(longest, action->getDuration());
    }
    return longest;
}

// Gives a sub-action the rest of its time. Sub-actions from elsewhere may compare their end without tolerance
// and stay a rounding error short; one more tiny step takes them over the line (progress is clamped at 1).
void finish(FiniteTimeAction& action, double remaining) {
    action.step(std::max(0.0, remaining));
    // A null target after the first step means there is no run left to push over the line.
    if (action.getTarget() != nullptr && !action.isDone()) {
        action.step(kActionTimeEpsilon);
    }
}

// The tolerance absorbs rounding in summed frame times: ten steps of 0.1 add up to slightly less
// than 1. A zero duration is reached at time 0.
bool reachesEnd(double time, double duration) {
    return time + kActionTimeEpsilon >= duration;
}

// Where an eased progress puts the playhead. Back and elastic curves overshoot past 1 before settling on it;
// the overshoot must not finish the whole early (its last calls fire when the easing really ends), so it
// stops just short of the end.
double seekTimeFor(double progress, double duration) {
    if (progress > 1) {
        // Two epsilons, because reachesEnd adds one back: with a duration of 1 the playhead stands
        // at 1 - 2e, and 1 - e is still below 1. A progress of exactly 1 takes the line below and
        // does finish.
        return std::max(0.0, duration - 2 * kActionTimeEpsilon);
    }
    return progress * duration;
}

}  // namespace

// Sequence

std::shared_ptr<Sequence> Sequence::create(std::vector<FiniteTimeActionPtr> actions) {
    return std::make_shared<Sequence>(std::move(actions));
}

Sequence::Sequence(std::vector<FiniteTimeActionPtr> actions)
    : IntervalAction(0), actions_(withoutNulls(std::move(actions), "Sequence")) {
    // Set in the body because the sum must run over the filtered list; the base gets 0 until then.
    duration_ = sumOfDurations(actions_);
}

// No child starts here. Each is started by seekTo when its turn comes, so it meets the target as
// its predecessors left it.
void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    index_ = 0;
    childStarted_ = false;
    childBegin_ = 0;
    childTime_ = 0;
    ++runId_;
}

void Sequence::stop() {
    // Advanced first, so that a seekTo further up the call stack notices the stop. Clearing
    // childStarted_ before the child's stop() keeps a nested stop from reaching that child twice.
    ++runId_;
    if (index_ < actions_.size() && childStarted_) {
        childStarted_ = false;
        actions_[index_]->stop();
    }
    IntervalAction::stop();
}

// Decided by finished children, not by elapsed time; an empty sequence is done as soon as it
// starts.
bool Sequence::isDone() const {
    return started_ && index_ >= actions_.size();
}

void Sequence::step(double dt) {
    elapsed_ += dt;
    seekTo(elapsed_);
}

void Sequence::update(double progress) {
    // A fraction of an endless duration is no usable position.
    if (std::isfinite(duration_)) {
        seekTo(seekTimeFor(progress, duration_));
    }
}

// One call can pass through several children. With children of 1 s and 2 s and a time of 1.5, the
// first is finished and stopped, childBegin_ becomes 1, and the second starts and is stepped by
// 0.5.
void Sequence::seekTo(double time) {
    const std::uint64_t run = runId_;
    const auto interrupted = [&] { return runId_ != run || target_ == nullptr; };
    while (index_ < actions_.size() && !interrupted()) {
        FiniteTimeAction& child = *actions_[index_];
        if (!childStarted_) {
            child.startWithTarget(target_);
            childStarted_ = true;
            childTime_ = 0;
        }
        const double local = std::max(0.0, time - childBegin_);
        const double duration = child.getDuration();
        if (!reachesEnd(local, duration)) {
            // Negative when an easing moves the playhead back. Only the current child follows it;
            // finished ones are not reopened.
            const double delta = local - childTime_;
            childTime_ = local;
            child.step(delta);
            return;
        }
        finish(child, duration - childTime_);
        // If the child stopped or restarted this sequence, the fields already belong to that newer
        // state, so advancing index_ here would corrupt it.
        if (interrupted()) {
            return;
        }
        child.stop();
        childStarted_ = false;
        childBegin_ += duration;
        ++index_;
    }
}

std::shared_ptr<Action> Sequence::clone() const {
    return create(clonesOf(actions_));
}

// Spawn

std::shared_ptr<Spawn> Spawn::create(std::vector<FiniteTimeActionPtr> actions) {
    return std::make_shared<Spawn>(std::move(actions));
}

Spawn::Spawn(std::vector<FiniteTimeActionPtr> actions)
    : IntervalAction(0), actions_(withoutNulls(std::move(actions), "Spawn")) {
    duration_ = longestDuration(actions_);
}

// Unlike in Sequence, all children start at once, and each keeps its own playhead and finished
// flag.
void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    ++runId_;
    childTime_.assign(actions_.size(), 0);
    finished_.assign(actions_.size(), false);
    for (const auto& action : actions_) {
        action->startWithTarget(target);
    }
}

void Spawn::stop() {
    ++runId_;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // The size check covers a stop before the first start, when finished_ is still empty.
        if (i < finished_.size() && !finished_[i]) {
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
    IntervalAction::stop();
}

bool Spawn::isDone() const {
    return started_ &&
           std::all_of(finished_.begin(), finished_.end(), [](bool finished) { return finished; });
}

void Spawn::step(double dt) {
    elapsed_ += dt;
    seekTo(elapsed_);
}

void Spawn::update(double progress) {
    if (std::isfinite(duration_)) {
        seekTo(seekTimeFor(progress, duration_));
    }
}

// Children share one playhead but end separately: at 1.5 s a 1 s child gets its remaining time and
// is stopped, while a 3 s child is only stepped.
void Spawn::seekTo(double time) {
    const std::uint64_t run = runId_;
    const auto interrupted = [&] { return runId_ != run || target_ == nullptr; };
    const double local = std::max(0.0, time);
    for (std::size_t i = 0; i < actions_.size() && !interrupted(); ++i) {
        if (finished_[i]) {
            continue;
        }
        FiniteTimeAction& child = *actions_[i];
        const double duration = child.getDuration();
        if (!reachesEnd(local, duration)) {
            const double delta = local - childTime_[i];
            childTime_[i] = local;
            child.step(delta);
            continue;
        }
        finish(child, duration - childTime_[i]);
        if (interrupted()) {
            return;
        }
        // Marked before stop(), so that a nested Spawn::stop() skips this child.
        finished_[i] = true;
        child.stop();
    }
}

std::shared_ptr<Action> Spawn::clone() const {
    return create(clonesOf(actions_));
}

// Repeat

std::shared_ptr<Repeat> Repeat::create(FiniteTimeActionPtr action, int times) {
    return std::make_shared<Repeat>(std::move(action), times);
}

Repeat::Repeat(FiniteTimeActionPtr action, int times)
    : IntervalAction(0), inner_(orEmpty(std::move(action), "Repeat")), times_(std::max(0, times)) {
    if (times < 0) {
        log::error("Repeat: negative count {} taken as 0", times);
    }
    duration_ = inner_->getDuration() * times_;
}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    ++runId_;
    count_ = 0;
    roundBegin_ = 0;
    innerTime_ = 0;
    // With zero rounds the inner action is never started; isDone() is true at once and stop()
    // leaves the inner action alone.
    if (times_ > 0) {
        inner_->startWithTarget(target);
    }
}

void Repeat::stop() {
    ++runId_;
    // After the last round the inner action has already been stopped by seekTo.
    if (started_ && count_ < times_) {
        inner_->stop();
    }
    IntervalAction::stop();
}

bool Repeat::isDone() const {
    return started_ && count_ >= times_;
}

void Repeat::step(double dt) {
    elapsed_ += dt;
    seekTo(elapsed_);
}

void Repeat::update(double progress) {
    if (std::isfinite(duration_)) {
        seekTo(seekTimeFor(progress, duration_));
    }
}

// With an inner duration of 1, three rounds and a time of 2.5, two rounds complete, roundBegin_
// becomes 2 and the third round is stepped by 0.5.
void Repeat::seekTo(double time) {
    const std::uint64_t run = runId_;
    const auto interrupted = [&] { return runId_ != run || target_ == nullptr; };
    const double duration = inner_->getDuration();
    while (count_ < times_ && !interrupted()) {
        const double local = std::max(0.0, time - roundBegin_);
        if (!reachesEnd(local, duration)) {
            const double delta = local - innerTime_;
            innerTime_ = local;
            inner_->step(delta);
            return;
        }
        finish(*inner_, duration - innerTime_);
        if (interrupted()) {
            return;
        }
        inner_->stop();
        ++count_;
        roundBegin_ += duration;
        innerTime_ = 0;
        // No restart after the final round, which is what lets stop() skip the inner action then.
        if (count_ < times_) {
            inner_->startWithTarget(target_);
        }
    }
}

std::shared_ptr<Action> Repeat::clone() const {
    return create(cloneOf(inner_), times_);
}

// RepeatForever

std::shared_ptr<RepeatForever> RepeatForever::create(FiniteTimeActionPtr action) {
    return std::make_shared<RepeatForever>(std::move(action));
}

RepeatForever::RepeatForever(FiniteTimeActionPtr action)
    : IntervalAction(0), inner_(orEmpty(std::move(action), "RepeatForever")) {
    // The infinite length also tells an enclosing Sequence, Spawn or Repeat to ignore update().
    duration_ = std::numeric_limits<double>::infinity();
}

void RepeatForever::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    ++runId_;
    innerTime_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    ++runId_;
    if (started_) {
        inner_->stop();
    }
    IntervalAction::stop();
}

// Works with the time left over from this step instead of a total playhead. With an inner duration
// of 1, innerTime_ at 0.8 and a dt of 0.5, 0.2 finishes the round and the remaining 0.3 goes into
// the next.
void RepeatForever::step(double dt) {
    elapsed_ += dt;
    const std::uint64_t run = runId_;
    const auto interrupted = [&] { return runId_ != run || target_ == nullptr; };
    const double duration = inner_->getDuration();
    double left = std::max(0.0, dt);
    for (int rounds = 0; !interrupted(); ++rounds) {
        if (!reachesEnd(innerTime_ + left, duration)) {
            innerTime_ += left;
            inner_->step(left);
            return;
        }
        const double used = std::max(0.0, duration - innerTime_);
        finish(*inner_, used);
        if (interrupted()) {
            return;
        }
        inner_->stop();
        left = std::max(0.0, left - used);
        innerTime_ = 0;
        inner_->startWithTarget(target_);
        // Without these limits an inner action of no length would loop here forever; it gets one
        // round per step instead. After kMaxRoundsPerStep rounds the rest of a very long step is
        // dropped.
        if (duration <= kActionTimeEpsilon || rounds + 1 >= kMaxRoundsPerStep) {
            return;
        }
    }
}

std::shared_ptr<Action> RepeatForever::clone() const {
    return create(cloneOf(inner_));
}

// Speed

std::shared_ptr<Speed> Speed::create(FiniteTimeActionPtr action, double speed) {
    return std::make_shared<Speed>(std::move(action), speed);
}

Speed::Speed(FiniteTimeActionPtr action, double speed)
    : inner_(orEmpty(std::move(action), "Speed")), speed_(speed) {}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

// The inner action alone decides the end, so at speed 2 a 1 s action is done after half a second
// of steps.
bool Speed::isDone() const {
    return inner_->isDone();
}

void Speed::step(double dt) {
    inner_->step(dt * speed_);
}

void Speed::update(double progress) {
    // Passed on unscaled: progress is a fraction of the whole, which speed does not alter.
    inner_->update(progress);
}

std::shared_ptr<Action> Speed::clone() const {
    return create(cloneOf(inner_), speed_);
}

}  // namespace engine
