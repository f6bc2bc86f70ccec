/*
 * Computes the easing curves as stateless functions of progress. Each public function evaluates
 * its formula first and passes the result to pinned(), which discards it at or beyond either end.
 * The two-sided curves double t and switch formula halfway, where both halves meet at 0.5.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
// The two-sided back curve overshoots as far on each half as the one-sided curves do over the whole.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;

// The curves below are plain formulas; pinning the ends keeps rounding (and the 2^-10 tail of the exponential
// curves) from leaving an action a hair short of its target.
double pinned(double t, double value) {
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    return value;
}

// Four parabolas of equal steepness, where 7.5625 is 2.75 squared. The first climbs to 1 at t = 1
// / 2.75; each later one is centred on its lowest point, so the value dips to 0.75, 0.9375 and
// 0.984375 and returns to 1 in between.
double bounceTime(double t) {
    if (t < 1 / 2.75) {
        return 7.5625 * t * t;
    }
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double safePeriod(double period) {
    // The elastic curves divide by the period, so zero must not get through. NaN fails the
    // comparison as well and gets the default.
    return period > 0 ? period : kDefaultElasticPeriod;
}

}  // namespace

double linear(double t) {
    return pinned(t, t);
}

double easeIn(double t, double rate) {
    return pinned(t, std::pow(t, rate));
}

double easeOut(double t, double rate) {
    // The inverse power mirrors easeIn: with rate 2, t = 0.25 gives 0.5. A rate of zero or less
    // has no usable inverse and falls back to a straight line.
    return pinned(t, std::pow(t, rate > 0 ? 1 / rate : 1));
}

double easeInOut(double t, double rate) {
    const double doubled = t * 2;
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875, the same distance from the two
    // ends.
    if (doubled < 1) {
        return pinned(t, 0.5 * std::pow(doubled, rate));
    }
    return pinned(t, 1.0 - 0.5 * std::pow(2 - doubled, rate));
}

double sineEaseIn(double t) {
    return pinned(t, 1 - std::cos(t * kPi / 2));
}

double sineEaseOut(double t) {
    return pinned(t, std::sin(t * kPi / 2));
}

double sineEaseInOut(double t) {
    return pinned(t, -0.5 * (std::cos(kPi * t) - 1));
}

double quadEaseIn(double t) {
    return pinned(t, t * t);
}

double quadEaseOut(double t) {
    return pinned(t, -t * (t - 2));
}

double quadEaseInOut(double t) {
    const double doubled = t * 2;
    if (doubled < 1) {
        return pinned(t, 0.5 * doubled * doubled);
    }
    const double rest = doubled - 1;
    return pinned(t, -0.5 * (rest * (rest - 2) - 1));
}

double expoEaseIn(double t) {
    // Each tenth of t doubles the value, so the curve stays low for long: t = 0.5 gives only 2^-5,
    // about 0.031.
    return pinned(t, std::pow(2, 10 * (t - 1)));
}

double expoEaseOut(double t) {
    return pinned(t, 1 - std::pow(2, -10 * t));
}

double expoEaseInOut(double t) {
    const double doubled = t * 2;
    if (doubled < 1) {
        return pinned(t, 0.5 * std::pow(2, 10 * (doubled - 1)));
    }
    return pinned(t, 0.5 * (2 - std::pow(2, -10 * (doubled - 1))));
}

double backEaseIn(double t) {
    const double s = kBackOvershoot;
    return pinned(t, t * t * ((s + 1) * t - s));
}

double backEaseOut(double t) {
    const double s = kBackOvershoot;
    const double rest = t - 1;
    return pinned(t, rest * rest * ((s + 1) * rest + s) + 1);
}

double backEaseInOut(double t) {
    const double s = kBackInOutOvershoot;
    const double doubled = t * 2;
    if (doubled < 1) {
        return pinned(t, doubled * doubled * ((s + 1) * doubled - s) / 2);
    }
    const double rest = doubled - 2;
    return pinned(t, rest * rest * ((s + 1) * rest + s) / 2 + 1);
}

double elasticEaseIn(double t, double period) {
    const double p = safePeriod(period);
    // A quarter period of shift puts the sine at -1 when rest is 0, so the negated product arrives
    // at 1 just as t does.
    const double shift = p / 4;
    const double rest = t - 1;
    return pinned(t, -std::pow(2, 10 * rest) * std::sin((rest - shift) * kPi * 2 / p));
}

double elasticEaseOut(double t, double period) {
    const double p = safePeriod(period);
    const double shift = p / 4;
    return pinned(t, std::pow(2, -10 * t) * std::sin((t - shift) * kPi * 2 / p) + 1);
}

double elasticEaseInOut(double t, double period) {
    const double p = safePeriod(period);
    const double shift = p / 4;
    const double rest = t * 2 - 1;
    if (rest < 0) {
        return pinned(t, -0.5 * std::pow(2, 10 * rest) * std::sin((rest - shift) * kPi * 2 / p));
    }
    return pinned(t, std::pow(2, -10 * rest) * std::sin((rest - shift) * kPi * 2 / p) * 0.5 + 1);
}

double bounceEaseIn(double t) {
    // The bounce-out curve run backwards and upside down, so the small bounces come first.
    return pinned(t, 1 - bounceTime(1 - t));
}

double bounceEaseOut(double t) {
    return pinned(t, bounceTime(t));
}

double bounceEaseInOut(double t) {
    if (t < 0.5) {
        return pinned(t, (1 - bounceTime(1 - t * 2)) * 0.5);
    }
    return pinned(t, bounceTime(t * 2 - 1) * 0.5 + 0.5);
}

}  // namespace engine::easing
