/*
 * Changes a node's position, scale, rotation, opacity and color over time. startWithTarget must
 * come first: it records the node's state and, where needed, turns an absolute goal into a delta.
 * Each update then works out the value from that recorded start instead of adding up small steps,
 * so progress may jump or go back. The position actions also remember what they last wrote, which
 * lets them share the node with other movers. clone() passes on the configured values, not the
 * recorded ones.
 */
#include "engine/actions/IntervalActions.h"

#include "engine/base/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Progress is not clamped, so an overshooting curve carries past the end: from 10 with delta 20,
// progress 1.1 gives 32.
float lerp(float from, float delta, double progress) {
    return from + static_cast<float>(delta * progress);
}

std::uint8_t channel(double value) {
    // Clamping comes before the narrowing cast, which would otherwise wrap: 300 would turn into 44
    // instead of 255. Overshooting curves and large tint deltas do reach such values.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

Vec2 bezierAt(const BezierConfig& config, double t) {
    const double u = 1 - t;
    const double a = 3 * t * u * u;
    const double b = 3 * t * t * u;
    const double c = t * t * t;
    return {static_cast<float>(a * config.controlPoint_1.x + b * config.controlPoint_2.x +
                               c * config.endPosition.x),
            static_cast<float>(a * config.controlPoint_1.y + b * config.controlPoint_2.y +
                               c * config.endPosition.y)};
}

// Angles kept in (-360, 360) with the sign they had.
float wrapDegrees(float degrees) {
    // For example, 725 becomes 5 and -370 becomes -10.
    return std::fmod(degrees, 360.0f);
}

}  // namespace

std::shared_ptr<DelayTime> DelayTime::create(double duration) {
    return std::make_shared<DelayTime>(duration);
}

std::shared_ptr<Action> DelayTime::clone() const {
    return create(duration_);
}

std::shared_ptr<MoveBy> MoveBy::create(double duration, Vec2 delta) {
    return std::make_shared<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Both begin equal, so the first update finds no outside movement.
    start_ = previous_ = target ? target->getPosition() : Vec2{};
}

void MoveBy::update(double progress) {
    if (!target_) {
        return;
    }
    // Whatever else moved the node since the last step moves our path along with it.
    start_ += target_->getPosition() - previous_;
    // Say the node starts at x = 100 with a delta of 50 and stands at 125 halfway. If something
    // pushes it to 135, start_ becomes 110 and the move ends at 160.
    const Vec2 position{lerp(start_.x, delta_.x, progress), lerp(start_.y, delta_.y, progress)};
    target_->setPosition(position);
    // Must hold exactly what was written, or the next update would take our own move for someone
    // else's.
    previous_ = position;
}

std::shared_ptr<Action> MoveBy::clone() const {
    return create(duration_, delta_);
}

std::shared_ptr<MoveTo> MoveTo::create(double duration, Vec2 position) {
    return std::make_shared<MoveTo>(duration, position);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs the start_ recorded by the call above. The delta is fixed from here on, so a push from
    // elsewhere shifts the landing point by the same amount.
    delta_ = end_ - start_;
}

std::shared_ptr<Action> MoveTo::clone() const {
    return create(duration_, end_);
}

// A negative count becomes 0, which leaves hop at 0 and makes the action a plain straight move.
JumpBy::JumpBy(double duration, Vec2 delta, double height, int jumps)
    : IntervalAction(duration), delta_(delta), height_(height), jumps_(std::max(0, jumps)) {}

std::shared_ptr<JumpBy> JumpBy::create(double duration, Vec2 delta, double height, int jumps) {
    return std::make_shared<JumpBy>(duration, delta, height, jumps);
}

void JumpBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = previous_ = target ? target->getPosition() : Vec2{};
}

void JumpBy::update(double progress) {
    if (!target_) {
        return;
    }
    // The fraction done of the current jump. With 2 jumps, progress 0.25 gives 0.5, where the
    // parabola below peaks at exactly height_; at progress 1 it is 0 again, so the node lands
    // without lift.
    const double hop = std::fmod(progress * jumps_, 1.0);
    const double lift = height_ * 4 * hop * (1 - hop);
    // previous_ includes the last lift, so the subtraction cancels it and start_ stays on the
    // ground line.
    start_ += target_->getPosition() - previous_;
    const Vec2 position{lerp(start_.x, delta_.x, progress),
                        static_cast<float>(start_.y + lift + delta_.y * progress)};
    target_->setPosition(position);
    previous_ = position;
}

std::shared_ptr<Action> JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}

std::shared_ptr<JumpTo> JumpTo::create(double duration, Vec2 position, double height, int jumps) {
    return std::make_shared<JumpTo>(duration, position, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}

std::shared_ptr<Action> JumpTo::clone() const {
    return create(duration_, end_, height_, jumps_);
}

std::shared_ptr<BezierBy> BezierBy::create(double duration, const BezierConfig& config) {
    return std::make_shared<BezierBy>(duration, config);
}

void BezierBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = previous_ = target ? target->getPosition() : Vec2{};
}

void BezierBy::update(double progress) {
    if (!target_) {
        return;
    }
    start_ += target_->getPosition() - previous_;
    // The curve is relative, so shifting start_ moves all of it without changing its shape.
    const Vec2 position = start_ + bezierAt(config_, progress);
    target_->setPosition(position);
    previous_ = position;
}

std::shared_ptr<Action> BezierBy::clone() const {
    return create(duration_, config_);
}

std::shared_ptr<BezierTo> BezierTo::create(double duration, const BezierConfig& config) {
    return std::make_shared<BezierTo>(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // The relative points go into config_, which the inherited update reads. absolute_ stays
    // untouched, so a restart from another place still aims for the same end.
    config_ = {absolute_.controlPoint_1 - start_, absolute_.controlPoint_2 - start_,
               absolute_.endPosition - start_};
}

std::shared_ptr<Action> BezierTo::clone() const {
    return create(duration_, absolute_);
}

std::shared_ptr<ScaleTo> ScaleTo::create(double duration, float scale) {
    return std::make_shared<ScaleTo>(duration, scale, scale);
}

std::shared_ptr<ScaleTo> ScaleTo::create(double duration, float scaleX, float scaleY) {
    return std::make_shared<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Without a target the start values keep what they held; update does nothing in that case.
    if (target) {
        startX_ = target->getScaleX();
        startY_ = target->getScaleY();
    }
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(double progress) {
    if (!target_) {
        return;
    }
    target_->setScaleX(lerp(startX_, deltaX_, progress));
    target_->setScaleY(lerp(startY_, deltaY_, progress));
}

std::shared_ptr<Action> ScaleTo::clone() const {
    return create(duration_, endX_, endY_);
}

std::shared_ptr<ScaleBy> ScaleBy::create(double duration, float factor) {
    return std::make_shared<ScaleBy>(duration, factor, factor);
}

std::shared_ptr<ScaleBy> ScaleBy::create(double duration, float factorX, float factorY) {
    return std::make_shared<ScaleBy>(duration, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    // This records the start scale, but sets deltas as if the factors were final scales, so they
    // have to be replaced afterwards. A start of 2 with factor 3 needs a delta of 4, ending at 6.
    ScaleTo::startWithTarget(target);
    // endX_ and endY_ hold the factors here.
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

std::shared_ptr<Action> ScaleBy::clone() const {
    // The inherited clone would build a ScaleTo and treat the factors as final scales.
    return create(duration_, endX_, endY_);
}

std::shared_ptr<RotateTo> RotateTo::create(double duration, float degrees) {
    return std::make_shared<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Wrapping drops whole turns, so a node at 370 is handled as 10, which looks the same on
    // screen.
    start_ = target ? wrapDegrees(target->getRotation()) : 0;
    delta_ = wrapDegrees(end_) - start_;
    // More than half a turn is exchanged for the other way round: from 350 to 10 the delta is
    // -340, which becomes 20, and the node ends at 370 rather than spinning back.
    if (delta_ > 180) {
        delta_ -= 360;
    }
    if (delta_ < -180) {
        delta_ += 360;
    }
}

void RotateTo::update(double progress) {
    if (target_) {
        target_->setRotation(lerp(start_, delta_, progress));
    }
}

std::shared_ptr<Action> RotateTo::clone() const {
    return create(duration_, end_);
}

std::shared_ptr<RotateBy> RotateBy::create(double duration, float deltaDegrees) {
    return std::make_shared<RotateBy>(duration, deltaDegrees);
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Not wrapped, unlike RotateTo, and neither is the delta: 720 makes two full turns.
    start_ = target ? target->getRotation() : 0;
}

void RotateBy::update(double progress) {
    if (target_) {
        target_->setRotation(lerp(start_, delta_, progress));
    }
}

std::shared_ptr<Action> RotateBy::clone() const {
    return create(duration_, delta_);
}

std::shared_ptr<FadeTo> FadeTo::create(double duration, std::uint8_t opacity) {
    return std::make_shared<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target ? target->getOpacity() : 255;
}

void FadeTo::update(double progress) {
    if (target_) {
        // Fading down works the same way with a negative difference: from 200 to 50, progress 0.5
        // gives 125.
        target_->setOpacity(channel(start_ + (static_cast<double>(end_) - start_) * progress));
    }
}

std::shared_ptr<Action> FadeTo::clone() const {
    return create(duration_, end_);
}

std::shared_ptr<FadeIn> FadeIn::create(double duration) {
    return std::make_shared<FadeIn>(duration);
}

std::shared_ptr<Action> FadeIn::clone() const {
    return create(duration_);
}

std::shared_ptr<FadeOut> FadeOut::create(double duration) {
    return std::make_shared<FadeOut>(duration);
}

std::shared_ptr<Action> FadeOut::clone() const {
    return create(duration_);
}

std::shared_ptr<TintTo> TintTo::create(double duration, Color3B color) {
    return std::make_shared<TintTo>(duration, color);
}

std::shared_ptr<TintTo> TintTo::create(double duration, std::uint8_t red, std::uint8_t green,
                                       std::uint8_t blue) {
    return std::make_shared<TintTo>(duration, Color3B{red, green, blue});
}

void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target ? target->getColor() : Color3B{};
}

void TintTo::update(double progress) {
    if (!target_) {
        return;
    }
    // Each channel is mixed on its own from the recorded start, so rounding does not build up over
    // frames. From 100 to 200, progress 0.25 gives 125.
    const auto mix = [progress](std::uint8_t from, std::uint8_t to) {
        return channel(from + (static_cast<double>(to) - from) * progress);
    };
    target_->setColor({mix(start_.r, end_.r), mix(start_.g, end_.g), mix(start_.b, end_.b)});
}

std::shared_ptr<Action> TintTo::clone() const {
    return create(duration_, end_);
}

std::shared_ptr<TintBy> TintBy::create(double duration, int deltaRed, int deltaGreen, int deltaBlue) {
    return std::make_shared<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

void TintBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target ? target->getColor() : Color3B{};
}

void TintBy::update(double progress) {
    if (!target_) {
        return;
    }
    // Only the result is clamped, not the delta: red 200 with a delta of 100 reaches 255 at
    // progress 0.55 and stays there. Negative deltas stop at 0 in the same way.
    target_->setColor({channel(start_.r + deltaRed_ * progress), channel(start_.g + deltaGreen_ * progress),
                       channel(start_.b + deltaBlue_ * progress)});
}

std::shared_ptr<Action> TintBy::clone() const {
    return create(duration_, deltaRed_, deltaGreen_, deltaBlue_);
}

}  // namespace engine
