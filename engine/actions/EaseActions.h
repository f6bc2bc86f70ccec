/*
 * Wraps an interval action so that the progress it receives is bent by a curve. ActionEase keeps
 * the inner action on the same target, starts and stops it along with itself, and asks the virtual
 * ease() for the value to pass on. Three templates supply that value: from progress alone, with a
 * rate, or with a period. The aliases bind them to the functions in engine::easing, which makes
 * each named easing a type of its own.
 */
#pragma once

#include "engine/actions/Easing.h"
#include "engine/actions/IntervalActions.h"

#include <memory>

namespace engine {

// Runs an action on a warped clock: same duration, progress passed through a curve. The inner action must not
// be a RepeatForever (it has no progress to warp).
class ActionEase : public IntervalAction {
  public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double progress) override;

    const std::shared_ptr<ActionInterval>& getInnerAction() const { return inner_; }

  protected:
    explicit ActionEase(std::shared_ptr<ActionInterval> inner);
    // The result may lie outside 0 to 1, and the inner action has to cope with that: EaseBackIn at
    // progress 0.5 gives about -0.088, which puts a MoveBy of 100 at about -8.8.
    virtual double ease(double progress) const = 0;

    // Not null after construction, because a null argument is replaced by a DelayTime of 0; the
    // methods therefore use it without a check.
    std::shared_ptr<ActionInterval> inner_;
};

// An easing given by a curve of progress alone.
template <double (*Curve)(double)>
class EaseCurve : public ActionEase {
  public:
    static std::shared_ptr<EaseCurve> create(std::shared_ptr<ActionInterval> inner) {
        return std::make_shared<EaseCurve>(std::move(inner));
    }
    explicit EaseCurve(std::shared_ptr<ActionInterval> inner) : ActionEase(std::move(inner)) {}
    std::shared_ptr<Action> clone() const override {
        // The inner action is cloned too, so the two eases share no running state. Should the cast
        // fail it yields null, which the constructor replaces with an empty delay.
        return create(std::dynamic_pointer_cast<ActionInterval>(inner_->clone()));
    }

  protected:
    double ease(double progress) const override { return Curve(progress); }
};

// An easing with a rate (the power of the power curves).
template <double (*Curve)(double, double)>
class EaseRateCurve : public ActionEase {
  public:
    static std::shared_ptr<EaseRateCurve> create(std::shared_ptr<ActionInterval> inner, double rate) {
        return std::make_shared<EaseRateCurve>(std::move(inner), rate);
    }
    EaseRateCurve(std::shared_ptr<ActionInterval> inner, double rate)
        : ActionEase(std::move(inner)), rate_(rate) {}
    std::shared_ptr<Action> clone() const override {
        return create(std::dynamic_pointer_cast<ActionInterval>(inner_->clone()), rate_);
    }
    double getRate() const { return rate_; }

  protected:
    double ease(double progress) const override { return Curve(progress, rate_); }

  private:
    // With a rate of 2, progress 0.5 becomes 0.25 in EaseIn and about 0.707 in EaseOut.
    double rate_;
};

// An elastic easing with its period.
template <double (*Curve)(double, double)>
class EasePeriodCurve : public ActionEase {
  public:
    static std::shared_ptr<EasePeriodCurve> create(std::shared_ptr<ActionInterval> inner,
                                                   double period = easing::kDefaultElasticPeriod) {
        return std::make_shared<EasePeriodCurve>(std::move(inner), period);
    }
    EasePeriodCurve(std::shared_ptr<ActionInterval> inner, double period)
        : ActionEase(std::move(inner)), period_(period) {}
    std::shared_ptr<Action> clone() const override {
        return create(std::dynamic_pointer_cast<ActionInterval>(inner_->clone()), period_);
    }
    double getPeriod() const { return period_; }

  protected:
    double ease(double progress) const override { return Curve(progress, period_); }

  private:
    // Measured in progress, not seconds: 0.3 on a 2 second action is one swing every 0.6 seconds.
    // Zero or less makes the curves use the default.
    double period_;
};

using EaseIn = EaseRateCurve<&easing::easeIn>;
using EaseOut = EaseRateCurve<&easing::easeOut>;
using EaseInOut = EaseRateCurve<&easing::easeInOut>;

using EaseSineIn = EaseCurve<&easing::sineEaseIn>;
using EaseSineOut = EaseCurve<&easing::sineEaseOut>;
using EaseSineInOut = EaseCurve<&easing::sineEaseInOut>;

using EaseExponentialIn = EaseCurve<&easing::expoEaseIn>;
using EaseExponentialOut = EaseCurve<&easing::expoEaseOut>;
using EaseExponentialInOut = EaseCurve<&easing::expoEaseInOut>;

using EaseBackIn = EaseCurve<&easing::backEaseIn>;
using EaseBackOut = EaseCurve<&easing::backEaseOut>;
using EaseBackInOut = EaseCurve<&easing::backEaseInOut>;

using EaseElasticIn = EasePeriodCurve<&easing::elasticEaseIn>;
using EaseElasticOut = EasePeriodCurve<&easing::elasticEaseOut>;
using EaseElasticInOut = EasePeriodCurve<&easing::elasticEaseInOut>;

using EaseBounceIn = EaseCurve<&easing::bounceEaseIn>;
using EaseBounceOut = EaseCurve<&easing::bounceEaseOut>;
using EaseBounceInOut = EaseCurve<&easing::bounceEaseInOut>;

using EaseQuadraticActionIn = EaseCurve<&easing::quadEaseIn>;
using EaseQuadraticActionOut = EaseCurve<&easing::quadEaseOut>;
using EaseQuadraticActionInOut = EaseCurve<&easing::quadEaseInOut>;

}  // namespace engine
