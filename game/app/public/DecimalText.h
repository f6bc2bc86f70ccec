#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Hit points, damage and a few rates travel as decimal text in STRING fields because they may pass 32 bits
// ("12345678901") or carry a fraction ("0.8"). These read such a field without narrowing.

// A whole number with an optional leading '-'; nothing else, not even spaces. Null when the text is not one
// or does not fit 64 bits.
std::optional<std::int64_t> parseDecimalInteger(std::string_view text);

// A decimal number ("0.8", "-3", "1e10" too). Null when the text is not one or is not finite.
std::optional<double> parseDecimalNumber(std::string_view text);

// The value of a decimal-text field; an unreadable text is logged as an error naming `what` and reads as 0.
double decimalTextValue(std::string_view text, std::string_view what);
