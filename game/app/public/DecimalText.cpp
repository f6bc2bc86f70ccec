/*
 * Wraps std::from_chars so that a text counts only when it is consumed to its last character;
 * decimalTextValue builds on parseDecimalNumber.
 */
#include "app/public/DecimalText.h"

#include "engine/base/Log.h"

#include <charconv>
#include <cmath>
#include <system_error>

std::optional<std::int64_t> parseDecimalInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops without an error at the first character it cannot use: "12a" gives 12 with
    // ptr before end, and only the ptr check rejects it.
    if (text.empty() || ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> parseDecimalNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", hence the finite check.
    if (text.empty() || ec != std::errc{} || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double decimalTextValue(std::string_view text, std::string_view what) {
    if (const auto value = parseDecimalNumber(text)) {
        return *value;
    }
    engine::log::error("{}: \"{}\" is not a decimal number, read as 0", what, text);
    return 0;
}
