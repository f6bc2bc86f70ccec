#pragma once

#include "engine/base/Action.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <memory>

namespace engine {

// Every timed action; the base class already reaches its end within kActionTimeEpsilon.
using IntervalAction = ActionInterval;

// Waits; the gap in a Sequence.
class DelayTime : public IntervalAction {
  public:
    static std::shared_ptr<DelayTime> create(double duration);
    explicit DelayTime(double duration) : IntervalAction(duration) {}
    void update(double) override {}
    std::shared_ptr<Action> clone() const override;
};

// Moves by an offset. Moves stack: a MoveBy and a JumpBy running together on one node add up, because each
// step only adds its own change to wherever the node is.
class MoveBy : public IntervalAction {
  public:
    static std::shared_ptr<MoveBy> create(double duration, Vec2 delta);
    MoveBy(double duration, Vec2 delta) : IntervalAction(duration), delta_(delta) {}
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override;

  protected:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

// Moves to a position, from wherever the node is when the action starts.
class MoveTo : public MoveBy {
  public:
    static std::shared_ptr<MoveTo> create(double duration, Vec2 position);
    MoveTo(double duration, Vec2 position) : MoveBy(duration, {}), end_(position) {}
    void startWithTarget(Node* target) override;
    std::shared_ptr<Action> clone() const override;

  private:
    Vec2 end_;
};

// `jumps` parabolic hops of `height` while travelling by `delta`; stacks like MoveBy.
class JumpBy : public IntervalAction {
  public:
    static std::shared_ptr<JumpBy> create(double duration, Vec2 delta, double height, int jumps);
    JumpBy(double duration, Vec2 delta, double height, int jumps);
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override;

  protected:
    Vec2 delta_;
    double height_;
    int jumps_;
    Vec2 start_;
    Vec2 previous_;
};

class JumpTo : public JumpBy {
  public:
    static std::shared_ptr<JumpTo> create(double duration, Vec2 position, double height, int jumps);
    JumpTo(double duration, Vec2 position, double height, int jumps)
        : JumpBy(duration, {}, height, jumps), end_(position) {}
    void startWithTarget(Node* target) override;
    std::shared_ptr<Action> clone() const override;

  private:
    Vec2 end_;
};

// A cubic Bezier path from the start position.
struct BezierConfig {
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
    Vec2 endPosition;
};

// Points relative to the start position; stacks like MoveBy.
class BezierBy : public IntervalAction {
  public:
    static std::shared_ptr<BezierBy> create(double duration, const BezierConfig& config);
    BezierBy(double duration, const BezierConfig& config) : IntervalAction(duration), config_(config) {}
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override;

  protected:
    BezierConfig config_;
    Vec2 start_;
    Vec2 previous_;
};

// Points in the parent's space.
class BezierTo : public BezierBy {
  public:
    static std::shared_ptr<BezierTo> create(double duration, const BezierConfig& config);
    BezierTo(double duration, const BezierConfig& config) : BezierBy(duration, config), absolute_(config) {}
    void startWithTarget(Node* target) override;
    std::shared_ptr<Action> clone() const override;

  private:
    BezierConfig absolute_;
};

class ScaleTo : public IntervalAction {
  public:
    static std::shared_ptr<ScaleTo> create(double duration, float scale);
    static std::shared_ptr<ScaleTo> create(double duration, float scaleX, float scaleY);
    ScaleTo(double duration, float scaleX, float scaleY)
        : IntervalAction(duration), endX_(scaleX), endY_(scaleY) {}
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override;

  protected:
    float endX_;
    float endY_;
    float startX_ = 1;
    float startY_ = 1;
    float deltaX_ = 0;
    float deltaY_ = 0;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
  public:
    static std::shared_ptr<ScaleBy> create(double duration, float factor);
    static std::shared_ptr<ScaleBy> create(double duration, float factorX, float factorY);
    ScaleBy(double duration, float factorX, float factorY) : ScaleTo(duration, factorX, factorY) {}
    void startWithTarget(Node* target) override;
    std::shared_ptr<Action> clone() const override;
};

// Turns to an angle in degrees the short way round (a node at 350° turning to 10° passes through 0°).
class RotateTo : public IntervalAction {
  public:
    static std::shared_ptr<RotateTo> create(double duration, float degrees);
    RotateTo(double duration, float degrees) : IntervalAction(duration), end_(degrees) {}
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override;

  private:
    float end_;
    float start_ = 0;
    float delta_ = 0;
};

class RotateBy : public IntervalAction {
  public:
    static std::shared_ptr<RotateBy> create(double duration, float deltaDegrees);
    RotateBy(double duration, float deltaDegrees) : IntervalAction(duration), delta_(deltaDegrees) {}
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override;

  private:
    float delta_;
    float start_ = 0;
};

class FadeTo : public IntervalAction {
  public:
    static std::shared_ptr<FadeTo> create(double duration, std::uint8_t opacity);
    FadeTo(double duration, std::uint8_t opacity) : IntervalAction(duration), end_(opacity) {}
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override;

  protected:
    std::uint8_t end_;
    std::uint8_t start_ = 255;
};

// To full opacity, from the opacity the node has (the caller sets the starting one).
class FadeIn : public FadeTo {
  public:
    static std::shared_ptr<FadeIn> create(double duration);
    explicit FadeIn(double duration) : FadeTo(duration, 255) {}
    std::shared_ptr<Action> clone() const override;
};

class FadeOut : public FadeTo {
  public:
    static std::shared_ptr<FadeOut> create(double duration);
    explicit FadeOut(double duration) : FadeTo(duration, 0) {}
    std::shared_ptr<Action> clone() const override;
};

class TintTo : public IntervalAction {
  public:
    static std::shared_ptr<TintTo> create(double duration, Color3B color);
    static std::shared_ptr<TintTo> create(double duration, std::uint8_t red, std::uint8_t green,
                                          std::uint8_t blue);
    TintTo(double duration, Color3B color) : IntervalAction(duration), end_(color) {}
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override;

  private:
    Color3B end_;
    Color3B start_;
};

// Adds signed amounts to each channel of the colour the node has when the action starts.
class TintBy : public IntervalAction {
  public:
    static std::shared_ptr<TintBy> create(double duration, int deltaRed, int deltaGreen, int deltaBlue);
    TintBy(double duration, int deltaRed, int deltaGreen, int deltaBlue)
        : IntervalAction(duration), deltaRed_(deltaRed), deltaGreen_(deltaGreen), deltaBlue_(deltaBlue) {}
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    std::shared_ptr<Action> clone() const override;

  private:
    int deltaRed_;
    int deltaGreen_;
    int deltaBlue_;
    Color3B start_;
};

}  // namespace engine
