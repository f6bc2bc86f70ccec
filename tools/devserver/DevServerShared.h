#pragma once

// Small helpers several answer files of the devserver share: the server clock and reading fields of fixture
// and table rows (a missing field, or one of another kind, reads as empty or zero).

#include "engine/base/Clock.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

namespace devserver {

// The server's time zone (UTC+8), as an offset in seconds.
inline constexpr int kServerZone = 8 * 3600;
inline constexpr std::uint32_t kDaySeconds = 24 * 3600;

// The clock as the packets carry it: whole seconds in 32 bits.
inline std::uint32_t serverSeconds() {
    return static_cast<std::uint32_t>(engine::Clock::nowSeconds());
}

inline std::string textAt(const nlohmann::json& row, const char* key) {
    const auto found = row.find(key);
    return found != row.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Only an unsigned number counts; a negative one reads as zero.
inline std::uint32_t unsignedAt(const nlohmann::json& row, const char* key) {
    const auto found = row.find(key);
    return found != row.end() && found->is_number_unsigned() ? found->get<std::uint32_t>() : 0;
}

// Any number, converted to T.
template <class T>
T numberAt(const nlohmann::json& row, const char* key, T fallback = T{}) {
    const auto found = row.find(key);
    if (found == row.end() || !found->is_number()) {
        return fallback;
    }
    return static_cast<T>(found->get<double>());
}

// The whole text as a decimal number; nothing when it is empty or holds anything else.
inline std::optional<std::uint32_t> decimalOf(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace devserver
