#pragma once

namespace engine::easing {

// Easing curves over progress t in [0, 1]. Each returns exactly 0 at t <= 0 and exactly 1 at t >= 1, so an
// eased action always ends on its target value; in between, the back and elastic curves overshoot.

double linear(double t);

// Power curves: t^rate, and the mirrored and two-sided forms.
double easeIn(double t, double rate);
double easeOut(double t, double rate);
double easeInOut(double t, double rate);

double sineEaseIn(double t);
double sineEaseOut(double t);
double sineEaseInOut(double t);

double quadEaseIn(double t);
double quadEaseOut(double t);
double quadEaseInOut(double t);

double expoEaseIn(double t);
double expoEaseOut(double t);
double expoEaseInOut(double t);

double backEaseIn(double t);
double backEaseOut(double t);
double backEaseInOut(double t);

// `period` is the length of one oscillation in units of t; 0.3 is the usual spring.
inline constexpr double kDefaultElasticPeriod = 0.3;
double elasticEaseIn(double t, double period);
double elasticEaseOut(double t, double period);
double elasticEaseInOut(double t, double period);

double bounceEaseIn(double t);
double bounceEaseOut(double t);
double bounceEaseInOut(double t);

}  // namespace engine::easing
