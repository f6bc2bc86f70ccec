/*
 * Answers the time, the UTC offset and random draws from process-wide state that callers can
 * override. A read of the time takes the fixed value first, then the installed source, then the
 * system clock. One mutex guards the clock state; the random generator has no lock, so threads
 * that draw from it must synchronise themselves.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    std::function<double()> source;
    std::optional<double> fixed;
    std::optional<int> utcOffset;
};

// Allocated once and not freed, so the clock still answers while static objects are destroyed at
// exit.
ClockState& state() {
    static ClockState* instance = new ClockState();
    return *instance;
}

double systemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Seconds east of UTC, daylight saving included: 7200 for a zone two hours ahead. It follows the
// system time even while the clock is fixed.
int deviceUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace

double Clock::now() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.fixed) {
        return *s.fixed;
    }
    if (s.source) {
        // Runs with the mutex held: a source that calls back into Clock would lock it twice.
        return s.source();
    }
    return systemNow();
}

void Clock::setSource(std::function<double()> source) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.source = std::move(source);
    s.fixed.reset();
}

void Clock::setFixed(double seconds) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.fixed = seconds;
}

void Clock::advance(double seconds) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.fixed) {
        *s.fixed += seconds;
    }
}

void Clock::advanceVirtual(double seconds) {
    advance(seconds);
}

bool Clock::isVirtual() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    return s.fixed.has_value();
}

void Clock::useSystemClock() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.fixed.reset();
    s.source = nullptr;
}

int Clock::utcOffsetSeconds() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    return s.utcOffset ? *s.utcOffset : deviceUtcOffset();
}

void Clock::setUtcOffsetSeconds(int offset) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.utcOffset = offset;
}

void Clock::resetUtcOffset() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.utcOffset.reset();
}

std::mt19937& Random::engine() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::seed(std::uint32_t value) {
    engine().seed(value);
}

int Random::intBetween(int low, int high) {
    // The distribution requires low <= high. An inverted range such as 5 to 3 gives 5 and draws
    // nothing.
    if (high < low) {
        return low;
    }
    return std::uniform_int_distribution<int>(low, high)(engine());
}

double Random::unit() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

}  // namespace engine
