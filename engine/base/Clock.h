#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace engine {

// Wall clock, calendar time zone and random source, each replaceable so tests are deterministic.
class Clock {
  public:
    // Seconds since the Unix epoch, with fractions.
    static double now();
    static std::int64_t nowSeconds() { return static_cast<std::int64_t>(now()); }
    // Milliseconds since the Unix epoch.
    static std::int64_t nowMillis() { return static_cast<std::int64_t>(now() * 1000.0); }

    // A test sets a source of its own.
    static void setSource(std::function<double()> source);
    // A virtual clock fixed at `seconds`; while it is set, every frame of the director advances it by the
    // frame time, so wall-clock time and frame time agree in tests.
    static void setFixed(double seconds);
    static void advance(double seconds);
    static bool isVirtual();
    static void useSystemClock();
    // Called by the director each frame; moves the virtual clock only.
    static void advanceVirtual(double seconds);

    // Offset of the calendar zone from UTC in seconds (the device's zone by default).
    static int utcOffsetSeconds();
    static void setUtcOffsetSeconds(int offset);
    static void resetUtcOffset();
};

// One random source for the run.
class Random {
  public:
    static std::mt19937& engine();
    static void seed(std::uint32_t value);
    // Uniform in [low, high], both included.
    static int intBetween(int low, int high);
    // Uniform in [0, 1).
    static double unit();
};

}  // namespace engine
