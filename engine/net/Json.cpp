/*
 * Words the errors that the header's JSON templates return, and turns JSON values into text.
 */
#include "engine/net/Json.h"

#include <fmt/format.h>

namespace engine::net {

namespace detail {

std::string outOfRangeError(const nlohmann::json& number) {
    return fmt::format("number {} is out of range", number.dump());
}

// Each level of nesting puts its prefix in front on the way out: a bad third element of a field
// "items" reads "items: [2] expects a string".
std::string prefixError(std::size_t index, const std::string& error) {
    return fmt::format("[{}] {}", index, error);
}

std::string prefixError(std::string_view field, const std::string& error) {
    return fmt::format("{}: {}", field, error);
}

std::string unknownFieldError(std::string_view key, std::string_view schema) {
    return fmt::format("unknown field \"{}\" in {}", key, schema);
}

}  // namespace detail

std::string dumpJson(const nlohmann::json& json) {
    // An indent of -1 keeps the text on one line.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine::net
