#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Texts counted and cut by code point, as names, notices and the barrage need. Invalid input never crashes:
// each bad sequence is logged and counted as one U+FFFD, so the result is always valid UTF-8.
namespace engine::Utf8 {

inline constexpr std::size_t npos = static_cast<std::size_t>(-1);

bool isValid(std::string_view text);
// The text with every invalid sequence replaced by U+FFFD; valid text comes back unchanged.
std::string toValid(std::string_view text);

std::size_t length(std::string_view text);
// Up to `count` code points from code point `start`; "" when `start` is past the end.
std::string substr(std::string_view text, std::size_t start, std::size_t count = npos);
// One string per code point.
std::vector<std::string> split(std::string_view text);

}  // namespace engine::Utf8
