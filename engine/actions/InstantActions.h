#pragma once

#include "engine/base/Action.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <memory>

namespace engine {

// Calls a function when reached; the form taking a Node* gets the node that runs the action. The function
// runs inside engine::guardedCall: an exception goes to the crash handler and the sequence around it goes on.
// The function may remove the node or stop the action; the actions around it then stop at once.
class CallFunc : public ActionInstant {
  public:
    static std::shared_ptr<CallFunc> create(std::function<void()> function);
    static std::shared_ptr<CallFunc> create(std::function<void(Node*)> function);
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
    explicit CallFunc(std::function<void(Node*)> function) : nodeFunction_(std::move(function)) {}
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override;

  private:
    std::function<void()> function_;
    std::function<void(Node*)> nodeFunction_;
};

// The name other engines give the form that passes the node.
struct CallFuncN {
    static std::shared_ptr<CallFunc> create(std::function<void(Node*)> function) {
        return CallFunc::create(std::move(function));
    }
};

class Show : public ActionInstant {
  public:
    static std::shared_ptr<Show> create() { return std::make_shared<Show>(); }
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override { return create(); }
};

class Hide : public ActionInstant {
  public:
    static std::shared_ptr<Hide> create() { return std::make_shared<Hide>(); }
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override { return create(); }
};

class ToggleVisibility : public ActionInstant {
  public:
    static std::shared_ptr<ToggleVisibility> create() { return std::make_shared<ToggleVisibility>(); }
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override { return create(); }
};

// Removes the node from its parent; with cleanup (the default) its actions and schedules stop, so nothing
// after it in a sequence runs.
class RemoveSelf : public ActionInstant {
  public:
    static std::shared_ptr<RemoveSelf> create(bool cleanup = true) {
        return std::make_shared<RemoveSelf>(cleanup);
    }
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override { return create(cleanup_); }

  private:
    bool cleanup_;
};

class Place : public ActionInstant {
  public:
    static std::shared_ptr<Place> create(Vec2 position) { return std::make_shared<Place>(position); }
    explicit Place(Vec2 position) : position_(position) {}
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override { return create(position_); }

  private:
    Vec2 position_;
};

}  // namespace engine
