#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text helpers of the utility library.
namespace function_utils_string {

// Percent-encodes everything but the unreserved characters (letters, digits, "-", ".", "_", "~").
std::string urlEncode(std::string_view text);

// The pieces between occurrences of a one-character separator, in order; empty pieces are kept, and a text
// without the separator is one piece.
std::vector<std::string> splitString(std::string_view text, char separator);

}  // namespace function_utils_string
