#pragma once

#include <memory>
#include <vector>

namespace engine {

class Node;

// Frame times add up with rounding error (30 frames of 1/30 s fall short of 1 s by a hair): an action
// whose elapsed time is this close to its duration has ended.
inline constexpr double kActionTimeEpsilon = 1e-9;

// Base of every action. Concrete actions (moves, fades, sequences, easings, ...) live in engine/actions.
class Action : public std::enable_shared_from_this<Action> {
  public:
    virtual ~Action() = default;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual bool isDone() const { return true; }
    // Advances by `dt` seconds of scaled time.
    virtual void step(double dt) = 0;
    // Sets the progress, 0 to 1.
    virtual void update(double progress) = 0;
    virtual std::shared_ptr<Action> clone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Node* target_ = nullptr;

  private:
    int tag_ = -1;
};

// An action with a duration.
class FiniteTimeAction : public Action {
  public:
    double getDuration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }

  protected:
    double duration_ = 0;
};

// Progress runs from 0 to 1 over the duration; the first step already counts its frame time. A negative or
// NaN duration counts as 0.
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(double dt) override;
    double getElapsed() const { return elapsed_; }

  protected:
    explicit ActionInterval(double duration) { duration_ = duration > 0 ? duration : 0; }
    double elapsed_ = 0;
    bool started_ = false;
};

// Done in the one step in which it runs.
class ActionInstant : public FiniteTimeAction {
  public:
    bool isDone() const override { return done_; }
    void step(double) override;
    void startWithTarget(Node* target) override;

  protected:
    bool done_ = false;
};

// Steps every running action once per frame; a node's actions step in the order they were run.
class ActionManager {
  public:
    static ActionManager& get();

    Action* addAction(std::shared_ptr<Action> action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    // For a dying node: drops its actions without calling stop(), which could reach the half-destroyed node.
    void forgetTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    // A paused target's actions keep their place and time until it is resumed; its children run on.
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;
    std::size_t size() const { return entries_.size(); }

    void update(double dt);
    void reset();

  private:
    struct Entry {
        std::shared_ptr<Action> action;
        std::weak_ptr<Node> target;
        const Node* targetAddress = nullptr;
        bool owned = false;
        bool removed = false;
    };
    // Takes the removed entries out of the list, then drops them.
    void purgeRemoved();

    std::vector<Entry> entries_;
    std::vector<const Node*> pausedTargets_;
    bool updating_ = false;
};

}  // namespace engine
