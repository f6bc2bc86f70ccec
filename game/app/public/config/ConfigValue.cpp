/*
 * Converts the text and numbers of config tables into 64-bit integers, doubles and Unix times,
 * with an empty optional for a value that does not qualify. parseInteger falls back on parseNumber
 * and wholeNumber, and configDateTime uses the integer conversions before fromDigits takes the
 * calendar fields apart. calendarToUnix checks those fields first, because daysFromCivil and
 * daysInMonth rely on a valid month.
 */
#include "app/public/config/ConfigValue.h"

#include "engine/base/Clock.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace gamedata {
namespace {

std::string_view trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the array.
int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Counts years from March, so that a leap day falls at the end: January and February belong to
    // the year before.
    year -= month <= 2 ? 1 : 0;
    // Taking off 399 makes the division round down for negative years: year -1 gives era -1, not
    // 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // Five months from March on hold 153 days, which the formula spreads over them: 1 March gives
    // 0 and 1 April gives (153 + 2) / 5 = 31.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years have 146097 days; 719468 is the distance from 0000-03-01 to 1970-01-01.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

// Takes two digits at a time from the right: 20240131235959 gives second 59, minute 59, hour 23,
// day 31, month 1 and leaves the year 2024.
std::optional<std::int64_t> fromDigits(std::int64_t digits, bool withSeconds) {
    if (digits <= 0) {
        return std::nullopt;
    }
    int second = 0;
    if (withSeconds) {
        second = static_cast<int>(digits % 100);
        digits /= 100;
    }
    const int minute = static_cast<int>(digits % 100);
    digits /= 100;
    const int hour = static_cast<int>(digits % 100);
    digits /= 100;
    const int day = static_cast<int>(digits % 100);
    digits /= 100;
    const int month = static_cast<int>(digits % 100);
    digits /= 100;
    // What remains must be a four-digit year, which also catches a number of the wrong length:
    // 202401312359 read with seconds leaves 20.
    if (digits < 1000 || digits > 9999) {
        return std::nullopt;
    }
    return calendarToUnix(static_cast<int>(digits), month, day, hour, minute, second);
}

}  // namespace

std::optional<std::int64_t> parseInteger(std::string_view text) {
    text = trim(text);
    if (text.empty()) {
        return std::nullopt;
    }
    std::string_view digits = text;
    // std::from_chars accepts a minus sign but no leading plus.
    if (digits.front() == '+') {
        digits.remove_prefix(1);
    }
    std::int64_t value = 0;
    // The integer parse comes first because a double would round large values beyond 2^53. Text
    // such as "24.0" or "1e3" fails here, as trailing characters remain or the number is
    // incomplete, and goes on to the double.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc() && end == digits.data() + digits.size()) {
        return value;
    }
    if (const auto number = parseNumber(text)) {
        return wholeNumber(*number);
    }
    return std::nullopt;
}

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> wholeNumber(double value) {
    // The bound lies just under 2^63, about 9.22e18, so the cast below cannot overflow.
    if (!std::isfinite(value) || std::floor(value) != value || std::fabs(value) >= 9.2e18) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

std::string numberText(double value) {
    // Whole values from 1e15 up take the general format instead, so 1e15 prints as "1e+15".
    if (const auto whole = wholeNumber(value); whole && std::fabs(value) < 1e15) {
        return std::to_string(*whole);
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14g", value);
    return buffer;
}

nlohmann::json numberJson(double value) {
    if (const auto whole = wholeNumber(value)) {
        return *whole;
    }
    return value;
}

std::optional<std::int64_t> calendarToUnix(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before daysInMonth is called, so the order of these conditions matters.
    // A leap second, 60, is refused.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // The fields are first counted as if they were UTC, then the zone offset is taken off: at an
    // offset of 28800, 1970-01-01 08:00:00 gives 0.
    const std::int64_t local = days * 86400 + hour * 3600 + minute * 60 + second;
    return local - engine::Clock::utcOffsetSeconds();
}

std::optional<std::int64_t> configDateTime(const nlohmann::json& value, DateTimeForm form) {
    std::optional<std::int64_t> number;
    if (value.is_string()) {
        number = parseInteger(value.get_ref<const std::string&>());
    } else if (value.is_number()) {
        number = wholeNumber(value.get<double>());
    }
    if (!number || *number == 0) {
        return std::nullopt;
    }
    switch (form) {
        // Both 14-digit forms share one path, since text has already become a number above.
        case DateTimeForm::Text14:
        case DateTimeForm::Number14:
            return fromDigits(*number, true);
        case DateTimeForm::Number12:
            return fromDigits(*number, false);
        case DateTimeForm::UnixSeconds:
            return *number > 0 ? number : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace gamedata
