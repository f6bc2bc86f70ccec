#pragma once

#include "engine/actions/IntervalActions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

using FiniteTimeActionPtr = std::shared_ptr<FiniteTimeAction>;

// Runs its actions one after another. Time is exact: a frame that ends a sub-action hands the rest of its
// time to the next one, so a long frame finishes every sub-action it crosses (each gets its final update,
// every CallFunc among them fires, in order), and sub-actions of duration 0 all run in the frame they are
// reached. A sub-action that removes the node or stops the sequence ends it there: nothing after it runs.
class Sequence : public IntervalAction {
  public:
    template <class... Actions>
    static std::shared_ptr<Sequence> create(std::shared_ptr<Actions>... actions) {
        return create(std::vector<FiniteTimeActionPtr>{std::move(actions)...});
    }
    // Null entries are logged and left out.
    static std::shared_ptr<Sequence> create(std::vector<FiniteTimeActionPtr> actions);

    explicit Sequence(std::vector<FiniteTimeActionPtr> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    void step(double dt) override;
    // Seeks to a point of the whole; used by easings. Going back only rewinds the running sub-action:
    // finished ones stay finished and their calls never repeat.
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override;

    const std::vector<FiniteTimeActionPtr>& getActions() const { return actions_; }

  private:
    void seekTo(double time);

    std::vector<FiniteTimeActionPtr> actions_;
    std::size_t index_ = 0;
    bool childStarted_ = false;
    double childBegin_ = 0;
    double childTime_ = 0;
    std::uint64_t runId_ = 0;
};

// Runs its actions together; done when the longest is. Each one finishes in the frame its own time is up.
class Spawn : public IntervalAction {
  public:
    template <class... Actions>
    static std::shared_ptr<Spawn> create(std::shared_ptr<Actions>... actions) {
        return create(std::vector<FiniteTimeActionPtr>{std::move(actions)...});
    }
    static std::shared_ptr<Spawn> create(std::vector<FiniteTimeActionPtr> actions);

    explicit Spawn(std::vector<FiniteTimeActionPtr> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    void step(double dt) override;
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override;

  private:
    void seekTo(double time);

    std::vector<FiniteTimeActionPtr> actions_;
    std::vector<double> childTime_;
    std::vector<bool> finished_;
    std::uint64_t runId_ = 0;
};

// Runs an action `times` times, restarting it from the node's state at each round (a repeated MoveBy keeps
// going). A long frame completes as many rounds as its time covers and carries the rest into the next round.
class Repeat : public IntervalAction {
  public:
    static std::shared_ptr<Repeat> create(FiniteTimeActionPtr action, int times);
    Repeat(FiniteTimeActionPtr action, int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    void step(double dt) override;
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override;

    int getTimes() const { return times_; }
    const FiniteTimeActionPtr& getInnerAction() const { return inner_; }

  private:
    void seekTo(double time);

    FiniteTimeActionPtr inner_;
    int times_;
    int count_ = 0;
    double roundBegin_ = 0;
    double innerTime_ = 0;
    std::uint64_t runId_ = 0;
};

// Repeats until stopped; its duration is infinite. A long frame carries over like Repeat, but completes at
// most kMaxRoundsPerStep rounds (a node back from a long pause does not replay minutes of blinking), and an
// action of duration 0 runs one round per frame.
class RepeatForever : public IntervalAction {
  public:
    static constexpr int kMaxRoundsPerStep = 1000;

    static std::shared_ptr<RepeatForever> create(FiniteTimeActionPtr action);
    explicit RepeatForever(FiniteTimeActionPtr action);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(double dt) override;
    void update(double) override {}
    std::shared_ptr<Action> clone() const override;

    const FiniteTimeActionPtr& getInnerAction() const { return inner_; }

  private:
    FiniteTimeActionPtr inner_;
    double innerTime_ = 0;
    std::uint64_t runId_ = 0;
};

// Plays an action faster (speed > 1) or slower; not a timed action itself, so it cannot sit in a Sequence.
class Speed : public Action {
  public:
    static std::shared_ptr<Speed> create(FiniteTimeActionPtr action, double speed);
    Speed(FiniteTimeActionPtr action, double speed);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    void step(double dt) override;
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override;

    double getSpeed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed; }

  private:
    FiniteTimeActionPtr inner_;
    double speed_;
};

}  // namespace engine
