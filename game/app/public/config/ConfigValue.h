#pragma once

// Number and date conversions shared by the config tables and by the features that read amounts sent as
// decimal text. Numbers are 64-bit or double throughout: combat-power bounds and hit points pass 2^32.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gamedata {

// A whole decimal number, surrounding spaces allowed; "24" and "24.0" give 24, "24.5", "" and "abc" nothing.
std::optional<std::int64_t> parseInteger(std::string_view text);

// A finite decimal number ("3.5", "-2", "1e3", "5000000000"); nothing for anything else.
std::optional<double> parseNumber(std::string_view text);

// The value as a whole number when it is one and fits 64 bits.
std::optional<std::int64_t> wholeNumber(double value);

// Decimal text of a number: whole values without a fraction ("12"), others with up to 14 significant digits.
std::string numberText(double value);

// Keeps whole numbers exact when they are stored back into JSON.
nlohmann::json numberJson(double value);

// The four date-time forms of the config tables; the calendar fields are in the client's calendar zone
// (engine::Clock::utcOffsetSeconds).
enum class DateTimeForm {
    Text14,       // "20240131235959"
    Number14,     // 20240131235959
    Number12,     // 202401312359, no seconds
    UnixSeconds,  // seconds since 1970
};

// Seconds since 1970 of a config date-time; nothing for "0" or 0 (none) and for a malformed value.
std::optional<std::int64_t> configDateTime(const nlohmann::json& value, DateTimeForm form);

// Seconds since 1970 of calendar fields in the client's calendar zone; nothing when a field is out of range.
std::optional<std::int64_t> calendarToUnix(int year, int month, int day, int hour, int minute, int second);

}  // namespace gamedata
